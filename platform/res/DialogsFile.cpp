// Dialog template: how File New starts, one button for each way.
#include "DialogStyles.h"

namespace {

// Enter takes the first way, the one with the default style. The ways are 20 apart and 16 high, so
// a fifth at y 90 would run into Cancel at 96.
const AfxDialogControl kNewDocumentChoiceControls[] = {
    {4201, "BUTTON", "物件情報を入力して新規作成(&P)", kDefault, 10, 10, 150, 16},
    {4202, "BUTTON", "物件情報なしで新規作成(&N)", kButton, 10, 30, 150, 16},
    {4203, "BUTTON", "既存のファイルを開く(&O)", kButton, 10, 50, 150, 16},
    {4204, "BUTTON", "テンプレートから新規作成(&T)", kButton, 10, 70, 150, 16},
    {2, "BUTTON", "キャンセル", kButton, 110, 96, 50, 14},
};
const AfxDialogTemplate kNewDocumentChoice = {IDD_NEW_DOCUMENT_CHOICE, "新規作成", kPanel, 0, 0, 170, 118, kPanelFont, 9,
                                              kNewDocumentChoiceControls};
const AfxResourceRegistration s_newDocumentChoice("KORVEN", kNewDocumentChoice);

}  // namespace
