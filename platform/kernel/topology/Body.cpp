#include "Body.h"

#include <algorithm>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>

#include "Topology.h"

namespace kit {

namespace {

void buildLoopSides(int number, const LoopEntry& loop, TopologyIndex& index)
{
    auto addSide = [&](const TopoDS_Shape& edge, bool forward) {
        int e = 0;
        if (index.edges.Find(edge, e))
            index.edgeSides[e - 1].push_back({number, forward});
    };
    if (loop.cls == kWireLoop && !loop.boundary) {
        // A wire's cycle lies on both sides of its edges.
        for (TopExp_Explorer it(loop.wire, TopAbs_EDGE); it.More(); it.Next()) {
            addSide(it.Current(), true);
            addSide(it.Current(), false);
        }
        return;
    }
    const TopoDS_Wire wire = loop.cls == kWireLoop ? loop.wire : wireInFace(loop.face, loop.wire);
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next())
        addSide(it.Current(), it.Current().Orientation() == TopAbs_FORWARD);
}

}  // namespace

const TopologyIndex& Body::index() const
{
    if (index_)
        return *index_;
    auto index = std::make_shared<TopologyIndex>();

    for (int n = 1; n <= edges.highest(); ++n)
        if (const EdgeEntry* e = edges.find(n))
            index->edges.Bind(e->edge, n);
    for (int n = 1; n <= vertices.highest(); ++n)
        if (const VertexEntry* v = vertices.find(n))
            index->vertices.Bind(v->vertex, n);
    for (int n = 1; n <= loops.highest(); ++n) {
        if (const LoopEntry* l = loops.find(n)) {
            if (l->isFace())
                index->faceLoops.Bind(l->face, n);
            else
                index->wireLoops.Bind(l->wire, n);
        }
    }

    // Loops to shells: faces and inner wires through their face, wire cycles through their first edge.
    TopTools_DataMapOfShapeInteger faceShell, edgeShell;
    for (size_t p = 0; p < shells.size(); ++p) {
        for (TopExp_Explorer it(shells[p].shape, TopAbs_FACE); it.More(); it.Next())
            faceShell.Bind(it.Current(), static_cast<int>(p));
        for (TopExp_Explorer it(shells[p].shape, TopAbs_EDGE); it.More(); it.Next())
            edgeShell.Bind(it.Current(), static_cast<int>(p));
    }
    index->loopShell.assign(loops.highest(), -1);
    for (int n = 1; n <= loops.highest(); ++n) {
        const LoopEntry* l = loops.find(n);
        if (!l)
            continue;
        int p = -1;
        if (l->cls != kWireLoop) {
            faceShell.Find(l->face, p);
        } else {
            TopExp_Explorer it(l->wire, TopAbs_EDGE);
            if (it.More())
                edgeShell.Find(it.Current(), p);
        }
        index->loopShell[n - 1] = p;
    }

    index->edgeSides.assign(edges.highest(), {});
    for (int n = 1; n <= loops.highest(); ++n)
        if (const LoopEntry* l = loops.find(n))
            buildLoopSides(n, *l, *index);

    index->vertexEdges.assign(vertices.highest(), {});
    for (int n = 1; n <= edges.highest(); ++n) {
        const EdgeEntry* e = edges.find(n);
        if (!e)
            continue;
        TopoDS_Vertex first, last;
        TopExp::Vertices(e->edge, first, last);
        int v = 0;
        if (!first.IsNull() && index->vertices.Find(first, v))
            index->vertexEdges[v - 1].push_back(n);
        if (!last.IsNull() && !last.IsSame(first) && index->vertices.Find(last, v))
            index->vertexEdges[v - 1].push_back(n);
    }
    index_ = index;
    return *index_;
}

TopoDS_Compound Body::compound() const
{
    BRep_Builder builder;
    TopoDS_Compound result;
    builder.MakeCompound(result);
    for (const Shell& shell : shells)
        builder.Add(result, shell.shape);
    return result;
}

int Body::shellOfLoop(int loop) const
{
    const auto& loopShell = index().loopShell;
    if (loop < 1 || loop > static_cast<int>(loopShell.size()))
        return -1;
    return loopShell[loop - 1];
}

int Body::loopOf(const TopoDS_Shape& faceOrWire) const
{
    int n = 0;
    if (index().faceLoops.Find(faceOrWire, n) || index().wireLoops.Find(faceOrWire, n))
        return n;
    return 0;
}

int Body::edgeOf(const TopoDS_Shape& edge) const
{
    int n = 0;
    return index().edges.Find(edge, n) ? n : 0;
}

int Body::vertexOf(const TopoDS_Shape& vertex) const
{
    int n = 0;
    return index().vertices.Find(vertex, n) ? n : 0;
}

std::vector<LoopStep> Body::loopSteps(int loop) const
{
    std::vector<LoopStep> steps;
    const LoopEntry* entry = loops.find(loop);
    if (!entry)
        return steps;
    BRepTools_WireExplorer it;
    if (entry->cls == kWireLoop)
        it.Init(entry->wire);
    else
        it.Init(wireInFace(entry->face, entry->wire), entry->face);
    for (; it.More(); it.Next()) {
        const TopoDS_Edge& edge = it.Current();
        if (BRep_Tool::Degenerated(edge))
            continue;
        steps.push_back({edgeOf(edge), vertexOf(it.CurrentVertex()), it.Orientation() == TopAbs_FORWARD});
    }
    if (entry->cls == kWireLoop && entry->open) {
        // An open chain is run along and back: on the way back each edge is entered at its other end.
        const size_t along = steps.size();
        for (size_t i = along; i-- > 0;) {
            const LoopStep& there = steps[i];
            const EdgeEntry* e = edges.find(there.edge);
            TopoDS_Vertex first, last;
            TopExp::Vertices(e->edge, first, last);
            const int other = vertexOf(there.vertex == vertexOf(first) ? last : first);
            steps.push_back({there.edge, other, !there.forward});
        }
    }
    return steps;
}

std::vector<int> Body::shellLoops(int position) const
{
    std::vector<int> result;
    const auto& loopShell = index().loopShell;
    for (size_t i = 0; i < loopShell.size(); ++i)
        if (loopShell[i] == position)
            result.push_back(static_cast<int>(i) + 1);
    return result;
}

}  // namespace kit
