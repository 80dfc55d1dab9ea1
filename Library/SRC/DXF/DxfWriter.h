// CDxfWriter: composes an ASCII DXF file of release 12 ("AC1009") in memory, group line by group
// line. Reals are written with six decimals, texts in the CP932 code page ("ANSI_932"). In 2D mode the z lines of
// points are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DxfPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A dash pattern of the LTYPE table: dash lengths positive, gaps negative.
struct DxfLineType {
    std::string name;
    std::string description;
    std::vector<double> elements;
};

// A LAYER entry: its name, colour number (1 to 255), line type, and whether it is off (written as the colour
// number negated).
struct DxfLayer {
    std::string name;
    int colour = 7;
    std::string lineType = "CONTINUOUS";
    bool off = false;
};

// The box of what drawing entities cover; empty until a point is added.
struct DxfExtents {
    DxfPoint min{1e300, 1e300, 0};
    DxfPoint max{-1e300, -1e300, 0};
    bool IsEmpty() const { return min.x > max.x; }
    void Add(const DxfPoint& p);
};

// The layer, colour number (256 by layer) and line type an entity is written with.
struct DxfStyle {
    std::string layer = "0";
    int colour = 256;
    std::string lineType = "BYLAYER";
};

// The colour number of the standard 255-colour palette nearest to an RGB colour; black and white give 7.
int DxfNearestColour(int red, int green, int blue);

class CDxfWriter {
public:
    explicit CDxfWriter(bool twoD = false, double eps = 1.0e-6) : m_bTwoD(twoD), m_dEps(eps) {}

    // Raw group lines.
    void Int(int code, int value);      // "%3d\n%d\n"
    void Real(int code, double value);  // "%3d\n%f\n"
    void Text(int code, std::string_view utf8);
    void Point(int base, const DxfPoint& p);  // codes 10 + base, 20 + base and (3D) 30 + base

    void BeginSection(const char* name);
    void EndSection();
    void EndOfFile();

    // The fixed HEADER section, its $EXTMIN and $EXTMAX those of the extents unless they are empty; the
    // TABLES section with one layer for each of bodyCount bodies.
    void WriteHeader(const DxfExtents& extents = {});
    void WriteTables(int bodyCount);
    // HEADER, TABLES, an empty BLOCKS section and the start of the ENTITIES section; its end and EOF.
    void BeginDrawing(int bodyCount);
    void EndDrawing();
    // The same with named layers and line types of their own (CONTINUOUS is always there) and the extents of
    // the entities to come.
    void WriteTables(const std::vector<DxfLayer>& layers, const std::vector<DxfLineType>& lineTypes);
    void BeginDrawing(const std::vector<DxfLayer>& layers, const std::vector<DxfLineType>& lineTypes,
                      const DxfExtents& extents);

    // Entities on the layer of body number `body` (its low seven bits). Degenerate faces and lines
    // (corners equal within the tolerance) are left out; the result says whether anything was written.
    bool Face(int body, const DxfPoint (&corners)[4]);
    bool Line(int body, const DxfPoint& start, const DxfPoint& end);
    void Arc(int body, const DxfPoint& centre, double radius, double startDegrees, double endDegrees);
    // A 3D polyline (curveMode 1) or a spline-fit polyline (curveMode 0) through the points.
    void Polyline(int body, const std::vector<DxfPoint>& points, int curveMode);
    // A polygon mesh of m x m points in row order.
    void Mesh(int body, int m, const std::vector<DxfPoint>& points);

    // Drawing entities in the xy plane with a style of their own; angles in degrees, arcs counter-clockwise.
    // What they cover widens the extents, a text's by its insertion point only: its caller, which knows the
    // text's length, adds the rest of its box with Extend.
    bool Line(const DxfStyle& style, const DxfPoint& start, const DxfPoint& end);
    void Arc(const DxfStyle& style, const DxfPoint& centre, double radius, double startDegrees, double endDegrees);
    void Circle(const DxfStyle& style, const DxfPoint& centre, double radius);
    // One line of text from its insertion point (the left end of the baseline).
    void TextEntity(const DxfStyle& style, const DxfPoint& at, double height, double widthFactor, double degrees,
                    std::string_view utf8);
    // A filled triangle or quadrilateral of corners in order round it.
    void Solid(const DxfStyle& style, const std::vector<DxfPoint>& corners);
    // A 2D polyline through the points, closed when asked.
    void Polyline2D(const DxfStyle& style, const std::vector<DxfPoint>& points, bool closed);

    void Extend(const DxfPoint& p) { m_extents.Add(p); }
    const DxfExtents& Extents() const { return m_extents; }

    void Append(std::string_view bytes) { m_data.append(bytes); }
    const std::string& Data() const { return m_data; }
    bool IsTwoD() const { return m_bTwoD; }

private:
    void Raw(const char* line) { m_data.append(line); }
    void Common(int body);
    void Common(const DxfStyle& style);
    void Vertex(int body, const DxfPoint& p, const char* flags);
    void PolylineStart(int body, const char* flags);
    bool Same(const DxfPoint& a, const DxfPoint& b, bool withZ) const;

    bool m_bTwoD;
    double m_dEps;
    std::string m_data;
    DxfExtents m_extents;
};
