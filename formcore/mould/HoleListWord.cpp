// $MoldHole: the circular holes lying in a work plane, gathered from bodies, shells and loops, written to a hole
// list file.
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "HoleList.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MouldFile.h"
#include "MouldGeometry.h"
#include "MouldWords.h"
#include "WordArguments.h"

namespace {

// Custom error: no closed circle was found.
constexpr int kErrNoHole = 3899;

constexpr int kBodyList = 0x8081;
constexpr int kShellList = 0x8083;
constexpr int kLoopList = 0x80C3;

// Makes the frame current with coordinate mode 0 for its lifetime.
class WorkFrame {
public:
    explicit WorkFrame(int frame) : m_oldFrame(gmChgFrame(frame)) {}
    ~WorkFrame()
    {
        if (m_oldFrame)
            gmChgFrame(m_oldFrame);
    }
    WorkFrame(const WorkFrame&) = delete;
    WorkFrame& operator=(const WorkFrame&) = delete;

private:
    int m_oldFrame;
    ModeZero m_mode;
};

bool Near(double value, double target)
{
    return std::fabs(value - target) <= dbEps;
}

// The list inputs that are present carry their kind's tag.
bool ListGiven(const WordArguments& args, int i, int type)
{
    return args.Record(i).type == type;
}

// Adds the edge's arc when it is a live arc in the work plane about +z or -z, the latter turned about +z. False
// when a kit query failed.
bool GatherEdge(int body, int edge, std::vector<CircleRecord>& arcs)
{
    if (rbEStatus(body, edge) != 1 || rbEIs2D(body, edge) != 1 || rbEType(body, edge) != dbCurveArc)
        return !dbErrPending();
    dbCurve curve{};
    rbECurve(body, edge, &curve);
    if (dbErrPending())
        return false;
    if (curve.kind == dbCurveArc && curve.data) {
        CircleRecord arc = *static_cast<const dbCvArc*>(curve.data);
        const bool flat = Near(arc.normal[0], 0.0) && Near(arc.normal[1], 0.0);
        if (std::fabs(arc.centre[2]) <= dbEps && flat && Near(arc.normal[2], 1.0)) {
            arcs.push_back(arc);
        } else if (std::fabs(arc.centre[2]) <= dbEps && flat && Near(arc.normal[2], -1.0)) {
            arc.normal[2] = 1.0;
            std::swap(arc.start, arc.end);
            arcs.push_back(arc);
        }
    }
    cv_FreeCurve(&curve);
    return true;
}

bool GatherEdges(int body, const int* edges, int count, std::vector<CircleRecord>& arcs, int stride = 1)
{
    for (int i = 0; edges && i < count; ++i)
        if (!GatherEdge(body, edges[i * stride], arcs))
            return false;
    return true;
}

bool GatherBody(int body, std::vector<CircleRecord>& arcs)
{
    const int count = rbBEdgeNumber(body);
    for (int edge = 1; edge <= count; ++edge)
        if (!GatherEdge(body, edge, arcs))
            return false;
    return !dbErrPending();
}

bool GatherShell(int body, int shell, std::vector<CircleRecord>& arcs)
{
    int count = 0;
    int* edges = rbShEdge(body, shell, &count);
    const bool ok = !dbErrPending() && GatherEdges(body, edges, count, arcs);
    db_Free(edges);
    return ok;
}

bool GatherLoopEdges(int body, int loop, std::vector<CircleRecord>& arcs)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, loop, &count);
    const bool ok = !dbErrPending() && GatherEdges(body, pairs, count, arcs, 2);
    db_Free(pairs);
    return ok;
}

// The loop's edges, then those of each of its inner loops.
bool GatherLoop(int body, int loop, std::vector<CircleRecord>& arcs)
{
    if (!GatherLoopEdges(body, loop, arcs))
        return false;
    int count = 0;
    int* inner = rbLCloop(body, loop, &count);
    bool ok = !dbErrPending();
    for (int i = 0; ok && inner && i < count; ++i)
        ok = GatherLoopEdges(body, inner[i], arcs);
    db_Free(inner);
    return ok;
}

// Gathers each listed element's arcs and adds the circles they close to the holes; false when a kit query failed.
bool GatherHoles(const WordArguments& args, std::vector<CircleRecord>& holes)
{
    struct Source {
        int input;
        int type;
        bool (*gather)(const dbElemId&, std::vector<CircleRecord>&);
    };
    static const Source kSources[] = {
        {1, kBodyList, [](const dbElemId& id, std::vector<CircleRecord>& arcs) { return GatherBody(id.body, arcs); }},
        {2, kShellList,
         [](const dbElemId& id, std::vector<CircleRecord>& arcs) { return GatherShell(id.body, id.entity, arcs); }},
        {3, kLoopList,
         [](const dbElemId& id, std::vector<CircleRecord>& arcs) { return GatherLoop(id.body, id.entity, arcs); }},
    };
    for (const Source& source : kSources) {
        if (!ListGiven(args, source.input, source.type))
            continue;
        for (void* item : args.Items(source.input)) {
            std::vector<CircleRecord> arcs;
            if (!source.gather(*static_cast<const dbElemId*>(item), arcs))
                return false;
            for (const CircleRecord& circle : ClosedCircles(std::move(arcs)))
                InsertHole(holes, circle);
        }
    }
    return true;
}

}  // namespace

// $MoldHole <file> <body*+> <shell*+> <loop*+> <frame>.
int MoldHoleWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int lists[][2] = {{1, kBodyList}, {2, kShellList}, {3, kLoopList}};
    for (const auto& [input, type] : lists)
        if (ListGiven(args, input, type))
            agDelDupElm(const_cast<ArgRecord*>(&args.Record(input)));
    const int frame = args.Element(4).body;
    if (dbErrPending() || rbFInStatus(frame) != 1)
        return 0;
    const WorkFrame work(frame);
    std::vector<CircleRecord> holes;
    if (!GatherHoles(args, holes))
        return 0;
    if (holes.empty()) {
        dbErrCode = CustomErrorWord(kErrNoHole);
        return 0;
    }
    WriteMouldFile(args.Text(0), HoleListText(holes));
    return 0;
}
