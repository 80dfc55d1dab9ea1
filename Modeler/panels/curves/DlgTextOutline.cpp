/*
 * Runs a modal dialog that collects a text, its face, height, width, thickness, three style marks
 * and one of nine positions. DoModalWith holds the three sizes in display units while the dialog
 * is open, and the handlers write changes straight into the members, so the members carry the
 * result. UpdateOkButton judges those members and is rerun after text, number and check changes.
 * Texts set by the program raise the same EN_CHANGE handlers as typing, which decides the order of
 * steps in OnInitDialog.
 */
#include "panels/DlgTextOutline.h"

#include "DataExchange.h"
#include "Controls.h"
#include "Gdi.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kItalic = 5452;
constexpr int kHeight = 5453;
constexpr int kWidth = 5454;
constexpr int kText = 5455;
constexpr int kThick = 5457;
constexpr int kBold = 5458;
constexpr int kSolid = 5459;
constexpr int kFace = 5460;
constexpr int kFirstPosition = 4301;
constexpr int kLastPosition = 4309;
constexpr int kEditLimit = 16;
constexpr double kLargestSize = 10000.0;

// Every TrueType family, the "@" forms among them.
int CollectFace(const LOGFONT* logFont, const TEXTMETRIC*, DWORD fontType, LPARAM lParam)
{
    // The list to fill arrives through lParam. strnlen stops at LF_FACESIZE, so a name that fills
    // the array without a terminator is not read past its end.
    if (fontType & TRUETYPE_FONTTYPE)
        reinterpret_cast<std::vector<CString>*>(lParam)->push_back(
            CString(logFont->lfFaceName, strnlen(logFont->lfFaceName, LF_FACESIZE)));
    // A nonzero return keeps the enumeration going; 0 would end it at this family.
    return 1;
}

// The bounds apply to display units, because DoModalWith has converted the members by the time
// this is asked. 10000.0 itself passes; zero and negative values fail.
bool IsSize(double value)
{
    return value > dbEps && value <= kLargestSize;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTextOutline, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kHeight, kThick, OnChangeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, kItalic, kItalic, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kBold, kSolid, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstPosition, kLastPosition, OnPosition)
    ON_CBN_SELCHANGE(kFace, OnSelectFace)
    ON_CBN_EDITCHANGE(kFace, OnTypeFace)
END_MESSAGE_MAP()

CDlgTextOutline::CDlgTextOutline(CWnd* pParent) : CDialog(IDD_TEXT_OUTLINE, pParent) {}

void CDlgTextOutline::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {kHeight, kWidth, kThick}) DDV_HoldsNumber(pDX, id);
}

// The conversion has to precede DoModal, since the edits show and parse display units. The way
// back is taken on IDOK.
INT_PTR CDlgTextOutline::DoModalWith()
{
    ToDisplayUnit(m_dHeight);
    ToDisplayUnit(m_dWidth);
    ToDisplayUnit(m_dThick);
    const INT_PTR result = DoModal();
    if (result == IDOK) {
        FromDisplayUnit(m_dHeight);
        FromDisplayUnit(m_dWidth);
        FromDisplayUnit(m_dThick);
    }
    return result;
}

BOOL CDlgTextOutline::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetDlgItemText(kText, m_strText.c_str());
    for (const int id : {kHeight, kWidth, kThick})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kEditLimit);
    // The handlers read back what is shown, so the values are kept while the texts are set.
    const double height = m_dHeight, width = m_dWidth, thick = m_dThick;
    CString text;
    text.Format("%.1f", height);
    SetDlgItemText(kHeight, text.c_str());
    text.Format("%.1f", width);
    SetDlgItemText(kWidth, text.c_str());
    SetDlgItemText(kThick, FormatLength(thick).c_str());
    // A height of 2.54 is shown as 2.5, and OnChangeEdit has just read that 2.5 back. Restoring
    // the copy keeps 2.54 unless the user edits the field.
    m_dHeight = height;
    m_dWidth = width;
    m_dThick = thick;
    CheckDlgButton(kItalic, m_nItalic ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kBold, m_nBold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSolid, m_nSolid ? BST_CHECKED : BST_UNCHECKED);
    if (auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(kFace))) {
        std::vector<CString> names;
        EnumFontFamilies(nullptr, nullptr, &CollectFace, reinterpret_cast<LPARAM>(&names));
        for (const CString& name : names) faces->AddString(name.c_str());
        faces->SetWindowText(m_strFace.c_str());
    }
    ShowPosition();
    if (CWnd* edit = GetDlgItem(kThick)) edit->EnableWindow(m_nSolid != 0);
    UpdateOkButton();
    return TRUE;
}

// The mapped id range also spans 5456, which has no case here and leaves through default without
// touching a member.
void CDlgTextOutline::OnChangeEdit(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    switch (int(nID)) {
    case kText: m_strText = text; break;
    case kHeight: m_dHeight = ReadDouble(text); break;
    case kWidth: m_dWidth = ReadDouble(text); break;
    case kThick: m_dThick = ReadDouble(text); break;
    default: return;
    }
    UpdateOkButton();
}

void CDlgTextOutline::OnCheck(UINT nID)
{
    const int checked = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    if (int(nID) == kItalic) m_nItalic = checked;
    else if (int(nID) == kBold) m_nBold = checked;
    else m_nSolid = checked;
    if (CWnd* edit = GetDlgItem(kThick)) edit->EnableWindow(m_nSolid != 0);
    UpdateOkButton();
}

// The nine ids are consecutive, so 4301 gives 0, 4305 gives 4 and 4309 gives 8.
void CDlgTextOutline::OnPosition(UINT nID)
{
    m_nPosition = int(nID) - kFirstPosition;
    ShowPosition();
}

// Sets or clears all nine buttons from m_nPosition, so one mark remains even when the chosen
// button is clicked again.
void CDlgTextOutline::ShowPosition()
{
    for (int id = kFirstPosition; id <= kLastPosition; ++id)
        CheckDlgButton(id, id - kFirstPosition == m_nPosition ? BST_CHECKED : BST_UNCHECKED);
}

// CBN_SELCHANGE arrives before the combo's edit part takes the new text, so the name is fetched
// from the list. A negative selection means none and keeps the old face.
void CDlgTextOutline::OnSelectFace()
{
    auto* faces = dynamic_cast<CComboBox*>(GetDlgItem(kFace));
    if (!faces || faces->GetCurSel() < 0) return;
    faces->GetLBText(faces->GetCurSel(), m_strFace);
}

void CDlgTextOutline::OnTypeFace()
{
    GetDlgItemText(kFace, m_strFace);
}

// Thickness counts just when m_nSolid is set: 0.0 then blocks OK, while -2.0 is accepted. The face
// name has no say.
void CDlgTextOutline::UpdateOkButton()
{
    // A cell of no height or width would leave the outline scale undefined.
    const bool ok = !m_strText.empty() && IsSize(m_dHeight) && IsSize(m_dWidth) && (!m_nSolid || m_dThick != 0.0);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
