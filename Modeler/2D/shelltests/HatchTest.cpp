/*
 * Tests hatching from the bare geometry up to the drawn pixels. The geometry tests prepare a
 * HatchBoundary from a list of points, let the line or stone generator fill its output, and
 * compare the pieces in a form that ignores their direction and order. The document tests then run
 * the same work through a CDr2dDoc with one current layer and look at the entities, the group, the
 * undo step and the messages. Boundaries must be prepared before anything is clipped or generated.
 * The random generator is shared state, so tests that depend on its draws seed it first.
 */
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Collections.h"
#include "Gdi.h"
#include "HatchOperations.h"
#include "2D/HatchRandom.h"
#include "2D/LineHatch.h"
#include "MessageService.h"
#include "2D/StoneTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// The points are passed on as given, without closing the ring. Some callers repeat the first point
// and others leave it out, so both forms reach Prepare.
CDR2D_DisplayPointArray Polygon(const Points& points)
{
    CDR2D_DisplayPointArray array;
    for (const auto& point : points) array.Add(CDR2D_DisplayPoint(point.first, point.second));
    return array;
}

const Points kSquare {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// An L shape whose notch lies above y = 4 and to the right of x = 4. Horizontal lines below 4 run
// the full width, those above stop at x = 4, and y = 4 itself runs along the notch's edge.
const Points kL {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}, {0, 0}};

// A piece with its ends in a fixed order, rounded to 1e-6.
using Piece = std::tuple<double, double, double, double>;
// Rounding to 1e-6 lets computed coordinates compare equal to exact ones. Adding 0.0 turns the
// negative zero that a value such as -1e-9 rounds to into a plain 0 when a piece is printed.
double Round(double v) { return std::round(v * 1e6) / 1e6 + 0.0; }
Piece Normal(const HatchSegment& s)
{
    Piece a {Round(s.p.x), Round(s.p.y), Round(s.q.x), Round(s.q.y)};
    Piece b {Round(s.q.x), Round(s.q.y), Round(s.p.x), Round(s.p.y)};
    // Both directions are built and the smaller tuple wins, so a piece from (10, 1) to (0, 1)
    // becomes (0, 1, 10, 1), the same as its reverse.
    return std::min(a, b);
}
std::set<Piece> Pieces(const HatchSegments& family)
{
    // A set drops the order in which the lines were made and merges equal pieces, so a comparison
    // through it says nothing about duplicates.
    std::set<Piece> pieces;
    for (const HatchSegment& s : family) pieces.insert(Normal(s));
    return pieces;
}
// x0 must be less than x1, since Normal puts the smaller end first and a piece given the other way
// round would never match.
std::set<Piece> Horizontal(std::vector<double> ys, double x0 = 0, double x1 = 10)
{
    std::set<Piece> pieces;
    for (double y : ys) pieces.insert({x0, y, x1, y});
    return pieces;
}

// a is the spacing, b the second spacing or offset, c the angle in radians, in the order
// GenerateLineHatch takes them. main holds the expected pieces; the other two families must stay
// empty in these cases.
struct LineCase {
    const char* name;
    Points boundary;
    int kind;
    double a, b, c;
    std::set<Piece> main;
};

TEST(LineHatch, FamiliesAnchoredToTheOriginAndClippedToTheBoundary)
{
    std::set<Piece> vertical;
    for (int x = 1; x <= 9; ++x) vertical.insert({double(x), 0, double(x), 10});
    std::set<Piece> notch = Horizontal({1, 2, 3});
    // The line y = 4 is in this list because its part over the notch's edge, x = 4 to 10, is
    // dropped while the part from 0 to 4 is inside.
    for (double y : {4.0, 5.0, 6.0, 7.0, 8.0, 9.0}) notch.insert({0, y, 4, y});
    const LineCase cases[] = {
        {"edges dropped", kSquare, kHatchSingle, 1, 0, 0, Horizontal({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"steep", kSquare, kHatchSingle, 1, 0, std::numbers::pi / 2, vertical},
        {"triple", kSquare, kHatchTriple, 5, 1, 0, Horizontal({1, 4, 5, 6, 9})},
        {"double", kSquare, kHatchDouble, 5, 1, 0, Horizontal({1, 4, 6, 9})},
        {"open boundary closed", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, kHatchSingle, 5, 0, 0, Horizontal({5})},
        {"concave, the piece along the notch dropped", kL, kHatchSingle, 1, 0, 0, notch},
        {"origin anchors the lattice", {{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}}, kHatchSingle, 1, 0, 0,
         Horizontal({1, 2, 3}, 0.5, 3.5)},
    };
    for (const LineCase& test : cases) {
        HatchBoundary boundary;
        ASSERT_TRUE(boundary.Prepare(Polygon(test.boundary))) << test.name;
        LineHatchFamilies families;
        ASSERT_EQ(GenerateLineHatch(boundary, test.a, test.b, test.c, test.kind, &families), LineHatchResult::made)
            << test.name;
        EXPECT_EQ(Pieces(families.main), test.main) << test.name;
        EXPECT_TRUE(families.cross.empty() && families.alternate.empty()) << test.name;
    }
}

TEST(LineHatch, DiagonalCrossAndAlternateFamilies)
{
    HatchBoundary boundary;
    ASSERT_TRUE(boundary.Prepare(Polygon(kSquare)));
    LineHatchFamilies families;

    // 45°: lines y = x + k·√2, the cross lines at 135°; every piece runs corner to edge inside the square.
    ASSERT_EQ(GenerateLineHatch(boundary, 1, 1, std::numbers::pi / 4, kHatchCross, &families), LineHatchResult::made);
    // The largest k is 7, as 7·√2 is about 9.90 and 8·√2 is about 11.31. With both signs and zero
    // that makes 2·7 + 1 = 15 lines.
    EXPECT_EQ(families.main.size(), 15u);   // |k|·√2 < 10
    // Here x + y runs from 0 to 20 over the square. 14·√2 is about 19.80, so k goes from 1 to 14;
    // k = 0 would only touch a corner.
    EXPECT_EQ(families.cross.size(), 14u);  // 0 < k·√2 < 20
    for (const HatchSegment& s : families.main) EXPECT_NEAR(std::fabs(s.q.y - s.p.y), std::fabs(s.q.x - s.p.x), 1e-9);
    for (const HatchSegment& s : families.cross) EXPECT_NEAR(s.p.x + s.p.y, s.q.x + s.q.y, 1e-9);

    // Alternate: pen-type lines half a pitch before the solid lattice lines.
    ASSERT_EQ(GenerateLineHatch(boundary, 2, 0, 0, kHatchAlternate, &families), LineHatchResult::made);
    EXPECT_EQ(Pieces(families.main), Horizontal({1, 3, 5, 7, 9}));
    EXPECT_EQ(Pieces(families.alternate), Horizontal({2, 4, 6, 8}));

    // Lattice: the mirror direction of the main lines.
    ASSERT_EQ(GenerateLineHatch(boundary, 1, 1, std::numbers::pi / 6, kHatchLattice, &families), LineHatchResult::made);
    // An empty family would let the loop below pass without checking a single slope.
    ASSERT_FALSE(families.cross.empty());
    for (const HatchSegment& s : families.cross)
        EXPECT_NEAR((s.q.y - s.p.y) / (s.q.x - s.p.x), -std::tan(std::numbers::pi / 6), 1e-9);
}

TEST(LineHatch, BrickJointsStaggerFromCourseToCourse)
{
    HatchBoundary boundary;
    ASSERT_TRUE(boundary.Prepare(Polygon(kSquare)));
    LineHatchFamilies families;
    // The first 2 is the height of a course and the second the distance between joints along it.
    ASSERT_EQ(GenerateLineHatch(boundary, 2, 2, 0, kHatchBrick, &families), LineHatchResult::made);
    EXPECT_EQ(Pieces(families.main), Horizontal({2, 4, 6, 8}));
    std::map<double, std::set<double>> jointsByGap;
    for (const HatchSegment& s : families.cross) {
        EXPECT_NEAR(s.p.x, s.q.x, 1e-9);
        EXPECT_NEAR(std::fabs(s.q.y - s.p.y), 2.0, 1e-9) << "a joint spans one course";
        // Joints are grouped by the lower end of their course. The key is rounded so that tiny
        // differences do not split a course into two groups.
        jointsByGap[Round(std::min(s.p.y, s.q.y))].insert(Round(s.p.x));
    }
    ASSERT_EQ(jointsByGap.size(), 5u);
    // The names refer to the number of the course, not to the x values. Courses starting at 0, 4
    // and 8 have joints at 1, 3, 5, 7, 9; those at 2 and 6 are shifted by 1, half the joint
    // spacing. Joints at x = 0 and 10 would lie on the edges and are missing.
    const std::set<double> even {1, 3, 5, 7, 9}, odd {2, 4, 6, 8};
    for (const auto& [gap, xs] : jointsByGap) EXPECT_EQ(xs, int(gap) % 4 == 0 ? even : odd) << gap;
}

TEST(LineHatch, UnusableSpacingsAndTooManyLinesAreRefused)
{
    HatchBoundary boundary;
    ASSERT_TRUE(boundary.Prepare(Polygon(kSquare)));
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The second spacing matters only for kinds that use it: 0 is accepted for single and
    // alternate but refused for cross. Across the square's 10 units a spacing of 1e-7 would mean
    // 10^8 lines, which is refused rather than attempted, and kinds outside the known ones are
    // refused too.
    struct Case {
        double a, b, c;
        int kind;
        LineHatchResult result;
    } cases[] = {
        {1, 0, 0, kHatchSingle, LineHatchResult::made},     // b unused
        {2, 0, 0, kHatchAlternate, LineHatchResult::made},  // b unused
        {0, 1, 0, kHatchSingle, LineHatchResult::refused},
        {-1, 1, 0, kHatchSingle, LineHatchResult::refused},
        {nan, 1, 0, kHatchSingle, LineHatchResult::refused},
        {inf, 1, 0, kHatchSingle, LineHatchResult::refused},
        {1, 0, 0, kHatchCross, LineHatchResult::refused},
        {1, nan, 0, kHatchTriple, LineHatchResult::refused},
        {1, 1, nan, kHatchSingle, LineHatchResult::refused},
        {1e-7, 1, 0, kHatchSingle, LineHatchResult::refused},  // 10^8 lines
        {1, 1e-7, 0, kHatchCross, LineHatchResult::refused},
        {1, 1, 0, 7, LineHatchResult::refused},
        {1, 1, 0, -1, LineHatchResult::refused},
    };
    for (const Case& test : cases) {
        LineHatchFamilies families;
        EXPECT_EQ(GenerateLineHatch(boundary, test.a, test.b, test.c, test.kind, &families), test.result)
            << test.a << " " << test.b << " " << test.c << " kind " << test.kind;
        if (test.result == LineHatchResult::refused) {
            // The families are new in each case, so this shows that a refusal leaves no partial
            // main or cross lines behind.
            EXPECT_TRUE(families.main.empty() && families.cross.empty());
        }
    }
}

TEST(HatchBoundary, PointsThatMakeNoRegionAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Near-equal points count as one: (1e-12, 0) falls together with (0, 0), so the four points of
    // the second case are just two distinct ones and enclose nothing. A single coordinate that is
    // not a number spoils the whole boundary.
    const struct {
        const char* name;
        Points points;
        bool usable;
    } cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"two distinct", {{0, 0}, {1, 0}, {0, 0}, {1e-12, 0}}, false},
        {"empty", {}, false},
        {"not finite", {{0, 0}, {1, 0}, {nan, 1}}, false},
    };
    for (const auto& test : cases) {
        HatchBoundary boundary;
        EXPECT_EQ(boundary.Prepare(Polygon(test.points)), test.usable) << test.name;
    }
}

TEST(HatchBoundary, ClippingByTheEvenOddRule)
{
    // A bow tie crossing itself at (5, 5) and a square whose two halves overlap: doubly covered parts drop.
    HatchBoundary bowTie, overlap;
    ASSERT_TRUE(bowTie.Prepare(Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}})));
    ASSERT_TRUE(overlap.Prepare(Polygon({{0, 0}, {6, 0}, {6, 10}, {0, 10}, {0, 0}, {4, 0}, {10, 0}, {10, 10}, {4, 10}, {4, 0}})));
    // Through a vertex: the line y = 10 - x... a diamond's side corners on y = 5.
    HatchBoundary diamond;
    ASSERT_TRUE(diamond.Prepare(Polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}})));
    // The test lines start and end outside the shapes, and the crossings are paired in order. At y
    // = 2 the bow tie is crossed at 0, 2, 8 and 10, which gives 0 to 2 and 8 to 10. At y = 5 the
    // diamond is met at two corners, each shared by two edges, and must still give one piece. The
    // last line runs along the edge from (5, 0) to (10, 5) and gives nothing.
    const struct {
        const char* name;
        const HatchBoundary* boundary;
        HatchSegment line;
        std::set<Piece> pieces;
    } cases[] = {
        {"bow tie", &bowTie, {{-1, 2, 0}, {11, 2, 0}}, {{0, 2, 2, 2}, {8, 2, 10, 2}}},
        {"overlap", &overlap, {{-1, 5, 0}, {11, 5, 0}}, {{0, 5, 4, 5}, {6, 5, 10, 5}}},
        {"vertices", &diamond, {{-1, 5, 0}, {11, 5, 0}}, {{0, 5, 10, 5}}},
        {"along an edge", &diamond, {{0, -5, 0}, {15, 10, 0}}, {}},
    };
    for (const auto& test : cases) {
        HatchSegments pieces;
        test.boundary->Clip(test.line, &pieces);
        EXPECT_EQ(Pieces(pieces), test.pieces) << test.name;
    }
}

// The marks the generator's draws give at each position of a rectangle's rows, predicted by replaying the
// draws from the same seed.
TEST(StoneTexture, MarksFollowTheDrawsOfEachPosition)
{
    HatchBoundary boundary;
    ASSERT_TRUE(boundary.Prepare(Polygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}})));
    const double a = 1, b = 0.5;
    for (int pattern : {0, 1, 2, 3}) {
        // The seed fixes the whole sequence of draws, so the replay below can start from the same
        // state.
        HatchRandomSeed(77);
        StoneMarks marks;
        ASSERT_EQ(GenerateStoneTexture(boundary, pattern, a, b, &marks), StoneTextureResult::made);
        // One more draw after the generator has finished marks how far it has moved through the
        // sequence. The replay must end at the same value, which catches a draw too many or too
        // few even where no mark results.
        const int after = HatchRandomDraw();

        HatchRandomSeed(77);
        StoneMarks expected;
        // Rows y = 1 .. 57 (the bottom one lies on the edge, the top margin is 4b); positions x = 0 .. 97.
        for (int y = 1; y < 58; ++y)
            for (int x = 0; x < 98; ++x) {
                const double cx = x + 2 * b, cy = y + 2 * b;
                // A draw divisible by 1000 gives a triangle, and each of the two shapes has its
                // own draw. With b = 0.5 at (10, 20) the first has the corners (10, 20), (11, 20),
                // (10.5, 20.5), and the second (10, 20), (10, 21.5), (11.5, 20.5).
                if (pattern == 0) {
                    if (HatchRandomDraw() % 1000 == 0)
                        expected.edges.insert(expected.edges.end(), {{{double(x), double(y), 0}, {x + 2 * b, double(y), 0}},
                                                                     {{x + 2 * b, double(y), 0}, {x + b, y + b, 0}},
                                                                     {{x + b, y + b, 0}, {double(x), double(y), 0}}});
                    if (HatchRandomDraw() % 1000 == 0)
                        expected.edges.insert(expected.edges.end(), {{{double(x), double(y), 0}, {double(x), y + 3 * b, 0}},
                                                                     {{double(x), y + 3 * b, 0}, {x + 3 * b, y + b, 0}},
                                                                     {{x + 3 * b, y + b, 0}, {double(x), double(y), 0}}});
                    // The third draw of a position adds no mark, but it has to be taken; leaving
                    // it out would shift the draws of all later positions.
                    HatchRandomDraw();
                } else if (pattern == 1) {
                    // The two draws are independent, so a position can give none, one, two or
                    // three centres. They are pushed in the order of the draws because the lists
                    // are compared index by index.
                    if (HatchRandomDraw() % 500 == 0) {
                        expected.centres.push_back({cx, cy, 0});
                        expected.centres.push_back({x + b, y + b, 0});
                    }
                    if (HatchRandomDraw() % 250 == 0) expected.centres.push_back({cx, cy, 0});
                } else if (pattern == 2) {
                    // Both draws use the same centre, so a position that hits twice holds it
                    // twice, and the count below includes both.
                    for (int k = 0; k < 2; ++k)
                        if (HatchRandomDraw() % 500 == 0) expected.centres.push_back({cx, cy, 0});
                }
            }
        EXPECT_EQ(HatchRandomDraw(), after) << "draws per position, pattern " << pattern;
        // The sizes are asserted first, as the loop indexes both lists by the length of marks.
        ASSERT_EQ(marks.edges.size(), expected.edges.size()) << pattern;
        for (std::size_t i = 0; i < marks.edges.size(); ++i) EXPECT_EQ(Normal(marks.edges[i]), Normal(expected.edges[i]));
        ASSERT_EQ(marks.centres.size(), expected.centres.size()) << pattern;
        for (std::size_t i = 0; i < marks.centres.size(); ++i) {
            EXPECT_NEAR(marks.centres[i].x, expected.centres[i].x, 1e-9);
            EXPECT_NEAR(marks.centres[i].y, expected.centres[i].y, 1e-9);
        }
        // Equal lists could both be empty, so patterns 0 to 2 must have made something. The replay
        // takes no draws for pattern 3 and expects no marks from it.
        if (pattern != 3) EXPECT_FALSE(marks.edges.empty() && marks.centres.empty()) << pattern;
    }
}

TEST(StoneTexture, LowBoundariesAndUnusableSizes)
{
    HatchBoundary low, big;
    // The height 2 equals 4b for b = 0.5, so no row fits. That counts as made with nothing in it,
    // unlike the sizes below, which are refused.
    ASSERT_TRUE(low.Prepare(Polygon({{0, 0}, {100, 0}, {100, 2}, {0, 2}})));
    ASSERT_TRUE(big.Prepare(Polygon({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}})));
    StoneMarks marks;
    EXPECT_EQ(GenerateStoneTexture(low, 1, 0.1, 0.5, &marks), StoneTextureResult::made);
    EXPECT_TRUE(marks.edges.empty() && marks.centres.empty()) << "height not above 4b";
    EXPECT_EQ(GenerateStoneTexture(big, 1, 1, 0, &marks), StoneTextureResult::refused);
    EXPECT_EQ(GenerateStoneTexture(big, 1, std::nan(""), 1, &marks), StoneTextureResult::refused);
    // A step of 1 over 10000 by 10000 is what makes the 10^8 positions; the sizes are valid in
    // themselves.
    EXPECT_EQ(GenerateStoneTexture(big, 1, 1, 1, &marks), StoneTextureResult::refused) << "10^8 positions";
}

// A drawing with one current layer, without the program around it.
class HatchDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_layer = new CDR2D_Layer(1, "レイヤ_1", 0);
        m_doc.GetKernel().AddDrawLayer(m_layer, 1);
        m_doc.GetKernel().SetCurrentLayer(m_layer);
        m_doc.GetKernel().SetScale(1, 1);
        // The opened and closed mark gives the history a first state, so that an undo has the new
        // drawing to return to.
        m_doc.GetKernel().SetHistoryMark(DR2D_HISTORY_NEW);
        m_doc.GetKernel().CloseHistoryMark();
    }
    // Gives the first group among the entities, or null when there is none, so it suits drawings
    // with a single hatch.
    CDR2D_Group* HatchGroup()
    {
        for (CDR2D_Entity* pEntity : m_doc.GetKernel().GetEntities())
            if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) return pGroup;
        return nullptr;
    }
    // Matches by dynamic_cast, so objects of types derived from Kind are found too. The pointers
    // are borrowed from the kernel and must not be used once an undo has removed the entities.
    template <class Kind>
    std::vector<Kind*> Entities()
    {
        std::vector<Kind*> found;
        for (CDR2D_Entity* pEntity : m_doc.GetKernel().GetEntities())
            if (auto* p = dynamic_cast<Kind*>(pEntity)) found.push_back(p);
        return found;
    }

    // Declared before the document, so the recorder is constructed first and destroyed last.
    CMessageRecorder m_messages;
    CDr2dDoc m_doc;
    CDR2D_Layer* m_layer = nullptr;
};

TEST_F(HatchDocumentTest, LinesUnderOneHatchGroupInOneUndoStep)
{
    // The mark is opened before the hatch is added and closed after it, which puts the lines and
    // their group into one step. The caller has to do this here, around AddLineHatch.
    m_doc.GetKernel().SetHistoryMark("ハッチング");
    std::unique_ptr<CObList> list(m_doc.AddLineHatch(Polygon(kSquare), 1, 0, 0, kHatchSingle, 3));
    m_doc.GetKernel().CloseHistoryMark();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 10) << "nine lines and the group";
    CDR2D_Group* pGroup = HatchGroup();
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetGroupType(), '8');
    EXPECT_EQ(pGroup->GetLayer(), m_layer);
    EXPECT_EQ(pGroup->GetChildren().size(), 9u);
    // The last argument of AddLineHatch, 3, must arrive on each line as its curve attribute.
    for (CDR2D_Line* pLine : Entities<CDR2D_Line>()) {
        EXPECT_EQ(pLine->GetLayer(), m_layer);
        EXPECT_EQ(pLine->GetCurveAttribute(), 3);
    }
    EXPECT_EQ(m_doc.GetKernel().Undo(nullptr), 0) << "back at the new drawing";
    EXPECT_TRUE(m_doc.GetKernel().GetEntities().empty()) << "one undo takes the whole hatch";
}

TEST_F(HatchDocumentTest, PresetsScaleTheirSizeByTheDrawing)
{
    // At scale 1:2 the size 10 counts double, which gives the pitch of 20 measured below.
    m_doc.GetKernel().SetScale(1, 2);
    // Preset 7: double lines at -45°, a = 20, offset 2 across the lines.
    std::unique_ptr<CObList> list(PatternHatchOperation(m_doc, 37583, Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 7, 10));
    ASSERT_NE(list, nullptr);
    std::set<double> offsets;   // x + y of each line, times 1/√2: its distance from the origin across the lines
    for (CDR2D_Line* pLine : Entities<CDR2D_Line>()) {
        Geo2dPoint p, q;
        pLine->GetStartPoint(&p);
        pLine->GetEndPoint(&q);
        EXPECT_NEAR(p.x + p.y, q.x + q.y, 1e-9) << "falling at 45°";
        // Rounding to a thousandth lets the set merge values that differ only by calculation
        // error; otherwise one line's offset could appear twice and upset the gaps.
        offsets.insert(std::round((p.x + p.y) / std::sqrt(2.0) * 1000) / 1000);
    }
    std::vector<double> sorted(offsets.begin(), offsets.end());
    ASSERT_GE(sorted.size(), 4u);
    // Pairs 4 apart (twice the offset), 20 from pair to pair.
    const double first = sorted[1] - sorted[0];
    // The gaps alternate between 4 within a pair and 16 between pairs. Where the boundary cuts the
    // pattern decides which comes first, so either is accepted; any two neighbouring gaps add up
    // to 20, which the loop checks.
    EXPECT_TRUE(std::fabs(first - 4) < 1e-3 || std::fabs(first - 16) < 1e-3) << first;
    for (std::size_t i = 2; i < sorted.size(); ++i) EXPECT_NEAR(sorted[i] - sorted[i - 2], 20.0, 1e-3) << i;
}

TEST_F(HatchDocumentTest, NothingIsMadeForWhatCannotBeHatched)
{
    // An index past the last preset, 14, is turned down silently, while a size that would make too
    // many lines or marks gives one message. In each case no entity may remain, not even an empty
    // group.
    const struct {
        const char* name;
        int index;
        double size;
        bool warned;
    } cases[] = {
        {"preset above the list", 15, 10, false},
        {"spacing too small", 10, 1e-6, true},
        {"stone texture too dense", 1, 1e-3, true},
    };
    for (const auto& test : cases) {
        m_messages.Clear();
        EXPECT_EQ(PatternHatchOperation(m_doc, 37583, Polygon(kSquare), test.index, test.size), nullptr) << test.name;
        EXPECT_EQ(m_messages.Texts().size(), test.warned ? 1u : 0u) << test.name;
        EXPECT_TRUE(m_doc.GetKernel().GetEntities().empty()) << test.name;
    }
    m_doc.GetKernel().SetCurrentLayer(nullptr);
    EXPECT_EQ(m_doc.AddLineHatch(Polygon(kSquare), 1, 0, 0, 0, 0), nullptr) << "no current layer";
}

TEST_F(HatchDocumentTest, StoneTextureCirclesInsideTheBox)
{
    // A fixed seed makes the marks the same in each run, so the check for at least one circle
    // cannot fail by chance.
    HatchRandomSeed(5);
    std::unique_ptr<CObList> list(PatternHatchOperation(m_doc, 37583, Polygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}}), 1, 100));
    ASSERT_NE(list, nullptr);
    const auto arcs = Entities<CDR2D_Arc>();
    ASSERT_FALSE(arcs.empty());
    for (CDR2D_Arc* pArc : arcs) {
        Geo2dPoint centre;
        pArc->GetCenter(&centre);
        // Size 100 gives circles of radius 1, and the limits below use that 1 to keep the whole
        // circle, not just its centre, within the 100 by 60 box.
        EXPECT_DOUBLE_EQ(pArc->GetRadius(), 1.0);
        EXPECT_TRUE(centre.x - 1 >= 0 && centre.x + 1 <= 100 && centre.y - 1 >= 0 && centre.y + 1 <= 60);
    }
    EXPECT_EQ(HatchGroup()->GetChildren().size(), arcs.size());
}

}   // namespace

namespace {

// The hatch drawn at 4 pixels a millimetre: a rectangle (0, 0)-(100, 60) with preset 10 at size 5, lines at
// 45° 5 apart across them.
TEST_F(HatchDocumentTest, DrawnLinesStandAtThePitchInsideTheBoundary)
{
    std::unique_ptr<CObList> list(
        PatternHatchOperation(m_doc, 37583, Polygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}), 10, 5));
    ASSERT_NE(list, nullptr);
    CDR2D_DisplayList display;
    // 440 / 110 and 280 / 70 both give 4 pixels a unit. Centred on (50, 30), the rectangle has 5
    // units, or 20 pixels, free on each side, so ink outside it would still be on the bitmap.
    display.SetViewportSize(440, 280);
    display.SetVisibleSize(110, 70);
    display.SetCenter(50, 30);
    display.UpdateTransform();
    ASSERT_DOUBLE_EQ(display.GetZoom(), 4.0);
    HatchGroup()->AddToDisplayList(&display);
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(440, 280));
    // The white ground has to be laid first, because inked takes any pixel that is not white for
    // part of a line.
    dc.FillSolidRect(0, 0, 440, 280, RGB(255, 255, 255));
    display.Draw(&dc, 1.0);
    auto inked = [&dc](int x, int y) { return dc.GetPixel(x, y) != RGB(255, 255, 255); };

    const POINT lowerLeft = display.WorldToScreen(CDR2D_DisplayPoint(0, 0));
    const POINT upperRight = display.WorldToScreen(CDR2D_DisplayPoint(100, 60));
    const int row = display.WorldToScreen(CDR2D_DisplayPoint(0, 30)).y;
    std::vector<double> centres;
    // Collects the middle of each run of inked pixels along the row. A run from 40 to 42 ends with
    // x = 43 and gives (40 + 43 - 1) / 2 = 41, so the pen's width does not move the centre.
    for (int x = 0; x < 440;) {
        if (!inked(x, row)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < 440 && inked(x, row)) ++x;
        centres.push_back((start + x - 1) / 2.0);
    }
    ASSERT_GE(centres.size(), 10u);
    for (std::size_t i = 1; i < centres.size(); ++i) EXPECT_NEAR(centres[i] - centres[i - 1], 28.28, 1.0) << i;
    // Rows 20 pixels apart: the same line 20 pixels further in x.
    const int x20 = int(centres[3]);
    EXPECT_TRUE(inked(x20 + 20, row - 20) || inked(x20 + 19, row - 20) || inked(x20 + 21, row - 20));

    // Goes over the whole bitmap with one pixel of allowance at the border. The assertion ends the
    // test at the first stray pixel instead of reporting each of them.
    for (int y = 0; y < 280; ++y)
        for (int x = 0; x < 440; ++x)
            if (inked(x, y))
                ASSERT_TRUE(x >= lowerLeft.x - 1 && x <= upperRight.x + 1 && y >= upperRight.y - 1 && y <= lowerLeft.y + 1)
                    << x << "," << y;
}

}   // namespace
