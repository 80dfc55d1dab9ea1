// Skins through sections and along trajectories, ruled and blend sheets between curves, through the words.
#include <cmath>

#include "features/FeatureFixture.h"

namespace {

// Draws wires in fresh bodies, turns them into skins, ruled sheets and blends, and compares the
// results with volumes and areas worked out by hand. Commands go through run(), which gives 0 on
// success and 2 in the failing cases here, with the details left in code; the last test also calls
// two library functions directly and reads level() and number() instead. The shell, edge and
// vertex numbers spliced into the text belong to one body, so they are used with the body they
// were read from. Wires are used up by a successful skin, which is why the tests count shells
// afterwards.
class SkinTest : public FeatureTest {};

TEST_F(SkinTest, SkinsThroughCirclesMakeFrustumsOrOpenSheets)
{
    // A frustum holds pi * h / 3 * (r1² + r1 * r2 + r2²). With h = 50 and radii 10 and 20 that is
    // pi * 50 / 3 * 700, about 36652.
    const double frustum = M_PI * 50 / 3 * (100 + 200 + 400);
    const struct {
        const char* modes;
        // 3 is a closed solid and 2 an open sheet. In this table the first two modes both being 0
        // goes with a solid, and a first mode of 1 with a sheet. The volume of a sheet row is a
        // filler, since only solids are measured.
        int type;
        double volume;
    } cases[] = {
        {"#m{0} #m{0} #m{1}", 3, frustum},
        {"#m{0} #m{0} #m{2}", 3, frustum},
        {"#m{1} #m{1} #m{1}", 2, 0},
        {"#m{1} #m{0} #m{1}", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        // A new body per row is needed because the skin uses both circles up.
        const int body = makeBody();
        const int low = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 10);
        const int high = circleWire(body, gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1), 20);
        ASSERT_EQ(run(shell(body, low) + shell(body, high) + c.modes + " $skning1;"), 0) << code;
        const std::vector<int> shells = shellsOf(body);
        ASSERT_EQ(shells.size(), 1u) << "the sections went into the skin";
        EXPECT_EQ(rbShType(body, shells[0]), c.type);
        if (c.type == 3) {
            // The ratio to the expected volume is compared, so the tolerance is relative: 1e-4
            // allows about 3.7 units here.
            EXPECT_NEAR(bodyVolume(body) / c.volume, 1, 1e-4);
        }
        EXPECT_TRUE(bodyValid(body));
    }

    // Three sections in list order, smooth through them.
    const int body = makeBody();
    const int a = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 10);
    const int b = circleWire(body, gp_Pnt(0, 0, 20), gp_Dir(0, 0, 1), 15);
    const int c = circleWire(body, gp_Pnt(0, 0, 40), gp_Dir(0, 0, 1), 10);
    // The brackets pass the sections as one list, so $skning2 can take more than two, while
    // $skning1 above takes exactly two shells.
    ASSERT_EQ(run("[ " + shell(body, a) + shell(body, b) + shell(body, c) + "] #m{0} #m{0} #m{2} $skning2;"), 0)
        << code;
    // The middle radius of 15 makes the skin bulge, so there is no simple exact volume. The lower
    // bound is the straight cylinder of radius 10 and height 40, about 12566, which a skin
    // ignoring the middle section would give.
    EXPECT_GT(bodyVolume(body), M_PI * 100 * 40);
    EXPECT_TRUE(bodyValid(body));
}

// One body serves all three rows, so a row that used up or added a shell would upset the rows
// after it.
TEST_F(SkinTest, SectionsThatCannotBeSkinnedFail)
{
    const int body = makeBody();
    const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 10);
    // Lies in the plane z = 0 like the first circle. The centres are 50 apart and the radii 10, so
    // the circles do not touch and the shared plane is the only obstacle.
    const int coplanar = circleWire(body, gp_Pnt(50, 0, 0), gp_Dir(0, 0, 1), 10);
    const int open = lineWire(body, gp_Pnt(0, 0, 30), gp_Pnt(10, 0, 30));
    const struct {
        std::string text;
        int error;
    } cases[] = {
        {"[ " + shell(body, circle) + "] #m{0} #m{0} #m{2} $skning2;", kErrSkinSections},
        {shell(body, circle) + shell(body, open) + "#m{0} #m{0} #m{2} $skning1;", kErrSkinClosedOpen},
        {shell(body, circle) + shell(body, coplanar) + "#m{0} #m{0} #m{2} $skning1;", kErrSkinSamePlane},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), 2);
        // The error number sits in bits 10 to 21 of the status: shifting drops the lower ten bits
        // and the mask keeps twelve.
        EXPECT_EQ((code >> 10) & 0xFFF, c.error);
        // The two circles and the line are still there, so the failed command consumed nothing.
        EXPECT_EQ(shellsOf(body).size(), 3u);
    }
}

// Covers three forms: one section along a path, a list of sections along a spine, and a sheet
// between two rails. Straight paths keep the expected sizes exact.
TEST_F(SkinTest, SkinsAlongTrajectoriesAndBetweenRails)
{
    const int body = makeBody();
    const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 5);
    const int path = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100));
    ASSERT_EQ(run(shell(body, circle) + shell(body, path) + "#m{2} $skntrj1;"), 0) << code;
    // Radius 5 moved 100 along its normal gives a cylinder of 2500 * pi, about 7854.
    EXPECT_NEAR(bodyVolume(body) / (M_PI * 25 * 100), 1, 1e-6);

    const int sections = makeBody();
    const int first = circleWire(sections, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 5);
    const int second = circleWire(sections, gp_Pnt(0, 0, 100), gp_Dir(0, 0, 1), 10);
    const int spine = lineWire(sections, gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100));
    ASSERT_EQ(run("[ " + shell(sections, first) + shell(sections, second) + "] " + shell(sections, spine) +
                  "#m{2} $skntrj3;"),
              0)
        << code;
    // The radius grows from 5 to 10 over a height of 100, so this is the frustum formula again:
    // 100 / 3 * pi * 175, about 18326.
    EXPECT_NEAR(bodyVolume(sections) / (M_PI * 100 / 3 * (25 + 50 + 100)), 1, 1e-3);

    const int rails = makeBody();
    const int left = lineWire(rails, gp_Pnt(0, 0, 0), gp_Pnt(0, 40, 0));
    const int right = lineWire(rails, gp_Pnt(10, 0, 0), gp_Pnt(10, 40, 0));
    ASSERT_EQ(run(shell(rails, left) + shell(rails, right) + "#m{2} $skntrj2;"), 0) << code;
    // The rails are 40 long and 10 apart, which makes a flat 10 by 40 rectangle.
    EXPECT_NEAR(sheetArea(rails), 400, 1e-6);
}

TEST_F(SkinTest, RuledAndBlendSheetsBetweenCurves)
{
    // Two lines 10 apart: the ruled sheet between them is flat; the rails' wires go into it.
    const int body = makeBody();
    const int left = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(0, 40, 0));
    const int right = lineWire(body, gp_Pnt(10, 0, 5), gp_Pnt(10, 40, 5));
    // The curve words take an edge with one of its vertices rather than a shell, so the wire's
    // single edge is looked up first.
    const int leftEdge = listOf([&](int* n) { return rbShEdge(body, left, n); })[0];
    const int rightEdge = listOf([&](int* n) { return rbShEdge(body, right, n); })[0];
    int a = 0, b = 0, c = 0, d = 0;
    // Both rails are drawn from y = 0 to y = 40, so the first vertices a and c correspond. Pairing
    // opposite ends would twist the sheet.
    rbEVertex(body, leftEdge, &a, &b);
    rbEVertex(body, rightEdge, &c, &d);
    ASSERT_EQ(run(pair(body, leftEdge, a) + pair(body, rightEdge, c) + "$rulsf1;"), 0) << code;
    // The rails differ by 10 in x and 5 in z, so the sheet is sqrt(100 + 25) = 11.18 wide and 40
    // long, about 447.2.
    EXPECT_NEAR(sheetArea(body), 40 * std::sqrt(125.0), 1e-6);
    EXPECT_EQ(shellsOf(body).size(), 1u);

    // Two flat sheets with a gap between facing edges: the blend continues both and joins them into one sheet.
    const int sheets = makeBody();
    const int near = polygonWire(sheets, rectangle(0, 0, 10, 10));
    const int far = polygonWire(sheets, rectangle(20, 0, 30, 10));
    ASSERT_EQ(run(shell(sheets, near) + "$LaminaX1; " + shell(sheets, far) + "$LaminaX1;"), 0) << code;
    // Finds a live edge with both ends on the plane x = const, which picks out the sides facing
    // the gap. Edge numbers start at 1, so 0 can mean that none was found.
    auto edgeAtX = [&](double x) {
        for (int e = 1; e <= rbBEdgeNumber(sheets); ++e) {
            double p[3] = {}, q[3] = {};
            raEVertexPosition(sheets, e, p, q);
            if (rbEStatus(sheets, e) == 1 && std::abs(p[0] - x) < 1e-9 && std::abs(q[0] - x) < 1e-9)
                return e;
        }
        return 0;
    };
    const int e1 = edgeAtX(10), e2 = edgeAtX(20);
    ASSERT_TRUE(e1 && e2);
    int s1 = 0, t1 = 0, s2 = 0, t2 = 0;
    rbEVertex(sheets, e1, &s1, &t1);
    rbEVertex(sheets, e2, &s2, &t2);
    double p1[3] = {}, p2[3] = {};
    rbVPosition(sheets, s1, p1);
    rbVPosition(sheets, s2, p2);
    // The facing edges may run in opposite directions, so the first vertex of e2 need not lie
    // across from s1. Taking the end with the same y keeps the blend from crossing itself.
    const int start2 = std::abs(p1[1] - p2[1]) < 1e-9 ? s2 : t2;
    ASSERT_EQ(run(pair(sheets, e1, s1) + pair(sheets, e2, start2) + "$blnsf1;"), 0) << code;
    const std::vector<int> shells = shellsOf(sheets);
    ASSERT_EQ(shells.size(), 1u) << "the blend joins the two sheets";
    // Two sheets of 10 by 10 plus the 10 by 10 gap make 300. The blend is a fitted surface, hence
    // the loose 0.5.
    EXPECT_NEAR(sheetArea(sheets), 300, 0.5);
    EXPECT_TRUE(bodyValid(sheets));
}

// The same pairs are passed to both words, which works only while the first failure leaves the
// edges and vertices in place.
TEST_F(SkinTest, ClosedAndOpenCurvesCannotBeJoined)
{
    const int body = makeBody();
    const int circle = circleWire(body, gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 5);
    const int line = lineWire(body, gp_Pnt(0, 0, 10), gp_Pnt(10, 0, 10));
    const int circleEdge = listOf([&](int* n) { return rbShEdge(body, circle, n); })[0];
    const int lineEdge = listOf([&](int* n) { return rbShEdge(body, line, n); })[0];
    int v = 0, w = 0, x = 0, y = 0;
    rbEVertex(body, circleEdge, &v, &w);
    rbEVertex(body, lineEdge, &x, &y);
    EXPECT_EQ(run(pair(body, circleEdge, v) + pair(body, lineEdge, x) + "$rulsf1;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrRuledClosedOpen);
    EXPECT_EQ(run(pair(body, circleEdge, v) + pair(body, lineEdge, x) + "$blnsf1;"), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kErrBlendClosedOpen);
}

TEST_F(SkinTest, SheetsFromAChainToAnApex)
{
    // The chain of a loop as the kit reads it.
    auto chainOfLoop = [](int body, int loop) {
        // The library returns count edge and vertex pairs, 2 * count integers, in memory the
        // caller must release. They are copied into the vector before db_Free.
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        std::vector<int> chain(pairs, pairs + 2 * count);
        db_Free(pairs);
        return chain;
    };
    // The apex stands 10 above the middle of the 10 by 10 square, so the pyramid holds 100 * 10 /
    // 3, about 333.3.
    double apex[3] = {5, 5, 10};
    const double pyramid = 10.0 * 10 * 10 / 3;

    // A square wire: the ruled sheet is the pyramid's sides, the wire goes into it.
    const int wireBody = makeBody();
    const int wire = polygonWire(wireBody, rectangle(0, 0, 10, 10));
    std::vector<int> chain = chainOfLoop(wireBody, wire);
    // EdgeSeq counts pairs, so the vector size is halved: 8 integers for 4 edges. It only points
    // into chain, which must stay alive and unchanged until the call is over.
    EdgeSeq seq{static_cast<int>(chain.size() / 2), chain.data()};
    smRulSfEdseqPoint(wireBody, &seq, apex, 0);
    ASSERT_EQ(level(), 0);
    ASSERT_EQ(shellsOf(wireBody).size(), 1u);
    EXPECT_EQ(shellType(wireBody, shellsOf(wireBody)[0]), 2);
    // Each side is a triangle of base 10 and slant height sqrt(5² + 10²) = 11.18. Four of them
    // make 20 * sqrt(125), about 223.6.
    EXPECT_NEAR(sheetArea(wireBody), 20 * std::sqrt(125.0), 1e-6);

    // A square sheet: the sides close it into the pyramid; the blend bulges past the pyramid's sides, leaving the
    // square flat and smooth at the apex.
    for (const bool blend : {false, true}) {
        SCOPED_TRACE(blend ? "blend" : "ruled");
        const int body = makeBody();
        const int outline = polygonWire(body, rectangle(0, 0, 10, 10));
        ASSERT_EQ(run(shell(body, outline) + "$LaminaX1;"), 0) << code;
        chain = chainOfLoop(body, outline);
        // Built after chain is refilled, because assigning to the vector may move its storage.
        EdgeSeq boundary{static_cast<int>(chain.size() / 2), chain.data()};
        (blend ? smBlendSfEdseqPoint : smRulSfEdseqPoint)(body, &boundary, apex, 0);
        ASSERT_EQ(level(), 0) << number();
        ASSERT_EQ(shellsOf(body).size(), 1u);
        EXPECT_EQ(shellType(body, shellsOf(body)[0]), 3);
        EXPECT_TRUE(bodyValid(body));
        if (blend) {
            EXPECT_GT(bodyVolume(body), pyramid);
        } else {
            EXPECT_NEAR(bodyVolume(body), pyramid, 1e-6);
        }
    }

    // An apex at a vertex of the chain, and the edges of a solid, give no sheet.
    double corner[3] = {0, 0, 0};
    const int square = makeBody();
    const int other = polygonWire(square, rectangle(0, 0, 10, 10));
    chain = chainOfLoop(square, other);
    EdgeSeq atCorner{static_cast<int>(chain.size() / 2), chain.data()};
    smRulSfEdseqPoint(square, &atCorner, corner, 0);
    EXPECT_EQ(number(), kErrDegenerate);
    // Clears the error of the call above, so that the next number() tells only about the blend on
    // the solid.
    dbErrCode = 0;
    const int block = blockB();
    const int top = faceFacing(block, 0, 0, 1);
    chain = chainOfLoop(block, top);
    EdgeSeq solidEdges{static_cast<int>(chain.size() / 2), chain.data()};
    smBlendSfEdseqPoint(block, &solidEdges, apex, 0);
    EXPECT_EQ(number(), kErrWrongKind);
    // The refused call leaves the block at its full 150000.
    EXPECT_NEAR(bodyVolume(block), 150000, 1e-6);
}

}  // namespace
