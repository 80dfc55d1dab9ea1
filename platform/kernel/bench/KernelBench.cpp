// The kit against Open CASCADE used directly, over the same work: a row of stones, each a box with a cylindrical
// hole cut through it, every face of the result tessellated with the mirror's settings. DirectCut times one bare
// cut, what an edit of a stone in a plot costs Open CASCADE alone; KitCut the same cut by the kit's body difference.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <IMeshTools_Parameters.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "CutBaseline.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "PlotMeasures.h"

#include <string>
#include <vector>

namespace {

constexpr int kStones = 50;

// The mirror's tessellation settings: "Poly Number" 8, "Poly Tolerance" 3.03, "Poly Mode" 1 with strips.
constexpr int kPolyCount = 8;
constexpr double kPolyTolerance = 3.03;
constexpr int kPolyFlags = 0x180;
// The angular deflection the kit arrives at for these faces: its default, since a count of 8 over a full turn
// asks for no finer step.
constexpr double kMeshAngle = 0.5;

// One stone in model coordinates: the box stands on its bottom centre, the hole runs along z through it.
struct Stone {
    double base[3];
    double lx, ly, lz;
    double holeCentre[3];
    double radius, height;
};

Stone stone(int i)
{
    Stone s{};
    s.base[0] = 1000.0 * i;
    s.lx = 500.0 + 10.0 * (i % 11);
    s.ly = 180.0 + 5.0 * (i % 5);
    s.lz = 800.0 + 20.0 * (i % 7);
    s.radius = 30.0 + 2.0 * (i % 6);
    s.holeCentre[0] = s.base[0] + 100.0 * (i % 3 - 1);
    s.holeCentre[2] = -10.0;
    s.height = s.lz + 20.0;
    return s;
}

struct Tally {
    long faces = 0;
    long triangles = 0;
    double checksum = 0.0;
};

void report(benchmark::State& state, const Tally& tally)
{
    state.counters["faces"] = static_cast<double>(tally.faces);
    state.counters["triangles"] = static_cast<double>(tally.triangles);
    benchmark::DoNotOptimize(tally.checksum);
}

// ---- Through the kit's C interface -----------------------------------------------------------------------------

long trianglesOf(const dbPolygon& polygon)
{
    long count = 0;
    for (const dbPolyRun* run = polygon.runs; run; run = run->next)
        if (run->kind == 1)
            count += run->count - 2;
    return count;
}

// Every face of the shell, meshed side by side as the mirror asks for a body's new faces.
void tessellateShell(int body, int shell, Tally& tally)
{
    int loopCount = 0;
    int* loops = rbShLoop(body, shell, &loopCount);
    std::vector<SurfSet> sets;
    std::vector<dbSurface> surfaces;
    for (int k = 0; k < loopCount; ++k) {
        const int type = rbLGCType(body, loops[k]);
        if (type != 3 && type != 4)
            continue;
        SurfSet set{};
        raLSurfSet(body, loops[k], &set);
        sets.push_back(set);
        surfaces.insert(surfaces.end(), set.surfaces, set.surfaces + set.count);
    }
    db_Free(loops);
    std::vector<dbPolygon> polygons(surfaces.size());
    std::vector<int> done(surfaces.size());
    sfTessellateMany(surfaces.data(), int(surfaces.size()), kPolyCount, kPolyTolerance, kPolyFlags, polygons.data(),
                     done.data());
    for (dbPolygon& polygon : polygons) {
        ++tally.faces;
        tally.triangles += trianglesOf(polygon);
        if (polygon.count > 0)
            tally.checksum += polygon.points[0][0] + polygon.normals[0][2];
        sfFreePoly(&polygon);
    }
    for (SurfSet& set : sets)
        sf_FreeSfset(&set);
}

void kitStone(const Stone& s, Tally& tally)
{
    static double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    int body = 0, frame = 0, previous = 0;
    prCreBody(&body, 0);
    double origin[3] = {s.base[0], s.base[1], s.base[2]};
    prCreFrame(&frame, 0, origin, ex, ey);
    prAddFrame(frame, &body);
    prChgFrame(&frame, &previous);

    double base[3] = {s.base[0], s.base[1], s.base[2]};
    double holeCentre[3] = {s.holeCentre[0], s.holeCentre[1], s.holeCentre[2]};
    gmGenBlock(base, s.lx, s.ly, s.lz);
    gmGenCyli(holeCentre, s.radius, s.height, 1);
    int shellCount = 0;
    int* shells = rbBShell(body, &shellCount);
    int* results = nullptr;
    int resultCount = 0;
    if (shellCount == 2)
        nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &results, &resultCount);
    db_Free(shells);
    for (int r = 0; r < resultCount; ++r)
        tessellateShell(body, results[r], tally);
    db_Free(results);
}

void KitStones(benchmark::State& state)
{
    static const bool started = coInit(1) == 0;
    if (!started) {
        state.SkipWithError("coInit failed");
        return;
    }
    const int previousMode = rbSetMcMode(1);
    Tally tally;
    for (auto _ : state) {
        tally = Tally{};
        dbErrCode = 0;
        // Every iteration starts from the same empty model: the stones are undone to a fence.
        const int fence = trMarkFence();
        for (int i = 0; i < kStones; ++i)
            kitStone(stone(i), tally);
        trUdGotoFence(fence);
        trDeleteFence(fence);
        rbClrAccess(0, 0, 0);
        if (dbErrCode & 3) {
            state.SkipWithError("kit error");
            break;
        }
    }
    rbSetMcMode(previousMode);
    report(state, tally);
}

// ---- Open CASCADE directly -------------------------------------------------------------------------------------

void tessellateFace(const TopoDS_Face& face, const IMeshTools_Parameters& parameters, Tally& tally)
{
    BRepMesh_IncrementalMesh mesher(face, parameters);
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    ++tally.faces;
    if (triangulation.IsNull())
        return;
    const gp_Trsf place = location.Transformation();
    double sum = 0.0;
    for (int i = 1; i <= triangulation->NbNodes(); ++i)
        sum += triangulation->Node(i).Transformed(place).X();
    for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        sum += a;
    }
    tally.triangles += triangulation->NbTriangles();
    tally.checksum += sum;
}

void directStone(const Stone& s, const IMeshTools_Parameters& parameters, Tally& tally)
{
    const gp_Pnt corner(s.base[0] - 0.5 * s.lx, s.base[1] - 0.5 * s.ly, s.base[2]);
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Ax2(corner, gp::DZ(), gp::DX()), s.lx, s.ly, s.lz).Solid();
    const gp_Pnt axis(s.holeCentre[0], s.holeCentre[1], s.holeCentre[2]);
    const TopoDS_Shape cylinder =
        BRepPrimAPI_MakeCylinder(gp_Ax2(axis, gp::DZ(), gp::DX()), s.radius, s.height).Solid();
    BRepAlgoAPI_Cut cut(box, cylinder);
    if (!cut.IsDone())
        return;
    for (TopExp_Explorer f(cut.Shape(), TopAbs_FACE); f.More(); f.Next())
        tessellateFace(TopoDS::Face(f.Current()), parameters, tally);
}

void DirectStones(benchmark::State& state)
{
    IMeshTools_Parameters parameters;
    parameters.Deflection = kPolyTolerance;
    parameters.Angle = kMeshAngle;
    parameters.InParallel = Standard_False;
    Tally tally;
    for (auto _ : state) {
        tally = Tally{};
        for (int i = 0; i < kStones; ++i)
            directStone(stone(i), parameters, tally);
    }
    report(state, tally);
}

// One bare cut, the reference of an edit in a plot when it runs on its own (CutBaseline.h): the middle stone of
// 500.
void DirectCut(benchmark::State& state)
{
    const CutBaseline baseline(500 / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(baseline.Cut());
}

bool runText(const std::string& text)
{
    const ioCiStat* status = ioInputObject(text.c_str());
    return status && status->status == 0;
}

std::string number(double value)
{
    return std::to_string(value);
}

// A new body on a frame of its own at the point (model coordinates), current.
bool newBodyOnFrame(double x, double y, double z)
{
    const int previous = rbSetMcMode(1);
    const bool ran = runText("#h{Plane[[" + number(x) + "," + number(y) + "," + number(z) +
                             "],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    rbSetMcMode(previous);
    return ran;
}

// The text that cuts the tool body out of the die body and deletes the tool.
std::string differenceText(int die, int tool)
{
    return "#B{BID[" + std::to_string(die) + "]} #B{BID[" + std::to_string(tool) + "]} $differ2 $pop;";
}

// A quartered cylinder of the radius along z from below the plot's ground, as the plot's holes are made; its body.
int holeTool(double x, double y, double radius)
{
    if (!newBodyOnFrame(x, y, -10.0) || !runText("#c{Coord[0,0,0]} #r{" + number(radius) + "} #l{2000} #j{4} $Cylind;"))
        return 0;
    return rbBCurrent();
}

// DirectCut's die and hole built by kernel text in a fresh model; the die's body, 0 when the kit refused.
int kitDie(int stone)
{
    using namespace plotmodel;
    const double x = StoneX(stone), y = StoneY(stone);
    const Die die = DieOf(stone);
    if (!runText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;") ||
        !newBodyOnFrame(x, y, kBaseHeight) ||
        !runText("#c{Coord[0,0,0]} #l{" + number(die.width) + "} #l{" + number(kDieDepth) + "} #l{" +
                 number(die.height) + "} $Block;"))
        return 0;
    const int body = rbBCurrent();
    const int tool = holeTool(x + die.holeOffset, y, die.holeRadius);
    return tool && runText(differenceText(body, tool)) ? body : 0;
}

// DirectCut's cut by the kit's body difference, the word alone: the tool is made before the clock runs, and the cut
// goes back to a fence after it, which also frees the numbers the tool took.
void KitCut(benchmark::State& state)
{
    static const bool started = coInit(1) == 0;
    const int stone = 500 / 2;
    const int die = started ? kitDie(stone) : 0;
    if (!die) {
        state.SkipWithError("the kit could not build the die");
        return;
    }
    const double x = plotmodel::StoneX(stone) + plotmodel::kEditHoleOffset, y = plotmodel::StoneY(stone);
    for (auto _ : state) {
        state.PauseTiming();
        const int fence = trMarkFence();
        const int tool = holeTool(x, y, plotmodel::kEditHoleRadius);
        const std::string cut = differenceText(die, tool);
        state.ResumeTiming();
        const bool done = tool && runText(cut);
        state.PauseTiming();
        trUdDropFence(fence);
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("the kit refused the cut");
            break;
        }
    }
}

}  // namespace

BENCHMARK(KitStones)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectStones)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectCut)->Unit(benchmark::kMillisecond);
BENCHMARK(KitCut)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
