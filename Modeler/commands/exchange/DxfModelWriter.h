// Writes the live bodies of the current kernel model as DXF entities: faces as 3DFACEs or polygon
// meshes, edges as LINE, ARC or polyline entities, each body on the layer of its number.
#pragma once

#include "DxfWriter.h"
#include "KitGeometry.h"

#include <vector>

class CSystemSettings;

struct DxfExportOptions {
    int exportMode = 0;          // 0 by shell type, 1 faces, 2 edges, 3 faces and edges
    int surfaceMode = 1;         // nonzero: every face is tessellated
    int surfaceDivide = 4;       // 2 to 20
    int curveMode = 1;           // 1 3D polylines, 0 spline-fit polylines
    int curveDivideMethod = 1;   // 1 a fixed number of points, 0 points by segment length
    int curveDivide = 8;         // 1 to 10000
    double segmentLength = 5.0;  // above 0
    bool twoD = false;           // project onto the xy plane of the current frame, no z written
    double polyTolerance = 0.0;  // chordal tolerance of the tessellation
};

// The options stored in the settings; values outside the ranges the options panel accepts read as its defaults.
DxfExportOptions DxfOptionsFromSettings(const CSystemSettings& settings);

// The most points a curve is divided into by segment length.
constexpr int kDxfMaxCurvePoints = 10000;

// The points a curve that is written as a polyline is divided into: a fixed number, or by segment length (at
// most kDxfMaxCurvePoints); empty when the division fails.
std::vector<DxfPoint> DxfCurvePoints(const dbCurve& curve, const DxfExportOptions& options);

enum class DxfWriteResult { written, outOfMemory };

// Writes the entities of every live body into the writer's open ENTITIES section.
DxfWriteResult WriteModelEntities(CDxfWriter& writer, const DxfExportOptions& options);
