// Free-form faces divided at the interior knots of their surfaces and merged back.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "KitEdits.h"
#include "features/FeatureFixture.h"

namespace {

class PatchDivisionTest : public FeatureTest {
protected:
    // A flat sheet over x 0 to 30, y 0 to 10 on a quadratic B-spline of two spans along x; its face.
    static int twoSpanSheet(int body)
    {
        // Four poles along x at 0, 10, 20 and 30, and two along y at 0 and 10, all at z = 0.
        TColgp_Array2OfPnt poles(1, 4, 1, 2);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 2; ++j)
                poles(i, j) = gp_Pnt(10.0 * (i - 1), 10.0 * (j - 1), 0);
        TColStd_Array1OfReal uKnots(1, 3), vKnots(1, 2);
        TColStd_Array1OfInteger uMults(1, 3), vMults(1, 2);
        // The multiplicities must add up to poles plus degree plus one: 3 + 1 + 3 = 7 = 4 + 2 + 1
        // along u, and 2 + 2 = 4 = 2 + 1 + 1 along v. The only interior knot is u = 1, where the
        // surface is halfway between the middle poles, at x = 15, so a division there gives two
        // pieces of 15 by 10.
        uKnots(1) = 0, uKnots(2) = 1, uKnots(3) = 2;
        uMults(1) = 3, uMults(2) = 1, uMults(3) = 3;
        vKnots(1) = 0, vKnots(2) = 1;
        vMults(1) = 2, vMults(2) = 2;
        Handle(Geom_BSplineSurface) surface = new Geom_BSplineSurface(poles, uKnots, vKnots, uMults, vMults, 2, 1);
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(surface, 1e-7);
        BRepBuilderAPI_Sewing sew;
        sew.Add(face);
        sew.Perform();
        kit::Model& model = *kit::currentModel();
        std::vector<TopoDS_Shape> shapes = kit::shellShapes(*model.content.bodies[body - 1]);
        shapes.push_back(sew.SewedShape());
        kit::replaceShells(model, body, shapes, nullptr);
        // The sheet was added last, so its face has the highest number.
        return newestFace(body);
    }

    static int faceCount(int body)
    {
        int faces = 0;
        // Numbers of deleted loops stay within the range, so the status is tested as well as the
        // type; types 3 and up count as faces.
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            faces += rbLStatus(body, l) == 1 && rbLGCType(body, l) >= 3;
        return faces;
    }
};

TEST_F(PatchDivisionTest, AFreeFormFaceDividesAtItsInteriorKnotsAndMergesBack)
{
    const int body = makeBody();
    const int face = twoSpanSheet(body);
    ASSERT_NE(face, 0);
    ASSERT_EQ(faceCount(body), 1);
    moDivAllPatch(body, 0);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(faceCount(body), 2) << "one interior knot";
    EXPECT_NEAR(sheetArea(body), 300, 1e-6);
    EXPECT_TRUE(bodyValid(body));
    // Merging has to remove the edge at the knot again without changing the area of 30 by 10.
    moPostDelPatch(body);
    EXPECT_EQ(faceCount(body), 1);
    EXPECT_NEAR(sheetArea(body), 300, 1e-6);

    const int other = makeBody();
    // The face's number is passed where the shell is expected, and only the count of faces shows
    // the division.
    moGenMesh(other, twoSpanSheet(other), nullptr);
    EXPECT_EQ(faceCount(other), 2) << "the face's shell divides";
}

TEST_F(PatchDivisionTest, AnalyticFacesStayWhole)
{
    // A block has planar faces only, with no interior knots to divide at, so neither call may
    // change the count or raise an error.
    const int body = blockB();
    const int faces = faceCount(body);
    moDivAllPatch(body, 0);
    moPrevDivPatch(body, 0);
    EXPECT_EQ(faceCount(body), faces);
    EXPECT_EQ(dbErrCode, 0);
}

}  // namespace
