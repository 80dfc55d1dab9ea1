/*
 * Shows the live display settings on two pages and writes the pages' values back only after OK.
 * EditCurrentSettings copies g_cDr2dObj.m_display, turns its two pitches from millimetres into the
 * input unit, fills the pages, runs the sheet and goes the same way back on IDOK. In between, each
 * page works on its own members: Refresh puts them into the controls, and they are read back when
 * the page is left or confirmed. Recall and register on page 1 exchange that page's values with
 * the stored sections without touching the live settings. The Apply and Help buttons are
 * relabelled and route two other settings commands.
 */
#include "CSheet2DView.h"

#include "ColorDialog.h"
#include "Controls.h"
#include "DataExchange.h"
#include "MessageService.h"
#include "RangeControls.h"

namespace {

// Limits both the spin button and the check of the typed number, so the two cannot disagree.
constexpr int kMostDecimals = 8;

// The position in this list is the index into m_colours, so the order must match the colour arrays
// in SetValues and GetValues.
constexpr const char* kColourItems[kDisplayColourCount] = {"グリッド", "選択図形", "スケール", "用紙枠",
                                                          "背景", "ラバーバンド1", "ラバーバンド2"};

// Zoom factors in tenths: 25 is listed as "2.5" and shown beside the list as "1/2.50".
constexpr int kZoomSteps1[5] = {15, 20, 25, 30, 35};
constexpr int kZoomSteps2[5] = {20, 30, 40, 50, 60};
constexpr int kScrollSteps1[5] = {2, 4, 6, 8, 10};
constexpr int kScrollSteps2[5] = {1, 2, 3, 4, 5};

// The item of a value in a list of five; any other value is item 0.
int ItemOf(const int (&values)[5], int value)
{
    // Item 0 needs no test because it is also the answer when nothing matches: in kZoomSteps2 the
    // value 40 gives 2, while 45 gives 0.
    for (int i = 1; i < 5; ++i)
        if (values[i] == value) return i;
    return 0;
}

CComboBox* Combo(CDialog& dialog, int id)
{
    // Null when the control is missing or is no combo box, so callers test the result before using
    // it.
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

// ---- page 1: display

CPage2DDisplay1::CPage2DDisplay1() : CPropertyPage(1318) {}

BEGIN_MESSAGE_MAP(CPage2DDisplay1, CPropertyPage)
    ON_CBN_SELCHANGE(5102, OnColourItem)
    ON_BN_CLICKED(5095, OnChooseColour)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

void CPage2DDisplay1::SetValues(const DisplaySettings& display)
{
    m_nDecimal = display.decimal;
    m_nLineType = display.lineTypeMode;
    m_nDialogPos = display.dialogPos;
    m_bScaleDisp = display.scaleDisp;
    m_bSheetDisp = display.sheetDisp;
    m_bGridDisp = display.gridDisp;
    m_bDispText = display.dispText;
    m_dScalePitch = display.scalePitch;
    m_dGridPitch = display.gridPitch;
    const COLORREF colours[kDisplayColourCount] = {display.grid, display.select, display.scale, display.sheet,
                                                   display.back, display.rubber1, display.rubber2};
    std::copy(std::begin(colours), std::end(colours), m_colours);
}

void CPage2DDisplay1::GetValues(DisplaySettings& display) const
{
    display.decimal = m_nDecimal;
    display.lineTypeMode = m_nLineType;
    display.dialogPos = m_nDialogPos;
    display.scaleDisp = m_bScaleDisp;
    display.sheetDisp = m_bSheetDisp;
    display.gridDisp = m_bGridDisp;
    display.dispText = m_bDispText;
    display.scalePitch = m_dScalePitch;
    display.gridPitch = m_dGridPitch;
    // Pointers in the order of the colour items let the loop write back by index: item 4, the
    // background, goes to display.back.
    COLORREF* colours[kDisplayColourCount] = {&display.grid, &display.select, &display.scale, &display.sheet,
                                              &display.back, &display.rubber1, &display.rubber2};
    for (int i = 0; i < kDisplayColourCount; ++i) *colours[i] = m_colours[i];
}

BOOL CPage2DDisplay1::OnInitDialog()
{
    // Control 5095 is the colour swatch and also the button that opens the colour dialog.
    AfxSubclassDlgItem(m_swatch, 5095, this);
    CPropertyPage::OnInitDialog();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(4801))) spin->SetRange(0, kMostDecimals);
    if (CComboBox* items = Combo(*this, 5102))
        for (const char* item : kColourItems) items->AddString(item);
    // Comes after the list is filled, since selecting an item needs the item to exist.
    Refresh(0);
    return TRUE;
}

void CPage2DDisplay1::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_nDecimal);
    DDV_MinMaxInt(pDX, m_nDecimal, 0, kMostDecimals);
    DDX_Check(pDX, 4301, m_bScaleDisp);
    DDX_Check(pDX, 4302, m_bSheetDisp);
    DDX_Check(pDX, 4303, m_bGridDisp);
    DDX_Check(pDX, 4304, m_bDispText);
    // A grid of 0 would divide the grid snap by 0.
    DDX_PositiveLength(pDX, 4102, m_dScalePitch);
    DDX_PositiveLength(pDX, 4103, m_dGridPitch);
}

// Every member into its control: what was typed since the last take is dropped.
void CPage2DDisplay1::Refresh(int item)
{
    // A list with no selection reports -1, which falls back to the first colour here and keeps the
    // index inside m_colours.
    m_nColourItem = item >= 0 && item < kDisplayColourCount ? item : 0;
    UpdateData(FALSE);
    m_swatch.SetColor(m_colours[m_nColourItem]);
    for (int id = 4401; id <= 4403; ++id) CheckDlgButton(id, 0);
    // Radio buttons 4401 to 4403 stand for line types 0 to 2, and 4404 to 4409 for dialog
    // positions 0 to 5; a value outside its range checks the first button. Position 3 checks 4407.
    CheckDlgButton(m_nLineType == 1 || m_nLineType == 2 ? 4401 + m_nLineType : 4401, 1);
    for (int id = 4404; id <= 4409; ++id) CheckDlgButton(id, 0);
    CheckDlgButton(m_nDialogPos >= 1 && m_nDialogPos <= 5 ? 4404 + m_nDialogPos : 4404, 1);
    if (CComboBox* items = Combo(*this, 5102)) items->SetCurSel(m_nColourItem);
    // Replaces the pitch text written by UpdateData with one in the live number of decimals: with
    // 2 decimals, 10 reads "10.00". A decimal count just typed on this page does not count yet.
    const int decimals = g_cDr2dObj.GetDisplayDecimals();
    SetDlgItemText(4102, FormatString("%0.*f", decimals, m_dScalePitch).c_str());
    SetDlgItemText(4103, FormatString("%0.*f", decimals, m_dGridPitch).c_str());
}

void CPage2DDisplay1::OnColourItem()
{
    if (CComboBox* items = Combo(*this, 5102)) Refresh(items->GetCurSel());
}

void CPage2DDisplay1::OnChooseColour()
{
    CColorDialog dialog(m_colours[m_nColourItem], 0, this);
    if (dialog.DoModal() != IDOK) return;
    m_colours[m_nColourItem] = dialog.GetColor();
    m_swatch.SetColor(m_colours[m_nColourItem]);
    SetModified(TRUE);
}

BOOL CPage2DDisplay1::TakeControls()
{
    // A rejected entry ends the take before the radio buttons are read, and OnKillActive passes
    // the FALSE on so that the page stays in front.
    if (!UpdateData(TRUE)) return FALSE;
    m_nLineType = IsDlgButtonChecked(4402) ? 1 : IsDlgButtonChecked(4403) ? 2 : 0;
    m_nDialogPos = 0;
    for (int pos = 1; pos <= 5; ++pos)
        if (IsDlgButtonChecked(4404 + pos)) m_nDialogPos = pos;
    return TRUE;
}

void CPage2DDisplay1::OnOK()
{
    TakeControls();
}

BOOL CPage2DDisplay1::OnKillActive()
{
    return TakeControls();
}

void CPage2DDisplay1::OnRecall()
{
    DisplaySettings read;
    // The record starts from the page's members, and its pitches are in millimetres while the
    // sections are read, then go back to the input unit for display. Only this page changes; the
    // live settings wait for OK.
    GetValues(read);
    g_cDr2dObj.UnitToMillimetre(read.scalePitch);
    g_cDr2dObj.UnitToMillimetre(read.gridPitch);
    g_cDr2dObj.ReadDisplaySettings(read);
    g_cDr2dObj.ReadColorSettings(read);
    g_cDr2dObj.MillimetreToUnit(read.scalePitch);
    g_cDr2dObj.MillimetreToUnit(read.gridPitch);
    SetValues(read);
    Refresh(0);
}

void CPage2DDisplay1::OnRegister()
{
    if (!TakeControls()) return;
    // Starting from the live settings gives the fields this page does not hold, such as the zoom
    // steps, their live values rather than those chosen on page 2.
    DisplaySettings written = g_cDr2dObj.m_display;
    GetValues(written);
    g_cDr2dObj.UnitToMillimetre(written.scalePitch);
    g_cDr2dObj.UnitToMillimetre(written.gridPitch);
    // The colours are written only when the display section was written successfully.
    if (g_cDr2dObj.WriteDisplaySettings(written)) g_cDr2dObj.WriteColorSettings(written);
}

// ---- page 2: zoom and scroll steps

CPage2DDisplay2::CPage2DDisplay2() : CPropertyPage(1319) {}

BEGIN_MESSAGE_MAP(CPage2DDisplay2, CPropertyPage)
    ON_CBN_SELCHANGE(7000, OnZoomFactor1)
    ON_CBN_SELCHANGE(7001, OnZoomFactor2)
END_MESSAGE_MAP()

BOOL CPage2DDisplay2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Both step arrays have five elements, so the conditional yields the array itself and the loop
    // can walk it; arrays of different sizes would not compile here.
    for (int id : {7000, 7001})
        if (CComboBox* list = Combo(*this, id))
            for (int step : id == 7000 ? kZoomSteps1 : kZoomSteps2) list->AddString(FormatString("%.1f", step / 10.0).c_str());
    Refresh();
    return TRUE;
}

void CPage2DDisplay2::Refresh()
{
    if (CComboBox* list = Combo(*this, 7000)) list->SetCurSel(ItemOf(kZoomSteps1, m_nZoomFactor1));
    if (CComboBox* list = Combo(*this, 7001)) list->SetCurSel(ItemOf(kZoomSteps2, m_nZoomFactor2));
    // Selecting an item from code sends no selection-change message, so the handlers are called
    // directly to fill the "1/..." texts.
    OnZoomFactor1();
    OnZoomFactor2();
    for (int id = 4401; id <= 4412; ++id) CheckDlgButton(id, 0);
    CheckDlgButton(m_nZoomAtCursor == 1 ? 4402 : 4401, 1);
    // Each scroll list has five radio buttons in list order, from 4403 and from 4408. A first
    // divisor of 6 is item 2 and checks 4405.
    CheckDlgButton(4403 + ItemOf(kScrollSteps1, m_nScrollDivisor1), 1);
    CheckDlgButton(4408 + ItemOf(kScrollSteps2, m_nScrollDivisor2), 1);
}

void CPage2DDisplay2::OnZoomFactor1()
{
    const CComboBox* list = Combo(*this, 7000);
    const int item = list ? list->GetCurSel() : 0;
    SetDlgItemText(7002, FormatString("1/%.2f", kZoomSteps1[item >= 1 && item <= 4 ? item : 0] / 10.0).c_str());
}

void CPage2DDisplay2::OnZoomFactor2()
{
    const CComboBox* list = Combo(*this, 7001);
    const int item = list ? list->GetCurSel() : 0;
    SetDlgItemText(7004, FormatString("1/%.2f", kZoomSteps2[item >= 1 && item <= 4 ? item : 0] / 10.0).c_str());
}

void CPage2DDisplay2::OnOK()
{
    const CComboBox* list1 = Combo(*this, 7000);
    const CComboBox* list2 = Combo(*this, 7001);
    const int item1 = list1 ? list1->GetCurSel() : 0;
    const int item2 = list2 ? list2->GetCurSel() : 0;
    // The range test turns -1, no selection, into the first step. A value that was not in the list
    // was shown as item 0, so it becomes the first step once the controls are read.
    m_nZoomFactor1 = kZoomSteps1[item1 >= 0 && item1 <= 4 ? item1 : 0];
    m_nZoomFactor2 = kZoomSteps2[item2 >= 0 && item2 <= 4 ? item2 : 0];
    m_nZoomAtCursor = IsDlgButtonChecked(4402) ? 1 : 0;
    // The first step is the default, and the loop replaces it when one of the other four buttons
    // is checked.
    m_nScrollDivisor1 = kScrollSteps1[0];
    m_nScrollDivisor2 = kScrollSteps2[0];
    for (int i = 1; i < 5; ++i) {
        if (IsDlgButtonChecked(4403 + i)) m_nScrollDivisor1 = kScrollSteps1[i];
        if (IsDlgButtonChecked(4408 + i)) m_nScrollDivisor2 = kScrollSteps2[i];
    }
}

BOOL CPage2DDisplay2::OnKillActive()
{
    // The choices come from fixed lists, so nothing can be refused and the page may always be
    // left.
    OnOK();
    return TRUE;
}

// ---- the sheet

CSheet2DView::CSheet2DView(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage, true)
{
    // The order of the calls sets the page numbers: iSelectPage 0 opens the display page.
    AddPage(&m_page1);
    AddPage(&m_page2);
}

BEGIN_MESSAGE_MAP(CSheet2DView, CDr2dSheet)
    ON_BN_CLICKED(ID_APPLY_NOW, OnDrawSettings)
    ON_BN_CLICKED(IDHELP, OnGuideSettings)
END_MESSAGE_MAP()

BOOL CSheet2DView::OnInitDialog()
{
    // The base call comes first so that the buttons exist when they are looked up and relabelled.
    CDr2dSheet::OnInitDialog();
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
        apply->SetWindowText("作図設定");
        apply->EnableWindow(TRUE);
    }
    if (CWnd* help = GetDlgItem(IDHELP)) {
        help->SetWindowText("補助線設定");
        help->EnableWindow(TRUE);
    }
    return TRUE;
}

int CSheet2DView::EditCurrentSettings()
{
    CDr2dObj& obj = g_cDr2dObj;
    // A copy is converted, so the live pitches stay in millimetres while the sheet is open and
    // after Cancel.
    DisplaySettings shown = obj.m_display;
    obj.MillimetreToUnit(shown.scalePitch);
    obj.MillimetreToUnit(shown.gridPitch);
    m_page1.SetValues(shown);
    m_page2.m_nZoomFactor1 = shown.zoomInTenths;
    m_page2.m_nZoomFactor2 = shown.zoomOutTenths;
    m_page2.m_nZoomAtCursor = shown.zoomAboutCursor;
    m_page2.m_nScrollDivisor1 = shown.scrollDivisor;
    m_page2.m_nScrollDivisor2 = shown.pageScrollDivisor;
    const int result = int(DoModal());
    if (result != IDOK) return result;
    DisplaySettings& live = obj.m_display;
    // This puts the pitches into the live settings in the input unit; the two conversions below
    // must follow at once to restore millimetres.
    m_page1.GetValues(live);
    obj.UnitToMillimetre(live.scalePitch);
    obj.UnitToMillimetre(live.gridPitch);
    // If page 2 never read its controls, its members still hold the values given above and the
    // copy changes nothing.
    live.zoomInTenths = m_page2.m_nZoomFactor1;
    live.zoomOutTenths = m_page2.m_nZoomFactor2;
    live.zoomAboutCursor = m_page2.m_nZoomAtCursor;
    live.scrollDivisor = m_page2.m_nScrollDivisor1;
    live.pageScrollDivisor = m_page2.m_nScrollDivisor2;
    return result;
}

// The drawing settings run as the view's command over this sheet's; what they change stays on Cancel here.
void CSheet2DView::OnDrawSettings()
{
    g_cDr2dObj.RouteCommand(37521);
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(TRUE);
}

void CSheet2DView::OnGuideSettings()
{
    // Opens the same sheet class as the drawing settings, under its own command id.
    g_cDr2dObj.RouteCommand(37552);
}
