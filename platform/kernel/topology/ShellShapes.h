// The shapes of a body's shells in their order, as replaceShells takes them, and every shape its tables hold.
#pragma once

#include <set>
#include <vector>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>

#include "Body.h"

namespace kit {

inline bool hasFaces(const TopoDS_Shape& shape)
{
    return TopExp_Explorer(shape, TopAbs_FACE).More();
}

// A sheet of the faces, as they are oriented.
inline TopoDS_Shell sheetOf(std::initializer_list<TopoDS_Shape> faces)
{
    BRep_Builder builder;
    TopoDS_Shell sheet;
    builder.MakeShell(sheet);
    for (const TopoDS_Shape& face : faces)
        builder.Add(sheet, face);
    return sheet;
}

template <class Faces>
TopoDS_Shell sheetOf(const Faces& faces)
{
    BRep_Builder builder;
    TopoDS_Shell sheet;
    builder.MakeShell(sheet);
    for (const TopoDS_Shape& face : faces)
        builder.Add(sheet, face);
    return sheet;
}

inline std::vector<TopoDS_Shape> shellShapes(const Body& body)
{
    std::vector<TopoDS_Shape> shapes;
    for (const Shell& shell : body.shells)
        shapes.push_back(shell.shape);
    return shapes;
}

// The shapes of the shells other than those at the positions.
inline std::vector<TopoDS_Shape> shellShapesWithout(const Body& body, const std::set<int>& positions)
{
    std::vector<TopoDS_Shape> shapes;
    for (size_t p = 0; p < body.shells.size(); ++p)
        if (!positions.count(static_cast<int>(p)))
            shapes.push_back(body.shells[p].shape);
    return shapes;
}

// Calls take with the shells, then the shapes the loop, edge and vertex tables hold that are not sub-shapes of those
// before them (free boundaries, inner wires as faces run them): each shape once, shared ones shared. Each shape
// taken is mapped into known with its sub-shapes, as TopExp::MapShapes maps them; what known holds already is not
// taken.
template <class Take>
void takeHeldShapes(const Body& body, TopTools_IndexedMapOfShape& known, Take take)
{
    auto add = [&](const TopoDS_Shape& shape) {
        if (shape.IsNull() || known.Contains(shape))
            return;
        take(shape);
        TopExp::MapShapes(shape, known);
    };
    for (const Shell& shell : body.shells)
        add(shell.shape);
    for (const LoopEntry& loop : body.loops.entries()) {
        add(loop.face);
        add(loop.wire);
    }
    for (const EdgeEntry& edge : body.edges.entries())
        add(edge.edge);
    for (const VertexEntry& vertex : body.vertices.entries())
        add(vertex.vertex);
}

inline std::vector<TopoDS_Shape> heldShapes(const Body& body)
{
    std::vector<TopoDS_Shape> shapes;
    TopTools_IndexedMapOfShape known;
    takeHeldShapes(body, known, [&](const TopoDS_Shape& shape) { shapes.push_back(shape); });
    return shapes;
}

}  // namespace kit
