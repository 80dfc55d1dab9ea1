/*
 * Describes the 2D toolbars in constant tables and docks them in their default places. Creating a
 * bar is left to CToolbarManagerEx, except that a registered maker function can supply the bar
 * with id kDrawModeBar. That function is file-level state shared by all managers, so it has to be
 * set before the bar is made.
 */
#include "shell/ToolbarManager2D.h"

#include "FrameWnd.h"

IMPLEMENT_DYNAMIC(CToolbarManager2D, CToolbarManagerEx)

namespace {

constexpr int kBar39240[] = {30001, 57600, 30011, 57601, 57602, 37641, 57603, 57604, 0, 37650, 37637, 37640, 57609,
    57606, 0, 37584, 37585, 0, 37657, 57666};
constexpr int kBar39241[] = {30001, 57600, 30011, 57601, 57603, 57604, 37646, 37647, 0, 37650, 57609, 57606, 0,
    57602};
constexpr int kBar39242[] = {37586, 37587, 37588, 37589, 0, 37590, 37591, 0, 37635, 37593, 0, 37622, 37624, 0,
    37629, 37630, 0, 37594, 37595, 0, 37597, 37598, 0, 37626, 0, 37600, 37601, 0, 37602, 37603};
constexpr int kBar39243[] = {37502, 0, 37503, 37504, 37505, 37509, 0, 37506, 37507, 37508};
constexpr int kBar39244[] = {37562, 37561, 37632, 37631, 37563, 37564, 37565, 0, 37566, 0, 37627, 37648, 37571,
    37574, 37575, 37649, 37628, 0, 37580, 37581, 37633, 0, 37582, 37583, 0, 37636};
constexpr int kBar39245[] = {37533, 37534, 37535, 37536, 37537, 37539, 0, 37544, 37545, 0, 37538, 37546, 0, 37547,
    37548, 37549, 37550, 37551};
constexpr int kBar39246[] = {37604, 37605, 37606, 37607, 37609, 37610, 0, 37612, 0, 37613};
constexpr int kBar39247[] = {37520, 37521, 37552, 37553, 37522, 37523, 37554, 37555, 37524, 37525};
constexpr int kBar39248[] = {37526, 37527, 37528, 37529, 37530, 37531, 37532};
constexpr int kBar39249[] = {57650, 57652, 57649};
constexpr int kBar39250[] = {57666, 36011, 57664};
constexpr int kBar39255[] = {37614, 37615, 37616, 37617, 37521, 37552};

// The ids are not continuous (39250 is followed by 39255), so a position in this table cannot be
// worked out from an id. ApplyDefaultLayout names bars by id, whereas MakeRowBar gets a position.
constexpr ToolbarRowSpec kRows[] = {
    {39240, "標準", true, CBRS_ALIGN_TOP, 1, kBar39240},
    {39241, "ファイル", false, CBRS_ALIGN_TOP, 1, kBar39241},
    {39242, "編集", true, CBRS_ALIGN_LEFT, 1, kBar39242},
    {39243, "表示", true, CBRS_ALIGN_TOP, 1, kBar39243},
    {39244, "作図", true, CBRS_ALIGN_RIGHT, 1, kBar39244},
    {39245, "補助", true, CBRS_ALIGN_LEFT, 1, kBar39245},
    {39246, "レイアウト", true, CBRS_ALIGN_TOP, 1, kBar39246},
    {39247, "設定", true, CBRS_ALIGN_BOTTOM, 1, kBar39247},
    {39248, "サーチ", true, CBRS_ALIGN_BOTTOM, 1, kBar39248},
    {39249, "ウインドウ", false, CBRS_ALIGN_TOP, 1, kBar39249},
    {39250, "ヘルプ", false, CBRS_ALIGN_TOP, 1, kBar39250},
    {39255, "作図モード", true, CBRS_ALIGN_BOTTOM, 0, kBar39255},
};

// Must match the id of the last row in kRows; otherwise MakeRowBar would not call the maker.
constexpr UINT kDrawModeBar = 39255;

CToolbarManager2D::DrawModeBarMaker g_drawModeBarMaker = nullptr;

}  // namespace

CToolbarManager2D::CToolbarManager2D() : CToolbarManagerEx(kRows, 1) {}

void CToolbarManager2D::SetDrawModeBarMaker(DrawModeBarMaker maker)
{
    g_drawModeBarMaker = maker;
}

CBCGToolBar* CToolbarManager2D::MakeRowBar(int index)
{
    // With no maker set, this row gets an ordinary bar from the base class like the others.
    if (m_rows.Row(index).nID == kDrawModeBar && g_drawModeBarMaker) return g_drawModeBarMaker();
    return CToolbarManagerEx::MakeRowBar(index);
}

// The order matters: each DockBeside or DockBelow refers to a bar that an earlier line has placed,
// such as 39246 beside 39243, which itself went beside 39240. The three rows marked false in kRows
// (39241, 39249 and 39250) get no place here.
void CToolbarManager2D::ApplyDefaultLayout()
{
    m_pFrame->DockControlBar(Bar(39240), AFX_IDW_DOCKBAR_TOP);
    DockBeside(Bar(39243), Bar(39240));
    DockBeside(Bar(39246), Bar(39243));
    DockBelow(Bar(39242), Bar(39240));
    // This starts a second chain at the bottom edge: 39248 goes beside this bar, and the bar with
    // id kDrawModeBar beside 39248.
    m_pFrame->DockControlBar(Bar(39247), AFX_IDW_DOCKBAR_BOTTOM);
    DockBeside(Bar(39248), Bar(39247));
    DockBeside(Bar(kDrawModeBar), Bar(39248));
    m_pFrame->DockControlBar(Bar(39245), AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->DockControlBar(Bar(39244), AFX_IDW_DOCKBAR_RIGHT);
}
