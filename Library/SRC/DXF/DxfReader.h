// ReadDxf: the geometry of an ASCII DXF file (releases 12 to 2018) gathered per layer: faces (3DFACE, polygon
// and polyface meshes) as polygons, curves (LINE, ARC, CIRCLE, POLYLINE, LWPOLYLINE, SPLINE) as polylines in
// world coordinates, block references expanded up to 16 deep. Solids kept as ACIS data (3DSOLID, BODY,
// REGION) cannot be read and are counted.
#pragma once

#include "DxfWriter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DxfLayerGeometry {
    std::string name;
    std::vector<std::vector<DxfPoint>> polygons;
    std::vector<std::vector<DxfPoint>> polylines;
};

struct DxfGeometry {
    std::string version;                  // $ACADVER
    std::vector<DxfLayerGeometry> layers; // in the order they first appear
    int skippedSolids = 0;
};

enum class DxfReadResult {
    ok,
    version,     // binary DXF, no readable header, or a release outside 12 to 2018
    unreadable,  // broken group structure, counts beyond what the file holds, or more points or entities than the bounds below
};

DxfReadResult ReadDxf(std::string_view bytes, DxfGeometry& geometry);

// Deepest nesting of block references expanded.
constexpr int kDxfMaxInsertDepth = 16;
// Most points gathered from one file, block references expanded: beyond it the file is unreadable.
constexpr size_t kDxfMaxPoints = 20'000'000;
// Most entities converted from one file, block references expanded.
constexpr size_t kDxfMaxEntities = 5'000'000;
