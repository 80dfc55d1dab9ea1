// The length and angle dimension commands: the dimension each places for picked points and a cursor, the input
// each refuses, the plane that cannot carry a length, the switch of axis, the reflex angle, and the dimensions
// added to the model, marking the document modified and coming back from the saved file.
#include "AngleDimensionCommand.h"
#include "CircleDimensionCommands.h"
#include "DeleteDimensionCommand.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "panels/DlgDimension35060.h"
#include "panels/DlgDimension35065.h"
#include "EditDimensionCommand.h"
#include "LeaderDimensionCommand.h"
#include "LengthDimensionCommand.h"
#include "Lib/MirrorModel.h"
#include "PickQueue.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <deque>
#include <filesystem>
#include <memory>

namespace {

// Feeds the dimension commands model points from a queue and prepared panel answers, then reads
// the dimension from the command and the stored ones from the document's display list. Place only
// computes the dimension for a cursor position; the click after it makes the command store it or
// write it back. Answers must be queued before the event that opens their panel. Click suits
// commands that need just a point, while ClickAt goes through a real pixel, for commands that look
// for a dimension under the cursor and so need a fitted, redrawn view.
template <class Member>
using DimensionUnderTest = QueuedPicks<Member>;

using Length = DimensionUnderTest<CLengthDimensionCommand>;
using Angle = DimensionUnderTest<CAngleDimensionCommand>;
using Circle = DimensionUnderTest<CCircleDimensionCommand>;
using Leader = DimensionUnderTest<CLeaderDimensionCommand>;

// Handed to Place and Preview as the direction that goes with the cursor point. It runs along Z,
// square to the XY plane in which the tests measure.
const CCoord kDown(0, 0, 1);

class DimensionCommandTest : public CommandFixture {
protected:
    // Unit 0 makes the dimension texts read in millimetres, such as 1000.00 for a length of 1000.
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_cSystemSettings.SetUnit(0);
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                               1, 0));
        // Making the frame and the body changes the document too, so the flag is cleared here and
        // a later IsModified speaks of the dimensions alone.
        m_document->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        // The settings object is global, so a unit left changed would reach the tests that follow.
        g_cSystemSettings.SetUnit(m_settings.unit);
        CommandFixture::TearDown();
    }

    // The point is queued before the event, because the command takes it from there while handling
    // the press. The pixel (10,10) is the same for each click and says nothing about the point.
    template <class Command>
    void Click(Command& command, const CCoord& point)
    {
        command.clicks.push_back(point);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    }

    // Starts a length dimension on the two points with the plane chosen on the panel; the plane of the current
    // frame completes at once, the three points of position 5 are clicked.
    void StartLength(Length& command, const CCoord& first, const CCoord& second, int position,
                     std::vector<CCoord> planePoints = {}, CDialogResponder::Answer again = nullptr)
    {
        // Both values are set before the start, so each case begins from the same plane choice
        // whatever the command would begin with.
        command.m_nPosition = 0;
        command.m_bSelectFrame = 0;
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        Click(command, first);
        // The second point opens the plane panel, so its answer is queued before that click. The
        // buttons are numbered from 5207: position 0 presses 5207 and position 5 presses 5212.
        responder.Then(IDD_FRAME_SELECT, [position](CDialogDriver& d) {
            d.Click(5207 + position);
            d.Click(IDOK);
        });
        // Queued behind the first answer, for the cases where the plane is refused and the panel
        // opens a second time during the events below.
        if (again) responder.Then(IDD_FRAME_SELECT, again);
        Click(command, second);
        if (position <= 2) command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        for (const CCoord& point : planePoints) Click(command, point);
    }

    // Asks for items by index from 0 until none comes back. The pointers lead to the model's own
    // dimensions, so a test can watch an edit through them, but they must not be used once a
    // dimension is deleted.
    std::vector<CDimension3D*> Dimensions(CModelerDoc* document) const
    {
        std::vector<CDimension3D*> found;
        CModel* model = document->GetDisplayList()->GetModel();
        for (int i = 0; model->FindItem(i); ++i) found.push_back(model->FindItem(i));
        return found;
    }

    // Lengths from (100, y, 20) to (900, y, 20) with their lines on the points, over a plate, seen from above.
    void ShowLengthsFromAbove(const std::vector<double>& ys)
    {
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[500,0,0]} #l{1000} #l{600} #l{10} $Block;", 1, 0));
        CDisplayList* list = m_document->GetDisplayList();
        for (const double y : ys) {
            CDimension3D dimension;
            dimension.m_nKind = 1;
            dimension.m_ptFirst = CCoord(100, y, 20);
            dimension.m_ptSecond = CCoord(900, y, 20);
            // The line lies on the measured points themselves, with no offset, so a click at any x
            // between 100 and 900 at that y meets it.
            dimension.m_ptOrigin = dimension.m_ptText = CCoord(500, y, 20);
            dimension.m_vecDirection = CVector(0, 1, 0);
            dimension.m_vecTextDirection = CVector(0, 1, 0);
            // No command computes these dimensions, so value and text are filled in by hand: 900 -
            // 100 = 800.
            dimension.m_dValue = 800;
            dimension.m_text.text = "800.00";
            list->GetModel()->AddDimensionFor(list, &dimension);
        }
        // The plate and the added dimensions are only preparation; clearing the flag leaves it to
        // the command under test to set it.
        m_document->SetModifiedFlag(FALSE);
        // ClickAt turns model points into pixels through this viewport, so the view is turned,
        // fitted and redrawn before the first click.
        m_view->SetStandardView(1);
        m_view->FitToModel();
        m_view->GetViewport()->m_displaySwitches[17] = 1;
        m_view->Redraw();
    }
    // A click in the view at the model point.
    template <class Command>
    int ClickAt(Command& command, const CCoord& at)
    {
        // The pixel holds only for the view as it stands now; after a change of view the same
        // model point has to be converted again.
        const CPoint pixel = m_view->GetViewport()->ModelToScreen(at);
        return command.HandleEvent(m_view, kEventLButtonDown, 0, pixel.x, pixel.y);
    }

    // Beeps are recorded in the same list as message boxes and are left out here; the tests count
    // them with Beeps.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const RecordedMessage& m : m_messages.Messages())
            if (!m.beep) boxes.push_back(std::string(m.text));
        return boxes;
    }

    CDialogResponder responder;
};

TEST_F(DimensionCommandTest, ALengthOnTheXYPlaneIsAddedOnTheCursorsSide)
{
    Length command(35050);
    StartLength(command, CCoord(0, 0, 0), CCoord(1000, 0, 0), 0);
    // Step 3 means that both points and the plane are accepted and the command is waiting for the
    // cursor.
    ASSERT_EQ(command.GetStep(), 3);
    EXPECT_EQ(responder.Pending(), 0);
    // The measured line lies on y = 0 and the cursor at y = -200, so the offset is 200 and the
    // direction points to negative Y.
    ASSERT_TRUE(command.Place(CCoord(500, -200, 0), kDown));
    const CDimension3D& placed = command.Dimension();
    EXPECT_EQ(placed.m_text.text, "1000.00");
    EXPECT_NEAR(placed.m_dOffset, 200, 1e-9);
    EXPECT_NEAR(placed.m_vecDirection.y, -1, 1e-9) << "the line lies on the cursor's side";
    EXPECT_NEAR(placed.m_ptOrigin.y, -200, 1e-9);
    // Placing has built the dimension but stored nothing; only the click below adds it and marks
    // the document.
    EXPECT_FALSE(m_document->IsModified());
    Click(command, CCoord(500, -200, 0));
    EXPECT_EQ(command.GetStep(), 0);
    const std::vector<CDimension3D*> added = Dimensions(m_document);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->m_nKind, 1);
    EXPECT_EQ(added[0]->m_text.text, "1000.00");
    EXPECT_EQ(added[0]->ownAttribute, 1) << "drawn in the dimension colour";
    EXPECT_TRUE(m_document->IsModified()) << "a close without saving asks";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DimensionCommandTest, LengthsThatCannotBeMeasuredAreAskedForAgain)
{
    const CString refused = "指定された平面では寸法を生成できません";
    // The second case differs only in height: seen in the XY plane its points coincide, so neither
    // axis has a length to measure. In the last case the points (0,0), (1,1) and (2,2) lie on one
    // line and span no plane.
    const struct {
        const char* what;
        int id;
        CCoord first, second;
        int position;
        std::vector<CCoord> planePoints;
        bool plane;   // refused at the plane: the message, and the plane panel offered again
    } cases[] = {
        {"identical points", 35050, {5, 5, 0}, {5, 5, 0}, 0, {}, false},
        {"along an axis, one point above the other", 35051, {5, 5, 0}, {5, 5, 80}, 0, {}, false},
        {"points along the plane's normal", 35050, {0, 0, 0}, {0, 0, 100}, 0, {}, true},
        {"three plane points on one line", 35050, {0, 0, 0}, {100, 0, 0}, 5, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        std::vector<int> offered;
        Length command(c.id);
        // These inputs are refused at the second point, before the plane panel would open, so no
        // answer is queued for it.
        if (!c.plane) {
            command.HandleEvent(m_view, kEventStart, 0, 0, 0);
            Click(command, c.first);
            Click(command, c.second);
            EXPECT_EQ(command.GetStep(), 1) << "the second point is asked again";
        } else {
            // The panel offered again after the refusal is cancelled here, back to the second point.
            StartLength(command, c.first, c.second, c.position, c.planePoints, [&](CDialogDriver& d) {
                // Runs while the panel is open, inside StartLength, so the captured references are
                // still alive. It notes the step at which the plane is asked for again; cancelling
                // then ends the round.
                offered.push_back(command.GetStep());
                d.Click(IDCANCEL);
            });
            EXPECT_EQ(offered, std::vector<int>{2});
        }
        EXPECT_EQ(Beeps(), 1u);
        // Refused points give just the beep, while a refused plane also shows the message.
        EXPECT_EQ(Boxes(), c.plane ? std::vector<std::string>{std::string(refused)} : std::vector<std::string>{});
        EXPECT_TRUE(Dimensions(m_document).empty());
    }
}

TEST_F(DimensionCommandTest, AlongAnAxisTheCursorChoosesTheAxis)
{
    // The points are 100 apart in X and 50 in Y. The cursor (50,-200) is within their X range but
    // 200 outside in Y, so X is measured: 100. The cursor (250,25) is 150 outside in X, so Y is
    // measured: 50. The slanted distance, about 111.80, is expected in no case.
    const struct {
        CCoord cursor;
        double value;
    } cases[] = {
        {{50, -200, 0}, 100},   // mainly across X: along X
        {{250, 25, 0}, 50},     // mainly along X: along Y
        {{50, 300, 0}, 100},
    };
    for (const auto& c : cases) {
        Length command(35051);
        StartLength(command, CCoord(0, 0, 0), CCoord(100, 50, 0), 0);
        ASSERT_EQ(command.GetStep(), 3);
        ASSERT_TRUE(command.Place(c.cursor, kDown));
        EXPECT_NEAR(command.Dimension().m_dValue, c.value, 1e-9);
        EXPECT_EQ(command.Dimension().m_bAxisAligned, 1);
    }
}

TEST_F(DimensionCommandTest, AnAngleReadsTheReflexAngleWhenItsLegsTurnAwayFromTheViewer)
{
    // The angle depends on the side the legs are seen from, so the view is fixed before the first
    // command starts.
    m_view->SetStandardView(1);
    // From (100,0) to (0,100) is a quarter turn counter-clockwise, 90 degrees. With the legs
    // exchanged the same way round covers the rest, 360 - 90 = 270. Moving the cursor to the
    // opposite side, as in the third case, leaves the value at 90.
    const struct {
        const char* what;
        CCoord first, second, cursor;
        const char* text;
    } cases[] = {
        {"legs counter-clockwise seen from above", {100, 0, 0}, {0, 100, 0}, {50, 50, 0}, "90.00ﾟ"},
        {"legs the other way", {0, 100, 0}, {100, 0, 0}, {-50, -50, 0}, "270.00ﾟ"},
        {"cursor in the vertical angle", {100, 0, 0}, {0, 100, 0}, {-50, -50, 0}, "90.00ﾟ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Angle command(35052);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        Click(command, CCoord(0, 0, 0));
        Click(command, c.first);
        Click(command, c.second);
        ASSERT_EQ(command.GetStep(), 3);
        ASSERT_TRUE(command.Place(c.cursor, kDown));
        EXPECT_EQ(command.Dimension().m_text.text, c.text);
        const CCoord text = command.Dimension().m_ptText;
        // The vertex is the origin, so both positions serve as vectors from it, and a positive
        // scalar product means that text and cursor lie on the same side.
        EXPECT_GT(text.x * c.cursor.x + text.y * c.cursor.y, 0) << "the arc stands on the cursor's side";
        Click(command, c.cursor);
        EXPECT_EQ(command.GetStep(), 0);
    }
    // The document is shared by the rounds, so the three dimensions add up.
    EXPECT_EQ(Dimensions(m_document).size(), 3u);
}

TEST_F(DimensionCommandTest, AnglesOfNoDirectionAreAskedForAgain)
{
    // The vertex is step 0, the first leg step 1 and the second leg step 2; the expected step is
    // that of the refused point, so the points accepted before it are kept. The last case has both
    // legs along X, which leaves no angle between them.
    const struct {
        const char* what;
        std::vector<CCoord> points;
        int step;
    } cases[] = {
        {"first leg on the vertex", {{0, 0, 0}, {0, 0, 0}}, 1},
        {"second leg on the vertex", {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, 2},
        {"second leg along the first", {{0, 0, 0}, {10, 0, 0}, {30, 0, 0}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        Angle command(35052);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        for (const CCoord& point : c.points) Click(command, point);
        EXPECT_EQ(command.GetStep(), c.step);
        EXPECT_EQ(Beeps(), 1u);
    }
}

TEST_F(DimensionCommandTest, SavedAndReopenedTheDimensionsComeBack)
{
    Length length(35050);
    StartLength(length, CCoord(0, 0, 0), CCoord(1000, 0, 0), 0);
    ASSERT_TRUE(length.Place(CCoord(500, -200, 0), kDown));
    Click(length, CCoord(500, -200, 0));
    // Set before the angle command starts, since the reading depends on the side it is seen from;
    // the legs below then give the plain angle and not the reflex one.
    m_view->SetStandardView(1);
    Angle angle(35052);
    angle.HandleEvent(m_view, kEventStart, 0, 0, 0);
    for (const CCoord& point : {CCoord(0, 0, 0), CCoord(100, 0, 0), CCoord(0, 100, 0)}) Click(angle, point);
    ASSERT_TRUE(angle.Place(CCoord(50, 50, 0), kDown));
    Click(angle, CCoord(50, 50, 0));
    const std::vector<CDimension3D*> saved = Dimensions(m_document);
    ASSERT_EQ(saved.size(), 2u);

    const std::string path = PathOf("dimensions.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    // MFC returns the document already open when it is asked to open the same path again, so the
    // file is copied and the copy opened; that way the dimensions really come from the file.
    std::filesystem::copy_file(path, PathOf("copy.wjl"));
    auto* reopened = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf("copy.wjl").c_str()));
    ASSERT_NE(reopened, nullptr);
    const std::vector<CDimension3D*> loaded = Dimensions(reopened);
    ASSERT_EQ(loaded.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i]->number, saved[i]->number);
        EXPECT_EQ(loaded[i]->m_nKind, saved[i]->m_nKind);
        EXPECT_EQ(loaded[i]->m_text.text, saved[i]->m_text.text);
        // Compared exactly and not within a tolerance: the file must give back the coordinates
        // without losing a digit.
        EXPECT_EQ(loaded[i]->m_ptFirst.x, saved[i]->m_ptFirst.x);
        EXPECT_EQ(loaded[i]->m_ptSecond.y, saved[i]->m_ptSecond.y);
        EXPECT_EQ(loaded[i]->m_ptText.y, saved[i]->m_ptText.y);
    }
}

TEST_F(DimensionCommandTest, DiametersAndRadiiOfACircleEdge)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0.000000,0.000000]]} #r{25.000000} #m{0} $circX1 $pop;", 1, 0));
    const int body = rbBCurrent();
    const int circle = rbBEdgeNumber(body);
    // The circle has radius 25 about the origin, and the preview at (40,0) fixes the direction
    // along X. The cursor (45,3) counts only by its X: 45 - 25 = 20 beyond the edge, so the line
    // ends at (45,0). At X = -10 the cursor has passed the centre, and the line stops there with
    // an offset of 25.
    const struct {
        const char* what;
        int id;
        CCoord preview, cursor;
        const char* text;
        double offset;
        CCoord second;
    } cases[] = {
        {"diameter", 35053, {40, 0, 0}, {0, 60, 0}, "φ50.00", 60, {25, 0, 0}},
        {"radius outwards", 35054, {40, 0, 0}, {45, 3, 0}, "R25.00", 20, {45, 0, 0}},
        {"radius dragged past the centre", 35054, {40, 0, 0}, {-10, 3, 0}, "R25.00", 25, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Circle command(c.id);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The edge is queued as an element and not as a point; the pick type comes from argument
        // 0, which is the one waiting for it.
        CElementRef edge(CId(4, rbMCurrent(), body, circle, 0), m_document);
        edge.m_nPickType = command.GetArgument(0)->GetPickType();
        command.elements.push_back(edge);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        ASSERT_EQ(command.GetStep(), 1);
        // The first cursor position settles the direction, and its click leads to step 2, where
        // the second position settles how far the line reaches.
        ASSERT_TRUE(command.Preview(c.preview, kDown));
        Click(command, c.preview);
        ASSERT_EQ(command.GetStep(), 2);
        ASSERT_TRUE(command.Place(c.cursor, kDown));
        const CDimension3D& placed = command.Dimension();
        EXPECT_EQ(placed.m_text.text, c.text);
        EXPECT_NEAR(placed.m_dOffset, c.offset, 1e-9);
        EXPECT_NEAR(placed.m_ptSecond.x, c.second.x, 1e-9);
        EXPECT_NEAR(placed.m_ptSecond.y, c.second.y, 1e-9);
        Click(command, c.cursor);
        EXPECT_EQ(command.GetStep(), 0);
    }
    EXPECT_EQ(Dimensions(m_document).size(), 3u);
}

// The straight edge passes as a pick of the right kind and is turned down for its shape: the
// command stays at step 0 and beeps.
TEST_F(DimensionCommandTest, AnEdgeThatIsNoCircleIsRefused)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0.000000,0.000000]]} #t{XY[[10.000000,0.000000]]} #m{0} $lineX1 $pop;",
                                           1, 0));
    const int body = rbBCurrent();
    Circle command(35053);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CElementRef edge(CId(4, rbMCurrent(), body, rbBEdgeNumber(body), 0), m_document);
    edge.m_nPickType = command.GetArgument(0)->GetPickType();
    command.elements.push_back(edge);
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(Beeps(), 1u);
}

TEST_F(DimensionCommandTest, EachClickDeletesTheDimensionUnderIt)
{
    ShowLengthsFromAbove({-200.0, 0.0, 200.0});
    DimensionUnderTest<CDeleteDimensionCommand> command(35061);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    // At y = 400 the point is 200 away from the nearest line, so the click finds nothing, returns
    // 0 and leaves the three dimensions in place.
    EXPECT_EQ(ClickAt(command, CCoord(500, 400, 20)), 0) << "beside every dimension";
    EXPECT_EQ(Dimensions(m_document).size(), 3u);
    for (const double y : {-200.0, 0.0, 200.0}) {
        SCOPED_TRACE(y);
        // Aimed at x = 300, on the line but well away from the text at 500. The return value 1
        // tells that a dimension was found, and step 0 lets the same command go on to the next
        // one.
        EXPECT_EQ(ClickAt(command, CCoord(300, y, 20)), 1);
        EXPECT_EQ(command.GetStep(), 0);
    }
    EXPECT_TRUE(Dimensions(m_document).empty());
    EXPECT_TRUE(m_document->IsModified());
}

TEST_F(DimensionCommandTest, ALeaderNoteRunsItsTextFromTheKnee)
{
    m_view->SetStandardView(1);
    // The knee is placed at (100,50), so the second case ends exactly on it and is refused before
    // a panel opens. In the third the panel does open and is cancelled. Both remain at step 3,
    // where the end is asked for again.
    const struct {
        const char* what;
        CCoord end;
        const char* typed;   // on the note panel, or null when it must not open
        bool added;
        int step;
    } cases[] = {
        {"four single-byte characters", {200, 50, 0}, "ABCD", true, 0},
        {"an end on the knee", {100, 50, 0}, nullptr, false, 3},
        {"a cancelled panel", {200, 50, 0}, "", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        // Notes from earlier rounds remain in the document, so the count is compared with the one
        // before this round.
        const std::size_t before = Dimensions(m_document).size();
        Leader command(35060);
        command.m_nPosition = 0;
        command.m_bSelectFrame = 0;
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // Here the plane panel opens at the very first click, the leader's starting point, so the
        // answer is queued ahead of it.
        responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
            d.Click(5207);
            d.Click(IDOK);
        });
        Click(command, CCoord(0, 0, 0));
        command.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 2);
        ASSERT_TRUE(command.Place(CCoord(100, 50, 0), kDown));
        Click(command, CCoord(100, 50, 0));
        ASSERT_EQ(command.GetStep(), 3);
        ASSERT_TRUE(command.Place(c.end, kDown));
        // Without typed text no answer is queued, as the note panel is not expected to open.
        if (c.typed) {
            const std::string typed = c.typed;
            responder.Then(IDD_DIMENSION_NOTE, [typed](CDialogDriver& d) {
                d.Type(8001, typed.c_str());
                // Empty text stands for the cancelled case.
                d.Click(typed.empty() ? IDCANCEL : IDOK);
            });
        }
        Click(command, c.end);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(command.GetStep(), c.step);
        EXPECT_EQ(Beeps(), c.typed ? 0u : 1u);
        const std::vector<CDimension3D*> notes = Dimensions(m_document);
        ASSERT_EQ(notes.size(), before + (c.added ? 1 : 0));
        if (!c.added) continue;
        const CDimension3D& note = *notes.back();
        EXPECT_EQ(note.m_nKind, 16);
        EXPECT_EQ(note.m_text.text, "ABCD");
        // The knee at x = 100 plus 80 gives 180, which is short of the clicked end at 200, so the
        // end does not decide the position.
        EXPECT_NEAR(note.m_text.position.x, 100 + 80, 1e-9) << "80 from the knee along the text line";
        EXPECT_NEAR(note.m_text.position.y, 50, 1e-9);
        EXPECT_EQ(note.m_bArrowEnd, 0);
    }
}

TEST_F(DimensionCommandTest, TheNotePanelTakesAnyTextButNone)
{
    // Blanks alone count as text and multi-byte characters are accepted too; only an empty field
    // keeps OK disabled.
    for (const auto& [typed, enabled] : {std::pair{"", false}, std::pair{"   ", true}, std::pair{"山田家", true}}) {
        SCOPED_TRACE(typed);
        // Starts as the opposite of the expected value, so the check fails if the answer never
        // ran.
        BOOL ok = !enabled;
        responder.Then(IDD_DIMENSION_NOTE, [&, text = std::string(typed)](CDialogDriver& d) {
            d.Type(8001, text.c_str());
            // Read after typing and while the panel is still open, since the state of OK follows
            // the contents of the field.
            ok = d.IsEnabled(IDOK);
            d.Click(IDCANCEL);
        });
        CString note = "x";
        CDlgDimension35060 panel;
        EXPECT_EQ(panel.DoModalWith(note), IDCANCEL);
        EXPECT_EQ(ok, enabled ? TRUE : FALSE);
        EXPECT_EQ(note, CString("x")) << "a cancelled panel keeps the text";
    }
}

TEST_F(DimensionCommandTest, AnEditedDimensionIsPlacedAgainAndWrittenBack)
{
    // The first flag turns both the text direction and the text normal, and the second turns the
    // normal once more. With both set the normal is back at 1 and only the direction stays at -1;
    // with the first alone both are -1.
    const struct {
        const char* what;
        int reverseDirection, reverseNormal;
        double textDirectionY, textNormalZ;
    } cases[] = {
        {"both flags: the text direction only", 1, 1, -1, 1},
        {"the first flag: direction and normal", 1, 0, -1, -1},
        {"no flag", 0, 0, 1, 1},
    };
    ShowLengthsFromAbove({0.0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The command writes into this same stored dimension, so the checks further down read the
        // result through the pointer.
        CDimension3D* edited = Dimensions(m_document).front();
        // An earlier round may have turned these vectors, so each round starts from the same pair.
        edited->m_vecTextDirection = CVector(0, 1, 0);
        edited->m_vecTextNormal = CVector(0, 0, 1);
        m_document->SetModifiedFlag(FALSE);
        DimensionUnderTest<CEditDimensionCommand> command(35065);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // The clicks' points come from the queue; the dimension under them from the view.
        command.clicks.push_back(CCoord(500, 400, 20));
        EXPECT_EQ(ClickAt(command, CCoord(500, 400, 20)), 0) << "beside every dimension";
        // Empties the argument after the missed click, so the next click starts with a clean
        // choice.
        command.GetArgument(0)->Reset();
        command.clicks.push_back(CCoord(300, 0, 20));
        ASSERT_EQ(ClickAt(command, CCoord(300, 0, 20)), 1);
        ASSERT_EQ(command.GetStep(), 1);
        // The points lie on y = 0 and the cursor at y = -150, which gives the offset 150 and an
        // origin at y = -150.
        ASSERT_TRUE(command.Place(CCoord(500, -150, 20), kDown));
        responder.Then(IDD_DIMENSION_EDIT, [&c](CDialogDriver& d) {
            if (c.reverseDirection) d.Click(8004);
            if (c.reverseNormal) d.Click(8005);
            d.Type(8011, "780.00");
            d.Click(IDOK);
        });
        Click(command, CCoord(500, -150, 20));
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(command.GetStep(), 0);
        EXPECT_EQ(edited->m_text.text, "780.00");
        EXPECT_NEAR(edited->m_dOffset, 150, 1e-9);
        EXPECT_NEAR(edited->m_ptOrigin.y, -150, 1e-9) << "on the cursor's side";
        EXPECT_EQ(edited->m_vecTextDirection.y, c.textDirectionY);
        EXPECT_EQ(edited->m_vecTextNormal.z, c.textNormalZ);
        EXPECT_TRUE(m_document->IsModified());
        // Back over the line for the next case.
        edited->m_ptOrigin = CCoord(500, 0, 20);
        // The next round clicks at (300,0,20) again, so the line goes back to y = 0. The redraw
        // follows because the dimension is looked up in the view.
        edited->m_vecDirection = CVector(0, 1, 0);
        edited->m_dOffset = 0;
        m_view->Redraw();
    }
}

TEST_F(DimensionCommandTest, TheEditPanelShowsMillimetresAndNeedsSizesAndAText)
{
    // A unit other than millimetres, so a height shown in the current unit would differ from
    // 60.00; TearDown sets the unit back.
    g_cSystemSettings.SetUnit(2);
    CDimension3D dimension;
    dimension.m_nKind = 4;
    dimension.m_text.height = 60;
    dimension.m_text.text = "R25.00";
    // Each case changes a single field and leaves the others as the panel filled them, so OK
    // answers to that field alone. Blanks pass as a text, while an empty text or a size of 0 does
    // not.
    const struct {
        int field;
        const char* typed;
        bool ok;
    } cases[] = {{8011, "", false}, {8011, "  ", true}, {8002, "0", false}, {8006, "0", false}, {8003, "5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CString height;
        // The two arrow flags start as TRUE, so finding them FALSE later proves that the answer
        // ran and read the controls.
        BOOL ok = FALSE, arrowEnd = TRUE, head = TRUE;
        responder.Then(IDD_DIMENSION_EDIT, [&](CDialogDriver& d) {
            // Read before anything is typed, because one of the cases overwrites this very field
            // with 0.
            height = d.Text(8002);
            arrowEnd = d.IsEnabled(8008);
            head = d.IsEnabled(8010);
            d.Type(c.field, c.typed);
            ok = d.IsEnabled(IDOK);
            d.Click(IDCANCEL);
        });
        // 5 is neither on nor off, so any value written back by the cancelled panel would be
        // noticed.
        int reverse = 5, normal = 5;
        CDlgDimension35065 panel;
        EXPECT_EQ(panel.DoModalWith(dimension, reverse, normal), IDCANCEL);
        EXPECT_EQ(height, CString("60.00")) << "millimetres, not centimetres";
        EXPECT_FALSE(arrowEnd) << "a radius has no arrow at its end";
        EXPECT_FALSE(head);
        EXPECT_EQ(ok, c.ok ? TRUE : FALSE);
        EXPECT_EQ(reverse, 5) << "a cancelled panel gives nothing back";
    }
}

// The length class serves both 35050 and 35051, and the circle class both 35053 and 35054. One
// class covers two commands because the id given to its constructor selects the behaviour, such as
// a direct length or one along an axis.
TEST(DimensionCommandClasses, AreTheFactorysClassesForTheirIds)
{
    EXPECT_EQ(FindCommandClass(35050), &CreateCommandOf<CLengthDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35051), &CreateCommandOf<CLengthDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35052), &CreateCommandOf<CAngleDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35053), &CreateCommandOf<CCircleDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35054), &CreateCommandOf<CCircleDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35060), &CreateCommandOf<CLeaderDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35061), &CreateCommandOf<CDeleteDimensionCommand>);
    EXPECT_EQ(FindCommandClass(35065), &CreateCommandOf<CEditDimensionCommand>);
}

}  // namespace
