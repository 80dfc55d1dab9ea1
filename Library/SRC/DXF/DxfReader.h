// ReadDxf: the geometry of an ASCII DXF file (releases 12 to 2018) gathered per layer: faces (3DFACE, polygon
// and polyface meshes) as polygons, curves (LINE, ARC, CIRCLE, POLYLINE, LWPOLYLINE, SPLINE) as polylines in
// world coordinates, block references expanded up to 16 deep; a SPLINE given by fit points only follows the
// kernel's cubic through them, with the file's end tangents. Solids kept as ACIS data (3DSOLID, BODY, REGION)
// cannot be read and are counted.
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
    unreadable,  // broken group structure or counts beyond what the file holds
    tooLarge,    // more points or entities than the bounds below, block references expanded
};

DxfReadResult ReadDxf(std::string_view bytes, DxfGeometry& geometry);

// Deepest nesting of block references expanded.
constexpr int kDxfMaxInsertDepth = 16;
// What one file may expand to, block references expanded. A drawing of 100 000 entities gathers about 1.8
// million points as model geometry (arcs in five-degree steps), and the 3D import spends some kilobytes on
// each point it builds; a few small blocks that reference each other would otherwise multiply into more.
constexpr size_t kDxfMaxPoints = 2'500'000;
constexpr size_t kDxfMaxEntities = 500'000;
// The words of a refusal for tooLarge, which the importers show under the file's name.
std::string DxfBoundsMessage();

// ---- the drawing form: each entity keeps its kind, for a 2D drawing made of them

enum class DxfEntityKind { line, arc, circle, ellipse, polyline, spline, text, solid };

// One entity in world coordinates (xy; z dropped). Angles in radians, arcs and ellipses counter-clockwise.
struct DxfDrawingEntity {
    DxfEntityKind kind = DxfEntityKind::line;
    size_t layer = 0;                 // index into DxfDrawing::layers
    std::vector<DxfPoint> points;     // line: its ends; polyline: its vertices; spline: points along it;
                                      // solid: corners in order round it
    std::vector<double> bulges;       // polyline: the bulge after each vertex
    bool closed = false;              // polyline
    DxfPoint centre;                  // arc, circle, ellipse
    double radius = 0;                // arc, circle; ellipse: the major half axis
    double ratio = 1;                 // ellipse: minor over major
    double rotation = 0;              // ellipse: direction of the major axis; text: its angle
    double start = 0, end = 0;        // arc: angles; ellipse: parameters
    std::string text;                 // UTF-8
    double height = 0;                // text
    double widthFactor = 1;           // text
    std::string face;                 // text: the face its style names, UTF-8; empty when it names none
};

struct DxfDrawingLayer {
    std::string name;   // UTF-8
    int colour = 7;     // colour number, its absolute value
};

struct DxfDrawing {
    std::string version;                     // $ACADVER
    std::vector<DxfDrawingLayer> layers;     // the LAYER table in order, then layers only entities name
    std::vector<DxfDrawingEntity> entities;
    int skipped = 0;                         // entities of other kinds left out
};

// Reads LINE, ARC, CIRCLE, ELLIPSE, LWPOLYLINE, POLYLINE, SPLINE, TEXT, MTEXT (as plain lines), SOLID and the
// contents of INSERTs (nesting at most kDxfMaxInsertDepth); a text takes the face of its STYLE entry. Stricter
// than ReadDxf: a number that does not parse or is not finite, a count that does not match its list, or deeper
// nesting makes the file unreadable. Text is decoded by $DWGCODEPAGE (CP932 for "ANSI_932", Latin-1 for other
// code pages) before release 2007 and as UTF-8 from it.
DxfReadResult ReadDxfDrawing(std::string_view bytes, DxfDrawing& drawing);
