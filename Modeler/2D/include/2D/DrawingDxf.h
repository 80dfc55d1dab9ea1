// The drawing's DXF forms. DrawingToDxf composes an ASCII DXF file of release 12 from the draw layers and
// entities of a store, the header's extents those of the entities written: layers as LAYER entries (a hidden
// one off), lines, arcs, circles, texts and solids as their own entities,
// ellipses, elliptic arcs and free curves as polylines within kDxfCurveTolerance, groups, dimensions, leaders
// and balloons as their parts; guide layers and entities that are not finite are left out.
// DxfToDrawing fills an empty store from a drawing read by ReadDxfDrawing: its layers become draw layers 1, 2,
// ... in order with their names and colours, its entities those of the drawing; texts are drawn in the faces
// their styles name.
#pragma once

#include "DxfReader.h"

#include <string>

class CDR2D_Kernel;

constexpr double kDxfCurveTolerance = 0.01;

std::string DrawingToDxf(const CDR2D_Kernel& kernel);

struct DxfToDrawingCounts {
    int made = 0;        // entities added to the store
    int left = 0;        // entities the store could not take (a spline the kit cannot make)
};

DxfToDrawingCounts DxfToDrawing(const DxfDrawing& drawing, CDR2D_Kernel& kernel);
