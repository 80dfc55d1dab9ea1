// CModelerView: the commands the view handles. View commands start through the command manager; the
// command items of the context menu become events of the current command; the pick-mode and
// pick-filter items set the main command's picking; and the update handlers decide what is enabled
// and checked. Also the context menu and the four-way split.
#include "shell/ModelerView.h"

#include "AfxRes.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "LwRender/RenderOutput.h"
#include "Menu.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "plugins/PlugInManager.h"
#include "SplitterWnd.h"

#include <iterator>

namespace {

// Sent by OnCancelCommand ahead of EndCommand, so the running command hears of the cancel while it
// is still the current one.
constexpr UINT kCancelEvent = 0x1403;
constexpr int kWorkPlaneView = 2;
constexpr int kLiveRenderMode = 144;
constexpr int kImageModeMenuRow = 2;

struct EventCommand {
    UINT id;
    UINT code;
};
// Ids 39305 to 39313 have no entry, and OnEventCommand sends nothing for an id it does not find
// here.
constexpr EventCommand kEventCommands[] = {
    {39300, 0x1408}, {39301, 0x1409}, {39302, 0x140A}, {39303, 0x1406}, {39304, 0x1407},
    {39314, 0x140C}, {39315, 0x140D}, {39316, 0x1420}, {39317, 0x1421}, {39318, 0x1422}, {39319, 0x1423},
};

// The pick option each of 39400 to 39404 toggles, in the order face set, edge sequence, loop auto,
// edge auto, navigator.
constexpr int kPickModeOption[] = {4, 0, 2, 1, 3};

// The bits that check 39500 to 39506, 39510, 39511 and 39520 to 39527.
struct FilterCheck {
    UINT id;
    // One set bit is enough for the check mark: flags of 0x200 check 39502, whose entry is 0x220.
    int bits;
};
constexpr FilterCheck kFilterChecks[] = {
    {39500, 0x8},     {39501, 0x4},     {39502, 0x220},   {39503, 0x110},   {39504, 0x440},
    {39505, 0x2},     {39506, 0x1},     {39510, 0x1000},  {39511, 0x2000},  {39520, 0x10000},
    {39521, 0x20000}, {39522, 0x40000}, {39523, 0x80000}, {39524, 0x100000}, {39525, 0x200000},
    {39526, 0x400000}, {39527, 0x800000},
};

// The pick-filter flags an id sets, from the current flags and the program's 3D filter.
int NewPickFilter(UINT id, int flags, int programFilter)
{
    // 0x770 is the union of 0x110, 0x220 and 0x440, so these bits of the program's filter survive
    // a choice of 39521 to 39525. With a program filter of 0x20110, 39522 gives 0x110 | 0x40000 =
    // 0x40110.
    const int kept = programFilter & 0x770;
    switch (id) {
    case 39500: return 0x8;
    case 39501: return 0x4;
    case 39502: return 0x220;
    case 39503: return 0x110;
    case 39504: return 0x440;
    case 39505: return 0x2;
    case 39506: return 0x1;
    // 39510 and 39511 add to the current flags where the items above replace them; choosing one
    // twice changes nothing.
    case 39510: return flags | 0x1000;
    case 39511: return flags | 0x2000;
    // XOR makes 39512 and 39513 switches: a second choice takes the bit out again and leaves the
    // other flags alone.
    case 39512: return flags ^ 0x40;
    case 39513: return flags ^ 0x400;
    case 39520: return 0x10000;
    case 39521: return kept | 0x20000;
    case 39522: return kept | 0x40000;
    case 39523: return kept | 0x80000;
    case 39524: return kept | 0x100000;
    case 39525: return kept | 0x200000;
    case 39526: return 0x400000;
    case 39527: return 0x800000;
    default: return flags;
    }
}

bool PlugInAvailable(int n)
{
    return g_pPlugInManager && g_pPlugInManager->IsAvailable(n);
}

// A live body of the current kernel model that has topology.
bool ModelHasSolidBody()
{
    int bodies = 0;
    rbMBodyNumber(rbMCurrent(), &bodies);
    bool found = false;
    // Kernel bodies are counted from 1, and the search stops at the first body that qualifies.
    for (int body = 1; body <= bodies && !found; ++body)
        found = rbBInStatus(body) == 1 && raBNoTopology(body) != 1;
    // The queries may leave a status behind. One whose low two bits are 2 or 3 is cleared, so that
    // refreshing a menu item leaves no error for later code to find; 6 (6 & 3 = 2) is reset, 5 (5
    // & 3 = 1) stays.
    if ((dbErrCode & 3) >= 2) dbErrCode = 0;
    return found;
}

// Fills the array in the argument order that SetPickMode takes as well: face set, edge sequence,
// loop auto, edge auto, navigator. The indexes in kPickModeOption rely on this order.
void ReadPickOptions(int options[5])
{
    CCommandManager::GetPickState(options[0], options[1], options[2], options[3], options[4]);
}

}  // namespace

void CModelerView::OnViewCommand(UINT nID)
{
    CCommandManager::Execute(nID, 0);
}

void CModelerView::OnFilePrintDirect()
{
    CView::OnFilePrint();
}

void CModelerView::OnEventCommand(UINT nID)
{
    // An event the table names goes through Dispatch, so it is held back while the view is
    // printing.
    for (const EventCommand& command : kEventCommands)
        if (command.id == nID) Dispatch(command.code, 1, 0, 0);
}

void CModelerView::OnCancelCommand()
{
    // Nothing is cancelled when no command mode is current, and the template command is not ended
    // from here.
    if (CCommandManager::GetCurrentMode() == -1 || CCommandManager::GetCurrentId() == ID_STONE_TEMPLATE_EDIT) return;
    Dispatch(kCancelEvent, 1, 0, 0);
    CCommandManager::EndCommand();
}

BOOL CModelerView::OnOptionCommand(UINT nID)
{
    CCommandManager::SendOptionCommand(nID);
    return TRUE;
}

BOOL CModelerView::OnPickModeCommand(UINT nID)
{
    int options[5];
    ReadPickOptions(options);
    // The id must lie in 39400 to 39404, since it indexes the table unchecked. 39401 gives index
    // 0, the face set. The reference points into options, so the change below is part of what is
    // handed on.
    int& toggled = options[kPickModeOption[nID - 39400]];
    toggled = toggled == 0 ? 1 : 0;
    // The application's fields and the command manager get the same five values; setting only one
    // of them would let the two drift apart.
    if (CModelerAppServices* app = GetModelerAppServices()) {
        app->m_bFaceset = options[0];
        app->m_bEdgeseq = options[1];
        app->m_bLoopAuto = options[2];
        app->m_bEdgeAuto = options[3];
        app->m_bNavigator = options[4];
    }
    CCommandManager::SetPickMode(options[0], options[1], options[2], options[3], options[4]);
    return TRUE;
}

void CModelerView::OnPickFilterCommand(UINT nID)
{
    const CModelerAppServices* app = GetModelerAppServices();
    // Without the application object the program filter counts as 0, so 39521 to 39525 then set
    // their own bit alone.
    const int programFilter = app ? app->GetPickFilter(1) : 0;
    CCommandManager::SetPickFlags(NewPickFilter(nID, CCommandManager::GetPickFilter(), programFilter));
}

// Decides by early returns, so the order of the tests matters: foreign ids are routed on first,
// then the camera command and printing disable everything that is left, then single ids are
// served, then ranges. What reaches the last line gets the plain rule.
void CModelerView::OnUpdateViewCommand(CCmdUI* pCmdUI)
{
    const UINT id = pCmdUI->m_nID;
    const UINT current = CCommandManager::GetCurrentId();
    const bool customizing = current == ID_OPTIONS_CUSTOMIZE_TOOLBARS;
    const bool imageMode = m_pViewport->IsImageMode() != 0;
    // Items tested against busy are off in image mode too; those tested against customizing alone
    // stay available there.
    const bool busy = customizing || imageMode;
    const bool outputOpen = IsRenderOutputOpen() != 0;
    const int mode = GetViewMode();
    // Items that start a command are checked while that command is the current one.
    const bool own = id == current;
    const auto set = [pCmdUI](bool enabled, bool checked) {
        pCmdUI->Enable(enabled);
        pCmdUI->SetCheck(checked ? 1 : 0);
    };
    // An id added here also needs its rule below, or it falls through to the last line; an id
    // served below but absent here never gets there.
    const bool handled = (id >= 35000 && id <= 35003) || (id >= 35010 && id <= 35013) ||
                         (id >= 35020 && id <= 35027) || (id >= 35030 && id <= 35034) ||
                         (id >= 35040 && id <= 35046) || id == 35070 || id == 35071 || id == ID_RENDER ||
                         id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || (id >= 39400 && id <= 39404) ||
                         (id >= 39500 && id <= 39513) || (id >= 39520 && id <= 39527);
    if (!handled) {
        // Left to the document.
        pCmdUI->ContinueRouting();
        return;
    }
    if (current == ID_OPTIONS_CAMERA) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The print preview stands in for the view meanwhile.
    if (m_bPrinting) {
        set(false, false);
        return;
    }
    switch (id) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        pCmdUI->Enable(!customizing);
        return;
    case 35012:
        set(!busy && GetSavedCameraCount() > 0, own);
        return;
    case 35013:
        set(!busy && ModelHasSolidBody(), own);
        return;
    case 35022: case 35024: case 35025: case 35026: case 35027:
        set(!busy && mode != kWorkPlaneView, own);
        return;
    case 35030:
        set(!outputOpen, mode == 1 && m_pViewport->GetOption(1) == 0);
        return;
    // The shift turns the id into its display mode: 35031 gives 2, 35032 gives 4 and 35033 gives
    // 8.
    case 35031: case 35032: case 35033:
        set(!outputOpen, mode == (2 << (id - 35031)));
        return;
    case 35034:
        set(!outputOpen, mode == kLiveRenderMode);
        return;
    case 35070:
        set(!outputOpen, mode == 1 && m_pViewport->GetOption(1) != 0);
        return;
    case 35071:
        set(!outputOpen, false);
        return;
    // While an image is shown and its output is still open, the item is checked but disabled, so
    // rendering cannot be started a second time from it.
    case ID_RENDER:
        set(PlugInAvailable(1) && !customizing && !(imageMode && outputOpen), imageMode && outputOpen);
        return;
    default:
        break;
    }
    if (id >= 35040 && id <= 35046) {
        set(!busy && mode != kWorkPlaneView, GetStandardView() == StandardViewOfCommand(id));
        return;
    }
    if (id >= 39400 && id <= 39404) {
        int options[5];
        ReadPickOptions(options);
        set(!customizing, options[kPickModeOption[id - 39400]] != 0);
        return;
    }
    // The handled test has already narrowed the ids, and the switch has returned for the print
    // ids, which are larger still; only pick-filter items arrive here.
    if (id >= 39500) {
        const int flags = CCommandManager::GetPickFilter();
        // The two switches are enabled only beside the filter they refine: 39512 needs 0x100000,
        // which 39524 sets, and 39513 needs 0x80000, which 39523 sets.
        if (id == 39512) set(!customizing && (flags & 0x100000), flags & 0x40);
        else if (id == 39513) set(!customizing && (flags & 0x80000), flags & 0x400);
        else
            for (const FilterCheck& check : kFilterChecks)
                if (check.id == id) set(!customizing, (flags & check.bits) != 0);
        return;
    }
    // 35000 to 35003, 35010, 35011, 35020, 35021, 35023.
    set(!busy, own);
}

void CModelerView::OnUpdateWindowSplit(CCmdUI* pCmdUI)
{
    // The cast gives null for a view whose parent is no splitter, and the item is then disabled
    // and unchecked.
    const auto* splitter = dynamic_cast<const CSplitterWnd*>(GetParent());
    pCmdUI->Enable(splitter != nullptr);
    pCmdUI->SetCheck(splitter && (splitter->GetRowCount() > 1 || splitter->GetColumnCount() > 1) ? 1 : 0);
}

void CModelerView::OnWindowSplit()
{
    auto* splitter = dynamic_cast<CSplitterWnd*>(GetParent());
    if (!splitter) return;
    // Takes the red frame off before the panes change, while this view surely still exists.
    DrawActiveFrame(nullptr, FALSE);
    // This view may go with the panes that are deleted: from here on only the splitter is used.
    if (splitter->GetRowCount() > 1 && splitter->GetColumnCount() > 1) {
        // From two by two, removing column 1 and row 1 leaves the pane at (0, 0), which is then
        // turned back into a free view and fitted.
        splitter->DeleteColumn(1);
        splitter->DeleteRow(1);
        if (auto* pane = dynamic_cast<CModelerView*>(splitter->GetPane(0, 0))) {
            pane->FollowWorkFrame();
            pane->SetStandardView(0);
            pane->FitToModel();
        }
        return;
    }
    CRect client;
    splitter->GetClientRect(&client);
    // Only the missing split is made, so a view already split one way is completed to four panes.
    // Both halves come from the client size measured before either split.
    if (splitter->GetColumnCount() == 1) splitter->SplitColumn(client.Width() / 2);
    if (splitter->GetRowCount() == 1) splitter->SplitRow(client.Height() / 2);
    // Top, front and right beside the free view at the top right.
    struct PaneView {
        int row;
        int column;
        int kind;
    };
    // The kinds are those listed in StandardViewOfCommand: 1 from above, 3 from the front, 2 from
    // +X; 0 is the free view.
    constexpr PaneView kPaneViews[] = {{0, 0, 1}, {1, 0, 3}, {1, 1, 2}, {0, 1, 0}};
    for (const PaneView& place : kPaneViews) {
        if (auto* pane = dynamic_cast<CModelerView*>(splitter->GetPane(place.row, place.column))) {
            pane->SetStandardView(place.kind);
            pane->FitToModel();
        }
    }
    // The free view at the top right becomes the active pane.
    splitter->SetActivePane(0, 1);
}

void CModelerView::OnContextMenu(CWnd*, CPoint point)
{
    // A disabled view takes its input from the window it is embedded in.
    if (!IsWindowEnabled()) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    // In image mode the menu has its own row, except while the render command is current, which
    // keeps the row the command manager names.
    const bool renderMenu = m_pViewport->IsImageMode() && CCommandManager::GetCurrentId() != ID_RENDER;
    const int row = renderMenu ? kImageModeMenuRow : CCommandManager::GetContextMenuRow();
    if (CCommandManager::BuildContextMenu(&menu, row, 0, kContextMenuRowLength))
        menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    // Runs whether or not a menu was shown. TrackPopupMenu returns only once the menu has closed,
    // so nothing is freed while it is still open.
    CCommandManager::FreeContextMenus();
}

int CModelerView::StandardViewOfCommand(UINT id)
{
    // The camera's kinds: 1 from above, 2 from +X, 3 from -Y (the front), 4 from below, 5 from -X, 6 from +Y.
    constexpr int kKinds[] = {0, 1, 4, 3, 6, 2, 5};
    // 35042 gives kind 4, from below. An id outside the range gives 0, the same as 35040.
    return id >= 35040 && id <= 35046 ? kKinds[id - 35040] : 0;
}
