// Replays, checks and edits against the same work done afresh or by Open CASCADE directly. Each figure is the best
// of five runs; the ratio is the kit's time over the direct one.
//   replay:   $DELETE_FEATURE of step 1 of 50 (a block each) against the 49 later texts run in a fresh model
//   chktopl:  $chktopl on 50 stones (blocks 100 x 50 x 30) against BRepCheck_Analyzer and the free-edge map
//   contln:   $contln on each stone's front face every 1 (heights 0 to 30) against BRepAlgoAPI_Section with the
//             same planes
//   divfa4:   $divfa4 of each stone's top 10 off its middle against the section and BRepFeat_SplitShape, with and
//             without BRepCheck_Analyzer on the result (the kit checks every result before it takes it)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFeat_SplitShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "KitLanguage.h"
#include "KitModel.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStones = 50;
constexpr int kRuns = 5;

void send(const std::string& text)
{
    const ioCiStat* status = ioInputObject(text.c_str());
    if (!status || status->status != 0) {
        std::fprintf(stderr, "command failed (%d, %d): %s\n", status ? status->status : -1, status ? status->code : 0,
                     text.c_str());
        std::exit(1);
    }
}

std::string stoneText(int i)
{
    return "$defbd $pop #c{Coord[" + std::to_string(200 * i) + ",0,0]} #l{100} #l{50} #l{30} $Block;stone";
}

// A fresh model, current; its number.
int freshModel()
{
    send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;");
    return rbMCurrent();
}

// The best of the runs of work, each after its untimed setup.
double best(const std::function<void()>& setup, const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        setup();
        const Clock::time_point start = Clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return fastest;
}

void report(const char* name, double kit, double direct)
{
    std::printf("%-26s kit %8.2f ms   direct %8.2f ms   ratio %.2f\n", name, kit * 1e3, direct * 1e3, kit / direct);
}

// The loop of the body's face whose normal is the direction.
int faceFacing(int body, double nx, double ny, double nz)
{
    for (int n = 1; n <= rbBLoopNumber(body); ++n) {
        double normal[3] = {};
        if (rbLStatus(body, n) != 1 || rbLGCType(body, n) != 4)
            continue;
        rbLNormal(body, n, normal);
        if (normal[0] * nx + normal[1] * ny + normal[2] * nz > 0.999)
            return n;
    }
    return 0;
}

std::string loopText(int body, int loop)
{
    return "#L{LID[" + std::to_string(body) + "," + std::to_string(loop) + "]} ";
}

// The stones made in a fresh model; the text of a command on each (body, index) in turn.
std::string stonesInFreshModel(const std::function<std::string(int body, int i)>& command)
{
    freshModel();
    std::string text;
    for (int i = 0; i < kStones; ++i) {
        send(stoneText(i));
        text += command(rbBCurrent(), i);
    }
    return text;
}

// The stones as Open CASCADE shapes, placed as the kit's (the block's base centred on its point).
std::vector<TopoDS_Shape> directStones()
{
    std::vector<TopoDS_Shape> stones;
    for (int i = 0; i < kStones; ++i)
        stones.push_back(BRepPrimAPI_MakeBox(gp_Pnt(200 * i - 50, -25, 0), 100, 50, 30).Shape());
    return stones;
}

TopoDS_Face faceFacing(const TopoDS_Shape& stone, const gp_Dir& direction)
{
    for (TopExp_Explorer f(stone, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face face = TopoDS::Face(f.Current());
        BRepAdaptor_Surface surface(face);
        gp_Dir normal = surface.Plane().Axis().Direction();
        if (face.Orientation() == TopAbs_REVERSED)
            normal.Reverse();
        if (normal.IsEqual(direction, 1e-9))
            return face;
    }
    return {};
}

void replay()
{
    const double kit = best(
        [] {
            freshModel();
            for (int i = 0; i < kStones; ++i)
                send(stoneText(i));
        },
        [] { send("#N{NID[1,1]} $DELETE_FEATURE;"); });
    const double afresh = best([] { freshModel(); },
                               [] {
                                   for (int i = 1; i < kStones; ++i)
                                       send(stoneText(i));
                               });
    report("replay", kit, afresh);
}

void checks()
{
    int model = 0;
    const double kit = best(
        [&] {
            model = freshModel();
            for (int i = 0; i < kStones; ++i)
                send(stoneText(i));
        },
        [&] { send("#M{MID[" + std::to_string(model) + "]} $M2B { #C{CTS[3,0,0]} $chktopl } $map;"); });
    const std::vector<TopoDS_Shape> stones = directStones();
    int faults = 0;
    const double direct = best([] {},
                               [&] {
                                   for (const TopoDS_Shape& stone : stones) {
                                       faults += BRepCheck_Analyzer(stone, Standard_True).IsValid() ? 0 : 1;
                                       TopTools_IndexedDataMapOfShapeListOfShape sides;
                                       TopExp::MapShapesAndUniqueAncestors(stone, TopAbs_EDGE, TopAbs_FACE, sides);
                                       for (int e = 1; e <= sides.Extent(); ++e)
                                           faults += sides(e).Extent() == 1 ? 1 : 0;
                                   }
                               });
    if (faults)
        std::fprintf(stderr, "unexpected faults\n");
    report("chktopl", kit, direct);
}

void contours()
{
    std::string text;
    const double kit = best(
        [&] {
            text = stonesInFreshModel([](int body, int) {
                return loopText(body, faceFacing(body, 0, -1, 0)) + "#u{Coord[0,0,1]} #l{1} #C{CTS[3,0,0]} $contln ";
            }) + ";";
        },
        [&] { send(text); });
    const std::vector<TopoDS_Shape> stones = directStones();
    size_t edges = 0;
    const double direct = best([] {},
                               [&] {
                                   for (const TopoDS_Shape& stone : stones) {
                                       const TopoDS_Face front = faceFacing(stone, gp_Dir(0, -1, 0));
                                       for (int h = 0; h <= 30; ++h) {
                                           BRepAlgoAPI_Section section(front, gp_Pln(gp_Pnt(0, 0, h), gp_Dir(0, 0, 1)));
                                           for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next())
                                               ++edges;
                                       }
                                   }
                               });
    if (edges == 0)
        std::fprintf(stderr, "no contour lines\n");
    report("contln", kit, direct);
}

// checked: the split stones go through BRepCheck_Analyzer, as the kit checks every result before it takes it.
void divisions(bool checked)
{
    std::string text;
    const double kit = best(
        [&] {
            text = stonesInFreshModel([](int body, int i) {
                return loopText(body, faceFacing(body, 0, 0, 1)) + "#h{Plane[[" + std::to_string(200 * i - 10) +
                       ",0,0],[1,0,0],[0,1,0]]} $divfa4;\n";
            });
        },
        [&] { send(text); });
    std::vector<TopoDS_Shape> stones;
    int valid = 0;
    const double direct = best([&] { stones = directStones(); },
                               [&] {
                                   for (int i = 0; i < kStones; ++i) {
                                       const TopoDS_Face top = faceFacing(stones[i], gp_Dir(0, 0, 1));
                                       const gp_Pln cut(gp_Pnt(200 * i - 10, 0, 0), gp_Dir(1, 0, 0));
                                       BRepAlgoAPI_Section section(top, BRepBuilderAPI_MakeFace(cut).Face(),
                                                                   Standard_False);
                                       section.ComputePCurveOn1(Standard_True);
                                       section.Approximation(Standard_True);
                                       section.Build();
                                       BRepFeat_SplitShape split(stones[i]);
                                       for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next())
                                           split.Add(TopoDS::Edge(e.Current()), top);
                                       split.Build();
                                       stones[i] = split.Shape();
                                       if (checked)
                                           valid += BRepCheck_Analyzer(stones[i]).IsValid() ? 1 : 0;
                                   }
                               });
    report(checked ? "divfa4" : "divfa4 (direct unchecked)", kit, direct);
}

}  // namespace

int main()
{
    if (coInit(1) != 0) {
        std::fprintf(stderr, "coInit failed\n");
        return 1;
    }
    replay();
    checks();
    contours();
    divisions(true);
    divisions(false);
    return 0;
}
