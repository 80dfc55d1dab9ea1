/*
 * Checks how edges given in any order are chained end to end, and how $draft5 drafts picked edges
 * to a plane. The chaining is tested on bare end points; the drafting runs on a square wire with
 * edges 1 to 4 and is judged by the face found in the target plane. Both report 3853 for edges
 * that form no single chain.
 */
#include <cmath>

#include "CustomWordSession.h"
#include "KitFeatures.h"
#include "EdgeChainCopy.h"
#include "ElementAttributes.h"
#include "ShellMeasures.h"

namespace {

class DraftWordTest : public CustomWordSession {
protected:
    int square = 0;

    // A closed 100 x 100 square wire at z = 0; its body.
    void SetUp() override
    {
        CustomWordSession::SetUp();
        square = BodyOnFrame();
        Do("[ " + Coord(0, 0, 0) + Coord(100, 0, 0) + Coord(100, 100, 0) + Coord(0, 100, 0) + "] #m{1} $polyln $pop;");
    }

    // The area of the square body's face lying in the plane z = height; 0 when there is none.
    double AreaOfFaceAt(double height) const
    {
        for (int l = 1; l <= rbBLoopNumber(square); ++l) {
            double box[6];
            if (rbLStatus(square, l) != 1 || rbLGCType(square, l) != 4)
                continue;
            raLBoundBox(square, l, box);
            // Entries 2 and 5 of the box are its lowest and highest z; both at the height means
            // the face lies flat there.
            if (std::abs(box[2] - height) < 1e-6 && std::abs(box[5] - height) < 1e-6)
                return FaceArea(square, l);
        }
        return 0;
    }

    std::string Edges(std::initializer_list<int> edges) const
    {
        std::string text = "[ ";
        for (const int e : edges)
            text += Id("E", "EID", {square, e}) + " ";
        return text + "]";
    }
};

}  // namespace

TEST(EdgeChainTest, EdgesChainByTheirEnds)
{
    using Ends = std::vector<std::array<ChainPoint, 2>>;
    const ChainPoint p0{0, 0, 0}, p1{1, 0, 0}, p2{1, 1, 0}, p3{0, 1, 0};
    // In the first case edge 0 runs from p2 to p1, edge 1 is entered at its second end p1 and left
    // at p0, edge 3 goes likewise from p0 to p3, and edge 2 is entered at its first end p3 and
    // closes at p2. The branch and the loop fail because three edges meet at p1.
    struct Case {
        const char* name;
        Ends ends;
        int error;
        std::vector<std::pair<int, bool>> chain;
    } cases[] = {
        {"square out of order, mixed directions",
         {{p2, p1}, {p0, p1}, {p3, p2}, {p3, p0}},
         0,
         {{0, true}, {1, false}, {3, false}, {2, true}}},
        {"open chain grown both ways", {{p1, p2}, {p0, p1}, {p2, p3}}, 0, {{1, true}, {0, true}, {2, true}}},
        {"a branch", {{p0, p1}, {p1, p2}, {p1, p3}}, 3853, {}},
        {"a loop closing on its middle", {{p0, p1}, {p1, p2}, {p2, p3}, {p3, p1}}, 3853, {}},
        {"apart", {{p0, p1}, {p2, p3}}, 3853, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChainLink> chain;
        EXPECT_EQ(ChainEdgeEnds(c.ends, chain), c.error);
        if (c.error)
            continue;
        std::vector<std::pair<int, bool>> got;
        for (const ChainLink& link : chain)
            got.emplace_back(link.index, link.enteredAtFirst);
        EXPECT_EQ(got, c.chain);
    }
}

TEST_F(DraftWordTest, SquareIsDraftedToThePlane)
{
    ASSERT_EQ(rbBEdgeNumber(square), 4);
    // The loop the word returns gets a layer, to be found again.
    Do(Edges({3, 1, 4, 2}) + " #h{Plane[[0,0,50],[0,0,1],[1,0,0]]} #m{0} #m{1} $draft5 #K{7} $SetLLayer;");
    int returned = 0;
    for (int l = 1; l <= rbBLoopNumber(square); ++l)
        if (rbLStatus(square, l) == 1 && ReadInt(square, l, kLoopElement, "LAYER") == 7)
            returned = l;
    ASSERT_NE(returned, 0);
    double box[6];
    raLBoundBox(square, returned, box);
    EXPECT_NEAR(box[2], 50, 1e-6);
    EXPECT_NEAR(box[5], 50, 1e-6);
    // No taper is set on these edges, so the sides rise upright and the face keeps the square's
    // 100 x 100.
    EXPECT_NEAR(FaceArea(square, returned), 10000, 1e-2);
}

TEST_F(DraftWordTest, TapersOfThePickedEdgesLeanTheSides)
{
    // Coefficients of a straight line through 0, with the slope tan 10 degrees = 0.1763.
    double lean[2] = {0, std::tan(10 * 3.141592653589793 / 180)};
    for (int edge = 1; edge <= 4; ++edge) {
        void* function = fnPolynomial(1, lean);
        dbTaper taper{0, function};
        int pair[2] = {edge, 0};
        taEvStTaper(square, pair, 1, &taper);
        fnFreeFunc(function);
    }
    ASSERT_EQ(dbErrCode, 0);
    Do(Edges({1, 2, 3, 4}) + " #h{Plane[[0,0,50],[0,0,1],[1,0,0]]} #m{0} #m{1} $draft5 $pop;");
    // At height 50 each side has moved in by 50 * 0.1763 = 8.82, and two opposite sides shorten
    // the width to 82.37, an area of about 6784.
    const double side = 100 - 2 * 50 * lean[1];
    EXPECT_NEAR(AreaOfFaceAt(50), side * side, 1e-2) << "the sides lean inward by 10 degrees";
}

TEST_F(DraftWordTest, BadEdges)
{
    Fails("[ ] #h{Plane[[0,0,50],[0,0,1],[1,0,0]]} #m{0} #m{1} $draft5;", 3849);
    Do("[ " + Coord(300, 0, 0) + Coord(400, 0, 0) + "] #m{0} $polyln $pop;");
    // The line drawn at x = 300 follows the square's four edges as number 5 and shares no end with
    // edge 1.
    Fails(Edges({1, 5}) + " #h{Plane[[0,0,50],[0,0,1],[1,0,0]]} #m{0} #m{1} $draft5;", 3853);
}
