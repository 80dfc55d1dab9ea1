#include "AfxRes.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "MenuBar.h"
#include "View.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QMainWindow>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTile)
    ON_COMMAND(ID_WINDOW_TILE_VERT, OnWindowTile)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivateMessage)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

QMdiArea* AreaOf(const CMDIFrameWnd* frame)
{
    return frame->m_hWndMDIClient ? qobject_cast<QMdiArea*>(AfxWidgetOf(frame->m_hWndMDIClient)) : nullptr;
}

CMDIChildWnd* ChildOf(QMdiSubWindow* sub)
{
    return sub && sub->widget() ? dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(AfxHandleOf(sub->widget()))) : nullptr;
}

// A child frame's close box asks the frame, which decides in its WM_CLOSE handler. Qt activates a
// document window whenever it is shown, also when the window system shows a minimised one of its own
// again after the minimise: a minimised window that is not the active one is not shown so.
class SubWindowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other events reach the filter also while the window is destroyed, when it is no sub-window any more.
        if (event->type() != QEvent::Show && event->type() != QEvent::Close) return false;
        auto* sub = static_cast<QMdiSubWindow*>(watched);
        if (event->type() == QEvent::Show)
            return event->spontaneous() && sub->isMinimized() && sub->mdiArea() &&
                   sub->mdiArea()->activeSubWindow() != sub;
        event->ignore();
        if (CMDIChildWnd* child = ChildOf(sub)) child->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        return true;
    }
};

// Under the window commands of a frame's menu: a separator and one item per document window in the order they
// were made, "&1 title" to "&9 title" and then plain numbers, the active one checked; choosing one activates it.
void AppendWindowList(QMenu* popup, HMENU menu, CWnd* target)
{
    CMenu* model = CMenu::FromHandle(menu);
    bool windowMenu = false;
    for (int i = 0; i < model->GetMenuItemCount() && !windowMenu; ++i) {
        const UINT id = model->GetMenuItemID(i);
        windowMenu = id == ID_WINDOW_CASCADE || id == ID_WINDOW_TILE_HORZ || id == ID_WINDOW_TILE_VERT;
    }
    CWnd* wnd = target;
    while (wnd && !dynamic_cast<CMDIFrameWnd*>(wnd)) wnd = wnd->GetParent();
    auto* frame = static_cast<CMDIFrameWnd*>(wnd);
    QMdiArea* area = frame ? AreaOf(frame) : nullptr;
    if (!windowMenu || !area || area->subWindowList().isEmpty()) return;
    popup->addSeparator();
    int number = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        ++number;
        const QString label = number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle())
                                          : QStringLiteral("%1 %2").arg(number).arg(sub->windowTitle());
        QAction* item = popup->addAction(label);
        // As the command items: only the checked one shows a check box.
        item->setCheckable(sub == area->currentSubWindow());
        item->setChecked(sub == area->currentSubWindow());
        const QPointer<QMdiSubWindow> chosen = sub;
        QObject::connect(item, &QAction::triggered, item, [chosen] {
            if (CMDIChildWnd* child = chosen ? ChildOf(chosen) : nullptr) child->MDIActivate();
        });
    }
}

}  // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    AfxSetPopupExtension(&AppendWindowList);
    auto* window = qobject_cast<QMainWindow*>(AfxWidgetOf(m_hWnd));
    auto* area = new QMdiArea;
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    window->setCentralWidget(area);
    m_hWndMDIClient = AfxHandleOf(area);
    // The area outlives the frame object by a moment (it goes with the next event loop turn): an
    // activation then reaches no frame.
    const QPointer<QWidget> frameWidget = window;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [frameWidget](QMdiSubWindow* sub) {
        auto* frame = frameWidget ? dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(AfxHandleOf(frameWidget))) : nullptr;
        if (frame) frame->OnChildActivated(ChildOf(sub));
    });
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    QMdiArea* area = AreaOf(this);
    return area ? ChildOf(area->currentSubWindow()) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate)) child->MDIActivate();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pActivated)
{
    const HWND activated = pActivated ? pActivated->m_hWnd : nullptr;
    if (m_pActiveChild == activated) return;
    CMDIChildWnd* previous = m_pActiveChild ? dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_pActiveChild)) : nullptr;
    m_pActiveChild = activated;
    const WPARAM losing = WPARAM(previous ? previous->m_hWnd : nullptr);
    const LPARAM gaining = LPARAM(pActivated ? pActivated->m_hWnd : nullptr);
    if (previous) previous->SendMessage(WM_MDIACTIVATE, losing, gaining);
    if (pActivated) pActivated->SendMessage(WM_MDIACTIVATE, losing, gaining);
    OnUpdateFrameMenu(nullptr);
    DelayUpdateFrameTitle();
}

void CMDIFrameWnd::OnChildDestroyed(HWND hWndChild)
{
    if (m_pActiveChild != hWndChild) return;
    m_pActiveChild = nullptr;
    OnUpdateFrameMenu(nullptr);
    DelayUpdateFrameTitle();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    // A maximised document window adds its own title to the frame's, in brackets.
    if (!bAddToTitle || !document || child->IsZoomed()) {
        UpdateFrameTitleForDocument(nullptr);
        return;
    }
    CString name = document->GetTitle();
    if (child->m_nWindow > 0) name += FormatString(":%d", child->m_nWindow);
    UpdateFrameTitleForDocument(name.c_str());
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU menu = hMenuAlt;
    if (!menu) {
        CMDIChildWnd* child = MDIGetActive();
        menu = child && child->m_hMenuShared ? child->m_hMenuShared : m_hMenuDefault;
    }
    if (menu == m_hMenuShown) return;
    m_hMenuShown = menu;
    ShowMenu(menu);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
    if (!docTemplate) return;
    if (CFrameWnd* frame = docTemplate->CreateNewFrame(document, active)) docTemplate->InitialUpdateFrame(frame, document);
}

void CMDIFrameWnd::OnWindowCascade()
{
    QMdiArea* area = AreaOf(this);
    if (!area) return;
    // From the bottom of the stack up, each window one title bar lower and further right than the one before,
    // all of one size that keeps every title bar in the area (at least half of it); the active one ends on top.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::StackingOrder))
        if (window->isVisible() && !window->isMinimized()) windows.push_back(window);
    if (windows.isEmpty()) return;
    const QRect room = area->viewport()->rect();
    QStyleOptionTitleBar option;
    option.initFrom(windows.front());
    const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, windows.front()) +
                     windows.front()->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
    const int steps = int(windows.size()) - 1;
    const QSize size(std::max(room.width() - step * steps, room.width() / 2),
                     std::max(room.height() - step * steps, room.height() / 2));
    for (int i = 0; i < int(windows.size()); ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized()) window->showNormal();
        const int offset = std::min(step * i, std::min(room.width() - size.width(), room.height() - size.height()));
        window->setGeometry(QRect(room.topLeft() + QPoint(offset, offset), size));
        window->raise();
    }
}

void CMDIFrameWnd::OnWindowTile()
{
    if (QMdiArea* area = AreaOf(this)) area->tileSubWindows();
}

HWND CMDIChildWnd::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    CWnd* parent = CWnd::FromHandle(cs.hwndParent);
    auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
    QMdiArea* area = frame ? AreaOf(frame) : nullptr;
    if (!area) return nullptr;
    // A main window of its own, so that bars can dock in the document window.
    auto* inner = new AfxWindowWidget<QMainWindow>;
    inner->translatesInput = false;
    inner->setAnimated(false);
    inner->setCentralWidget(AfxMakeFrameClient(this));
    QMdiSubWindow* sub = area->addSubWindow(inner);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(new SubWindowFilter(sub));
    AfxPlaceNewWindow(sub, cs);
    // Without a size of its own a document window takes three quarters of the client area, as new
    // MDI windows do.
    if (cs.cx == CW_USEDEFAULT || cs.cx <= 0 || cs.cy <= 0)
        sub->resize((area->viewport()->size() * 3 / 4).expandedTo(QSize(200, 150)));
    return AfxHandleOf(inner);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd) pParentWnd = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
    if (pContext && pContext->m_pNewDocTemplate) {
        m_hMenuShared = pContext->m_pNewDocTemplate->m_hMenuShared;
        m_hAccelTable = pContext->m_pNewDocTemplate->m_hAccelTable;
    }
    if (!CreateEx(0, nullptr, nullptr, dwDefaultStyle | WS_CHILD, rectDefault, pParentWnd, 0, pContext))
        return FALSE;
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParent());
}

void CMDIChildWnd::MDIActivate()
{
    if (!m_hWnd) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(AfxOuterWidget(AfxWidgetOf(m_hWnd)));
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        CMDIFrameWnd* frame = GetMDIFrame();
        CMDIChildWnd* active = frame ? frame->MDIGetActive() : nullptr;
        nCmdShow = (active && active != this && active->IsZoomed()) || IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    // Maximised or restored, the frame's title names the document or leaves that to the brackets.
    OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* document = GetActiveDocument();
    if (!bAddToTitle || !document) return;
    CString title = document->GetTitle();
    if (m_nWindow > 0) title += FormatString(":%d", m_nWindow);
    SetWindowText(title.c_str());
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CMDIChildWnd::OnMDIActivateMessage(WPARAM wParam, LPARAM lParam)
{
    const HWND activated = reinterpret_cast<HWND>(lParam);
    OnMDIActivate(activated == m_hWnd, CWnd::FromHandle(activated), CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
    return 0;
}

void CMDIChildWnd::OnDestroy()
{
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnChildDestroyed(m_hWnd);
    CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*)
{
    CView* view = GetActiveView();
    if (view) view->OnActivateView(bActivate, view, view);
}
