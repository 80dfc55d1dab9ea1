// Trackbars, up-down controls and the tab control on a dialog template, driven by id: program
// writes stay silent, the user's moves reach the parent with the new position already in place, the
// up-down's steps pass its parent's veto, its range and its buddy's text, and a window that takes
// the slider's mouse still moves it by asking for the default processing.
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "RangeControls.h"
#include "Resources.h"
#include "TabCtrl.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QSlider>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kRangeTemplate = 60301;
constexpr int kSlider = 4701;
constexpr int kTallSlider = 4702;
constexpr int kBuddy = 4101;
constexpr int kSpin = 4801;
constexpr int kPlainBuddy = 4102;
constexpr int kPlainSpin = 4802;
constexpr int kTabs = 5000;
// Each up-down follows its edit because UDS_AUTOBUDDY takes the control just before it as the
// buddy; moving an entry would pair it with something else. The text "1,10" on kSpin arrives as
// its range, which the tests read back as 1 to 10. kPlainSpin has no text and so keeps the default
// range, and its edit has the same left edge and width as kBuddy, so that it can serve as a
// measure.
const AfxDialogControl kRangeControls[] = {
    {kSlider, "msctls_trackbar32", "", WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS, 5, 5, 150, 20},
    {kTallSlider, "msctls_trackbar32", "", WS_VISIBLE | WS_TABSTOP | TBS_VERT | TBS_NOTICKS, 160, 5, 20, 80},
    {kBuddy, "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 5, 30, 60, 12},
    {kSpin, "msctls_updown32", "1,10", WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 0, 10, 12},
    {kPlainBuddy, "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 5, 46, 60, 12},
    {kPlainSpin, "msctls_updown32", "", WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT, 70, 46, 10, 12},
    {kTabs, "SysTabControl32", "", WS_VISIBLE | WS_TABSTOP, 5, 62, 150, 40},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 110, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 50, 110, 40, 14},
};
// The 9 is the number of entries in kRangeControls and has to change with that table.
const AfxDialogTemplate kRange = {kRangeTemplate, "Ranges", WS_POPUP | WS_CAPTION, 0, 0, 190, 130, nullptr, 9,
                                  kRangeControls};
const AfxResourceRegistration s_range("KORVEN", kRange);

using Log = std::vector<std::string>;

// A slider whose window takes the button press and the mouse moves, logs where the thumb is then,
// and leaves the rest to the slider.
class TakingSlider : public CSliderCtrl {
public:
    // Not owned. The dialog points it at its own log in OnInitDialog, which has to happen before
    // any mouse message arrives, as both handlers write through it unchecked.
    Log* log = nullptr;
    void OnLButtonDown(UINT, CPoint)
    {
        log->push_back("down at " + std::to_string(GetPos()));
        // Passes on the message being handled, with its original arguments, which is why the
        // handler leaves its parameters unnamed. The thumb moves and the parent is told inside
        // this call, so the entry above it holds the old position and comes first in the log.
        Default();
    }
    void OnMouseMove(UINT, CPoint)
    {
        log->push_back("move at " + std::to_string(GetPos()));
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TakingSlider, CSliderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// Logs every scroll notice with the position the control answers inside the handler, the up-down's
// delta notices (refusing them when asked) and the buddy's changes.
class RangeDialog : public CDialog {
public:
    RangeDialog() : CDialog(kRangeTemplate) {}

    TakingSlider slider;
    CSliderCtrl tall;
    CSpinButtonCtrl spin;
    CSpinButtonCtrl plainSpin;
    CTabCtrl tabs;
    Log log;
    bool refuseSteps = false;

    // The base call comes first because it runs DoDataExchange, which attaches the members to
    // their windows; InsertItem before it would have no tab control to work on.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        slider.log = &log;
        tabs.InsertItem(0, "one");
        tabs.InsertItem(1, "two");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kSlider, slider);
        DDX_Control(pDX, kTallSlider, tall);
        DDX_Control(pDX, kSpin, spin);
        DDX_Control(pDX, kPlainSpin, plainSpin);
        DDX_Control(pDX, kTabs, tabs);
    }
    // Shared by both scroll directions. The position is asked of the control while the notice is
    // still being handled, so "now" proves that the slider had moved before it told the parent.
    // Up-downs fail the cast and get an entry without "now", such as "v 4801 code 4 pos 10". The
    // control must not be null.
    void Scrolled(const char* way, UINT code, UINT pos, CWnd* control)
    {
        std::string entry = std::string(way) + " " + std::to_string(control->GetDlgCtrlID()) + " code " +
                            std::to_string(code) + " pos " + std::to_string(pos);
        if (auto* bar = dynamic_cast<CSliderCtrl*>(control)) entry += " now " + std::to_string(bar->GetPos());
        log.push_back(entry);
    }
    void OnHScroll(UINT code, UINT pos, CWnd* control) { Scrolled("h", code, pos, control); }
    void OnVScroll(UINT code, UINT pos, CWnd* control) { Scrolled("v", code, pos, control); }
    // The notice comes before the step: iPos is the position still in force and iDelta the change
    // proposed. The cast holds because NMUPDOWN begins with its NMHDR. A nonzero result refuses
    // the step, so refuseSteps becomes the answer directly.
    void OnDelta(NMHDR* header, LRESULT* result)
    {
        const auto* step = reinterpret_cast<NMUPDOWN*>(header);
        log.push_back("delta " + std::to_string(header->idFrom) + " from " + std::to_string(step->iPos) + " by " +
                      std::to_string(step->iDelta));
        *result = refuseSteps;
    }
    void OnBuddyChange() { log.push_back("EN_CHANGE"); }
    // Reads the selection inside the handler, so the entry shows the tab already chosen, not the
    // one left.
    void OnTab(NMHDR*, LRESULT*) { log.push_back("TCN_SELCHANGE " + std::to_string(tabs.GetCurSel())); }

    DECLARE_MESSAGE_MAP()
};

// Both up-downs share OnDelta and are told apart by the id in the header. Only kBuddy has its
// changes mapped, so text written to kPlainBuddy leaves no entry.
BEGIN_MESSAGE_MAP(RangeDialog, CDialog)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_NOTIFY(UDN_DELTAPOS, kSpin, OnDelta)
    ON_NOTIFY(UDN_DELTAPOS, kPlainSpin, OnDelta)
    ON_EN_CHANGE(kBuddy, OnBuddyChange)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTab)
END_MESSAGE_MAP()

class RangeControlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // Runs the dialog with the answer, which ends it.
    void Run(const std::function<void(RangeDialog&, CDialogDriver&)>& answer)
    {
        // A new dialog for each run, so positions, ranges and refuseSteps never carry over from
        // one case to the next.
        RangeDialog dialog;
        responder.Then(kRangeTemplate, [&](CDialogDriver& d) {
            // Drops whatever was logged while the dialog was being set up, so that the expected
            // logs hold only what the answer causes.
            dialog.log.clear();
            // A failed ASSERT inside the answer returns from the answer alone; the click on Cancel
            // still follows and ends the modal loop.
            answer(dialog, d);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    CDialogResponder responder;
};

TEST_F(RangeControlTest, SliderWritesAreSilentAndKeepThePositionInTheRange)
{
    Run([](RangeDialog& dialog, CDialogDriver&) {
        EXPECT_EQ(dialog.slider.GetRangeMin(), 0);
        EXPECT_EQ(dialog.slider.GetRangeMax(), 100);
        EXPECT_EQ(dialog.slider.GetPageSize(), 20);
        EXPECT_EQ(dialog.slider.GetLineSize(), 1);
        dialog.slider.SetRange(0, 360, TRUE);
        dialog.slider.SetPos(400);
        EXPECT_EQ(dialog.slider.GetPos(), 360);
        // Narrowing the range pulls the position along: 360 lies above the new upper end and
        // becomes 200.
        dialog.slider.SetRange(10, 200);
        EXPECT_EQ(dialog.slider.GetPos(), 200);
        dialog.slider.SetPos(-5);
        EXPECT_EQ(dialog.slider.GetPos(), 10);
        // The setter returns the page size it replaces. Until one is set, it follows the range as
        // a fifth of its length: 100 / 5 = 20 at first, and (200 - 10) / 5 = 38 here.
        EXPECT_EQ(dialog.slider.SetPageSize(5), 38);
        EXPECT_EQ(dialog.slider.GetPageSize(), 5);
        EXPECT_TRUE(dialog.log.empty());
    });
}

TEST_F(RangeControlTest, UserMovesTellTheParentWithTheNewPositionInPlace)
{
    struct Case {
        const char* name;
        std::function<void(RangeDialog&, CDialogDriver&)> act;
        Log expected;
    };
    // The closing entry of each case carries pos 0, and so does the arrow key's, while the slider
    // itself answers the real position. A handler that trusted the pos argument would jump to 0,
    // so it has to ask the control.
    const Case cases[] = {
        {"a drag, then its release",
         [](RangeDialog&, CDialogDriver& d) { d.Slide(kSlider, 37); },
         {"h 4701 code 5 pos 37 now 37", "h 4701 code 4 pos 37 now 37", "h 4701 code 8 pos 0 now 37"}},
        {"the right arrow key",
         [](RangeDialog& dialog, CDialogDriver& d) {
             // This write is silent, so the log starts with the key. One line of 1 from 10 gives
             // the expected 11.
             dialog.slider.SetPos(10);
             dialog.slider.SetFocus();
             d.Key(VK_RIGHT);
         },
         {"h 4701 code 1 pos 0 now 11", "h 4701 code 8 pos 0 now 11"}},
        {"a vertical slider tells WM_VSCROLL",
         [](RangeDialog&, CDialogDriver& d) { d.Slide(kTallSlider, 90); },
         {"v 4702 code 5 pos 90 now 90", "v 4702 code 4 pos 90 now 90", "v 4702 code 8 pos 0 now 90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](RangeDialog& dialog, CDialogDriver& d) {
            c.act(dialog, d);
            EXPECT_EQ(dialog.log, c.expected);
        });
    }
}

TEST_F(RangeControlTest, TicksCountTheEndsTheFrequencyAndThePositionsSet)
{
    Run([](RangeDialog& dialog, CDialogDriver&) {
        // Both ends count: 0 to 100 at a frequency of 1 gives 101 ticks, and at 10 gives 11.
        EXPECT_EQ(dialog.slider.GetNumTics(), 101u);
        dialog.slider.SetTicFreq(10);
        EXPECT_EQ(dialog.slider.GetNumTics(), 11u);
        EXPECT_TRUE(dialog.slider.SetTic(35));
        // 135 lies beyond the upper end of 100, so no tick is added and the count rises only by
        // the one at 35.
        EXPECT_FALSE(dialog.slider.SetTic(135));
        EXPECT_EQ(dialog.slider.GetNumTics(), 12u);
        dialog.slider.ClearTics();
        // Only the tick set by hand goes; the 11 that come from the frequency stay.
        EXPECT_EQ(dialog.slider.GetNumTics(), 11u);
        EXPECT_EQ(dialog.tall.GetNumTics(), 0u);
    });
}

TEST_F(RangeControlTest, AWindowTakingTheMouseHearsItBeforeTheThumbMoves)
{
    Run([](RangeDialog& dialog, CDialogDriver& d) {
        QWidget* widget = AfxWidgetOf(dialog.slider.m_hWnd);
        QWidget* window = AfxWidgetOf(dialog.m_hWnd);
        // The driver takes points in the dialog's coordinates, so a point along the slider's
        // middle line is mapped from the slider to the dialog.
        const auto at = [&](int x) {
            const QPoint inDialog = widget->mapTo(window, QPoint(x, widget->height() / 2));
            return CPoint(inDialog.x(), inDialog.y());
        };
        d.Mouse(WM_LBUTTONDOWN, at(3));   // on the thumb at the left end
        d.Mouse(WM_MOUSEMOVE, at(widget->width() - 1));
        d.Mouse(WM_LBUTTONUP, at(widget->width() - 1));
        // "move at 0" is logged although the pointer is already at the right end, because the
        // handler runs before the default processing carries the thumb to 100. The release has no
        // handler in TakingSlider and shows only through the parent's notices.
        EXPECT_EQ(dialog.log, (Log{"down at 0", "move at 0", "h 4701 code 5 pos 100 now 100",
                                   "h 4701 code 4 pos 100 now 100", "h 4701 code 8 pos 0 now 100"}));
    });
}

TEST_F(RangeControlTest, UpDownStepsWithinItsRangeAndShowsThePositionInItsBuddy)
{
    struct Case {
        const char* name;
        const char* typed;   // into the buddy first; null: nothing
        int steps;
        bool refuse;
        Log expected;
        const char* shown;
    };
    // The delta notice is sent even when the step can't be made, so the cases at the ends and the
    // refused one log it alone. A step that succeeds writes the buddy first, hence EN_CHANGE
    // before the scroll notices. With "50" typed, outside 1 to 10, the last valid position of 1
    // counts; a step down from there goes nowhere, and the text stays as typed.
    const Case cases[] = {
        {"up from a typed value", "9", 1, false,
         {"delta 4801 from 9 by 1", "EN_CHANGE", "v 4801 code 4 pos 10", "v 4801 code 8 pos 10"}, "10"},
        {"up at the upper end stops", "10", 1, false, {"delta 4801 from 10 by 1"}, "10"},
        {"down at the lower end stops", "1", -1, false, {"delta 4801 from 1 by -1"}, "1"},
        {"a refused step keeps the position", "5", -1, true, {"delta 4801 from 5 by -1"}, "5"},
        {"a text out of range steps from the last position", "50", -1, false,
         {"delta 4801 from 1 by -1"}, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](RangeDialog& dialog, CDialogDriver& d) {
            int lower = 0, upper = 0;
            dialog.spin.GetRange(lower, upper);
            EXPECT_EQ(lower, 1);
            EXPECT_EQ(upper, 10);
            EXPECT_EQ(dialog.spin.GetBuddy(), dialog.GetDlgItem(kBuddy));
            if (c.typed) d.Type(kBuddy, c.typed);
            dialog.refuseSteps = c.refuse;
            // Typing into the buddy logs its own EN_CHANGE entries, which are not part of the
            // step.
            dialog.log.clear();
            d.Spin(kSpin, c.steps);
            EXPECT_EQ(dialog.log, c.expected);
            EXPECT_EQ(d.Text(kBuddy), c.shown);
        });
    }
}

TEST_F(RangeControlTest, UpDownKeepsThePlatformDefaultsAndGroupsThousands)
{
    Run([](RangeDialog& dialog, CDialogDriver& d) {
        int lower = 0, upper = 0;
        dialog.plainSpin.GetRange32(lower, upper);
        EXPECT_EQ(lower, 100);
        EXPECT_EQ(upper, 0);
        dialog.plainSpin.SetPos(50);
        EXPECT_EQ(d.Text(kPlainBuddy), "50");
        d.Spin(kPlainSpin, 1);   // up runs toward the upper end, 0
        EXPECT_EQ(dialog.plainSpin.GetPos(), 49);
        // The range has to be widened first, since 1234 would not fit between 0 and 100.
        dialog.plainSpin.SetRange32(0, 5000);
        dialog.plainSpin.SetPos(1234);
        EXPECT_EQ(d.Text(kPlainBuddy), "1,234");
        d.Type(kPlainBuddy, "abc");
        BOOL failed = FALSE;
        // Text that is no number leaves the last position as the answer and reports the failure
        // through the flag. GetPos has no flag and puts the error in its high word instead, as the
        // last check shows.
        EXPECT_EQ(dialog.plainSpin.GetPos32(&failed), 1234);
        EXPECT_TRUE(failed);
        EXPECT_NE(dialog.plainSpin.GetPos() >> 16, 0);
    });
}

TEST_F(RangeControlTest, AnUpDownAlignedRightSitsInsideItsBuddysOldPlace)
{
    Run([](RangeDialog& dialog, CDialogDriver&) {
        CRect buddy, spin, plain;
        dialog.GetDlgItem(kBuddy)->GetWindowRect(&buddy);
        dialog.spin.GetWindowRect(&spin);
        dialog.GetDlgItem(kPlainBuddy)->GetWindowRect(&plain);
        // The plain edit's up-down has no alignment style, so that edit keeps its full width and
        // marks where the aligned one ended before. The aligned up-down takes its width from the
        // right of its buddy, and its top and height too, whatever its own template entry says.
        EXPECT_EQ(buddy.left, plain.left);
        EXPECT_EQ(buddy.right, spin.left);
        EXPECT_EQ(spin.right, plain.right);
        EXPECT_EQ(spin.top, buddy.top);
        EXPECT_EQ(spin.Height(), buddy.Height());
    });
}

TEST_F(RangeControlTest, TabsOnATemplateTellTheUsersChoiceOnly)
{
    Run([](RangeDialog& dialog, CDialogDriver& d) {
        // Also takes the selection off the first tab, so that the click below is a real change.
        dialog.tabs.SetCurSel(1);
        EXPECT_TRUE(dialog.log.empty());
        CRect first;
        ASSERT_TRUE(dialog.tabs.GetItemRect(0, &first));
        QWidget* widget = AfxWidgetOf(dialog.tabs.m_hWnd);
        const QPoint at = widget->mapTo(AfxWidgetOf(dialog.m_hWnd), QPoint((first.left + first.right) / 2, (first.top + first.bottom) / 2));
        // The press alone chooses the tab; no release is sent.
        d.Mouse(WM_LBUTTONDOWN, CPoint(at.x(), at.y()));
        EXPECT_EQ(dialog.log, (Log{"TCN_SELCHANGE 0"}));

        // With no tab chosen, a click on the first one chooses it as any other.
        EXPECT_EQ(dialog.tabs.SetCurSel(-1), 0);
        EXPECT_EQ(dialog.tabs.GetCurSel(), -1);
        dialog.log.clear();
        d.Mouse(WM_LBUTTONDOWN, CPoint(at.x(), at.y()));
        EXPECT_EQ(dialog.log, (Log{"TCN_SELCHANGE 0"}));
    });
}

}  // namespace
