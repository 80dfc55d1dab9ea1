/*
 * Holds three related hollow dialogs that share one way of handling lengths. Lengths lists the
 * members in the order of the edits from id 4101 up, and the base class converts, fills, checks
 * and reads them through that list alone. CDlgHollow3 adds a choice of type; CDlgHollow4 adds two
 * flat sizes, a side with its picture and a stricter test for OK.
 */
#include "panels/DlgHollowSides.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kRoundL = 4101;
constexpr int kFlatW = 4104;
constexpr int kFirstType = 4401;
constexpr int kFirstSide = 4404;
constexpr int kPicture = 4001;
constexpr UINT kSidePictures[2] = {12054, 12055};
// How far a rounding must reach beyond the flat beside it, less what typed thousandths lose as binary fractions.
constexpr double kBeyondFlat = 0.001 - 1e-9;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHollow2, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kRoundL, kFlatW, OnChangeEdit)
END_MESSAGE_MAP()

CDlgHollow2::CDlgHollow2(CWnd* pParent) : CDlgHollow2(IDD_HOLLOW2, pParent) {}

CDlgHollow2::CDlgHollow2(UINT templateId, CWnd* pParent) : CDialog(templateId, pParent) {}

// The position in this list is the edit's id less 4101, so an entry added or moved needs the edits
// to match.
std::vector<double*> CDlgHollow2::Lengths()
{
    return {&m_dRoundL, &m_dRoundR};
}

INT_PTR CDlgHollow2::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    for (double* length : Lengths()) ToDisplayUnit(*length);
    const INT_PTR result = DoModal();
    if (result != 0)
        for (double* length : Lengths()) FromDisplayUnit(*length);
    return result;
}

void CDlgHollow2::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The values follow the typing; the exchange refuses a text that is no number.
    for (int edit = kRoundL; edit < kRoundL + int(Lengths().size()); ++edit) DDV_HoldsNumber(pDX, edit);
}

BOOL CDlgHollow2::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // The shown texts are rounded; the values stay as they were.
    int edit = kRoundL;
    for (double* length : Lengths()) {
        // SetWindowText sends EN_CHANGE, and OnChangeEdit overwrites the member behind length with
        // the rounded number.
        const double value = *length;
        static_cast<CEdit*>(GetDlgItem(edit))->LimitText(16);
        GetDlgItem(edit++)->SetWindowText(FormatLength(value).c_str());
        *length = value;
    }
    UpdateOkButton();
    return TRUE;
}

void CDlgHollow2::OnChangeEdit(UINT nID)
{
    const std::vector<double*> lengths = Lengths();
    // The message map covers ids 4101 to 4104 for every form, so an id past the list is dropped.
    // With two lengths, 4103 gives index 2 and changes nothing.
    const size_t index = size_t(int(nID) - kRoundL);
    if (index < lengths.size()) *lengths[index] = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

bool CDlgHollow2::HoldsOk()
{
    for (double* length : Lengths())
        if (*length < dbEps) return false;
    return true;
}

void CDlgHollow2::UpdateOkButton()
{
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(HoldsOk());
}

CDlgHollow3::CDlgHollow3(CWnd* pParent) : CDlgHollow2(IDD_HOLLOW3, pParent) {}

void CDlgHollow3::DoDataExchange(CDataExchange* pDX)
{
    CDlgHollow2::DoDataExchange(pDX);
    // The radios have no click handler here; m_nType gets the choice when the dialog's data is
    // exchanged.
    DDX_Radio(pDX, kFirstType, m_nType);
}

BEGIN_MESSAGE_MAP(CDlgHollow4, CDlgHollow2)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstSide, kFirstSide + 1, OnSide)
END_MESSAGE_MAP()

CDlgHollow4::CDlgHollow4(CWnd* pParent) : CDlgHollow2(IDD_HOLLOW4, pParent) {}

std::vector<double*> CDlgHollow4::Lengths()
{
    return {&m_dRoundL, &m_dRoundR, &m_dFlatH, &m_dFlatW};
}

void CDlgHollow4::DoDataExchange(CDataExchange* pDX)
{
    CDlgHollow2::DoDataExchange(pDX);
    DDX_Radio(pDX, kFirstType, m_nType);
    DDX_Radio(pDX, kFirstSide, m_nSide);
}

BOOL CDlgHollow4::OnInitDialog()
{
    CDlgHollow2::OnInitDialog();
    AfxSubclassDlgItem(m_picture, kPicture, this);
    // m_picture is attached above because ApplySide sets its bitmap; a stored side other than 1
    // becomes 0.
    ApplySide(m_nSide == 1 ? 1 : 0);
    return TRUE;
}

void CDlgHollow4::OnSide(UINT nID)
{
    ApplySide(int(nID) - kFirstSide);
}

UINT CDlgHollow4::PictureId() const
{
    return kSidePictures[m_nSide == 1 ? 1 : 0];
}

void CDlgHollow4::ApplySide(int side)
{
    m_nSide = side;
    m_bitmap = std::make_unique<CBitmap>();
    m_bitmap->LoadBitmap(PictureId());
    m_picture.SetBitmap(m_bitmap.get());
}

bool CDlgHollow4::HoldsOk()
{
    // The left rounding is held against m_dFlatH and the right one against m_dFlatW. With a flat
    // of 1, a rounding of 1.001 passes although the difference may come out a hair under 0.001;
    // 1.0005 is refused.
    return CDlgHollow2::HoldsOk() && m_dRoundL - m_dFlatH >= kBeyondFlat && m_dRoundR - m_dFlatW >= kBeyondFlat;
}
