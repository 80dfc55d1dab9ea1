// Inside the layer: control bars on a frame's Qt main window. Toolbars are QToolBars in the main
// window's toolbar areas, laid out in rows that the frame keeps (a toolbar removed from an area and
// added again keeps no place in Qt); other docked bars are carried by QDockWidgets; fixed bars at
// the bottom lie in the main window's status-bar place, below every dock bar; floating toolbars
// lie in a small tool window of their own. Not part of the layer's interface.
#pragma once

#include "ControlBar.h"

#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QDockWidget;
class QMainWindow;

// The holder of the fixed bottom bars: they lie one above the other across its width.
class AfxFixedBarHolder : public QStatusBar {
public:
    explicit AfxFixedBarHolder(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Lays the visible bars out and hides the holder when none shows.
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
};

// The tool window of a floating toolbar; closing it hides the bar, a double click on its caption
// docks the bar where it was last docked.
class AfxFloatingBarHost : public QWidget {
public:
    AfxFloatingBarHost(QWidget* owner, QToolBar* toolBar);
    QToolBar* toolBar() const { return m_toolBar; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QToolBar> m_toolBar;
};

// What a frame keeps of its docking: the sides it allows, its dock bars and the toolbar rows of
// each dock bar (index 0 top, 1 left, 2 right, 3 bottom).
struct AfxDockSite {
    using Row = std::vector<QPointer<QToolBar>>;
    DWORD sides = 0;
    std::array<std::unique_ptr<CDockBar>, 4> dockBars;
    std::array<std::vector<Row>, 4> rows;
    bool laying = false;
};

// The index 0 to 3 of a dock bar id; -1 for others.
int AfxDockIndex(UINT nDockBarID);

// The frame's main window, or null.
QMainWindow* AfxFrameWindow(const CFrameWnd* frame);
// What the frame keeps of its docking.
AfxDockSite& AfxDockSiteOf(CFrameWnd& frame);
// Places a new bar by its alignment until it is docked: a toolbar in a new last row of its side,
// another bar at the bottom in the holder, else in a dock widget that cannot move.
void AfxPlaceFixedBar(CFrameWnd& frame, QWidget* bar, DWORD barStyle);
// Watches a toolbar so that a drag the user ends reaches its dock context.
void AfxWatchToolBarDrags(CControlBar* bar, QToolBar* toolBar);
// The window of a toolbar: a QToolBar placed in the frame's main window as the bar style says and
// watched for drags, or, in a window that is no frame, a fixed one where its parent puts it; null
// without a parent.
HWND AfxMakeToolBarWindow(CControlBar* bar, CFrameWnd* dockSite, DWORD barStyle, const CREATESTRUCT& cs);

// Tells a toolbar which of its buttons the mouse is over: the button's command on entering it, 0 on
// leaving it.
class AfxFlyByWatch : public QObject {
public:
    AfxFlyByWatch(QObject* button, UINT id, std::function<void(UINT)> tell)
        : QObject(button), m_id(id), m_tell(std::move(tell))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override;

private:
    UINT m_id;
    std::function<void(UINT)> m_tell;
};
