// CCmdTarget: an object that takes commands and messages through a handler table of its class and
// its base classes (the message map), and CCmdUI, the object through which update handlers enable,
// check and name menu items and bar buttons.
//
// A class lists its handlers between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP in its source file and
// declares the table with DECLARE_MESSAGE_MAP in its class body:
//
//   BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
//       ON_WM_CREATE()
//       ON_COMMAND(36006, OnCommand36006)
//       ON_COMMAND_EX_RANGE(30000, 39004, OnCommandRange)    // BOOL handler: FALSE routes on
//       ON_UPDATE_COMMAND_UI(36006, OnUpdate36006)
//       ON_MESSAGE(0x1410, OnCommandName)
//       ON_REGISTERED_MESSAGE(g_nRenderingDone, OnRenderingDone)
//   END_MESSAGE_MAP()
//
// Lookup walks the table of the object's class, then its base class's, and so on; within a table
// the first entry that matches decides. A registered message is matched by the number its variable
// holds when the message arrives, so numbers that other modules fill in later still count.
#pragma once

#include "Object.h"
#include "WinMessages.h"

#include <type_traits>

class CCmdTarget;
class CCmdUI;
class CMenu;

// Codes of OnCmdMsg: a command, or the update query of a command's user interface.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// One message as a handler entry receives it.
struct AfxMessageCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;           // command id of a command or update entry
    void* extra = nullptr; // the CCmdUI of an update entry
};

// Calls the entry's handler; sets consumed to FALSE when an extended handler declined.
using AfxHandlerThunk = LRESULT (*)(CCmdTarget* target, const AfxMessageCall& call, BOOL& consumed);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;              // WM_COMMAND for command and update entries; 0 ends the table
    int nCode;                  // CN_COMMAND or CN_UPDATE_COMMAND_UI for WM_COMMAND entries
    UINT nID;                   // first and last command id
    UINT nLastID;
    const UINT* pRegistered;    // a registered message's number, read at dispatch
    AfxHandlerThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// What OnCmdMsg fills when it is asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Routes the command (nCode CN_COMMAND) or its update query (CN_UPDATE_COMMAND_UI, pExtra the
    // CCmdUI) to this object's handler; TRUE when a handler consumed it. With pHandlerInfo, only
    // reports whether a command handler exists, calling nothing. Windows, documents and frames
    // override this to route on.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The hourglass while a long step runs; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The first entry of this object's tables that takes the message (not WM_COMMAND or WM_NOTIFY),
    // or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
    // The first WM_NOTIFY entry for the control id and notification code, or null.
    const AFX_MSGMAP_ENTRY* FindNotifyEntry(UINT nID, int nCode) const;
};

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 unchecked, 1 checked
    virtual void SetText(const char* text);
    // An update handler that calls this lets the next target in the route decide.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target's route for an update handler; when none answers and bDisableIfNoHandler is
    // set, the item is enabled exactly when some target has a command handler for it.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    // A menu item: its menu and position (handlers that insert items move the position on), and
    // the item count the update loop runs to.
    CMenu* m_pMenu = nullptr;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};

// Handler thunks: one per handler signature, instantiated by the map macros.
namespace afx_thunks {

template <class>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
template <auto F>
using ClassOf = typename MemberClass<decltype(F)>::type;
template <class>
struct NotifyHeader;
template <class C, class H>
struct NotifyHeader<void (C::*)(H, LRESULT*)> {
    using type = H;
};
template <auto F>
ClassOf<F>* Target(CCmdTarget* target)
{
    return static_cast<ClassOf<F>*>(target);
}

template <auto F>
LRESULT Command(CCmdTarget* t, const AfxMessageCall&, BOOL&)
{
    (Target<F>(t)->*F)();
    return 0;
}
template <auto F>
LRESULT CommandRange(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(call.id);
    return 0;
}
template <auto F>
LRESULT CommandEx(CCmdTarget* t, const AfxMessageCall& call, BOOL& consumed)
{
    consumed = (Target<F>(t)->*F)(call.id);
    return 0;
}
template <auto F>
LRESULT UpdateUI(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    (Target<F>(t)->*F)(static_cast<CCmdUI*>(call.extra));
    return 0;
}
template <auto F>
LRESULT Message(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    return (Target<F>(t)->*F)(call.wParam, call.lParam);
}
// void handler(NMHDR*, LRESULT*): call.lParam is the notification record, call.extra the result.
template <auto F>
LRESULT Notify(CCmdTarget* t, const AfxMessageCall& call, BOOL&)
{
    using Header = std::remove_pointer_t<typename NotifyHeader<decltype(F)>::type>;
    (Target<F>(t)->*F)(reinterpret_cast<Header*>(call.lParam), static_cast<LRESULT*>(call.extra));
    return 0;
}

}  // namespace afx_thunks

#define DECLARE_MESSAGE_MAP()                                                                             \
protected:                                                                                                \
    static const AFX_MSGMAP* GetThisMessageMap();                                                         \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                            \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                      \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                       \
    {                                                                                                     \
        using ThisClass = theClass;                                                                       \
        using TheBaseClass = baseClass;                                                                   \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                 \
            {0, 0, 0, 0, nullptr, nullptr}};                                                              \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};      \
        return &messageMap;                                                                               \
    }

#define ON_COMMAND(id, memberFxn)                                                                         \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), nullptr, &afx_thunks::Command<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                           \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), nullptr,                                             \
     &afx_thunks::CommandRange<&ThisClass::memberFxn>},
#define ON_COMMAND_EX(id, memberFxn)                                                                      \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), nullptr, &afx_thunks::CommandEx<&ThisClass::memberFxn>},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                        \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(idLast), nullptr,                                             \
     &afx_thunks::CommandEx<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                               \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(id), nullptr,                                       \
     &afx_thunks::UpdateUI<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                 \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(idLast), nullptr,                                   \
     &afx_thunks::UpdateUI<&ThisClass::memberFxn>},
// LRESULT handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                                    \
    {UINT(message), 0, 0, 0, nullptr, &afx_thunks::Message<&ThisClass::memberFxn>},
// A control's notification: WM_COMMAND with the code in the high word of wParam.
#define ON_CONTROL(code, id, memberFxn)                                                                   \
    {WM_COMMAND, int(code), UINT(id), UINT(id), nullptr, &afx_thunks::Command<&ThisClass::memberFxn>},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                     \
    {WM_COMMAND, int(code), UINT(id), UINT(idLast), nullptr, &afx_thunks::CommandRange<&ThisClass::memberFxn>},
// void handler(NMHDR*, LRESULT*): a WM_NOTIFY of the control id with the code.
#define ON_NOTIFY(code, id, memberFxn)                                                                    \
    {WM_NOTIFY, int(code), UINT(id), UINT(id), nullptr, &afx_thunks::Notify<&ThisClass::memberFxn>},
// numberVariable: a UINT variable holding the registered number
#define ON_REGISTERED_MESSAGE(numberVariable, memberFxn)                                                  \
    {0xFFFFFFFFu, 0, 0, 0, &(numberVariable), &afx_thunks::Message<&ThisClass::memberFxn>},
