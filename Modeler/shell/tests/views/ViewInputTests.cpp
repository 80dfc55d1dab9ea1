// The 3D view's input and display: camera drags and the wheel, the cursors they show, view modes,
// fitting, resizing to an image, and the view's own commands with their enable and check rules.
#include "DocumentFixture.h"
#include "FrameWnd.h"

#include "AfxRes.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "RecordingCmdUI.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

namespace {

// Sends mouse messages and commands to the view and reads the outcome from its camera, its count
// of saved cameras, the cursor, the window's size and the state of its commands. SendMessage
// returns after the handler has run, so the next line can check the result. Camera changes are
// mostly checked against the camera read just before the input, which keeps the tests free of
// fixed start values.
class ViewInput : public DocumentFixture {
protected:
    void Mouse(UINT message, UINT flags, int x, int y) { m_view->SendMessage(message, flags, MAKELPARAM(x, y)); }
    // A drag with the right button (and keys) from one point through the others.
    void RightDrag(UINT keys, std::initializer_list<CPoint> points)
    {
        // The list needs at least one point: the first is the press, the others are moves and the
        // last is also the release. The release leaves out MK_RBUTTON, as the button is up by
        // then.
        auto at = points.begin();
        Mouse(WM_RBUTTONDOWN, MK_RBUTTON | keys, at->x, at->y);
        for (++at; at != points.end(); ++at) Mouse(WM_MOUSEMOVE, MK_RBUTTON | keys, at->x, at->y);
        Mouse(WM_RBUTTONUP, keys, points.end()[-1].x, points.end()[-1].y);
    }
    CCamera Camera() const { return m_view->GetCamera(); }
    // The leading :: reaches the free function; without it the name would find this one-argument
    // member and not compile.
    RecordingCmdUI UpdateOf(UINT id) { return ::UpdateOf(m_view, id); }
};

// The width that GetViewAngles also gives is dropped.
void ViewAngles(const CCamera& camera, double& horizontal, double& vertical)
{
    double width = 0;
    camera.GetViewAngles(horizontal, vertical, width);
}

TEST_F(ViewInput, ARightDragTurnsTheCameraByTheDistanceOverTheSmallerSide)
{
    int width = 0;
    int height = 0;
    m_view->GetViewport()->GetSize(width, height);
    const double side = std::min(width, height);
    // The expected angles divide by this side.
    ASSERT_GT(side, 0);
    double horizontal = 0;
    double vertical = 0;
    ViewAngles(Camera(), horizontal, vertical);
    const int saved = m_view->GetSavedCameraCount();

    RightDrag(0, {{50, 50}, {80, 40}});
    double turnedHorizontal = 0;
    double turnedVertical = 0;
    ViewAngles(Camera(), turnedHorizontal, turnedVertical);
    // The smaller side stands for 180 degrees. With a side of 600, 30 pixels to the right take 30
    // * 180 / 600 = 9 degrees off the horizontal angle, and 10 pixels up take 3 off the vertical
    // one.
    EXPECT_NEAR(turnedHorizontal, horizontal - 30 * 180.0 / side, 1e-9);
    EXPECT_NEAR(turnedVertical, vertical - 10 * 180.0 / side, 1e-9);
    EXPECT_EQ(m_view->GetSavedCameraCount(), saved + 1) << "one camera kept per drag";
    EXPECT_EQ(m_view->GetViewport()->m_displaySwitches[25], 0) << "the drag is over";

    // A press and release without a move keeps everything.
    Mouse(WM_RBUTTONDOWN, MK_RBUTTON, 60, 60);
    Mouse(WM_RBUTTONUP, 0, 60, 60);
    EXPECT_EQ(m_view->GetSavedCameraCount(), saved + 1);
    ViewAngles(Camera(), horizontal, vertical);
    EXPECT_EQ(horizontal, turnedHorizontal);
}

TEST_F(ViewInput, AZoomDragStepsByItsDirectionAndTheWheelByWholeNotches)
{
    struct Case {
        const char* what;
        std::function<void()> input;
        double factor;
    };
    // A drag steps once per move, whatever its length: 1 pixel and 39 pixels to the right each
    // give 1.1. Wheel notches of 120 add up before they multiply, so -240 gives 1 - 2 * 0.1 = 0.8
    // and not 0.9 * 0.9 = 0.81. A factor of 3 makes one notch 1 + 3 * 0.1 = 1.3.
    const Case cases[] = {
        {"two moves right", [&] { RightDrag(MK_SHIFT, {{50, 50}, {51, 50}, {90, 70}}); }, 1.1 * 1.1},
        {"a move left", [&] { RightDrag(MK_SHIFT, {{50, 50}, {20, 50}}); }, 0.9},
        {"a vertical move", [&] { RightDrag(MK_SHIFT, {{50, 50}, {50, 90}}); }, 1.0},
        {"less than a notch", [&] { m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0); }, 1.0},
        {"two notches back", [&] { m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0); }, 0.8},
        {"one notch", [&] { m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0); }, 1.1},
        {"one notch of factor 3",
         [&] {
             g_cSystemSettings.m_nWheelFactor = 3;
             m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
             // The setting is global, so it goes back at once; the wheel step after the loop
             // counts on a factor of 1.
             g_cSystemSettings.m_nWheelFactor = 1;
         },
         1.3},
    };
    for (const Case& c : cases) {
        // The cases run on one view and their zooms pile up, so each is measured from the zoom it
        // starts with.
        const double before = Camera().zoom;
        c.input();
        EXPECT_NEAR(Camera().zoom, before * c.factor, 1e-12) << c.what;
    }
    // A step that would make the zoom vanish is dropped.
    CCamera camera = Camera();
    // One notch back would give 0.9 * dbEps; the zoom has to stay exactly dbEps.
    camera.zoom = dbEps;
    m_view->SetCamera(camera);
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_EQ(Camera().zoom, dbEps);
}

TEST_F(ViewInput, PanningMovesTheTargetAndKeepsTheAngles)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    m_view->Redraw();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        UINT button;
        UINT keys;
    };
    // A plain right drag turns the free view but pans an axis view. The last case goes back to
    // standard view 0, so there the pan comes from the middle button alone.
    const Case cases[] = {
        {"control", [] {}, WM_RBUTTONDOWN, MK_CONTROL},
        {"an axis view", [&] { m_view->SetStandardView(3); }, WM_RBUTTONDOWN, 0},
        {"the middle button", [&] { m_view->SetStandardView(0); }, WM_MBUTTONDOWN, 0},
    };
    for (const Case& c : cases) {
        c.setUp();
        m_view->Redraw();
        // Read after setUp, so that a change of standard view does not count as panning.
        const CCamera before = Camera();
        double horizontal = 0;
        double vertical = 0;
        ViewAngles(before, horizontal, vertical);
        const UINT held = c.button == WM_RBUTTONDOWN ? MK_RBUTTON : MK_MBUTTON;
        Mouse(c.button, held | c.keys, 40, 40);
        Mouse(WM_MOUSEMOVE, held | c.keys, 70, 40);
        // Checked before the release, while the drag still owns the cursor.
        EXPECT_EQ(GetCursor(), m_app->LoadCursor(IDC_VIEW_PAN)) << c.what;
        // In the Windows message numbers each button's up message is its down message plus one.
        Mouse(c.button + 1, c.keys, 70, 40);
        const CCamera after = Camera();
        EXPECT_GT(after.GetTarget().Distance(before.GetTarget()), 1.0) << c.what;
        double h = 0;
        double v = 0;
        ViewAngles(after, h, v);
        // Exact equality: a pan must leave the angles untouched, not work them out again with
        // rounding.
        EXPECT_EQ(h, horizontal) << c.what;
        EXPECT_EQ(v, vertical) << c.what;
    }
}

TEST_F(ViewInput, TheWorkPlaneViewIsEnteredOnceAndGivesItsCamerasBack)
{
    m_view->SaveCamera();
    m_view->SaveCamera();
    ASSERT_EQ(m_view->GetSavedCameraCount(), 2);
    m_view->SetViewMode(2);
    EXPECT_EQ(m_view->GetViewMode(), 2);
    // Entering puts the two cameras aside and starts with none.
    EXPECT_EQ(m_view->GetSavedCameraCount(), 0);
    m_view->SaveCamera();
    m_view->SetViewMode(2);
    // A second entry would have put this camera aside too and left 0.
    EXPECT_EQ(m_view->GetSavedCameraCount(), 1) << "entered only once";
    m_view->SetViewMode(4);
    // Leaving brings back the two from before and drops the one saved inside; keeping it would
    // give 3. Two restores then succeed and the third finds nothing.
    EXPECT_EQ(m_view->GetSavedCameraCount(), 2);
    EXPECT_EQ(m_view->RestorePreviousCamera(), 1);
    EXPECT_EQ(m_view->RestorePreviousCamera(), 1);
    EXPECT_EQ(m_view->RestorePreviousCamera(), 0);
}

TEST_F(ViewInput, FittingTakesTheModelsBox)
{
    EXPECT_EQ(m_view->FitToModel(), 0) << "the default body has no faces";
    ASSERT_GT(AddStone(0, 300, 400, 1200), 0);
    ASSERT_EQ(m_view->FitToModel(), 1);
    const CCamera camera = Camera();
    // The view size is the box's diagonal: the root of 90000 + 160000 + 1440000 = 1690000 is 1300.
    // The target's height is the middle of the 1200 high stone, 600.
    EXPECT_NEAR(camera.viewSize, std::sqrt(300.0 * 300 + 400 * 400 + 1200 * 1200), 1e-6);
    EXPECT_NEAR(m_view->GetZoomFactor(), camera.viewSize, 1e-12);
    EXPECT_EQ(camera.zoom, 1.0);
    EXPECT_NEAR(camera.GetTarget().z, 600, 1e-6);
}

TEST_F(ViewInput, ResizingToAnImageGivesTheViewItsProportions)
{
    // The only document window opens maximised; a window the user restored takes the proportions.
    m_view->GetParentFrame()->ShowWindow(SW_RESTORE);
    AfxPumpMessage();
    // One wide and one tall picture, with ratios of 2 and 0.75.
    for (const CSize image : {CSize(400, 200), CSize(300, 400)}) {
        m_view->ResizeToImage(image.cx, image.cy);
        AfxPumpMessage();
        CRect client;
        m_view->GetClientRect(&client);
        ASSERT_GT(client.Height(), 0);
        // The client area has whole pixels, so the ratio can only come close.
        EXPECT_NEAR(double(client.Width()) / client.Height(), double(image.cx) / image.cy, 0.02) << image.cx;
    }
}

TEST_F(ViewInput, ViewCommandsAreEnabledAndCheckedByTheViewsState)
{
    struct Case {
        UINT id;
        int enabled;
        int checked;
    };
    const auto expect = [this](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            const RecordingCmdUI ui = UpdateOf(c.id);
            EXPECT_EQ(ui.enabled, c.enabled) << c.id;
            // A negative value leaves the check mark untested, as for 35040 in the work-plane
            // view.
            if (c.checked >= 0) {
                EXPECT_EQ(ui.checked, c.checked) << c.id;
            }
        }
    };
    // The front view of a model without faces, nothing kept.
    m_view->SetStandardView(3);
    // This has to run before a camera is saved or a stone added: 35012 and 35013 are off here and
    // on in the next block.
    expect({{35043, 1, 1}, {35041, 1, 0}, {35040, 1, 0}, {35030, 1, 1}, {35070, 1, 0}, {35032, 1, 0}, {35012, 0, 0},
            {35013, 0, 0}, {35000, 1, 0}});
    // A camera kept, a solid, shaded.
    m_view->SaveCamera();
    ASSERT_GT(AddStone(0), 0);
    m_view->SetViewMode(4);
    expect({{35012, 1, 0}, {35013, 1, 0}, {35032, 1, 1}, {35030, 1, 0}});
    // The work-plane view.
    m_view->SetViewMode(2);
    expect({{35040, 0, -1}, {35022, 0, 0}, {35027, 0, 0}, {35031, 1, 1}, {35000, 1, 0}});
    // Wire frames with the extension.
    m_view->SetViewMode(1);
    m_view->GetViewport()->SetOption(1, 1);
    // 35030 was checked in the first block; with the option on, the check is at 35070 instead.
    expect({{35070, 1, 1}, {35030, 1, 0}});
}

TEST_F(ViewInput, PickCommandsChangeTheRememberedOptionsWithoutAMainCommand)
{
    // The two start opposite, so one command is seen to clear its option and the other to set its
    // own.
    m_app->m_bFaceset = 1;
    m_app->m_bNavigator = 0;
    EXPECT_EQ(UpdateOf(39401).checked, 1);
    EXPECT_EQ(UpdateOf(39400).checked, 0);
    m_view->SendMessage(WM_COMMAND, 39401);
    m_view->SendMessage(WM_COMMAND, 39400);
    EXPECT_EQ(m_app->m_bFaceset, 0);
    EXPECT_EQ(m_app->m_bNavigator, 1);
    EXPECT_EQ(UpdateOf(39401).checked, 0);
    EXPECT_EQ(UpdateOf(39400).checked, 1);

    // The pick filter is the program's of side 0 while no main command runs.
    m_app->SetPickFilter(0x8 | 0x40 | 0x100000, 1);
    // The list's type is spelled out because a range-for cannot deduce one from nested braces.
    for (const auto& [id, checked] : std::initializer_list<std::pair<UINT, int>>{{39500, 1}, {39501, 0}, {39512, 1},
                                                                                 {39513, 0}})
        EXPECT_EQ(UpdateOf(id).checked, checked) << id;
    EXPECT_EQ(UpdateOf(39512).enabled, 1);
    EXPECT_EQ(UpdateOf(39513).enabled, 0);
}

}  // namespace
