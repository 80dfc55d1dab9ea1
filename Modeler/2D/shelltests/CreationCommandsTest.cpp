/*
 * Drives the drafting commands that create lines, rectangles, arcs, curves, texts and ellipses,
 * and compares the entities left in the drawing with expected geometry. Most tests start a command
 * by its id, feed it typed values or clicks, and read the prompt number to see whether a step was
 * taken or asked again. Others call the document's or view's creation functions directly, which
 * shows refusals and return values without a command in between. Settings on the global g_cDr2dObj
 * steer the results, so a test sets those it depends on before it starts.
 */
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "DraftingFixture.h"
#include "EllipseCommands.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

using CreationTest = DraftingFixture;

// Lets a test write its points as a braced list where the creation functions want the array class.
CDR2D_DisplayPointArray Points(std::initializer_list<CDR2D_DisplayPoint> points)
{
    CDR2D_DisplayPointArray array;
    for (const CDR2D_DisplayPoint& point : points) array.Add(point);
    return array;
}

struct Segment {
    double x0, y0, x1, y1;
};

// A missing entity or one of another type fails at the cast, since dynamic_cast yields null for
// both. The ASSERT leaves only this helper, so the calling test runs on. The ends are compared in
// order: a line drawn the other way round fails.
void ExpectLine(const CDR2D_Entity* pEntity, const Segment& s, const std::string& what)
{
    const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
    ASSERT_NE(pLine, nullptr) << what;
    Geo2dPoint a, b;
    pLine->GetStartPoint(&a);
    pLine->GetEndPoint(&b);
    EXPECT_NEAR(a.x, s.x0, 1e-9) << what;
    EXPECT_NEAR(a.y, s.y0, 1e-9) << what;
    EXPECT_NEAR(b.x, s.x1, 1e-9) << what;
    EXPECT_NEAR(b.y, s.y1, 1e-9) << what;
}

TEST_F(CreationTest, RectangleIsFourLinesUnderOneGroupInOneStep)
{
    // Values other than the 0 and 1 put back at the end, so that the sides are seen to take them
    // from the settings.
    g_cDr2dObj.m_nPenType = 3;
    g_cDr2dObj.m_nPenWidth = 2;
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37631));
    EXPECT_EQ(Prompt(), 51079);
    Type("0,0");
    EXPECT_EQ(Prompt(), 51080);
    Type("0,0");
    EXPECT_EQ(Prompt(), 51080) << "a corner on the first is asked again";
    Type("10,5");
    EXPECT_EQ(Prompt(), 51079) << "the command starts over";

    const std::vector<CDR2D_Group*> groups = TopLevel<CDR2D_Group>();
    ASSERT_EQ(groups.size(), 1u);
    const CDR2D_EntityList& lines = groups[0]->GetChildren();
    ASSERT_EQ(lines.size(), 4u);
    // The sides form one closed run from the first corner: up to (0,5), across to (10,5), down to
    // (10,0) and back, each starting where the one before ended.
    const Segment expected[] = {{0, 0, 0, 5}, {0, 5, 10, 5}, {10, 5, 10, 0}, {10, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        ExpectLine(lines[std::size_t(i)], expected[i], "side " + std::to_string(i));
        EXPECT_EQ(lines[std::size_t(i)]->GetCurveAttribute(), 3);
        EXPECT_EQ(lines[std::size_t(i)]->GetPenWidth(), 2);
        EXPECT_EQ(lines[std::size_t(i)]->GetLayer(), Kernel().GetCurrentLayer());
    }
    EXPECT_EQ(groups[0]->GetLayer(), Kernel().GetCurrentLayer());
    // The steps are counted by undoing them, so everything about the lines and the group has to be
    // checked before this, and the drawing is expected empty after it.
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(Kernel().GetEntities().empty()) << "undo takes lines and group";
    g_cDr2dObj.m_nPenType = 0;
    g_cDr2dObj.m_nPenWidth = 1;
}

TEST_F(CreationTest, DocumentCreationsAndWhatTheyRefuse)
{
    // The creation functions are called here without a command, so the test opens the operation
    // itself and closes it with EndOperation.
    m_doc->BeginOperation(37631);
    CObList* pRect = m_doc->CreateRect(Points({{0, 0}, {10, 5}}));
    ASSERT_NE(pRect, nullptr);
    ASSERT_EQ(pRect->GetCount(), 5);
    int i = 0;
    // The order in the list matters: the four lines come first and the group last. Primitive and
    // entity must also point at each other.
    for (POSITION position = pRect->GetHeadPosition(); position; ++i) {
        const auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pRect->GetNext(position));
        ASSERT_NE(pPrim, nullptr);
        EXPECT_EQ(pPrim->GetEntity()->GetType(), i < 4 ? DR2D_TYPE_LINE : DR2D_TYPE_GROUP) << i;
        EXPECT_EQ(pPrim->GetEntity()->GetDisplayPrim(), pPrim) << i;
    }
    // The caller owns the returned list. Deleting a CObList frees the list alone, not the
    // primitives it points to.
    delete pRect;
    CObList* pNarrow = m_doc->CreateRect(Points({{0, 0}, {0, 5}}));
    EXPECT_NE(pNarrow, nullptr) << "a rectangle without width is made";
    delete pNarrow;

    // Nothing is made from one point, coinciding points or a coinciding diagonal.
    EXPECT_EQ(m_doc->CreateLine(Points({{1, 1}})), nullptr);
    // The points are 5e-7 apart, so coinciding means within a tolerance, not equal.
    EXPECT_EQ(m_doc->CreateLine(Points({{1, 1}, {1, 1.0000005}})), nullptr);
    EXPECT_EQ(m_doc->CreateRect(Points({{1, 1}})), nullptr);
    EXPECT_EQ(m_doc->CreateRect(Points({{2, 2}, {2, 2}})), nullptr);
    EXPECT_EQ(m_doc->CreateCurve(Points({{2, 2}})), nullptr);

    // Arcs: a full turn is a circle, a circle starts at angle 0.
    const struct {
        // pi/6 to 13pi/6 spans 12pi/6, a full turn, so it counts as a circle although it does not
        // begin at 0. An end smaller than the start, as in pi to pi/2, still gives an arc.
        double start, end;
        int isArc;
    } arcs[] = {{0, 2 * kPi, 0}, {kPi / 6, 13 * kPi / 6, 0}, {0, kPi / 2, 1}, {kPi, kPi / 2, 1}};
    for (const auto& a : arcs) {
        CDR2D_DisplayPrim* pPrim = m_doc->CreateArc(CDR2D_DisplayPoint(5, 5), 10, a.start, a.end);
        ASSERT_NE(pPrim, nullptr);
        const auto* pArc = static_cast<CDR2D_Arc*>(pPrim->GetEntity());
        EXPECT_EQ(pArc->IsArc(), a.isArc) << a.start << ".." << a.end;
        EXPECT_NEAR(pArc->GetRadius(), 10, 1e-9);
    }
    // Angle 0 lies on the centre's right: 1 + 3 gives x = 4, and y stays 2.
    CDR2D_DisplayPrim* pCircle = m_doc->CreateCircle(CDR2D_DisplayPoint(1, 2), 3);
    Geo2dPoint start;
    pCircle->GetEntity()->GetStartPoint(&start);
    EXPECT_NEAR(start.x, 4, 1e-9);
    EXPECT_NEAR(start.y, 2, 1e-9);

    // A clockwise kit arc is stored counter-clockwise: its ends swapped.
    dbCvArc data {5, {0, 0, 0}, {0, 0, -1}, {5, 0, 0}, {0, 5, 0}};
    // The normal points down, so the run from (5,0) to (0,5) goes clockwise. The same points
    // passed counter-clockwise begin at (0,5), which is what the ends below must show.
    const dbCurve clockwise = Geo2dCurveOver(dbCurveArc, &data);
    CDR2D_DisplayPrim* pTurned = m_doc->CreateArcFromCurve(&clockwise, Kernel().GetCurrentLayer());
    ASSERT_NE(pTurned, nullptr);
    Geo2dPoint s, e;
    pTurned->GetEntity()->GetStartPoint(&s);
    pTurned->GetEntity()->GetEndPoint(&e);
    EXPECT_NEAR(s.x, 0, 1e-9);
    EXPECT_NEAR(s.y, 5, 1e-9);
    EXPECT_NEAR(e.x, 5, 1e-9);
    EXPECT_NEAR(e.y, 0, 1e-9);
    m_doc->EndOperation();

    // Without a current layer nothing is made.
    CDR2D_Layer* pLayer = Kernel().GetCurrentLayer();
    // The document's functions answer with null and the view's with 0. The layer is put back at
    // the end because later steps of the fixture may need it.
    Kernel().SetCurrentLayer(nullptr);
    EXPECT_EQ(m_doc->CreateLineBetween(CDR2D_DisplayPoint(0, 0), CDR2D_DisplayPoint(1, 0)), nullptr);
    EXPECT_EQ(m_doc->CreateEllipse(37619, CDR2D_DisplayPoint(0, 0), 0, 2, 1, 0, 2 * kPi), nullptr);
    EXPECT_EQ(m_view2d->CreateCircle(37563, CDR2D_DisplayPoint(0, 0), 1), 0);
    Kernel().SetCurrentLayer(pLayer);
}

TEST_F(CreationTest, CurveEndingOnItsStartIsClosedThroughTheOthers)
{
    const CDR2D_DisplayPoint through[] = {{0, 0}, {20, 0}, {10, 15}};
    // The first point is given again as the fourth, and that repetition is what asks for a closed
    // curve. The three different points must still lie on it, to within 1e-6.
    ASSERT_EQ(m_view2d->CreateCurve(37565, Points({through[0], through[1], through[2], through[0]})), 1);
    const std::vector<CDR2D_Curve*> curves = All<CDR2D_Curve>();
    ASSERT_EQ(curves.size(), 1u);
    Geo2dPoint s, e;
    curves[0]->GetStartPoint(&s);
    curves[0]->GetEndPoint(&e);
    EXPECT_TRUE(Geo2dSamePoint(&s, &e)) << "closed";
    for (const CDR2D_DisplayPoint& p : through) {
        double nx = 0, ny = 0;
        EXPECT_LT(curves[0]->GetDistance(p.GetX(), p.GetY(), &nx, &ny), 1e-6) << p.GetX() << "," << p.GetY();
    }
    // An open run: through every point, ends at the first and last.
    ASSERT_EQ(m_view2d->CreateCurve(37565, Points({{0, 50}, {10, 60}, {20, 50}, {30, 60}})), 1);
    const std::vector<CDR2D_Curve*> more = All<CDR2D_Curve>();
    // The closed curve is still in the drawing and comes first, so the new one is at index 1.
    ASSERT_EQ(more.size(), 2u);
    more[1]->GetStartPoint(&s);
    more[1]->GetEndPoint(&e);
    EXPECT_NEAR(s.x, 0, 1e-6);
    EXPECT_NEAR(e.x, 30, 1e-6);
}

TEST_F(CreationTest, TextSizesArePaperMillimetresTimesTheScale)
{
    // At 1:50 the sizes grow fifty times: height 3.5 becomes 175, width 2.0 becomes 100 and the
    // pitch 0.5 becomes a spacing of 25. The angle is not scaled.
    Kernel().SetScale(1, 50);
    g_cDr2dObj.m_text.pitch = 0.5;
    g_cDr2dObj.m_text.vertical = 0;
    g_cDr2dObj.m_text.font = "ＭＳ ゴシック";
    ASSERT_EQ(m_view2d->CreateText(37566, CDR2D_DisplayPoint(10, 20), 3.5, 2.0, kPi / 4, "墓石"), 1);
    const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->GetCharHeight(), 175, 1e-9);
    EXPECT_NEAR(texts[0]->GetCharWidth(), 100, 1e-9);
    EXPECT_NEAR(texts[0]->GetCharSpacing(), 25, 1e-9);
    EXPECT_NEAR(texts[0]->GetAngle(), kPi / 4, 1e-12);
    EXPECT_EQ(*texts[0]->GetString(), "墓石");
    EXPECT_EQ(texts[0]->GetFontName(), "ＭＳ ゴシック");
}

TEST_F(CreationTest, TextAngleBySettingsOrPicked)
{
    // With angleFlag 0 the setting is used and no angle is asked. With 1 the setting is ignored:
    // Enter gives 0 even though pi/6 is set. For vertical text a typed 90 gives angle 0, where
    // horizontal text takes 45 as it is.
    const struct {
        const char* name;
        int angleFlag, vertical;
        double setting;
        const char* typedAngle;   // null: Enter at the angle step
        double angle;
    } cases[] = {
        {"the settings' angle", 0, 0, kPi / 6, nullptr, kPi / 6},
        {"picked", 1, 0, 0, "45", kPi / 4},
        {"picked, vertical", 1, 1, 0, "90", 0},
        {"Enter at the angle", 1, 0, kPi / 6, nullptr, 0},
    };
    for (const auto& c : cases) {
        g_cDr2dObj.m_text.angleFlag = c.angleFlag;
        g_cDr2dObj.m_text.vertical = c.vertical;
        g_cDr2dObj.m_text.angle = c.setting;
        m_responder.Then(1328, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "ここに文字を入力してください");
            d.Type(4101, "文字");
            d.Click(IDOK);
        });
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(37566)) << c.name;
        EXPECT_EQ(Prompt(), 20607) << c.name;
        // The text dialog comes up again once a text has been placed. This answer has to be queued
        // before the position is typed, because that entry may already complete the text; the
        // cancel then ends the command.
        m_responder.Then(1328, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        Type("10,20");
        if (c.angleFlag) {
            EXPECT_EQ(Prompt(), 20627) << c.name;
            if (c.typedAngle)
                Type(c.typedAngle);
            else
                Current()->InputId(50002);
        }
        const std::vector<CDR2D_Text*> texts = All<CDR2D_Text>();
        ASSERT_FALSE(texts.empty()) << c.name;
        EXPECT_EQ(*texts.back()->GetString(), "文字") << c.name;
        // The remainder brings the difference into -pi..pi, so angles a whole turn apart count as
        // equal.
        EXPECT_NEAR(std::remainder(texts.back()->GetAngle() - c.angle, 2 * kPi), 0, 1e-9) << c.name;
        EXPECT_EQ(g_cDr2dObj.GetCurrent(), g_cDr2dObj.GetIdleCommand()) << c.name << ": cancel ends the command";
    }
}

TEST_F(CreationTest, PolylinesMakeASegmentAStep)
{
    // Repeating (10,0) adds no segment, so four clicks give two lines. In the axis-parallel case
    // (10,3) lies further off in x than in y and becomes (10,0). The next point is judged from
    // there: (12,20) is 2 across and 20 up, so it becomes (10,20).
    const struct {
        const char* name;
        UINT id;
        std::vector<CDR2D_DisplayPoint> clicks;
        std::vector<Segment> segments;
    } cases[] = {
        {"repeated point", 37562, {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {{0, 0, 10, 0}, {10, 0, 10, 10}}},
        {"axis-parallel", 37632, {{0, 0}, {10, 3}, {12, 20}}, {{0, 0, 10, 0}, {10, 0, 10, 20}}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.name;
        for (const CDR2D_DisplayPoint& p : c.clicks) Type(PointText(p).c_str());
        // Ends the run of points; without it the command would wait for a further one.
        Current()->InputId(50002);
        const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
        ASSERT_EQ(lines.size(), c.segments.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) ExpectLine(lines[i], c.segments[i], c.name);
        EXPECT_EQ(Prompt(), 20604) << c.name << ": the command starts over";
        // Counting undoes the segments too, which leaves the drawing empty for the next case's
        // line count.
        EXPECT_EQ(UndoSteps(), int(c.segments.size())) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

TEST_F(CreationTest, LineStepsBackAndRefusesItsFirstPoint)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37561));
    Type("1,1");
    EXPECT_EQ(Prompt(), 20605);
    Type("1,1");
    EXPECT_EQ(Prompt(), 20605) << "the same point is asked again";
    // Going back discards (1,1), so the line made below starts at (2,2).
    Current()->StepBack();
    EXPECT_EQ(Prompt(), 20604);
    Type("2,2");
    Type("5,6");
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    ASSERT_EQ(lines.size(), 1u);
    ExpectLine(lines[0], {2, 2, 5, 6}, "line");
}

TEST_F(CreationTest, BackspaceInTheViewStepsBackAndEscEndsTheCommand)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37561));
    Type("1,1");
    ASSERT_EQ(Prompt(), 20605);
    // The key goes to the view's window, not straight to the command, so the way from the view to
    // the running command is covered as well.
    m_view2d->SendMessage(WM_KEYDOWN, VK_BACK, 1);
    EXPECT_EQ(Prompt(), 20604) << "the first point is asked again";
    Type("2,2");
    ASSERT_EQ(Prompt(), 20605);
    m_view2d->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << "the line ends half made";
    EXPECT_TRUE(All<CDR2D_Line>().empty());
}

TEST_F(CreationTest, CircleAndArcTakeTheirValuesInSteps)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37563));
    // The same point is typed as the centre and clicked afterwards. It comes from PixelPoint so
    // that the click can hit it exactly and the radius is really 0.
    const CDR2D_DisplayPoint centre = PixelPoint(10, 10);
    Type(PointText(centre).c_str());
    EXPECT_EQ(Prompt(), 20624);
    Click(centre.GetX(), centre.GetY());
    EXPECT_EQ(Prompt(), 20624) << "a click on the centre gives no radius";
    Type("0");
    EXPECT_EQ(Prompt(), 20624) << "a typed radius of 0 is refused";
    Click(centre.GetX() + 3, centre.GetY() + 4);
    std::vector<CDR2D_Arc*> arcs = All<CDR2D_Arc>();
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->GetRadius(), 5, 1.0) << "a click a pixel from (3, 4) off the centre";
    EXPECT_EQ(arcs[0]->IsArc(), 0);
    g_cDr2dObj.CancelCommand();

    // Equal angles are refused, but angles a whole turn apart are not: 30 to 30 is asked again,
    // while 30 to 390 makes a circle.
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37564));
    Type("0,0");
    Type("10");
    EXPECT_EQ(Prompt(), 20883);
    CDR2D_Feedback& feedback = m_view2d->GetDisplayList().GetFeedback();
    EXPECT_GE(feedback.GetCount(), 1) << "the preview circle";
    Type("30");
    EXPECT_EQ(Prompt(), 20884);
    Type("30");
    EXPECT_EQ(Prompt(), 20884) << "equal angles: the end asked again";
    // Moves the mouse while the end angle is awaited, so a preview that follows it must also be
    // gone once the arc is made.
    MoveTo(0, 10);
    Type("390");
    EXPECT_EQ(Prompt(), 20613);
    EXPECT_EQ(feedback.GetCount(), 0) << "the preview leaves with the arc made";
    arcs = All<CDR2D_Arc>();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[1]->IsArc(), 0) << "30° to 390° is a circle";
    // The command has started over, so the next arc needs no new RouteCommand.
    Type("0,0");
    Type("10");
    Type("0");
    const CDR2D_DisplayPoint above = PixelPoint(0, 20);
    Click(above.GetX(), above.GetY());
    arcs = All<CDR2D_Arc>();
    ASSERT_EQ(arcs.size(), 3u);
    Geo2dPoint e;
    arcs[2]->GetEndPoint(&e);
    // The click lies about 20 from the centre but the radius stays 10: only its direction sets the
    // end, so the expected point is 10 times the cosine and sine of that direction.
    const double direction = std::atan2(above.GetY(), above.GetX());
    EXPECT_NEAR(e.x, 10 * std::cos(direction), 1e-9) << "the end towards the click";
    EXPECT_NEAR(e.y, 10 * std::sin(direction), 1e-9);
}

TEST_F(CreationTest, EllipsesFromTheirSteps)
{
    // The second entry of a centre ellipse is a length and an angle in degrees. Start and end are
    // kept relative to the first axis: with that axis at 90, the typed 100 and 80 become 10 and
    // -10, and the end is raised to 350, or 35pi/18. Corners (0,0) and (20,10) give the centre
    // (10,5) and half axes 10 and 5.
    const struct {
        const char* name;
        UINT id;
        std::vector<const char*> entries;
        double rotation, axisA, axisB, start, end;
        double cx, cy;
        int arc;
    } cases[] = {
        {"centre, axis length and angle, semi-axis", 37619, {"0,0", "10,90", "5"}, kPi / 2, 10, 5, 0, 2 * kPi, 0, 0, 0},
        {"arc across the first axis", 37621, {"0,0", "10,0", "5", "350", "10"}, 0, 10, 5, -kPi / 18, kPi / 18, 0, 0, 1},
        {"arc the long way", 37621, {"0,0", "10,90", "5", "100", "80"}, kPi / 2, 10, 5, kPi / 18, 35 * kPi / 18, 0, 0, 1},
        {"corners", 37618, {"0,0", "20,10", "0"}, 0, 10, 5, 0, 2 * kPi, 10, 5, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.name;
        for (const char* entry : c.entries) Type(entry);
        const std::vector<CDR2D_Ellipse*> made = All<CDR2D_Ellipse>();
        ASSERT_FALSE(made.empty()) << c.name;
        // Ellipses of earlier cases stay in the drawing, so the newest is the last one.
        const CDR2D_Ellipse* pEllipse = made.back();
        EXPECT_NEAR(pEllipse->GetRotation(), c.rotation, 1e-9) << c.name;
        EXPECT_NEAR(pEllipse->GetAxisX(), c.axisA, 1e-9) << c.name;
        EXPECT_NEAR(pEllipse->GetAxisY(), c.axisB, 1e-9) << c.name;
        EXPECT_EQ(pEllipse->IsArc(), c.arc) << c.name;
        // The angles are compared for arcs alone; in the full ellipses' rows they go unchecked.
        if (c.arc) {
            EXPECT_NEAR(pEllipse->GetStartAngle(), c.start, 1e-9) << c.name;
            EXPECT_NEAR(pEllipse->GetEndAngle(), c.end, 1e-9) << c.name;
        }
        Geo2dPoint centre;
        pEllipse->GetCenter(&centre);
        EXPECT_NEAR(centre.x, c.cx, 1e-9) << c.name;
        EXPECT_NEAR(centre.y, c.cy, 1e-9) << c.name;
        g_cDr2dObj.CancelCommand();
    }
}

TEST_F(CreationTest, EllipseRefusesDegenerateShapes)
{
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37618));
    Type("0,0");
    // The corners differ in x but not in y, so the box has no height and no second axis could come
    // from it.
    Type("20,0");
    EXPECT_EQ(Prompt(), 20626) << "a corner on the first's y is asked again";
    g_cDr2dObj.CancelCommand();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37619));
    Type("5,5");
    Type("0,30");
    EXPECT_EQ(Prompt(), 20622) << "a typed first axis of length 0 is asked again";
    const CDR2D_DisplayPoint centre = PixelPoint(5, 5);
    g_cDr2dObj.CancelCommand();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(37619));
    Type(PointText(centre).c_str());
    Click(centre.GetX(), centre.GetY());
    EXPECT_EQ(Prompt(), 20622) << "a click on the centre is asked again";
    CDR2D_Feedback& feedback = m_view2d->GetDisplayList().GetFeedback();
    MoveTo(25, 5);
    // The count itself is left open; what matters is that a second mouse move does not raise it.
    const int shown = feedback.GetCount();
    EXPECT_GE(shown, 2) << "the scratch ellipse beside the axis point's band";
    MoveTo(25, 15);
    EXPECT_EQ(feedback.GetCount(), shown) << "moved, not doubled";
    g_cDr2dObj.CancelCommand();
    EXPECT_EQ(feedback.GetCount(), 0) << "and leaves with the command";
    EXPECT_TRUE(All<CDR2D_Ellipse>().empty());
}

// The rule is a static function on plain numbers, so no drawing or fixture is needed. The end
// comes in as a direction and the start already relative to the rotation. An end of 10 degrees
// with a start of 350 lowers the start to -10. An end of 80 with rotation 90 is -10, is raised to
// 350, and leaves the start at 10.
TEST(EllipseEndAngleRule, EndRunsCounterClockwiseFromTheStart)
{
    const struct {
        double end, rotation, start;
        double wantEnd, wantStart;
    } cases[] = {
        {kPi / 18, 0, 35 * kPi / 18, kPi / 18, -kPi / 18},
        {4 * kPi / 9, kPi / 2, kPi / 18, 35 * kPi / 18, kPi / 18},
        {kPi, 0, kPi / 2, kPi, kPi / 2},
        {-kPi / 2, 0, 0, 3 * kPi / 2, 0},
    };
    for (const auto& c : cases) {
        // The rule may change the start through the pointer, so it works on a copy of the const
        // row.
        double start = c.start;
        EXPECT_NEAR(CRegEllipseCommand::ApplyEndAngleRule(c.end, c.rotation, &start), c.wantEnd, 1e-12) << c.end;
        EXPECT_NEAR(start, c.wantStart, 1e-12) << c.end;
    }
}

}   // namespace
