/*
 * Builds a dockable bar whose tabs each hold one toolbar, from constant tables of command ids,
 * titles and labels. Create has to run first: it makes and docks the tab bar, whose tab control is
 * the parent of the toolbars that CreateToolBars makes. The set owns the toolbars through
 * m_toolBars and hands the tab bar plain pointers. Saving and loading skip toolbars that were not
 * made.
 */
#include "shell/TabToolBarSet.h"

#include "framework/CommandManager.h"
#include "FrameWnd.h"

#include <algorithm>

namespace {

constexpr int kPlaceParts[] = {32810, 32800, 32722, 32911, 32723, 32713, 32726};
constexpr int kEdit[] = {31010, 31013, 31012, 31015, 31018, 31022, 33203, 33209, 31024};
constexpr int kProcessParts[] = {32700, 32701, 32909, 32912, 32702, 32707, 32708,
                                 32709, 32727, 32728, 32908, 32910, 32907, 32903};
constexpr int kMakeParts[] = {32501, 32504, 32503, 32301, 32302, 32100, 32123, 32104};
constexpr int kColourPerspective[] = {37000, 37001, 37051, 37052, 37002, 37003, 37004, 30060, 57607};
constexpr int kFiles[] = {57600, 57601, 57604, 57607, 57609, 30001};

// Row n, kLabels[n] and m_toolBars[n] belong to the same tab, so a change of order here must be
// made in kLabels too.
constexpr ToolbarRowSpec kRows[CTabToolBarSet::kToolBarCount] = {
    {39280, "Bar00", true, CBRS_ALIGN_TOP, 1, kPlaceParts},
    {39281, "Bar01", true, CBRS_ALIGN_TOP, 1, kEdit},
    {39282, "Bar02", true, CBRS_ALIGN_TOP, 1, kProcessParts},
    {39283, "Bar03", true, CBRS_ALIGN_TOP, 1, kMakeParts},
    {39284, "Bar04", true, CBRS_ALIGN_TOP, 1, kColourPerspective},
    {39285, "Bar05", true, CBRS_ALIGN_TOP, 1, kFiles},
};
constexpr const char* kLabels[CTabToolBarSet::kToolBarCount] = {"部材配置",     "編集",        "部材加工",
                                                                "部材作成", "ｶﾗｰﾊﾟｰｽ作成", "ﾌｧｲﾙ"};

// The files tab's buttons and the print button carry their command id as image id, the others
// their command's bitmap.
DWORD_PTR ImageIdOf(int command)
{
    // The test goes by command and not by bar: 57607 also stands in kColourPerspective and gets
    // its own id as image there as well.
    if (command == 57607 || std::find(std::begin(kFiles), std::end(kFiles), command) != std::end(kFiles))
        return DWORD_PTR(command);
    return DWORD_PTR(CCommandManager::GetCommandInfo(UINT(command)).nBitmapID);
}

}  // namespace

CTabToolBarSet::CTabToolBarSet() : m_rows(kRows, ImageIdOf) {}

CTabToolBarSet::~CTabToolBarSet()
{
    // The windows are destroyed while m_wndTabBar still exists; the toolbar objects themselves are
    // freed afterwards with the members.
    for (auto& toolBar : m_toolBars)
        if (toolBar) toolBar->DestroyWindow();
}

BOOL CTabToolBarSet::Create(CFrameWnd* pFrame, UINT nID, UINT)
{
    m_pFrame = pFrame;
    m_nID = nID;
    if (!m_wndTabBar.Create(nullptr, pFrame, CSize(800, 106), TRUE, nID, WS_CHILD | WS_VISIBLE | CBRS_TOP))
        return FALSE;
    m_wndTabBar.SetBarStyle(m_wndTabBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndTabBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    pFrame->DockControlBar(&m_wndTabBar, AFX_IDW_DOCKBAR_TOP);
    m_wndTabBar.SetWindowText("ﾀﾌﾞｺﾝﾄﾛｰﾙﾊﾞｰ");
    return TRUE;
}

int CTabToolBarSet::CreateToolBars(CWnd* pOwner)
{
    m_rows.ClearRowsWithoutDefaults();
    for (int index = 0; index < kToolBarCount; ++index) {
        // A reference and not a copy, because ConnectToolbarData is given its address.
        const tagToolbarData& row = m_rows.Row(index);
        auto toolBar = std::make_unique<CBCGToolBar>();
        toolBar->SetOwner(pOwner);
        toolBar->ConnectToolbarData(&row);
        // The first failure ends the loop and frees that toolbar. If the third one fails, the
        // first two still become tabs, and the method still returns 1.
        if (toolBar->Create(&m_wndTabBar.GetTabControl(), row.dwStyle, row.nID) == 0) break;
        toolBar->SetButtons(row.pButtons, row.nButtons);
        // Gripper and border bits are removed and the other style bits kept, since the toolbar
        // sits inside a tab.
        toolBar->SetBarStyle((toolBar->GetBarStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY)) | CBRS_TOOLTIPS);
        toolBar->SetWindowText(row.szTitle);
        m_toolBars[std::size_t(index)] = std::move(toolBar);
    }
    // Only toolbars that were made become tabs.
    for (int index = 0; index < kToolBarCount; ++index)
        if (m_toolBars[std::size_t(index)]) m_wndTabBar.AddToolBar(kLabels[index], m_toolBars[std::size_t(index)].get());
    return 1;
}

CBCGToolBar* CTabToolBarSet::GetTabToolBar(int index) const
{
    // Null comes back both for an index out of range and for a toolbar that was not made.
    return index >= 0 && index < kToolBarCount ? m_toolBars[std::size_t(index)].get() : nullptr;
}

BOOL CTabToolBarSet::SaveState(const char* lpszProfileName)
{
    BOOL saved = TRUE;
    // One failure makes the result FALSE but does not stop the remaining toolbars from being
    // saved.
    for (const auto& toolBar : m_toolBars)
        if (toolBar) saved &= toolBar->SaveState(lpszProfileName, -1, UINT(-1));
    return saved;
}

BOOL CTabToolBarSet::LoadState(const char* lpszProfileName)
{
    // The result of each load is ignored, so the method returns TRUE even if a toolbar found no
    // stored state.
    for (const auto& toolBar : m_toolBars)
        if (toolBar) toolBar->LoadState(lpszProfileName, -1, UINT(-1));
    return TRUE;
}
