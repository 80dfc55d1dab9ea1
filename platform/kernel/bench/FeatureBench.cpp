// Feature words against Open CASCADE used directly, over the same work: a row of stones 600 x 150 x 900, each
// hollowed into walls 20 thick with the base open, then its four upright and four top outer edges filleted r 10 and
// its four bottom outer edges chamfered 5. (The walls come first: offset inwards by more than the fillets' radius, the
// rounded corners would have no inner wall.)
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "BodyMeasures.h"
#include "KitFeatures.h"
#include "KitLanguage.h"

namespace {

constexpr int kStones = 50;
constexpr double kWidth = 600, kDepth = 150, kHeight = 900;
constexpr double kFillet = 10, kChamfer = 5, kWall = 20;

double baseX(int i)
{
    return 1000.0 * i;
}

// Which edges of the stone an edge is, by its end points and middle: the outer ones lie on the box's sides, the bottom
// ones at z 0; the outer ones above the bottom get fillets, the outer bottom ones chamfers.
enum class Role { Inner, Fillet, Chamfer };

Role roleOf(const gp_Pnt& a, const gp_Pnt& b, double x0)
{
    const gp_Pnt m((a.XYZ() + b.XYZ()) / 2);
    const bool outer = std::abs(std::abs(m.X() - x0) - kWidth / 2) < 1e-6 || std::abs(std::abs(m.Y()) - kDepth / 2) < 1e-6;
    if (!outer)
        return Role::Inner;
    return std::abs(a.Z()) < 1e-6 && std::abs(b.Z()) < 1e-6 ? Role::Chamfer : Role::Fillet;
}

// ---- Through the kit's words ---------------------------------------------------------------------------------------

std::string pairText(int body, int edge, int vertex)
{
    return "#J{JID[" + std::to_string(body) + "," + std::to_string(edge) + "," + std::to_string(vertex) + "]} ";
}

bool sent(const std::string& text)
{
    const ioCiStat* stat = ioInputObject(text.c_str());
    return stat && stat->status == 0;
}

// The round data text of the body's edges of the role.
std::string roundData(int body, Role role, double x0, const std::string& word)
{
    std::string text;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
        if (rbEStatus(body, edge) != 1)
            continue;
        double p[3], q[3];
        raEVertexPosition(body, edge, p, q);
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        if (roleOf(gp_Pnt(p[0], p[1], p[2]), gp_Pnt(q[0], q[1], q[2]), x0) == role)
            text += pairText(body, edge, v1) + word;
    }
    return text;
}

// The stone's body after the work, -1 when a text or a rounding failed or it did not end as one shell.
int kitStone(int i)
{
    const std::string corner = std::to_string(baseX(i));
    if (!sent("$defbd $pop #c{Coord[" + corner + ",0,0]} #l{600} #l{150} #l{900} $block;"))
        return -1;
    const int body = rbBCurrent();
    int base = 0;
    for (int l = 1; l <= rbBLoopNumber(body) && !base; ++l) {
        double normal[3] = {};
        rbLNormal(body, l, normal);
        if (rbLStatus(body, l) == 1 && normal[2] < -0.5)
            base = l;
    }
    if (!sent("#L{LID[" + std::to_string(body) + "," + std::to_string(base) +
              "]} #l{20} #l{0.01} #l{0.1} #m{2} #m{1} $twall3;"))
        return -1;
    // The fillets move the bottom edges' ends, so the chamfers are named after them.
    if (!sent(roundData(body, Role::Fillet, baseX(i), "#m{2} #r{10} $spedrd6 ") + ";"))
        return -1;
    rdLcFillet(body);
    if (!sent(roundData(body, Role::Chamfer, baseX(i), "#m{2} #r{5} $spedrd6 ") + ";"))
        return -1;
    rdLcChamfer(body);
    // A contour that could not be rounded keeps its data: the stone is then not the one made directly.
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        if (rbEStatus(body, edge) == 1 && rbERound(body, edge))
            return -1;
    int n = 0;
    db_Free(rbBShell(body, &n));
    return n == 1 ? rbBCurrent() : -1;
}

void KitStones(benchmark::State& state)
{
    static const bool started = coInit(1) == 0;
    if (!started) {
        state.SkipWithError("coInit failed");
        return;
    }
    const int previousMode = rbSetMcMode(1);
    for (auto _ : state) {
        dbErrCode = 0;
        const int fence = trMarkFence();
        bool made = true;
        for (int i = 0; i < kStones; ++i) {
            const int body = kitStone(i);
            made = made && body > 0;
            if (i == 0 && body > 0)
                state.counters["first stone's volume"] = bodyVolume(body);
        }
        trUdGotoFence(fence);
        trDeleteFence(fence);
        if (!made || (dbErrCode & 3)) {
            state.SkipWithError("kit error");
            break;
        }
    }
    rbSetMcMode(previousMode);
}

// ---- Open CASCADE directly -------------------------------------------------------------------------------------

TopoDS_Shape directStone(int i)
{
    const TopoDS_Shape box =
        BRepPrimAPI_MakeBox(gp_Pnt(baseX(i) - kWidth / 2, -kDepth / 2, 0), kWidth, kDepth, kHeight).Shape();
    TopTools_ListOfShape open;
    for (TopExp_Explorer f(box, TopAbs_FACE); f.More(); f.Next()) {
        GProp_GProps props;
        BRepGProp::SurfaceProperties(f.Current(), props);
        if (std::abs(props.CentreOfMass().Z()) < 1e-6)
            open.Append(f.Current());
    }
    BRepOffsetAPI_MakeThickSolid walls;
    walls.MakeThickSolidByJoin(box, open, -kWall, 0.01, BRepOffset_Skin, Standard_False, Standard_False,
                               GeomAbs_Intersection);
    BRepFilletAPI_MakeFillet fillet(walls.Shape());
    std::vector<TopoDS_Edge> bottom;
    for (TopExp_Explorer e(walls.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
        BRepAdaptor_Curve curve(edge);
        switch (roleOf(curve.Value(curve.FirstParameter()), curve.Value(curve.LastParameter()), baseX(i))) {
        case Role::Fillet:
            if (!fillet.Contour(edge))
                fillet.Add(kFillet, edge);
            break;
        case Role::Chamfer: bottom.push_back(edge); break;
        case Role::Inner: break;
        }
    }
    fillet.Build();
    BRepFilletAPI_MakeChamfer chamfer(fillet.Shape());
    for (const TopoDS_Edge& edge : bottom) {
        const TopTools_ListOfShape& images = fillet.Modified(edge);
        const TopoDS_Edge now = images.IsEmpty() ? edge : TopoDS::Edge(images.First());
        if (!chamfer.Contour(now))
            chamfer.Add(kChamfer, now);
    }
    chamfer.Build();
    return chamfer.Shape();
}

void DirectStones(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kStones; ++i) {
            const TopoDS_Shape stone = directStone(i);
            benchmark::DoNotOptimize(stone);
            if (i == 0) {
                GProp_GProps props;
                BRepGProp::VolumeProperties(stone, props);
                state.counters["first stone's volume"] = props.Mass();
            }
        }
    }
}

}  // namespace

BENCHMARK(KitStones)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectStones)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
