// Gluing shells, sheets and wires, and welding sheets at given tolerances, through the words.
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "features/FeatureFixture.h"

namespace {

// Each test fills a body with separate shells, runs a glue or weld on them, then counts the shells
// and measures volume or area to see what joined. Shell type 3 stands for a solid and 2 for a
// sheet in the checks.
class GlueTest : public FeatureTest {
protected:
    // The faces of a box as sheets of one face each, every face moved within its plane by the gap, so that no two
    // edges meet; the body.
    static int looseFaces(double size, double gap)
    {
        // The sheets go into the current body, so a test has to call makeBody immediately before
        // this.
        const int body = rbBCurrent();
        const TopoDS_Shape box = BRepPrimAPI_MakeBox(size, size, size).Shape();
        for (TopExp_Explorer f(box, TopAbs_FACE); f.More(); f.Next()) {
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            BRepAdaptor_Surface surface(face);
            gp_Pnt p;
            gp_Vec du, dv;
            // The faces are planar, so the u tangent at one corner holds for the whole face, and a
            // shift along it keeps the face in its own plane. Normalizing it makes the shift
            // exactly the gap long.
            surface.D1(surface.FirstUParameter(), surface.FirstVParameter(), p, du, dv);
            gp_Trsf shift;
            shift.SetTranslation(du.Normalized() * gap);
            // Each face is transformed on its own with its geometry copied, so neighbouring faces
            // no longer share edges or vertices and a weld has to find the matches by distance.
            addSheet(body, BRepBuilderAPI_Transform(face, shift, Standard_True).Shape());
        }
        return body;
    }

    static void addSheet(int body, const TopoDS_Shape& face)
    {
        kit::Model& model = *kit::currentModel();
        // The list handed to replaceShells is the shells already there plus the new one; with the
        // new one alone the earlier sheets would be lost.
        std::vector<TopoDS_Shape> shapes = kit::shellShapes(*model.content.bodies[body - 1]);
        // A bare face is wrapped into a sheet first; a shape that is already a sheet goes in as it
        // is.
        shapes.push_back(face.ShapeType() == TopAbs_FACE ? TopoDS_Shape(kit::sheetOf({face})) : face);
        kit::replaceShells(model, body, shapes, nullptr);
    }
};

TEST_F(GlueTest, WeldingLooseFacesWithinTheToleranceMakesOneSolid)
{
    const int body = makeBody();
    looseFaces(100, 1e-4);
    ASSERT_EQ(shellsOf(body).size(), 6u);
    // The $setwld word leaves the two previous option values on the stack, and the two $pop words
    // remove them before the operands of the weld are pushed. The gap of 1e-4 is below both
    // lengths given to $wldsf1.
    ASSERT_EQ(run("#m{1} #l{0.01} $setwld $pop $pop " + bodyText(body) + "#l{0.001} #l{0.1} #m{1} $wldsf1;"), 0)
        << code;
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(rbShType(body, shells[0]), 3);
    // Dividing by 100 cubed makes the tolerance relative: 1e-6 here allows a volume error of 1 in
    // 1,000,000, which leaves room for the shifted faces.
    EXPECT_NEAR(bodyVolume(body) / 1e6, 1, 1e-6);

    // Gaps wider than the tolerance stay open: no solid closes.
    const int apart = makeBody();
    // The gap of 0.1 is a hundred times the 0.001 given for both lengths.
    looseFaces(100, 0.1);
    ASSERT_EQ(run(bodyText(apart) + "#l{0.001} #l{0.001} #m{1} $wldsf1;"), 0) << code;
    for (int s : shellsOf(apart))
        EXPECT_EQ(rbShType(apart, s), 2);

    // Weld mode 0 leaves a closed result a sheet.
    const int sheet = makeBody();
    looseFaces(10, 1e-5);
    ASSERT_EQ(run(bodyText(sheet) + "#l{0.001} #l{0.1} #m{0} $wldsf1;"), 0) << code;
    ASSERT_EQ(shellsOf(sheet).size(), 1u);
    EXPECT_EQ(rbShType(sheet, shellsOf(sheet)[0]), 2);
}

TEST_F(GlueTest, WeldOptionsComeBackAsThePreviousValues)
{
    ASSERT_EQ(run("#m{1} #l{0.5} $setwld #m{0} #l{0.25} $setwld;"), 0) << code;
    // The state is read after both calls, so it must hold the second pair, 0 and 0.25, and nothing
    // of the first.
    const kit::KitState& state = kit::state();
    EXPECT_EQ(state.weldMode, 0);
    EXPECT_DOUBLE_EQ(state.weldKnotInterval, 0.25);
    EXPECT_EQ(run("#m{0} #l{0} $setwld;"), 2) << "a zero knot interval";
}

TEST_F(GlueTest, GlueingSheetsAndSolidsAndWires)
{
    // Two sheets that together close a box become one solid.
    const int sheets = makeBody();
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    std::vector<TopoDS_Shape> lower, upper;
    int i = 0;
    // The first three faces the explorer meets form one open half and the other three form the
    // second.
    for (TopExp_Explorer f(box, TopAbs_FACE); f.More(); f.Next(), ++i)
        (i < 3 ? lower : upper).push_back(f.Current());
    // Without the copies the halves would share the edges of the box they came from; copied, they
    // only coincide in space, and the glue has to match them by position.
    addSheet(sheets, BRepBuilderAPI_Copy(kit::sheetOf(lower)).Shape());
    addSheet(sheets, BRepBuilderAPI_Copy(kit::sheetOf(upper)).Shape());
    const std::vector<int> halves = shellsOf(sheets);
    ASSERT_EQ(run("[ " + shell(sheets, halves[0]) + shell(sheets, halves[1]) + "] $glusf2;"), 0) << code;
    ASSERT_EQ(shellsOf(sheets).size(), 1u);
    EXPECT_NEAR(bodyVolume(sheets), 1000, 1e-9);

    // Two blocks sharing a face become one solid.
    const int blocks = makeBox(10, 10, 10);
    // The centre given is that of the bottom face, so the second block stands on the plane z = 10
    // and the two volumes of 1000 add up to 2000.
    double above[3] = {0, 0, 10};
    gmGenBlock(above, 10, 10, 10);
    const std::vector<int> two = shellsOf(blocks);
    // Only one shell is named, so a single remaining shell shows that the word found the touching
    // one by itself.
    ASSERT_EQ(run(shell(blocks, two[1]) + "$glushl3;"), 0) << code;
    ASSERT_EQ(shellsOf(blocks).size(), 1u);
    EXPECT_NEAR(bodyVolume(blocks), 2000, 1e-9);
    EXPECT_TRUE(bodyValid(blocks));

    // Sheets only: a solid is refused.
    EXPECT_EQ(run(shell(blocks, shellsOf(blocks)[0]) + "$glusf3;"), 2);
    // The error number sits in the twelve bits of the code above the lowest ten.
    EXPECT_EQ((code >> 10) & 0xFFF, kErrWrongKind);
}

TEST_F(GlueTest, GluingFacesSewsOnlyTheSheetsListed)
{
    const int body = makeBody();
    // The two squares meet along x = 10 from y = 0 to y = 10, but each has its own edge there.
    const int left = polygonSheet(body, rectangle(0, 0, 10, 10));
    const int right = polygonSheet(body, rectangle(10, 0, 20, 10));
    ASSERT_EQ(shellsOf(body).size(), 2u);

    // A single face glued is itself, beside a sheet it would sew to.
    int one[] = {left};
    smGlueSurf(body, one, 1);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(shellsOf(body).size(), 2u) << "the sheet beside it stays apart";
    // The face must also keep its number, still live after a glue that had nothing to join.
    EXPECT_EQ(rbLStatus(body, left), 1);

    int both[] = {left, right};
    smGlueSurf(body, both, 2);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(shellsOf(body).size(), 1u);
    EXPECT_NEAR(sheetArea(body), 200, 1e-9);

    // A wire is no face to glue, alone as in a list.
    int wire[] = {lineWire(body, gp_Pnt(0, 20, 0), gp_Pnt(10, 20, 0))};
    // The wire's loop number is a valid loop, so the refusal has to come from its kind and not
    // from a missing entity.
    smGlueSurf(body, wire, 1);
    EXPECT_EQ((dbErrCode >> 10) & 0xFFF, kErrWrongKind);
}

TEST_F(GlueTest, WiresJoinWhereTheirEndsMeet)
{
    const int body = makeBody();
    const int first = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
    lineWire(body, gp_Pnt(20, 20, 0), gp_Pnt(30, 20, 0));  // apart
    lineWire(body, gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0));
    // The wire's loop number serves as its shell number here. Starting from the first wire, the
    // chain runs (0,0), (10,0), (10,10), (0,10), picking up the fourth wire although the separate
    // one was added before it.
    ASSERT_EQ(run(shell(body, first) + "$glucv3;"), 0) << code;
    ASSERT_EQ(shellsOf(body).size(), 2u);
    const std::vector<int> shells = shellsOf(body);
    // Three edges in the chain and one in the wire apart make 4; the sum is checked because the
    // order of the two shells is not assumed.
    EXPECT_EQ(listOf([&](int* n) { return rbShEdge(body, shells[0], n); }).size() +
                  listOf([&](int* n) { return rbShEdge(body, shells[1], n); }).size(),
              4u);

    const int other = makeBody();
    lineWire(other, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    lineWire(other, gp_Pnt(10, 0, 0), gp_Pnt(20, 0, 0));
    ASSERT_EQ(run(bodyText(other) + "$glucv1;"), 0) << code;
    EXPECT_EQ(shellsOf(other).size(), 1u);
}

TEST_F(GlueTest, TwoWiresWhoseEndsBothMeetCloseIntoOneLoop)
{
    const int body = makeBody();
    const int bend = lineWire(body, gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const int up = lineWire(body, gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
    int open = 0;
    gmGlueTwoCvShell(body, bend, up, &open);
    ASSERT_EQ(level(), 0);
    // A loop shape of 0 means open and 1 means closed.
    EXPECT_EQ(rbLShape(body, open), 0);
    // This wire runs from the free end of the bend at (10,10) back to its start at (0,0), so both
    // pairs of ends meet in one call.
    const int back = lineWire(body, gp_Pnt(10, 10, 0), gp_Pnt(0, 0, 0));
    int closed = 0;
    gmGlueTwoCvShell(body, open, back, &closed);
    ASSERT_EQ(level(), 0);
    EXPECT_EQ(rbLShape(body, closed), 1);
    EXPECT_EQ(rbLEdgeNum(body, closed), 3);
    EXPECT_EQ(shellsOf(body).size(), 1u);
    EXPECT_TRUE(bodyValid(body));
}

TEST_F(GlueTest, ApproximateGluingReportsTheShellsItMade)
{
    const int body = makeBody();
    looseFaces(10, 1e-7);
    std::vector<int> shells = shellsOf(body);
    int* out = nullptr;
    int n = 0;
    smApprGlueSurf(body, shells.data(), static_cast<int>(shells.size()), &out, &n, dbEps, dbEps, 0, 0);
    EXPECT_EQ(level(), 0);
    // The result comes back as an array through out with its length in n, and takeList turns it
    // into a vector.
    const std::vector<int> made = takeList(out, n);
    ASSERT_EQ(made.size(), 1u);
    // The numbers reported must be exactly those of the shells now in the body.
    EXPECT_EQ(shellsOf(body), made);
    EXPECT_NEAR(bodyVolume(body), 1000, 1e-6);
}

}  // namespace
