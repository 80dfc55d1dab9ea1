/*
 * A modal dialog sets how copies are spread along a path: a count, two offsets and check marks
 * that also choose an explanatory picture. The count is tracked by OnChangeNumber on each
 * keystroke, while the offsets travel through DDX_Text when data is exchanged. The inside and
 * outside marks exclude each other and are enabled just while the both-ends mark is set, and
 * ShowPicture follows the three flags.
 */
#include "panels/DlgCopyAlongPath.h"

#include "Controls.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kNumberEdit = 4101;
constexpr int kBothEndsCheck = 4301;
constexpr int kInsideCheck = 4302;
constexpr int kOutsideCheck = 4303;
constexpr int kPicture = 4001;
constexpr UINT kFirstPicture = 12050;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCopyAlongPath, CDialog)
    ON_EN_CHANGE(4101, OnChangeNumber)
    ON_BN_CLICKED(4301, OnBothEnds)
    ON_BN_CLICKED(4302, OnFitInSide)
    ON_BN_CLICKED(4303, OnFitOutSide)
END_MESSAGE_MAP()

CDlgCopyAlongPath::CDlgCopyAlongPath(CWnd* pParent) : CDialog(IDD_COPY_ALONG_PATH, pParent) {}

// Without both ends the fit flags are ignored and 12050 is shown. Otherwise neither flag gives
// 12051, inside 12052 and outside 12053; outside is tested first and would win if both were set.
UINT CDlgCopyAlongPath::PictureId() const
{
    if (!m_bBothEnds) return kFirstPicture;
    if (m_bFitOutSide) return kFirstPicture + 3;
    return m_bFitInSide ? kFirstPicture + 2 : kFirstPicture + 1;
}

void CDlgCopyAlongPath::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 4301, m_bBothEnds);
    DDX_Check(pDX, 4302, m_bFitInSide);
    DDX_Check(pDX, 4303, m_bFitOutSide);
    DDX_Check(pDX, 4304, m_bBasePoint);
    DDX_Text(pDX, 4102, m_dOffsetS);
    DDX_Text(pDX, 4103, m_dOffsetE);
    DDV_HoldsWholeNumber(pDX, kNumberEdit);
}

BOOL CDlgCopyAlongPath::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const int number = m_nDivideNum;
    SetDlgItemText(kNumberEdit, FormatString("%d", number).c_str());
    m_nDivideNum = number;
    // Replaces the text DDX_Text wrote with the FormatLength form; the next saving exchange parses
    // what stands here.
    if (CWnd* edit = GetDlgItem(4102)) edit->SetWindowText(FormatLength(m_dOffsetS).c_str());
    if (CWnd* edit = GetDlgItem(4103)) edit->SetWindowText(FormatLength(m_dOffsetE).c_str());
    // Must come before ShowPicture, which indexes this array. The four bitmaps are members, so
    // they last while the control displays them.
    for (int i = 0; i < 4; ++i) m_pictures[i].LoadBitmap(kFirstPicture + UINT(i));
    // Reads the count back from the edit and sets the first state of OK, which needs at least 2.
    OnChangeNumber();
    if (CWnd* inside = GetDlgItem(kInsideCheck)) inside->EnableWindow(m_bBothEnds);
    if (CWnd* outside = GetDlgItem(kOutsideCheck)) outside->EnableWindow(m_bBothEnds);
    ShowPicture();
    return TRUE;
}

void CDlgCopyAlongPath::OnChangeNumber()
{
    m_nDivideNum = ReadIntOf(GetDlgItem(kNumberEdit));
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_nDivideNum > 1);
}

// Clearing both ends greys the fit marks but keeps their flags, so the earlier choice returns when
// the mark is set again.
void CDlgCopyAlongPath::OnBothEnds()
{
    m_bBothEnds = IsDlgButtonChecked(kBothEndsCheck) == BST_CHECKED ? 1 : 0;
    if (CWnd* inside = GetDlgItem(kInsideCheck)) inside->EnableWindow(m_bBothEnds);
    if (CWnd* outside = GetDlgItem(kOutsideCheck)) outside->EnableWindow(m_bBothEnds);
    ShowPicture();
}

void CDlgCopyAlongPath::OnFitInSide()
{
    m_bFitInSide = IsDlgButtonChecked(kInsideCheck) == BST_CHECKED ? 1 : 0;
    if (m_bFitInSide) {
        // CheckDlgButton raises no BN_CLICKED, so the other handler will not run and its flag has
        // to be cleared here beside the mark.
        m_bFitOutSide = 0;
        CheckDlgButton(kOutsideCheck, BST_UNCHECKED);
    }
    ShowPicture();
}

void CDlgCopyAlongPath::OnFitOutSide()
{
    m_bFitOutSide = IsDlgButtonChecked(kOutsideCheck) == BST_CHECKED ? 1 : 0;
    if (m_bFitOutSide) {
        m_bFitInSide = 0;
        CheckDlgButton(kInsideCheck, BST_UNCHECKED);
    }
    ShowPicture();
}

// PictureId returns 12050 to 12053, so the index stays within 0 to 3.
void CDlgCopyAlongPath::ShowPicture()
{
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(kPicture)))
        picture->SetBitmap(&m_pictures[PictureId() - kFirstPicture]);
}
