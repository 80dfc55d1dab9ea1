/*
 * Exercises a camera that works out its eye, up vector and field of view from a target, a distance
 * and angles. The tests set these first and then call UpdateEye or ResetView before they read the
 * eye. In orbit mode the angles are absolute and may be taken in the frame of a work plane. In
 * free mode a change of angle becomes a pending turn, which UpdateEye applies to the current
 * direction and up vector and then clears. The last tests cover copying, which takes the frame and
 * pending turns along, and the stored form, which leaves them out.
 */
#include "Archive.h"
#include "Lib/Camera.h"
#include "KitGeometry.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kNear = 1e-9;
const double kPi = std::acos(-1.0);

// The do-while makes the macro a single statement, and the local copy evaluates the camera call
// once for the three checks.
#define EXPECT_COORD_NEAR(actual, ex, ey, ez)                                                                         \
    do {                                                                                                              \
        const CCoord value = (actual);                                                                                \
        EXPECT_NEAR(value.x, (ex), kNear);                                                                            \
        EXPECT_NEAR(value.y, (ey), kNear);                                                                            \
        EXPECT_NEAR(value.z, (ez), kNear);                                                                            \
    } while (0)

using Bytes = std::vector<BYTE>;

// Copies the value as it lies in memory, so T must be trivially copyable. The type of the argument
// decides the width: 21 adds the four bytes of an int, 22.0 the eight of a double.
template <typename T>
void Append(Bytes& bytes, T value)
{
    const BYTE* first = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

void AppendDoubles(Bytes& bytes, std::initializer_list<double> values)
{
    for (double value : values)
        Append(bytes, value);
}

} // namespace

TEST(Camera, DefaultResetLooksFromThirtyDegreesUp)
{
    // With azimuth -60, elevation 30 and distance 1000 the eye is 1000 * (cos el * cos az, cos el
    // * sin az, sin el) = (433.01, -750, 500).
    CCamera camera;
    camera.ResetView();
    EXPECT_COORD_NEAR(camera.GetEye(), 1000.0 * std::cos(kPi / 6) * std::cos(-kPi / 3), -750.0, 500.0);
    EXPECT_NEAR(camera.eye.x, 433.0127018922193, kNear);
    // The up vector is the eye direction raised by a quarter turn: (-sin el * cos az, -sin el *
    // sin az, cos el).
    EXPECT_COORD_NEAR(camera.GetUp(), -0.25, 0.4330127018922193, 0.8660254037844387);
    // Half the visible height is 50 / 0.55 = 90.91. Seen from 1000 away that is 5.19 degrees, and
    // the field of view is twice as much.
    EXPECT_NEAR(camera.fieldOfView, 2.0 * std::atan(50.0 / 0.55 / 1000.0) * 180.0 / kPi, 1e-12);
    EXPECT_NEAR(camera.fieldOfView, 10.39, 0.005);
}

TEST(Camera, FieldOfViewSpansTheParallelHeightAtTheDistance)
{
    // Half of viewSize over zoom is 50 / 0.5 = 100, equal to the distance, so each half of the
    // angle is 45 degrees.
    CCamera camera;
    camera.viewSize = 100.0;
    camera.zoom = 0.5;
    camera.distance = 100.0;
    camera.UpdateFieldOfView();
    EXPECT_NEAR(camera.fieldOfView, 90.0, 1e-12);
}

TEST(Camera, ZoomFromScaleSetsDistanceAndClipping)
{
    // For this viewSize the distance becomes 1000. The far plane lies at twice the distance and
    // the near plane at a twelfth of it, 1000 / 12 = 83.33.
    CCamera camera;
    camera.viewSize = 100.0;
    camera.SetZoomFromScale();
    EXPECT_DOUBLE_EQ(camera.GetDistance(), 1000.0);
    EXPECT_NEAR(camera.nearClip, 83.33333333333333, 1e-9);
    EXPECT_DOUBLE_EQ(camera.farClip, 2000.0);
}

TEST(Camera, StandardViewsPutTheEyeOnTheAxes)
{
    // Codes 1 and 4 look along z, where z cannot serve as the up vector, so they use +y and -y.
    // The other four keep world z up.
    struct Case {
        int code;
        CCoord offset;   // eye minus target, unit
        CCoord up;
    } cases[] = {
        {1, {0, 0, 1}, {0, 1, 0}},  {2, {1, 0, 0}, {0, 0, 1}},  {3, {0, -1, 0}, {0, 0, 1}},
        {4, {0, 0, -1}, {0, -1, 0}}, {5, {-1, 0, 0}, {0, 0, 1}}, {6, {0, 1, 0}, {0, 0, 1}},
    };
    // Both modes must end at the same eye and up vector for a given code. Code 2, for example,
    // puts the eye at (110, 20, 30).
    for (int orbitMode : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " orbit " << orbitMode);
            CCamera camera;
            camera.orbitMode = orbitMode;
            camera.SetTarget(CCoord(10, 20, 30));
            camera.SetDistance(100.0);
            camera.SetStandardView(c.code);
            EXPECT_EQ(camera.standardView, c.code);
            EXPECT_EQ(camera.GetDistance(), 100.0);
            camera.UpdateEye();
            EXPECT_COORD_NEAR(camera.GetEye(), 10 + 100 * c.offset.x, 20 + 100 * c.offset.y, 30 + 100 * c.offset.z);
            EXPECT_COORD_NEAR(camera.GetUp(), c.up.x, c.up.y, c.up.z);
        }
    }
}

TEST(Camera, OtherStandardViewCodesOnlyAreRemembered)
{
    // These codes lie outside 1 to 6: the number is stored, but the angles stay at their defaults.
    for (int code : {0, 7, -1}) {
        CCamera camera;
        camera.SetStandardView(code);
        EXPECT_EQ(camera.standardView, code);
        EXPECT_EQ(camera.orbitAzimuth, -60.0);
        EXPECT_EQ(camera.elevation, 30.0);
    }
}

TEST(Camera, OrbitAnglesRoundTripInBothModes)
{
    for (int orbitMode : {1, 0}) {
        SCOPED_TRACE(orbitMode);
        CCamera camera;
        camera.orbitMode = orbitMode;
        camera.SetOrbit(25.0, -15.0, 750.0);
        double azimuth = 0, elevation = 0, distance = 0;
        camera.GetOrbit(azimuth, elevation, distance);
        EXPECT_EQ(azimuth, 25.0);
        EXPECT_EQ(elevation, -15.0);
        EXPECT_EQ(distance, 750.0);

        camera.SetAzimuth(130.0);
        camera.SetElevation(45.0);
        camera.SetDistance(320.0);
        EXPECT_EQ(camera.GetAzimuth(), 130.0);
        EXPECT_EQ(camera.GetElevation(), 45.0);
        EXPECT_EQ(camera.GetDistance(), 320.0);

        double storedElevation = 0, freeAzimuth = 0, orbitAzimuth = 0;
        // Each mode keeps its own azimuth while the elevation is shared. Setting 130 in orbit mode
        // leaves the free azimuth at 0, and setting it in free mode leaves the orbit azimuth at
        // its default of -60.
        camera.GetAngles(storedElevation, freeAzimuth, orbitAzimuth);
        EXPECT_EQ(storedElevation, 45.0);
        EXPECT_EQ(freeAzimuth, orbitMode ? 0.0 : 130.0);
        EXPECT_EQ(orbitAzimuth, orbitMode ? 130.0 : -60.0);
    }
}

TEST(Camera, FreeModeAngleChangesBecomeThePendingTurns)
{
    CCamera camera;
    camera.orbitMode = 0;
    // The pending pitch is the old elevation minus the new one, 30 - 40 = -10. The pending yaw has
    // the opposite sense, new azimuth minus old.
    camera.SetElevation(40.0);
    EXPECT_EQ(camera.pitchDelta, -10.0);
    camera.SetElevation(35.0);
    EXPECT_EQ(camera.pitchDelta, 5.0);   // old 40 - new 35, the earlier turn is dropped

    // The first call leaves a turn of 20, and the second replaces it with 50 - 20 = 30 instead of
    // adding to it.
    camera.SetAzimuth(20.0);
    camera.SetAzimuth(50.0);
    EXPECT_EQ(camera.yawDelta, 30.0);

    // Both turns are taken from the angles held now: 60 - 50 = 10 and 35 - 30 = 5.
    camera.SetOrbit(60.0, 30.0, 900.0);
    EXPECT_EQ(camera.yawDelta, 10.0);
    EXPECT_EQ(camera.pitchDelta, 5.0);
}

TEST(Camera, FreeModeTurnsTheDirectionAndUp)
{
    const double c10 = std::cos(10.0 * kPi / 180.0), s10 = std::sin(10.0 * kPi / 180.0);
    // Each case starts from direction (0, -1, 0) and up (0, 0, 1). In the fourth, the yaw takes
    // the direction to (1, 0, 0), and the pitch then takes it to (0, 0, -1) and up to (1, 0, 0).
    // With the pitch first, up would end at (0, -1, 0).
    struct Case {
        double pitch, yaw, roll;
        CCoord direction;
        CCoord up;
    } cases[] = {
        {-10, 0, 0, {0, -c10, s10}, {0, s10, c10}},
        {0, 90, 0, {1, 0, 0}, {0, 0, 1}},
        {0, 0, 90, {0, -1, 0}, {-1, 0, 0}},
        {90, 90, 0, {0, 0, -1}, {1, 0, 0}},   // the yaw turns about the up vector before the pitch
        {1e-9, -1e-9, 1e-9, {0, -1, 0}, {0, 0, 1}},   // within the tolerance: no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.yaw << " " << c.roll);
        CCamera camera;
        camera.orbitMode = 0;
        camera.SetTarget(CCoord(1, 2, 3));
        camera.SetDistance(10.0);
        camera.pitchDelta = c.pitch;
        camera.yawDelta = c.yaw;
        camera.rollDelta = c.roll;
        camera.UpdateEye();
        EXPECT_COORD_NEAR(camera.eyeDirection, c.direction.x, c.direction.y, c.direction.z);
        EXPECT_COORD_NEAR(camera.GetUp(), c.up.x, c.up.y, c.up.z);
        EXPECT_COORD_NEAR(camera.GetEye(), 1 + 10 * c.direction.x, 2 + 10 * c.direction.y, 3 + 10 * c.direction.z);
        // UpdateEye uses the turns up, so a second call has nothing left to apply. Turns too small
        // to act on are cleared as well.
        EXPECT_EQ(camera.pitchDelta, 0.0);
        EXPECT_EQ(camera.yawDelta, 0.0);
        EXPECT_EQ(camera.rollDelta, 0.0);
    }
}

TEST(Camera, ViewDirectionsAreUnitAndOpposite)
{
    CCamera camera;
    camera.SetEye(CCoord(1, 1, 1));
    camera.SetTarget(CCoord(4, 5, 1));
    // The way from eye to target is (3, 4, 0) with length 5. GetDirection points back from the
    // target to the eye.
    EXPECT_COORD_NEAR(camera.GetViewDirection(), 0.6, 0.8, 0.0);
    EXPECT_COORD_NEAR(camera.GetDirection(), -0.6, -0.8, 0.0);
}

TEST(Camera, FrameTurnsTheOrbitIntoTheWorkPlane)
{
    // Work plane x = 5 with its X axis along world Y: its Y axis is world Z, its normal world X.
    const double plane[9] = {5, 0, 0, 1, 0, 0, 0, 1, 0};
    // The frame turns the orbit but does not shift it: the eye stays 100 from the target at the
    // world origin, although the plane passes through x = 5. Azimuth 0 follows the plane's X axis,
    // azimuth 90 its Y axis and elevation 90 its normal.
    struct Case {
        double azimuth, elevation;
        CCoord eye;
        CCoord up;
    } cases[] = {
        {0, 0, {0, 100, 0}, {1, 0, 0}},
        {90, 0, {0, 0, 100}, {1, 0, 0}},
        {0, 90, {100, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.azimuth << " " << c.elevation);
        CCamera camera;
        camera.SetFrame(plane);
        camera.SetOrbit(c.azimuth, c.elevation, 100.0);
        camera.UpdateEye();
        EXPECT_COORD_NEAR(camera.GetEye(), c.eye.x, c.eye.y, c.eye.z);
        EXPECT_COORD_NEAR(camera.GetUp(), c.up.x, c.up.y, c.up.z);

        const double world[3] = {camera.eye.x, camera.eye.y, camera.eye.z};
        double back[3];
        // The inverse takes the world eye back into plane coordinates, where the plain orbit
        // formula must hold again.
        clTransPoint(&camera.frameInverse[0][0], world, back);
        const double el = c.elevation * kPi / 180.0, az = c.azimuth * kPi / 180.0;
        EXPECT_NEAR(back[0], 100 * std::cos(el) * std::cos(az), kNear);
        EXPECT_NEAR(back[1], 100 * std::cos(el) * std::sin(az), kNear);
        EXPECT_NEAR(back[2], 100 * std::sin(el), kNear);
    }
}

TEST(Camera, PlanViewResetLooksStraightDown)
{
    CCamera orbit;
    orbit.planView = 1;
    orbit.SetDistance(200.0);
    orbit.ResetView();
    // At elevation 90 the azimuth no longer moves the eye, but it still decides the up vector: -90
    // gives (0, 1, 0).
    EXPECT_EQ(orbit.orbitAzimuth, -90.0);
    EXPECT_EQ(orbit.elevation, 90.0);
    EXPECT_COORD_NEAR(orbit.GetEye(), 0, 0, 200);
    EXPECT_COORD_NEAR(orbit.GetUp(), 0, 1, 0);

    CCamera free;
    free.planView = 1;
    free.orbitMode = 0;
    // An old azimuth must not survive the reset, because the next SetAzimuth takes its turn from
    // the held value.
    free.azimuth = 40.0;
    free.SetDistance(200.0);
    free.ResetView();
    EXPECT_EQ(free.orbitAzimuth, 0.0);
    EXPECT_EQ(free.elevation, 0.0);
    EXPECT_EQ(free.azimuth, 0.0);
    EXPECT_COORD_NEAR(free.eyeDirection, 0, 0, 1);
    EXPECT_COORD_NEAR(free.GetEye(), 0, 0, 200);
    EXPECT_COORD_NEAR(free.GetUp(), 0, 1, 0);
}

TEST(Camera, CopyTakesEveryField)
{
    CCamera camera;
    // The plane is turned away from the world axes, so a copy that left out the matrices would
    // differ from the source.
    const double plane[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    camera.SetFrame(plane);
    camera.name = "Front";
    camera.SetTarget(CCoord(1, 2, 3));
    camera.SetEye(CCoord(4, 5, 6));
    camera.azimuth = 12.0;
    camera.fieldOfView = 33.0;
    camera.projection = 1;
    camera.planView = 1;
    camera.orbitMode = 0;
    camera.rollDelta = 7.0;
    camera.sample = 99;

    CCamera copy(camera);
    CCamera assigned;
    assigned = camera;
    for (const CCamera* c : {&copy, &assigned}) {
        EXPECT_EQ(std::memcmp(c->frameMatrix, camera.frameMatrix, sizeof camera.frameMatrix), 0);
        EXPECT_EQ(std::memcmp(c->frameInverse, camera.frameInverse, sizeof camera.frameInverse), 0);
        EXPECT_EQ(c->name, "Front");
        EXPECT_COORD_NEAR(c->target, 1, 2, 3);
        EXPECT_COORD_NEAR(c->eye, 4, 5, 6);
        EXPECT_EQ(c->azimuth, 12.0);
        EXPECT_EQ(c->fieldOfView, 33.0);
        EXPECT_EQ(c->projection, 1);
        EXPECT_EQ(c->planView, 1);
        EXPECT_EQ(c->orbitMode, 0);
        EXPECT_EQ(c->rollDelta, 7.0);
        EXPECT_EQ(c->sample, 99);
    }
}

TEST(Camera, StoresEighteenItemsAndKeepsTheRest)
{
    CCamera camera;
    // Running numbers make the expected bytes prove the order of the fields as well as their
    // values.
    camera.name = "View";
    camera.target = CCoord(1, 2, 3);
    camera.eye = CCoord(4, 5, 6);
    camera.elevation = 7;
    camera.azimuth = 8;
    camera.orbitAzimuth = 9;
    camera.distance = 10;
    camera.up = CCoord(11, 12, 13);
    camera.eyeDirection = CCoord(14, 15, 16);
    camera.fieldOfView = 17;
    camera.nearClip = 18;
    camera.farClip = 19;
    camera.zoom = 20;
    camera.projection = 21;
    camera.viewSize = 22;
    camera.standardView = 23;
    camera.planView = 24;
    camera.orbitMode = 25;
    camera.pitchDelta = 26;
    camera.sample = 27;
    const double plane[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    camera.SetFrame(plane);

    // One length byte precedes the name. With 20 doubles, the int 21, the double 22.0 and three
    // more ints the record has 5 + 160 + 4 + 8 + 12 = 189 bytes.
    Bytes expected{4, 'V', 'i', 'e', 'w'};
    AppendDoubles(expected, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Append(expected, 21);
    Append(expected, 22.0);
    Append(expected, 23);
    Append(expected, 24);
    Append(expected, 25);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        camera.Serialize(ar);
        // Closing flushes the archive, so the length taken below covers all the bytes.
        ar.Close();
    }
    Bytes bytes(std::size_t(file.GetLength()));
    // Writing left the position at the end of the file.
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    EXPECT_EQ(bytes, expected);

    CCamera loaded;
    // Neither field is in the stream, so these marks must still be there after loading.
    loaded.pitchDelta = 1.5;
    loaded.sample = 3;
    CMemFile input(bytes.data(), UINT(bytes.size()));
    CArchive ar(&input, CArchive::load);
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.name, "View");
    EXPECT_COORD_NEAR(loaded.target, 1, 2, 3);
    EXPECT_COORD_NEAR(loaded.eye, 4, 5, 6);
    EXPECT_EQ(loaded.elevation, 7);
    EXPECT_EQ(loaded.azimuth, 8);
    EXPECT_EQ(loaded.orbitAzimuth, 9);
    EXPECT_EQ(loaded.distance, 10);
    EXPECT_COORD_NEAR(loaded.up, 11, 12, 13);
    EXPECT_COORD_NEAR(loaded.eyeDirection, 14, 15, 16);
    EXPECT_EQ(loaded.fieldOfView, 17);
    EXPECT_EQ(loaded.nearClip, 18);
    EXPECT_EQ(loaded.farClip, 19);
    EXPECT_EQ(loaded.zoom, 20);
    EXPECT_EQ(loaded.projection, 21);
    EXPECT_EQ(loaded.viewSize, 22);
    EXPECT_EQ(loaded.standardView, 23);
    EXPECT_EQ(loaded.planView, 24);
    EXPECT_EQ(loaded.orbitMode, 25);
    EXPECT_EQ(loaded.pitchDelta, 1.5);
    EXPECT_EQ(loaded.sample, 3);
    // The stored camera had a turned frame, yet the loaded one still has the identity of a new
    // camera.
    const CCamera identity;
    EXPECT_EQ(std::memcmp(loaded.frameMatrix, identity.frameMatrix, sizeof identity.frameMatrix), 0);
}
