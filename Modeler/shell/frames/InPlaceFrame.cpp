/*
 * Joins one toolbar manager, owned by the frame for its whole life, to the messages of a running
 * command. Parameter, finish, enter and cancel messages go out to the command through
 * RelayCommandMessage and the active view. Name and prompt messages come back and are handed to
 * the manager as ids. The update handlers then read those ids and the cursor point from the
 * manager when the framework refreshes its command items.
 */
#include "InPlaceFrame.h"

#include "CommandRelay.h"
#include "PopupMenu.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"
#include "ToolbarManagerIp.h"
#include "View.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CInPlaceFrame, CFrameWnd)

namespace {

constexpr UINT kShowCommandName = 40001;
constexpr UINT kShowPrompt = 40002;
constexpr UINT kShowX = 40003;
constexpr UINT kShowZ = 40005;

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceFrame, CFrameWnd)
    ON_MESSAGE(kParamInput, OnParamInput)
    ON_MESSAGE(kFinishList, OnFinishList)
    ON_MESSAGE(kEnterKey, OnEnterKey)
    ON_MESSAGE(kCancelCommand, OnCancelCommand)
    ON_MESSAGE(kCommandName, OnCommandName)
    ON_MESSAGE(kPromptId, OnPromptId)
    ON_WM_ACTIVATE()
    ON_WM_CONTEXTMENU()
    ON_UPDATE_COMMAND_UI(kShowCommandName, OnUpdateCommandName)
    ON_UPDATE_COMMAND_UI(kShowPrompt, OnUpdatePrompt)
    ON_UPDATE_COMMAND_UI_RANGE(kShowX, kShowZ, OnUpdateCoordinate)
END_MESSAGE_MAP()

CInPlaceFrame::CInPlaceFrame() : m_pToolbarManager(std::make_unique<CToolbarManagerIp>())
{
    // The two names are this set's own, but the id range 39160 to 39169 is the one the main frame
    // gives its 3D set.
    m_pToolbarManager->InitContext("ToolBar\\Ip\\", "ToolBar\\Ip User", 39160, 39169);
}

CInPlaceFrame::~CInPlaceFrame() = default;

BOOL CInPlaceFrame::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*)
{
    m_pToolbarManager->CreateToolBars(pWndFrame, this);
    return TRUE;
}

LRESULT CInPlaceFrame::OnParamInput(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(GetActiveView(), kParamInput, wParam);
}

LRESULT CInPlaceFrame::OnFinishList(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(GetActiveView(), kFinishList, wParam);
}

LRESULT CInPlaceFrame::OnEnterKey(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(GetActiveView(), kEnterKey, wParam);
}

LRESULT CInPlaceFrame::OnCancelCommand(WPARAM wParam, LPARAM)
{
    return RelayCommandMessage(GetActiveView(), kCancelCommand, wParam);
}

LRESULT CInPlaceFrame::OnCommandName(WPARAM wParam, LPARAM)
{
    m_pToolbarManager->SetCommandName(UINT(wParam));
    return 0;
}

LRESULT CInPlaceFrame::OnPromptId(WPARAM wParam, LPARAM)
{
    m_pToolbarManager->SetPromptId(UINT(wParam));
    return 0;
}

void CInPlaceFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    // Activation by click or by any other means makes this set the active one; losing activation
    // changes nothing here.
    if (nState != WA_INACTIVE) m_pToolbarManager->MakeActive();
}

void CInPlaceFrame::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP_TOOLBAR) || !menu.GetSubMenu(0)) return;
    CMenu* popup = menu.GetSubMenu(0);
    UINT position = 0;
    // The bars go in from position 0 in the set's order, above the items of the resource, each
    // with its control id as command id.
    for (CBCGToolBar* bar : m_pToolbarManager->GetToolBars()) {
        CString caption;
        bar->GetWindowText(caption);
        popup->InsertMenu(position++, MF_BYPOSITION | MF_STRING | (bar->IsVisible() ? MF_CHECKED : MF_UNCHECKED),
                          UINT(bar->GetDlgCtrlID()), caption.c_str());
    }
    // The handle is kept and the submenu detached before menu goes out of scope, because
    // destroying a menu destroys the submenus still attached to it.
    const HMENU taken = popup->m_hMenu;
    menu.RemoveMenu(0, MF_BYPOSITION);
    (new CBCGPopupMenu)->Create(this, point.x, point.y, taken);
}

void CInPlaceFrame::OnUpdateCommandName(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(CToolbarManagerEx::CommandName(m_pToolbarManager->GetCommandNameId()).c_str());
}

void CInPlaceFrame::OnUpdatePrompt(CCmdUI* pCmdUI)
{
    CString text;
    // Id 0 stands for no prompt and leaves the text empty.
    if (const UINT id = m_pToolbarManager->GetPromptId()) AfxLoadString(id, text);
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(text.c_str());
}

void CInPlaceFrame::OnUpdateCoordinate(CCmdUI* pCmdUI)
{
    const CCoord point = m_pToolbarManager->GetCursorCoord();
    // The three ids are consecutive, so the offset is the axis: 40004 gives 1, which is Y.
    const int axis = int(pCmdUI->m_nID - kShowX);
    double value = axis == 0 ? point.x : axis == 1 ? point.y : point.z;
    // Converts the value in place, so it has to come before the formatting. With 12.5 on the X
    // axis and a precision of 2 the text is X=12.50.
    g_cSystemSettings.ToDisplayUnit(value);
    char text[64];
    std::snprintf(text, sizeof(text), axis == 0 ? "X=%.*f" : axis == 1 ? "Y=%.*f" : "Z=%.*f",
                  g_cSystemSettings.m_nDisplayPrecision, value);
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(text);
}
