/*
 * Three option dialogs for exports: DXF, STL, and a folder with an interval and a tolerance. Edits
 * and buttons write to the members as the user acts, and then Apply or UpdateOk enables OK only
 * for values in range. The first two use m_bFilling to ignore the notifications raised while their
 * controls are being filled. The data exchange only validates the text of the edits and moves no
 * values.
 */
#include "panels/DlgExportOptions.h"

#include "DataExchange.h"
#include "Cp932.h"
#include "shell/DlgSelFolder.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/PanelSupport.h"

#include <filesystem>
#include <unistd.h>

namespace {

constexpr UINT kDxfTemplate = 1066;
constexpr UINT kStlTemplate = 1067;
constexpr UINT kFolderTemplate = 1071;
constexpr double kDefaultScsInterval = 10.0;
constexpr double kDefaultScsTolerance = 0.01;

void Enable(CDialog& dialog, std::initializer_list<int> ids, bool enable)
{
    // Ids without a control are skipped.
    for (int id : ids)
        if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void Limit(CDialog& dialog, int id, int characters)
{
    if (CEdit* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(id))) edit->LimitText(characters);
}

// A positive length at the length precision, or with the digits it needs where that precision would show
// it as 0 and the edit would read back a value the panel refuses.
CString FormatPositiveLength(double value)
{
    const CString text = FormatLength(value);
    // The formatted text is read back to test it, and %g is used only when the shown digits would
    // have lost a positive value.
    return value > dbEps && ReadDouble(text) <= dbEps ? FormatString("%g", value) : text;
}

// "%.0d": a count of 0 shows as an empty edit.
CString Count(int value)
{
    return value == 0 ? CString() : FormatString("%d", value);
}

// A single-byte katakana character of the CP932 form.
bool HasHalfWidthKatakana(const CString& text)
{
    for (const Cp932Character& character : Cp932Characters(text.c_str()))
        if (character.bytes == 1 && character.code >= 0xFF61 && character.code <= 0xFF9F) return true;
    return false;
}

}  // namespace

bool CanEnterFolder(const CString& folder)
{
    // The error code overload reports a bad path as false instead of throwing. X_OK on a directory
    // tests whether it can be entered, not whether it can be written to.
    std::error_code error;
    return !folder.IsEmpty() && std::filesystem::is_directory(folder.c_str(), error) &&
           access(folder.c_str(), X_OK) == 0;
}

BEGIN_MESSAGE_MAP(CDlgDxfExportOptions, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5376, 5398, OnControl)
    ON_CONTROL_RANGE(EN_CHANGE, 5382, 5386, OnEdit)
END_MESSAGE_MAP()

CDlgDxfExportOptions::CDlgDxfExportOptions(CWnd* pParent) : CDialog(kDxfTemplate, pParent) {}

void CDlgDxfExportOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, 5382);
    DDV_HoldsNumber(pDX, 5384);
    DDV_HoldsWholeNumber(pDX, 5386);
}

INT_PTR CDlgDxfExportOptions::DoModalWith(UINT captionId)
{
    m_nCaptionId = captionId;
    // The panel works in display units, so the length is converted before opening and back after
    // closing. Cancel returns IDCANCEL, which is not 0, so it is converted back then too.
    ToDisplayUnit(m_dSegmentLength);
    const INT_PTR result = DoModal();
    if (result != 0) FromDisplayUnit(m_dSegmentLength);
    return result;
}

BOOL CDlgDxfExportOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionId);
    // Setting an edit's text raises EN_CHANGE. Without this flag OnEdit would read the shortened
    // display text back into m_dSegmentLength.
    m_bFilling = true;
    for (int id : {5382, 5384, 5386}) Limit(*this, id, 16);
    SetDlgItemText(5382, Count(m_nSurfaceDivide).c_str());
    SetDlgItemText(5386, Count(m_nCurveDivide).c_str());
    SetDlgItemText(5384, FormatLength(m_dSegmentLength).c_str());
    // Modes 1 to 3 are bits, 1 for faces and 2 for curves; other values mean by shell. Mode 2
    // checks 5377 and 5380 and leaves 5378 clear.
    const bool byShell = m_nExportMode < 1 || m_nExportMode > 3;
    CheckDlgButton(byShell ? 5376 : 5377, 1);
    CheckDlgButton(5378, !byShell && (m_nExportMode & 1) ? 1 : 0);
    CheckDlgButton(5380, !byShell && (m_nExportMode & 2) ? 1 : 0);
    CheckDlgButton(m_nSurfaceMode ? 5396 : 5398, 1);
    CheckDlgButton(m_nCurveDivideMethod ? 5388 : 5387, 1);
    CheckDlgButton(m_nCurveMode ? 5394 : 5389, 1);
    m_bFilling = false;
    // Called by hand, since notifications were ignored during the filling.
    Apply();
    return TRUE;
}

void CDlgDxfExportOptions::StoreChoices()
{
    if (IsDlgButtonChecked(5376)) m_nExportMode = 0;
    else m_nExportMode = (IsDlgButtonChecked(5378) ? 1 : 0) | (IsDlgButtonChecked(5380) ? 2 : 0);
    m_nSurfaceMode = IsDlgButtonChecked(5396) ? 1 : 0;
    m_nCurveMode = IsDlgButtonChecked(5394) ? 1 : 0;
    m_nCurveDivideMethod = IsDlgButtonChecked(5388) ? 1 : 0;
}

void CDlgDxfExportOptions::Apply()
{
    const bool byShell = IsDlgButtonChecked(5376) != 0;
    // By shell exports faces and curves alike, so both sets of settings count whatever the two
    // boxes say.
    const bool faces = byShell || IsDlgButtonChecked(5378);
    const bool curves = byShell || IsDlgButtonChecked(5380);
    const bool byLength = IsDlgButtonChecked(5387) != 0;
    const bool byNumber = IsDlgButtonChecked(5388) != 0;
    Enable(*this, {5378, 5380}, !byShell);
    Enable(*this, {5396, 5398, 5382}, faces);
    Enable(*this, {5394, 5389, 5387, 5388}, curves);
    Enable(*this, {5384}, curves && byLength);
    Enable(*this, {5386}, curves && byNumber);
    bool ok = byShell || IsDlgButtonChecked(5378) || IsDlgButtonChecked(5380);
    // Only settings in use are checked. In faces-only mode a curve count of 0 does not block OK,
    // while a surface count of 1 or 21 does.
    if (faces && (m_nSurfaceDivide < 2 || m_nSurfaceDivide > 20)) ok = false;
    if (curves && byLength && m_dSegmentLength <= 0.0) ok = false;
    if (curves && byNumber && (m_nCurveDivide < 1 || m_nCurveDivide > 10000)) ok = false;
    Enable(*this, {IDOK}, ok);
}

void CDlgDxfExportOptions::OnControl(UINT)
{
    if (m_bFilling) return;
    StoreChoices();
    Apply();
}

void CDlgDxfExportOptions::OnEdit(UINT id)
{
    if (m_bFilling) return;
    if (id == 5382) m_nSurfaceDivide = ReadIntOf(GetDlgItem(5382));
    else if (id == 5386) m_nCurveDivide = ReadIntOf(GetDlgItem(5386));
    else if (id == 5384) m_dSegmentLength = ReadDoubleOf(GetDlgItem(5384));
    else return;
    Apply();
}

BEGIN_MESSAGE_MAP(CDlgStlOptions, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5402, 5560, OnControl)
    ON_CONTROL_RANGE(EN_CHANGE, 5400, 5558, OnEdit)
END_MESSAGE_MAP()

CDlgStlOptions::CDlgStlOptions(CWnd* pParent) : CDialog(kStlTemplate, pParent) {}

void CDlgStlOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 5558);
    DDV_HoldsWholeNumber(pDX, 5400);
}

BOOL CDlgStlOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // The tolerance is shown with two decimals. The flag keeps 0.126, shown as 0.13, from being
    // replaced by the rounded value until the user edits it.
    m_bFilling = true;
    CheckDlgButton(m_nFormat ? 5404 : 5402, 1);
    CheckDlgButton(m_nDivideMode ? 5560 : 5559, 1);
    Limit(*this, 5558, 16);
    Limit(*this, 5400, 2);
    SetDlgItemText(5558, FormatString("%.2f", m_dTolerance).c_str());
    SetDlgItemText(5400, FormatString("%d", m_nSegments).c_str());
    m_bFilling = false;
    Apply();
    return TRUE;
}

void CDlgStlOptions::Apply()
{
    Enable(*this, {5558}, m_nDivideMode == 0);
    Enable(*this, {5400}, m_nDivideMode == 1);
    // Only the value of the chosen method decides: a tolerance of at least 0.01, or 2 to 20
    // segments.
    const bool ok = m_nDivideMode == 0 ? m_dTolerance >= 0.01 : m_nSegments >= 2 && m_nSegments <= 20;
    Enable(*this, {IDOK}, ok);
}

void CDlgStlOptions::OnControl(UINT id)
{
    switch (id) {
    // The format affects neither the edits nor OK, so these two cases return without calling
    // Apply.
    case 5402: m_nFormat = 0; return;
    case 5404: m_nFormat = 1; return;
    case 5559: m_nDivideMode = 0; break;
    case 5560: m_nDivideMode = 1; break;
    default: return;
    }
    Apply();
}

void CDlgStlOptions::OnEdit(UINT id)
{
    if (m_bFilling) return;
    if (id == 5558) m_dTolerance = ReadDoubleOf(GetDlgItem(5558));
    else if (id == 5400) m_nSegments = ReadIntOf(GetDlgItem(5400));
    else return;
    Apply();
}

BEGIN_MESSAGE_MAP(CDlgSelectFolderPath, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, 5360, 5362, OnEdit)
    ON_BN_CLICKED(5309, OnBrowse)
END_MESSAGE_MAP()

CDlgSelectFolderPath::CDlgSelectFolderPath(CWnd* pParent) : CDialog(kFolderTemplate, pParent) {}

void CDlgSelectFolderPath::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 5361);
    DDV_HoldsNumber(pDX, 5362);
}

INT_PTR CDlgSelectFolderPath::DoModalWith(CString& folder, double& interval, double& tolerance)
{
    // A stored value the panel would refuse (0 or less) starts from its default instead.
    m_strFolder = folder;
    m_dInterval = interval > dbEps ? interval : kDefaultScsInterval;
    m_dTolerance = tolerance > dbEps ? tolerance : kDefaultScsTolerance;
    ToDisplayUnit(m_dTolerance);
    const INT_PTR result = DoModal();
    // The caller's three values change only on OK; after a cancel they are as they were.
    if (result == IDOK) {
        FromDisplayUnit(m_dTolerance);
        folder = m_strFolder;
        interval = m_dInterval;
        tolerance = m_dTolerance;
    }
    return result;
}

BOOL CDlgSelectFolderPath::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    Limit(*this, 5360, 260);
    Limit(*this, 5361, 16);
    Limit(*this, 5362, 16);
    // No filling flag here: setting these texts passes through OnEdit, so the members take the
    // displayed values. That is why both numbers go through FormatPositiveLength.
    SetDlgItemText(5360, m_strFolder.c_str());
    SetDlgItemText(5361, FormatPositiveLength(m_dInterval).c_str());
    SetDlgItemText(5362, FormatPositiveLength(m_dTolerance).c_str());
    UpdateOk();
    return TRUE;
}

void CDlgSelectFolderPath::UpdateOk()
{
    // The folder is looked up on disk after each edit, so OK becomes available as soon as the
    // typed path can be entered.
    const bool ok = CanEnterFolder(m_strFolder) && m_dInterval > 0.0 && m_dInterval > dbEps && m_dTolerance > 0.0 &&
                    m_dTolerance > dbEps;
    Enable(*this, {IDOK}, ok);
}

void CDlgSelectFolderPath::OnEdit(UINT id)
{
    if (id == 5360) GetDlgItemText(5360, m_strFolder);
    else if (id == 5361) m_dInterval = ReadDoubleOf(GetDlgItem(5361));
    else m_dTolerance = ReadDoubleOf(GetDlgItem(5362));
    UpdateOk();
}

void CDlgSelectFolderPath::OnBrowse()
{
    CDlgSelFolder dialog("フォルダの選択", this);
    CString folder = m_strFolder;
    // m_strFolder is not set here; the text change raises EN_CHANGE, and OnEdit stores the path
    // and updates OK.
    if (dialog.DoModalWith(folder) == IDOK) SetDlgItemText(5360, folder.c_str());
}

void CDlgSelectFolderPath::OnOK()
{
    // Runs the number checks of DoDataExchange; a failed check keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    if (HasHalfWidthKatakana(m_strFolder)) {
        MessageBeep(MB_OK);
        AfxMessageBox("半角カタカナが含まれています。", MB_OK);
        return;
    }
    // Tested again because the folder may have been removed or locked since the last edit. In that
    // case the dialog simply stays open.
    if (CanEnterFolder(m_strFolder)) EndDialog(IDOK);
}
