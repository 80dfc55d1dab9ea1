/*
 * Feeds typed text, clicks and command ids to the arguments that ask for numbers, points, point
 * lists, entities and groups, and checks what they store. Three fixtures build on each other: the
 * first puts an owner command on the global board, the second adds an active display list with a
 * known scale, the third fills that list with entities. An argument is pushed above the owner,
 * which counts a finished value. A refused input leaves the argument on the board, where it can be
 * tried again or has to be popped. Settings of the global board are changed for a test and put
 * back afterwards.
 */
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CommandIds.h"
#include "EntityArguments.h"
#include "2D/CDr2dObj.h"
#include "Gdi.h"
#include "2D/PointArguments.h"
#include "2D/CValueInputWnd2D.h"
#include "DocumentFixture.h"
#include "ValueArguments.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

// The command an argument serves: it counts the values it was given.
class OwnerCommand : public CRegCommand {
public:
    OwnerCommand() : CRegCommand(&g_cDr2dObj, 37563) {}
    // Counts and does not delete, since the arguments are locals of the tests.
    void OnArgumentDone() override { ++done; }
    int done = 0;
};

class ValueArgumentsTest : public DocumentFixture {
protected:
    // Unit and entry mode are global and affect how typed text is read, so both are saved and set
    // to 0. The owner is pushed last and stays below the arguments the tests push.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        g_cDr2dObj.PushCommand(CComKernel::kCommand, &m_owner);
    }
    void TearDown() override
    {
        // The entry window is global and can still be open when the last entry was refused.
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.PopCommand(FALSE);
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        DocumentFixture::TearDown();
    }
    // Pushes the argument, types the text into the window and confirms it; whether the argument finished.
    bool Enter(CComArgment* pArgument, const char* text)
    {
        // After a refusal the argument is still current, so a second call types into it again
        // without pushing it twice.
        if (g_cDr2dObj.GetCurrent() != pArgument) g_cDr2dObj.PushCommand(CComKernel::kArgument, pArgument);
        const int before = m_owner.done;
        pArgument->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);   // opens the window with an empty absolute entry
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        // Sending, unlike posting, returns after the entry was handled, so the owner's count is
        // final when it is compared.
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
        return m_owner.done > before;
    }

    OwnerCommand m_owner;
    int m_unit = 0;
    int m_entryMode = 0;
};

TEST_F(ValueArgumentsTest, WholeNumbersTruncateTowardZero)
{
    // One argument serves the four cases. The two refusals leave the 7 and keep the argument
    // current; once a case finishes it, Enter pushes it again for the next.
    int n = 7;
    CArg_Integer argument(&g_cDr2dObj, &m_owner, 37563, 20613, &n);
    const struct {
        const char* typed;
        bool finished;
        int n;
    } cases[] = {{"1e10", false, 7}, {"1,2", false, 7}, {"-3.9", true, -3}, {"3.9", true, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_EQ(n, c.n) << c.typed;
    }
}

TEST_F(ValueArgumentsTest, RadiiAboveZeroOrFromTheCentre)
{
    const struct {
        const char* typed;
        int allowZero;
        bool finished;
        // One number is the radius itself, a pair is a point whose distance from the centre
        // counts: "3,4" from (0, 0) gives 5. 1e-7 is refused like 0, so tiny values count as zero.
        // Allowing zero does not let negative values in.
        double radius;
    } cases[] = {
        {"0", 0, false, 9},     {"-5", 0, false, 9},   {"1e-7", 0, false, 9}, {"2.5", 0, true, 2.5},
        {"3,4", 0, true, 5},    {"0,0", 0, false, 9},  {"0,0", 1, true, 0},   {"-5", 1, false, 9},
        {"0", 1, true, 0},
    };
    for (const auto& c : cases) {
        double radius = 9;
        CArg_Radius argument(&g_cDr2dObj, &m_owner, 37563, 20613, &radius, CDR2D_DisplayPoint(0, 0), c.allowZero);
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed << " zero " << c.allowZero;
        EXPECT_DOUBLE_EQ(radius, c.radius) << c.typed << " zero " << c.allowZero;
        // The next round builds a new argument, so a refused one has to leave the board before it
        // goes out of scope.
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

TEST_F(ValueArgumentsTest, AnglesInDegreesOrTowardsAPoint)
{
    const struct {
        const char* typed;
        bool finished;
        double angle;
    } cases[] = {{"90", true, kPi / 2}, {"10,10", true, kPi / 4}, {"0,0", false, -1}, {"2*", false, -1}};
    for (const auto& c : cases) {
        double angle = -1;
        CArg_Angle argument(&g_cDr2dObj, &m_owner, 37563, 20613, &angle, CDR2D_DisplayPoint(0, 0));
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.typed;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

TEST_F(ValueArgumentsTest, ListsOfDistances)
{
    // Without an active view the cursor counts as on the base, on the left of the reference direction.
    const struct {
        const char* typed;
        bool finished;
        std::vector<double> values;
        int typedFlag;
        double x, y;   // the owner's point
    } cases[] = {
        {"5;;10;", true, {5, 10}, 1, 0, 0},
        {";;", false, {}, 0, 0, 0},
        {"x;2*", false, {}, 0, 0, 0},
        {"3,4", true, {5}, 0, 3, 4},
        {"7", true, {7}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts away from the base, so the expected (0, 0) proves that the point was set to the
        // base even when the entry is refused.
        CDR2D_DisplayPoint point(9, 9);
        std::vector<double> values {1, 2, 3};
        // Neither 0 nor 1, so the test sees that the flag is written in the refused cases too.
        int typed = -1;
        CArg_DoubleArray argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point, &values, &typed, CDR2D_DisplayPoint(0, 0), 1);
        EXPECT_TRUE(values.empty()) << "emptied at construction";
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_EQ(values, c.values) << c.typed;
        EXPECT_EQ(typed, c.typedFlag) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetX(), c.x) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetY(), c.y) << c.typed;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }
}

// Point arguments over an active display list: 800 x 600 pixels showing x 0..800, y 0..600, origin (100, 50).
class PointArgumentsTest : public ValueArgumentsTest {
protected:
    // One pixel is one drawing unit, but y runs the other way: pixel (14, 26) is the point (14,
    // 574). The transform is updated after the size, centre and extent it is built from have been
    // set.
    void SetUp() override
    {
        ValueArgumentsTest::SetUp();
        m_list.SetViewportSize(800, 600);
        m_list.SetCenter(400, 300);
        m_list.SetVisibleSize(800, 600);
        m_list.UpdateTransform();
        m_list.SetGridOrigin(100, 50);
        m_savedList = g_cDr2dObj.m_pActiveList;
        g_cDr2dObj.m_pActiveList = &m_list;
        m_savedSnap = g_cDr2dObj.m_snap;
    }
    void TearDown() override
    {
        // The board must stop pointing at m_list before the fixture destroys it.
        g_cDr2dObj.m_pActiveList = m_savedList;
        g_cDr2dObj.m_snap = m_savedSnap;
        ValueArgumentsTest::TearDown();
    }
    // Hands the click straight to the argument, in pixels with y counted from the top. Like Enter,
    // it pushes the argument only when it is not already current.
    bool Click(CComArgment* pArgument, int x, int y)
    {
        if (g_cDr2dObj.GetCurrent() != pArgument) g_cDr2dObj.PushCommand(CComKernel::kArgument, pArgument);
        const int before = m_owner.done;
        pArgument->OnLButtonDown(0, x, y);
        return m_owner.done > before;
    }

    CDR2D_DisplayList m_list;
    CDR2D_DisplayList* m_savedList = nullptr;
    SnapSettings m_savedSnap;
};

TEST_F(PointArgumentsTest, TypedPointsDisplacementsAndLengths)
{
    const struct {
        const char* typed;
        int yOnly;
        bool finished;
        double x, y;
    } points[] = {{"10,20", 0, true, 110, 70}, {"7", 0, false, 1, 2}, {"7", 1, true, 1, 57}, {"x", 0, false, 1, 2}};
    for (const auto& c : points) {
        CDR2D_DisplayPoint point(1, 2);
        CArg_Point argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point);
        argument.m_bYOnly = c.yOnly;
        EXPECT_EQ(Enter(&argument, c.typed), c.finished) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetX(), c.x) << c.typed;
        EXPECT_DOUBLE_EQ(point.GetY(), c.y) << c.typed;
        if (!c.finished) g_cDr2dObj.PopCommand(FALSE);
    }

    const struct {
        const char* typed;
        double x, y;
    } displacements[] = {{"25", 0, 25}, {"10,20", 110 - 5, 70 - 5}};
    for (const auto& c : displacements) {
        CDR2D_DisplayPoint displacement;
        CArg_RelPoint argument(&g_cDr2dObj, &m_owner, 37563, 20613, &displacement, CDR2D_DisplayPoint(5, 5), 0, 1);
        EXPECT_TRUE(Enter(&argument, c.typed)) << c.typed;
        EXPECT_DOUBLE_EQ(displacement.GetX(), c.x) << c.typed;
        EXPECT_DOUBLE_EQ(displacement.GetY(), c.y) << c.typed;
    }

    CDR2D_DisplayPoint point(3, 4);
    double length = 0, angle = 0;
    int typed = -1;
    CArg_ElipPoint lengthAndAngle(&g_cDr2dObj, &m_owner, 37563, 20613, &point, &length, &angle, &typed,
                                  CDR2D_DisplayPoint(3, 4));
    // Already cleared by the constructor, since nothing has been typed yet.
    EXPECT_EQ(typed, 0);
    // The angle is missing, so the entry is refused and the argument stays current for the next
    // try.
    EXPECT_FALSE(Enter(&lengthAndAngle, "30"));
    EXPECT_TRUE(Enter(&lengthAndAngle, "30,45"));
    EXPECT_EQ(length, 30) << "neither from the origin nor relative";
    EXPECT_DOUBLE_EQ(angle, 0.7853981633974483);
    EXPECT_EQ(typed, 1);
    EXPECT_DOUBLE_EQ(point.GetX(), 3) << "the point stays";
}

TEST_F(PointArgumentsTest, ClicksSnapAndRefuseFreePointsWhenAsked)
{
    // Leaves nothing to snap to, so the last two cases depend on the mode bits alone.
    g_cDr2dObj.m_snap.targets = 0;
    const struct {
        const char* name;
        int mode;
        bool finished;
        double x, y;
    } cases[] = {
        {"free point", 0, true, 14, 600 - 26},
        {"grid point", 0x2, true, 10, 570},
        {"nothing to snap, free points refused", 0x4 | 0x1, false, 0, 0},
        {"nothing to snap, the free point stands", 0x4, true, 14, 600 - 26},
    };
    for (const auto& c : cases) {
        g_cDr2dObj.m_snap.mode = c.mode;
        CDR2D_DisplayPoint point;
        CArg_Point argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point);
        EXPECT_EQ(Click(&argument, 14, 26), c.finished) << c.name;
        if (c.finished) {
            EXPECT_NEAR(point.GetX(), c.x, 1e-9) << c.name;
            EXPECT_NEAR(point.GetY(), c.y, 1e-9) << c.name;
        } else {
            g_cDr2dObj.PopCommand(FALSE);
        }
    }

    // A one-shot snap choice lasts for one click, refused or not.
    g_cDr2dObj.m_nSavedSnapMode = 0x304;
    g_cDr2dObj.m_snap.mode = 0x4 | 0x1;
    // Sets up by hand the state of a one-shot choice: the saved mode, the mode for this click and
    // the flag that says it is active.
    g_cDr2dObj.m_bSnapOverride = 1;
    CDR2D_DisplayPoint point;
    CArg_Point argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point);
    EXPECT_FALSE(Click(&argument, 14, 26));
    EXPECT_EQ(g_cDr2dObj.m_bSnapOverride, 0);
    EXPECT_EQ(g_cDr2dObj.m_snap.mode, 0x304);
    g_cDr2dObj.PopCommand(FALSE);
}

TEST_F(PointArgumentsTest, RubberBandsAreLiveFiguresDrawnWithXor)
{
    g_cDr2dObj.m_snap.mode = 0;
    CDR2D_Feedback& feedback = m_list.GetFeedback();
    int repaints = 0;
    // The callback holds a reference to the local counter, so it has to be taken off before the
    // test returns.
    feedback.SetRepaintRequest([&] { ++repaints; });
    CDR2D_DisplayPoint point;
    {
        // The base (10, 590) is pixel (10, 10), where the band starts in the checks below.
        CArg_Point argument(&g_cDr2dObj, &m_owner, 37563, 20613, &point, CPointArgument::kLine, CDR2D_DisplayPoint(10, 590));
        g_cDr2dObj.PushCommand(CComKernel::kArgument, &argument);
        EXPECT_EQ(feedback.GetCount(), 1) << "the band from the base is shown at once";
        argument.OnMouseMove(0, 90, 10);
        argument.OnMouseMove(0, 90, 50);
        EXPECT_EQ(feedback.GetCount(), 1) << "the old band is taken away as the new one is drawn";
        EXPECT_EQ(argument.m_bRubberShown, 1);

        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(100, 100));
        feedback.Draw(&dc);
        // The band now runs from (10, 10) to (90, 50) and (50, 30) is its midpoint. 0xFFFFFF XOR
        // 0x808080 is 0x7F7F7F.
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(0x7F, 0x7F, 0x7F)) << "Rubber1 0x808080 XORed into white";
        // This pixel lay on the first band, from (10, 10) to (90, 10), so white here shows that
        // the old band is not drawn any more.
        EXPECT_EQ(dc.GetPixel(50, 10), RGB(255, 255, 255));
        feedback.Draw(&dc);
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(255, 255, 255)) << "drawn twice, the band is gone";
        // Drawing must put the raster mode back, or whatever is painted next on this context would
        // be XORed too.
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);

        // Suspending takes the band off the view but keeps its data, so restoring it needs no new
        // mouse move.
        argument.OnSuspend();
        EXPECT_EQ(feedback.GetCount(), 0);
        argument.RestoreRubberBand();
        EXPECT_EQ(feedback.GetCount(), 1);
        EXPECT_TRUE(Click(&argument, 40, 40));
        EXPECT_EQ(feedback.GetCount(), 0) << "taken away when the argument has its point";
    }
    EXPECT_GT(repaints, 0) << "changes reach the view as repaints";

    // Guide lines run across the whole view at the cursor.
    CArg_Point guide(&g_cDr2dObj, &m_owner, 37535, 20613, &point);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &guide);
    guide.OnMouseMove(0, 30, 40);
    EXPECT_EQ(guide.m_nRubberKind, CPointArgument::kCrossGuide);
    EXPECT_EQ(feedback.GetCount(), 2);
    // The first figure is the horizontal line at the cursor's y of 40, the second the vertical
    // line at its x of 30.
    EXPECT_EQ(guide.m_ptScrFrom.y, 40);
    EXPECT_EQ(guide.m_ptScrFrom2.x, 30);
    guide.EndCommand();
    EXPECT_EQ(feedback.GetCount(), 0);
    // The display list outlives the local counter, so the callback is replaced by an empty one
    // before the counter goes.
    feedback.SetRepaintRequest({});
}

TEST_F(PointArgumentsTest, PointListsGrowStepBackCloseAndTurnAxisParallel)
{
    g_cDr2dObj.m_snap.mode = 0;
    // Pixel (x, 600 - y) shows the drawing point (x, y).
    CDR2D_DisplayPointArray points;
    // The list starts with a point, so the first click already has something to run parallel from.
    points.Add(CDR2D_DisplayPoint(0, 0));
    CArg_Points steps(&g_cDr2dObj, &m_owner, ID_2D_AXIS_PARALLEL_POLYLINE, 20613, &points, 1,
                      CDR2D_DisplayPoint(0, 0), 1);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &steps);
    const struct {
        int x, y;
        double ex, ey;
    } clicks[] = {{10, 3, 10, 0}, {12, 20, 10, 20}, {30, 22, 30, 20}};
    for (const auto& c : clicks) {
        EXPECT_FALSE(Click(&steps, c.x, 600 - c.y)) << "a list never finishes by itself";
        const CDR2D_DisplayPoint& last = points.GetAt(points.GetSize() - 1);
        EXPECT_NEAR(last.GetX(), c.ex, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(last.GetY(), c.ey, 1e-9) << c.x << "," << c.y;
    }
    EXPECT_EQ(points.GetSize(), 4);
    Click(&steps, 30, 600 - 20);
    EXPECT_EQ(points.GetSize(), 4) << "a point repeating the last one is ignored";
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 2) << "the polyline and the cursor segment";

    steps.StepBack();
    EXPECT_EQ(points.GetSize(), 3);
    // Removing (30, 20) leaves (10, 20) as the last point, and the band is anchored there again.
    EXPECT_EQ(steps.m_ptScrFrom.y, 600 - 20) << "the band starts again at the second point";
    EXPECT_EQ(steps.m_bRubberShown, 1);

    // Typed points are appended; close adds the first point again and finishes.
    EXPECT_FALSE(Enter(&steps, "-90,-30")) << "(10, 20) from the origin (100, 50): the last point, ignored";
    EXPECT_EQ(points.GetSize(), 3);
    // From the origin this is (40, 25). Seen from (10, 20) it is 30 across and 5 up, so y stays
    // 20, and typed points are made parallel just like clicked ones.
    Enter(&steps, "-60,-25");
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points.GetAt(3).GetX(), 40);
    EXPECT_EQ(points.GetAt(3).GetY(), 20) << "a horizontal step after the vertical one";
    const int before = m_owner.done;
    // Closing repeats the first point at the end, so four points become five, and the owner is
    // resumed in the same call.
    steps.InputId(50013);
    EXPECT_EQ(m_owner.done, before + 1);
    ASSERT_EQ(points.GetSize(), 5);
    EXPECT_EQ(points.GetAt(4).GetX(), 0);
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 0);

    // Closing two points does nothing; Enter ends the list.
    CDR2D_DisplayPointArray two;
    // A plain list under another command id, so the points are not turned axis parallel.
    CArg_Points plain(&g_cDr2dObj, &m_owner, 37563, 20613, &two, 0, CDR2D_DisplayPoint(0, 0), 1);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &plain);
    Click(&plain, 50, 550);
    Click(&plain, 60, 500);
    // Two points enclose nothing, so closing is ignored and the argument stays current. Enter then
    // ends the list with just these two.
    plain.InputId(50013);
    EXPECT_EQ(two.GetSize(), 2);
    const int beforeEnter = m_owner.done;
    plain.InputId(50002);
    EXPECT_EQ(m_owner.done, beforeEnter + 1);
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 0) << "a list without a band leaves no figures";
}

TEST_F(PointArgumentsTest, ViewPlacementRectanglesFollowTheCursorFromTheirLowerLeft)
{
    const int savedSize = g_cDr2dObj.m_exchange.size;
    CDR2D_DisplayPoint point;
    // Set before the argument is built, because the constructor chooses the rubber kind.
    g_cDr2dObj.m_exchange.size = 2;
    {
        CArg_Point none(&g_cDr2dObj, &m_owner, 37604, 20613, &point);
        EXPECT_EQ(none.m_nRubberKind, CPointArgument::kNone) << "no rectangle with the exchange size 2";
    }
    g_cDr2dObj.m_exchange.size = 0;
    CArg_Point placement(&g_cDr2dObj, &m_owner, 37610, 20613, &point);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &placement);
    EXPECT_EQ(placement.m_nRubberKind, 5);
    // The size is given in pixels. With the cursor at (100, 200) as lower left corner, the
    // opposite corner is 100 + 40 = 140 across and 200 - 30 = 170 down, as y shrinks upwards on
    // the screen.
    placement.m_nPlaceWidth = 40;
    placement.m_nPlaceHeight = 30;
    placement.OnMouseMove(0, 100, 200);
    EXPECT_EQ(placement.m_ptScrFrom.x, 140);
    EXPECT_EQ(placement.m_ptScrFrom.y, 170);
    EXPECT_EQ(placement.m_ptScrTo.x, 100);
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 2) << "the rectangle and the frame around it";
    placement.OnSuspend();
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 0);
    g_cDr2dObj.PopCommand(FALSE);
    // The size belongs to the global board and would carry over into other tests.
    g_cDr2dObj.m_exchange.size = savedSize;
}

// Entities on the list of the point arguments' view (pixel (x, 600 - y) shows (x, y)): a line alone, a plain
// group of a line and a nested group of another, a dimension holding a line as its part, and a guide line.
class EntityArgumentsTest : public PointArgumentsTest {
protected:
    // The five lines lie 100 units apart in y, so a click one unit beside a line can only mean
    // that line.
    void SetUp() override
    {
        PointArgumentsTest::SetUp();
        m_kernel.AddDrawLayer(m_pLayer, 1);
        m_kernel.AddGuideLayer(m_pGuide, 1);
        m_pAlone = Line(100, 100, 300, 100);
        m_pMember = Line(100, 200, 300, 200);
        m_pNestedMember = Line(100, 300, 300, 300);
        m_pPart = Line(100, 400, 300, 400);
        m_pGuideLine = Line(100, 500, 300, 500);
        // Line() puts its lines on the drawing layer and on the display list. After the change of
        // layer the display figure has to be rebuilt to match the guide layer.
        m_pGuideLine->SetLayer(m_pGuide);
        m_pGuideLine->RebuildDisplayPrim();
        m_nested.AddChild(m_pNestedMember);
        m_group.AddChild(m_pMember);
        m_group.AddChild(&m_nested);
        m_dimension.AddChild(m_pPart);
        for (CDR2D_Entity* pEntity : std::initializer_list<CDR2D_Entity*>{&m_nested, &m_group, &m_dimension})
            pEntity->AddToDisplayList(&m_list);
    }
    void TearDown() override
    {
        // The lines are owned by m_lines and the groups are members, so the ties are cut before
        // members are destroyed. m_nested, for one, is destroyed before the group that holds it.
        m_nested.RemoveChild(m_pNestedMember);
        m_group.RemoveChild(m_pMember);
        m_group.RemoveChild(&m_nested);
        m_dimension.RemoveChild(m_pPart);
        PointArgumentsTest::TearDown();
    }
    // Makes a line on the drawing layer and shows it. m_lines owns it; the returned pointer stays
    // valid when the vector grows, as only the owning pointers move.
    CDR2D_Line* Line(double x0, double y0, double x1, double y1)
    {
        m_lines.push_back(std::make_unique<CDR2D_Line>(m_pLayer));
        const Geo2dPoint a{x0, y0, 0}, b{x1, y1, 0};
        m_lines.back()->Set(&a, &b, 0, 1);
        m_lines.back()->AddToDisplayList(&m_list);
        return m_lines.back().get();
    }
    // The arguments fill their lists with display figures, not entities. The cast is unchecked, so
    // the list must hold nothing else.
    std::vector<CDR2D_Entity*> Entities(const CObList& list) const
    {
        std::vector<CDR2D_Entity*> entities;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            entities.push_back(static_cast<const CDR2D_DisplayPrim*>(list.GetNext(pos))->GetEntity());
        return entities;
    }

    CDR2D_Kernel m_kernel;
    CDR2D_Layer* m_pLayer = new CDR2D_Layer(0, "0", 0);
    CDR2D_Layer* m_pGuide = new CDR2D_Layer(int(0x80000001u), "補助線1", 0xFF0000);
    std::vector<std::unique_ptr<CDR2D_Line>> m_lines;
    CDR2D_Group m_group, m_nested;
    CDR2D_Dimension m_dimension;
    CDR2D_Line* m_pAlone = nullptr;
    CDR2D_Line* m_pMember = nullptr;
    CDR2D_Line* m_pNestedMember = nullptr;
    CDR2D_Line* m_pPart = nullptr;
    CDR2D_Line* m_pGuideLine = nullptr;
};

TEST_F(EntityArgumentsTest, OnePickedEntity)
{
    const struct {
        const char* name;
        int policy, mask, x, y;
        bool finished;
        CDR2D_Entity* expected;
    } cases[] = {
        {"a line", 0, 0, 150, 101, true, nullptr},
        {"a part of a dimension gives the dimension", 0, 0, 150, 401, true, nullptr},
        {"a type outside the mask", 0, DR2D_TYPE_ARC, 150, 101, false, nullptr},
        {"nothing near", 0, 0, 500, 150, false, nullptr},
        {"a guide line is no drawing line", 0, 0, 150, 501, false, nullptr},
    };
    // The entities by row of the table above, whose own column stays null. Only rows that finish
    // look at it.
    CDR2D_Entity* const expected[] = {m_pAlone, &m_dimension, nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        CObList picked;
        CArg_Entity argument(&g_cDr2dObj, &m_owner, 37563, 20613, &picked, c.policy, c.mask);
        // Clicks one unit above the line, so a pick has some tolerance. At (500, 150) no line is
        // within reach.
        EXPECT_EQ(Click(&argument, c.x, 600 - c.y), c.finished) << c.name;
        if (c.finished) {
            ASSERT_EQ(picked.GetCount(), 1) << c.name;
            EXPECT_EQ(Entities(picked)[0], expected[i]) << c.name;
            EXPECT_EQ(expected[i]->GetDisplayPrim()->GetState(), 1) << c.name << ": shown selected";
            // Back to normal, so the next case does not start with a figure still marked as
            // selected.
            expected[i]->GetDisplayPrim()->SetState(0);
        } else {
            EXPECT_TRUE(picked.IsEmpty()) << c.name;
            g_cDr2dObj.PopCommand(FALSE);
        }
    }

    // A member of a plain group is refused when the owner says so.
    CObList picked;
    // The policy of -1 is what refuses members of plain groups. The line at y = 200 is such a
    // member, and the refusal is told to the user in one message.
    CArg_Entity refusing(&g_cDr2dObj, &m_owner, 37563, 20613, &picked, -1, 0);
    EXPECT_FALSE(Click(&refusing, 150, 600 - 201));
    EXPECT_TRUE(picked.IsEmpty());
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    g_cDr2dObj.PopCommand(FALSE);
}

TEST_F(EntityArgumentsTest, EntitiesByPickOrWindowUntilEnter)
{
    // Picks: groups as wholes with the group option, members without; a repeated pick is ignored.
    const struct {
        const char* name;
        int groupOption;
        CDR2D_Entity* expected;
    } picks[] = {{"outermost group", 1, &m_group}, {"the member itself", 0, nullptr}};
    // What a click on the nested line must give: with the group option the outermost group,
    // skipping the nested one between, and without it the line itself.
    CDR2D_Entity* const members[] = {&m_group, m_pNestedMember};
    for (std::size_t i = 0; i < std::size(picks); ++i) {
        g_cDr2dObj.m_bSelectionGroups = picks[i].groupOption;
        // Method 0 picks single entities with one click. Methods 1 and 2 below take two clicks as
        // corners of a window.
        g_cDr2dObj.m_nSelectionMethod = 0;
        CObList picked;
        CArg_Entityes argument(&g_cDr2dObj, &m_owner, 37563, 20613, &picked, 1);
        EXPECT_FALSE(Click(&argument, 150, 600 - 301)) << picks[i].name;
        // The same spot again: the list must still hold one entry, and the entity must not be
        // dropped by the second click either.
        Click(&argument, 150, 600 - 301);
        ASSERT_EQ(picked.GetCount(), 1) << picks[i].name;
        EXPECT_EQ(Entities(picked)[0], members[i]) << picks[i].name;
        // Takes back the last pick and also its marking on the view, not just the entry in the
        // list.
        argument.StepBack();
        EXPECT_TRUE(picked.IsEmpty());
        EXPECT_EQ(members[i]->GetDisplayPrim()->GetState(), 0) << "drawn normal again";
        const int before = m_owner.done;
        argument.InputId(50002);
        EXPECT_EQ(m_owner.done, before + 1) << "Enter ends an empty list too";
    }

    // Windows: inside only, or crossing too; the band is a live figure between the clicks.
    const struct {
        const char* name;
        int method;
        std::size_t count;
    } windows[] = {{"inside", 1, 1}, {"crossing", 2, 2}};
    for (const auto& w : windows) {
        g_cDr2dObj.m_nSelectionMethod = w.method;
        CObList picked;
        CArg_Entityes argument(&g_cDr2dObj, &m_owner, 37563, 20613, &picked, 0);
        Click(&argument, 50, 600 - 50);
        argument.OnMouseMove(0, 200, 600 - 150);
        EXPECT_EQ(m_list.GetFeedback().GetCount(), 1) << w.name;
        Click(&argument, 350, 600 - 150);   // the lone line wholly inside
        EXPECT_EQ(m_list.GetFeedback().GetCount(), 0) << w.name;
        Click(&argument, 200, 600 - 50);
        Click(&argument, 350, 600 - 250);   // the lone line again, and half the group's member
        EXPECT_EQ(picked.GetCount(), int(w.count)) << w.name;
        // A list of entities does not finish by windows, so the argument is still on the board and
        // has to be popped.
        g_cDr2dObj.PopCommand(FALSE);
    }
    // Both settings belong to the global board, which later tests share. The loops above leave
    // other values in them.
    g_cDr2dObj.m_nSelectionMethod = 2;
    g_cDr2dObj.m_bSelectionGroups = 1;
}

TEST_F(EntityArgumentsTest, GuideLinesAndGroups)
{
    CObList guides;
    CArg_GuideEntityes argument(&g_cDr2dObj, &m_owner, 37563, 20613, &guides);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &argument);
    // Switches to single picks. The choice is stored on the board and not just in this argument.
    argument.InputId(50014);
    EXPECT_EQ(g_cDr2dObj.m_nGuideSelectionMethod, 0) << "kept for the next guide arguments";
    argument.OnLButtonDown(0, 150, 600 - 101);
    EXPECT_TRUE(guides.IsEmpty()) << "a drawing line is no guide";
    argument.OnLButtonDown(0, 150, 600 - 501);
    EXPECT_EQ(Entities(guides), std::vector<CDR2D_Entity*>{m_pGuideLine});
    argument.InputId(50015);
    CArg_GuideEntityes next(&g_cDr2dObj, &m_owner, 37563, 20613, &guides);
    // This argument is never pushed: the method chosen through the previous one is already in
    // effect when it is constructed.
    EXPECT_EQ(next.m_nSelectMethod, 2);
    g_cDr2dObj.PopCommand(FALSE);

    const struct {
        const char* name;
        int y;
        bool finished;
    } groups[] = {{"a member of a nested group", 301, true}, {"an entity of no group", 101, false},
                  {"a part of a dimension outside any plain group", 401, false}};
    for (const auto& g : groups) {
        CArg_Group group(&g_cDr2dObj, &m_owner, 37563, 20613);
        EXPECT_EQ(Click(&group, 150, 600 - g.y), g.finished) << g.name;
        if (g.finished) {
            EXPECT_EQ(group.GetGroup(), m_group.GetDisplayPrim()) << g.name;
            // State 2 differs from the state 1 of a selected entity, so a marked group can be told
            // from a selection.
            EXPECT_EQ(m_group.GetDisplayPrim()->GetState(), 2) << "shown marked";
        } else {
            EXPECT_EQ(group.GetGroup(), nullptr) << g.name;
            // A refused click leaves the argument current, and it is a local of this round, so it
            // has to be popped here.
            g_cDr2dObj.PopCommand(FALSE);
        }
    }
}

}  // namespace
