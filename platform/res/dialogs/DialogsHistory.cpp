// Dialog template of the design history (1006): the tree's place, its scroll bars (5091 vertical, 5092
// horizontal) and the column of buttons; the dialog lays them out itself whenever its size changes. The name
// of a merged run of nodes is asked with 20208.
#include "DialogStyles.h"

namespace {

constexpr DWORD kScrollBar = kControl;
constexpr DWORD kVerticalScrollBar = kControl | 0x0001;

const AfxDialogControl kHistoryTreeControls[] = {
    {5091, "SCROLLBAR", "", kVerticalScrollBar, 230, 0, 10, 180},
    {5092, "SCROLLBAR", "", kScrollBar, 0, 180, 230, 10},
    {1, "BUTTON", "OK", kDefault, 250, 10, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 250, 31, 50, 14},
    {5093, "BUTTON", "移動(&G)", kButton, 250, 52, 50, 14},
    {5090, "BUTTON", "以下を削除(&P)", kButton, 250, 73, 50, 14},
    {5094, "BUTTON", "統合(&M)", kButton, 250, 94, 50, 14},
    {5375, "BUTTON", "枝の削除(&T)", kButton, 250, 115, 50, 14},
    {5449, "BUTTON", "特徴削除(&D)", kButton, 250, 136, 50, 14},
    {5568, "BUTTON", "再実行(&R)", kButton, 250, 157, 50, 14},
    {8029, "BUTTON", "フォント(&F)...", kButton, 250, 185, 50, 14},
};
const AfxDialogTemplate kHistoryTree = {1006, "設計履歴", kPanel | WS_THICKFRAME, 0, 0, 310, 210, kPanelFont, 9,
                                        kHistoryTreeControls};
const AfxResourceRegistration s_historyTree("KORVEN", kHistoryTree);

const AfxStringTableRegistration s_strings("KORVEN", {
    {20208, "ノードの統合"},
});

}  // namespace
