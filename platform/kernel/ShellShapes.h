// The shapes of a body's shells in their order, as replaceShells takes them.
#pragma once

#include <set>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "Body.h"

namespace kit {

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

}  // namespace kit
