// The notifying slider: its owner panel hears each press, move and release with the point and the
// slider before the slider moves; a slider without owner moves and tells its parent as a plain one.
#include "DataExchange.h"
#include "DialogResponder.h"
#include "LwRender/settings/NotifySliderCtrl.h"
#include "LwRender/settings/RenderBaseCategory.h"
#include "Resources.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drags two trackbars on one test panel with the mouse and compares the text log the panel keeps.
// The panel is at once the dialog, the owner of the first slider and the parent of both, so owner
// calls and scroll messages land in one log in the order they arrive. Each case opens a fresh
// panel, presses on the thumb, drags to the right end and releases.
constexpr UINT kPanelTemplate = 60401;
constexpr int kOwned = 6006;
constexpr int kFree = 6007;
const AfxDialogControl kPanelControls[] = {
    {kOwned, "msctls_trackbar32", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 150, 20},
    {kFree, "msctls_trackbar32", "", WS_VISIBLE | WS_TABSTOP, 5, 30, 150, 20},
    {2, "BUTTON", "Cancel", WS_VISIBLE, 5, 60, 40, 14},
};
const AfxDialogTemplate kPanel = {kPanelTemplate, "Panel", WS_POPUP | WS_CAPTION, 0, 0, 160, 80, nullptr, 9,
                                  kPanelControls};
const AfxResourceRegistration s_panel("KORVEN", kPanel);

using Log = std::vector<std::string>;

class SliderPanel : public CRenderBaseCategory {
public:
    SliderPanel() : CRenderBaseCategory(kPanelTemplate) {}

    CNotifySliderCtrl owned;
    CNotifySliderCtrl free;
    Log log;

    BOOL OnInitDialog() override
    {
        CRenderBaseCategory::OnInitDialog();
        // Just this slider gets an owner; the other has none, so its drag reaches the log as
        // scroll messages alone.
        owned.m_pOwner = this;
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kOwned, owned);
        DDX_Control(pDX, kFree, free);
    }
    // Reads the position during the call, which is what shows the order: on a drag from 0 to 100
    // the move line says "at 0", and the scroll message after it carries 100.
    void Hook(const char* what, CPoint point, CWnd* slider)
    {
        auto* bar = static_cast<CSliderCtrl*>(slider);
        log.push_back(std::string(what) + " " + std::to_string(slider->GetDlgCtrlID()) + " x " +
                      std::to_string(point.x) + " at " + std::to_string(bar->GetPos()));
    }
    void OnSliderButtonDown(UINT, CPoint point, CWnd* slider) override { Hook("down", point, slider); }
    void OnSliderButtonUp(UINT, CPoint point, CWnd* slider) override { Hook("up", point, slider); }
    void OnSliderMouseMove(UINT, CPoint point, CWnd* slider) override { Hook("move", point, slider); }
    // Logs the position the message carries, not the control's own, so the final line says pos 0
    // while the slider stands at 100.
    void OnHScroll(UINT code, UINT pos, CWnd* control)
    {
        log.push_back("h " + std::to_string(control->GetDlgCtrlID()) + " code " + std::to_string(code) + " pos " +
                      std::to_string(pos));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SliderPanel, CRenderBaseCategory)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

TEST(NotifySliderTest, TheOwnerHearsTheMouseBeforeTheSliderMoves)
{
    ASSERT_TRUE(AfxWinInit());
    struct Case {
        int slider;
        Log expected;
    };
    // The press at x 3 moves nothing, so no scroll line follows it. Code 5 is tracking, 4 the
    // thumb's final place, 8 the end of the drag.
    const Case cases[] = {
        {kOwned,
         {"down 6006 x 3 at 0", "move 6006 x LAST at 0", "h 6006 code 5 pos 100", "up 6006 x LAST at 100",
          "h 6006 code 4 pos 100", "h 6006 code 8 pos 0"}},
        {kFree, {"h 6007 code 5 pos 100", "h 6007 code 4 pos 100", "h 6007 code 8 pos 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        CDialogResponder responder;
        SliderPanel panel;
        responder.Then(kPanelTemplate, [&](CDialogDriver& d) {
            QWidget* widget = AfxWidgetOf(panel.GetDlgItem(c.slider)->m_hWnd);
            const int last = widget->width() - 1;
            const auto at = [&](int x) {
                // The mouse driver takes points in the panel's coordinates, while the owner hears
                // them in the slider's, hence the logged x of 3.
                const QPoint inPanel = widget->mapTo(AfxWidgetOf(panel.m_hWnd), QPoint(x, widget->height() / 2));
                return CPoint(inPanel.x(), inPanel.y());
            };
            d.Mouse(WM_LBUTTONDOWN, at(3));   // on the thumb at the left end
            d.Mouse(WM_MOUSEMOVE, at(last));
            d.Mouse(WM_LBUTTONUP, at(last));
            Log expected = c.expected;
            for (std::string& line : expected)
                if (const auto place = line.find("LAST"); place != std::string::npos)
                    line.replace(place, 4, std::to_string(last));
            EXPECT_EQ(panel.log, expected);
            d.End(IDCANCEL);   // a page's Cancel ends nothing
        });
        EXPECT_EQ(panel.DoModal(), IDCANCEL);
    }
}

}  // namespace
