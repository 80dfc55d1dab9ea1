/*
 * Edits m_setup in place: the controls are filled once from the record, after which check boxes,
 * size edits and colour buttons write their fields as soon as they change. The face name and the
 * font's lfWidth and lfHeight wait for OnOK. Sizes are negative in the record and positive in the
 * edits, and Negated converts them both ways. After a cancel the record still holds the immediate
 * edits, so a caller should use it only after IDOK.
 */
#include "FontSetupDlg.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "FaceNameList.h"
#include "LetterpaneResource.h"
#include "SizeFields.h"

#include <algorithm>
#include <climits>

BEGIN_MESSAGE_MAP(CFontSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_FONT_BOLD, OnBold)
    ON_BN_CLICKED(IDC_FONT_ITALIC, OnItalic)
    ON_BN_CLICKED(IDC_FONT_SHADOW, OnShadow)
    ON_BN_CLICKED(IDC_FONT_EDGE, OnEdge)
    ON_EN_CHANGE(IDC_FONT_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_FONT_HEIGHT, OnChangeHeight)
    ON_CBN_SELCHANGE(IDC_FONT_UNIT, OnSelectUnit)
    ON_BN_CLICKED(IDC_FONT_COLOR, OnColor)
    ON_BN_CLICKED(IDC_FONT_EDGE_COLOR, OnEdgeColor)
    ON_BN_CLICKED(IDC_FONT_SHADOW_COLOR, OnShadowColor)
END_MESSAGE_MAP()

namespace {

// Written by OnOK when no face is selected.
constexpr const char* kFallbackFace = "ＭＳ 明朝";

// Works in long long because negating INT_MIN overflows an int: Negated(INT_MIN) gives 2147483648,
// cut to INT_MAX.
int Saturated(long long value) { return int(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
// Sizes are kept negative and shown positive.
int Negated(int value) { return Saturated(-(long long)value); }

}  // namespace

CFontSetupDlg::CFontSetupDlg(CWnd* pParentWnd) : CDialog(IDD_FONT_SETUP, pParentWnd) {}

void CFontSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FONT_FACE, m_listFace);
    DDX_Control(pDX, IDC_FONT_UNIT, m_listUnit);
    DDX_Control(pDX, IDC_FONT_COLOR, m_btnColor);
    DDX_Control(pDX, IDC_FONT_EDGE_COLOR, m_btnEdgeColor);
    DDX_Control(pDX, IDC_FONT_SHADOW_COLOR, m_btnShadowColor);
    for (int id : {IDC_FONT_WIDTH, IDC_FONT_HEIGHT}) DDV_HoldsNumber(pDX, id);
}

BOOL CFontSetupDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the list and button members to their
    // windows, so it has to precede their use.
    CDialog::OnInitDialog();
    FillFaceList();
    // Only exactly FW_BOLD shows as bold. Another weight, such as 600, shows unchecked and is kept
    // unless the user clicks the box.
    CheckDlgButton(IDC_FONT_BOLD, m_setup.lf.lfWeight == FW_BOLD);
    CheckDlgButton(IDC_FONT_ITALIC, m_setup.lf.lfItalic != 0);
    CheckDlgButton(IDC_FONT_EDGE, m_setup.Edge != 0);
    CheckDlgButton(IDC_FONT_SHADOW, m_setup.Shadow != 0);
    // With m_bPixelOnly this sets m_nUnit to 0, so it has to come before ShowSizes, which formats
    // in that unit.
    FillUnitList(m_listUnit, m_nUnit, m_bPixelOnly);
    SendDlgItemMessage(IDC_FONT_WIDTH, EM_LIMITTEXT, kSizeEditLimit);
    SendDlgItemMessage(IDC_FONT_HEIGHT, EM_LIMITTEXT, kSizeEditLimit);
    ShowSizes();
    m_btnColor.m_color = m_setup.Color;
    m_btnEdgeColor.m_color = m_setup.EdgeColor;
    m_btnShadowColor.m_color = m_setup.ShadowColor;
    EnableOk();
    return TRUE;
}

// A name that no entry begins with leaves the list without a choice, and OnOK then falls back to
// kFallbackFace.
void CFontSetupDlg::FillFaceList()
{
    AddTrueTypeFaceNames(m_listFace);
    // An empty name selects nothing rather than the first family.
    const FaceName face = ReadFaceName(m_setup.lf.lfFaceName, LF_FACESIZE);
    if (!face.name.empty()) m_listFace.SelectString(-1, face.name.c_str());
}

// Setting an edit's text raises its change notice, so OnChangeWidth and OnChangeHeight run from
// here and store what the shown text reads as.
void CFontSetupDlg::ShowSizes()
{
    ShowSize(*this, IDC_FONT_WIDTH, Negated(m_setup.HorzWidth), m_nUnit, m_nQuality);
    ShowSize(*this, IDC_FONT_HEIGHT, Negated(m_setup.HorzHeight), m_nUnit, m_nQuality);
}

void CFontSetupDlg::EnableOk()
{
    // Negative means a size of at least one pixel; an edit that reads as 0 disables OK.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_setup.HorzWidth < 0 && m_setup.HorzHeight < 0);
}

void CFontSetupDlg::OnBold()
{
    m_setup.lf.lfWeight = IsDlgButtonChecked(IDC_FONT_BOLD) ? FW_BOLD : FW_NORMAL;
}

void CFontSetupDlg::OnItalic()
{
    m_setup.lf.lfItalic = BYTE(IsDlgButtonChecked(IDC_FONT_ITALIC));
}

void CFontSetupDlg::OnShadow()
{
    m_setup.Shadow = int(IsDlgButtonChecked(IDC_FONT_SHADOW));
}

void CFontSetupDlg::OnEdge()
{
    m_setup.Edge = int(IsDlgButtonChecked(IDC_FONT_EDGE));
}

void CFontSetupDlg::OnChangeWidth()
{
    m_setup.HorzWidth = Negated(ReadSize(*this, IDC_FONT_WIDTH, m_nUnit, m_nQuality));
    EnableOk();
}

void CFontSetupDlg::OnChangeHeight()
{
    m_setup.HorzHeight = Negated(ReadSize(*this, IDC_FONT_HEIGHT, m_nUnit, m_nQuality));
    EnableOk();
}

void CFontSetupDlg::OnSelectUnit()
{
    // The unit has to change before ShowSizes, since the change handlers it sets off read the new
    // text in m_nUnit.
    m_nUnit = ChosenUnit(m_listUnit);
    ShowSizes();
}

void CFontSetupDlg::ChooseColor(CFontColorButton& button, COLORREF& color)
{
    CColorDialog dialog(button.m_color, 0, this);
    if (dialog.DoModal() != IDOK) return;
    color = dialog.GetColor();
    button.m_color = color;
    button.Invalidate();
}

void CFontSetupDlg::OnColor()
{
    ChooseColor(m_btnColor, m_setup.Color);
}

void CFontSetupDlg::OnEdgeColor()
{
    ChooseColor(m_btnEdgeColor, m_setup.EdgeColor);
}

void CFontSetupDlg::OnShadowColor()
{
    ChooseColor(m_btnShadowColor, m_setup.ShadowColor);
}

void CFontSetupDlg::OnOK()
{
    // A failed number check keeps the dialog open before the face and the font's sizes are
    // touched.
    if (!UpdateData(TRUE)) return;
    CString face;
    const int chosen = m_listFace.GetCurSel();
    if (chosen != CB_ERR) m_listFace.GetLBText(chosen, face);
    WriteFaceName(face.empty() ? kFallbackFace : face, m_setup.lf.lfFaceName);
    // A HorzWidth of -30 and a HorzHeight of -40 give lfHeight -60 and lfWidth -20 here, but
    // lfWidth -30 and lfHeight -40 in the other branch. Doubling can leave the int range and is
    // saturated; halving cannot, and drops the fraction.
    if (m_bVertical) {
        // The font is drawn turned: the width the user sets is the font's height, and so on.
        m_setup.lf.lfHeight = Saturated(2LL * m_setup.HorzWidth);
        m_setup.lf.lfWidth = m_setup.HorzHeight / 2;
    } else {
        m_setup.lf.lfWidth = m_setup.HorzWidth;
        m_setup.lf.lfHeight = m_setup.HorzHeight;
    }
    CDialog::OnOK();
}
