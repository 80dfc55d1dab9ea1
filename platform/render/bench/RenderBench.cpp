// A churchyard of fifty stones of about 10,000 triangles each (half a million) on a floor, lit by an
// ambient and a shadowing distant light, one stone a polished conductor, built through the kit's calls
// as the model mirror builds faces: triangle strips gathered into one instance a stone.
//
// Render: 1280 x 960 pixels, four samples, the photo-realistic style, against a bare Embree loop that
// casts the same primary rays (rtcIntersect1) over the same tiles and threads, and against a loop that
// also shades each hit with the same material terms (ambient, diffuse, highlight) and casts one shadow
// ray (rtcOccluded1) towards the sun's disk, as a plain ray tracer with a soft-edged sun would. Counters: primary rays a second of
// each; the per-ray time of the render over the bare cast is the shading's cost, over the shaded cast
// the integrator's own.
// Build: the scene's triangles to a committed BVH as the kit does it for an execution, against
// rtcCommitScene of the same triangles.
#include <benchmark/benchmark.h>

#include "core/Kit.h"
#include "lw/li.h"
#include "testing/Values.h"
#include "output/Execution.h"
#include "scene/RayDevice.h"
#include "scene/RenderScene.h"
#include "shading/Lighting.h"
#include "shading/ShaderSet.h"
#include "shading/Noise.h"
#include "trace/Rays.h"
#include "trace/TileRenderer.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace livalues;

constexpr int kWidth = 1280, kHeight = 960, kSamples = 4;
constexpr int kStones = 50;
constexpr int kRings = 50, kSegments = 100;   // 2 x 50 x 100 = 10,000 triangles a stone

void Set(LtShader shader, const char* name, const LtValue& value)
{
    if (LiShaderSetArg(shader, name, &value) != 0)
        std::fprintf(stderr, "argument refused: %s\n", name);
}

LtMaterial Material(bool polished)
{
    const LtShader colour = LiShaderCreate(LI_CLASS_COLOUR, "plain");
    Set(colour, "colour", Colour(0.45f, 0.45f, 0.5f));
    const LtShader reflectance = LiShaderCreate(LI_CLASS_REFLECTANCE, polished ? "conductor" : "plastic");
    if (polished)
        Set(reflectance, "mirror factor", Real(0.8f));
    const LtMaterial material = LiMaterialCreate();
    LiMaterialSetShader(material, reflectance);
    LiMaterialSetShader(material, colour);
    return material;
}

// A rounded upright stone: a superellipsoid of half sizes (a, b, c), as strips of its rings.
LtPrimitive Stone(float x, float y, float a, float b, float c)
{
    LtPrimRef strips = nullptr;
    const auto point = [&](int ring, int segment, float* p, float* n) {
        const float v = lw::kPi * float(ring) / kRings - lw::kPi / 2, u = 2 * lw::kPi * float(segment) / kSegments;
        // Exponent 0.5 squares the stone's shoulders off.
        const auto shape = [](float t) { return std::copysign(std::pow(std::fabs(t), 0.5f), t); };
        const float cv = shape(std::cos(v)), sv = shape(std::sin(v)), cu = shape(std::cos(u)), su = shape(std::sin(u));
        p[0] = x + a * cv * cu;
        p[1] = y + b * cv * su;
        p[2] = c + c * sv;
        const lw::Vec3 normal = lw::Normalize(lw::Vec3(cv * cu / a, cv * su / b, sv / c));
        n[0] = normal.x;
        n[1] = normal.y;
        n[2] = normal.z;
    };
    for (int ring = 0; ring < kRings; ++ring) {
        LiPrimitiveBeginPolygonal(2);
        for (int segment = 0; segment <= kSegments; ++segment)
            for (int k = 1; k >= 0; --k) {
                float p[3], n[3];
                point(ring + k, segment, p, n);
                LiPolygonalAddNewVertex(p, n);
            }
        strips = LiPrimitiveReferenceAppend(strips, LiPrimitiveReferenceCreate(LiPrimitiveEndPolygonal()));
    }
    return LiPrimitiveCreateInstance(strips);
}

void BuildChurchyard()
{
    LaInitialiseCore();
    const LtView view = LiViewCreate();
    LiViewSet(view);
    LiViewSetResolution(view, kWidth, kHeight, 1);
    const float target[3] = {0, 2000, 300}, eye[3] = {-2500, -6000, 3000}, up[3] = {0, 0, 1};
    LiViewSetPinhole(view, target, eye, up, 2, 45);

    const LtMaterial granite = Material(false), polished = Material(true);
    LtPrimRef scene = nullptr;
    for (int i = 0; i < kStones; ++i) {
        const float x = -4500.0f + 1000.0f * float(i % 10), y = 1000.0f * float(i / 10);
        const LtPrimitive stone = Stone(x, y, 300 + 10.0f * float(i % 7), 100, 400 + 20.0f * float(i % 5));
        LiPrimitiveSetMaterial(stone, i == 23 ? polished : granite);
        LiPrimitiveSetSidedness(stone, 1);
        scene = LiPrimitiveReferenceAppend(scene, LiPrimitiveReferenceCreate(stone));
    }
    const float floor[12] = {-8000, -8000, 0, 8000, -8000, 0, 8000, 12000, 0, -8000, 12000, 0};
    const LtPrimitive ground = LiPrimitiveCreatePolygon(4, 1, 0x401, 14, floor);
    LiPrimitiveSetMaterial(ground, Material(false));
    scene = LiPrimitiveReferenceAppend(scene, LiPrimitiveReferenceCreate(ground));
    LiPrimitiveListSet(scene);

    const LtShader ambient = LiShaderCreate(LI_CLASS_LIGHT, "ambient");
    Set(ambient, "intensity", Real(0.2f));
    const LtShader sun = LiShaderCreate(LI_CLASS_LIGHT, "distant");
    Set(sun, "location", Point(-3000, -2000, 5000));
    Set(sun, "to", Point(0, 0, 0));
    LiLightCreateShadow(sun);
    LtShaderList lights = LiShaderListCreate(1, &ambient);
    lights = LiShaderReferenceAppend(lights, LiShaderListCreate(1, &sun));
    LiLightListSet(lights);
    const LtValue samples = ControlInt(kSamples);
    LiControlSet(LI_CONTROL_SAMPLES, &samples);
}

class NullSink : public lw::RowSink {
public:
    void Begin(int, int) override {}
    bool Poll() override { return true; }
    void Row(int, const float*) override {}
    void Progress(int, int) override {}
    void End(bool) override {}
};

lw::Camera CurrentCamera()
{
    lw::Kit& kit = lw::TheKit();
    lw::Camera camera;
    lw::Camera::FromView(*kit.views.Find(kit.currentView), camera);
    return camera;
}

struct Churchyard {
    Churchyard() { BuildChurchyard(); }
};

const Churchyard& Scene()
{
    static const Churchyard churchyard;
    return churchyard;
}

// Processor time of every thread of the process, in seconds.
double ProcessSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Primary rays a second of wall time, and processor time of all threads per iteration: on a shared
// machine the second compares the two loops more steadily than the first.
void SetRays(benchmark::State& state, double processSeconds)
{
    const double rays = double(kWidth) * kHeight * kSamples * double(state.iterations());
    state.counters["Mrays/s"] = benchmark::Counter(rays / 1e6, benchmark::Counter::kIsRate);
    state.counters["all_threads_ms"] = processSeconds * 1e3 / double(state.iterations());
}

void Render(benchmark::State& state)
{
    Scene();
    lw::Kit& kit = lw::TheKit();
    const lw::Camera camera = CurrentCamera();
    NullSink sink;
    const lw::PixelRect whole {0, 0, kWidth - 1, kHeight - 1};
    const double start = ProcessSeconds();
    for (auto _ : state)
        lw::RenderFrame(kit, *lw::FindStyle(LI_STYLE_PHOTO), camera, whole, sink);
    SetRays(state, ProcessSeconds() - start);
}

// Sample i of pixel (x, y) as the integrator places it, cast into the scene; its ray is given back too.
RTCRayHit CastPrimary(const lw::Camera& camera, RTCScene bvh, int x, int y, int i, lw::Vec3& origin,
                      lw::Vec3& direction)
{
    const float fx = (float(i % 2) + lw::UnitFloat(lw::Hash(uint32_t(x), uint32_t(y), uint32_t(i), 0, 1))) / 2;
    const float fy = (float(i / 2) + lw::UnitFloat(lw::Hash(uint32_t(x), uint32_t(y), uint32_t(i), 0, 2))) / 2;
    float tNear, tFar;
    camera.Ray(float(x) + fx, float(y) + fy, origin, direction, tNear, tFar);
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rh;
    lw::SetRayHit(rh, origin, direction, tNear, tFar);
    rtcIntersect1(bvh, &context, &rh);
    return rh;
}

// The draws of the integrator's random numbers for the shadow ray of the first light: its bounce
// word and purposes.
constexpr uint32_t kSunBounce = 1, kShadowU = 3, kShadowV = 4;

// The same primary rays the integrator casts, with nothing done at the hits.
void BareCast(benchmark::State& state)
{
    Scene();
    lw::Kit& kit = lw::TheKit();
    const lw::Camera camera = CurrentCamera();
    lw::RenderScene scene;
    lw::PrepareRenderScene(kit, camera, true, scene);
    const RTCScene bvh = scene.geometry->bvh;
    NullSink sink;
    const lw::PixelRect whole {0, 0, kWidth - 1, kHeight - 1};
    const auto cast = [&](int x, int y, float* rgba) {
        unsigned hits = 0;
        for (int i = 0; i < kSamples; ++i) {
            lw::Vec3 origin, direction;
            hits += CastPrimary(camera, bvh, x, y, i, origin, direction).hit.geomID != RTC_INVALID_GEOMETRY_ID;
        }
        rgba[0] = float(hits);
    };
    const double start = ProcessSeconds();
    for (auto _ : state)
        lw::RenderInTiles(whole, cast, sink);
    SetRays(state, ProcessSeconds() - start);
}

// The primary rays of BareCast, each hit shaded as the render shades a matte, plastic or conductor
// surface lit by the ambient light and the sun: the interpolated normal, the colour, ambient, diffuse
// and highlight terms of its material, and one shadow ray towards the point of the sun's disk the
// render's shadow ray of the sample aims at (the photo-realistic style's soft shadows, one ray a sample
// at four samples). No reflections.
void ShadedCast(benchmark::State& state)
{
    Scene();
    lw::Kit& kit = lw::TheKit();
    const lw::Camera camera = CurrentCamera();
    lw::RenderScene scene;
    lw::PrepareRenderScene(kit, camera, true, scene);
    const lw::SceneGeometry& g = *scene.geometry;
    const lw::Light& sun = scene.lights.at(0);
    lw::Vec3 towards;
    float distance;
    lw::Rgb arriving;
    sun.Illuminate(lw::Vec3(0, 0, 0), towards, distance, arriving);
    std::vector<lw::Rgb> colours;
    for (const lw::PieceShading& piece : scene.pieces) colours.push_back(piece.material->AverageColour());
    NullSink sink;
    const lw::PixelRect whole {0, 0, kWidth - 1, kHeight - 1};
    const auto cast = [&](int x, int y, float* rgba) {
        lw::Rgb sum;
        for (int i = 0; i < kSamples; ++i) {
            lw::Vec3 origin, direction;
            const RTCRayHit rh = CastPrimary(camera, g.bvh, x, y, i, origin, direction);
            if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID)
                continue;
            const uint32_t* v = &g.indices[size_t(rh.hit.primID) * 3];
            const float b0 = 1 - rh.hit.u - rh.hit.v;
            const lw::Vec3 point = origin + direction * rh.ray.tfar;
            lw::Vec3 n = lw::Normalize(g.VertexNormal(v[0]) * b0 + g.VertexNormal(v[1]) * rh.hit.u +
                                       g.VertexNormal(v[2]) * rh.hit.v);
            lw::Vec3 facing = lw::Normalize(lw::Vec3(rh.hit.Ng_x, rh.hit.Ng_y, rh.hit.Ng_z));
            if (lw::Dot(facing, direction) > 0)
                facing = -facing;
            if (lw::Dot(n, facing) < 0)
                n = -n;
            const uint32_t piece = g.pieceOf[rh.hit.primID];
            const lw::Reflectance& r = scene.pieces[piece].material->reflectance;
            const lw::Rgb colour = colours[piece];
            sum += colour * scene.ambient * r.ambient;
            const float cosine = lw::Dot(n, towards);
            if (cosine <= 0)
                continue;
            lw::Rgb lit = colour * (r.diffuse * cosine);
            if (r.kind != lw::ShaderKind::Matte && r.specular > 0) {
                const lw::Vec3 half = lw::Normalize(towards - direction);
                lit += r.specularColour * (r.specular * std::pow(std::max(lw::Dot(n, half), 0.0f), r.Shininess()));
            }
            const float offset = 1e-4f * (1 + std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)}));
            const lw::Vec3 lifted = point + facing * offset;
            // The style's soft shadow: the ray aims at a point of the sun's disk, in the sample's stratum.
            const float du = lw::UnitFloat(lw::Hash(uint32_t(x), uint32_t(y), 0, kSunBounce, kShadowU));
            const float dv = lw::UnitFloat(lw::Hash(uint32_t(x), uint32_t(y), uint32_t(i), kSunBounce, kShadowV));
            lw::Vec3 aim;
            float reach;
            sun.ShadowTarget(point, towards, distance, (float(i) + du) / kSamples, dv, aim, reach);
            RTCRay shadow;
            lw::SetRay(shadow, lifted, aim, 0, reach);
            RTCIntersectContext context;
            rtcInitIntersectContext(&context);
            rtcOccluded1(g.bvh, &context, &shadow);
            if (shadow.tfar >= 0)
                sum += arriving * lit;
        }
        rgba[0] = sum.r;
        rgba[1] = sum.g;
        rgba[2] = sum.b;
    };
    const double start = ProcessSeconds();
    for (auto _ : state)
        lw::RenderInTiles(whole, cast, sink);
    SetRays(state, ProcessSeconds() - start);
}

// The kit's build for an execution: triangles from the primitives, then the committed BVH.
void SceneBuild(benchmark::State& state)
{
    Scene();
    lw::Kit& kit = lw::TheKit();
    const lw::Camera camera = CurrentCamera();
    const double start = ProcessSeconds();
    for (auto _ : state) {
        kit.GeometryChanged();
        lw::RenderScene scene;
        lw::PrepareRenderScene(kit, camera, true, scene);
        benchmark::DoNotOptimize(scene.geometry->bvh);
    }
    state.counters["all_threads_ms"] = (ProcessSeconds() - start) * 1e3 / double(state.iterations());
    state.counters["triangles"] = double(kit.geometry->TriangleCount());
}

// rtcCommitScene of the same triangles, already in Embree's layout.
void BareCommit(benchmark::State& state)
{
    Scene();
    lw::Kit& kit = lw::TheKit();
    lw::RenderScene scene;
    lw::PrepareRenderScene(kit, CurrentCamera(), false, scene);
    const lw::SceneGeometry& g = *scene.geometry;
    const RTCDevice device = kit.device->Handle();
    const double start = ProcessSeconds();
    for (auto _ : state) {
        RTCScene bvh = rtcNewScene(device);
        RTCGeometry mesh = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, g.positions.data(), 0,
                                   3 * sizeof(float), (g.positions.size() - 1) / 3);
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, g.indices.data(), 0,
                                   3 * sizeof(uint32_t), g.pieceOf.size());
        rtcCommitGeometry(mesh);
        rtcAttachGeometry(bvh, mesh);
        rtcReleaseGeometry(mesh);
        rtcCommitScene(bvh);
        rtcReleaseScene(bvh);
    }
    state.counters["all_threads_ms"] = (ProcessSeconds() - start) * 1e3 / double(state.iterations());
    state.counters["triangles"] = double(g.TriangleCount());
}

}  // namespace

BENCHMARK(Render)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BareCast)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ShadedCast)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(SceneBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BareCommit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

BENCHMARK_MAIN();
