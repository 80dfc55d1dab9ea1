// Wires as chains of edges: taking a wire apart in chain order and putting edges back together.
#pragma once

#include <vector>

#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

namespace kit {

// The edges of a wire in chain order, each oriented as the chain runs it.
inline std::vector<TopoDS_Edge> chainEdges(const TopoDS_Wire& wire)
{
    std::vector<TopoDS_Edge> edges;
    for (BRepTools_WireExplorer e(wire); e.More(); e.Next())
        edges.push_back(e.Current());
    return edges;
}

inline TopoDS_Wire wireOf(const std::vector<TopoDS_Edge>& edges)
{
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const TopoDS_Edge& e : edges)
        builder.Add(wire, e);
    return wire;
}

}  // namespace kit
