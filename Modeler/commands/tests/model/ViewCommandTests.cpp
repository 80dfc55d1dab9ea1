/*
 * Drives view commands on the fixture's view and checks what they leave in the camera, the
 * prompts, the viewport's section clip and the pixels on screen. Commands start by id through
 * Execute, take mouse input through DispatchEvent or SendMessage, and finish by themselves, by Esc
 * or by EndCommand. A panel met on the way is modal, so its answer has to be queued in a
 * CDialogResponder before the call that opens it; Pending() back at 0 proves that the answer was
 * used. Tests that compare pixels pump messages first, so that the window is painted before it is
 * grabbed.
 */
#include "Lib/Camera.h"
#include "CommandFixture.h"
#include "Lib/DisplayList.h"
#include "shell/FileKinds.h"
#include "Lib/GLViewport.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "Helper.h"
#include "KitModel.h"
#include "ViewCommands.h"
#include "Wnd.h"

#include <cmath>

namespace {

class ViewCommandTest : public CommandFixture {
protected:
    // Reads the camera afresh at each call, so the quotient of two calls measures what a command
    // did between them, whatever the zoom was at the start.
    double Zoom() const { return m_view->GetCamera().zoom; }

    // A 100 x 50 x 30 block, shaded and seen from the front, filling the view: for the sections.
    void ShowABlockFromTheFront()
    {
        // ASSERT macros return from the function they stand in, which is why this helper has to be
        // void.
        ASSERT_TRUE(AddStone(0, 100, 50, 30));
        m_view->SetViewMode(4);
        m_view->SetStandardView(3);
        // A view direction without a z part is horizontal, so different heights in the block fall
        // on different rows of the screen. The section tests rely on that to probe below and above
        // a cut.
        ASSERT_NEAR(m_view->GetViewport()->GetViewDirection().z, 0.0, 1e-9);
        m_view->FitToModel();
        m_view->Redraw();
    }

    // Whether the view's picture shows at the point what it shows at the left end of that row, beside the
    // block: the background.
    bool BackgroundAt(CPoint at)
    {
        // Lets queued messages, the repaint among them, be handled before the window is grabbed;
        // otherwise the pixels could still show the picture before the last change.
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        // The pixels lie row after row. In a picture 600 wide the point (30, 20) is pixel 20 * 600
        // + 30 = 12030 and is compared with pixel 12005, column 5 of the same row, which must
        // therefore lie clear of the block.
        const std::size_t row = std::size_t(at.y) * std::size_t(width);
        return pixels[row + std::size_t(at.x)] == pixels[row + 5];
    }
};

TEST_F(ViewCommandTest, ZoomStepsAndClickedZoomsGoTheWayTheirNamesSay)
{
    struct Case {
        std::vector<int> ids;
        // The zoom after the case divided by the zoom before it. Three steps in give 1.2 * 1.2 *
        // 1.2 = 1.728, and one in and one out give 1.2 * 0.8 = 0.96, so a step out does not undo a
        // step in exactly.
        double factor;
    };
    // 一段階拡大 and 一段階縮小 at once; 縮小 and 拡大 at the clicked point.
    const Case cases[] = {{{35004, 35004, 35004}, 1.728}, {{35004, 35005}, 0.96}, {{35005}, 0.8},
                          {{35002}, 0.5},                 {{35003}, 2.0}};
    for (const Case& c : cases) {
        const double before = Zoom();
        for (int id : c.ids) {
            CCommandManager::Execute(UINT(id));
            // These two commands wait for a point and need the click to act; the step commands
            // have done their work when Execute returns.
            if (id == 35002 || id == 35003) CCommandManager::DispatchEvent(m_view, 513, 0, 20, 20);
        }
        EXPECT_NEAR(Zoom() / before, c.factor, 1e-9) << c.ids.front();
        // Id 0 means that no command is running: the zooms have to end by themselves, or the next
        // case would start on top of an unfinished one.
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

TEST_F(ViewCommandTest, RotateStepAddsByTheSmallerSide)
{
    // The size asked for need not be the size the viewport gets, so the real one is read back
    // below and the expected angle is worked out from it.
    m_view->ResizeToImage(600, 400);
    int width = 0, height = 0;
    m_view->GetViewport()->GetSize(width, height);
    double h0 = 0, v0 = 0, w0 = 0;
    m_view->GetCamera().GetViewAngles(h0, v0, w0);
    CCommandManager::Execute(35015);
    double h1 = 0, v1 = 0, w1 = 0;
    m_view->GetCamera().GetViewAngles(h1, v1, w1);
    // The step is 5760 degrees divided by the shorter side in pixels, as much as a drag of 32
    // pixels turns at the 180 / side per pixel of the drag test. A shorter side of 400 gives 14.4
    // degrees.
    EXPECT_NEAR(v1 - v0, 5760.0 / std::min(width, height), 1e-9);
    if (std::min(width, height) == 400) {
        EXPECT_NEAR(v1 - v0, 14.4, 1e-9);
    }
    EXPECT_NEAR(h1, h0, 1e-9);
}

TEST_F(ViewCommandTest, DragsTurnAndZoomWhileTheButtonIsHeld)
{
    int width = 0, height = 0;
    m_view->GetViewport()->GetSize(width, height);
    // Dragging over the length of the shorter side turns the view by 180 degrees. With a side of
    // 400 the drag below, 30 pixels right and 10 down, turns it by 13.5 and 4.5 degrees.
    const double side = std::min(width, height);
    double h0 = 0, v0 = 0, w0 = 0;
    m_view->GetCamera().GetViewAngles(h0, v0, w0);

    CCommandManager::Execute(35022);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20607);
    CCommandManager::DispatchEvent(m_view, 513, 1, 100, 100);
    // Switch 25 and the second prompt mark the time the button is held: both change on the press
    // and go back on the release.
    EXPECT_EQ(m_view->GetDisplaySwitch(25), 1);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20842);
    CCommandManager::DispatchEvent(m_view, 512, 1, 130, 110);
    // The release comes at the point of the last move, so it adds no turn and the whole drag
    // counts as 30 by 10 pixels.
    CCommandManager::DispatchEvent(m_view, 514, 0, 130, 110);
    double h1 = 0, v1 = 0, w1 = 0;
    m_view->GetCamera().GetViewAngles(h1, v1, w1);
    // The signs differ: a drag to the right lowers the horizontal angle, a drag downwards raises
    // the vertical one.
    EXPECT_NEAR(h1, h0 - 30 * 180.0 / side, 1e-9);
    EXPECT_NEAR(v1, v0 + 10 * 180.0 / side, 1e-9);
    EXPECT_EQ(m_view->GetDisplaySwitch(25), 0);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20607);
    // A move without the button turns nothing.
    CCommandManager::DispatchEvent(m_view, 512, 0, 200, 200);
    double h2 = 0, v2 = 0, w2 = 0;
    m_view->GetCamera().GetViewAngles(h2, v2, w2);
    // Compared exactly, without a tolerance, because the camera must not have been touched at all.
    EXPECT_EQ(h2, h1);
    // The turning command goes on waiting for the next drag after a release, so it has to be ended
    // before the zoom is tried.
    CCommandManager::EndCommand();

    // The drag zoom: right grows by a tenth per move, left shrinks.
    const double zoom = Zoom();
    CCommandManager::Execute(35020);
    CCommandManager::DispatchEvent(m_view, 513, 1, 100, 100);
    CCommandManager::DispatchEvent(m_view, 512, 1, 110, 100);
    CCommandManager::DispatchEvent(m_view, 514, 0, 120, 100);
    // Two steps of 1.1 make 1.21: one for the move from 100 to 110, the other for the release at
    // 120, which lies further right again and so counts like a move.
    EXPECT_NEAR(Zoom() / zoom, 1.21, 1e-9);
    CCommandManager::EndCommand();
}

TEST_F(ViewCommandTest, SpinSettingsTurnTheViewAtEveryTick)
{
    double h0 = 0, v0 = 0, w0 = 0;
    m_view->GetCamera().GetViewAngles(h0, v0, w0);
    CDialogResponder responder;
    // The first opening shows the values the view starts with: off, 5 and 100. The click then
    // ticks the box, and the typed 0 and 50 become the vertical step and the timer's interval.
    responder.Then(1082, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4301), 0);
        EXPECT_EQ(d.Text(4101), "5");
        EXPECT_EQ(d.Text(4103), "100");
        d.Click(4301);
        d.Type(4102, "0");
        d.Type(4103, "50");
        d.Click(IDOK);
    });
    CCommandManager::Execute(35022);
    // Opened while command 35022 is running. SendMessage comes back after the modal panel has
    // closed, so the settings can be read straight away.
    m_view->SendMessage(WM_COMMAND, 39302);
    EXPECT_EQ(responder.Pending(), 0);
    const AutoRotation& spin = m_view->GetAutoRotation();
    EXPECT_EQ(spin.on, 1);
    EXPECT_EQ(spin.horizontal, 5);
    EXPECT_EQ(spin.vertical, 0);
    EXPECT_EQ(AfxGetTimerElapse(m_view->m_hWnd, 1), 50u);
    // The ticks are sent by hand, so the test neither waits for the clock nor depends on it. Three
    // ticks of 5 degrees make the 15 expected below.
    for (int tick = 0; tick < 3; ++tick) m_view->SendMessage(WM_TIMER, 1);
    double h1 = 0, v1 = 0, w1 = 0;
    m_view->GetCamera().GetViewAngles(h1, v1, w1);
    EXPECT_NEAR(h1 - h0, 15.0, 1e-9);
    EXPECT_NEAR(v1, v0, 1e-9);
    EXPECT_NEAR(w1, w0, 1e-9);
    // Another timer's tick turns nothing.
    m_view->SendMessage(WM_TIMER, 2);
    double h2 = 0, v2 = 0, w2 = 0;
    m_view->GetCamera().GetViewAngles(h2, v2, w2);
    EXPECT_EQ(h2, h1);

    // Switched off, the timer stops; Cancel keeps what the view has.
    responder.Then(1082, [](CDialogDriver& d) {
        // The vertical step is 0 by now, and the box shows a zero as empty text.
        EXPECT_EQ(d.Text(4102), "");
        // A click toggles the box. It opens ticked from the first run, so this one switches the
        // rotation off.
        d.Click(4301);
        d.Click(IDOK);
    });
    m_view->SendMessage(WM_COMMAND, 39302);
    EXPECT_EQ(m_view->GetAutoRotation().on, 0);
    EXPECT_EQ(AfxGetTimerElapse(m_view->m_hWnd, 1), 0u);
    responder.Then(1082, [](CDialogDriver& d) {
        // Ticks the box again and then cancels: the rotation would be on afterwards if Cancel took
        // over the panel's state.
        d.Click(4301);
        d.Click(IDCANCEL);
    });
    m_view->SendMessage(WM_COMMAND, 39302);
    EXPECT_EQ(m_view->GetAutoRotation().on, 0);
    CCommandManager::EndCommand();
}

TEST_F(ViewCommandTest, SectionOnTheFramesZAxisCutsTheBlockWhereItIsPressed)
{
    ShowABlockFromTheFront();
    CGLViewport* viewport = m_view->GetViewport();
    // The probes lie 10 units below and above the cut at height 15, inside the block of height 30,
    // so the cut must take away exactly one of them.
    const CPoint below = viewport->ModelToScreen(CCoord(0, 0, 5));
    const CPoint above = viewport->ModelToScreen(CCoord(0, 0, 25));
    const CPoint cut = viewport->ModelToScreen(CCoord(0, 0, 15));
    // Both probes have to show the block before the cut, or finding background there later would
    // prove nothing.
    ASSERT_FALSE(BackgroundAt(below));
    ASSERT_FALSE(BackgroundAt(above));

    // The section goes by Esc, by a change of the document and by a step back.
    enum class Removal { Escape, DocumentChange, StepBack };
    struct Case {
        int reverse;
        bool belowShown, aboveShown;
        Removal removal;
    };
    const Case cases[] = {
        {0, true, false, Removal::Escape},
        {1, false, true, Removal::Escape},
        {0, true, false, Removal::DocumentChange},
        {1, false, true, Removal::StepBack},
    };
    for (const Case& c : cases) {
        const int switch18 = m_view->GetDisplaySwitch(18);
        CDialogResponder responder;
        responder.Then(1541, [&](CDialogDriver& d) {
            d.Click(5209);
            // A click toggles, so the state of a box is read first and it is clicked just where it
            // differs from what the case wants.
            if (d.Check(5220)) d.Click(5220);
            if (d.Check(5219) != c.reverse) d.Click(5219);
            d.Click(4401);
            d.Click(IDOK);
        });
        CCommandManager::Execute(35028);
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20607);
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cut.x, cut.y));
        // The clip is already on with the press; the pixels are looked at after the release.
        EXPECT_EQ(viewport->GetSectionClip(), 1);
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cut.x, cut.y));
        EXPECT_EQ(BackgroundAt(below), !c.belowShown) << c.reverse;
        EXPECT_EQ(BackgroundAt(above), !c.aboveShown) << c.reverse;

        // The whole block again, and the switch as the command found it.
        m_view->SetDisplaySwitch(18, switch18 ? 0 : 1);
        if (c.removal == Removal::Escape) {
            m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
            EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        } else {
            // Step back goes out as event 0x1406 and a change of the document as 0x140B. Both take
            // the section away but leave the command running, hence the EndCommand after the
            // checks.
            CCommandManager::DispatchEvent(m_view, c.removal == Removal::StepBack ? 0x1406 : 0x140B, 2, 0, 0);
        }
        EXPECT_EQ(viewport->GetSectionClip(), 0);
        EXPECT_EQ(m_view->GetDisplaySwitch(18), switch18);
        EXPECT_FALSE(BackgroundAt(below));
        EXPECT_FALSE(BackgroundAt(above));
        if (c.removal != Removal::Escape) CCommandManager::EndCommand();
    }
}

// A section option names the plane the section lies in: the prompt for a picked frame and the frame-plane panel
// the parameter key reopens name the same plane, and the plane chosen there is the one cut.
TEST_F(ViewCommandTest, TheSectionPlaneIsNamedAlikeInItsPanelsAndPrompts)
{
    // The two panels share ids but not their meaning: option 5207 of the section's panel is 5208
    // in the frame-plane panel, and 5209 there is 5207 here. Comparing ids across the panels
    // without this table would match the wrong planes.
    const struct {
        int option;        // in the section's own panel
        UINT framePrompt;  // with the frame picked
        int framePanel;    // the same plane in the frame-plane panel
    } cases[] = {{5207, 20774, 5208}, {5208, 20775, 5209}, {5209, 20773, 5207}};
    ShowABlockFromTheFront();
    CGLViewport* viewport = m_view->GetViewport();
    const CPoint below = viewport->ModelToScreen(CCoord(0, 0, 5));
    const CPoint above = viewport->ModelToScreen(CCoord(0, 0, 25));
    const CPoint cut = viewport->ModelToScreen(CCoord(0, 0, 15));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        for (const bool pickedFrame : {true, false}) {
            CDialogResponder responder;
            responder.Then(1541, [&](CDialogDriver& d) {
                d.Click(c.option);
                // The check state is turned into a bool so that it compares with the wanted one;
                // the click follows where they differ.
                if (bool(d.Check(5220)) != pickedFrame) d.Click(5220);
                d.Click(4401);
                d.Click(IDOK);
            });
            CCommandManager::Execute(35028);
            for (int i = 0; i < 5; ++i) AfxPumpMessage();
            EXPECT_EQ(responder.Pending(), 0);
            if (pickedFrame) {
                EXPECT_EQ(CCommandManager::GetEntryPrompt(1), c.framePrompt);
            } else {
                // An ASSERT, because the parameter event below makes sense just while the section
                // waits for its point.
                ASSERT_EQ(CCommandManager::GetEntryPrompt(1), 20607u);
                // Reopened in the frame-plane panel the plane keeps its name; XY平面 chosen there cuts across Z.
                responder.Then(1024, [&](CDialogDriver& d) {
                    EXPECT_TRUE(d.Check(c.framePanel));
                    // In this panel 5207 is the plane that the section's own panel calls 5209, the
                    // one the test above cuts with. Whatever option the case began with, the cut
                    // has to follow this later choice.
                    d.Click(5207);
                    d.Click(IDOK);
                });
                CCommandManager::DispatchEvent(m_view, 0x140A, 0, 0, 0);
                EXPECT_EQ(responder.Pending(), 0);
                for (int i = 0; i < 5; ++i) AfxPumpMessage();
                EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20607u);
                m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cut.x, cut.y));
                m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cut.x, cut.y));
                EXPECT_FALSE(BackgroundAt(below)) << "the block below the level cut stays";
                EXPECT_TRUE(BackgroundAt(above)) << "and above it is cut away";
            }
            // With the frame still to be picked the section is left unfinished, so Esc ends it
            // before the next round.
            if (CCommandManager::GetCurrentId() == 35028u) m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
            EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        }
    }
}

TEST_F(ViewCommandTest, SectionOptionsCancelledEndTheSectionAndTheMainCommandResumes)
{
    CCommandManager::Execute(kMainA);
    CDialogResponder responder;
    responder.Then(1541, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CCommandManager::Execute(35028);
    EXPECT_EQ(responder.Pending(), 0);
    // The section interrupts kMainA without ending it; after Cancel that command is the current
    // one again, and no clip is left in the viewport.
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));
    EXPECT_EQ(m_view->GetViewport()->GetSectionClip(), 0);
}

TEST_F(ViewCommandTest, EachStandardViewLooksFromTheSideItsNameSays)
{
    ASSERT_GT(AddStone(0), 0);
    struct Case {
        UINT id;
        const char* name;
        // Unit vector from the target to the eye. The plan looks down, so its eye is above the
        // target at (0, 0, 1).
        CCoord towardsTheEye;
    };
    const Case cases[] = {{35041, "plan", {0, 0, 1}},   {35042, "bottom", {0, 0, -1}}, {35043, "front", {0, -1, 0}},
                          {35044, "back", {0, 1, 0}},   {35045, "right", {1, 0, 0}},   {35046, "left", {-1, 0, 0}}};
    for (const Case& c : cases) {
        CCommandManager::Execute(c.id);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << c.name;
        const CCamera& camera = m_view->GetCamera();
        const CCoord eye = camera.GetEye().Minus(camera.GetTarget());
        const double length = std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
        // Guards the divisions below. Scaling to length 1 leaves the direction alone to be
        // compared, whatever the camera's distance.
        ASSERT_GT(length, 0) << c.name;
        EXPECT_NEAR(eye.x / length, c.towardsTheEye.x, 1e-9) << c.name;
        EXPECT_NEAR(eye.y / length, c.towardsTheEye.y, 1e-9) << c.name;
        EXPECT_NEAR(eye.z / length, c.towardsTheEye.z, 1e-9) << c.name;
    }
}

TEST_F(ViewCommandTest, FitToAPickedStoneCentresIt)
{
    const int first = AddStone(0);
    // A second stone is needed: with one alone, a fit to the whole model would centre it too and
    // pass for a fit to the picked one.
    ASSERT_TRUE(first && AddStone(2000));
    m_view->SetStandardView(1);
    m_view->FitToModel();
    m_view->Redraw();
    double box[6] = {};
    // The call returns the mode it replaces, which is put back once the box is read so that later
    // calls find it unchanged.
    const int mode = rbSetMcMode(1);
    raBBoundBox(first, box);
    rbSetMcMode(mode);
    // The box holds the three lowest coordinates and then the three highest, so this is the middle
    // of the stone's top side, projected to the pixel that is clicked.
    const CPoint at = m_view->GetViewport()->ModelToScreen(
        CCoord((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, box[5]));
    CCommandManager::Execute(35014);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 35014u);
    CCommandManager::DispatchEvent(m_view, 513, 0, at.x, at.y);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    const CCoord target = m_view->GetCamera().GetTarget();
    EXPECT_NEAR(target.x, (box[0] + box[3]) / 2, 1e-6);
    EXPECT_NEAR(target.y, (box[1] + box[4]) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(m_view->GetCamera().zoom, 1.0);
}

TEST_F(ViewCommandTest, NormalOfAFaceGivesTheViewAngles)
{
    struct Case {
        double normal[3];
        double horizontal;
        double vertical;
    };
    // The horizontal angle is the normal's direction in the XY plane, the vertical one its rise
    // above it. (0, 1, -1) points along +Y, which is 90, and falls as far as it runs, which is
    // -45; its length need not be 1. A vertical normal has no direction in the plane and gets -90.
    const Case cases[] = {
        {{0, 0, 1}, -90, 90},
        {{1, 0, 0}, 0, 0},
        {{0, -1, 0}, -90, 0},
        {{0, 1, -1}, 90, -45},
    };
    for (const Case& c : cases) {
        double h = 0, v = 0;
        CViewCommand35027::AnglesOfNormal(c.normal, h, v);
        EXPECT_NEAR(h, c.horizontal, 1e-9);
        EXPECT_NEAR(v, c.vertical, 1e-9);
    }
}

TEST_F(ViewCommandTest, ZoomWindowStepsBackAndRefusesAPointRectangle)
{
    CCommandManager::Execute(kMainA);
    CCommandManager::Execute(35000);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20839);
    CCommandManager::DispatchEvent(m_view, 513, 0, 10, 10);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20840);
    // Stepping back drops the first corner, so the command asks for it again instead of ending.
    CCommandManager::DispatchEvent(m_view, 0x1406, 0, 0, 0);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(1), 20839);
    // Two clicks on one pixel: a beep, and the zoom stays.
    const double before = Zoom();
    // Emptied first, so that the beep found below comes from these two clicks.
    m_messages.Clear();
    CCommandManager::DispatchEvent(m_view, 513, 0, 10, 10);
    CCommandManager::DispatchEvent(m_view, 513, 0, 10, 10);
    EXPECT_EQ(Zoom(), before);
    ASSERT_FALSE(m_messages.Messages().empty());
    EXPECT_TRUE(m_messages.Messages().back().beep);
    // The main command resumes.
    EXPECT_EQ(CCommandManager::GetCurrentId(), UINT(kMainA));
    // A rectangle of one row: its width decides.
    CCommandManager::Execute(35000);
    int width = 0, height = 0;
    m_view->GetViewport()->GetSize(width, height);
    CCommandManager::DispatchEvent(m_view, 513, 0, 0, 20);
    CCommandManager::DispatchEvent(m_view, 513, 0, width / 2, 20);
    // The zoom grows by the view's width over the rectangle's. width / 2 is cut to a whole pixel,
    // so the expected value divides by the same whole number: 601 gives 601 / 300, not 2.
    EXPECT_NEAR(Zoom() / before, double(width) / (width / 2), 1e-9);
}

TEST_F(ViewCommandTest, TheZoomRectangleFollowsTheMouseInTheViewsPicture)
{
    const COLORREF pen = m_document->GetDisplayList()->Colour(DA_RUBBER_BAND).ToColorRef();
    // Whether the pixel (or one beside it) has the pen's colour in the view's picture as the screen shows it.
    const auto penAt = [&](int x, int y) {
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        // Looks at the pixel and its eight neighbours, which allows for an edge drawn one pixel
        // off. The indices are not checked, so a point has to lie at least one pixel inside the
        // picture.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (pixels[std::size_t(y + dy) * std::size_t(width) + std::size_t(x + dx)] == pen) return true;
        return false;
    };
    // The document window's first layout (it opens maximized) settles before the drag, as it has on screen.
    for (int i = 0; i < 5; ++i) AfxPumpMessage();
    CCommandManager::Execute(35000);
    CCommandManager::DispatchEvent(m_view, WM_LBUTTONDOWN, 0, 20, 20);
    const struct {
        int x, y;   // the mouse
    } moves[] = {{100, 80}, {60, 120}};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << "mouse at " << move.x << "," << move.y);
        CCommandManager::DispatchEvent(m_view, WM_MOUSEMOVE, 0, move.x, move.y);
        // The probes are the middles of three edges between the corner (20, 20) and the mouse. For
        // the mouse at (100, 80) they are (60, 20), (100, 50) and (60, 80).
        EXPECT_TRUE(penAt((20 + move.x) / 2, 20)) << "the top edge";
        EXPECT_TRUE(penAt(move.x, (20 + move.y) / 2)) << "the right edge";
        EXPECT_TRUE(penAt((20 + move.x) / 2, move.y)) << "the bottom edge";
    }
    // The second rectangle reaches from x 20 to 60, so the pen's colour at x 100 could just be a
    // remnant of the first.
    EXPECT_FALSE(penAt(100, 50)) << "the first rectangle's right edge is gone";
    CCommandManager::DispatchEvent(m_view, WM_LBUTTONDOWN, 0, 60, 120);
    EXPECT_FALSE(penAt(40, 20)) << "the rectangle is gone with the zoom";
}

TEST_F(ViewCommandTest, VrmlExportCancelKeepsTheFolderAndTheNextDialogOpensWhereTheLastWent)
{
    const CString folder = GetFolderOfKind(18);
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CCommandManager::Execute(30054);
    EXPECT_EQ(GetFolderOfKind(18), folder);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);

    AddStone(0);
    const std::string path = PathOf("stone.wrl");
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        // A full path is typed, so the folder remembered for kind 18 becomes the one the file went
        // to.
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(30054);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(GetFolderOfKind(18), CString(Files().string()));
    CString initial;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        // Copied out while the dialog is open, because it is gone by the time Execute returns.
        initial = static_cast<CFileDialog&>(d.Dialog()).m_ofn.lpstrInitialDir;
        d.Click(IDCANCEL);
    });
    CCommandManager::Execute(30054);
    EXPECT_EQ(initial, CString(Files().string()));
}

}  // namespace
