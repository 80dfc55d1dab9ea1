/*
 * Tests the operations that break, trim, join, merge and cut lines and arcs, run on a document
 * that has one layer and a display list but no view or command. The Drawing helper adds entities
 * straight to the store and shows them, then runs an operation between BeginOperation and
 * EndOperation and reduces its answer to a count. What is left in the store is read back as
 * rounded text for lines or as pointers for arcs and compared with hand-worked coordinates. Table
 * rows build a new Drawing each; code outside the tables uses the one inherited through the
 * fixture.
 */
#include "BreakTrim.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Collections.h"
#include "CornerCut.h"
#include "JointMerge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

// A drawing with one current layer and a display list, without the program around it.
class Drawing {
public:
    Drawing()
    {
        m_layer = new CDR2D_Layer(1, "レイヤ_1", 0);
        Kernel().AddDrawLayer(m_layer, 1);
        Kernel().SetCurrentLayer(m_layer);
        Kernel().SetHistoryMark(DR2D_HISTORY_NEW);
        Kernel().CloseHistoryMark();
    }
    CDR2D_Kernel& Kernel() { return m_doc.GetKernel(); }
    // Adds the line outside any operation bracket, so a later single Undo takes back the operation
    // under test and leaves this line in the drawing.
    CDR2D_Line* Line(const Seg& s)
    {
        auto* pLine = new CDR2D_Line(m_layer);
        const Geo2dPoint a {s.x1, s.y1, 0}, b {s.x2, s.y2, 0};
        pLine->Set(&a, &b, 0, 1);
        Kernel().AddEntity(pLine, 1);
        pLine->AddToDisplayList(&m_list);
        return pLine;
    }
    // An arc about the centre from the start angle to the end angle, in degrees.
    CDR2D_Arc* Arc(double cx, double cy, double r, double a0, double a1)
    {
        auto* pArc = new CDR2D_Arc(m_layer);
        const double k = std::acos(-1.0) / 180;
        const Geo2dPoint c {cx, cy, 0}, s {cx + r * std::cos(a0 * k), cy + r * std::sin(a0 * k), 0},
            e {cx + r * std::cos(a1 * k), cy + r * std::sin(a1 * k), 0};
        pArc->Set(&c, &s, &e, 0, 1);
        Kernel().AddEntity(pArc, 1);
        pArc->AddToDisplayList(&m_list);
        return pArc;
    }
    // Runs the change in one undo step; the number of primitives it answered, -1 for none.
    int Step(UINT nId, const std::function<CObList*()>& change)
    {
        m_doc.BeginOperation(nId);
        // The answered list is deleted here, which frees the list but not the entities it points
        // at; those stay in the drawing. A null answer still reaches EndOperation, so the bracket
        // is closed either way.
        std::unique_ptr<CObList> pMade(change());
        m_doc.EndOperation();
        return pMade ? pMade->GetCount() : -1;
    }
    CDR2D_Arc* Circle(double cx, double cy, double r)
    {
        auto* pArc = new CDR2D_Arc(m_layer);
        // Start and end are the same point, which is how a full circle is told from an arc: radius
        // 10 about the origin gives (10, 0) twice.
        const Geo2dPoint c {cx, cy, 0}, s {cx + r, cy, 0};
        pArc->Set(&c, &s, &s, 0, 1);
        Kernel().AddEntity(pArc, 1);
        pArc->AddToDisplayList(&m_list);
        return pArc;
    }
    // One step as the view operation makes it; the number of new pieces, -1 for nothing cut.
    int Cut(CDR2D_Entity* pCut, CDR2D_Entity* pCutter, double x, double y, bool bBreak)
    {
        m_doc.BeginOperation(bBreak ? 37592 : 37593);
        std::unique_ptr<CObList> pMade(BreakOrTrimEntities(m_doc, pCut, pCutter, {x, y, 0}, &m_list, bBreak));
        m_doc.EndOperation();
        return pMade ? pMade->GetCount() : -1;
    }
    // The lines of the drawing other than the cutting one, as text, in store order.
    std::vector<std::string> LinesBut(const CDR2D_Entity* pSkip)
    {
        std::vector<std::string> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities()) {
            auto* pLine = dynamic_cast<CDR2D_Line*>(pEntity);
            if (!pLine || pLine == pSkip) continue;
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            found.push_back(Text({a.x, a.y, b.x, b.y}));
        }
        return found;
    }
    static std::string Text(const Seg& s)
    {
        // Rounds to six decimals so that results off by rounding noise compare equal as text.
        // Adding 0.0 turns a negative zero into a plain one: -1e-9 rounds to -0, which %g would
        // print as "-0".
        const auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
        char text[128];
        std::snprintf(text, sizeof text, "(%g,%g)-(%g,%g)", r(s.x1), r(s.y1), r(s.x2), r(s.y2));
        return text;
    }
    std::vector<CDR2D_Arc*> Arcs()
    {
        std::vector<CDR2D_Arc*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* pArc = dynamic_cast<CDR2D_Arc*>(pEntity)) found.push_back(pArc);
        return found;
    }

    // Members are destroyed in reverse order, so the display list goes before the document whose
    // entities it shows.
    CDr2dDoc m_doc;
    CDR2D_DisplayList m_list;
    CDR2D_Layer* m_layer = nullptr;
};

// Googletest builds a new fixture object for each test, so every test starts with an empty
// drawing.
class CuttingTest : public ::testing::Test, public Drawing {
};

// Both the count answered and the lines left are compared, and one Undo must restore the single
// original line. The circle rows use radius 2 about (5, 0), which crosses y = 0 at x = 3 and x =
// 7; the rows with a line ending at x = 4 fall short of the cutter at x = 5 and are lengthened to
// it.
TEST(CuttingOperations, LinesAreBrokenAndTrimmedAtTheCrossingsNextToThePick)
{
    struct Case {
        const char* name;
        Seg cut;
        Seg cutter;     // a line, or a circle about (x1, y1) of radius x2 when y2 is -1
        double px, py;
        bool bBreak;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"break once", {0, 0, 10, 0}, {5, -5, 5, 5}, 2, 0, true, {"(0,0)-(5,0)", "(5,0)-(10,0)"}},
        {"trim once keeps the far half", {0, 0, 10, 0}, {5, -5, 5, 5}, 2, 0, false, {"(5,0)-(10,0)"}},
        {"trim once after the crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, 8, 0, false, {"(0,0)-(5,0)"}},
        {"break twice", {0, 0, 10, 0}, {5, 0, 2, -1}, 5, 0, true, {"(0,0)-(3,0)", "(3,0)-(7,0)", "(7,0)-(10,0)"}},
        {"trim between two keeps the outer", {0, 0, 10, 0}, {5, 0, 2, -1}, 5, 0, false, {"(0,0)-(3,0)", "(7,0)-(10,0)"}},
        {"trim short of the boundary lengthens", {0, 0, 4, 0}, {5, -5, 5, 5}, 1, 0, false, {"(0,0)-(5,0)"}},
        {"break lengthens too", {0, 0, 4, 0}, {5, -5, 5, 5}, 1, 0, true, {"(0,0)-(5,0)"}},
        {"boundary before the start moves the start", {6, 0, 10, 0}, {5, -5, 5, 5}, 9, 0, false, {"(5,0)-(10,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        // The marker -1 is compared exactly, so a cutter line in the table must not end at y = -1
        // or it would be drawn as a circle.
        CDR2D_Entity* pCutter = c.cutter.y2 == -1
                                    ? static_cast<CDR2D_Entity*>(d.Circle(c.cutter.x1, c.cutter.y1, c.cutter.x2))
                                    : d.Line(c.cutter);
        CDR2D_Line* pCut = d.Line(c.cut);
        EXPECT_EQ(d.Cut(pCut, pCutter, c.px, c.py, c.bBreak), int(c.expected.size()));
        EXPECT_EQ(d.LinesBut(pCutter), c.expected);
        d.m_doc.Undo(&d.m_list);
        EXPECT_EQ(d.LinesBut(pCutter), std::vector<std::string> {d.Text(c.cut)}) << "one undo step brings it back";
    }
}

// The cutter meets the line at (10, 0), its own end, so neither break nor trim finds a place to
// cut and both answer nothing. As the line is left as it was, the second pass can use it again.
TEST_F(CuttingTest, ACrossingAtAnEndIsNoCut)
{
    CDR2D_Line* pCutter = Line({10, -5, 10, 5});
    CDR2D_Line* pCut = Line({0, 0, 10, 0});
    for (bool bBreak : {true, false}) EXPECT_EQ(Cut(pCut, pCutter, 5, 0, bBreak), -1);
    EXPECT_EQ(LinesBut(pCutter), std::vector<std::string> {"(0,0)-(10,0)"});

    // An arc from 45 to 225 degrees whose end lies on the boundary through the centre: its lengthened circle
    // crosses the boundary only at its own ends, so nothing is cut (it must not close into a circle).
    CDR2D_Line* pDiagonal = Line({-20, -20, 0, 0});
    CDR2D_Arc* pArc = Arc(0, 0, 10, 45, 225);
    // The pick at (-10, 0) lies at 180 degrees, on the arc. The arc ends on the diagonal at about
    // (-7.07, -7.07) and starts at the opposite point, on the diagonal's prolongation.
    for (bool bBreak : {true, false}) EXPECT_EQ(Cut(pArc, pDiagonal, -10, 0, bBreak), -1);
    EXPECT_TRUE(pArc->IsLive());
}

TEST_F(CuttingTest, ACircleCrossedTwiceGivesTwoArcsAndTrimKeepsTheOneWithoutThePick)
{
    // The line x = 5 crosses the circle of radius 10 at y = ±sqrt(75), about ±8.66.
    const double h = std::sqrt(100.0 - 25.0);
    for (bool bBreak : {true, false}) {
        SCOPED_TRACE(bBreak ? "break" : "trim");
        CDR2D_Line* pCutter = Line({5, -20, 5, 20});
        CDR2D_Arc* pCircle = Circle(0, 0, 10);
        // The pick (-8, -6) is on the circle, as 64 + 36 = 100, and left of the cutter. Trim
        // therefore drops the long left arc and keeps the short one through (10, 0); break keeps
        // both, the short one first.
        EXPECT_EQ(Cut(pCircle, pCutter, -8, -6, bBreak), bBreak ? 2 : 1);
        const std::vector<CDR2D_Arc*> arcs = Arcs();
        ASSERT_EQ(arcs.size(), bBreak ? 2u : 1u);
        double total = 0;
        for (CDR2D_Arc* pArc : arcs) total += pArc->GetLength();
        if (bBreak) EXPECT_NEAR(total, 20 * std::acos(-1.0), 1e-6) << "together the whole circle";
        Geo2dPoint s, e;
        arcs[0]->GetStartPoint(&s);
        arcs[0]->GetEndPoint(&e);
        EXPECT_NEAR(s.x, 5, 1e-6);
        EXPECT_NEAR(s.y, -h, 1e-6) << "the arc without the pick runs from below to above";
        EXPECT_NEAR(e.y, h, 1e-6);
        // The drawing is emptied for the second pass, where Arcs would otherwise count the pieces
        // of the first.
        for (CDR2D_Arc* pArc : arcs) m_doc.EraseEntity(pArc, &m_list);
        m_doc.EraseEntity(pCutter, &m_list);
    }
}

TEST_F(CuttingTest, PiecesStayInTheGroupOfTheEntityTheyReplace)
{
    CDR2D_Line* pCutter = Line({5, -5, 5, 5});
    CDR2D_Line* pCut = Line({0, 0, 10, 0});
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(m_layer);
    pGroup->AddChild(pCut);
    Kernel().AddEntity(pGroup, 1);
    ASSERT_EQ(Cut(pCut, pCutter, 2, 0, true), 2);
    ASSERT_EQ(pGroup->GetChildren().size(), 2u);
    for (CDR2D_Entity* pChild : pGroup->GetChildren()) {
        EXPECT_NE(pChild, pCut);
        EXPECT_EQ(pChild->GetOwnerGroup(), pGroup);
        EXPECT_TRUE(pChild->IsLive());
    }
    m_doc.Undo(&m_list);
    EXPECT_EQ(pGroup->GetChildren(), CDR2D_EntityList {pCut}) << "undo gives the group its line back";
}

// In both rows the near ends lie 0.005 apart, sqrt(0.003² + 0.004²), within the tolerance of 0.01.
// Lines that cross meet at their crossing, (9.997, 0); parallel ones have none and take the mean,
// (10.0015, 0.002).
TEST_F(CuttingTest, JointMovesNearEndsToTheCrossingOrTheirMean)
{
    struct Case {
        const char* name;
        Seg a, b;
        double x, y;   // where A's end and B's start meet
    };
    const std::vector<Case> cases = {
        {"ends 0.005 apart meet at the crossing", {0, 0, 10, 0}, {9.997, -0.004, 9.997, 10}, 9.997, 0},
        {"parallel ends meet at their midpoint", {0, 0, 10, 0}, {10.003, 0.004, 20, 0.004}, 10.0015, 0.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        CDR2D_Line* pA = d.Line(c.a);
        CDR2D_Line* pB = d.Line(c.b);
        auto* pGroup = new CDR2D_Group;
        pGroup->SetLayer(d.m_layer);
        pGroup->AddChild(pA);
        d.Kernel().AddEntity(pGroup, 1);
        d.m_doc.BeginOperation(37625);
        EXPECT_EQ(JointEntityEnds(d.m_doc, {pA, pB}, 0.01, 0, &d.m_list, nullptr), 1);
        d.m_doc.EndOperation();
        const std::vector<std::string> lines = d.LinesBut(nullptr);
        ASSERT_EQ(lines.size(), 2u);
        // Cuts the text "(9.997,0)-(0,0)" at the dash to leave "(9.997,0)". The search would stop
        // at a minus sign first, so the joints in the table must have no negative coordinates.
        const std::string joint = Drawing::Text({c.x, c.y, 0, 0}).substr(0, Drawing::Text({c.x, c.y, 0, 0}).find('-', 1));
        EXPECT_NE(lines[1].find(joint), std::string::npos) << lines[1] << " moves its end to " << joint;
        EXPECT_NE(lines[0].find(joint), std::string::npos) << lines[0] << " moves its start to " << joint;
        ASSERT_EQ(pGroup->GetChildren().size(), 1u) << "the group lists the copy only";
        EXPECT_NE(pGroup->GetChildren()[0], pA);
        EXPECT_TRUE(pGroup->GetChildren()[0]->IsLive());
        d.m_doc.Undo(&d.m_list);
        EXPECT_EQ(pGroup->GetChildren(), CDR2D_EntityList {pA});
    }
}

TEST_F(CuttingTest, MergeMakesOneLineOrOneArc)
{
    CDR2D_Line* pFirst = Line({0, 0, 5, 0});
    CDR2D_Line* pSecond = Line({5, 0, 10, 0});
    EXPECT_EQ(Step(37623, [&] { return MergeTwoEntities(m_doc, pFirst, pSecond, &m_list); }), 1);
    EXPECT_EQ(LinesBut(nullptr), std::vector<std::string> {"(0,0)-(10,0)"});

    struct Case {
        const char* name;
        double a0, a1, b0, b1;
        double start, end;   // degrees of the merged arc; equal for a full circle
    };
    // The arcs 0 to 60 and 90 to 300 leave gaps of 30 and 60 degrees; the merge fills the 30 and
    // runs from 0 to 300. Two halves leave no gap, so start and end coincide at (10, 0).
    const std::vector<Case> cases = {
        {"the smaller gap is bridged", 0, 60, 90, 300, 0, 300},
        {"either order", 90, 300, 0, 60, 0, 300},
        {"two halves close the circle", 0, 180, 180, 360, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        CDR2D_Arc* pA = d.Arc(0, 0, 10, c.a0, c.a1);
        CDR2D_Arc* pB = d.Arc(0, 0, 10, c.b0, c.b1);
        ASSERT_EQ(d.Step(37623, [&] { return MergeTwoEntities(d.m_doc, pA, pB, &d.m_list); }), 1);
        const std::vector<CDR2D_Arc*> arcs = d.Arcs();
        ASSERT_EQ(arcs.size(), 1u);
        Geo2dPoint s, e;
        arcs[0]->GetStartPoint(&s);
        arcs[0]->GetEndPoint(&e);
        const double k = std::acos(-1.0) / 180;
        EXPECT_NEAR(s.x, 10 * std::cos(c.start * k), 1e-6);
        EXPECT_NEAR(s.y, 10 * std::sin(c.start * k), 1e-6);
        EXPECT_NEAR(e.x, 10 * std::cos(c.end * k), 1e-6);
        EXPECT_NEAR(e.y, 10 * std::sin(c.end * k), 1e-6);
        EXPECT_EQ(arcs[0]->IsArc(), c.start != c.end);
    }
}

TEST_F(CuttingTest, CornerKeepsThePickSidesUpToTheCrossing)
{
    struct Case {
        const char* name;
        Seg a, b;
        double pa, pb;   // x of the first pick on y = 0, y of the second on x = 5
        std::vector<std::string> expected;
    };
    // The lines meet at (5, 0), and the pick tells which side of it stays: a pick at x = 2 keeps 0
    // to 5 of the first line, one at x = 8 keeps 5 to 10.
    const std::vector<Case> cases = {
        {"crossing lines", {0, 0, 10, 0}, {5, -5, 5, 5}, 2, 3, {"(0,0)-(5,0)", "(5,0)-(5,5)"}},
        {"the other sides", {0, 0, 10, 0}, {5, -5, 5, 5}, 8, -3, {"(5,0)-(10,0)", "(5,-5)-(5,0)"}},
        {"lines short of each other are lengthened", {0, 0, 4, 0}, {5, 1, 5, 5}, 1, 3, {"(0,0)-(5,0)", "(5,0)-(5,5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        CDR2D_Line* pA = d.Line(c.a);
        CDR2D_Line* pB = d.Line(c.b);
        EXPECT_EQ(d.Step(37622, [&] { return MakeCornerEntities(d.m_doc, pA, pB, {c.pa, 0, 0}, {5, c.pb, 0}, 0, &d.m_list); }), 2);
        EXPECT_EQ(d.LinesBut(nullptr), c.expected);
    }
}

TEST_F(CuttingTest, CutTakesOutThePieceBetweenTwoPoints)
{
    struct Case {
        const char* name;
        double x1, x2;
        std::vector<std::string> expected;   // empty: nothing cut
    };
    const std::vector<Case> cases = {
        {"in order", 3, 7, {"(0,0)-(3,0)", "(7,0)-(10,0)"}},
        {"reversed points give the same", 7, 3, {"(0,0)-(3,0)", "(7,0)-(10,0)"}},
        {"from the start only the rest stays", 0, 7, {"(7,0)-(10,0)"}},
        {"both at one end changes nothing", 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        CDR2D_Line* pLine = d.Line({0, 0, 10, 0});
        const int made = d.Step(37624, [&] { return CutEntityBetweenPoints(d.m_doc, pLine, {c.x1, 0, 0}, {c.x2, 0, 0}, &d.m_list); });
        // An empty expectation stands for the null answer, which Step turns into -1, and for the
        // line left whole.
        EXPECT_EQ(made, c.expected.empty() ? -1 : int(c.expected.size()));
        EXPECT_EQ(d.LinesBut(nullptr), c.expected.empty() ? std::vector<std::string> {"(0,0)-(10,0)"} : c.expected);
    }

    const double k = std::acos(-1.0) / 180;
    // The points lie at 30 and 90 degrees. The 60 degrees counter-clockwise from the first to the
    // second go, and an arc of 300 degrees from (0, 10) round to the first stays.
    const Geo2dPoint p1 {10 * std::cos(30 * k), 10 * std::sin(30 * k), 0}, p2 {0, 10, 0};
    CDR2D_Arc* pCircle = Circle(0, 0, 10);
    ASSERT_EQ(Step(37624, [&] { return CutEntityBetweenPoints(m_doc, pCircle, p1, p2, &m_list); }), 1);
    ASSERT_EQ(Arcs().size(), 1u);
    Geo2dPoint s, e;
    EXPECT_NEAR(Arcs()[0]->GetStartPoint(&s)->y, 10, 1e-6) << "from the second point";
    EXPECT_NEAR(Arcs()[0]->GetEndPoint(&e)->x, p1.x, 1e-6) << "counter-clockwise to the first";
    EXPECT_NEAR(Arcs()[0]->GetLength(), 10 * 300 * k, 1e-6);
}

}  // namespace
