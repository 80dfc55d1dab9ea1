/*
 * Cuts flat 100 x 100 sheets with solids or with other sheets, and checks by area, edges and
 * entity numbers what the trimming and untrimming words leave behind. TrimWordTest supplies the
 * sheets, tools and cuts; the two classes derived from it add crossing sheets for $TrimSf and edge
 * sequences for $TrFreeSf1. Results popped by $FfLoops collect in the shared g_freeformTaken, and
 * Taken() reads its first entry, so a test that takes results twice must empty it in between. A
 * whole sheet measures 10000, which is the figure most untrimming checks return to.
 */
#include "FreeformWordSession.h"
#include "KitLists.h"
#include "Untrimming.h"

#include <numbers>

namespace {

// Sheet and tool are built in separate bodies, and making the tool changes the current body. The
// helpers therefore hand body numbers and shell ids along instead of relying on what is current.
class TrimWordTest : public FreeformWordSession {
protected:
    // A 100 x 100 sheet centred at the origin with a B-spline surface; its body and face.
    static std::pair<int, int> FreeFormSquare()
    {
        // The pair is read before $ConvPlane and returned after it, so callers depend on the
        // conversion leaving the face its number.
        const auto sheet = Square(100);
        Do("[ " + LoopId(sheet.first, sheet.second) + " ] #m{3} $ConvPlane;");
        return sheet;
    }

    // A solid in a body of its own made by the text on a frame at the origin; its shell id.
    static std::string Tool(const std::string& text)
    {
        // The new body holds nothing but the tool, so its last shell is the solid. The text must
        // leave one result on the stack for $pop.
        const int body = BodyOnFrame();
        Do(text + " $pop;");
        return ShellId(body, Shells(body).back());
    }
    static std::string Cylinder(double radius)
    {
        // The cylinder runs from z = -50 to 50, so the sheet at z = 0 crosses its middle and both
        // end caps stay clear of the cut.
        return Tool("#c{Coord[0,0,-50]} #r{" + std::to_string(radius) + "} #l{100} #j{1} $Cylind");
    }

    // The sheet combined with the tool by the word; the sheet's faces after it.
    static std::vector<int> Cut(std::pair<int, int> sheet, const std::string& tool, const char* word)
    {
        // Only the body number of the pair is used, so a caller may pass 0 for the face. The shell
        // cut is the last one listed, which matters when the body holds more than one.
        Do(ShellId(sheet.first, Shells(sheet.first).back()) + " " + tool + " " + word + " $pop;");
        return Faces(sheet.first);
    }

    static double TotalArea(int body, const std::vector<int>& faces)
    {
        double total = 0;
        for (const int face : faces) total += Area(body, face);
        return total;
    }
};

// Three sources are tried: a face cut down to a disc, a face with a hole, and one with no trims.
// Each time the copy must be a full sheet, and the first two cases also check that the source is
// unchanged.
TEST_F(TrimWordTest, TrimmedAndHoledFacesAreCopiedWithTheirWholeSurface)
{
    // The radius is 20, so the disc measures 400 pi, about 1256.6; the relative tolerance allows
    // about 0.013 for the curved boundary.
    const double disc = std::numbers::pi * 400;
    const auto inner = FreeFormSquare();
    const std::vector<int> discs = Cut(inner, Cylinder(20), "$Inter4");
    ASSERT_EQ(discs.size(), 1u);
    ASSERT_NEAR(Area(inner.first, discs[0]), disc, 1e-5 * disc);
    Do(FaceSetOf(inner.first, discs) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    const int copy = Taken().front();
    EXPECT_NE(copy, discs[0]);
    EXPECT_NEAR(Area(inner.first, copy), 10000, 1e-2);
    EXPECT_EQ(rbLTrim(inner.first, copy), 0);
    EXPECT_NEAR(Area(inner.first, discs[0]), disc, 1e-5 * disc) << "the disc stays";

    const auto holed = FreeFormSquare();
    const std::vector<int> rings = Cut(holed, Cylinder(20), "$Differ4");
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(rbLCloopNum(holed.first, rings[0]), 1);
    EXPECT_EQ(rbLTrim(holed.first, rings[0]), 1) << "the hole trims the face";
    // Without this reset TakenCount() would be 2 below and Taken() would still give the copy of
    // the disc, which lies in another body.
    g_freeformTaken = {};
    Do(FaceSetOf(holed.first, rings) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_EQ(rbLCloopNum(holed.first, Taken().front()), 0) << "the copy has no hole";
    EXPECT_EQ(rbLTrim(holed.first, Taken().front()), 0);
    EXPECT_NEAR(Area(holed.first, Taken().front()), 10000, 1e-2);
    EXPECT_EQ(rbLCloopNum(holed.first, rings[0]), 1) << "the source keeps its hole";

    const auto whole = FreeFormSquare();
    g_freeformTaken = {};
    Do(FaceSetOf(whole.first, {whole.second}) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_NE(Taken().front(), whole.second);
    EXPECT_NEAR(Area(whole.first, Taken().front()), 10000, 1e-6) << "a plain copy";
}

TEST_F(TrimWordTest, AFaceTrimmedAlongOneSideKeepsItsOtherEdges)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> rest =
        Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    // The block covers x from 20 to 60 and y from -60 to 60, so it overhangs the sheet on three
    // sides and leaves x from -50 to 20: 70 x 100 = 7000.
    ASSERT_NEAR(Area(sheet.first, rest[0]), 7000, 1e-6);
    Do(FaceSetOf(sheet.first, rest) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    const int copy = Taken().front();
    EXPECT_NEAR(Area(sheet.first, copy), 10000, 1e-2);
    // The left side and the untouched parts of the top and bottom lie as they did; the right side is back.
    const std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> sides = {
        {{-50, -50, 0}, {-50, 50, 0}}, {{50, -50, 0}, {50, 50, 0}}};
    for (const auto& [a, b] : sides) {
        bool found = false;
        // A side counts only when a single edge spans it from corner to corner, so a side made of
        // shorter pieces would not be found. Entries 0 and 3 of the box are the x range, 1 and 4
        // the y range, so the first corner of each pair must be the lower one.
        for (const int edge : LoopEdgesOnce(sheet.first, copy)) {
            double box[6];
            raEBoundBox(sheet.first, edge, box);
            found = found || (std::fabs(box[0] - a[0]) < 1e-6 && std::fabs(box[3] - b[0]) < 1e-6 &&
                              std::fabs(box[1] - a[1]) < 1e-6 && std::fabs(box[4] - b[1]) < 1e-6);
        }
        EXPECT_TRUE(found) << "a side along x = " << a[0];
    }
}

TEST_F(TrimWordTest, UntrimmingEditsTheFaceInPlace)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> rest =
        Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    const std::vector<int> before = LoopEdgesOnce(sheet.first, rest[0]);
    int left = 0;
    for (const int edge : before) {
        double box[6];
        raEBoundBox(sheet.first, edge, box);
        // An edge whose lowest and highest x are both -50 is the left side, which the block never
        // touched. Its number is kept to be looked up again after untrimming.
        if (std::fabs(box[0] + 50) < 1e-6 && std::fabs(box[3] + 50) < 1e-6) left = edge;
    }
    ASSERT_NE(left, 0);
    int result = 0;
    // UntrimFace is called directly here and reports the face through its last argument. The
    // number may differ from the one passed in, so the checks that follow go by result.
    ASSERT_EQ(UntrimFace(sheet.first, rest[0], &result), 1);
    EXPECT_NEAR(Area(sheet.first, result), 10000, 1e-2);
    const std::vector<int> after = LoopEdgesOnce(sheet.first, result);
    EXPECT_NE(std::find(after.begin(), after.end(), left), after.end()) << "the left side keeps its number";
    EXPECT_EQ(Faces(sheet.first), std::vector<int>{result}) << "no second face is left behind";
}

TEST_F(TrimWordTest, UntrimmingInPlaceTakesTheFacesHolesAway)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> rest =
        Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    const std::vector<int> rings = Cut(sheet, Cylinder(20), "$Differ4");
    ASSERT_EQ(rings.size(), 1u);
    int count = 0;
    int* holes = rbLCloop(sheet.first, rings[0], &count);
    // The hole's edges are noted before untrimming, because afterwards the face no longer lists
    // the hole. Any count but one gives an empty list, and the assertion waits until the array has
    // been released.
    const std::vector<int> hole = count == 1 ? LoopEdgesOnce(sheet.first, holes[0]) : std::vector<int>();
    db_Free(holes);
    ASSERT_FALSE(hole.empty());
    int result = 0;
    ASSERT_EQ(UntrimFace(sheet.first, rings[0], &result), 1);
    EXPECT_EQ(rbLCloopNum(sheet.first, result), 0);
    EXPECT_NEAR(Area(sheet.first, result), 10000, 1e-2);
    // A status of 1 is what LiveEdges accepts as live, so any other value shows that the edge was
    // removed along with the hole.
    for (const int edge : hole)
        EXPECT_NE(rbEStatus(sheet.first, edge), 1) << "the hole's edge " << edge << " goes with it";
}

TEST_F(TrimWordTest, CopiesOfSeveralFacesAreGluedIntoOneSurface)
{
    // Two free-form halves of a 100 x 100 sheet sewn into one surface, the right half cut back to x = 20.
    const int body = BodyOnFrame();
    // The halves share the line x = 0, one covering x from -50 to 0 and the other from 0 to 50, so
    // they can be sewn along it.
    for (const double x0 : {-50.0, 0.0})
        Do("[ " + Coord(x0, -50, 0) + " " + Coord(x0 + 50, -50, 0) + " " + Coord(x0 + 50, 50, 0) + " " +
           Coord(x0, 50, 0) + " ] $sfPlane $pop $pop;");
    for (const int face : Faces(body)) Do("[ " + LoopId(body, face) + " ] #m{3} $ConvPlane;");
    const std::vector<int> shells = Shells(body);
    ASSERT_EQ(shells.size(), 2u);
    Do("[ " + ShellId(body, shells[0]) + " " + ShellId(body, shells[1]) + " ] $glusf2 $pop;");
    // The face number is not used by Cut, hence the 0. The left half keeps its 5000 and the right
    // half keeps x from 0 to 20, another 2000, so two faces remain.
    const std::vector<int> cut = Cut({body, 0}, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(cut.size(), 2u);
    ASSERT_NEAR(TotalArea(body, cut), 7000, 1e-6);
    // Counted after the cut and before the word runs, so that the difference is due to the copies
    // alone: one more shell if they are glued, two if they are not.
    const std::size_t shellsBefore = Shells(body).size();

    Do(FaceSetOf(body, cut) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    const std::vector<int> copies = Taken();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NEAR(TotalArea(body, copies), 10000, 1e-2);
    EXPECT_EQ(Shells(body).size(), shellsBefore + 1) << "the two copies make one surface";
    bool together = false;
    for (const int shell : Shells(body)) {
        const std::vector<int> loops = ShellLoops(body, shell);
        together = together || (std::find(loops.begin(), loops.end(), copies[0]) != loops.end() &&
                                std::find(loops.begin(), loops.end(), copies[1]) != loops.end());
    }
    EXPECT_TRUE(together) << "both copies in one shell";
    EXPECT_NEAR(TotalArea(body, cut), 7000, 1e-6) << "the faces stay as they were";
}

TEST_F(TrimWordTest, AShellIsReplacedByItsWholePatch)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> discs = Cut(sheet, Cylinder(20), "$Inter4");
    ASSERT_EQ(discs.size(), 1u);
    const int shell = Shells(sheet.first).back();
    Do(ShellId(sheet.first, shell) + " $TrFreeSf3 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    // This word works in place, unlike $TrFreeSf2, which leaves its source beside the copy. The
    // disc's number must be dead and the new patch the only face in the body.
    EXPECT_EQ(rbLStatus(sheet.first, discs[0]), 0) << "the disc is gone";
    const std::vector<int> faces = Faces(sheet.first);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], Taken().front());
    EXPECT_NEAR(Area(sheet.first, faces[0]), 10000, 1e-2);

    // Faces without trims or holes come back as they are.
    const auto whole = FreeFormSquare();
    g_freeformTaken = {};
    Do(ShellId(whole.first, Shells(whole.first).back()) + " $TrFreeSf3 $FfLoops;");
    EXPECT_EQ(Taken(), std::vector<int>{whole.second});
}

// Sheet A: z = 0, x and y from -50 to 50; sheet B: x = 0, y from -100 to 100, z from -50 to 50.
class TrimFacesetTest : public TrimWordTest {
protected:
    static int SheetA() { return SheetIn("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}", 50, 50); }
    // The plane text gives origin, normal and x direction. With the normal along x and the sheet's
    // own x along y, its second direction is z, so the half sizes 100 and 50 become y from -100 to
    // 100 and z from -50 to 50.
    static int SheetB() { return SheetIn("#h{Plane[[0,0,0],[1,0,0],[0,1,0]]}", 100, 50); }
    // A sheet of 2a x 2b centred on the plane's origin, in the current body; its face.
    static int SheetIn(const std::string& plane, double a, double b)
    {
        const int body = rbBCurrent();
        // The frame is selected before the corners are given, since they are written with a third
        // coordinate of 0 and land on the requested plane only through it. The new frame stays
        // current after the call.
        Do(plane + " $deffrm1 $selfrm $pop " + BodyId(body) + " $bndfrm;");
        // The body may already hold a sheet, so the new face is found as the one missing from this
        // earlier list; 0 means none was made.
        const std::vector<int> before = Faces(body);
        Do("[ " + Coord(-a, -b, 0) + " " + Coord(a, -b, 0) + " " + Coord(a, b, 0) + " " + Coord(-a, b, 0) +
           " ] $sfPlane $pop $pop;");
        for (const int face : Faces(body))
            if (std::find(before.begin(), before.end(), face) == before.end()) return face;
        return 0;
    }
    // The first value chooses which half of A is kept, 1 or 2. The second is 0 to leave B alone
    // and 1 to trim it too, and the third is 1 to glue the results.
    static std::string Modes(int a, int b, int g)
    {
        return " #m{" + std::to_string(a) + "} #m{" + std::to_string(b) + "} #m{" + std::to_string(g) + "} $TrimSf;";
    }
    // {min x, y, z, max x, y, z} of the faces in model coordinates.
    static std::array<double, 6> Box(int body, const std::vector<int>& faces)
    {
        // The limits start reversed so that the first face replaces them all; an empty list
        // returns them still reversed. The previous coordinate mode is put back before returning,
        // because some tests check that the word leaves that mode as it was.
        std::array<double, 6> box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        const int mode = rbSetMcMode(1);
        for (const int face : faces) {
            double b[6];
            raLBoundBox(body, face, b);
            for (int k = 0; k < 3; ++k) {
                box[k] = std::min(box[k], b[k]);
                box[k + 3] = std::max(box[k + 3], b[k + 3]);
            }
        }
        rbSetMcMode(mode);
        return box;
    }
};

TEST_F(TrimFacesetTest, EachSideModeKeepsItsHalfAndTheOtherSetStays)
{
    // Holds the middle x of the half kept by each mode. The test does not fix which mode keeps
    // which side, only that they differ: middles of -25 and 25 give a negative product.
    double xMiddle[2] = {};
    for (const int side : {1, 2}) {
        Do("#F{FID[1]} $selfrm $pop;");  // the planes below are read in the base frame
        const int bodyA = BodyOnFrame();
        const int a = SheetA();
        const int bodyB = BodyOnFrame();
        const int b = SheetB();
        // Read after both sheets exist, because building them changes the current frame; the word
        // must bring back exactly this state.
        const int frame = rbFCurrent();
        const int mode = rbGetMcMode();
        Do(FaceSetOf(bodyA, {a}) + " " + FaceSetOf(bodyB, {b}) + Modes(side, 0, 0));
        EXPECT_EQ(rbFCurrent(), frame) << "the frame is restored";
        EXPECT_EQ(rbGetMcMode(), mode) << "the coordinate mode is restored";
        EXPECT_EQ(rbLStatus(bodyA, a), 0) << "the source face goes";
        const std::vector<int> kept = Faces(bodyA);
        ASSERT_FALSE(kept.empty()) << side;
        EXPECT_NEAR(TotalArea(bodyA, kept), 5000, 1e-6) << side;
        const auto box = Box(bodyA, kept);
        EXPECT_TRUE(box[0] > -1e-6 || box[3] < 1e-6) << "one side of x = 0";
        xMiddle[side - 1] = 0.5 * (box[0] + box[3]);
        EXPECT_EQ(Faces(bodyB), std::vector<int>{b}) << "b = 0 leaves B as it was";
        EXPECT_NEAR(Area(bodyB, b), 20000, 1e-6);
    }
    EXPECT_LT(xMiddle[0] * xMiddle[1], 0) << "the two modes keep opposite halves";
}

TEST_F(TrimFacesetTest, AShortCuttingSheetIsExtendedAcrossTheWholeSet)
{
    const int bodyA = BodyOnFrame();
    const int a = SheetA();
    const int bodyB = BodyOnFrame();
    // The cutting sheet is 40 long and the region 100 wide. Unless it is extended past y = -20 and
    // 20, the cut cannot divide the face in two.
    const int b = SheetIn("#h{Plane[[0,0,0],[1,0,0],[0,1,0]]}", 20, 50);  // y from -20 to 20 only
    Do(FaceSetOf(bodyA, {a}) + " " + FaceSetOf(bodyB, {b}) + Modes(1, 0, 0));
    EXPECT_NEAR(TotalArea(bodyA, Faces(bodyA)), 5000, 1e-6);
    const auto box = Box(bodyA, Faces(bodyA));
    EXPECT_TRUE(box[0] > -1e-6 || box[3] < 1e-6) << "one side of x = 0 over the whole width";
    // The area alone would not show the shape; a y range of 100 confirms that the kept half runs
    // the full width.
    EXPECT_NEAR(box[4] - box[1], 100, 1e-6);
}

TEST_F(TrimFacesetTest, ASetThatCannotCutTheRegionFailsAndRestoresTheFrame)
{
    const int bodyA = BodyOnFrame();
    const int a = SheetA();
    const int bodyB = BodyOnFrame("#h{Plane[[1000,0,0],[0,0,1],[1,0,0]]}");
    const int b = SheetIn("#h{Plane[[0,0,0],[1,0,0],[0,1,0]]}", 100, 50);
    const int frame = rbFCurrent();
    const int mode = rbGetMcMode();
    // Run is used because the failure is expected and its status has to be examined.
    const ioCiStat status = Run((FaceSetOf(bodyA, {a}) + " " + FaceSetOf(bodyB, {b}) + Modes(1, 0, 0)).c_str());
    EXPECT_NE(status.status, 0);
    // The message number is the twelve bits above the lowest ten of the code, so both the shift
    // and the mask are needed before comparing.
    EXPECT_EQ((status.code >> 10) & 0xfff, 3865) << "B lies clear of the region";
    Run(";!");
    dbErrCode = 0;
    EXPECT_EQ(rbFCurrent(), frame);
    EXPECT_EQ(rbGetMcMode(), mode);
    EXPECT_EQ(Faces(bodyA), std::vector<int>{a}) << "A stays";
}

TEST_F(TrimFacesetTest, GluingJoinsOnlyResultsInOneBody)
{
    const int bodyA = BodyOnFrame();
    const int a = SheetA();
    const int bodyB = BodyOnFrame();
    const int b = SheetB();
    // Gluing is asked for, but the results lie in two bodies, so each body must end with a single
    // shell of its own. B is trimmed to half of its 20000.
    Do(FaceSetOf(bodyA, {a}) + " " + FaceSetOf(bodyB, {b}) + Modes(1, 1, 1));
    EXPECT_NEAR(TotalArea(bodyA, Faces(bodyA)), 5000, 1e-6);
    EXPECT_NEAR(TotalArea(bodyB, Faces(bodyB)), 10000, 1e-6) << "B is trimmed too";
    EXPECT_EQ(Shells(bodyA).size(), 1u);
    EXPECT_EQ(Shells(bodyB).size(), 1u);

    const int body = BodyOnFrame();
    const int a2 = SheetA();
    const int b2 = SheetB();
    // The same request with both sheets in one body. Half of A and half of B, 5000 and 10000, must
    // now share one shell of type 2 while remaining two faces.
    Do(FaceSetOf(body, {a2}) + " " + FaceSetOf(body, {b2}) + Modes(1, 1, 1));
    const std::vector<int> faces = Faces(body);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_NEAR(TotalArea(body, faces), 15000, 1e-6);
    std::vector<int> surfaces;
    for (const int shell : Shells(body))
        if (rbShType(body, shell) == 2) surfaces.push_back(shell);
    EXPECT_EQ(surfaces.size(), 1u) << "one glued surface";
}

// Tests $TrFreeSf1, which takes a run of edges instead of faces. The edge and vertex numbers read
// from a loop are handed back as ids in the order in which they were listed.
class UntrimAlongEdgesTest : public TrimWordTest {
protected:
    // The sequence of the loop's edges (all, or the first n) as text.
    static std::string Sequence(int body, const std::vector<std::pair<int, int>>& pairs)
    {
        std::string text = "[";
        for (const auto& [edge, vertex] : pairs) text += " " + Id("J", "JID", {body, edge, vertex});
        return text + " ] #m{2} $J2es";
    }
    static std::vector<std::pair<int, int>> LoopPairs(int body, int loop)
    {
        int count = 0;
        // The array holds two numbers for each pair, edge first and then vertex. It is copied so
        // that it can be released here and callers own nothing.
        int* listed = rbLEdgeVertex(body, loop, &count);
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < count; ++i) pairs.emplace_back(listed[2 * i], listed[2 * i + 1]);
        db_Free(listed);
        return pairs;
    }
    // The (edge, vertex) pair of the face's loop whose edge runs along x = the value; {0, 0} when none does.
    static std::pair<int, int> PairAlongX(int body, int face, double x)
    {
        for (const auto& [edge, vertex] : LoopPairs(body, face)) {
            double box[6];
            raEBoundBox(body, edge, box);
            // An edge lies along the line when its box has no width in x. Edge numbers start at 1,
            // so {0, 0} cannot be mistaken for a match.
            if (std::fabs(box[0] - x) < 1e-6 && std::fabs(box[3] - x) < 1e-6) return {edge, vertex};
        }
        return {0, 0};
    }
    // A 100 x 100 sheet with a round hole of radius 20; its body, face and hole.
    struct Holed {
        int body = 0, face = 0, hole = 0;
    };
    static Holed HoledSheet(bool freeForm)
    {
        const auto sheet = freeForm ? FreeFormSquare() : Square(100);
        const std::vector<int> faces = Cut(sheet, Cylinder(20), "$Differ4");
        Holed h{sheet.first, faces.at(0), 0};
        int count = 0;
        int* holes = rbLCloop(h.body, h.face, &count);
        // The hole stays 0 unless the face lists exactly one, and the tests assert on that before
        // using it.
        if (count == 1) h.hole = holes[0];
        db_Free(holes);
        return h;
    }
};

TEST_F(UntrimAlongEdgesTest, TheHoleASequenceRunsRoundIsRemoved)
{
    const Holed h = HoledSheet(true);
    ASSERT_NE(h.hole, 0);
    const auto pairs = LoopPairs(h.body, h.hole);
    // Part of a hole's boundary must be refused with 3874. If the circle is a single edge there is
    // no shorter sequence to try, so the check is skipped. It runs first, while the hole still
    // exists.
    if (pairs.size() > 1)
        Fails(Sequence(h.body, {pairs.front()}) + " $TrFreeSf1;", 3874);
    Do(Sequence(h.body, pairs) + " $TrFreeSf1 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    // Removing a hole leaves the face its number, whereas giving back a side replaces the face, as
    // a later test checks.
    EXPECT_EQ(Taken(), std::vector<int>{h.face});
    EXPECT_EQ(rbLCloopNum(h.body, h.face), 0);
    EXPECT_NEAR(Area(h.body, h.face), 10000, 1e-2);
}

TEST_F(UntrimAlongEdgesTest, AnEdgeBetweenTwoFacesMakesTheSequenceInvalid)
{
    const int body = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop;");
    // Every edge of a solid block lies between two faces, so the first live one will do.
    const std::vector<int> edges = LiveEdges(body);
    int v1 = 0, v2 = 0;
    rbEVertex(body, edges.front(), &v1, &v2);
    Fails(Sequence(body, {{edges.front(), v1}}) + " $TrFreeSf1;", 3873);
}

TEST_F(UntrimAlongEdgesTest, AHoleNoFaceListsIsLeftAndRefused)
{
    Holed h = HoledSheet(false);
    ASSERT_NE(h.hole, 0);
    dbSurface surface{};
    ASSERT_EQ(prKsf(h.body, h.face, &surface), 1);
    // The surface record is released unread. What the test goes on to need is the state checked
    // next: the face is of class 3 although HoledSheet found a hole in it.
    sf_FreeSurf(&surface);
    ASSERT_EQ(rbLGCType(h.body, h.face), 3);
    const auto pairs = LoopPairs(h.body, h.hole);
    Fails(Sequence(h.body, pairs) + " $TrFreeSf1;", 3873);
    // A refusal must come before anything is deleted, so every edge of the hole has to be live
    // still.
    for (const auto& [edge, vertex] : pairs)
        EXPECT_EQ(rbEStatus(h.body, edge), 1) << "the hole's edges stay";
}

TEST_F(UntrimAlongEdgesTest, AFaceTrimmedAlongTheSequenceGetsItsSideBack)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> rest =
        Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    // The block's side at x = 20 made this edge, and the check below confirms that it is marked as
    // a trim. It is the only edge in the sequence, yet the whole area up to x = 50 must return.
    const std::pair<int, int> cutEdge = PairAlongX(sheet.first, rest[0], 20);
    ASSERT_NE(cutEdge.first, 0);
    ASSERT_EQ(rbETrim(sheet.first, cutEdge.first), 1);
    Do(Sequence(sheet.first, {cutEdge}) + " $TrFreeSf1 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_EQ(rbLStatus(sheet.first, rest[0]), 0) << "the trimmed face gives way";
    const std::vector<int> faces = Faces(sheet.first);
    EXPECT_EQ(faces, Taken());
    EXPECT_NEAR(Area(sheet.first, Taken().front()), 10000, 1e-2);

    // Along edges that trim nothing the faces come back as they are.
    const auto whole = FreeFormSquare();
    g_freeformTaken = {};
    // One edge of an uncut sheet is enough here, since it has nothing to give back and the face
    // must keep its number.
    Do(Sequence(whole.first, {LoopPairs(whole.first, whole.second).front()}) + " $TrFreeSf1 $FfLoops;");
    EXPECT_EQ(Taken(), std::vector<int>{whole.second});
}

TEST_F(UntrimAlongEdgesTest, AFaceWithAHoleKeepsItWhenItsSideComesBack)
{
    const auto sheet = FreeFormSquare();
    Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    // The result of the first cut is not needed, as this one returns the faces as they stand after
    // both. A radius of 10 keeps the hole clear of the edge at x = 20.
    const std::vector<int> rest = Cut(sheet, Cylinder(10), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    ASSERT_EQ(rbLCloopNum(sheet.first, rest[0]), 1);
    const std::pair<int, int> cutEdge = PairAlongX(sheet.first, rest[0], 20);
    ASSERT_NE(cutEdge.first, 0);
    Do(Sequence(sheet.first, {cutEdge}) + " $TrFreeSf1 $FfLoops;");
    ASSERT_EQ(Taken().size(), 1u);
    const int face = Taken().front();
    EXPECT_EQ(rbLGCType(sheet.first, face), 4);
    // Only the side named by the sequence comes back. UntrimFace, by contrast, takes the holes
    // away as well. What remains is 10000 less 100 pi, about 9685.8.
    EXPECT_EQ(rbLCloopNum(sheet.first, face), 1) << "the hole stays";
    EXPECT_NEAR(Area(sheet.first, face), 10000 - std::numbers::pi * 100, 1e-2);
}

}  // namespace
