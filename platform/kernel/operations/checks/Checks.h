// The model checks: topology faults (BRepCheck_Analyzer and the free edges of face shells) and geometry beyond a
// tolerance (ShapeAnalysis_ShapeTolerance, edges whose curves part), shown through the drawing hooks, and their
// repairs (ShapeFix_Shape, ShapeFix_ShapeTolerance) on a copy of the shell, so the history's versions stay as
// they were.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

#include "KitDrawing.h"

namespace kit {

struct Body;
struct Model;

// A fault found on an element, as the hooks name it (type, number); drawn as its edges, or at the point for a
// vertex.
struct CheckFinding {
    int type = 0;
    int number = 0;
    std::vector<TopoDS_Edge> edges;
    gp_Pnt point;
};

// Faults BRepCheck_Analyzer finds in the body's shells, and the free edges of its solids and sheets.
std::vector<CheckFinding> topologyFaults(const Body& body);
// Vertices, edges and faces whose tolerance exceeds the given one, and edges whose 3D curve and curves on faces
// lie further apart than it.
std::vector<CheckFinding> geometryFaults(const Body& body, double tolerance);

// Draws the findings attached to their elements (mode 1024) of the body.
void drawFindings(int body, const std::vector<CheckFinding>& findings, const DrawAttribute& attr);

// Repairs every shell of the body the analyzer finds faulty (ShapeFix_Shape); numbers follow the repair. False with
// the error raised when a repaired shell is still unsound (the body unchanged).
bool repairTopology(Model& model, int body);
// Brings the tolerances of the body's shells down to the given one where the shell stays sound, after the curves
// on faces are made to follow their edges' curves (ShapeFix_Edge, ShapeFix_ShapeTolerance).
bool repairGeometry(Model& model, int body, double tolerance);

}  // namespace kit
