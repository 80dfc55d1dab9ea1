/*
 * Implements the frame window around a document's views: creation, activation, title, command
 * routing, bars and closing. LoadFrame starts window creation, which calls OnCreate,
 * OnCreateClient and CreateView in turn while CreateEx is still running. With a creation context,
 * the views' first update waits until InitialUpdateFrame, when the document has its contents.
 * m_pViewActive links the frame to its document and decides whose title is shown, who gets
 * commands first and whether closing must ask about changes.
 */
#include "FrameWnd.h"

#include "AfxRes.h"
#include "Document.h"
#include "MenuBar.h"
#include "Resources.h"
#include "StatusBar.h"
#include "ToolBar.h"
#include "View.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR, OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateViewStatusBar)
END_MESSAGE_MAP()

namespace {

// The client of a frame: the frame lays its panes out whenever it changes size.
class FrameClient : public QWidget {
public:
    explicit FrameClient(CFrameWnd* frame) : m_frame(frame) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The client is made inside CreatePlatformWindow, before the frame has its handle; resizes
        // that early are skipped, and OnCreate does the first layout itself.
        if (m_frame && m_frame->m_hWnd) m_frame->RecalcLayout();
    }

private:
    CFrameWnd* m_frame;
};

CString FirstLine(const CString& text)
{
    const std::size_t end = text.find('\n');
    return end == CString::npos ? text : CString(text.substr(0, end));
}

}  // namespace

QWidget* AfxMakeFrameClient(CFrameWnd* frame)
{
    return new FrameClient(frame);
}

HWND CFrameWnd::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    QWidget* owner = cs.hwndParent ? AfxWidgetOf(cs.hwndParent)->window() : nullptr;
    // Qt::Window keeps the frame a top-level window although it has an owner widget.
    auto* window = new AfxWindowWidget<QMainWindow>(owner, Qt::Window);
    window->translatesInput = false;
    // Bars dock and move at once, without Qt's sliding animations.
    window->setAnimated(false);
    // QMainWindow takes ownership of the client widget.
    window->setCentralWidget(AfxMakeFrameClient(this));
    AfxPlaceNewWindow(window, cs);
    return AfxHandleOf(window);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString title;
    AfxLoadString(nIDResource, title);
    // The string of this id can hold several fields; "Main\nDoc" gives the title "Main".
    m_strTitle = FirstLine(title);
    CMenu menu;
    // A menu or accelerator table set before the call is kept, and loading is skipped.
    if (!m_hMenuDefault && menu.LoadMenu(nIDResource)) m_hMenuDefault = menu.Detach();
    if (!m_hAccelTable) m_hAccelTable = LoadAccelerators(nIDResource);
    if (!CreateEx(0, nullptr, m_strTitle.c_str(), dwDefaultStyle, rectDefault, pParentWnd, 0, pContext)) return FALSE;
    // The menu bar needs an existing window, so this cannot come before CreateEx.
    ShowMenu(m_hMenuDefault);
    // With a context, the document is still empty here, so InitialUpdateFrame sends this message
    // later. Sending it now would show the views data that has not been loaded.
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE);
    return TRUE;
}

void CFrameWnd::ShowMenu(HMENU menu)
{
    if (auto* window = qobject_cast<QMainWindow*>(m_hWnd ? AfxWidgetOf(m_hWnd) : nullptr))
        AfxShowMenuBar(window, menu, this);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The creation parameter is cast without a check: whatever is passed to CreateEx for a frame
    // must be a CCreateContext or null. Returning -1 makes the creation fail.
    if (!OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams))) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Having no context or no view class counts as success and gives a frame without a view.
    return !pContext || !pContext->m_pNewViewClass || CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // The empty rectangle is enough, because OnCreate calls RecalcLayout once the view exists.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext)) {
        // A view whose window came to be has deleted itself with it.
        if (!view->m_hWnd) delete view;
        return nullptr;
    }
    return view;
}

// The old view is told first, while m_pViewActive is null, so code run from its deactivation finds
// no active view. The new one is told once it is in place. Setting the same view again sends
// nothing.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* previous = m_pViewActive;
    if (pViewNew == previous) return;
    m_pViewActive = nullptr;
    if (bNotify && previous) previous->OnActivateView(FALSE, pViewNew, previous);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, previous);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // The default of -1 restores a minimized frame and simply shows any other.
    if (nCmdShow == -1) nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    if (m_hWnd && nCmdShow != SW_HIDE) {
        QWidget* window = AfxWidgetOf(m_hWnd)->window();
        window->raise();
        window->activateWindow();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = nullptr;
    // The local view is set just when this call chooses the active view, so a frame that already
    // had one skips the activation calls below. Choosing is silent at first (FALSE);
    // OnActivateView follows once the views are updated and the frame is shown.
    if (!GetActiveView())
        if ((view = dynamic_cast<CView*>(GetDescendantWindow(int(AFX_IDW_PANE_FIRST)))) != nullptr) SetActiveView(view, FALSE);
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE);
        if (view) view->OnActivateFrame(WA_INACTIVE, this);
        ActivateFrame();
        if (view) view->OnActivateView(TRUE, view, view);
        FocusActiveViewOnceSettled();
    }
    // Follows ActivateFrame because hidden views are not counted, and precedes the title, which
    // shows the resulting number.
    if (pDoc) pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::FocusActiveViewOnceSettled()
{
    // A window shown from a menu command is activated once the menu has closed, and the toolkit then gives the
    // focus to the window's first focusable control; a new document window's keys belong to its view.
    QWidget* widget = m_hWnd ? AfxWidgetOf(m_hWnd) : nullptr;
    if (!widget) return;
    const QPointer<QWidget> frameWidget = widget;
    // The zero timeout runs the lambda after control returns to the event loop. The widget is also
    // the timer's context, so destroying it cancels the call; the frame is looked up again from
    // the widget because the lambda does not hold this.
    QTimer::singleShot(0, widget, [frameWidget] {
        auto* frame = frameWidget ? dynamic_cast<CFrameWnd*>(CWnd::FromHandle(AfxHandleOf(frameWidget))) : nullptr;
        // A document window that another one has replaced meanwhile keeps its place behind it.
        auto* child = dynamic_cast<CMDIChildWnd*>(frame);
        if (child && child->GetMDIFrame() && child->GetMDIFrame()->MDIGetActive() != child) return;
        CView* view = frame ? frame->GetActiveView() : nullptr;
        if (view && view->m_hWnd && frame->IsWindowVisible() && CWnd::GetFocus() != view) view->SetFocus();
    });
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // A frame without FWS_ADDTOTITLE keeps the text it has.
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* document = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && document ? document->GetTitle().c_str() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(const char* documentName)
{
    if (!documentName) {
        SetWindowText(m_strTitle.c_str());
        return;
    }
    CString name = documentName;
    // For frame title "Main", document "a.kir" and window 2, the result is "a.kir:2 - Main" with
    // FWS_PREFIXTITLE and "Main - a.kir:2" without it.
    if (m_nWindow > 0) name += FormatString(":%d", m_nWindow);
    if (GetStyle() & FWS_PREFIXTITLE) SetWindowText((name + " - " + m_strTitle).c_str());
    else SetWindowText((m_strTitle + " - " + name).c_str());
}

// The order is active view, frame, application, and the first handler that returns TRUE ends the
// search. A view can thus override a command that the frame also handles.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Without an active document, CanCloseFrame was not consulted above, so the application
        // asks about all modified documents here.
        if (!document && !app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        if (!m_hWnd) return;   // closing the documents took this frame with them
        DestroyWindow();
        return;
    }
    // The document's last frame closes the document, and the frame with it.
    if (document && document->m_bAutoDelete) {
        int frames = 0;
        for (POSITION position = document->GetFirstViewPosition(); position;) {
            CView* view = document->GetNextView(position);
            // Counts views outside this frame, not frames; just zero or not matters. Two panes of
            // this frame give 0, so the document closes, while a single view elsewhere keeps it
            // open.
            if (view->GetParentFrame() != this) ++frames;
        }
        if (frames == 0) {
            // OnCloseDocument calls PreCloseFrame and destroys this frame itself, so nothing may
            // follow but the return.
            document->OnCloseDocument();
            return;
        }
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWnd::OnDestroy();
    if (m_hMenuDefault) {
        // The menu bar is taken off before the menu behind it is destroyed. The local CMenu
        // destroys the handle at the end of the block, so m_hMenuDefault must belong to this frame
        // alone; a template's m_hMenuShared must not be stored there.
        ShowMenu(nullptr);
        CMenu menu;
        menu.Attach(m_hMenuDefault);
        m_hMenuDefault = nullptr;
    }
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CFrameWnd::OnDropFiles(const CString* files, int count)
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    // The result is ignored, so a file that fails to open does not stop the ones after it.
    for (int i = 0; i < count; ++i) app->OpenDocumentFile(files[i].c_str());
}

// An MDI child without such a bar uses that of its MDI frame, so its view commands and messages
// act on the main window's bars. The result can be null.
CControlBar* CFrameWnd::MainBar(UINT nID)
{
    if (CControlBar* bar = GetControlBar(nID)) return bar;
    auto* child = dynamic_cast<CMDIChildWnd*>(this);
    CMDIFrameWnd* frame = child ? child->GetMDIFrame() : nullptr;
    return frame ? frame->GetControlBar(nID) : nullptr;
}

CStatusBar* CFrameWnd::MessageBar()
{
    return dynamic_cast<CStatusBar*>(MainBar(AFX_IDW_STATUS_BAR));
}

// A text pointer in lParam takes precedence over the string id in wParam. From a resource, just
// the first line is shown: "Open a file\nOpen" puts "Open a file" in pane 0.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CStatusBar* bar = MessageBar();
    if (!bar) return 0;
    CString text;
    if (lParam) {
        text = reinterpret_cast<const char*>(lParam);
    } else {
        AfxLoadString(UINT(wParam), text);
        const std::size_t br = text.find('\n');
        if (br != CString::npos) text = CString(text.substr(0, br));
    }
    bar->SetPaneText(0, text.c_str());
    return 0;
}

// Puts the idle message back; the text shown before the last message is not remembered.
LRESULT CFrameWnd::OnPopMessageString(WPARAM, LPARAM)
{
    CStatusBar* bar = MessageBar();
    if (!bar) return 0;
    CString idle;
    AfxLoadString(AFX_IDS_IDLEMESSAGE, idle);
    bar->SetPaneText(0, idle.c_str());
    return 0;
}

void CFrameWnd::ToggleBar(CControlBar* pBar)
{
    // The bar's dock site does the switching, as it can be another frame than this one when
    // MainBar found the bar in the MDI frame.
    if (pBar && pBar->m_hWnd && pBar->m_pDockSite) pBar->m_pDockSite->ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}

void CFrameWnd::UpdateBarToggle(CCmdUI* pCmdUI, const CControlBar* pBar)
{
    // A bar that is missing or has no window leaves the command disabled and unchecked.
    const bool exists = pBar && pBar->m_hWnd;
    pCmdUI->Enable(exists);
    pCmdUI->SetCheck(exists && pBar->IsVisible());
}

void CFrameWnd::OnViewToolBar() { ToggleBar(MainBar(AFX_IDW_TOOLBAR)); }
void CFrameWnd::OnViewStatusBar() { ToggleBar(MainBar(AFX_IDW_STATUS_BAR)); }
void CFrameWnd::OnUpdateViewToolBar(CCmdUI* pCmdUI) { UpdateBarToggle(pCmdUI, MainBar(AFX_IDW_TOOLBAR)); }
void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) { UpdateBarToggle(pCmdUI, MainBar(AFX_IDW_STATUS_BAR)); }

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_bTitleDue) {
        // Cleared before the update, so a request made while the title is being written stays for
        // the next idle pass. Several requests between two passes cost one title update.
        m_bTitleDue = FALSE;
        OnUpdateFrameTitle(TRUE);
    }
    return 0;
}
