/*
 * Gives each plug-in library its own way to start, stop and join the program's menu. A Load first
 * lets CPlugIn::Load open the file, then binds entry points by name, and only then calls into the
 * library or loads its menu. Unloading runs the other way: the terminate entry is called while the
 * code is still mapped, then the library is freed. Merges either insert copies of the plug-in's
 * popups or take out program items whose library cannot serve them. Entry points may be null, so
 * they are tested before a call.
 */
#include "plugins/PlugInWrappers.h"

#include "CommandIds.h"
#include "plugins/PlugInManager.h"
#include "PlugInMenus.h"

namespace {

// These menu ids are looked up in the resource set of the library that loads them, so several
// libraries can share one id such as 146.
constexpr UINT kConsoleMenu = 144;
constexpr UINT kRenderMenu = 140;
constexpr UINT kImageMenu = 143;
constexpr UINT kToolMenu = 146;
// Items of the program's own menu that CQpRENDER::MergeMenu removes when the library has no menu
// to offer.
constexpr UINT kRenderCommands[] = {30020, 30021, 30059, 30061};

CMenu* Wrap(HMENU menu)
{
    return CMenu::FromHandle(menu);
}

// Inserts a copy of the popup at the position with the text.
void InsertPopupCopy(HMENU target, int position, HMENU popup, const CString& text)
{
    // The target takes over the copy, so the popup survives when Unload destroys the plug-in's own
    // menu.
    Wrap(target)->InsertMenu(UINT(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(CopyMenu(popup)),
                             text.c_str());
}

CString Caption(UINT id)
{
    CString text;
    AfxLoadString(id, text);
    return text;
}

}  // namespace

// ---- Console -----------------------------------------------------------------------------------------------

int CQpCONSOLE::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_create, "QpCONSOLE_Create");
    Bind(m_isVisible, "QpCONSOLE_IsVisible");
    Bind(m_show, "QpCONSOLE_Show");
    Bind(m_addHistory, "QpCONSOLE_AddHistory");
    Bind(m_getExecMessage, "QpCONSOLE_GetExecMessage");
    Bind(m_setLogFilePath, "QpCONSOLE_SetLogFilePath");
    Bind(m_outputLog, "QpCONSOLE_OutputLog");
    if (m_getExecMessage) m_getExecMessage(&g_nConsoleExecMessage);
    // The result is ignored: without its menu the console still counts as loaded, and MergeMenu
    // returns 0.
    LoadMenu(kConsoleMenu);
    return 1;
}

int CQpCONSOLE::MergeMenu(HMENU target)
{
    const HMENU own = GetMenu();
    if (!own) return 0;
    const int window = FindPopup(target, kCaptionWindow);
    const HMENU console = FindPopupMenu(own, kCaptionConsole);
    if (window < 0 || !console) return 0;
    // Inserting at the Window popup's own position puts the console just before it: with Window at
    // 6, the console becomes 6 and Window 7.
    InsertPopupCopy(target, window, console, Caption(kCaptionConsole));
    return 1;
}

// ---- Render size -------------------------------------------------------------------------------------------

int CQpRENDER::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_initialize, "QpRENDER_Initialize");
    Bind(m_terminate, "QpRENDER_Terminate");
    Bind(m_showDecideDialog, "QpRENDER_ShowDecideDialog");
    Bind(m_getDecideSize, "QpRENDER_GetDecideSize");
    Bind(m_setDecideSize, "QpRENDER_SetDecideSize");
    // A library without an initialize entry counts as started. One whose entry returns 0 stays
    // loaded but gets no menu, and MergeMenu then treats it like an absent one.
    const int started = m_initialize ? m_initialize() : 1;
    if (started) LoadMenu(kRenderMenu);
    return 1;
}

int CQpRENDER::Unload()
{
    // The qualified call asks only whether the base class holds a library handle, whatever an
    // override would answer.
    if (CPlugIn::IsLoaded() && m_terminate) m_terminate();
    // The pointers lead into the library, so they are cleared before it is freed; a second Unload
    // then finds no terminate entry to call.
    m_initialize = nullptr;
    m_terminate = nullptr;
    m_showDecideDialog = nullptr;
    m_getDecideSize = nullptr;
    m_setDecideSize = nullptr;
    return CPlugIn::Unload();
}

int CQpRENDER::MergeMenu(HMENU target)
{
    const HMENU own = GetMenu();
    if (!own) {
        for (UINT id : kRenderCommands) RemoveCommand(target, id);
        return 1;
    }
    int at = FindPopup(target, kCaptionTools);
    // The Render popup is the fallback when there is no Tools popup. With neither, only this
    // insertion is skipped and the image output items below are still merged.
    if (at < 0) at = FindPopup(target, kCaptionRender);
    if (const HMENU popup = FindPopupMenu(own, kCaptionRenderSize); at >= 0 && popup)
        InsertPopupCopy(target, at + 1, popup, Caption(kCaptionRenderSize));
    const HMENU targetOutput = FindPopupMenu(FindPopupMenu(target, kCaptionFile), kCaptionImageOutput);
    const HMENU ownOutput = FindPopupMenu(FindPopupMenu(own, kCaptionFile), kCaptionImageOutput);
    if (!targetOutput || !ownOutput) return 1;
    // The items are moved out of a scratch copy, so the plug-in's own menu stays whole. The loop
    // takes item 0 each time until the copy is empty.
    const HMENU items = CopyMenu(ownOutput);
    CMenu* from = Wrap(items);
    while (from->GetMenuItemCount() > 0) {
        const int count = Wrap(targetOutput)->GetMenuItemCount();
        const UINT state = from->GetMenuState(0, MF_BYPOSITION);
        const CString text = MenuItemText(items, 0);
        if (CMenu* popup = from->GetSubMenu(0)) {
            // RemoveMenu detaches a popup without destroying it. The handle is fetched first,
            // since it can no longer be reached by position afterwards, and is then given to the
            // target.
            const HMENU held = popup->GetSafeHmenu();
            from->RemoveMenu(0, MF_BYPOSITION);
            Wrap(targetOutput)->InsertMenu(UINT(count), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(held),
                                           text.c_str());
            continue;
        }
        if (state & MF_SEPARATOR) Wrap(targetOutput)->AppendMenu(MF_SEPARATOR);
        else Wrap(targetOutput)->AppendMenu(MF_STRING, from->GetMenuItemID(0), text.c_str());
        from->RemoveMenu(0, MF_BYPOSITION);
    }
    // The emptied scratch menu belongs to no other menu, so a local owner destroys it on return.
    // The popups moved out of it are not affected.
    CMenu owner;
    owner.Attach(items);
    return 1;
}

// ---- IGES --------------------------------------------------------------------------------------------------

int CQpIGES::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_showReadDialog, "QpIGES_ShowReadDialog");
    Bind(m_showWriteDialog, "QpIGES_ShowWriteDialog");
    Bind(m_getParams, "QpIGES_GetParams");
    Bind(m_setParams, "QpIGES_SetParams");
    Bind(m_is3D, "QpIGES_Is3D");
    Bind(m_getPathName, "QpIGES_GetPathName");
    Bind(m_setPathName, "QpIGES_SetPathName");
    Bind(m_loadProfile, "QpIGES_LoadProfile");
    Bind(m_saveProfile, "QpIGES_SaveProfile");
    return 1;
}

int CQpIGES::ShowReadDialog(int mode)
{
    // A missing dialog entry counts as a cancelled dialog. On cancel the stored records keep their
    // earlier values; on acceptance both are refreshed, whichever dialog was shown.
    const int accepted = m_showReadDialog ? m_showReadDialog(mode) : 0;
    if (accepted) GetParams(&m_read, &m_write);
    return accepted;
}

int CQpIGES::ShowWriteDialog()
{
    const int accepted = m_showWriteDialog ? m_showWriteDialog() : 0;
    if (accepted) GetParams(&m_read, &m_write);
    return accepted;
}

void CQpIGES::GetParams(IgesReadParams* read, IgesWriteParams* write)
{
    // The defaults go in first, so they are the answer when the library has no such entry, and the
    // size words 112 and 60 are set before the library sees the records.
    if (read) *read = IgesReadParams{};
    if (write) *write = IgesWriteParams{};
    if (m_getParams) m_getParams(read, write);
    // Checks what the library wrote back: a read record returned with size 104 is replaced as a
    // whole, so tolerance1 is 0.001 again. The write record is judged separately, and either
    // pointer may be null.
    CheckIgesRecords(read, write);
}

int CQpIGES::MergeMenu(HMENU target)
{
    // This wrapper has no menu to insert. The program already carries the IGES items, so they stay
    // when the library is loaded and are removed when it is not.
    if (IsLoaded()) return 0;
    RemoveCommand(target, 30082);
    RemoveCommand(target, 30052);
    return 1;
}

// ---- Translators -------------------------------------------------------------------------------------------

void CQpTranslator::BindLife(const char* prefix)
{
    // The prefix "QpDXF" gives "QpDXF_Initialize" and "QpDXF_Terminate". Initialize runs at once
    // and its result is not used, so call this only after CPlugIn::Load has succeeded and the
    // other entries are bound.
    Bind(m_initialize, (CString(prefix) + "_Initialize").c_str());
    Bind(m_terminate, (CString(prefix) + "_Terminate").c_str());
    if (m_initialize) m_initialize();
}

int CQpTranslator::Unload()
{
    // Terminate has to run before CPlugIn::Unload frees the code it lives in.
    if (CPlugIn::IsLoaded() && m_terminate) m_terminate();
    m_initialize = nullptr;
    m_terminate = nullptr;
    return CPlugIn::Unload();
}

int CQpDXF::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_doTranslate, "QpDXF_DoTranslate");
    BindLife("QpDXF");
    return 1;
}

int CQpXVL::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_doTranslate, "QpXVL_DoTranslate");
    Bind(m_isReduce, "QpXVL_IsReduce");
    Bind(m_setReduce, "QpXVL_SetReduce");
    BindLife("QpXVL");
    return 1;
}

int CQpTORVIX::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_doTranslate, "QpTORVIX_DoTranslate");
    Bind(m_doExport, "QpTORVIX_DoExport");
    BindLife("QpTORVIX");
    return 1;
}

int CQpCRM::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_doTranslate, "QpCRM_DoTranslate");
    Bind(m_doExport, "QpCRM_DoExport");
    Bind(m_doImport, "QpCRM_DoImport");
    BindLife("QpCRM");
    return 1;
}

// ---- Menu-only libraries -----------------------------------------------------------------------------------

int CQpIMAGE::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    LoadMenu(kImageMenu);
    return 1;
}

int CQpIMAGE::MergeMenu(HMENU target)
{
    const HMENU own = GetMenu();
    if (!own) return 0;
    const HMENU help = FindPopupMenu(target, kCaptionHelp);
    const HMENU ownHelp = FindPopupMenu(own, kCaptionHelp);
    if (!help || !ownHelp) return 0;
    const CString caption = Caption(kCaptionImageHelp);
    CMenu* menu = Wrap(help);
    for (int position = 0; position < menu->GetMenuItemCount(); ++position) {
        // Id and text must both match, so another item with the About id but a different caption
        // is left alone.
        if (menu->GetSubMenu(position) || menu->GetMenuItemID(position) != ID_APP_ABOUT ||
            MenuItemText(help, position) != caption)
            continue;
        // Looked up before anything is changed, so a plug-in menu without this popup leaves the
        // Help menu as it was.
        const HMENU popup = FindPopupMenu(ownHelp, kCaptionImageHelp);
        if (!popup) return 0;
        // The plain item gives way to a separator followed by the popup. With the item at 3, the
        // popup goes in at 4 and slips to 3 when the item is removed, and the separator inserted
        // at 3 pushes it back to 4. The positions have then changed, so the loop ends here.
        InsertPopupCopy(help, position + 1, popup, caption);
        menu->RemoveMenu(UINT(position), MF_BYPOSITION);
        menu->InsertMenu(UINT(position), MF_BYPOSITION | MF_SEPARATOR);
        return 1;
    }
    return 0;
}

int CQpMenuOnly::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    LoadMenu(kToolMenu);
    return 1;
}

int CQpMenuOnly::MergeMenu(HMENU target)
{
    const HMENU own = GetMenu();
    if (!own) return 0;
    // The first library to merge finds no Estimate popup and inserts a whole copy below; later
    // ones find it here and add only the commands it lacks.
    if (const HMENU popup = FindPopupMenu(target, kCaptionEstimate)) {
        const HMENU ownPopup = FindPopupMenu(own, kCaptionEstimate);
        if (!ownPopup) return 0;
        CMenu* from = Wrap(ownPopup);
        for (int position = 0; position < from->GetMenuItemCount(); ++position) {
            if (from->GetSubMenu(position)) continue;
            const UINT id = from->GetMenuItemID(position);
            // An id of 0 marks an entry that carries no command, such as a separator.
            if (id == 0) continue;
            // GetMenuState returns -1 for an id the popup does not contain. If the popup has
            // commands 1 and 2 and the plug-in offers 2 and 3, only 3 is appended.
            if (Wrap(popup)->GetMenuState(id, MF_BYCOMMAND) != UINT(-1)) continue;
            Wrap(popup)->AppendMenu(MF_STRING, id, MenuItemText(ownPopup, position).c_str());
        }
        return 1;
    }
    const int stone = FindPopup(target, kCaptionStone);
    const HMENU ownPopup = FindPopupMenu(own, kCaptionEstimate);
    if (stone < 0 || !ownPopup) return 0;
    // The new popup stands directly after the Stone popup: with Stone at 4 it becomes 5.
    InsertPopupCopy(target, stone + 1, ownPopup, Caption(kCaptionEstimate));
    return 1;
}

// ---- Capture -----------------------------------------------------------------------------------------------

int CRuDU::Load(const char* folder)
{
    if (!CPlugIn::Load(folder)) return 0;
    Bind(m_initialize, "RuDU_Initialize");
    Bind(m_terminate, "RuDU_Terminate");
    Bind(m_isEnabled, "RuDU_IsEnabled");
    Bind(m_setOwner, "RuDU_SetOwner");
    Bind(m_captureHwnd, "RuDU_CaptureHwnd");
    Bind(m_captureRect, "RuDU_CaptureRect");
    Bind(m_captureDeskTop, "RuDU_CaptureDeskTop");
    Bind(m_copyToClipboard, "RuDU_CopyToClipboard");
    Bind(m_doLaunch, "RuDU_DoLaunch");
    // Initialize runs before the enabled state is asked for. A library can load and still report
    // itself disabled, and Load returns 1 in that case too.
    if (m_initialize) m_initialize();
    if (m_isEnabled) m_bEnabled = m_isEnabled();
    return 1;
}

int CRuDU::Unload()
{
    if (CPlugIn::IsLoaded() && m_terminate) m_terminate();
    m_initialize = m_isEnabled = m_captureDeskTop = m_copyToClipboard = m_doLaunch = nullptr;
    m_terminate = nullptr;
    m_setOwner = nullptr;
    m_captureHwnd = nullptr;
    m_captureRect = nullptr;
    // With the flag back at 0, a later MergeMenu again treats screen capture as not usable.
    m_bEnabled = 0;
    return CPlugIn::Unload();
}

int CRuDU::MergeMenu(HMENU target)
{
    // The program's menu already has the capture item, so an enabled library needs no change; the
    // rest removes the item.
    if (m_bEnabled) return 0;
    const HMENU tools = FindPopupMenu(target, kCaptionTools);
    // Without a Tools popup the handle is null and FindItem returns -1, which ends the merge on
    // the next line.
    const int at = FindItem(tools, ID_SCREEN_CAPTURE);
    if (at < 0) return 0;
    CMenu* menu = Wrap(tools);
    menu->RemoveMenu(UINT(at), MF_BYPOSITION);
    // Removing the item only moves those after it, so at - 1 is still its former neighbour above.
    // A separator at 5 before the item at 6 goes as well and does not stay behind without its
    // item.
    if (at > 0 && (menu->GetMenuState(UINT(at - 1), MF_BYPOSITION) & MF_SEPARATOR))
        menu->RemoveMenu(UINT(at - 1), MF_BYPOSITION);
    return 1;
}
