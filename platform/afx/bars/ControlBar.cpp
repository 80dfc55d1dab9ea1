/*
 * Connects a frame's control bars to Qt widgets: it makes their windows, stacks the fixed bottom
 * bars, hosts floating toolbars and translates user drags into docking calls. A bar's window is
 * created hidden and placed by its style. From then on a bar's position is not stored but read
 * back from its Qt parent and area on each GetDockBarID call. A finished drag goes from the drag
 * watch to CDockContext::EndDrag, which remembers the place and has the frame dock or float the
 * bar; ToggleDocking later reuses those remembered places. Work that depends on Qt finishing an
 * event first is put off with zero-length timers.
 */
#include "ControlBar.h"

#include "BarSite.h"
#include "FrameWnd.h"
#include "WindowWidget.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CObject)
IMPLEMENT_DYNAMIC(CControlBar, CWnd)

UINT AfxDockBarIdOfAlignment(DWORD dwStyle)
{
    // The tests run in this order, so with several bits set the first match wins: top and left
    // together give the top dock bar. No alignment bit gives 0.
    if (dwStyle & CBRS_ALIGN_TOP) return AFX_IDW_DOCKBAR_TOP;
    if (dwStyle & CBRS_ALIGN_BOTTOM) return AFX_IDW_DOCKBAR_BOTTOM;
    if (dwStyle & CBRS_ALIGN_LEFT) return AFX_IDW_DOCKBAR_LEFT;
    if (dwStyle & CBRS_ALIGN_RIGHT) return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

DWORD AfxAlignmentOfDockBarId(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    default: return 0;
    }
}

int AfxDockIndex(UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return 0;
    case AFX_IDW_DOCKBAR_LEFT: return 1;
    case AFX_IDW_DOCKBAR_RIGHT: return 2;
    case AFX_IDW_DOCKBAR_BOTTOM: return 3;
    default: return -1;
    }
}

// The fixed bottom bars.

AfxFixedBarHolder::AfxFixedBarHolder(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
    hide();
}

QSize AfxFixedBarHolder::sizeHint() const
{
    int height = 0;
    // Only widgets that belong to a window of the layer count. isHidden() tells whether the bar
    // itself was hidden, so its height still counts while the holder is invisible; isVisible()
    // would then be false for every bar and the holder could never reappear.
    for (QObject* child : children())
        if (auto* bar = qobject_cast<QWidget*>(child); bar && AfxNearestSite(bar) && !bar->isHidden())
            height += bar->height();
    return QSize(0, height);
}

void AfxFixedBarHolder::Arrange()
{
    int top = 0;
    for (QObject* child : children()) {
        auto* bar = qobject_cast<QWidget*>(child);
        if (!bar || !AfxNearestSite(bar) || bar->isHidden()) continue;
        bar->setGeometry(0, top, width(), bar->height());
        top += bar->height();
    }
    // Changing the height brings a resize event and so another Arrange. That pass finds the same
    // bars and sets the same height, which ends the recursion. Bars 20 and 24 high lie at 0 and 20
    // and give a height of 44.
    setFixedHeight(top);
    setVisible(top > 0);
}

void AfxFixedBarHolder::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    Arrange();
}

bool AfxFixedBarHolder::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the bar has handled the event, so the layout waits for the event
    // loop. With the holder as the timer's context, a pending call is dropped when the holder is
    // destroyed.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, [this] { Arrange(); });
    return QStatusBar::eventFilter(watched, event);
}

void AfxFixedBarHolder::childEvent(QChildEvent* event)
{
    QStatusBar::childEvent(event);
    // A child may still be under construction when it is announced, so only isWidgetType() is
    // asked here; the casts in Arrange wait for the timer.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    if (event->added() || event->removed()) QTimer::singleShot(0, this, [this] { Arrange(); });
}

// Floating toolbars.

AfxFloatingBarHost::AfxFloatingBarHost(QWidget* owner, QToolBar* toolBar)
    : QWidget(owner, Qt::Tool), m_toolBar(toolBar)
{
    setProperty("afxBarHost", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // Adding the toolbar to the layout makes this window its parent, which is how GetDockBarID
    // recognises it as floating.
    layout->addWidget(toolBar);
    setWindowTitle(toolBar->windowTitle());
}

bool AfxFloatingBarHost::event(QEvent* event)
{
    if (event->type() == QEvent::NonClientAreaMouseButtonDblClick && m_toolBar)
        if (AfxWindowSite* site = AfxNearestSite(m_toolBar); site && site->wnd)
            if (auto* bar = dynamic_cast<CControlBar*>(site->wnd); bar && bar->m_pDockContext) {
                // Docking takes the toolbar out of this window, so it waits until the window has
                // finished handling its own event.
                QTimer::singleShot(0, this, [bar] { bar->m_pDockContext->ToggleDocking(); });
                return true;
            }
    return QWidget::event(event);
}

void AfxFloatingBarHost::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window only hidden, so the toolbar inside survives and can be
    // shown again.
    event->ignore();
    hide();
}

// Placing bars in the main window.

HWND AfxMakeToolBarWindow(CControlBar* bar, CFrameWnd* dockSite, DWORD barStyle, const CREATESTRUCT& cs)
{
    // A frame's main window is preferred, then the client widget of the parent in cs.
    // AfxFrameWindow accepts a null dockSite.
    QMainWindow* window = AfxFrameWindow(dockSite);
    QWidget* parent = window ? static_cast<QWidget*>(window)
                      : cs.hwndParent ? AfxClientWidget(AfxWidgetOf(cs.hwndParent))
                                      : nullptr;
    if (!parent) return nullptr;
    auto* toolBar = new AfxWindowWidget<QToolBar>(parent);
    toolBar->translatesInput = false;
    toolBar->setObjectName(QString::number(cs.nID));
    toolBar->setContextMenuPolicy(Qt::DefaultContextMenu);
    toolBar->hide();
    // Outside a frame there are no toolbar areas to drag to, so the bar is neither placed nor
    // watched. Past this block dockSite cannot be null, because window came from it.
    if (!window) {
        toolBar->setMovable(false);
        return AfxHandleOf(toolBar);
    }
    AfxPlaceFixedBar(*dockSite, toolBar, barStyle);
    AfxWatchToolBarDrags(bar, toolBar);
    return AfxHandleOf(toolBar);
}

bool AfxFlyByWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Enter) m_tell(m_id);
    else if (event->type() == QEvent::Leave) m_tell(0);
    // The event is never consumed, so the button still does its own hover drawing.
    return false;
}

QMainWindow* AfxFrameWindow(const CFrameWnd* frame)
{
    return frame && frame->m_hWnd ? qobject_cast<QMainWindow*>(AfxWidgetOf(frame->m_hWnd)) : nullptr;
}

namespace {

// Notices a toolbar the user dragged to another place and tells its dock context once Qt has put
// it there.
class ToolBarDragWatch : public QObject {
public:
    // The toolbar owns the watch, so the filter and its pending timers end with the toolbar.
    ToolBarDragWatch(CControlBar* bar, QToolBar* toolBar) : QObject(toolBar), m_bar(bar), m_toolBar(toolBar) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_before = Place();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The filter sees the release before the toolbar does. Reporting from the event loop
            // lets Qt settle the toolbar in its new place first.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    struct Placement {
        UINT dockBar = 0;
        QRect rect;
        bool operator==(const Placement& other) const { return dockBar == other.dockBar && rect == other.rect; }
    };
    Placement Place() const
    {
        Placement place;
        place.dockBar = m_bar->m_hWnd ? m_bar->GetDockBarID() : 0;
        // Global coordinates make a move show even when the dock bar stays the same, as when a
        // toolbar slides along its row or floats elsewhere.
        place.rect = QRect(m_toolBar->mapToGlobal(QPoint(0, 0)), m_toolBar->size());
        return place;
    }
    void Report()
    {
        if (!m_bar->m_hWnd || !m_bar->m_pDockContext) return;
        auto* window = qobject_cast<QMainWindow*>(m_toolBar->parentWidget());
        const Placement after = Place();
        // A plain click leaves the place unchanged and must not reach the dock context.
        if (after == m_before) return;
        // 0 stays in force for a toolbar that ended outside the areas, and EndDrag takes it as a
        // request to float.
        UINT target = 0;
        if (window && !m_toolBar->isFloating()) {
            switch (window->toolBarArea(m_toolBar)) {
            case Qt::TopToolBarArea: target = AFX_IDW_DOCKBAR_TOP; break;
            case Qt::LeftToolBarArea: target = AFX_IDW_DOCKBAR_LEFT; break;
            case Qt::RightToolBarArea: target = AFX_IDW_DOCKBAR_RIGHT; break;
            case Qt::BottomToolBarArea: target = AFX_IDW_DOCKBAR_BOTTOM; break;
            default: break;
            }
        }
        // QRect's right() and bottom() are the last pixels inside, while a RECT ends one past
        // them: left 10 and width 100 give right() 109 and a RECT right of 110.
        const RECT rect{after.rect.left(), after.rect.top(), after.rect.right() + 1, after.rect.bottom() + 1};
        m_bar->m_pDockContext->EndDrag(target, rect);
    }

    CControlBar* m_bar;
    QToolBar* m_toolBar;
    Placement m_before;
};

}  // namespace

void AfxWatchToolBarDrags(CControlBar* bar, QToolBar* toolBar)
{
    toolBar->installEventFilter(new ToolBarDragWatch(bar, toolBar));
}

// The dock context.

CDockContext::CDockContext(CControlBar* pBar) : m_pBar(pBar), m_pDockSite(pBar ? pBar->m_pDockSite : nullptr) {}

void CDockContext::EndDrag(UINT nDockBarID, const RECT& rect)
{
    if (!m_pDockSite) return;
    if (nDockBarID) {
        // The side and rectangle are kept for ToggleDocking, which docks a floating bar there
        // again.
        m_uMRUDockID = nDockBarID;
        m_rectMRUDockPos = rect;
        m_pDockSite->DockControlBar(m_pBar, nDockBarID, &rect);
    } else {
        m_ptMRUFloatPos = CPoint(rect.left, rect.top);
        // A bar that stood upright floats upright: either vertical side becomes CBRS_ALIGN_LEFT,
        // everything else CBRS_ALIGN_TOP. The multi-row flag is carried over from the dock style.
        const DWORD vertical = m_pBar->GetBarStyle() & CBRS_ORIENT_VERT;
        m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos,
                                     (vertical ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP) |
                                         (m_pBar->m_dwDockStyle & CBRS_FLOAT_MULTI));
    }
    m_pDockSite->RecalcLayout();
}

void CDockContext::ToggleDocking()
{
    if (!m_pDockSite) return;
    if (m_pBar->IsFloating()) {
        // Until a drag has ended on a side, m_uMRUDockID is 0. The first side the dock style
        // allows is then used, without a rectangle.
        const UINT target = m_uMRUDockID ? m_uMRUDockID : AfxDockBarIdOfAlignment(m_pBar->m_dwDockStyle);
        m_pDockSite->DockControlBar(m_pBar, target, m_uMRUDockID ? &m_rectMRUDockPos : nullptr);
    } else {
        m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos);
    }
    m_pDockSite->RecalcLayout();
}

// The bar.

CControlBar::~CControlBar()
{
    // The window goes before the context, because the drag watch on a toolbar reads
    // m_pDockContext.
    DestroyWindow();
    delete m_pDockContext;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwBarStyle = dwStyle & CBRS_ALL;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // A repeated call replaces the allowed sides but keeps the context and the places it
    // remembers. A context made before the bar had a frame receives the frame here.
    m_dwDockStyle = dwDockStyle;
    if (!m_pDockContext) m_pDockContext = new CDockContext(this);
    if (!m_pDockContext->m_pDockSite) m_pDockContext->m_pDockSite = m_pDockSite;
}

BOOL CControlBar::IsFloating() const
{
    return GetDockBarID() == AFX_IDW_DOCKBAR_FLOAT;
}

UINT CControlBar::GetDockBarID() const
{
    if (!m_hWnd) return 0;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    if (auto* toolBar = qobject_cast<QToolBar*>(widget)) {
        // A toolbar can float in two ways: by Qt's own floating state or inside an
        // AfxFloatingBarHost.
        if (toolBar->isFloating() || dynamic_cast<AfxFloatingBarHost*>(toolBar->parentWidget()))
            return AFX_IDW_DOCKBAR_FLOAT;
        auto* window = qobject_cast<QMainWindow*>(toolBar->parentWidget());
        if (!window) return 0;
        switch (window->toolBarArea(toolBar)) {
        case Qt::TopToolBarArea: return AFX_IDW_DOCKBAR_TOP;
        case Qt::LeftToolBarArea: return AFX_IDW_DOCKBAR_LEFT;
        case Qt::RightToolBarArea: return AFX_IDW_DOCKBAR_RIGHT;
        case Qt::BottomToolBarArea: return AFX_IDW_DOCKBAR_BOTTOM;
        default: return 0;
        }
    }
    auto* dock = qobject_cast<QDockWidget*>(widget->parentWidget());
    // A dock widget without features carries a bar that is placed but not docked, so it answers 0,
    // as does a bar with no dock widget around it, such as one in the bottom holder.
    if (!dock || dock->features() == QDockWidget::NoDockWidgetFeatures) return 0;
    if (dock->isFloating()) return AFX_IDW_DOCKBAR_FLOAT;
    auto* window = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (!window) return 0;
    switch (window->dockWidgetArea(dock)) {
    case Qt::TopDockWidgetArea: return AFX_IDW_DOCKBAR_TOP;
    case Qt::LeftDockWidgetArea: return AFX_IDW_DOCKBAR_LEFT;
    case Qt::RightDockWidgetArea: return AFX_IDW_DOCKBAR_RIGHT;
    case Qt::BottomDockWidgetArea: return AFX_IDW_DOCKBAR_BOTTOM;
    default: return 0;
    }
}

CWnd* CControlBar::GetOwner() const
{
    // An owner set explicitly wins, then the frame, and the parent window only for a bar without a
    // frame.
    if (m_pOwner) return m_pOwner;
    return m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetParent();
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    return m_sizeDefault;
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, const char* windowName)
{
    // The frame and bar style must be set before CreateEx, since CreatePlatformWindow reads both.
    // A parent that is no frame leaves m_pDockSite null.
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    m_dwBarStyle = dwStyle & CBRS_ALL;
    // The CBRS bits live in m_dwBarStyle only and are removed here so that they are not taken for
    // window styles.
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
    const CRect rect(0, 0, m_sizeDefault.cx, m_sizeDefault.cy);
    return CreateEx(0, nullptr, windowName, windowStyle, rect, pParentWnd, nID);
}

HWND CControlBar::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    // A bar of this base kind needs a frame's main window to lie in; without one no window is
    // made. AfxMakeToolBarWindow is more lenient and accepts other parents.
    if (!AfxFrameWindow(m_pDockSite)) return nullptr;
    auto* widget = new AfxWindowWidget<QWidget>;
    widget->setMouseTracking(true);
    // Negative sizes are raised to 0, so a cx of -5 gives width 0.
    widget->resize(std::max(cs.cx, 0), std::max(cs.cy, 0));
    widget->hide();
    AfxPlaceFixedBar(*m_pDockSite, widget, m_dwBarStyle);
    return AfxHandleOf(widget);
}
