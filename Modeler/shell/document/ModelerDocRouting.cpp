// CModelerDoc: the 3D commands routed to the command manager, the pick modes, and which commands
// are enabled and checked.
#include "shell/ModelerDoc.h"

#include "AfxRes.h"
#include "framework/CommandFactory.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "KitCore.h"
#include "KitModel.h"
#include "LwRender/RenderOutput.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "shell/ToolbarManagerEx.h"

// Carries the 3D command ids to the command manager and tells the framework which items are
// enabled, checked and how undo and redo read. A chosen id goes through OnCommandRange, which
// either switches the pick mode or executes the command, and passes on what the application
// handles itself. The state of an item is settled in OnUpdateCommandRange, first by the active
// view's condition and then by id, from the plug-ins, the kit's current frame and its history. The
// entry for 31000 must stay before the range that also contains it, because the first matching
// entry is taken.
BEGIN_MESSAGE_MAP(CModelerDoc, COleServerDoc)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND_EX(ID_FILE_SAVE, OnCommandRange)
    ON_COMMAND_EX(ID_FILE_SAVE_AS, OnCommandRange)
    ON_COMMAND_EX(30020, OnCommandRange)
    ON_COMMAND_EX(ID_EDIT_UNDO, OnCommandRange)
    ON_COMMAND_EX(ID_EDIT_REDO, OnCommandRange)
    ON_COMMAND_EX_RANGE(30000, 39004, OnCommandRange)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateCommandRange)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateCommandRange)
    ON_UPDATE_COMMAND_UI(30020, OnUpdateCommandRange)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(31000, OnUpdateHistoryTree)
    ON_UPDATE_COMMAND_UI_RANGE(30000, 39004, OnUpdateCommandRange)
END_MESSAGE_MAP()

namespace {

// The pick mode ids must stay consecutive and in order, since an id's distance from the first one
// is its bit number.
constexpr UINT kFirstPickMode = ID_PICK_BODY;
constexpr UINT kLastPickMode = ID_PICK_GUIDE;
constexpr UINT kPickModeEvent = 0x140B;

// The pick-mode bit of ids 31041 to 31047.
int PickModeBit(UINT id)
{
    // The first id gives 1 and the seventh gives 64. Callers check the range beforehand, because a
    // smaller id would wrap round in the unsigned subtraction.
    return 1 << (id - kFirstPickMode);
}

bool InRange(UINT id, UINT first, UINT last)
{
    return id >= first && id <= last;
}

bool PlugInAvailable(int n)
{
    return g_pPlugInManager && g_pPlugInManager->IsAvailable(n);
}

// A kit error of level 2 or more is dropped: the queries ask of what may not be there.
void ClearKitFailure()
{
    // The low two bits hold the level. Levels 0 and 1 are left standing, while 2 and 3 reset the
    // whole code, so that a mere query leaves no failure behind for later code to find.
    if ((dbErrCode & 3) >= 2) dbErrCode = 0;
}

// The current work plane is a group's, not the base frame.
bool GroupFrameCurrent()
{
    return rbFCurrent() > 1;
}

// The current work plane's body has topology and the current model exactly one live body.
bool SingleBodyWithTopology()
{
    int frameBody = 0;
    rbFBody(rbFCurrent(), &frameBody);
    ClearKitFailure();
    // The body number is tested first, so the kit is not asked about the topology of a body that
    // does not exist.
    if (frameBody <= 0 || raBNoTopology(frameBody) == 1) return false;
    int bodies = 0;
    rbMBodyNumber(rbMCurrent(), &bodies);
    int live = 0;
    // The kit's count includes numbers that are not live, so each status is looked at: statuses 1,
    // 0, 1 make two live bodies and the answer is false.
    for (int body = 0; body <= bodies; ++body)
        if (rbBInStatus(body) == 1) ++live;
    ClearKitFailure();
    return live == 1;
}

// Whether the id may start while the current work plane is a group's.
bool EnabledById(UINT id)
{
    // Ids tied to a plug-in feature ignore the work plane, and an id not listed here needs a
    // group's plane. A new command that must work on the base frame therefore needs a case of its
    // own.
    switch (id) {
    case 30001: case 30080: case 30082: case 30056: case 30057: case 30084:
        return true;
    case 30051: case 30081:
        return PlugInAvailable(kXvlFeature);
    case 30063:
        return g_pPlugInManager && g_pPlugInManager->GetCraftMill()->IsLoaded();
    case 30064:
        return PlugInAvailable(kTorvixFeature);
    case 30020: case 37000: case 37001: case 37002: case 37003: case 37006: case 37007: case 37008: case 37051:
    case 37052:
        return PlugInAvailable(1);
    case 30055:
        return PlugInAvailable(5);
    case 30083:
        return PlugInAvailable(4);
    case 30061: case 37005: case 37312:
        // Of these, 30061 and 37005 can still be enabled while a rendered image is shown, where
        // EnabledOverImage decides instead.
        return false;
    case 31019: case 31020: case 31021: case 32200: case 32201: case 32202: case 32400: case 32401: case 32402:
    case 32405: case 32406: case 32407: case 32408: case 32410: case 32411: case 32413: case 33101: case 33102:
    case 33105: case 33106: case 33107: case 33116: case 33211:
        return PlugInAvailable(20);
    case 37100:
        return GroupFrameCurrent();
    case 37300: case 37301: case 37307: case 37311:
        return PlugInAvailable(15);
    case 37302:
        return PlugInAvailable(16);
    case 37304: case 37305: case 37306:
        return PlugInAvailable(17) || PlugInAvailable(21) || PlugInAvailable(23);
    case 37326:
        return PlugInAvailable(22);
    case 37327:
        return PlugInAvailable(24);
    case ID_PART_SAVE_VARIABLE:
        // The bodies are counted only when a group's plane is current, as the first test ends the
        // expression otherwise.
        return GroupFrameCurrent() && SingleBodyWithTopology();
    default:
        return GroupFrameCurrent();
    }
}

// Rendered-image display: the file commands and the render items that fit the render state.
bool EnabledOverImage(UINT id)
{
    switch (id) {
    case 30001: case 30020: case 30021: case ID_FILE_SAVE: case ID_FILE_SAVE_AS:
        return true;
    case 30058: case 30059: case 30060: case 30061: case 30066: case 30067: case 30068:
        // These items and 37005 exclude each other: with a render output open only 37005 is
        // enabled, and without one only these are.
        return !IsRenderOutputOpen();
    case 37005:
        return IsRenderOutputOpen() != 0;
    default:
        return false;
    }
}

bool ShowsImage(CModelerView* view)
{
    return view->GetViewport()->IsImageMode();
}

// While the camera sheet or the customisation runs, or the view prints, commands wait.
bool CommandsWait(CModelerView* view)
{
    const UINT current = CCommandManager::GetCurrentId();
    return current == ID_OPTIONS_CAMERA || current == ID_OPTIONS_CUSTOMIZE_TOOLBARS || view->IsInPrintPreview();
}

// Whether the id does anything: the factory has a class for it or the application handles it.
bool IsBuilt(UINT id)
{
    if (FindCommandClass(int(id))) return true;
    CWinApp* app = AfxGetApp();
    AFX_CMDHANDLERINFO handler;
    // Given a handler record, OnCmdMsg only looks the handler up and fills the record in; with a
    // null pointer there it would run the command, and this is asked during menu updates.
    return app && app->OnCmdMsg(id, CN_COMMAND, nullptr, &handler);
}

// The status bar says that the command is not there yet.
void ShowNotAvailable(UINT id)
{
    CString name;
    CString format;
    LoadStringFirstLine(id, name);
    AfxLoadString(IDS_COMMAND_NOT_AVAILABLE, format);
    if (g_pActiveToolbarManager) g_pActiveToolbarManager->ShowMessage(FormatString(format.c_str(), name.c_str()).c_str());
}

}  // namespace

// TRUE ends the routing and FALSE lets the framework offer the id to later targets. FALSE is given
// when the manager did not execute an id that IsBuilt knows, so that the application's own handler
// can get it. An id nobody knows is reported in the status bar and counts as handled.
BOOL CModelerDoc::OnCommandRange(UINT nID)
{
    if (!InRange(nID, kFirstPickMode, kLastPickMode)) {
        if (CCommandManager::Execute(nID, 0)) return TRUE;
        if (IsBuilt(nID)) return FALSE;
        ShowNotAvailable(nID);
        return TRUE;
    }
    const int bit = PickModeBit(nID);
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickModeBits(bit);
    // The application's pick bits are set before the event goes out, so a command that reads them
    // while handling it finds the new mode.
    CCommandManager::DispatchEvent(app ? app->GetActiveModelerView() : nullptr, kPickModeEvent, WPARAM(bit), 0, 0);
    return TRUE;
}

// The tests run from the general to the particular: no view, waiting commands, a shown image, then
// the id. The lines after the chain apply to every branch that has not returned and can overrule
// it.
void CModelerDoc::OnUpdateCommandRange(CCmdUI* pCmdUI)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (!view) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const UINT id = pCmdUI->m_nID;
    const UINT current = CCommandManager::GetCurrentId();
    // Set before the early return below, so the running command keeps its check mark while its
    // item is greyed.
    pCmdUI->SetCheck(id == current ? 1 : 0);
    if (CommandsWait(view)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (ShowsImage(view)) {
        pCmdUI->Enable(EnabledOverImage(id));
    } else if (id == ID_EDIT_HISTORY_WINDOW) {
        OnUpdateHistoryTree(pCmdUI);
    } else if (InRange(id, kFirstPickMode, kLastPickMode)) {
        OnUpdatePickMode(pCmdUI);
        // Pick modes are carried out by OnCommandRange itself, so the closing test for a command
        // class or an application handler is not applied to them.
        return;
    } else if (id == 32415 || id == 37102 || id == 37107) {
        // Left as the framework set them.
    } else if (id == 34013 || id == 37101 || InRange(id, 37103, 37106) || InRange(id, 37108, 37112)) {
        OnUpdateFrameDependent(pCmdUI);
    } else if (InRange(id, 36101, 36108)) {
        OnUpdateViewDependent(pCmdUI);
    } else if (id == ID_EDIT_UNDO) {
        OnUpdateUndo(pCmdUI);
    } else if (id == ID_EDIT_REDO) {
        OnUpdateRedo(pCmdUI);
    } else {
        pCmdUI->Enable(EnabledById(id));
    }
    // This replaces whatever the chain decided: the capture depends on its plug-in alone, also
    // over a rendered image or on the base frame.
    if (id == ID_SCREEN_CAPTURE) pCmdUI->Enable(PlugInAvailable(kScreenCaptureFeature));
    // Comes after everything that enables, so that an id without a command class or application
    // handler ends up greyed.
    if (!IsBuilt(id)) pCmdUI->Enable(FALSE);
    // Repeated because a handler called above may have set a check of its own.
    if (id == current) pCmdUI->SetCheck(1);
}

void CModelerDoc::OnUpdatePickMode(CCmdUI* pCmdUI)
{
    const int bit = PickModeBit(pCmdUI->m_nID);
    const CModelerAppServices* app = GetModelerAppServices();
    // The check needs the mode to equal the bit, while enabling needs only the bit in the mask: a
    // mask of 5 enables the first and third modes, and a mode of 4 checks the third.
    pCmdUI->SetCheck(app && app->GetPickMode() == bit ? 1 : 0);
    pCmdUI->Enable(app && (app->GetPickModeMask() & bit) != 0);
}

// The label of the step undo takes back or redo brings; empty when there is none.
static CString HistoryLabel(bool redo)
{
    const char* label = redo ? trGetRedoLabel() : trGetUndoLabel();
    ClearKitFailure();
    return label ? CString(label) : CString();
}

// Serves both directions. The text is set even when the item is disabled: with a step it names
// that step through the format, and without one it falls back to the plain undo or redo text. With
// no active view the item is left untouched.
static void UpdateHistoryStep(CCmdUI* pCmdUI, bool redo)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (!view) return;
    const CString label = HistoryLabel(redo);
    CString text;
    if (label.IsEmpty()) {
        AfxLoadString(redo ? IDS_REDO : IDS_UNDO, text);
    } else {
        CString format;
        AfxLoadString(redo ? IDS_REDO_LABEL : IDS_UNDO_LABEL, format);
        text = FormatString(format.c_str(), label.c_str());
    }
    pCmdUI->SetText(text.c_str());
    pCmdUI->Enable(!label.IsEmpty() && !CommandsWait(view) && !ShowsImage(view) && IsBuilt(pCmdUI->m_nID));
}

void CModelerDoc::OnUpdateUndo(CCmdUI* pCmdUI)
{
    UpdateHistoryStep(pCmdUI, false);
}

void CModelerDoc::OnUpdateRedo(CCmdUI* pCmdUI)
{
    UpdateHistoryStep(pCmdUI, true);
}

void CModelerDoc::OnUpdateHistoryTree(CCmdUI* pCmdUI)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (!view) return;
    const bool tree = trHasTree(rbMCurrent()) == 1;
    ClearKitFailure();
    // The fixed id is asked for, not the item's own, because OnUpdateCommandRange also calls this
    // handler.
    pCmdUI->Enable(tree && !CommandsWait(view) && !ShowsImage(view) && IsBuilt(ID_EDIT_HISTORY_WINDOW));
    pCmdUI->SetCheck(CCommandManager::GetCurrentId() == ID_EDIT_HISTORY_WINDOW ? 1 : 0);
}

void CModelerDoc::OnUpdateViewDependent(CCmdUI* pCmdUI)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    // A missing view disables the item, and the order of the tests keeps the null pointer from
    // being used.
    pCmdUI->Enable(view && view->GetViewMode() != 2 && !ShowsImage(view));
}

void CModelerDoc::OnUpdateFrameDependent(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GroupFrameCurrent());
}
