/*
 * Draws dashed and continuous lines into a device context that logs its calls, then compares the
 * logged points. A Begin call chooses the pattern and the line or arc its phase is counted along,
 * a Draw call puts out a piece, and EndLinePattern closes the sequence. The pattern in progress is
 * kept outside the objects the test holds, as EndLinePattern takes no argument, so the calls must
 * come in this order. Dashes show up as moveTo and lineTo pairs, continuous lines as polyPolyline
 * calls.
 */
#include "CADOption.h"
#include "CurveDrawing.h"
#include "DPoints.h"
#include "Gdi.h"
#include "LinePattern.h"
#include "PlanoraMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace planora;

namespace {

// Screen pixels equal world units, y turned over at 1000.
class DashEngine : public ::testing::Test {
protected:
    // The clip region is built from the scale and the screen rectangle, so both are set before
    // MakeupClipRegion.
    DashEngine()
    {
        options.m_nPenMode = 3;
        options.m_ScreenEnv.m_dScale = 1;
        options.m_ScreenEnv.m_rcScreen = CRect(0, 0, 1000, 1000);
        options.m_ScreenEnv.MakeupClipRegion();
        options.m_PatternList.SetDefAllData(CLinePitchData());
        dc.EnableCallLog(TRUE);
    }
    // A failed ASSERT leaves a test early, and this keeps its pattern from reaching the next test.
    // After a complete sequence it is a second End, which must therefore do no harm.
    ~DashEngine() override { EndLinePattern(); }

    static CDPoints Points(std::initializer_list<std::pair<double, double>> coordinates)
    {
        CDPoints points;
        // Assigning a single point to a CDPoints appends it; the points before it stay.
        for (const auto& [x, y] : coordinates) points = CDPoint(x, y);
        return points;
    }

    // The dashes drawn, as "x,y->x,y" in world units (y turned back).
    std::string Dashes() const
    {
        std::string text;
        const std::vector<CDrawCall>& log = dc.GetCallLog();
        // Writing i + 1 < size keeps an empty log out of the loop; size - 1 would wrap round in
        // the unsigned type.
        for (std::size_t i = 0; i + 1 < log.size(); ++i) {
            if (log[i].kind != CDrawCall::moveTo || log[i + 1].kind != CDrawCall::lineTo) continue;
            const CPoint a = log[i].points[0], b = log[i + 1].points[0];
            text += std::to_string(a.x) + "," + std::to_string(1000 - a.y) + "->" + std::to_string(b.x) + "," +
                    std::to_string(1000 - b.y) + " ";
        }
        return text;
    }

    int PolyPolylineCalls() const
    {
        int calls = 0;
        for (const CDrawCall& call : dc.GetCallLog()) calls += call.kind == CDrawCall::polyPolyline;
        return calls;
    }

    // The reference is the whole line that fixes the phase, the piece is the part actually drawn.
    // Passing the same points for both starts the pattern at the beginning of the piece.
    void Draw(BYTE type, BYTE width, const CDPoints& reference, const CDPoints& piece)
    {
        BeginLinePattern(dc, type, width, reference, options);
        DrawPatternPolyline(dc, piece, options.m_ScreenEnv);
        EndLinePattern();
    }

    CCADOption options;
    CDC dc;
};

}  // namespace

TEST_F(DashEngine, ClippedMiddleOfALineContinuesThePatternOfTheWhole)
{
    // The pattern repeats every 22 units, 16 on and 6 off. At 100 four repeats take up 88 and 12
    // units of the fifth dash have gone by, so 4 remain: 100 to 104, then a gap to 110.
    Draw(1, 2, Points({{0, 0}, {1000, 0}}), Points({{100, 0}, {200, 0}}));
    EXPECT_EQ(Dashes().substr(0, 48), "100,0->104,0 110,0->126,0 132,0->148,0 154,0->17");
}

TEST_F(DashEngine, FixedScreenPatternsByTypeAndWidthCode)
{
    struct Case {
        const char* name;
        BYTE type, width;
        const char* dashes;
    };
    // The line is 60 long, so a last dash may be cut: with gaps of 9 the third dash starts at 50
    // and would reach 66, but stops at 60.
    const Case cases[] = {
        {"type 1, width 2: 16 on, 6 off", 1, 2, "0,0->16,0 22,0->38,0 44,0->60,0 "},
        {"type 3, width 2: 16, 6, 3, 6", 3, 2, "0,0->16,0 22,0->25,0 31,0->47,0 53,0->56,0 "},
        {"type 1, width 0: gaps of 9", 1, 0, "0,0->16,0 25,0->41,0 50,0->60,0 "},
        {"type 2 dotted", 2, 1, "0,0->3,0 6,0->9,0 12,0->15,0 "},
        {"type 5: a first dash of 32", 5, 1, "0,0->32,0 35,0->60,0 "},
    };
    for (const Case& c : cases) {
        // Switching the log on again starts it afresh, so a case does not see the dashes of the
        // one before.
        dc.EnableCallLog(TRUE);
        const CDPoints line = Points({{0, 0}, {60, 0}});
        Draw(c.type, c.width, line, line);
        EXPECT_EQ(Dashes().substr(0, std::string(c.dashes).size()), c.dashes) << c.name;
    }
}

TEST_F(DashEngine, ADashGoesOnAroundACorner)
{
    // The first side uses 10 of the 16 units and the dash spends its other 6 on the second side.
    // The gap ends at 12, the next dash at 28, and the gap after it runs past the end at 30. The
    // repeated corner point makes a side of length 0, which must not disturb the count.
    const CDPoints polyline = Points({{0, 0}, {10, 0}, {10, 0}, {10, 30}});
    Draw(1, 2, polyline, polyline);
    EXPECT_EQ(Dashes(), "0,0->10,0 10,0->10,6 10,12->10,28 ");
}

TEST_F(DashEngine, LinesDrawContinuousWhenThePatternCannotBeWalked)
{
    struct Case {
        const char* name;
        std::function<void(CCADOption&)> prepare;
        BYTE type;
    };
    const Case cases[] = {
        {"type 0", [](CCADOption&) {}, 0},
        {"type without a pattern", [](CCADOption& o) { o.m_PatternList.DeleteData(4); o.m_PatternList.DeleteData(4); }, 4},
        {"pattern with no elements", [](CCADOption& o) { o.m_PatternList.GetAt2(1)->m_nCount = 0; }, 1},
        {"sheet pattern under a pixel",
         [](CCADOption& o) {
             o.m_nPenMode = CCADOption::kSheetPens;
             o.m_ScreenEnv.Ratio() = CRatio(4, 4);
         },
         1},
        {"sheet pattern with an endless element",
         [](CCADOption& o) {
             o.m_nPenMode = CCADOption::kSheetPens;
             o.m_PatternList.GetAt2(1)->m_dElements[0] = std::numeric_limits<double>::infinity();
         },
         1},
        {"screen pattern at a drawing scale of 0", [](CCADOption& o) { o.m_ScreenEnv.m_dScale = 0; }, 1},
        {"screen pattern at a negative drawing scale", [](CCADOption& o) { o.m_ScreenEnv.m_dScale = -1; }, 1},
    };
    for (const Case& c : cases) {
        // Each case needs its own options, because prepare deletes or damages patterns in the
        // list.
        CCADOption options;
        options.m_nPenMode = 3;
        options.m_ScreenEnv.m_dScale = 1;
        options.m_ScreenEnv.m_rcScreen = CRect(0, 0, 1000, 1000);
        options.m_ScreenEnv.MakeupClipRegion();
        options.m_PatternList.SetDefAllData(CLinePitchData());
        // Runs after MakeupClipRegion, so a scale of 0 or below reaches the pattern code while the
        // clip region still fits the valid scale.
        c.prepare(options);
        CDC log;
        log.EnableCallLog(TRUE);
        const CDPoints line = Points({{0, 0}, {60, 0}});
        BeginLinePattern(log, c.type, 2, line, options);
        DrawPatternPolyline(log, line, options.m_ScreenEnv);
        EndLinePattern();
        // A single call means that the line came out whole, with no dashes and without being
        // dropped.
        ASSERT_EQ(log.GetCallLog().size(), 1u) << c.name;
        EXPECT_EQ(log.GetCallLog()[0].kind, CDrawCall::polyPolyline) << c.name;
    }
}

TEST_F(DashEngine, SheetPatternsUseTheirLengthsOnTheSheet)
{
    options.m_nPenMode = CCADOption::kSheetPens;
    options.m_ScreenEnv.m_dScale = 10;   // a sheet millimetre is 10 world units, 10 pixels
    // The constructor built the region for scale 1, so it has to be made again for the new scale.
    options.m_ScreenEnv.MakeupClipRegion();
    const CDPoints line = Points({{0, 0}, {600, 0}});
    BeginLinePattern(dc, 1, 1, line, options);
    // The first gap ends at 4.5 and the second dash at 7.5; in whole pixels these appear as 5 and
    // 8.
    DrawPatternPolyline(dc, line, options.m_ScreenEnv);
    EndLinePattern();
    // 3 mm on, 1.5 mm off: 3 and 1.5 pixels at one sheet millimetre a pixel.
    EXPECT_EQ(Dashes().substr(0, 26), "0,0->3,0 5,0->8,0 9,0->12,");
}

TEST_F(DashEngine, ContinuousLinesGoOutAHundredSegmentsACall)
{
    CDPoints polyline;
    // 151 points make 150 segments, which go out as 100 and 50. The log holds one count for each
    // segment.
    for (int i = 0; i <= 150; ++i) polyline = CDPoint(i, i % 2);
    BeginLinePattern(dc, 0, 1, polyline, options);
    DrawPatternPolyline(dc, polyline, options.m_ScreenEnv);
    EndLinePattern();
    const std::vector<CDrawCall>& log = dc.GetCallLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].counts.size(), 100u);
    EXPECT_EQ(log[1].counts.size(), 50u);
    EXPECT_EQ(log[0].points[0], CPoint(0, 1000));
    EXPECT_EQ(log[0].points[1], CPoint(1, 999));
}

TEST_F(DashEngine, ArcsCountTheirPhaseFromTheStartAngle)
{
    // A quarter of the circle of radius 100 about (500, 500), from 90 degrees to 180, flattened in
    // screen coordinates and handed over in screen order (clockwise there).
    CDPoints screenPoints;
    for (int degrees = 180; degrees >= 90; degrees -= 1) {
        const double a = degrees * kDegToRad;
        screenPoints = options.m_ScreenEnv.WorldToDScreen(CDPoint(500 + 100 * std::cos(a), 500 + 100 * std::sin(a)));
    }
    // The start angle of 90 degrees belongs to the last point in the list, so the phase has to be
    // counted against the order of the points.
    BeginArcLinePattern(dc, 1, 2, CDPoint(500, 500), kHalfPi, 100, options);
    DrawPatternArcPoints(dc, screenPoints, options.m_ScreenEnv);
    EndLinePattern();
    const std::vector<CDrawCall>& log = dc.GetCallLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].kind, CDrawCall::moveTo);
    EXPECT_EQ(log[0].points[0], CPoint(500, 400));   // the first dash starts at 90 degrees

    // Starting the pattern at 135 degrees splits the arc there: a dash starts at 135 degrees.
    dc.EnableCallLog(TRUE);
    BeginArcLinePattern(dc, 1, 2, CDPoint(500, 500), 135 * kDegToRad, 100, options);
    DrawPatternArcPoints(dc, screenPoints, options.m_ScreenEnv);
    EndLinePattern();
    bool dashAt135 = false;
    // At 135 degrees the point is 500 - 70.71 = 429.29 across and, with y turned over, 1000 -
    // 570.71 = 429.29 down. The whole log is searched so that the test does not depend on which
    // part of the split arc is drawn first.
    for (const CDrawCall& call : dc.GetCallLog())
        dashAt135 |= call.kind == CDrawCall::moveTo && call.points[0] == CPoint(429, 429);
    EXPECT_TRUE(dashAt135);
}

TEST_F(DashEngine, CirclesAndArcsAreDrawnAsFlattenedPolylines)
{
    const CScreenEnvironment& screen = options.m_ScreenEnv;
    EXPECT_EQ(DrawCircleCurve(dc, CDPoint(500, 500), 100, screen, 0, 0), 1);
    ASSERT_EQ(dc.GetCallLog().size(), 1u);
    EXPECT_EQ(dc.GetCallLog()[0].kind, CDrawCall::polyline);
    EXPECT_EQ(dc.GetCallLog()[0].points.front(), CPoint(600, 500));
    EXPECT_EQ(dc.GetCallLog()[0].points.back(), CPoint(600, 500));

    // The farthest corner of the view is about 1414 from the centre, so the outline of radius
    // 1,000,000 passes nowhere near it and the result is 0.
    EXPECT_EQ(DrawCircleCurve(dc, CDPoint(0, 0), 1e6, screen, 0, 0), 0);
    EXPECT_EQ(DrawArcCurve(dc, CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), 0, screen, 0, 0), 0);
    dc.EnableCallLog(TRUE);
    // The arguments name the point at 90 degrees first, but the polyline runs from the point at 0
    // degrees to it.
    EXPECT_EQ(DrawArcCurve(dc, CDPoint(500, 500), CDPoint(500, 600), CDPoint(600, 500), 100, screen, 0, 0), 1);
    ASSERT_EQ(dc.GetCallLog().size(), 1u);
    EXPECT_EQ(dc.GetCallLog()[0].points.front(), CPoint(600, 500));
    // Points are truncated: the end, a hair left of x 500, lands on 499.
    EXPECT_EQ(dc.GetCallLog()[0].points.back(), CPoint(499, 400));
}
