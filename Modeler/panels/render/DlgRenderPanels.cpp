/*
 * Holds four small dialogs: one for a new light, one for shadow values, one for the output size
 * and options, and one for a name. Their members carry the values in and out; most handlers copy a
 * control into its member as soon as it changes. Filling an edit from code raises the same change
 * notice as typing, which the shadow dialog blocks with m_bOpen. ReadWholeNumber is shared by the
 * numeric edits.
 */
#include "panels/DlgRenderPanels.h"

#include "DataExchange.h"
#include "MessageService.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cstdlib>

namespace {

// A whole number as an edit shows it; false for anything else.
bool ReadWholeNumber(const CString& text, int& value)
{
    // strtol reads an empty text as 0 and stops at its end, so the test below would accept it.
    if (text.IsEmpty()) return false;
    char* end = nullptr;
    const long read = std::strtol(text.c_str(), &end, 10);
    // Characters left over mean no whole number: "12a" stops at the "a". A number too large for
    // strtol comes back as its limit, which the range tests of the callers refuse.
    if (*end != '\0') return false;
    value = int(read);
    return true;
}

}  // namespace

// ---- CDlgNewLight

CDlgNewLight::CDlgNewLight(CWnd* pParent) : CDialog(IDD_NEW_LIGHT, pParent) {}

void CDlgNewLight::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 4101, m_strName);
}

BOOL CDlgNewLight::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // The buttons do not follow the order of the types: 4401 is 3, 4402 is 5 and 4403 is 4. An
    // unknown type shows 4402, and OnOK maps the same way back.
    CheckRadioButton(4401, 4403, m_nType == 3 ? 4401 : m_nType == 4 ? 4403 : 4402);
    return TRUE;
}

void CDlgNewLight::OnOK()
{
    const int checked = GetCheckedRadioButton(4401, 4403);
    // Set before the base call, which runs the data exchange for the name and closes the dialog.
    m_nType = checked == 4401 ? 3 : checked == 4403 ? 4 : 5;
    CDialog::OnOK();
}

// ---- CDlgRenderPageHelper

BEGIN_MESSAGE_MAP(CDlgRenderPageHelper, CDialog)
    ON_BN_CLICKED(4401, OnResolutionOff)
    ON_BN_CLICKED(4402, OnResolutionOn)
    ON_EN_CHANGE(5175, OnQualityChange)
    ON_EN_CHANGE(5493, OnSoftnessChange)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

CDlgRenderPageHelper::CDlgRenderPageHelper(CWnd* pParent) : CDialog(IDD_SHADOW_SETTINGS, pParent) {}

void CDlgRenderPageHelper::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5494, m_quality);
    DDX_Control(pDX, 5495, m_softness);
}

BOOL CDlgRenderPageHelper::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_quality.SetRange(1, 9);
    m_quality.SetPos(m_nQuality);
    m_softness.SetRange(1, 40);
    m_softness.SetPos(m_nSoftness);
    CheckRadioButton(4401, 4402, m_nResolution ? 4402 : 4401);
    ShowValues();
    EnableShadowControls();
    // Opened only now, so the notices raised by ShowValues above are not taken for typing and
    // cannot make ReadTyped judge half-filled edits.
    m_bOpen = 1;
    return TRUE;
}

void CDlgRenderPageHelper::ShowValues()
{
    SetDlgItemText(5175, FormatString("%d", m_nQuality).c_str());
    SetDlgItemText(5493, FormatString("%d", m_nSoftness).c_str());
}

void CDlgRenderPageHelper::EnableShadowControls()
{
    // The sliders and their edits go together, and any resolution other than 0 turns them on.
    for (int id : {5494, 5175, 5495, 5493}) GetDlgItem(id)->EnableWindow(m_nResolution != 0);
}

void CDlgRenderPageHelper::OnResolutionOff()
{
    m_nResolution = 0;
    EnableShadowControls();
}

void CDlgRenderPageHelper::OnResolutionOn()
{
    m_nResolution = 256;
    EnableShadowControls();
}

// Takes the number in an edit if it lies in the range, and otherwise beeps and shows the last
// accepted values again. The check runs at each change, so an emptied edit counts as wrong too:
// with a softness of 12, typing 50 or clearing the edit brings 12 back. The value is a reference
// to the member and is left alone on failure.
bool CDlgRenderPageHelper::ReadTyped(int editId, int lowest, int highest, int& value)
{
    CString text;
    GetDlgItemText(editId, text);
    int typed = 0;
    if (ReadWholeNumber(text, typed) && typed >= lowest && typed <= highest) {
        value = typed;
        return true;
    }
    MessageBeep(MB_OK);
    m_bOpen = 0;   // the values shown again are no typing
    ShowValues();
    m_bOpen = 1;
    return false;
}

void CDlgRenderPageHelper::OnQualityChange()
{
    // Moving the slider from code sends no WM_HSCROLL, so this does not come back through
    // OnHScroll.
    if (m_bOpen && ReadTyped(5175, 1, 9, m_nQuality)) m_quality.SetPos(m_nQuality);
}

void CDlgRenderPageHelper::OnSoftnessChange()
{
    if (m_bOpen && ReadTyped(5493, 1, 40, m_nSoftness)) m_softness.SetPos(m_nSoftness);
}

void CDlgRenderPageHelper::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    // The pointer is null when the message comes from a scroll bar of the window itself and not
    // from a control.
    if (!pScrollBar) return;
    if (pScrollBar->GetDlgCtrlID() == 5494) m_nQuality = m_quality.GetPos();
    else if (pScrollBar->GetDlgCtrlID() == 5495) m_nSoftness = m_softness.GetPos();
    else return;
    // Closed while the edits are filled, since the slider has already set the member and
    // OnQualityChange or OnSoftnessChange must not run for it.
    m_bOpen = 0;
    ShowValues();
    m_bOpen = 1;
}

// ---- CDlgRenderCommand

BEGIN_MESSAGE_MAP(CDlgRenderCommand, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnOutputMode)
    ON_CONTROL_RANGE(BN_CLICKED, 4403, 4407, OnPaperFormat)
    ON_CONTROL_RANGE(BN_CLICKED, 4408, 4409, OnOrientation)
    ON_CONTROL_RANGE(BN_CLICKED, 4410, 4411, OnResolution)
    ON_BN_CLICKED(5499, OnCountEnabled)
    ON_EN_CHANGE(4101, OnCountChange)
    ON_BN_CLICKED(4302, OnOptionB)
    ON_BN_CLICKED(4303, OnOptionC)
END_MESSAGE_MAP()

namespace {

// Landscape paper in pixels: A3, A4, A5, B4, B5 at 180 and at 300 pixels per inch.
constexpr int kPaper[5][2][2] = {
    {{2976, 2105}, {4961, 3508}}, {{2105, 1488}, {3508, 2480}}, {{1488, 1049}, {2480, 1748}},
    {{2580, 1821}, {4299, 3035}}, {{1821, 1290}, {3035, 2150}},
};

}  // namespace

CDlgRenderCommand::CDlgRenderCommand(CWnd* pParent) : CDialog(IDD_RENDER_OUTPUT, pParent) {}

void CDlgRenderCommand::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 4301, m_bOptionA);
}

BOOL CDlgRenderCommand::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // These three values index kPaper and are added to button numbers, so anything out of range is
    // replaced before the first use: the format by 1, the others by 0.
    if (m_nPaperFormat < 0 || m_nPaperFormat > 4) m_nPaperFormat = 1;
    if (m_nOrientation != 0 && m_nOrientation != 1) m_nOrientation = 0;
    if (m_nResolution != 0 && m_nResolution != 1) m_nResolution = 0;
    CheckRadioButton(4401, 4402, m_nOutputMode == 80 ? 4401 : 4402);
    CheckRadioButton(4403, 4407, 4403 + m_nPaperFormat);
    CheckRadioButton(4408, 4409, 4408 + m_nOrientation);
    CheckRadioButton(4410, 4411, 4410 + m_nResolution);
    LookUpSize();
    EnableByOutputMode();
    CheckDlgButton(5499, m_bCountEnabled ? BST_CHECKED : BST_UNCHECKED);
    // This fill runs OnCountChange, which beeps when the count handed in lies outside 2 to 16.
    SetDlgItemText(4101, FormatString("%d", m_nCount).c_str());
    GetDlgItem(4101)->EnableWindow(m_bCountEnabled);
    // An option that is not allowed is also cleared, so it cannot leave the dialog set behind a
    // disabled box.
    if (!m_bOptionBAllowed) m_bOptionB = 0;
    if (!m_bOptionCAllowed) m_bOptionC = 0;
    GetDlgItem(4302)->EnableWindow(m_bOptionBAllowed);
    GetDlgItem(4303)->EnableWindow(m_bOptionCAllowed);
    CheckDlgButton(4302, m_bOptionB ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4303, m_bOptionC ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDlgRenderCommand::LookUpSize()
{
    // Format 1 at resolution 1 gives 3508 x 2480; orientation 1 swaps the pair to 2480 x 3508. The
    // three indexes must be in range.
    const int* size = kPaper[m_nPaperFormat][m_nResolution];
    m_nWidth = m_nOrientation ? size[1] : size[0];
    m_nHeight = m_nOrientation ? size[0] : size[1];
}

void CDlgRenderCommand::EnableByOutputMode()
{
    // Any mode but 80 counts as paper: the format and resolution buttons are on then, and check
    // box 4301 is on only for 80.
    const bool paper = m_nOutputMode != 80;
    GetDlgItem(4301)->EnableWindow(!paper);
    for (int id : {4403, 4404, 4405, 4406, 4407, 4410, 4411}) GetDlgItem(id)->EnableWindow(paper);
}

void CDlgRenderCommand::OnOutputMode(UINT nID)
{
    m_nOutputMode = nID == 4401 ? 80 : 96;
    LookUpSize();
    EnableByOutputMode();
}

void CDlgRenderCommand::OnPaperFormat(UINT nID)
{
    m_nPaperFormat = int(nID) - 4403;
    LookUpSize();
}

void CDlgRenderCommand::OnOrientation(UINT nID)
{
    m_nOrientation = int(nID) - 4408;
    LookUpSize();
}

void CDlgRenderCommand::OnResolution(UINT nID)
{
    m_nResolution = int(nID) - 4410;
    LookUpSize();
}

void CDlgRenderCommand::OnCountEnabled()
{
    m_bCountEnabled = IsDlgButtonChecked(5499) ? 1 : 0;
    GetDlgItem(4101)->EnableWindow(m_bCountEnabled);
}

void CDlgRenderCommand::OnCountChange()
{
    CString text;
    GetDlgItemText(4101, text);
    int count = 0;
    // Unlike ReadTyped, this leaves wrong text in the edit, so 12 can be typed: the "1" beeps and
    // keeps the old count, then "12" is taken.
    if (ReadWholeNumber(text, count) && count >= 2 && count <= 16) m_nCount = count;
    else MessageBeep(MB_OK);
}

void CDlgRenderCommand::OnOptionB()
{
    m_bOptionB = IsDlgButtonChecked(4302) ? 1 : 0;
    if (m_bOptionB) {
        // The two options exclude each other. Changing a check box from code sends no BN_CLICKED,
        // so OnOptionC does not run and its member is cleared here by hand.
        CheckDlgButton(4303, BST_UNCHECKED);
        m_bOptionC = 0;
    }
}

void CDlgRenderCommand::OnOptionC()
{
    m_bOptionC = IsDlgButtonChecked(4303) ? 1 : 0;
    if (m_bOptionC) {
        CheckDlgButton(4302, BST_UNCHECKED);
        m_bOptionB = 0;
    }
}

// ---- CDlgTreeName

BEGIN_MESSAGE_MAP(CDlgTreeName, CDialog)
    ON_EN_CHANGE(8218, OnNameChange)
END_MESSAGE_MAP()

CDlgTreeName::CDlgTreeName(CWnd* pParent) : CDialog(IDD_TREE_NAME, pParent) {}

BOOL CDlgTreeName::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetDlgItemText(8218, m_strName.c_str());
    return TRUE;
}

void CDlgTreeName::OnNameChange()
{
    // The name follows the edit at each change and does not wait for OK.
    GetDlgItemText(8218, m_strName);
}
