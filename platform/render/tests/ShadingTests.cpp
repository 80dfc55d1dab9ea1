// The evaluators behind the shaders, at points where their results are known: texture spaces, decals,
// Fresnel terms, lights, backgrounds, foregrounds and procedural shaders.
#include "shading/Environment.h"
#include "shading/Lighting.h"
#include "shading/SurfaceShaders.h"
#include "shading/TextureSpaces.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lw;

namespace {

// Calls the shading evaluators directly, without the kit or a scene, and compares their results
// with values that follow from geometry or from a formula. The evaluators are built as local
// objects and refer to one another by pointer, so those used by others are declared first. Inputs
// go in through small query structures such as ShadeContext, BackgroundQuery and ForegroundQuery,
// filled in by the test. Most tests walk a table whose text names the failing case.
constexpr float kTolerance = 1e-4f;

// A failure is reported at the lines below and not at the caller's, so callers that check several
// cases set a trace first.
void ExpectNear(const Rgb& a, const Rgb& b, float tolerance = kTolerance)
{
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
}

TexturePoint At(const TextureSpaceEval& space, const Vec3& p, const Vec3& n = {0, 0, 1}) { return space.Map(p, n); }

}  // namespace

TEST(Shading, TextureSpacesMapKnownPoints)
{
    // One repeat is 100 mm, and t grows downwards: on the top face x = 150 gives s = 1.5 and y =
    // 30 gives t = -0.3. On the sides the height takes the place of y, so z = -50 gives t = 0.5.
    const AutoAxisSpace autoAxis(100);
    // The picture is 200 mm wide and half as high, with its top-left corner at (-100, 0, 50). So s
    // = (x + 100) / 200 and t = (50 - z) / 100, which reaches (1, 1) at (100, 0, -50).
    const ArbitraryPlaneSpace plane(200, 0.5f, {-100, 0, 50}, {0, -1, 0}, {0, 0, 1});
    // One repeat is a quarter turn around the axis and 50 mm along it, counted from the origin
    // point. Going down from z = 20 to z = -5 is 25 mm, so t = 0.5.
    const CylindricalSpace cylinder(0.25f, 50, {0, 0, 0}, {0, 0, 1}, {10, 0, 20});
    // Here s reaches 1 after a quarter turn around the axis, and t reaches 1 on the way from the
    // pole to the equator.
    const SphericalSpace sphere(0.5f, 0.25f, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const struct {
        const char* what;
        // A reference is held because the spaces are of different derived types behind one base.
        // The objects above must outlive the table.
        const TextureSpaceEval& space;
        Vec3 point, normal;
        float s, t;
    } cases[] = {
        {"auto axis, top face", autoAxis, {150, 30, 0}, {0, 0, 1}, 1.5f, -0.3f},
        {"auto axis, +x side: +y runs right", autoAxis, {0, 30, -50}, {1, 0, 0}, 0.3f, 0.5f},
        {"auto axis, -x side: +y runs left", autoAxis, {0, 30, -50}, {-1, 0, 0}, -0.3f, 0.5f},
        {"auto axis, -y side: +x runs right", autoAxis, {30, 0, 0}, {0, -1, 0}, 0.3f, 0},
        {"plane, top-left corner", plane, {-100, 0, 50}, {0, -1, 0}, 0, 0},
        {"plane, bottom-right corner", plane, {100, 0, -50}, {0, -1, 0}, 1, 1},
        {"plane, middle of the top edge", plane, {0, 0, 50}, {0, -1, 0}, 0.5f, 0},
        {"cylinder, on the origin's side", cylinder, {10, 0, 20}, {1, 0, 0}, 0, 0},
        {"cylinder, a quarter turn on, 25 mm down", cylinder, {0, 10, -5}, {0, 1, 0}, 1, 0.5f},
        {"sphere, north pole", sphere, {0, 0, 10}, {0, 0, 1}, 0, 0},
        {"sphere, equator on the origin's side", sphere, {10, 0, 0}, {1, 0, 0}, 0, 1},
        {"sphere, equator a quarter turn on", sphere, {0, 10, 0}, {0, 1, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        const TexturePoint tp = At(c.space, c.point, c.normal);
        EXPECT_NEAR(tp.s, c.s, kTolerance) << c.what;
        EXPECT_NEAR(tp.t, c.t, kTolerance) << c.what;
    }
}

TEST(Shading, DecalsCoverTheirBaseWhereTheirTransparencyHoldsAndNest)
{
    // Base red; a green decal over the plane's unit square; a blue decal over the square's left half.
    const PlainColour red(Rgb(1, 0, 0)), green(Rgb(0, 1, 0)), blue(Rgb(0, 0, 1));
    // The square runs from 0 to 100 in x and y with its picture's top at y = 100, so s = x / 100
    // and t = (100 - y) / 100.
    const ArbitraryPlaneSpace square(100, 1, {0, 100, 0}, {0, 0, 1}, {0, 1, 0});
    const SquareTransparency inside(0, 0, 0, 1, 0, 1, 1, 0), leftHalf(0, 0, 0, 0.5f, 0, 1, 1, 0);
    // The decal's colour shows where its transparency gives 1, and elsewhere the last argument
    // shows through.
    const DecalColour first(&square, &inside, &green, &red);
    // The base of this decal is the other decal. At x = 75, s is 0.75, outside the left half, so
    // the green decal answers. At x = -50 both are missed and the red base is left.
    const DecalColour second(&square, &leftHalf, &blue, &first);
    // Without a space of its own the decal uses the one in the ShadeContext. That space repeats
    // after 1000 mm, so x = 500 gives s = 0.5, inside, and x = 1500 gives 1.5, outside.
    const DecalColour onParentSpace(nullptr, &inside, &green, &red);
    const AutoAxisSpace primitiveSpace(1000);
    const struct {
        const char* what;
        const ColourEval& colour;
        Vec3 point;
        Rgb expected;
    } cases[] = {
        {"inside the decal", first, {50, 50, 0}, {0, 1, 0}},
        {"outside the decal", first, {150, 50, 0}, {1, 0, 0}},
        {"nested, its left half", second, {25, 50, 0}, {0, 0, 1}},
        {"nested, its right half", second, {75, 50, 0}, {0, 1, 0}},
        {"nested, outside both", second, {-50, 50, 0}, {1, 0, 0}},
        {"parent space: the primitive's, inside", onParentSpace, {500, -500, 0}, {0, 1, 0}},
        {"parent space: the primitive's, outside", onParentSpace, {1500, -500, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        ShadeContext at;
        at.point = c.point;
        at.normal = {0, 0, 1};
        at.space = &primitiveSpace;
        SCOPED_TRACE(c.what);
        ExpectNear(c.colour.Colour(at), c.expected);
    }
}

TEST(Shading, FresnelTermsAtNormalAndGrazingIncidence)
{
    // This is the reflectance of a conductor met head on, with index n and absorption k. For n =
    // 1.5 and k = 0 it is 0.25 / 6.25 = 0.04, the known value for glass.
    const auto normalConductor = [](float n, float k) { return ((n - 1) * (n - 1) + k * k) / ((n + 1) * (n + 1) + k * k); };
    EXPECT_NEAR(FresnelConductor(1, 0.13764f, 3.75633f), normalConductor(0.13764f, 3.75633f), 1e-4f);
    EXPECT_NEAR(FresnelConductor(1, 1.5f, 0), 0.04f, 1e-4f);
    // The first argument is the cosine of the angle of incidence, so 0 is a grazing ray, which is
    // reflected completely whatever the material.
    EXPECT_NEAR(FresnelConductor(0, 0.5f, 2), 1, 1e-4f);
    const float n = 1.59144f;
    EXPECT_NEAR(FresnelDielectric(1, n), ((n - 1) / (n + 1)) * ((n - 1) / (n + 1)), 1e-5f);
    EXPECT_NEAR(FresnelDielectric(0, n), 1, 1e-4f);
    // A negative cosine means that the ray comes from inside. The critical angle for this index
    // has a sine of 1 / 1.59144 = 0.628 and so a cosine of about 0.78. At 0.3 the ray is well past
    // it and is reflected completely.
    EXPECT_EQ(FresnelDielectric(-0.3f, n), 1) << "beyond the critical angle inside the glass";
    Reflectance matte;
    ExpectNear(matte.MirrorFresnel(1), Rgb(0));
}

TEST(Shading, LightsReachPointsByTheirKind)
{
    Light distant;
    distant.kind = ShaderKind::DistantLight;
    distant.radiance = Rgb(1);
    // The direction is the way the light travels, so the way towards the light that Illuminate
    // returns is its opposite.
    distant.direction = Normalize(Vec3(0, 1, -1));
    Light spot;
    spot.kind = ShaderKind::SpotLight;
    spot.radiance = Rgb(1);
    spot.location = {0, 0, 2000};
    spot.direction = {0, 0, -1};
    // The cone is held as cosines, and the wider outer angle has the smaller one. Seen from the
    // lamp at z = 2000, the point (2000, 0, 0) lies 45 degrees off the axis, outside the 30 degree
    // cone.
    spot.cosOuter = std::cos(Radians(30));
    spot.cosInner = std::cos(Radians(25));
    // With this setting the light falls with the square of the distance in metres, although places
    // are in millimetres: 2000 mm is 2 m, and 1 / 4 = 0.25.
    spot.fallOff = 3;
    const struct {
        const char* what;
        const Light& light;
        Vec3 point;
        bool lit;
        Vec3 towards;
        float radiance;
    } cases[] = {
        {"distant: from where it shines", distant, {5, 5, 5}, true, Normalize(Vec3(0, -1, 1)), 1},
        {"spot on its axis, 2 m away, inverse square", spot, {0, 0, 0}, true, {0, 0, 1}, 0.25f},
        {"spot, outside its cone", spot, {2000, 0, 0}, false, {}, 0},
    };
    for (const auto& c : cases) {
        Vec3 towards;
        float distance = 0;
        Rgb arriving;
        ASSERT_EQ(c.light.Illuminate(c.point, towards, distance, arriving), c.lit) << c.what;
        // For a point that is not lit the return value is all that is checked.
        if (!c.lit)
            continue;
        // A dot product near 1 with a unit vector checks the direction in a single comparison.
        EXPECT_NEAR(Dot(towards, c.towards), 1, 1e-5f) << c.what;
        EXPECT_NEAR(arriving.r, c.radiance, 1e-4f) << c.what;
    }
}

TEST(Shading, ShadowRaysAimWithinTheLightsDisk)
{
    const Vec3 sunward = Normalize(Vec3(-1, -1, 2));
    Light sun;
    sun.kind = ShaderKind::DistantLight;
    sun.direction = -sunward;
    sun.softness = 2;
    // The tangent is stored next to the angle and must be kept in step with it, because the size
    // of the disk follows from the tangent.
    sun.softnessTangent = std::tan(Radians(2));
    // The sun's disk is spanned by two unit vectors at right angles to the way towards it, and
    // these hold for all points. The lamp below sets none, as the way to it changes with the
    // point.
    OrthonormalBasis(sunward, sun.across, sun.along);
    Light lamp;
    lamp.kind = ShaderKind::PointLight;
    lamp.location = {0, 0, 1000};
    lamp.softness = 5;
    lamp.softnessTangent = std::tan(Radians(5));
    // The copy keeps the tangent and the axes, so a softness of 0 must be enough by itself to give
    // a hard shadow.
    Light hard = sun;
    hard.softness = 0;
    const auto degrees = [](float radians) { return radians * 180 / kPi; };
    // u picks the distance from the disk's centre (as its square root, so that the disk is covered evenly),
    // v the turn around it.
    const struct {
        const char* what;
        const Light& light;
        Vec3 towards;
        float distance, u, v;
        float degrees;   // between the shadow ray and the way to the light's centre
    } cases[] = {
        {"soft sun, the disk's rim", sun, sunward, kInfinity, 1, 0.3f, 2},
        {"soft sun, a quarter of the way out in area", sun, sunward, kInfinity, 0.25f, 0.7f,
         degrees(std::atan(0.5f * std::tan(Radians(2))))},
        {"soft sun, the centre", sun, sunward, kInfinity, 0, 0.5f, 0},
        {"soft lamp, the rim", lamp, {0, 0, 1}, 1000, 1, 0.9f, 5},
        {"hard sun, whatever the draw", hard, sunward, kInfinity, 1, 0.3f, 0},
    };
    for (const auto& c : cases) {
        Vec3 ray;
        float length = 0;
        c.light.ShadowTarget({0, 0, 0}, c.towards, c.distance, c.u, c.v, ray, length);
        EXPECT_NEAR(Length(ray), 1, 1e-5f) << c.what;
        // Rounding can lift the dot product of two equal unit vectors just above 1, where acos
        // would give no number.
        EXPECT_NEAR(degrees(std::acos(std::min(Dot(ray, c.towards), 1.0f))), c.degrees, 0.02f) << c.what;
        // The length stays the distance to the light's centre even when the ray is aimed at the
        // rim.
        EXPECT_EQ(length, c.distance) << c.what;
    }
    // Draws half a turn apart land on opposite sides of the centre.
    Vec3 one, other;
    float length;
    // The two draws share u and differ by 0.5 in v, half a turn. Their offsets from the centre
    // then point opposite ways, which makes the dot product negative.
    sun.ShadowTarget({0, 0, 0}, sunward, kInfinity, 1, 0.1f, one, length);
    sun.ShadowTarget({0, 0, 0}, sunward, kInfinity, 1, 0.6f, other, length);
    EXPECT_LT(Dot(one - sunward, other - sunward), 0);
}

TEST(Shading, BackgroundsByRayKindAndPlaceOnTheScreen)
{
    const PlainBackground red(Rgb(1, 0, 0)), green(Rgb(0, 1, 0)), blue(Rgb(0, 0, 1));
    const GraduatedBackground graduated(Rgb(1, 1, 1), Rgb(0, 0, 0));
    // The shaders are given in the order camera, refracted, reflected and secondary. Different
    // colours show which of them answered.
    const RayCubeBackground cube(&red, &green, &blue, &graduated);
    Camera camera;
    camera.width = camera.height = 100;
    camera.forward = {0, 1, 0};
    camera.right = {1, 0, 0};
    camera.up = {0, 0, 1};
    // The view reaches 0.5 to each side at a distance of 1 ahead, which decides below what counts
    // as past the edge.
    camera.halfWidth = camera.halfHeight = 0.5f;
    // A query on the screen is placed by its fraction down the picture. One off the screen has
    // just its direction to go by.
    const auto query = [&](RayKind kind, Vec3 direction, bool onScreen, float down) {
        BackgroundQuery q;
        q.kind = kind;
        q.direction = direction;
        q.onScreen = onScreen;
        q.down = down;
        q.camera = &camera;
        return q;
    };
    ExpectNear(cube.Colour(query(RayKind::Camera, {0, 1, 0}, true, 0.5f)), {1, 0, 0});
    ExpectNear(cube.Colour(query(RayKind::Refracted, {0, 1, 0}, false, 0)), {0, 1, 0});
    ExpectNear(cube.Colour(query(RayKind::Reflected, {0, 1, 0}, false, 0)), {0, 0, 1});
    {
        SCOPED_TRACE("straight up: top colour");
        ExpectNear(cube.Colour(query(RayKind::Secondary, {0, 0, 1}, false, 0)), {1, 1, 1});
    }
    {
        SCOPED_TRACE("top row");
        ExpectNear(graduated.Colour(query(RayKind::Camera, {0, 1, 0}, true, 0)), {1, 1, 1});
    }
    {
        SCOPED_TRACE("bottom row");
        ExpectNear(graduated.Colour(query(RayKind::Camera, {0, 1, 0}, true, 1)), {0, 0, 0});
    }

    // Two planes: a plane background seen past its edge by each extrapolation; a ray kind with a shader of
    // its own sees that.
    bool none[4] = {false, false, false, false}, reflected[4] = {false, false, true, false};
    const TwoPlanesBackground smear(&red, Extrapolation::None, &graduated, Extrapolation::Smear, cube, none);
    const TwoPlanesBackground cut(&red, Extrapolation::None, &graduated, Extrapolation::None, cube, none);
    const TwoPlanesBackground own(&red, Extrapolation::None, &graduated, Extrapolation::None, cube, reflected);
    const Vec3 aboveTheView = Normalize(Vec3(0, 1, 0.8f));   // 0.8 up over 1 ahead: past the top edge
    // The direction rises 0.8 over 1 ahead, past the edge at 0.5. Smearing repeats the edge's
    // colour, here the white top, while no extrapolation gives black.
    ExpectNear(smear.Colour(query(RayKind::Reflected, aboveTheView, false, 0)), {1, 1, 1});
    ExpectNear(cut.Colour(query(RayKind::Reflected, aboveTheView, false, 0)), {0, 0, 0});
    ExpectNear(own.Colour(query(RayKind::Reflected, aboveTheView, false, 0)), {0, 0, 1});
    {
        SCOPED_TRACE("behind the camera");
        // A ray that points backwards takes the first plane's background instead of the one ahead.
        ExpectNear(cut.Colour(query(RayKind::Reflected, {0, -1, 0}, false, 0)), {1, 0, 0});
    }
}

TEST(Shading, ForegroundsBlendByDistance)
{
    // The share of the cue's colour grows evenly from near to far: at 200 it is (200 - 100) / (300
    // - 100) = 0.5.
    const DepthCueForeground cue(100, 300, Rgb(0, 0, 1));
    const FogForeground fog(1000, Rgb(1, 1, 1));
    const GroundFogForeground ground(1000, 50, Rgb(1, 1, 1), {0, 0, 0}, {0, 0, 1});
    const auto query = [](Vec3 origin, Vec3 direction, float distance) {
        ForegroundQuery q;
        q.origin = origin;
        q.direction = direction;
        q.distance = distance;
        return q;
    };
    const Vec3 ahead {0, 1, 0};
    const struct {
        const char* what;
        const ForegroundEval& fg;
        ForegroundQuery q;
        float red;
    } cases[] = {
        {"depth cue before near", cue, query({}, ahead, 50), 1},
        {"depth cue half way", cue, query({}, ahead, 200), 0.5f},
        {"depth cue past far", cue, query({}, ahead, 400), 0},
        {"fog at its distance", fog, query({}, ahead, 1000), 1},
        {"ground fog above its height", ground, query({0, 0, 100}, ahead, 1000), 1},
        {"ground fog within it", ground, query({0, 0, 10}, ahead, 1000), 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.fg.Apply(Rgb(1, 0, 0), c.q).r, c.red, 1e-4f) << c.what;
    }
    // Starting from black, the green that appears is the fog's share itself: 1 - 1 / e, about
    // 0.632, at the fog's own distance.
    EXPECT_NEAR(fog.Apply(Rgb(0), query({}, ahead, 1000)).g, 1 - std::exp(-1.0f), 1e-5f);
    // A level ray at height 10 stays below the fog's 50 for its whole length, so ground fog must
    // match plain fog. At height 100 it never enters, and the share is exactly 0.
    EXPECT_NEAR(ground.Apply(Rgb(0), query({0, 0, 10}, ahead, 1000)).g, 1 - std::exp(-1.0f), 1e-5f);
    EXPECT_EQ(ground.Apply(Rgb(0), query({0, 0, 100}, ahead, 1000)).g, 0);
}

TEST(Shading, ProceduralShadersKeepTheirPromises)
{
    // Cubes: a face lying on cube boundaries keeps one colour on both sides of zero; neighbours differ.
    const CubesColour cubes(10);
    ShadeContext at;
    at.normal = {0, 0, 1};
    // The two points lie just above and just below z = 0, where one cube ends and the next begins.
    // Rounding down z / 10 alone would put them in different cubes and speckle the face with both
    // colours.
    at.point = {5, 5, 1e-6f};
    const Rgb up = cubes.Colour(at);
    at.point = {5, 5, -1e-6f};
    ExpectNear(cubes.Colour(at), up);
    // Moving 10 mm in x, one cube's size, must change the colour.
    at.point = {15, 5, 0};
    EXPECT_NE(cubes.Colour(at).r, up.r);

    // Eroded: about "coverage" of the surface stays.
    const ErodedTransparency eroded(10, 0.5f, 0);
    int clear = 0, samples = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y, ++samples) {
            // Steps of 3.7 and 3.1 do not divide the scale of 10 evenly, so the samples fall on
            // many different places within the pattern instead of repeating a few.
            at.point = {float(x) * 3.7f, float(y) * 3.1f, 0};
            clear += eroded.Transmission(at).r > 0.5f;
        }
    // With a coverage of 0.5 the kept and the cleared share should both be about half. The
    // tolerance of 0.1 leaves room for the pattern's irregularity over 10000 samples.
    EXPECT_NEAR(double(clear) / samples, 0.5, 0.1);

    // Rough bumps tilt normals but keep them unit and on the surface's side.
    const RoughBump rough(30, 0.3f, 3, 1);
    float largestTilt = 0;
    for (int i = 0; i < 50; ++i) {
        at.point = {float(i) * 7.3f, float(i) * 2.9f, 0};
        const Vec3 n = rough.Normal(at);
        EXPECT_NEAR(Length(n), 1, 1e-4f);
        EXPECT_GT(n.z, 0);
        // An untilted normal has z = 1. The largest tilt is kept because a bump that did nothing
        // would pass the other two checks.
        largestTilt = std::max(largestTilt, 1 - n.z);
    }
    EXPECT_GT(largestTilt, 1e-3f);

    // A height picture rising to the right tilts the normal to the left.
    auto ramp = std::make_shared<Texture>();
    ramp->width = 4;
    ramp->height = 1;
    // The greys are 0, 80, 160 and 240, which fit in a byte and rise by equal steps from left to
    // right, with alpha full throughout.
    for (int x = 0; x < 4; ++x)
        ramp->rgba.insert(ramp->rgba.end(), {uint8_t(x * 80), uint8_t(x * 80), uint8_t(x * 80), 255});
    const BumpMap bumps(ramp, 10);
    // The picture spans 40 mm, so each of the four texels is 10 mm wide. The point x = 15 is the
    // middle of the second, with a lower texel on its left and a higher one on its right.
    const ArbitraryPlaneSpace plane(40, 1, {0, 40, 0}, {0, 0, 1}, {0, 1, 0});
    // The picture is looked up through this space. The procedural shaders above were called
    // without one and work from the point itself.
    at.space = &plane;
    at.point = {15, 20, 0};
    EXPECT_LT(bumps.Normal(at).x, -0.01f);
}
