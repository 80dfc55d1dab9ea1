// Thin walls, tapers and drafts, through the words.
#include <cmath>

#include "features/FeatureFixture.h"

namespace {

// Runs wall, taper and draft commands as text on freshly built blocks and square sheets, and
// compares the resulting volumes with ones worked out by hand. A draft takes two runs: the first
// puts a taper on the chain of edges, the second drafts a loop up to a plane, so the taper has to
// be set beforehand. A refused command returns 2 and leaves its error number in code. The wall and
// crossing plane tests also check that such a failure leaves the body as it was.
class WallTest : public FeatureTest {
protected:
    // A 20 x 20 square sheet about the origin in the plane z = 0 and the text of its edges as a chain; the face.
    int square(int body, std::string& chain)
    {
        // The corners run from -10 to 10, so the face has an area of 400, the base figure of the
        // expected draft volumes.
        const int wire = polygonWire(body, rectangle(-10, -10, 10, 10));
        // The list holds two ints for each edge, so listOf is given 2 and the loop below steps by
        // 2. The pairs are read while the loop is still a wire, and the text built from them is
        // used after the sheet is made.
        const std::vector<int> pairs = listOf([&](int* n) { return rbLEdgeVertex(body, wire, n); }, 2);
        chain = "[ ";
        for (size_t i = 0; i < pairs.size(); i += 2)
            chain += pair(body, pairs[i], pairs[i + 1]);
        chain += "] #m{2} $J2es ";
        // ASSERT_EQ works only in functions that return void, so a failure here is recorded and
        // the caller still gets a face number.
        EXPECT_EQ(run(shell(body, wire) + "$LaminaX1;"), 0) << code;
        return newestFace(body);
    }

    // The trailing space matters: the next word is appended directly to this text.
    static constexpr const char* kPlaneAbove = "#h{Plane[[0,0,10],[0,0,1],[1,0,0]]} ";
};

TEST_F(WallTest, HollowingLeavesWallsOfTheThickness)
{
    // Walls of 2 inside a 100 x 50 x 30 block open at the top leave a hollow of 96 x 46 x 28, so
    // 26352 of material remains. Walls added outside fill 104 x 54 x 32 less the block itself,
    // which is 29712.
    const struct {
        const char* params;
        double volume;
    } cases[] = {
        {"#l{2} #l{0.01} #l{0.1} #m{2} #m{1}", 150000 - 96 * 46 * 28},
        {"#l{2} #l{0.01} #l{0.1} #m{1} #m{1}", 150000 - 96 * 46 * 28},
        {"#l{2} #l{0.01} #l{0.1} #m{8} #m{1}", 104 * 54 * 32 - 150000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        const int body = blockB();
        const int top = faceFacing(body, 0, 0, 1);
        // The top's loop is listed twice on purpose: $deldup has to reduce the list before $twall3
        // reads it.
        ASSERT_EQ(run("[ " + loop(body, top) + loop(body, top) + "] $deldup " + c.params + " $twall3;"), 0) << code;
        EXPECT_NEAR(bodyVolume(body) / c.volume, 1, 1e-6);
        EXPECT_TRUE(bodyValid(body));
    }

    // Arcs join the walls outside: less than the sharp corners' 29712.
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    ASSERT_EQ(run(loop(body, top) + "$L2fs #K{1} $list #l{2} #l{0.01} #l{0.1} #m{7} #m{1} $twall4;"), 0) << code;
    EXPECT_LT(bodyVolume(body), 29712);
    EXPECT_GT(bodyVolume(body), 29000);
}

TEST_F(WallTest, WallsThatCannotBeMadeFail)
{
    // One body serves all the cases, so a failed command that altered it would also spoil the
    // cases after it.
    const int body = blockB();
    const int top = faceFacing(body, 0, 0, 1);
    const int other = blockB();
    const int otherTop = faceFacing(other, 0, 0, 1);
    // The block is 50 deep: walls of 40 from both sides would overlap by 30, and walls of 25 leave
    // no hollow at all. The first case mixes faces of two bodies.
    const struct {
        std::string text;
        int error;
    } cases[] = {
        {"[ " + loop(body, top) + loop(other, otherTop) + "] #l{2} #l{0.01} #l{0.1} #m{2} #m{1} $twall3;",
         kErrWallFaceSet},
        {loop(body, top) + "#l{0} #l{0.01} #l{0.1} #m{2} #m{1} $twall3;", kErrDegenerate},
        {loop(body, top) + "#l{2} #l{0.01} #l{0.1} #m{3} #m{1} $twall3;", kErrOutOfRange},
        {loop(body, top) + "#l{40} #l{0.01} #l{0.1} #m{2} #m{1} $twall3;", kErrWallCollides},
        // Walls of half the depth meet in the middle: only the faces made inside come out wrong.
        {loop(body, top) + "#l{25} #l{0.01} #l{0.1} #m{2} #m{1} $twall3;", kErrWallCollides},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        // The error number sits in the 12 bits above the lowest 10, so a number n appears in code
        // as n * 1024 plus the low bits.
        const int error = (code >> 10) & 0xFFF;
        // Walls that are too thick may be caught as a collision or as bad geometry, and either one
        // is accepted.
        if (c.error == kErrWallCollides)
            EXPECT_TRUE(error == kErrWallCollides || error == kErrWallGeometry) << error;
        else
            EXPECT_EQ(error, c.error);
        EXPECT_NEAR(bodyVolume(body), 150000, 1e-6);
    }
}

TEST_F(WallTest, TaperedSidesDraftUpToThePlane)
{
    // The square's sides lean inwards by 10 degrees up to a plane 10 above: a frustum.
    const double top = 20 - 2 * 10 * std::tan(10 * M_PI / 180);
    // Leaning in by 10 degrees over a height of 10 takes 1.763 off each side, so the top is 16.47
    // wide and the frustum holds about 3336. Switching #m between 1 and 0 together with the sign
    // of the angle gives the same solid.
    const struct {
        const char* taper;
        const char* word;
        // Leaning outwards adds to the 4000 prism four wedges, 4000 * tan(10) = 705.3 together,
        // and at the corners four quarter cones of radius 1.763, 32.6 together: about 4738 in all.
        double volume;
    } cases[] = {
        {"#m{1} #a{10} $spang2", "$draft3", 10.0 / 3 * (400 + top * top + 20 * top)},
        {"#m{0} #a{-10} $spang2", "$draft3", 10.0 / 3 * (400 + top * top + 20 * top)},
        {"#m{1} #a{0} $spang2", "$draft3", 4000},
        {"#m{1} #a{-10} $spang2", "$draft1",
         4000 + 2 * 20 * std::tan(10 * M_PI / 180) * 100 + M_PI * std::pow(std::tan(10 * M_PI / 180), 2) * 1000 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.taper) + " " + c.word);
        const int body = makeBody();
        std::string chain;
        const int face = square(body, chain);
        ASSERT_EQ(run(chain + c.taper + ";"), 0) << code;
        ASSERT_EQ(run(loop(body, face) + kPlaneAbove + c.word + ";"), 0) << code;
        EXPECT_NEAR(bodyVolume(body) / c.volume, 1, 1e-6);
        EXPECT_TRUE(bodyValid(body));
        // Shell type 3 is a closed shell; an open sheet has type 2.
        EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 3);
    }
}

TEST_F(WallTest, ANarrowSideLeaningInDraftsUpToAPlaneItsSidesWouldMeetSoonAfter)
{
    // 20 wide, sides leaning in by 40 degrees: they would meet 11.9 above the face, the plane is 10 above.
    const double lean = std::tan(40 * M_PI / 180);
    // The top is still 20 - 16.78 = 3.22 wide, so the result is a frustum of about 1582 and not a
    // pyramid.
    const double top = 20 - 2 * 10 * lean;
    const int body = makeBody();
    std::string chain;
    const int face = square(body, chain);
    ASSERT_EQ(run(chain + "#m{1} #a{40} $spang2;"), 0) << code;
    ASSERT_EQ(run(loop(body, face) + kPlaneAbove + "$draft3;"), 0) << code;
    EXPECT_NEAR(bodyVolume(body) / (10.0 / 3 * (400 + top * top + 20 * top)), 1, 1e-6);
}

TEST_F(WallTest, DraftedFromASheetsFreeBoundaryIntoItsFaceTheSolidComesOutReversed)
{
    // The boundary is the back of the wire the sheet was made of; the sheet's face looks up.
    const struct {
        const char* plane;
        double volume;
    } cases[] = {{kPlaneAbove, -4000}, {"#h{Plane[[0,0,-10],[0,0,1],[1,0,0]]} ", 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        const int body = makeBody();
        const int wire = polygonWire(body, rectangle(-10, -10, 10, 10));
        ASSERT_EQ(run(shell(body, wire) + "$LaminaX1;"), 0) << code;
        // Confirms that the wire's loop has become the sheet's free boundary, since the draft
        // below starts from that loop and not from the face's.
        ASSERT_EQ(rbLGCType(body, wire), 2);
        ASSERT_EQ(run(loop(body, wire) + c.plane + "$draft3;"), 0) << code;
        // The volume is read with its sign, because the sign is what tells a reversed solid from a
        // proper one: both measure 20 * 20 * 10.
        double volume[4] = {};
        raBVolume(body, 5, nullptr, volume);
        EXPECT_NEAR(volume[0], c.volume, 1e-6);
    }
}

TEST_F(WallTest, TapersAreReadBackAndBoundedByFortyFiveDegrees)
{
    const int body = makeBody();
    std::string chain;
    square(body, chain);
    ASSERT_EQ(run(chain + "#m{1} #a{10} $spang2;"), 0) << code;
    const std::vector<int> edges = listOf([&](int* n) { return rbShEdge(body, shellsOf(body)[0], n); });
    int pairOfEdge[2] = {edges[0], 0};
    int flag = 0;
    void* fn = nullptr;
    ASSERT_EQ(taEvGtTaper(body, pairOfEdge, &flag, &fn), 1);
    EXPECT_EQ(flag, 1);

    // A taper set from the function read back is the same taper.
    dbTaper record{0, fn};
    // The function read back is freed before the check, so the edge's taper has to remain readable
    // without it. inward() is in radians: 10 degrees is about 0.1745.
    taEvStTaper(body, pairOfEdge, 1, &record);
    fnFreeFunc(fn);
    const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
    EXPECT_NEAR(b->edges.at(edges[0]).taper->inward(), 10 * M_PI / 180, 1e-12);

    // 50 degrees is past the limit of 45, so the taper is already refused when it is set, before
    // any draft.
    EXPECT_EQ(run(chain + "#m{1} #a{50} $spang2;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrDraftAngle);
}

TEST_F(WallTest, APlaneThatMeetsTheFaceCannotStopTheDraft)
{
    const int body = makeBody();
    std::string chain;
    const int face = square(body, chain);
    ASSERT_EQ(run(chain + "#m{1} #a{10} $spang2;"), 0) << code;
    // This plane is x + z = 0, which cuts the sheet's plane z = 0 along x = 0, through the middle
    // of the square.
    EXPECT_EQ(run(loop(body, face) + "#h{Plane[[0,0,0],[1,0,1],[0,1,0]]} $draft3;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrDraftPlaneCrosses);
    EXPECT_EQ(rbShType(body, shellsOf(body)[0]), 2) << "the sheet stays";
}

}  // namespace
