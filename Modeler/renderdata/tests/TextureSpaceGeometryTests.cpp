// The two sides of a mapping: the guide side the panels and guides show and the shader side the renderer
// takes, converted both ways; the frame operations the panels call; the guide shapes kept in step.
#include "RenderDataFixture.h"

#include "Lib/GuideGeometry.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"

#include <algorithm>
#include <vector>

namespace {

using Space = CRenderMaterialPropertyTextureSpace;

// The tolerance is absolute and applies to each component, which suits expected values written to
// three or four decimals.
void ExpectNear(const CVector3f& v, float x, float y, float z, const char* what)
{
    EXPECT_NEAR(v.x, x, 1e-3) << what;
    EXPECT_NEAR(v.y, y, 1e-3) << what;
    EXPECT_NEAR(v.z, z, 1e-3) << what;
}

TEST(TextureSpaceGeometryTest, APlaneConvertsToItsCornerAndBack)
{
    Space plane;
    plane.m_fWidth = 10.0f;
    plane.m_fHeight = 20.0f;
    plane.m_vCenter = CVector3f(100.0f, 50.0f, 7.0f);
    // The argument gives the direction: 1 derives the shader side from the guide side, 0 goes
    // back. The origin is the centre plus half the height along up and half the width across. Up
    // is +X here, so 100 + 20/2 = 110 and 50 + 10/2 = 55.
    plane.SyncArbitraryPlane(1);
    ExpectNear(plane.m_vPlaneOrigin, 110.0f, 55.0f, 7.0f, "default angles");
    EXPECT_EQ(plane.m_fAspectRatio, 2.0f);

    plane.m_vCenter = CVector3f();
    plane.firstAxisAngle = 45.0;
    plane.secondAxisAngle = 30.0;
    plane.firstReferenceAngle = 10.0;
    plane.secondReferenceAngle = 0.0;
    plane.SyncArbitraryPlane(1);
    // Positive elevations point down: 45 and 30 degrees give a z of -sin 30 = -0.5. Up is stored
    // as given, not squared to the normal; the across direction is the normalised cross product of
    // the two.
    ExpectNear(plane.m_vNormal, 0.6124f, 0.6124f, -0.5f, "normal");
    ExpectNear(plane.m_vUp, 0.9848f, 0.1736f, 0.0f, "up");
    ExpectNear(plane.m_vPlaneOrigin, 10.464f, -1.757f, -3.524f, "origin");
    // The guide side is overwritten first, so the angles and centre read back can only come from
    // the shader side.
    plane.firstAxisAngle = plane.secondAxisAngle = plane.firstReferenceAngle = 0.0;
    plane.m_vCenter = CVector3f(9.0f, 9.0f, 9.0f);
    plane.SyncArbitraryPlane(0);
    EXPECT_NEAR(plane.firstAxisAngle, 45.0, 1e-3);
    EXPECT_NEAR(plane.secondAxisAngle, 30.0, 1e-3);
    EXPECT_NEAR(plane.firstReferenceAngle, 10.0, 1e-3);
    ExpectNear(plane.m_vCenter, 0.0f, 0.0f, 0.0f, "back");

    Space unit;
    // Lengths of 2 and 3 show that only the directions count. A normal along +Z reads as azimuth 0
    // and elevation 270.
    unit.m_vNormal = CVector3f(0.0f, 0.0f, 2.0f);
    unit.m_vUp = CVector3f(3.0f, 0.0f, 0.0f);
    unit.SyncArbitraryPlane(0);
    EXPECT_EQ(unit.firstAxisAngle, 0.0);
    EXPECT_EQ(unit.secondAxisAngle, 270.0);
    EXPECT_EQ(unit.firstReferenceAngle, 0.0);
    EXPECT_EQ(unit.secondReferenceAngle, 0.0);
}

TEST(TextureSpaceGeometryTest, BothPlaneGuidesOutlineTheTileTheShaderMaps)
{
    // A picture 10 wide and 20 high on an upright face turned 30 degrees, its up being +Z.
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        Space plane;
        plane.m_nType = Space::kArbitraryPlane;
        plane.m_nGuideVariant = variant;
        plane.firstAxisAngle = 30.0;
        plane.secondAxisAngle = 0.0;
        plane.firstReferenceAngle = 0.0;
        plane.secondReferenceAngle = 270.0;
        plane.m_fWidth = 10.0f;
        plane.m_fHeight = 20.0f;
        plane.m_vCenter = CVector3f(1.0f, 2.0f, 3.0f);
        // The guide is drawn from the guide side and the shader side is derived from the same
        // fields, so the comparison below sets two separate calculations against each other.
        plane.UpdateGuide();
        plane.SyncArbitraryPlane(1);

        std::vector<CCoord> corners;
        if (variant == 0)
            for (std::size_t i = 4; i < 8; ++i) corners.push_back(plane.planeGuide.lines[i].start);
        else
            for (const CPointPrimitive& point : plane.secondPlaneGuide.points) corners.push_back(point.point);
        CVector3f across = plane.m_vNormal.Cross(plane.m_vUp);
        across.Normalize();
        const CVector3f origin = plane.m_vPlaneOrigin;
        const CVector3f down = plane.m_vUp * -plane.m_fHeight;
        const CVector3f back = across * -plane.m_fWidth;
        // The origin is the corner at plus half of both sizes, so the other three lie a full
        // height down and a full width back from it. Corners are matched in any order.
        for (const CVector3f& tile : {origin, origin + down, origin + back, origin + down + back}) {
            const bool outlined = std::any_of(corners.begin(), corners.end(), [&](const CCoord& corner) {
                return (CVector3f(float(corner.x), float(corner.y), float(corner.z)) - tile).Length() < 1e-3f;
            });
            EXPECT_TRUE(outlined) << "tile corner " << tile.x << ", " << tile.y << ", " << tile.z;
        }
    }
}

TEST(TextureSpaceGeometryTest, APlaneWithoutWidthKeepsItsShaderSide)
{
    // The aspect ratio is height over width, so a width of 0 has no ratio. The conversion must
    // then leave both the origin and the ratio as they were.
    Space plane;
    plane.m_vPlaneOrigin = CVector3f(1.0f, 2.0f, 3.0f);
    plane.m_fAspectRatio = 4.0f;
    plane.m_fWidth = 0.0f;
    plane.SyncArbitraryPlane(1);
    ExpectNear(plane.m_vPlaneOrigin, 1.0f, 2.0f, 3.0f, "origin");
    EXPECT_EQ(plane.m_fAspectRatio, 4.0f);
}

TEST(TextureSpaceGeometryTest, ACylinderConvertsItsCentreAndOrigin)
{
    Space cylinder;
    // The shader's centre lies one guide height along the axis from the guide's centre, here 100.
    // An axis offset of 45 moves only the origin back along the axis, from 100 to 55.
    cylinder.SyncCylindrical(1);
    ExpectNear(cylinder.m_vCylinderCenter, 0.0f, 0.0f, 100.0f, "centre");
    ExpectNear(cylinder.m_vOrigin, 100.0f, 0.0f, 100.0f, "origin");
    cylinder.m_dAxisOffset = 45.0;
    cylinder.SyncCylindrical(1);
    ExpectNear(cylinder.m_vOrigin, 100.0f, 0.0f, 55.0f, "offset 45");

    // The stored axis stays as the angles give it, but the centre is moved along the axis made
    // square to the reference. With the reference along +X the x part drops out: 0, 0.25, 0.866
    // normalised and times 100 gives 0, 27.735, 96.077.
    cylinder.firstAxisAngle = 30.0;
    cylinder.secondAxisAngle = 300.0;
    cylinder.m_dAxisOffset = 0.0;
    cylinder.SyncCylindrical(1);
    ExpectNear(cylinder.m_vAxis, 0.433f, 0.25f, 0.866f, "axis not squared");
    ExpectNear(cylinder.m_vCylinderCenter, 0.0f, 27.735f, 96.077f, "centre along the squared axis");

    // Reading back uses the centre held before the call and only then replaces it. From 0, 0, 0
    // the origin lies at atan(50/150) = 18.43 degrees, and the offset is 0 + 11 - 20 = -9; from a
    // z of -30 it is -39. The new centre is the same in both rows.
    const struct {
        CVector3f previous;
        double azimuth, offset;
        CVector3f position;
    } cases[] = {{CVector3f(0.0f, 0.0f, 0.0f), 18.43, -9.0, CVector3f(50.0f, 50.0f, -11.0f)},
                 {CVector3f(50.0f, 50.0f, -30.0f), 0.0, -39.0, CVector3f(50.0f, 50.0f, -11.0f)}};
    for (const auto& c : cases) {
        Space read;
        read.guideHeight = 11.0;
        read.m_vCenter = c.previous;
        read.m_vCylinderCenter = CVector3f(50.0f, 50.0f, 0.0f);
        read.m_vAxis = CVector3f(0.0f, 0.0f, 1.0f);
        read.m_vOrigin = CVector3f(150.0f, 50.0f, 20.0f);
        read.SyncCylindrical(0);
        EXPECT_NEAR(read.firstReferenceAngle, c.azimuth, 1e-2) << c.previous.z;
        EXPECT_NEAR(read.m_dAxisOffset, c.offset, 1e-3) << c.previous.z;
        ExpectNear(read.m_vCenter, c.position.x, c.position.y, c.position.z, "position");
    }

    Space parallel;
    parallel.firstReferenceAngle = 0.0;
    parallel.secondReferenceAngle = 270.0;   // along the axis
    parallel.m_vOrigin = CVector3f(7.0f, 8.0f, 9.0f);
    parallel.SyncCylindrical(1);
    ExpectNear(parallel.m_vOrigin, 7.0f, 8.0f, 9.0f, "a reference along the axis keeps the shader side");
}

TEST(TextureSpaceGeometryTest, ASphereTakesItsReferenceFromTheOrigin)
{
    Space sphere;
    sphere.m_vCenter = CVector3f(10.0f, 20.0f, 30.0f);
    sphere.m_vOrigin = CVector3f(11.0f, 25.0f, 34.0f);
    // The origin lies 1, 5, 4 from the centre, so the azimuth is atan(5/1) = 78.69. It points
    // upwards by 38.11 degrees, which is stored as 360 - 38.11 = 321.89.
    sphere.SyncSpherical(0);
    EXPECT_NEAR(sphere.firstReferenceAngle, 78.69, 1e-2);
    EXPECT_NEAR(sphere.secondReferenceAngle, 321.89, 1e-2);
    sphere.SyncSpherical(1);
    EXPECT_NEAR((sphere.m_vOrigin - sphere.m_vCenter).Length(), 1.0f, 1e-5) << "a point 1 from the centre";
}

TEST(TextureSpaceGeometryTest, AnglesOfDirectionsAndWrapping)
{
    const struct {
        CVector3f direction;
        double azimuth, elevation;
    } directions[] = {{CVector3f(0.0f, 0.0f, 1.0f), 0, 270}, {CVector3f(0.0f, 0.0f, -1.0f), 0, 90},
                      {CVector3f(0.0f, -1.0f, 0.0f), 270, 0}, {CVector3f(), 0, 0}};
    for (const auto& c : directions) {
        // Starting at -1 shows that both results are written even when the answer is 0, as for the
        // zero vector.
        double azimuth = -1, elevation = -1;
        AnglesOfDirection(c.direction, azimuth, elevation);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-9) << c.direction.y;
        EXPECT_NEAR(elevation, c.elevation, 1e-9) << c.direction.z;
    }
    // The range includes both ends: 360 and 720 give 360, while -360 gives 0.
    const double wrapped[][2] = {{-30, 330}, {725, 5}, {360, 360}, {720, 360}, {-360, 0}, {-90, 270}};
    for (const auto& c : wrapped)
        EXPECT_EQ(WrapAngle(c[0]), c[1]) << c[0];
}

TEST(TextureSpaceGeometryTest, TheReferenceIsKeptAtRightAnglesAndTurnedAboutTheAxis)
{
    Space aspect;
    aspect.firstReferenceAngle = 30.0;
    aspect.secondReferenceAngle = 20.0;
    // Removes the part of the reference along the axis, here +Z, so the azimuth stays 30 and the
    // elevation drops to 0.
    aspect.AlignReferenceToAxis();
    EXPECT_NEAR(aspect.firstReferenceAngle, 30.0, 1e-3);
    EXPECT_NEAR(aspect.secondReferenceAngle, 0.0, 1e-3);

    // The saved angles are the base from which the rotation is measured, so they must be saved
    // before turning: 30 + 40 = 70, reported as 40.
    aspect.SaveReferenceAngles();
    aspect.RotateReference(40.0);
    EXPECT_NEAR(aspect.firstReferenceAngle, 70.0, 1e-3);
    EXPECT_NEAR(aspect.GetReferenceRotation(), 40.0, 1e-3);
}

TEST(TextureSpaceGeometryTest, TheGuideOfTheTypeTakesTheGuideSideAndGivesItBack)
{
    Space space;
    EXPECT_EQ(space.GetGuideData(), nullptr) << "auto axis shows no guide";
    space.m_nType = Space::kCylindrical;
    space.m_vCenter = CVector3f(1.0f, 2.0f, 3.0f);
    space.m_fScaleAround = 0.25f;
    ASSERT_EQ(space.GetGuideData(), &space.cylinderGuide);
    // The guide is still stale here, so it is first filled from the fields. Taking its old values
    // instead would lose the 0.25.
    space.UpdateFromGuide();
    EXPECT_EQ(space.m_bGuideStale, 0) << "a stale guide is brought up to date first";
    EXPECT_EQ(space.cylinderGuide.turnsPerTile, 0.25f);
    // Now that the guide is current, edits made to it flow back into the fields, with angles
    // wrapped: -90 becomes 270.
    space.cylinderGuide.centre = CCoord(5, 6, 7);
    space.cylinderGuide.axisAzimuth = -90.0;
    space.UpdateFromGuide();
    ExpectNear(space.m_vCenter, 5.0f, 6.0f, 7.0f, "centre");
    EXPECT_EQ(space.firstAxisAngle, 270.0);

    space.m_nType = Space::kArbitraryPlane;
    EXPECT_EQ(space.GetGuideData(), &space.planeGuide);
    space.m_nGuideVariant = 1;
    EXPECT_EQ(space.GetGuideData(), &space.secondPlaneGuide);
    space.m_nType = Space::kAutoAxis;
    space.m_fScale = 250.0f;
    // The box guide is still brought up to date for the auto axis, although GetGuideData offers
    // none for that type.
    space.UpdateGuide();
    EXPECT_EQ(space.boxGuide.size.x, 250.0);
    EXPECT_EQ(space.boxGuide.outline.GetSize(), 6);

    Space scaled;
    // Scales lengths of both sides together: 300 becomes 600, and the guide size 100 becomes 200.
    scaled.ScaleBy(2.0f);
    EXPECT_EQ(scaled.m_fScale, 600.0f);
    EXPECT_EQ(scaled.m_fScaleAlong, 40.0f);
    EXPECT_EQ(scaled.guideSize, 200.0);
}

}  // namespace
