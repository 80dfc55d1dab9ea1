// The frame's side of control bars: its dock bars, docking bars on them (toolbars in rows),
// floating, showing and finding bars, and laying them out.
#include "BarSite.h"
#include "FrameWnd.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Index 0 to 3 means top, left, right, bottom. The two area tables below and the site's rows and
// dockBars share this order, so changing it here means changing it everywhere.
constexpr UINT kDockBarIds[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT,
                                 AFX_IDW_DOCKBAR_BOTTOM};

Qt::ToolBarArea ToolBarAreaOf(int index)
{
    constexpr Qt::ToolBarArea areas[4] = {Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea,
                                          Qt::BottomToolBarArea};
    return areas[index];
}

Qt::DockWidgetArea DockWidgetAreaOf(int index)
{
    constexpr Qt::DockWidgetArea areas[4] = {Qt::TopDockWidgetArea, Qt::LeftDockWidgetArea,
                                             Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea};
    return areas[index];
}

bool IsHorizontal(int index) { return index == 0 || index == 3; }

// Brings the window's layout up to date at once instead of at the next turn of the event loop:
// pending layout requests are delivered, then the layout is computed afresh. Code that reads bar
// positions afterwards, such as RowOfRectangle, depends on this.
void ActivateLayout(QMainWindow* window)
{
    QApplication::sendPostedEvents(window, QEvent::LayoutRequest);
    window->layout()->invalidate();
    window->layout()->activate();
}

// Screen coordinates, the same as the rectangles given for docking. QRect counts its last pixel,
// so a bar at y 100 that is 30 high has bottom() 129.
QRect ScreenRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// The side whose rows hold the toolbar, -1 for none.
int AreaOfToolBar(const AfxDockSite& site, const QToolBar* toolBar)
{
    // The toolbar must not be null: the entry of a destroyed bar is a null QPointer and would
    // compare equal to it.
    for (int area = 0; area < 4; ++area)
        for (const AfxDockSite::Row& row : site.rows[std::size_t(area)])
            if (std::find(row.begin(), row.end(), toolBar) != row.end()) return area;
    return -1;
}

// Sweeps all four sides, also dropping destroyed bars and rows left empty. Row numbers taken
// earlier may no longer hold: with rows {A} and {B, C}, removing A turns {B, C} from row 1 into
// row 0.
void RemoveFromRows(AfxDockSite& site, const QToolBar* toolBar)
{
    for (auto& rows : site.rows) {
        for (AfxDockSite::Row& row : rows)
            std::erase_if(row, [toolBar](const QPointer<QToolBar>& each) { return !each || each == toolBar; });
        std::erase_if(rows, [](const AfxDockSite::Row& row) { return row.empty(); });
    }
}

// Puts the area's toolbars into Qt's area row by row, outermost row first, keeping each bar shown
// or hidden as it was.
void RebuildArea(QMainWindow* window, AfxDockSite& site, int index)
{
    // The shown state is noted before anything is removed, because removeToolBar hides the bar.
    std::vector<std::pair<QToolBar*, bool>> shown;
    for (const AfxDockSite::Row& row : site.rows[std::size_t(index)])
        for (const QPointer<QToolBar>& toolBar : row)
            if (toolBar) shown.emplace_back(toolBar.data(), !toolBar->isHidden());
    for (auto [toolBar, visible] : shown) {
        // The break is found through its toolbar, so it has to go while the bar is still in the
        // window's layout.
        window->removeToolBarBreak(toolBar);
        window->removeToolBar(toolBar);
    }
    const auto& rows = site.rows[std::size_t(index)];
    // Rows are kept nearest the top (left) first; Qt wants the outermost first.
    const bool reversed = index == 2 || index == 3;
    const Qt::ToolBarArea area = ToolBarAreaOf(index);
    bool first = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AfxDockSite::Row& row = rows[reversed ? rows.size() - 1 - i : i];
        // A break separates two rows, so none is put before the first. Bars added after it start
        // on a new line.
        if (!first) window->addToolBarBreak(area);
        first = false;
        for (const QPointer<QToolBar>& toolBar : row) {
            if (!toolBar) continue;  // a bar destroyed since it was docked
            toolBar->setOrientation(IsHorizontal(index) ? Qt::Horizontal : Qt::Vertical);
            window->addToolBar(area, toolBar);
        }
    }
    for (auto [toolBar, visible] : shown) toolBar->setHidden(!visible);
    ActivateLayout(window);
}

// Rebuilds the sides whose rows changed, in side order; the others keep Qt's layout as it is.
void RebuildAreas(QMainWindow* window, AfxDockSite& site, const std::array<bool, 4>& changed)
{
    for (int area = 0; area < 4; ++area)
        if (changed[std::size_t(area)]) RebuildArea(window, site, area);
}

// The row the rectangle's middle falls in, walking the rows from the top (left) and taking the
// first whose far edge lies beyond the middle; -1 when it lies beyond them all.
int RowOfRectangle(const AfxDockSite& site, int index, const QRect& rect)
{
    // Two rows 30 pixels high at y 100 and y 130 have far edges 129 and 159. A rectangle with top
    // 120 and height 20 has its middle at 129, which is not below 128 but is below 158, so the
    // answer is row 1. A middle of 158 or more gives -1.
    const bool horizontal = IsHorizontal(index);
    const int middle = horizontal ? rect.center().y() : rect.center().x();
    const auto& rows = site.rows[std::size_t(index)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int farEdge = INT_MIN;
        for (const QPointer<QToolBar>& toolBar : rows[i]) {
            if (!toolBar || toolBar->isHidden()) continue;
            const QRect bar = ScreenRect(toolBar);
            farEdge = std::max(farEdge, horizontal ? bar.bottom() : bar.right());
        }
        // Rows without a shown bar take no room.
        if (farEdge != INT_MIN && middle < farEdge - 1) return int(i);
    }
    return -1;
}

// A floating toolbar comes back into the main window, shown as its floating window was.
void BringHome(QMainWindow* window, QToolBar* toolBar)
{
    // A toolbar that is not in a floating host is already home and is left alone.
    auto* host = dynamic_cast<AfxFloatingBarHost*>(toolBar->parentWidget());
    if (!host) return;
    // The host's state is what counts: while a toolbar floats, it stays unhidden itself and only
    // its host is shown or hidden.
    const bool shown = !host->isHidden();
    // The toolbar has to leave the host before the host is deleted, since a Qt parent deletes its
    // children. Changing the parent also hides a widget, so the shown state is set again
    // afterwards.
    toolBar->setParent(window);
    toolBar->setHidden(!shown);
    host->deleteLater();
}

// Moves a toolbar from wherever it is, floating or on any side, to a row of the side index. The
// rows are changed first and Qt's layout is rebuilt from them at the end, so the positions read in
// between are still those on the screen.
void DockToolBar(QMainWindow* window, AfxDockSite& site, QToolBar* toolBar, int index, const RECT* lpRect)
{
    BringHome(window, toolBar);
    ActivateLayout(window);
    std::array<bool, 4> changed{};
    // The old side must be looked up before RemoveFromRows forgets it. It needs rebuilding too, as
    // the bar leaves a gap there.
    if (const int from = AreaOfToolBar(site, toolBar); from >= 0) changed[std::size_t(from)] = true;
    changed[std::size_t(index)] = true;
    // Taken out before the row is chosen, so that the bar's own old position plays no part and the
    // row number found below stays valid for the insertion.
    RemoveFromRows(site, toolBar);
    auto& rows = site.rows[std::size_t(index)];
    if (!lpRect) {
        rows.push_back({toolBar});
    } else {
        const QRect rect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
        const int rowIndex = RowOfRectangle(site, index, rect);
        if (rowIndex < 0) {
            rows.push_back({toolBar});
        } else {
            AfxDockSite::Row& row = rows[std::size_t(rowIndex)];
            const bool horizontal = IsHorizontal(index);
            // The bar goes before the first shown bar that starts at or after the rectangle's
            // edge. With bars at left 0, 100 and 200 and a rectangle at 120, it lands before the
            // one at 200; if no bar qualifies, it goes at the row's end.
            auto at = std::find_if(row.begin(), row.end(), [&](const QPointer<QToolBar>& each) {
                if (!each || each->isHidden()) return false;
                const QRect bar = ScreenRect(each);
                return horizontal ? bar.left() >= rect.left() : bar.top() >= rect.top();
            });
            row.insert(at, toolBar);
        }
    }
    RebuildAreas(window, site, changed);
}

QDockWidget* DockWidgetOf(QWidget* bar)
{
    // Being the dock widget's child is not enough, since its title bar widget is one as well; the
    // bar must be its content.
    auto* dock = qobject_cast<QDockWidget*>(bar->parentWidget());
    return dock && dock->widget() == bar ? dock : nullptr;
}

Qt::DockWidgetAreas AllowedAreas(DWORD dockStyle)
{
    Qt::DockWidgetAreas areas;
    if (dockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopDockWidgetArea;
    if (dockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftDockWidgetArea;
    if (dockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightDockWidgetArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomDockWidgetArea;
    return areas;
}

// The dock widget carrying the bar, made when the bar lay fixed so far.
QDockWidget* MakeDockable(QMainWindow* window, CControlBar* pBar, QWidget* bar)
{
    // A dock widget without features is how AfxPlaceFixedBar marks a fixed bar. Such a bar, or one
    // with no dock widget at all, gets a new dock widget with Qt's own title bar; otherwise the
    // existing one is kept and only its features and sides are set again.
    QDockWidget* dock = DockWidgetOf(bar);
    // Read before setWidget, which gives the bar a new parent and so disturbs its shown state.
    const bool wasShown = !bar->isHidden();
    if (!dock || dock->features() == QDockWidget::NoDockWidgetFeatures) {
        QDockWidget* fixedDock = dock;
        dock = new QDockWidget(window);
        dock->setWindowTitle(QString::fromUtf8([pBar] {
            CString title;
            pBar->GetWindowText(title);
            return title;
        }().c_str()));
        // This moves the bar out of the fixed dock widget, which can then be deleted below without
        // taking the bar along.
        dock->setWidget(bar);
        bar->setHidden(!wasShown);
        dock->setHidden(!wasShown);
        if (fixedDock) {
            window->removeDockWidget(fixedDock);
            delete fixedDock;
        }
    }
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                      QDockWidget::DockWidgetClosable);
    dock->setAllowedAreas(AllowedAreas(pBar->m_dwDockStyle));
    // A bar the user drags off its dock, or back, has its frame lay itself out as the frame's own moves do.
    if (!dock->property("afxLaysOutFrame").toBool()) {
        // This function runs on each docking and floating of the bar; the property makes sure that
        // the signal is connected only once per dock widget.
        dock->setProperty("afxLaysOutFrame", true);
        // The connection keeps the window handle and looks the frame up when the signal comes,
        // rather than holding a pointer to the frame object.
        const HWND site = pBar->m_pDockSite && pBar->m_pDockSite->m_hWnd ? pBar->m_pDockSite->m_hWnd : nullptr;
        QObject::connect(dock, &QDockWidget::topLevelChanged, dock, [site] {
            if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(site))) frame->RecalcLayout();
        });
    }
    return dock;
}

// The size a bar asks for where it goes (index -1: floating), taken before Qt lays it out there.
QSize WantedBarSize(CControlBar* pBar, int index)
{
    // A floating bar has no side to tell its direction, so its style does. FloatControlBar
    // therefore sets the alignment before it asks for the size.
    const bool horizontal = index < 0 ? (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0 : IsHorizontal(index);
    const CSize size = pBar->CalcFixedLayout(FALSE, horizontal);
    // A bar without a usable size yields an invalid QSize, for which ApplyBarSize does nothing.
    if (size.cx <= 0 || size.cy <= 0) return QSize();
    const QSize wanted(size.cx, size.cy);
    if (AfxWindowSite* site = AfxSiteOf(pBar->m_hWnd)) site->preferredSize = wanted;
    return wanted;
}

void ApplyBarSize(QMainWindow* window, QDockWidget* dock, const QSize& size, int index)
{
    if (!size.isValid()) return;
    // Floating, the content is sized first and the dock widget then fits itself around it.
    if (index < 0) {
        dock->widget()->resize(size);
        dock->adjustSize();
        return;
    }
    // Only the depth is asked for; the length along the side is left to Qt. A size of 200 × 40
    // asks for a height of 40 at the top and a width of 200 on the left.
    const bool horizontal = IsHorizontal(index);
    ActivateLayout(window);
    window->resizeDocks({dock}, {horizontal ? size.height() : size.width()}, horizontal ? Qt::Vertical : Qt::Horizontal);
}

AfxFixedBarHolder* HolderOf(QMainWindow* window)
{
    // statusBar() makes a plain status bar when the window has none, so the cast tells whether the
    // holder is in place. One holder serves all bars fixed at the bottom.
    if (auto* holder = dynamic_cast<AfxFixedBarHolder*>(window->statusBar())) return holder;
    auto* holder = new AfxFixedBarHolder(window);
    window->setStatusBar(holder);
    return holder;
}

}  // namespace

AfxDockSite& AfxDockSiteOf(CFrameWnd& frame)
{
    return *frame.m_pDockSite;
}

// Places a bar for which docking was not enabled, in one of three ways: a toolbar gets a new row
// on its side, another bar aligned to the bottom goes into the holder in the status bar's place,
// and the rest get a dock widget that the user can't move, float or close.
void AfxPlaceFixedBar(CFrameWnd& frame, QWidget* bar, DWORD barStyle)
{
    QMainWindow* window = AfxFrameWindow(&frame);
    if (auto* toolBar = qobject_cast<QToolBar*>(bar)) {
        // A toolbar without an alignment goes to the top, as the negative index is raised to 0.
        const int index = std::max(0, AfxDockIndex(AfxDockBarIdOfAlignment(barStyle)));
        AfxDockSite& site = AfxDockSiteOf(frame);
        auto& rows = site.rows[std::size_t(index)];
        // Added before RebuildArea is called, because that lays the side out from these rows.
        rows.push_back({toolBar});
        if (index == 2 || index == 3) {
            // The new row is Qt's outermost on these sides: the side is laid anew.
            RebuildArea(window, site, index);
            return;
        }
        // On the top and left the new row is Qt's innermost: it follows the rows already there.
        const bool visible = !toolBar->isHidden();
        const Qt::ToolBarArea area = ToolBarAreaOf(index);
        // The range ends before the row just added, which is what makes end() - 1 valid. Rows
        // whose bars are all destroyed don't count, so no break is put before the first real row.
        const bool barsBefore = std::any_of(rows.begin(), rows.end() - 1, [](const AfxDockSite::Row& row) {
            return std::any_of(row.begin(), row.end(), [](const QPointer<QToolBar>& each) { return !each.isNull(); });
        });
        if (barsBefore) window->addToolBarBreak(area);
        toolBar->setOrientation(IsHorizontal(index) ? Qt::Horizontal : Qt::Vertical);
        window->addToolBar(area, toolBar);
        toolBar->setHidden(!visible);
        ActivateLayout(window);
        return;
    }
    if (barStyle & CBRS_ALIGN_BOTTOM) {
        bar->setParent(HolderOf(window));
        return;
    }
    // The dock widget's layout needs a smallest size of its content.
    bar->setMinimumSize(1, 1);
    auto* dock = new QDockWidget(window);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* noTitle = new QWidget(dock);
    noTitle->setFixedSize(0, 0);
    // An empty title widget takes the place of Qt's title bar, which would otherwise show above
    // the bar.
    dock->setTitleBarWidget(noTitle);
    dock->setWidget(bar);
    const int index = AfxDockIndex(AfxDockBarIdOfAlignment(barStyle));
    window->addDockWidget(DockWidgetAreaOf(index < 0 ? 0 : index), dock);
}

// Finds the toolbar by searching the rows. The three results are written only when TRUE is
// returned, and hidden bars count towards nIndex.
BOOL AfxGetToolBarPlace(CControlBar* pBar, UINT& nDockBarID, int& nRow, int& nIndex)
{
    if (!pBar || !pBar->m_hWnd || !pBar->m_pDockSite) return FALSE;
    const auto* toolBar = qobject_cast<QToolBar*>(AfxWidgetOf(pBar->m_hWnd));
    const AfxDockSite& site = AfxDockSiteOf(*pBar->m_pDockSite);
    for (int area = 0; area < 4 && toolBar; ++area)
        for (std::size_t row = 0; row < site.rows[std::size_t(area)].size(); ++row) {
            const AfxDockSite::Row& bars = site.rows[std::size_t(area)][row];
            const auto found = std::find(bars.begin(), bars.end(), toolBar);
            if (found == bars.end()) continue;
            nDockBarID = kDockBarIds[area];
            nRow = int(row);
            nIndex = int(found - bars.begin());
            return TRUE;
        }
    return FALSE;
}

void AfxDockBarsInRows(CFrameWnd* pFrame, UINT nDockBarID, const std::vector<std::vector<CControlBar*>>& rows)
{
    QMainWindow* window = AfxFrameWindow(pFrame);
    const int index = AfxDockIndex(nDockBarID);
    // Does nothing for an id that names no side, or for a side that EnableDocking has not made a
    // dock bar for.
    if (!window || index < 0 || !pFrame->GetDockBar(nDockBarID)) return;
    AfxDockSite& site = AfxDockSiteOf(*pFrame);
    std::array<bool, 4> changed{};
    changed[std::size_t(index)] = true;
    for (const auto& row : rows) {
        AfxDockSite::Row bars;
        for (CControlBar* bar : row) {
            auto* toolBar = bar && bar->m_hWnd ? qobject_cast<QToolBar*>(AfxWidgetOf(bar->m_hWnd)) : nullptr;
            // Null entries, bars without a window and bars that are not toolbars are passed over;
            // a row left with none is not added.
            if (!toolBar) continue;
            BringHome(window, toolBar);
            // Same order as in DockToolBar: find the old side, then remove. A toolbar named again
            // in a later row moves there, as removing it takes it out of the earlier one.
            if (const int from = AreaOfToolBar(site, toolBar); from >= 0) changed[std::size_t(from)] = true;
            RemoveFromRows(site, toolBar);
            bar->SetBarStyle((bar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) |
                             AfxAlignmentOfDockBarId(nDockBarID));
            bars.push_back(toolBar);
        }
        if (!bars.empty()) site.rows[std::size_t(index)].push_back(bars);
    }
    // Qt's layout is rebuilt once for all the moves, including the sides that lost bars.
    RebuildAreas(window, site, changed);
}

// The site exists from construction on, which is why the members below use it without a null
// check.
CFrameWnd::CFrameWnd() : m_pDockSite(std::make_unique<AfxDockSite>()) {}

// Defined here, where AfxDockSite is a complete type, as deleting it requires.
CFrameWnd::~CFrameWnd() = default;

CDockBar* CFrameWnd::CreateDockBar(UINT nDockBarID)
{
    return new CDockBar(this, nDockBarID);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // Sides add up over several calls: CBRS_ALIGN_TOP and later CBRS_ALIGN_LEFT leaves both
    // enabled. A dock bar already made is kept, so pointers to it stay valid.
    m_pDockSite->sides |= dwDockStyle & CBRS_ALIGN_ANY;
    for (int index = 0; index < 4; ++index)
        if ((m_pDockSite->sides & AfxAlignmentOfDockBarId(kDockBarIds[index])) && !m_pDockSite->dockBars[std::size_t(index)])
            m_pDockSite->dockBars[std::size_t(index)].reset(CreateDockBar(kDockBarIds[index]));
}

CDockBar* CFrameWnd::GetDockBar(UINT nDockBarID) const
{
    const int index = AfxDockIndex(nDockBarID);
    return index < 0 ? nullptr : m_pDockSite->dockBars[std::size_t(index)].get();
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, const RECT* lpRect)
{
    // Without a dock bar the id is 0, which leaves the choice of side to the bar's styles.
    DockControlBar(pBar, pDockBar ? pDockBar->GetDockBarID() : 0, lpRect);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, const RECT* lpRect)
{
    QMainWindow* window = AfxFrameWindow(this);
    if (!window || !pBar || !pBar->m_hWnd) return;
    // The bar's present alignment wins if docking allows it; otherwise an allowed side is taken. A
    // bar styled CBRS_TOP that may dock only at the bottom has no common bit here, so the next
    // line gives AFX_IDW_DOCKBAR_BOTTOM.
    if (!nDockBarID) nDockBarID = AfxDockBarIdOfAlignment(pBar->GetBarStyle() & pBar->m_dwDockStyle);
    if (!nDockBarID) nDockBarID = AfxDockBarIdOfAlignment(pBar->m_dwDockStyle);
    const int index = AfxDockIndex(nDockBarID);
    if (index < 0 || !GetDockBar(nDockBarID)) return;
    const DWORD alignment = AfxAlignmentOfDockBarId(nDockBarID);
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | alignment);
    QWidget* bar = AfxWidgetOf(pBar->m_hWnd);
    if (auto* toolBar = qobject_cast<QToolBar*>(bar)) {
        // Only toolbars use lpRect; other bars have no rows to be put in.
        DockToolBar(window, *m_pDockSite, toolBar, index, lpRect);
        return;
    }
    QDockWidget* dock = MakeDockable(window, pBar, bar);
    // A bar the user put on this side stays where Qt put it.
    if (!dock->isFloating() && window->dockWidgetArea(dock) == DockWidgetAreaOf(index)) return;
    const QSize size = WantedBarSize(pBar, index);
    dock->setFloating(false);
    window->addDockWidget(DockWidgetAreaOf(index), dock);
    ApplyBarSize(window, dock, size, index);
    ActivateLayout(window);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    QMainWindow* window = AfxFrameWindow(this);
    if (!window || !pBar || !pBar->m_hWnd) return;
    const DWORD alignment = (dwStyle & CBRS_ORIENT_VERT) ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    pBar->SetBarStyle((pBar->GetBarStyle() & ~CBRS_ALIGN_ANY) | alignment | CBRS_FLOATING);
    QWidget* bar = AfxWidgetOf(pBar->m_hWnd);
    if (auto* toolBar = qobject_cast<QToolBar*>(bar)) {
        const bool visible = !toolBar->isHidden();
        // The side is looked up before the removal, and the removal comes before RebuildArea,
        // which would otherwise put the bar back on that side.
        const int from = AreaOfToolBar(*m_pDockSite, toolBar);
        RemoveFromRows(*m_pDockSite, toolBar);
        auto* host = dynamic_cast<AfxFloatingBarHost*>(toolBar->parentWidget());
        // A toolbar that floats already keeps its host and is only turned and moved.
        if (!host) {
            window->removeToolBarBreak(toolBar);
            window->removeToolBar(toolBar);
            if (from >= 0)
                RebuildArea(window, *m_pDockSite, from);
            else
                ActivateLayout(window);
            host = new AfxFloatingBarHost(window, toolBar);
        }
        toolBar->setOrientation(alignment == CBRS_ALIGN_LEFT ? Qt::Vertical : Qt::Horizontal);
        // The toolbar stays unhidden inside the host, and the host alone carries the shown state,
        // as BringHome and ShowControlBar expect.
        toolBar->setHidden(false);
        host->adjustSize();
        host->move(point.x, point.y);
        host->setVisible(visible);
        return;
    }
    QDockWidget* dock = MakeDockable(window, pBar, bar);
    const QSize size = WantedBarSize(pBar, -1);
    // A dock widget just made belongs to no side yet. It is added to the window's top side before
    // it is made to float.
    if (window->dockWidgetArea(dock) == Qt::NoDockWidgetArea) window->addDockWidget(Qt::TopDockWidgetArea, dock);
    dock->setFloating(true);
    ApplyBarSize(window, dock, size, -1);
    dock->move(point.x, point.y);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (!pBar || !pBar->m_hWnd) return;
    QWidget* bar = AfxWidgetOf(pBar->m_hWnd);
    if (auto* host = dynamic_cast<AfxFloatingBarHost*>(bar->parentWidget())) {
        bar->setHidden(false);
        host->setVisible(bShow != FALSE);
    } else if (QDockWidget* dock = DockWidgetOf(bar)) {
        // Bar and dock widget are switched together, because MakeDockable reads the shown state
        // from the bar.
        bar->setVisible(bShow != FALSE);
        dock->setVisible(bShow != FALSE);
    } else {
        bar->setVisible(bShow != FALSE);
    }
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    if (!m_hWnd) return nullptr;
    auto* bar = dynamic_cast<CControlBar*>(GetDescendantWindow(int(nID)));
    // A bar with this id that belongs to another frame, such as one nested in this one, is not
    // returned.
    return bar && bar->m_pDockSite == this ? bar : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Laying the bars out resizes the client, which asks for a layout again.
    if (m_pDockSite->laying) return;
    // Covers only the bars' layout; it is cleared before the pane is moved. The pane comes last
    // because the client area it fills is known only once the bars are laid out.
    m_pDockSite->laying = true;
    if (QMainWindow* window = AfxFrameWindow(this)) ActivateLayout(window);
    m_pDockSite->laying = false;
    CWnd* pane = AfxDirectChild(this, int(AFX_IDW_PANE_FIRST));
    if (!pane) return;
    CRect client;
    GetClientRect(&client);
    pane->MoveWindow(client);
}

// The same guarded layout of the bars, but no pane is fitted to the client area.
void CMDIFrameWnd::RecalcLayout(BOOL)
{
    if (m_pDockSite->laying) return;
    m_pDockSite->laying = true;
    if (QMainWindow* window = AfxFrameWindow(this)) ActivateLayout(window);
    m_pDockSite->laying = false;
}
