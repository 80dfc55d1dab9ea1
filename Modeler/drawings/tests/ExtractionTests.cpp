// Curve extraction: the curves a flavour makes of kit curves, duplicates merged, and the hidden-line pass over a
// real body.
#include "Lib/C2DDataBase.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DShapes.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "Collections.h"
#include "panels/DlgProgress.h"
#include "2D/DrawingDxf.h"
#include "DrawingCurveExtractor.h"
#include "EzdxfAudit.h"
#include "KitModel.h"
#include "MessageService.h"
#include "drawings/OverlayCurveExtractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The two ends and the attribute of a drawn line. LinesOf puts the end with the smaller x first,
// or the smaller y where the x are equal, so an expected Seg must be written in that order too: a
// line from (10, 5) to (0, 0) is expected as {0, 0, 10, 5}. Attribute 0 marks a visible line in
// these tests.
struct Seg {
    double x0, y0, x1, y1;
    int attribute;
};

// The tolerance is absolute and strict, in drawing units. A NaN compares false, so a broken
// coordinate fails a test instead of slipping through.
bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The line entities of the list, each with its ends in order.
std::vector<Seg> LinesOf(const CObList& list)
{
    std::vector<Seg> lines;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // Entities of other classes are skipped, so a caller that wants to know that a list holds
        // nothing but lines has to compare the size of the result with the count of the list.
        auto* pLine = dynamic_cast<CDR2D_Line*>(list.GetNext(pos));
        if (!pLine) continue;
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        Seg s {a.x, a.y, b.x, b.y, pLine->GetCurveAttribute()};
        // The braces build a new Seg from the old values before it is assigned, so the ends change
        // places without a temporary. The comparison takes x first and y only where the x are
        // equal.
        if (std::tie(s.x1, s.y1) < std::tie(s.x0, s.y0)) s = {s.x1, s.y1, s.x0, s.y0, s.attribute};
        lines.push_back(s);
    }
    return lines;
}

// Tells whether at least one line matches, not how many do. Both sides must have their ends in the
// order LinesOf gives, and the attribute must be equal, so a hidden line does not pass for a
// visible one at the same place.
bool Holds(const std::vector<Seg>& lines, const Seg& s)
{
    return std::any_of(lines.begin(), lines.end(), [&](const Seg& l) {
        return Near(l.x0, s.x0) && Near(l.y0, s.y0) && Near(l.x1, s.x1) && Near(l.y1, s.y1) &&
               l.attribute == s.attribute;
    });
}

// The list holds bare pointers, so dropping its nodes alone would leave the entities allocated.
// Taking each pointer out before deleting it means the list never refers to a deleted entity. An
// empty list is left as it is.
void DeleteAll(CObList& list)
{
    while (!list.IsEmpty()) delete list.RemoveHead();
}

// Gives each test its own kit session and an output list whose entities it owns. The tests that
// need a body build on this SetUp.
class KitSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        coInit(1);
        // The error code is global to the process, so it is cleared on both sides of a test to
        // keep one test's failure out of the next.
        dbErrCode = 0;
    }
    void TearDown() override
    {
        // This also deletes what a failed ASSERT left behind, since such a test returns before its
        // own clean-up. It runs while the kit session is still open.
        DeleteAll(m_list);
        coTerm();
        dbErrCode = 0;
    }
    // Receives what the extractors make. Whatever is still in it at TearDown is deleted, so an
    // entity handed to another owner must be taken out first.
    CObList m_list;
};

using MergeTest = KitSessionTest;

// Each case fills m_list, merges it in place and compares what is left. The same numbers on
// another layer or with another attribute are another line, unless the attribute is that of a
// hidden line covered by a visible one.
TEST_F(MergeTest, DuplicatesAndCoveredHiddenLinesGo)
{
    // The layers live on the stack and the lines only point to them, so they are declared outside
    // the loop, where they outlast the lines of each case.
    CDR2D_Layer first(0, "a", 0), second(1, "b", 0);
    struct Input {
        Seg seg;
        CDR2D_Layer* layer;
    };
    struct Case {
        const char* name;
        std::vector<Input> lines;
        std::vector<Seg> kept;
    };
    // Attribute 0 is visible and 2 hidden. Collinear lines of one attribute join when they overlap
    // or touch: 0 to 6 and 4 to 10 give 0 to 10, while 0 to 4 and 5 to 10 leave a gap and stay
    // two. A hidden line goes only when a visible one covers its whole length; 5 to 15 over a
    // visible 0 to 10 stays whole and is not trimmed to 10 to 15.
    const std::vector<Case> cases = {
        {"identical visible lines", {{{0, 0, 10, 0, 0}, &first}, {{0, 0, 10, 0, 0}, &first}}, {{0, 0, 10, 0, 0}}},
        {"the same line reversed", {{{0, 0, 10, 5, 0}, &first}, {{10, 5, 0, 0, 0}, &first}}, {{0, 0, 10, 5, 0}}},
        {"a hidden line within a visible one", {{{0, 0, 10, 0, 0}, &first}, {{2, 0, 8, 0, 2}, &first}},
         {{0, 0, 10, 0, 0}}},
        {"a hidden line before the visible one covering it", {{{2, 0, 8, 0, 2}, &first}, {{0, 0, 10, 0, 0}, &first}},
         {{0, 0, 10, 0, 0}}},
        {"a hidden line on a visible one of the same ends", {{{0, 0, 10, 0, 2}, &first}, {{0, 0, 10, 0, 0}, &first}},
         {{0, 0, 10, 0, 0}}},
        {"a hidden line only partly covered", {{{0, 0, 10, 0, 0}, &first}, {{5, 0, 15, 0, 2}, &first}},
         {{0, 0, 10, 0, 0}, {5, 0, 15, 0, 2}}},
        {"overlapping collinear lines", {{{0, 0, 6, 0, 0}, &first}, {{4, 0, 10, 0, 0}, &first}}, {{0, 0, 10, 0, 0}}},
        {"touching collinear lines", {{{0, 0, 5, 5, 2}, &first}, {{5, 5, 10, 10, 2}, &first}}, {{0, 0, 10, 10, 2}}},
        {"collinear lines apart", {{{0, 0, 4, 0, 0}, &first}, {{5, 0, 10, 0, 0}, &first}},
         {{0, 0, 4, 0, 0}, {5, 0, 10, 0, 0}}},
        {"parallel lines", {{{0, 0, 10, 0, 0}, &first}, {{0, 1, 10, 1, 0}, &first}},
         {{0, 0, 10, 0, 0}, {0, 1, 10, 1, 0}}},
        {"one line on two layers", {{{0, 0, 10, 0, 0}, &first}, {{0, 0, 10, 0, 0}, &second}},
         {{0, 0, 10, 0, 0}, {0, 0, 10, 0, 0}}},
        {"three copies", {{{0, 0, 10, 0, 0}, &first}, {{0, 0, 10, 0, 0}, &first}, {{10, 0, 0, 0, 0}, &first}},
         {{0, 0, 10, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Input& in : c.lines) {
            auto* pLine = new CDR2D_Line(in.layer);
            const Geo2dPoint a {in.seg.x0, in.seg.y0, 0}, b {in.seg.x1, in.seg.y1, 0};
            pLine->Set(&a, &b, in.seg.attribute, 1);
            m_list.AddTail(pLine);
        }
        MergeDuplicateEntities(m_list);
        const std::vector<Seg> lines = LinesOf(m_list);
        // The size is needed beside Holds: with one line on two layers, both expected entries
        // would be matched by a single surviving line, and only the count of 2 shows that neither
        // was dropped.
        EXPECT_EQ(lines.size(), c.kept.size());
        for (const Seg& s : c.kept) EXPECT_TRUE(Holds(lines, s)) << s.x0 << "," << s.y0 << " " << s.x1 << "," << s.y1;
        // The cases share m_list, so the survivors must go before the next case adds its lines.
        DeleteAll(m_list);
    }
}

TEST_F(MergeTest, IdenticalArcsMergeAndARemovedEntityLeavesItsGroup)
{
    const Geo2dPoint centre {0, 0, 0}, start {10, 0, 0}, end {0, 10, 0};
    // The hidden arc is put in the list first, so the visible one has to win by its attribute and
    // not by its position.
    auto* pHidden = new CDR2D_Arc;
    pHidden->Set(&centre, &start, &end, 3, 1);
    auto* pShown = new CDR2D_Arc;
    pShown->Set(&centre, &start, &end, 0, 1);
    CDR2D_Group group;
    // The group refers to the arc that the merge deletes. Unless the merge takes it out of the
    // group as well, the group is left with a pointer to a deleted entity.
    group.AddChild(pHidden);
    m_list.AddTail(pHidden);
    m_list.AddTail(pShown);
    MergeDuplicateEntities(m_list);
    // A fatal check, because GetHead below needs an entity to return.
    ASSERT_EQ(m_list.GetCount(), 1);
    EXPECT_EQ(m_list.GetHead(), pShown);
    EXPECT_TRUE(group.GetChildren().empty());
}

using AddCurveTest = KitSessionTest;

// Makes a bounded kit line from two points in space. The data block comes from cv_MallocCurve and
// the returned struct only points to it, so copies of the struct share one block, and the caller
// frees it once with cv_FreeCurve.
dbCurve LineCurve(double x0, double y0, double z0, double x1, double y1, double z1)
{
    dbCurve c {};
    cv_MallocCurve(&c, dbCurveLine);
    auto* d = static_cast<dbCvLine*>(c.data);
    const double v[6] = {x0, y0, z0, x1, y1, z1};
    std::copy(v, v + 3, d->start);
    std::copy(v + 3, v + 6, d->end);
    c.bound = 1;
    return c;
}

// The flavours differ on a line that has length in space but none in the plane. From (1, 1, 0) to
// (1, 1, 5) the drafting flavour makes an entity, while the overlay flavour makes none because
// both ends fall on (1, 1).
TEST_F(AddCurveTest, LinesWithoutLengthInTheirFlavourMakeNothing)
{
    struct Case {
        const char* name;
        dbCurve curve;
        int drafting;   // entities made by each flavour
        int overlay;
    };
    std::vector<Case> cases = {
        {"a point", LineCurve(1, 1, 0, 1, 1, 0), 0, 0},
        {"a line along z only", LineCurve(1, 1, 0, 1, 1, 5), 1, 0},
        {"a line", LineCurve(0, 0, 0, 3, 4, 0), 1, 1},
    };
    // Taken by a plain reference, since cv_FreeCurve at the end of the loop needs the case's own
    // curve and not a constant one.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawingCurveExtractor drafting(nullptr);
        drafting.SetOutput(&m_list, 1);
        drafting.AddCurve(c.curve, 0);
        EXPECT_EQ(m_list.GetCount(), c.drafting);
        // Emptied between the flavours so that the next count is that of the overlay alone.
        DeleteAll(m_list);
        COverlayCurveExtractor overlay(nullptr);
        overlay.SetOutput(&m_list, 0);
        overlay.AddCurve(c.curve, 0);
        EXPECT_EQ(m_list.GetCount(), c.overlay);
        DeleteAll(m_list);
        // Both extractors read the same curve, so it is freed only after the second has run.
        cv_FreeCurve(&c.curve);
    }
}

TEST_F(AddCurveTest, ArcsTurnCounterClockwiseAndEverythingTakesTheOffsets)
{
    dbCurve arc {};
    cv_MallocCurve(&arc, dbCurveArc);
    // Radius, centre, normal, start and end. With the normal along -z the arc runs clockwise from
    // (5, 0) through (0, -5) and (-5, 0) to (0, 5), which is three quarters of the circle.
    // Counter-clockwise the same arc starts at (0, 5) and ends at (5, 0), so the ends must change
    // places; keeping them would give the missing quarter instead.
    auto* d = static_cast<dbCvArc*>(arc.data);
    *d = dbCvArc {5, {0, 0, 0}, {0, 0, -1}, {5, 0, 0}, {0, 5, 0}};
    arc.bound = 1;
    dbCurve line = LineCurve(0, 0, 0, 10, 0, 0);

    CDrawingCurveExtractor drafting(nullptr);
    drafting.SetOutput(&m_list, 1);
    drafting.m_dOffsetX = 100;
    drafting.m_dOffsetY = 200;
    drafting.AddCurve(arc, 0);
    drafting.AddCurve(line, 4);
    ASSERT_EQ(m_list.GetCount(), 2);
    auto* pArc = dynamic_cast<CDR2D_Arc*>(m_list.GetHead());
    ASSERT_NE(pArc, nullptr);
    Geo2dPoint centre, start, end;
    pArc->GetCenter(&centre);
    pArc->GetStartPoint(&start);
    pArc->GetEndPoint(&end);
    EXPECT_TRUE(Near(centre.x, 100) && Near(centre.y, 200));
    // The kit arc's end (0, 5) with the offsets (100, 200) added is the drawn start (100, 205).
    EXPECT_TRUE(Near(start.x, 100) && Near(start.y, 205)) << "start and end swapped";
    EXPECT_TRUE(Near(end.x, 105) && Near(end.y, 200));
    // The attribute 4 given to AddCurve comes back on the line, and the offsets move (0, 0)-(10,
    // 0) to (100, 200)-(110, 200).
    EXPECT_TRUE(Holds(LinesOf(m_list), {100, 200, 110, 200, 4}));
    // The bounds are the kit boxes without the offsets: the arc's three quarters reach x -5.
    EXPECT_EQ(drafting.m_bBoundsValid, 1);
    // Entry 0 is the lowest x and entry 3 the highest. The -5 comes from the arc and the 10 from
    // the end of the line, so the box has grown over both curves; with the offset they would read
    // 95 and 110.
    EXPECT_NEAR(drafting.m_dBounds[0], -5, 1e-6);
    EXPECT_NEAR(drafting.m_dBounds[3], 10, 1e-6);
    DeleteAll(m_list);

    COverlayCurveExtractor overlay(nullptr);
    overlay.SetOutput(&m_list, 0);
    // Only the x offset is set, so the arc's start (0, 5) is expected at (100, 5) with its y
    // unchanged.
    overlay.m_dOffsetX = 100;
    overlay.AddCurve(arc, 2);
    ASSERT_EQ(m_list.GetCount(), 1);
    auto* pOverlayArc = dynamic_cast<C2DArc*>(m_list.GetHead());
    ASSERT_NE(pOverlayArc, nullptr);
    EXPECT_TRUE(Near(pOverlayArc->m_start.x, 100) && Near(pOverlayArc->m_start.y, 5));
    EXPECT_TRUE(Near(pOverlayArc->m_end.x, 105));
    // In the overlay flavour the attribute given to AddCurve becomes the pen style.
    EXPECT_EQ(pOverlayArc->Attribute().m_nPenStyle, 2);
    EXPECT_NEAR(pOverlayArc->m_dRadius, 5, 1e-9);
    cv_FreeCurve(&arc);
    cv_FreeCurve(&line);
}

TEST_F(AddCurveTest, AFreeCurveBecomesADividedPolylineOrACurveEntity)
{
    dbCurve bezier {};
    cv_MallocCurve(&bezier, dbCurveBezier, 2);
    auto* d = static_cast<dbCvBezier*>(bezier.data);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->degree, 2);
    const double points[3][3] = {{0, 0, 0}, {5, 10, 0}, {10, 0, 0}};
    // Copies nine doubles in one run, which relies on the control points lying one after another
    // as rows of three. The check on the degree above makes sure there are three of them.
    std::copy(&points[0][0], &points[0][0] + 9, &d->points[0][0]);
    bezier.bound = 1;

    C2DDataBase database;
    COverlayCurveExtractor overlay(nullptr);
    overlay.SetOutput(&database, 1);
    // The division counts points, not spans: 5 gives points 0 to 4, with four pieces between them.
    overlay.m_nDivision = 5;
    overlay.m_dOffsetY = 1;
    overlay.AddCurve(bezier, 3);
    ASSERT_EQ(database.GetCount(), 1);
    auto* pPolyline = dynamic_cast<C2DPolyline*>(database.GetHead());
    ASSERT_NE(pPolyline, nullptr);
    ASSERT_EQ(pPolyline->m_points.GetSize(), 5);
    // A Bezier curve begins and ends on its outer control points, (0, 0) and (10, 0), so with the
    // y offset of 1 the polyline must run from (0, 1) to (10, 1).
    EXPECT_TRUE(Near(pPolyline->GetPoint(0).x, 0) && Near(pPolyline->GetPoint(0).y, 1));
    EXPECT_TRUE(Near(pPolyline->GetPoint(4).x, 10) && Near(pPolyline->GetPoint(4).y, 1));
    EXPECT_EQ(pPolyline->Attribute().m_nPenStyle, 3);
    EXPECT_EQ(pPolyline->Attribute().m_nPenWidth, 1);

    CDrawingCurveExtractor drafting(nullptr);
    drafting.SetOutput(&m_list, 1);
    drafting.m_dOffsetX = 100;
    drafting.AddCurve(bezier, 0);
    ASSERT_EQ(m_list.GetCount(), 1);
    // The drafting flavour keeps the same curve as one curve entity instead of dividing it.
    auto* pCurve = dynamic_cast<CDR2D_Curve*>(m_list.GetHead());
    ASSERT_NE(pCurve, nullptr);
    Geo2dPoint start;
    pCurve->GetStartPoint(&start);
    EXPECT_TRUE(Near(start.x, 100) && Near(start.y, 0));
    cv_FreeCurve(&bezier);
}

// A block 100 x 60 x 40 from the origin with a through hole r 10 at (50, 30), seen from the front.
class HiddenPassTest : public KitSessionTest {
protected:
    // Builds the block and the cylinder as two shells of one body, cuts one from the other, and
    // then makes the front frame current. The order matters: the primitives are placed in the
    // frame current when they are made, and the extraction looks along the frame current when it
    // runs.
    void SetUp() override
    {
        KitSessionTest::SetUp();
        const double zero[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
        int body = 0, frame = 0, previous = 0;
        prCreBody(&body, 0);
        prCreFrame(&frame, 0, const_cast<double*>(zero), const_cast<double*>(ex), const_cast<double*>(ey));
        prAddFrame(frame, &body);
        prChgFrame(&frame, &previous);
        // The block's point is the middle of its base, so 100 x 60 around (50, 30) starts at the
        // origin. The cylinder runs from z -10 to 50, past both faces of the block at 0 and 40, so
        // the hole goes right through and no end face coincides with a face of the block.
        double bottom[3] = {50, 30, 0}, axis[3] = {50, 30, -10};
        gmGenBlock(bottom, 100, 60, 40);
        gmGenCyli(axis, 10, 60, 1);
        int n = 0;
        int* shells = rbBShell(body, &n);
        // The boolean below indexes two shells, so it must not run unless both primitives were
        // made in this body.
        ASSERT_EQ(n, 2);
        int* result = nullptr;
        int count = 0;
        // Operation 2 takes the second shell out of the first, so the block must be shells[0].
        // ArchTest passes 3 to keep what the two have in common.
        nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &result, &count);
        db_Free(result);
        db_Free(shells);
        int front = 0;
        // With x along world x and y along world z, the frame's z is their cross product, world
        // -y. Looking along -z is then looking from the front towards the back, and world z reads
        // as height in the drawing.
        prCreFrame(&front, 0, const_cast<double*>(zero), const_cast<double*>(ex), const_cast<double*>(ez));
        prAddFrame(front, &body);
        prChgFrame(&front, &previous);
        // A fatal failure in SetUp keeps the test body from running, so no extraction is judged on
        // a half-built solid.
        ASSERT_EQ(dbErrCode, 0);
    }
};

TEST_F(HiddenPassTest, VisibleAndHiddenCurvesBecomeLinesWithTheirAttributes)
{
    struct Case {
        const char* name;
        int attribute;
        size_t hidden;
    };
    // The attribute -1 asks for no hidden curves at all; with 2 they are drawn with that
    // attribute.
    for (const Case& c : {Case {"hidden curves dotted", 2, 2}, Case {"no hidden curves", -1, 0}}) {
        SCOPED_TRACE(c.name);
        CDrawingCurveExtractor extractor(nullptr);
        extractor.SetOutput(&m_list, 1);
        extractor.m_nHiddenMode = 1;
        extractor.m_nHiddenAttribute = c.attribute;
        extractor.m_dOffsetX = 10;
        extractor.m_dOffsetY = 20;
        // The plane is given in the current frame, not in the world: its normal (0, 0, 1) is the
        // front frame's z, which is world -y.
        const tagViewPlane plane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        EXPECT_EQ(extractor.ExtractOutline(plane), 1);
        const std::vector<Seg> lines = LinesOf(m_list);
        // LinesOf leaves other entities out, so equal counts mean that the list holds lines and
        // nothing else.
        EXPECT_EQ(m_list.GetCount(), int(lines.size())) << "lines only";
        const auto visible = std::count_if(lines.begin(), lines.end(), [](const Seg& s) { return s.attribute == 0; });
        EXPECT_EQ(visible, 4);
        EXPECT_EQ(lines.size() - size_t(visible), c.hidden) << "the back edges and edge-on circles merged away";
        // The block's front is 100 wide and 40 high, so the offsets (10, 20) put its outline from
        // (10, 20) to (110, 60).
        for (const Seg& s : {Seg {10, 20, 110, 20, 0}, Seg {10, 60, 110, 60, 0}, Seg {10, 20, 10, 60, 0},
                             Seg {110, 20, 110, 60, 0}})
            EXPECT_TRUE(Holds(lines, s));
        if (c.hidden) {
            // The hole's sides lie at x 50 - 10 and 50 + 10, so with the offset of 10 they are
            // drawn at 50 and 70 over the full height.
            EXPECT_TRUE(Holds(lines, {50, 20, 50, 60, 2}));
            EXPECT_TRUE(Holds(lines, {70, 20, 70, 60, 2}));
        }
        DeleteAll(m_list);
    }
}

// With the hidden mode 0 nothing is sorted by visibility: the sides of the hole at x 40 and 60
// come out with attribute 0 like the outer edges, although the block stands in front of them.
TEST_F(HiddenPassTest, TheOutlinePassDrawsEdgesAndSilhouettesAllAlike)
{
    CDrawingCurveExtractor extractor(nullptr);
    extractor.SetOutput(&m_list, 1);
    extractor.m_nHiddenMode = 0;
    const tagViewPlane plane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(extractor.ExtractOutline(plane), 1);
    const std::vector<Seg> lines = LinesOf(m_list);
    for (const Seg& s : {Seg {0, 0, 100, 0, 0}, Seg {0, 40, 100, 40, 0}, Seg {0, 0, 0, 40, 0}, Seg {100, 0, 100, 40, 0},
                         Seg {40, 0, 40, 40, 0}, Seg {60, 0, 60, 40, 0}})
        EXPECT_TRUE(Holds(lines, s)) << s.x0 << "," << s.y0 << " " << s.x1 << "," << s.y1;
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const Seg& s) { return s.attribute == 0; }));
    EXPECT_EQ(extractor.m_bBoundsValid, 1);
}

// The overlay passes tell the user when they end early: a hidden-line pass stopped from the progress panel, a
// section the kernel cannot cut; a section it can cut says nothing and draws the cut.
TEST_F(HiddenPassTest, AnOverlayPassEndedEarlySaysSo)
{
    // What to run, the messages the user must see, and whether anything may be left in the output
    // list.
    struct Case {
        const char* name;
        std::function<void(COverlayCurveExtractor&)> run;
        std::vector<CString> messages;
        bool drawn;
    };
    // Returns a function that cuts with the given surface. It keeps only the pointer to the
    // numbers, so the arrays below must live until the loop has run. ExtractSection is expected to
    // return 1 even when the cut fails, so the message is what tells the outcomes apart.
    const auto sectionWith = [](int kind, double* data) {
        return [kind, data](COverlayCurveExtractor& extractor) {
            dbSurface cut {};
            cut.kind = kind;
            cut.data = data;
            cut.orient = 1;
            EXPECT_EQ(extractor.ExtractSection(cut), 1);
        };
    };
    // Coordinates are those of the front frame, whose z is world -y: z -30 means world y 30.
    double through[9] = {0, 0, -30, 0, 0, 1, 1, 0, 0};   // world y 30, across the hole
    // The centre (50, 20, -30) of the front frame is (50, 30, 20) in the world, on the axis of the
    // hole at half the block's height.
    double sphere[10] = {50, 20, -30, 0, 0, 1, 1, 0, 0, 10};
    const Case cases[] = {
        {"a hidden-line pass stopped from the panel",
         [](COverlayCurveExtractor& extractor) {
             CDlgProgress panel;
             // The stop is requested before the pass starts, so the outcome does not depend on
             // timing. A stopped pass still returns 1 and must leave nothing in the list.
             panel.m_bCancel = 1;
             extractor.m_nHiddenMode = 1;
             extractor.m_nHiddenAttribute = 2;
             EXPECT_EQ(extractor.ExtractOutline({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}), 1);
         },
         {"出力を中断しました。"}, false},
        {"a section the kernel cannot cut", sectionWith(dbSurfaceSphere, sphere), {"断面の抽出に失敗しました。"}, false},
        {"a section across the hole", sectionWith(16, through), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the texts compared below belong to that case alone.
        CMessageRecorder messages;
        COverlayCurveExtractor extractor(nullptr);
        extractor.SetOutput(&m_list, 0);
        c.run(extractor);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(!m_list.IsEmpty(), c.drawn);
        // The cases share one kit session, so an error left standing by a failed section would be
        // carried into the next case.
        EXPECT_EQ(dbErrCode & 3, 0) << "the failure is cleared";
        DeleteAll(m_list);
    }
}

// A die 300 wide and 250 deep from height 200 to 600 whose top is an arch of radius 250 about an axis along y at
// height 350 (from 550 at its sides),
// seen from the front (the arch along its axis), from the side (edge-on), from above and from the front tilted
// forward (at an angle).
class ArchTest : public KitSessionTest {
protected:
    // Cuts a block and a lying cylinder down to what they have in common. At the block's sides, x
    // 150, the cylinder reaches up to 350 + sqrt(250² - 150²) = 550 and down to 150, below the
    // block's bottom at 200; the bottom and the sides are therefore those of the block, and only
    // the top comes from the cylinder.
    void SetUp() override
    {
        KitSessionTest::SetUp();
        const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, down[3] = {0, 0, -1};
        prCreBody(&m_body, 0);
        Look(ex, ey);
        double bottom[3] = {0, 0, 200};
        gmGenBlock(bottom, 300, 250, 450);   // above the arch, which makes the top
        // The cylinder's frame: z along world y, from y -200 to 200.
        const double origin[3] = {0, -200, 350};
        // World x crossed with world -z gives world y, so the cylinder's axis lies along the depth
        // of the block. Its length of 400 from y -200 passes the block's faces at y -125 and 125
        // by 75 on each side.
        Look(ex, down, origin);
        double base[3] = {0, 0, 0};
        gmGenCyli(base, 250, 400, 1);
        int n = 0;
        int* shells = rbBShell(m_body, &n);
        ASSERT_EQ(n, 2);
        int* result = nullptr;
        int count = 0;
        // Operation 3 keeps the common part of the two shells.
        nsShellBoolean(m_body, shells[0], m_body, shells[1], 3, 1, &result, &count);
        db_Free(result);
        db_Free(shells);
        ASSERT_EQ(dbErrCode, 0);
    }

    // Frames are made in the current one: the world frame first.
    static void ToWorld()
    {
        // The kit's frame 1 is the world. It is passed by address, as prChgFrame takes both of its
        // frame numbers.
        int world = 1, previous = 0;
        prChgFrame(&world, &previous);
    }

    // Makes the body's frame of the two axes (world directions) current, so that the passes look along its -z.
    void Look(const double x[3], const double y[3], const double origin[3] = nullptr)
    {
        const double zero[3] = {0, 0, 0};
        int frame = 0, previous = 0;
        // The axes are world directions, but prCreFrame reads them in the current frame. Without
        // this step a second call would turn its axes by the frame of the first.
        ToWorld();
        prCreFrame(&frame, 0, const_cast<double*>(origin ? origin : zero), const_cast<double*>(x),
                   const_cast<double*>(y));
        prAddFrame(frame, &m_body);
        prChgFrame(&frame, &previous);
    }

    int m_body = 0;
};

// How many entities of each kind a view came to. The cases list the numbers in this order, so {3,
// 1, 0, 0} means three lines and one arc.
struct EntityCounts {
    int lines = 0;
    int arcs = 0;
    int ellipses = 0;
    int others = 0;
    auto operator<=>(const EntityCounts&) const = default;
};

// Each entity is counted once, under the first class that fits. Whatever is no line, arc or
// ellipse goes to others, free curves included, so the four numbers add up to the length of the
// list.
EntityCounts CountsOf(const CObList& list)
{
    EntityCounts counts;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* pEntity = list.GetNext(pos);
        if (dynamic_cast<CDR2D_Line*>(pEntity)) ++counts.lines;
        else if (dynamic_cast<CDR2D_Arc*>(pEntity)) ++counts.arcs;
        else if (dynamic_cast<CDR2D_Ellipse*>(pEntity)) ++counts.ellipses;
        else ++counts.others;
    }
    return counts;
}

// The arch is an arc of its radius seen along its axis, an ellipse seen at an angle and a line seen edge-on, in the
// outline pass and in the hidden-line pass alike; no view has a free curve.
TEST_F(ArchTest, TheArchIsAnArcAlongItsAxisAnEllipseAtAnAngleAndALineEdgeOn)
{
    // The tilted direction has length 1, as 0.36 + 0.64 = 1. World z keeps 0.8 of its length along
    // it, which is what flattens the arch's circle into an ellipse.
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1}, tilted[3] = {0, 0.6, 0.8};
    struct Case {
        const char* name;
        const double* x;
        const double* y;
        int hiddenMode;
        EntityCounts counts;
    };
    // From the front, the near and far edges of the die fall on each other and merge, leaving the
    // bottom, two sides and one arc. From above, the four lines are the 300 x 250 rectangle.
    const Case cases[] = {
        {"front, outline", ex, ez, 0, {3, 1, 0, 0}},
        {"front, hidden lines", ex, ez, 1, {3, 1, 0, 0}},
        // The sides, the bottom, the arch's ends and the arch edge-on, its front and back edges as one line.
        {"side, outline", ey, ez, 0, {5, 0, 0, 0}},
        {"side, hidden lines", ey, ez, 1, {5, 0, 0, 0}},
        {"plan, hidden lines", ex, ey, 1, {4, 0, 0, 0}},
        // The sides, the bottom's front edge, the arch's front and back edges.
        {"tilted, hidden lines", ex, tilted, 1, {3, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Look starts from the world frame each time, so the views do not add up and the cases may
        // stand in any order.
        Look(c.x, c.y);
        CDrawingCurveExtractor extractor(nullptr);
        extractor.SetOutput(&m_list, 1);
        extractor.m_nHiddenMode = c.hiddenMode;
        EXPECT_EQ(extractor.ExtractOutline({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}), 1);
        const EntityCounts counts = CountsOf(m_list);
        EXPECT_EQ(counts.lines, c.counts.lines);
        EXPECT_EQ(counts.arcs, c.counts.arcs);
        EXPECT_EQ(counts.ellipses, c.counts.ellipses);
        EXPECT_EQ(counts.others, 0) << "no free curve";
        for (POSITION pos = m_list.GetHeadPosition(); pos;) {
            CObject* pEntity = m_list.GetNext(pos);
            if (auto* pArc = dynamic_cast<CDR2D_Arc*>(pEntity)) {
                Geo2dPoint centre, start, end;
                pArc->GetCenter(&centre);
                pArc->GetStartPoint(&start);
                pArc->GetEndPoint(&end);
                // Seen from the front, drawing y is world z, so the centre is expected at the
                // height of the cylinder's axis, 350.
                EXPECT_NEAR(centre.x, 0, 1e-6);
                EXPECT_NEAR(centre.y, 350, 1e-6);
                EXPECT_NEAR(std::hypot(start.x, start.y - 350), 250, 1e-6);
                // Counter-clockwise from the right side over the top to the left.
                EXPECT_NEAR(start.x, 150, 1e-6);
                EXPECT_NEAR(end.x, -150, 1e-6);
            }
            if (auto* pEllipse = dynamic_cast<CDR2D_Ellipse*>(pEntity)) {
                // The arch's circle foreshortened by the tilt: 250 across, 250 x 0.8 along the tilt.
                EXPECT_NEAR(std::max(pEllipse->GetAxisX(), pEllipse->GetAxisY()), 250, 1e-4);
                EXPECT_NEAR(std::min(pEllipse->GetAxisX(), pEllipse->GetAxisY()), 200, 1e-4);
                // The arch is a piece of the ellipse; a full one would draw the part of the
                // cylinder that was cut away.
                EXPECT_EQ(pEllipse->IsArc(), 1);
                Geo2dPoint start, end;
                pEllipse->GetStartPoint(&start);
                pEllipse->GetEndPoint(&end);
                EXPECT_NEAR(std::abs(start.x), 150, 1e-4);
                EXPECT_NEAR(std::abs(end.x), 150, 1e-4);
                EXPECT_LT(end.x, start.x) << "counter-clockwise over the top";
            }
        }
        DeleteAll(m_list);
    }
}

// The export's overlay flavour draws the arch along its axis as an arc and edge-on as a line, never as a polyline.
TEST_F(ArchTest, OverlayPrimitivesOfTheArchHaveNoPolyline)
{
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
    // The loop runs over pointers to the two arrays, and the count below tells the views apart by
    // comparing these addresses, not the numbers in them.
    for (const double* x : {ex, ey}) {
        Look(x, ez);
        COverlayCurveExtractor extractor(nullptr);
        extractor.SetOutput(&m_list, 0);
        // Would set the points of a polyline, had the arch been divided into one.
        extractor.m_nDivision = 16;
        EXPECT_EQ(extractor.ExtractOutline({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}), 1);
        int arcs = 0, others = 0;
        for (POSITION pos = m_list.GetHeadPosition(); pos;) {
            CObject* pPrimitive = m_list.GetNext(pos);
            if (dynamic_cast<C2DArc*>(pPrimitive)) ++arcs;
            else if (!dynamic_cast<C2DLine*>(pPrimitive)) ++others;
        }
        EXPECT_EQ(arcs, x == ex ? 2 : 0) << "the front and the back edge: this flavour merges nothing";
        EXPECT_EQ(others, 0);
        DeleteAll(m_list);
    }
}

// The front and side views written as a DXF file: an independent reader finds the arch as one ARC of radius 250
// and as one LINE edge-on, and nothing drawn as a polyline.
TEST_F(ArchTest, TheViewsDxfHoldsTheArchAsOneArcAndOneLine)
{
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
    CDR2D_Kernel kernel;
    // The side view is shifted by 400: the front covers x -150 to 150 and the side 275 to 525, so
    // the two do not overlap in the file.
    const struct {
        const char* name;
        const double* x;
        int hiddenMode;
        double offset;
    } views[] = {{"正面図", ex, 1, 0}, {"側面図", ey, 0, 400}};
    for (const auto& view : views) {
        Look(view.x, ez);
        // The number is taken before the layer is added, so the views get layers 1 and 2. The
        // kernel is handed the layer, and nothing here deletes it.
        auto* pLayer = new CDR2D_Layer(kernel.GetDrawLayers().size() + 1, view.name, 0);
        kernel.AddDrawLayer(pLayer, 1);
        CDrawingCurveExtractor extractor(nullptr);
        extractor.SetOutput(&m_list, 1);
        extractor.m_pLayer = pLayer;
        extractor.m_nHiddenMode = view.hiddenMode;
        extractor.m_dOffsetX = view.offset;
        // The entities are then moved out of m_list into the kernel, which empties the list for
        // the next view and keeps TearDown from deleting what the kernel now holds.
        EXPECT_EQ(extractor.ExtractOutline({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}), 1);
        while (!m_list.IsEmpty()) kernel.AddEntity(static_cast<CDR2D_Entity*>(m_list.RemoveHead()), 1);
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kiravel-arch-views.dxf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it. Binary mode keeps the line ends as DrawingToDxf wrote them.
    std::ofstream(path, std::ios::binary) << DrawingToDxf(kernel);
    const EzdxfReport report =
        RunEzdxf(path.string(), "from collections import Counter\n"
                                "print(sorted(Counter(e.dxftype() for e in doc.modelspace()).items()))\n"
                                "for a in doc.modelspace().query('ARC'):\n"
                                "    print('radius %.4f' % a.dxf.radius)\n");
    // Removed before the skip and the comparison, so the file goes whichever way the test ends.
    std::filesystem::remove(path);
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    // The eight lines are the three of the front view and the five of the side view. The types are
    // sorted by name in the script, so the text does not depend on the order in the file.
    EXPECT_EQ(report.output, "errors 0\n[('ARC', 1), ('LINE', 8)]\nradius 250.0000\n");
}

}  // namespace
