#include "CDR2D_DisplayList.h"
#include "CDR2D_DisplayPointArray.h"
#include "CDr2dObj.h"
#include "Gdi.h"
#include "PointArguments.h"
#include "CValueInputWnd2D.h"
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
    void OnArgumentDone() override { ++done; }
    int done = 0;
};

class ValueArgumentsTest : public DocumentFixture {
protected:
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
        if (g_cDr2dObj.GetCurrent() != pArgument) g_cDr2dObj.PushCommand(CComKernel::kArgument, pArgument);
        const int before = m_owner.done;
        pArgument->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);   // opens the window with an empty absolute entry
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
        return m_owner.done > before;
    }

    OwnerCommand m_owner;
    int m_unit = 0;
    int m_entryMode = 0;
};

TEST_F(ValueArgumentsTest, WholeNumbersTruncateTowardZero)
{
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
        CDR2D_DisplayPoint point(9, 9);
        std::vector<double> values {1, 2, 3};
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
        g_cDr2dObj.m_pActiveList = m_savedList;
        g_cDr2dObj.m_snap = m_savedSnap;
        ValueArgumentsTest::TearDown();
    }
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
    EXPECT_EQ(typed, 0);
    EXPECT_FALSE(Enter(&lengthAndAngle, "30"));
    EXPECT_TRUE(Enter(&lengthAndAngle, "30,45"));
    EXPECT_EQ(length, 30) << "neither from the origin nor relative";
    EXPECT_DOUBLE_EQ(angle, 0.7853981633974483);
    EXPECT_EQ(typed, 1);
    EXPECT_DOUBLE_EQ(point.GetX(), 3) << "the point stays";
}

TEST_F(PointArgumentsTest, ClicksSnapAndRefuseFreePointsWhenAsked)
{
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
    feedback.SetRepaintRequest([&] { ++repaints; });
    CDR2D_DisplayPoint point;
    {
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
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(0x7F, 0x7F, 0x7F)) << "Rubber1 0x808080 XORed into white";
        EXPECT_EQ(dc.GetPixel(50, 10), RGB(255, 255, 255));
        feedback.Draw(&dc);
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(255, 255, 255)) << "drawn twice, the band is gone";
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);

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
    EXPECT_EQ(guide.m_ptScrFrom.y, 40);
    EXPECT_EQ(guide.m_ptScrFrom2.x, 30);
    guide.EndCommand();
    EXPECT_EQ(feedback.GetCount(), 0);
    feedback.SetRepaintRequest({});
}

TEST_F(PointArgumentsTest, PointListsGrowStepBackCloseAndTurnAxisParallel)
{
    g_cDr2dObj.m_snap.mode = 0;
    // Pixel (x, 600 - y) shows the drawing point (x, y).
    CDR2D_DisplayPointArray points;
    points.Add(CDR2D_DisplayPoint(0, 0));
    CArg_Points steps(&g_cDr2dObj, &m_owner, CArg_Points::kAxisParallelCommand, 20613, &points, 1,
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
    EXPECT_EQ(steps.m_ptScrFrom.y, 600 - 20) << "the band starts again at the second point";
    EXPECT_EQ(steps.m_bRubberShown, 1);

    // Typed points are appended; close adds the first point again and finishes.
    EXPECT_FALSE(Enter(&steps, "-90,-30")) << "(10, 20) from the origin (100, 50): the last point, ignored";
    EXPECT_EQ(points.GetSize(), 3);
    Enter(&steps, "-60,-25");
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_EQ(points.GetAt(3).GetX(), 40);
    EXPECT_EQ(points.GetAt(3).GetY(), 20) << "a horizontal step after the vertical one";
    const int before = m_owner.done;
    steps.InputId(50013);
    EXPECT_EQ(m_owner.done, before + 1);
    ASSERT_EQ(points.GetSize(), 5);
    EXPECT_EQ(points.GetAt(4).GetX(), 0);
    EXPECT_EQ(m_list.GetFeedback().GetCount(), 0);

    // Closing two points does nothing; Enter ends the list.
    CDR2D_DisplayPointArray two;
    CArg_Points plain(&g_cDr2dObj, &m_owner, 37563, 20613, &two, 0, CDR2D_DisplayPoint(0, 0), 1);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &plain);
    Click(&plain, 50, 550);
    Click(&plain, 60, 500);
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
    g_cDr2dObj.m_exchange.size = 2;
    {
        CArg_Point none(&g_cDr2dObj, &m_owner, 37604, 20613, &point);
        EXPECT_EQ(none.m_nRubberKind, CPointArgument::kNone) << "no rectangle with the exchange size 2";
    }
    g_cDr2dObj.m_exchange.size = 0;
    CArg_Point placement(&g_cDr2dObj, &m_owner, 37610, 20613, &point);
    g_cDr2dObj.PushCommand(CComKernel::kArgument, &placement);
    EXPECT_EQ(placement.m_nRubberKind, 5);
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
    g_cDr2dObj.m_exchange.size = savedSize;
}

}  // namespace
