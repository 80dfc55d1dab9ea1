// Rebuilding a shell whose vertices move or whose edges take new curves: edges at a moved vertex follow, faces whose
// boundary changed are rebuilt (planar by BRepBuilderAPI_MakeFace, translated with their surface when every corner
// moved alike, else by BRepFill_Filling). The edges and vertices a rebuilt face keeps are copies (its new surface
// gives them curves and may loosen them, and the model's shapes, shared by its history, never change in place), and
// the untouched faces and edges on them are rebuilt round the copies; the rest stay the same shapes. The history
// carries every changed or copied one to its image, so numbers stay.
#pragma once

#include <optional>
#include <vector>

#include <BRepTools_History.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <NCollection_DataMap.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace kit {

// How an edge with a moved end follows (the three modes of the move words): it becomes straight, its end control
// point moves, or the whole curve stretches about its other end.
enum class Follow {
    Straight = 0,
    EndPole = 1,
    Stretch = 2,
};

// A curve for an edge, run from its first vertex (as the edge lies FORWARD) to its last.
struct EdgeCurve {
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
};

struct ShellChanges {
    NCollection_DataMap<TopoDS_Shape, gp_Pnt, TopTools_ShapeMapHasher> vertices;  // vertex -> new point
    NCollection_DataMap<TopoDS_Shape, EdgeCurve, TopTools_ShapeMapHasher> edges;  // edge -> new curve
    // face (FORWARD) -> new surface its rebuilt boundary lies on
    NCollection_DataMap<TopoDS_Shape, Handle(Geom_Surface), TopTools_ShapeMapHasher> surfaces;
    // Edges and faces all of whose vertices move alike move with them, geometry and all; other edges follow so.
    Follow follow = Follow::Straight;
    // Raised for an edge the change shrinks to nothing.
    int zeroEdgeError = 0;
};

// The shell (a solid, sheet or wire) with the changes; null with the kit's error raised. history gets the images of
// the changed vertices, edges and faces.
TopoDS_Shape rebuildShell(const TopoDS_Shape& shell, const ShellChanges& changes, Handle(BRepTools_History)& history);

// A sound face of the surface bounded by the wires (the outer one and holes), run in the sense the surface's
// parameters need; each edge gets its curve on the surface. Null when neither sense gives one.
TopoDS_Face boundedFace(const Handle(Geom_Surface)& surface, const TopoDS_Wire& outer,
                        const std::vector<TopoDS_Wire>& holes);

// Replaces the body's shell at the position by its rebuilt form; false with the error raised (the body unchanged).
bool rebuildBodyShell(struct Model& model, int body, int position, const ShellChanges& changes);

}  // namespace kit
