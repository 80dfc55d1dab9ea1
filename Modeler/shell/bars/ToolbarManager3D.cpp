/*
 * Holds the 3D drawing's toolbars as constant tables and adapts them to the plug-ins that are
 * available. The base's CreateToolBars drives the start: it calls PrepareRows while the rows are
 * still plain data, creates the windows, then calls ApplyDefaultLayout to dock them.
 * PrepareToolBar and RebuildSearchBar work later, on live bars, and so remove or insert buttons
 * instead of editing rows. Code here names a bar by its id and not by its place in the table.
 */
#include "shell/ToolbarManager3D.h"

#include "FrameWnd.h"
#include "ImageHash.h"
#include "plugins/PlugInManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CToolbarManager3D, CToolbarManagerEx)

namespace {

// In these lists a positive number is a command id, 0 a separator, and a negative number a command
// whose id is the absolute value. CToolbarRows turns them into button records in the same order.
constexpr int kBar39200[] = {57600, 30001, 57601, 30011, 57602, 57603, 57604, 0, 30040, 0, 57607, 0, 57643, 57644,
    31000, 0, 57666};
constexpr int kBar39201[] = {57600, 30001, 57601, 30011, 57602, 57603, 57604, 0, 30050, 30052, 30053, 30058, 30066,
    30054, 0, 30080, 30082, 30083, 0, 57607, 57609, 57606, 0, 57665};
constexpr int kBar39202[] = {31001, 0, 31103, 0, 31010, 31013, 31026, 0, 31018, 0, 31012, 31015, 0, 31017, 31022,
    31048, 0, 33203, 0, 31024, 0, 37313};
constexpr int kBar39203[] = {31030, 31031, 0, 31035, 0, 31032, 31033, 31034, 0, 32118, 0, 32205, 32206, 32211,
    32209, 32210, 32207, 0, 33119, 0, 32121, 0, 33221, 33222, 33223};
constexpr int kBar39205[] = {31100, 31101, 31102, 31103, 31104, 31105};
constexpr int kBar39207[] = {31041, 31042, 31043, 31044, 31045, 31046, 31047};
constexpr int kBar39208[] = {35000, 35002, 35003, 0, 35010, 35011, 35012, 35013, 35014, 0, 35030, 35031, 35032,
    35070};
constexpr int kBar39209[] = {35020, 35021, 35022, 35023};
constexpr int kBar39210[] = {35040, 35041, 35042, 35043, 35046, 35045};
constexpr int kBar39211[] = {32119, 32120, 0, 32100, 32101, 32102, 32103, 0, 32104, 32106, 32107, 0, 32111, 32112,
    32113, 0, 32115, 32116, 0, 32123, 32124, 0, 32117, 0, 32122};
constexpr int kBar39212[] = {32201, 32200, 32202};
constexpr int kBar39213[] = {32000, 32001, 32002, 32003, 32004, 32005, 0, 32006, 32008, 32009, 0, 32012, 32013,
    32014, 0, 32020, 32021, 0, 36005};
constexpr int kBar39214[] = {36108, 36104, 36107};
constexpr int kBar39215[] = {32301, 32302, 32303, 32304};
// -32900 becomes command 32900 with bitmap index 1, where a positive entry gets index 0. The same
// commands appear again in kBar39220.
constexpr int kBar39217[] = {32501, 32502, 32503, 32504, 32505, 0, -32900, -32904, 0, 32713, 0, 32810, 32811};
constexpr int kBar39218[] = {32600, 32601, 32602};
constexpr int kBar39219[] = {32700, 32701, 0, 32909, 32912, 32707, 32708, 32709, 32727, 32728, 32908, 32910};
constexpr int kBar39220[] = {-32900, -32904, -32901, -32902, -32903, -32907};
constexpr int kBar39221[] = {32800, 31027, 32801, 0, 32810, 32811};
constexpr int kBar39230[] = {32713, 32726};
constexpr int kBar39222[] = {36000, 36001, 36002, 36003, 36004, 36006, 36007};
constexpr int kBar39223[] = {57648, 57650, 57652, 57649, 57653};
constexpr int kBar39224[] = {57666, 36011, 57664};
constexpr int kBar39225[] = {36001, 0, 39400, 39401, 39402, 39403, 39404};
// RebuildSearchBar keeps the first button, 36000, and replaces the rest. What follows 36000 here
// equals kBodySearch, so a change to one list needs the same change in the other.
constexpr int kBar39226[] = {36000, 0, 39500, 39502, 39503, 39510, 39511, 39504, 39505};
constexpr int kBar39227[] = {37000, 37001, 37051, 37052, 37002, 37008, 37003, 37006, 37007, 0, 37004};
constexpr int kBar39229[] = {36109, 36110, 36111, 36112};
constexpr int kBar39231[] = {37300, 37301, 0, 37308, 37310, 37317, 0, 37312, 37307, 0, 37311, 0, 37302, 37326, 0,
    37304, 37306};

// The order here is the order in which bars are created, and in which the ones not shown are
// stacked when they float. The bool decides WS_VISIBLE in the row's style; the 1 or 0 after the
// side is the separate default-visible value.
constexpr ToolbarRowSpec kRows[] = {
    {39200, "標準", true, CBRS_ALIGN_TOP, 1, kBar39200},
    {39201, "ファイル", false, CBRS_ALIGN_TOP, 1, kBar39201},
    {39202, "形状編集", true, CBRS_ALIGN_TOP, 1, kBar39202},
    {39203, "作図編集", false, CBRS_ALIGN_TOP, 1, kBar39203},
    {39205, "計測", false, CBRS_ALIGN_TOP, 1, kBar39205},
    {39207, "編集モード", true, CBRS_ALIGN_TOP, 1, kBar39207},
    {39208, "表示", true, CBRS_ALIGN_TOP, 1, kBar39208},
    {39209, "視点", true, CBRS_ALIGN_TOP, 1, kBar39209},
    {39210, "視点切替え", true, CBRS_ALIGN_TOP, 1, kBar39210},
    {39211, "2次元作図", true, CBRS_ALIGN_RIGHT, 1, kBar39211},
    {39212, "3次元作図", true, CBRS_ALIGN_RIGHT, 1, kBar39212},
    {39213, "補助線", true, CBRS_ALIGN_LEFT, 1, kBar39213},
    {39214, "作業平面", true, CBRS_ALIGN_BOTTOM, 1, kBar39214},
    {39215, "ソリッド作成", true, CBRS_ALIGN_BOTTOM, 1, kBar39215},
    {39217, "基本形状", true, CBRS_ALIGN_BOTTOM, 1, kBar39217},
    {39218, "集合演算", true, CBRS_ALIGN_TOP, 1, kBar39218},
    {39219, "丸め", true, CBRS_ALIGN_TOP, 1, kBar39219},
    {39220, "部材加工", false, CBRS_ALIGN_TOP, 1, kBar39220},
    {39221, "パーツ", false, CBRS_ALIGN_TOP, 1, kBar39221},
    {39230, "土盛", false, CBRS_ALIGN_TOP, 1, kBar39230},
    {39222, "設定", true, CBRS_ALIGN_BOTTOM, 1, kBar39222},
    {39223, "ウインドウ", false, CBRS_ALIGN_TOP, 1, kBar39223},
    {39224, "ヘルプ", false, CBRS_ALIGN_TOP, 1, kBar39224},
    {39225, "選択設定", false, CBRS_ALIGN_TOP, 0, kBar39225},
    {39226, "サーチ設定", false, CBRS_ALIGN_TOP, 0, kBar39226},
    {39227, "ｶﾗｰﾊﾟｰｽ作成", true, CBRS_ALIGN_TOP, 1, kBar39227},
    {39229, "下絵", false, CBRS_ALIGN_TOP, 1, kBar39229},
    {39231, "オプション", true, CBRS_ALIGN_TOP, 1, kBar39231},
};

// With no plug-in manager the answer is false for every number, so the optional buttons go as if
// no plug-in were there.
bool Available(int plugIn)
{
    return g_pPlugInManager && g_pPlugInManager->IsAvailable(plugIn);
}

// Removes every button of the toolbar that the predicate picks.
template <class Pick>
void RemoveButtons(CBCGToolBar* toolBar, Pick pick)
{
    // Runs from the end because a removal shifts the later buttons down by one. Taking out button
    // 5 of 8 moves only buttons 6 and 7, which have been tested already.
    for (int index = toolBar->GetCount() - 1; index >= 0; --index)
        if (pick(*toolBar->GetButton(index))) toolBar->RemoveButton(index);
}

// A separator is never a match, whatever its m_nID holds. A negated test therefore picks
// separators as well.
bool IsCommand(const CBCGToolbarButton& button, std::initializer_list<UINT> ids)
{
    return !button.IsSeparator() && std::find(ids.begin(), ids.end(), button.m_nID) != ids.end();
}

}  // namespace

CToolbarManager3D::CToolbarManager3D() : CToolbarManagerEx(kRows, 0) {}

// Runs before ClearRowsWithoutDefaults, which empties the rows that have no default buttons, and
// before a window exists, so changing the row data is enough.
void CToolbarManager3D::PrepareRows()
{
    if (Available(1)) return;
    const int colourPerspective = m_rows.Find(39227);
    m_rows.DropDefaults(colourPerspective);
    // Without WS_VISIBLE the bar is created hidden, so no empty bar shows at the top of the frame.
    m_rows.Row(colourPerspective).dwStyle &= ~WS_VISIBLE;
    // Relies on 35070 being the last entry of kBar39208: the count goes from 14 to 13 and that
    // button drops off. A command appended to the table after it would be dropped in its place.
    m_rows.DropLastButton(m_rows.Find(39208));
}

// The seventeen bars docked here are the ones marked as shown in kRows. The order matters: a bar
// is placed by its neighbour's window rectangle, so the neighbour must be docked first.
void CToolbarManager3D::ApplyDefaultLayout()
{
    m_pFrame->DockControlBar(Bar(39200), AFX_IDW_DOCKBAR_TOP);
    DockBeside(Bar(39207), Bar(39200));
    DockBeside(Bar(39208), Bar(39207));
    DockBeside(Bar(39227), Bar(39208));
    // Starts the second row at the top, under 39200; the next five calls extend that row from
    // 39219 onwards.
    DockBelow(Bar(39219), Bar(39200));
    DockBeside(Bar(39202), Bar(39219));
    DockBeside(Bar(39218), Bar(39202));
    DockBeside(Bar(39209), Bar(39218));
    DockBeside(Bar(39210), Bar(39209));
    DockBeside(Bar(39231), Bar(39210));
    m_pFrame->DockControlBar(Bar(39222), AFX_IDW_DOCKBAR_BOTTOM);
    DockBeside(Bar(39214), Bar(39222));
    DockBeside(Bar(39215), Bar(39214));
    DockBeside(Bar(39217), Bar(39215));
    m_pFrame->DockControlBar(Bar(39213), AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->DockControlBar(Bar(39211), AFX_IDW_DOCKBAR_RIGHT);
    // On the right side the bars run downwards, so the second one goes below the first and not
    // beside it.
    DockBelow(Bar(39212), Bar(39211));
}

// Gives 0 when the set has no such bar. Otherwise it takes out the buttons whose plug-in is
// absent, lays the bar out again and gives 1, also when nothing had to go.
int CToolbarManager3D::PrepareToolBar(UINT uiID)
{
    CBCGToolBar* toolBar = GetToolBar(uiID);
    if (!toolBar) return 0;
    if (uiID == 39208 && !Available(1)) {
        for (int index = 0; index < toolBar->GetCount(); ++index)
            if (IsCommand(*toolBar->GetButton(index), {35034})) {
                // The removal shifts the buttons behind this index, so the loop ends here and does
                // not go on with a stale position.
                toolBar->RemoveButton(index);
                break;
            }
    } else if (uiID == 39231) {
        // This test is negated: without plug-in 15 only 37308 and 37310 stay, and the separators
        // go too. The 17 default entries shrink to two, and the tests below then find nothing more
        // to remove.
        if (!Available(15))
            RemoveButtons(toolBar, [](const CBCGToolbarButton& button) { return !IsCommand(button, {37308, 37310}); });
        if (!Available(16))
            RemoveButtons(toolBar, [](const CBCGToolbarButton& button) { return IsCommand(button, {37302, 37303}); });
        if (!Available(22)) RemoveButtons(toolBar, [](const CBCGToolbarButton& button) { return IsCommand(button, {37326}); });
        // These commands go only when all three plug-ins are absent; one of them is enough to keep
        // the buttons.
        if (!Available(17) && !Available(21) && !Available(23))
            RemoveButtons(toolBar,
                          [](const CBCGToolbarButton& button) { return IsCommand(button, {37304, 37305, 37306}); });
    }
    toolBar->AdjustLayout();
    return 1;
}

// Cuts the bar back to its first button, then appends the list that nFlag picks: 0 gives
// kBodySearch, any other value kOtherSearch. Starting from one button makes repeated calls end in
// the same bar. Flag 0 gives 1 + 8 = 9 entries, separators counted.
void CToolbarManager3D::RebuildSearchBar(int nFlag)
{
    CBCGToolBar* toolBar = GetToolBar(39226);
    if (!toolBar) return;
    while (toolBar->GetCount() > 1) toolBar->RemoveButton(toolBar->GetCount() - 1);
    static constexpr UINT kBodySearch[] = {0, 39500, 39502, 39503, 39510, 39511, 39504, 39505};
    static constexpr UINT kOtherSearch[] = {0,     39525, 39520, 0,     39524, 39512, 0,
                                            39523, 39513, 0,     39522, 39521, 39505};
    const std::span<const UINT> commands = nFlag == 0 ? std::span<const UINT>(kBodySearch) : std::span<const UINT>(kOtherSearch);
    for (UINT id : commands) {
        if (id == 0) {
            toolBar->InsertSeparator();
            continue;
        }
        CString text;
        CBCGToolBar::GetCommandButtonText(id, text);
        toolBar->InsertButton(CBCGToolbarButton(id, g_ImageHash.GetImageOfCommand(id), text.c_str()));
    }
    toolBar->AdjustLayout();
    toolBar->Invalidate();
}
