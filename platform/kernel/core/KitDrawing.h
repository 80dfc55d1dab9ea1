// The kit's own temporary drawing through the hooks (analysis displays, checks, the history's highlight): geometry
// held in model coordinates is handed over in the coordinates of the current mode. Inside a $strdis span the calls
// wait and are made, in order, when the span ends; an abandoned span drops them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

namespace kit {

// Hook modes: kept until erased, and attached to an element (erased per element).
enum DrawMode : int {
    kDrawKept = 768,
    kDrawAttached = 1024,
};

// Hook entity types of the elements a drawing is attached to.
enum DrawTarget : int {
    kDrawBody = 3,
    kDrawFace = 4,
    kDrawEdge = 5,
    kDrawVertex = 6,
};

// Colour index, line style, line width code of the hooks (-1: not given).
using DrawAttribute = std::array<int, 3>;

// dr_Curve with the edges' curves.
void drawEdges(int mode, const std::vector<TopoDS_Edge>& edges, const DrawAttribute& attr, int type, int number,
               int sub);
// dr_Line.
void drawLine(int mode, const gp_Pnt& from, const gp_Pnt& to, const DrawAttribute& attr, int type, int number,
              int sub);
// dr_Marker.
void drawMarkers(int mode, const std::vector<gp_Pnt>& points, const DrawAttribute& attr, int type, int number,
                 int sub);
// dr_Polyline through the points (two at least).
void drawPolyline(int mode, const std::vector<gp_Pnt>& points, const DrawAttribute& attr, int type, int number,
                  int sub);
// dr_Erase.
void eraseDrawings(int mode, int type, int number, int sub);

// Runs a drawing call now, or when the open $strdis span ends.
void drawWhenShown(std::function<void()> draw);

}  // namespace kit
