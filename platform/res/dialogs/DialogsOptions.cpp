// Dialog templates: the option panels of the loop-net analysis, the view mode's details and printing.
#include "DialogStyles.h"

namespace {

// 4101 takes the number of divisions; 4401 shows the net loop by loop, 4402 all together.
const AfxDialogControl kLoopNetControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {4002, "BUTTON", "表示方法", kGroupBox, 6, 26, 112, 38},
    {4401, "BUTTON", "ループごと", kRadioFirst, 12, 38, 100, 10},
    {4402, "BUTTON", "まとめて", kRadio, 12, 50, 100, 10},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kLoopNet = {IDD_LOOP_NET, "パラメータ網", kPanel, 0, 0, 180, 72, kPanelFont, 9, kLoopNetControls};
const AfxResourceRegistration s_loopNet("KORVEN", kLoopNet);

// The modes are by count (4401), by length (4402) and by both (4403). The template does not link
// them to the edits 5222 (count) and 5561 (length), so the dialog's code has to decide which edit
// counts for the chosen mode.
const AfxDialogControl kViewModeDetailControls[] = {
    {4002, "BUTTON", "分割方法", kGroupBox, 6, 4, 112, 50},
    {4401, "BUTTON", "分割数", kRadioFirst, 12, 16, 100, 10},
    {4402, "BUTTON", "長さ", kRadio, 12, 28, 100, 10},
    {4403, "BUTTON", "分割数と長さ", kRadio, 12, 40, 100, 10},
    {5057, "STATIC", "分割数:", kStatic, 8, 64, 44, 8},
    {5222, "EDIT", "", kEdit, 56, 62, 60, 12},
    {5058, "STATIC", "長さ:", kStatic, 8, 80, 44, 8},
    {5561, "EDIT", "", kEdit, 56, 78, 60, 12},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kViewModeDetail = {IDD_VIEW_MODE_DETAIL, "詳細設定", kPanel, 0, 0, 180, 98, kPanelFont, 9,
                                           kViewModeDetailControls};
const AfxResourceRegistration s_viewModeDetail("KORVEN", kViewModeDetail);

// The two groups list their answers in opposite order: for the background the first button, 4401,
// means do not print, for the grid the first, 4403, means print. Index 0 in both groups therefore
// stands for no background but a printed grid. The ids 4401 to 4404 are consecutive yet form two
// groups, so each pair must be set and read separately.
const AfxDialogControl kPrintSettingsControls[] = {
    {4002, "BUTTON", "背景", kGroupBox, 6, 4, 112, 38},
    {4401, "BUTTON", "印刷しない", kRadioFirst, 12, 16, 100, 10},
    {4402, "BUTTON", "印刷する", kRadio, 12, 28, 100, 10},
    {4003, "BUTTON", "グリッド", kGroupBox, 6, 46, 112, 38},
    {4403, "BUTTON", "印刷する", kRadioFirst, 12, 58, 100, 10},
    {4404, "BUTTON", "印刷しない", kRadio, 12, 70, 100, 10},
    {5057, "STATIC", "背景色:", kStatic, 8, 92, 44, 8},
    {4201, "BUTTON", "", kButton, 56, 90, 40, 12},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 126, 58, 46, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 126, 76, 46, 14},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kPrintSettings = {IDD_PRINT_SETTINGS, "印刷オプション", kPanel, 0, 0, 180, 110, kPanelFont, 9,
                                          kPrintSettingsControls};
const AfxResourceRegistration s_printSettings("KORVEN", kPrintSettings);

}  // namespace
