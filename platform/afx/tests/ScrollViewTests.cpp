// A scroll view's bars: shown while the total size exceeds the room left, taking that room from the
// client area, carrying range, page and position; the user's arrows, clicks beside the thumb and
// drags move the view by the line size, the page size and to the thumb; a scroll-bar control left
// alone by its parent keeps its position.
#include "DataExchange.h"
#include "Dialog.h"
#include "Resources.h"
#include "ScrollView.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a real scroll view inside a shown main window and compares what it reports with the Qt
// scroll bars behind its controls; the second part does the same for a bar in a dialog. OnDraw
// stays empty because the tests look at sizes, ranges and positions and not at pixels.
class PlainScrollView : public CScrollView {
public:
    void OnDraw(CDC*) override {}
};

// Reaches the Qt widget behind a scroll-bar control, so that a test can act as the user does and
// read the thumb directly. The control must have its window by then, as the lookup goes through
// m_hWnd.
QScrollBar* QtBar(CScrollBar* bar) { return qobject_cast<QScrollBar*>(AfxWidgetOf(bar->m_hWnd)); }

SCROLLINFO InfoOf(CScrollBar* bar)
{
    SCROLLINFO info;
    bar->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
    return info;
}

// Each test gets a fresh view of 200 x 150, the size its expectations start from. The bars'
// thickness depends on the Qt style, so it is measured at run time and the expected client sizes
// are written with m_barWidth and m_barHeight.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &m_main, 1));
        m_main.ShowWindow(SW_SHOW);
        m_barWidth = QtBar(m_view.GetScrollBarCtrl(SB_VERT))->sizeHint().width();
        m_barHeight = QtBar(m_view.GetScrollBarCtrl(SB_HORZ))->sizeHint().height();
    }
    void TearDown() override
    {
        m_main.DestroyWindow();
        // No event loop runs here, so deletions put off with deleteLater would stay pending;
        // sending the DeferredDelete events carries them out before the next test builds its
        // windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes by the style bit of the bar's control. A hidden bar still has its control, so the
    // pointer can be used while neither bar is shown.
    bool Shown(int bar) { return (m_view.GetScrollBarCtrl(bar)->GetStyle() & WS_VISIBLE) != 0; }
    CRect Client()
    {
        CRect client;
        m_view.GetClientRect(&client);
        return client;
    }

    CWnd m_main;
    // The view deletes itself with its window.
    PlainScrollView& m_view = *new PlainScrollView;
    int m_barWidth = 0;
    int m_barHeight = 0;
};

TEST_F(ScrollViewTest, BarsShowWhereTheTotalExceedsTheRoomAndTakeItFromTheClientArea)
{
    // The narrow cases below rest on this: a width of 198 overflows 200 - m_barWidth only when the
    // bar is wider than 2.
    ASSERT_GT(m_barWidth, 5);
    struct Case {
        CSize total;
        bool horizontal;
        bool vertical;
    };
    // A total equal to the room needs no bar, so 200 x 150 shows none. In the last case the
    // horizontal bar leaves less than 149 in height and so calls up the vertical one as well.
    const Case cases[] = {
        {CSize(200, 150), false, false},
        {CSize(400, 100), true, false},
        {CSize(100, 400), false, true},
        {CSize(400, 300), true, true},
        // The vertical bar narrows the room below a width that fitted the whole window.
        {CSize(198, 400), true, true},
        {CSize(400, 149), true, true},
    };
    // One view takes the cases in turn, so a bar shown for one total must also go away for the
    // next, as the horizontal one does between 400 x 100 and 100 x 400.
    for (const Case& c : cases) {
        m_view.SetScrollSizes(MM_TEXT, c.total);
        EXPECT_EQ(Shown(SB_HORZ), c.horizontal) << c.total.cx << " x " << c.total.cy;
        EXPECT_EQ(Shown(SB_VERT), c.vertical) << c.total.cx << " x " << c.total.cy;
        const CRect client = Client();
        EXPECT_EQ(client.Width(), 200 - (c.vertical ? m_barWidth : 0));
        EXPECT_EQ(client.Height(), 150 - (c.horizontal ? m_barHeight : 0));
    }
}

TEST_F(ScrollViewTest, BarsCarryTheTotalTheRoomInSightAndThePosition)
{
    m_view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
    // 5000 lies past the end: the view holds it to the total less the height in sight, while 300
    // is within reach and is kept.
    m_view.ScrollToPosition(CPoint(300, 5000));
    const CRect client = Client();
    EXPECT_EQ(m_view.GetScrollPosition(), CPoint(300, 800 - client.Height()));
    const SCROLLINFO horizontal = InfoOf(m_view.GetScrollBarCtrl(SB_HORZ));
    EXPECT_EQ(horizontal.nMin, 0);
    // The range counts from 0 to the last unit, hence 999 for a total of 1000. The furthest
    // position is nMax - nPage + 1, for the vertical bar 799 - height + 1 = 800 - height.
    EXPECT_EQ(horizontal.nMax, 999);
    EXPECT_EQ(horizontal.nPage, UINT(client.Width()));
    EXPECT_EQ(horizontal.nPos, 300);
    const SCROLLINFO vertical = InfoOf(m_view.GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(vertical.nMax, 799);
    EXPECT_EQ(vertical.nPage, UINT(client.Height()));
    EXPECT_EQ(vertical.nPos, 800 - client.Height());
    EXPECT_EQ(m_view.GetScrollBarCtrl(SB_VERT)->GetScrollLimit(), 800 - client.Height());

    // A window grown past the total hides the bars and brings the picture back to its origin.
    m_main.MoveWindow(0, 0, 1200, 1000);
    m_view.MoveWindow(0, 0, 1100, 900);
    EXPECT_FALSE(Shown(SB_HORZ));
    EXPECT_FALSE(Shown(SB_VERT));
    EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViewTest, TheUsersBarActionsMoveByLineAndPageAndToTheThumb)
{
    // Page and line sizes differ from each other and between the axes, so a step of the wrong kind
    // or along the wrong axis shows in the position.
    m_view.SetScrollSizes(MM_TEXT, CSize(1000, 2000), CSize(70, 90), CSize(7, 9));
    // Read after the sizes are set, because the horizontal bar they bring up lowers the client
    // area.
    const LONG bottom = 2000 - Client().Height();
    QScrollBar* vertical = QtBar(m_view.GetScrollBarCtrl(SB_VERT));
    QScrollBar* horizontal = QtBar(m_view.GetScrollBarCtrl(SB_HORZ));
    struct Step {
        QScrollBar* bar;
        QAbstractSlider::SliderAction action;
        CPoint expected;
    };
    // Each step starts where the one before ended: a line down gives 9, a page more 99, a line
    // back 90, then 70 and 77 across with y unchanged. A page past the bottom and a line before
    // the left edge move nothing.
    const Step steps[] = {
        {vertical, QAbstractSlider::SliderSingleStepAdd, CPoint(0, 9)},
        {vertical, QAbstractSlider::SliderPageStepAdd, CPoint(0, 99)},
        {vertical, QAbstractSlider::SliderSingleStepSub, CPoint(0, 90)},
        {horizontal, QAbstractSlider::SliderPageStepAdd, CPoint(70, 90)},
        {horizontal, QAbstractSlider::SliderSingleStepAdd, CPoint(77, 90)},
        {vertical, QAbstractSlider::SliderToMaximum, CPoint(77, bottom)},
        {vertical, QAbstractSlider::SliderPageStepAdd, CPoint(77, bottom)},
        {horizontal, QAbstractSlider::SliderToMinimum, CPoint(0, bottom)},
        {horizontal, QAbstractSlider::SliderSingleStepSub, CPoint(0, bottom)},
    };
    for (const Step& step : steps) {
        step.bar->triggerAction(step.action);
        EXPECT_EQ(m_view.GetScrollPosition(), step.expected) << int(step.action);
        EXPECT_EQ(vertical->value(), m_view.GetScrollPosition().y);
        EXPECT_EQ(horizontal->value(), m_view.GetScrollPosition().x);
    }

    // The thumb dragged: the view follows every move, and the thumb stays where it was let go.
    vertical->setSliderDown(true);
    // While the slider is marked as down, Qt reports each new position as a thumb movement, so
    // these calls stand for a drag. Both values lie above the bottom position of at least 1850, so
    // neither is cut.
    vertical->setSliderPosition(400);
    EXPECT_EQ(m_view.GetScrollPosition().y, 400);
    vertical->setSliderPosition(1234);
    EXPECT_EQ(m_view.GetScrollPosition().y, 1234);
    vertical->setSliderDown(false);
    EXPECT_EQ(m_view.GetScrollPosition().y, 1234);
    EXPECT_EQ(vertical->value(), 1234);
}

// A dialog whose scroll bar tells it of every action and which moves the bar only when asked to.
constexpr UINT kBarTemplate = 60391;
constexpr int kBar = 4901;
const AfxDialogControl kBarControls[] = {
    {kBar, "SCROLLBAR", "", WS_VISIBLE | SBS_VERT, 5, 5, 10, 80},
};
const AfxDialogTemplate kBarDialog = {kBarTemplate, "Bar", WS_POPUP | WS_CAPTION, 0, 0, 60, 100, nullptr, 9,
                                      kBarControls};
const AfxResourceRegistration s_barDialog("KORVEN", kBarDialog);

class BarDialog : public CDialog {
public:
    BarDialog() : CDialog(kBarTemplate) {}
    // The codes received, in order, as decimal text; " elsewhere" is added when the message names
    // another control than bar.
    std::vector<std::string> log;
    bool follows = false;
    CScrollBar bar;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kBar, bar); }
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
    {
        log.push_back(std::to_string(nSBCode) + (pScrollBar == &bar ? "" : " elsewhere"));
        // A move of 3 differs from Qt's default single step of 1, so the test can tell this answer
        // from a move made by the bar itself.
        if (follows && nSBCode == SB_LINEDOWN) bar.SetScrollPos(bar.GetScrollPos() + 3);
        (void)nPos;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BarDialog, CDialog)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

TEST(ScrollBarControl, ProgramWritesAreClampedAndTheUsersActionsLeaveThePositionToTheParent)
{
    ASSERT_TRUE(AfxWinInit());
    BarDialog dialog;
    ASSERT_TRUE(dialog.Create(kBarTemplate));
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 200;
    // A range of 0 to 99 with a page of 10 leaves 99 - 10 + 1 = 90 as the furthest position, so
    // 200 is cut to 90 and the call returns the position set.
    EXPECT_EQ(dialog.bar.SetScrollInfo(&info), 90);
    EXPECT_EQ(dialog.bar.GetScrollLimit(), 90);
    dialog.bar.SetScrollPos(-5);
    EXPECT_EQ(dialog.bar.GetScrollPos(), 0);
    EXPECT_TRUE(dialog.log.empty()) << "program writes are silent";

    QScrollBar* qt = QtBar(&dialog.bar);
    qt->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page action sends the parent SB_PAGEDOWN (3) and then SB_ENDSCROLL (8). As follows is
    // still false, nothing sets a position, and both the control and the Qt bar must be back at 0.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"3", "8"}));
    EXPECT_EQ(dialog.bar.GetScrollPos(), 0);
    EXPECT_EQ(qt->value(), 0);
    dialog.follows = true;
    qt->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.bar.GetScrollPos(), 3);
    EXPECT_EQ(qt->value(), 3);

    // Nothing to scroll, with the bar kept: it is disabled, and enabled again with a range.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    // The page is still 10, more than the six units from 0 to 5, so nothing is left to scroll;
    // with 50 the furthest position is 41. SIF_POS is out of the mask, so the 200 in nPos is not
    // applied.
    info.nMax = 5;
    dialog.bar.SetScrollInfo(&info);
    EXPECT_FALSE(qt->isEnabled());
    info.nMax = 50;
    dialog.bar.SetScrollInfo(&info);
    EXPECT_TRUE(qt->isEnabled());
    dialog.DestroyWindow();
}

}  // namespace
