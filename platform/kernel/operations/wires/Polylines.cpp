// smGenPolyline: a polyline wire in the current body.
#include <BRepBuilderAPI_MakePolygon.hxx>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Lookup.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

using namespace kit;

extern "C" {

// The polyline joins the body as an extra shell beside those it has, and the caller gets the edge
// numbers in chain order, not the order of creation.
void smGenPolyline(double (*pts)[3], int n, int closed, int* body, int** edges)
try {
    clearOut(body);
    clearOut(edges);
    if (!given(pts, body, edges))
        return;
    Model* model = requireCurrentModel();
    const int target = model ? liveCurrentBody(*model) : 0;
    if (!target)
        return;
    BRepBuilderAPI_MakePolygon polygon;
    for (int i = 0; i < n; ++i)
        polygon.Add(inputPoint(pts[i]));
    if (closed)
        polygon.Close();
    // A single point makes no edge, so the count is tested besides the builder's state. The body
    // has not been touched yet.
    if (n < 2 || !polygon.IsDone()) {
        raiseError(kErrDegenerate);
        return;
    }
    const TopoDS_Wire wire = polygon.Wire();
    std::vector<TopoDS_Shape> shapes = shellShapes(*model->content.bodies[target - 1]);
    shapes.push_back(wire);
    // No history is passed, since the wire is an addition and replaces no earlier edge.
    replaceShells(*model, target, shapes, nullptr);
    // The body is fetched again after the replacement, because the new edges have numbers only in
    // its new state.
    const Body& after = *model->content.bodies[target - 1];
    std::vector<int> numbers;
    for (const TopoDS_Edge& edge : chainEdges(wire))
        numbers.push_back(after.edgeOf(edge));
    *body = target;
    *edges = kitArray(numbers, nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
