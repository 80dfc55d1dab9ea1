// CDxfWriter: composes an ASCII DXF file of release 12 ("AC1009") in memory, group line by group
// line. Reals are written with six decimals, texts in the CP932 code page. In 2D mode the z lines of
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

    // The fixed HEADER section; the TABLES section with one layer for each of bodyCount bodies.
    void WriteHeader();
    void WriteTables(int bodyCount);
    // HEADER, TABLES, an empty BLOCKS section and the start of the ENTITIES section; its end and EOF.
    void BeginDrawing(int bodyCount);
    void EndDrawing();

    // Entities on the layer of body number `body` (its low seven bits). Degenerate faces and lines
    // (corners equal within the tolerance) are left out; the result says whether anything was written.
    bool Face(int body, const DxfPoint (&corners)[4]);
    bool Line(int body, const DxfPoint& start, const DxfPoint& end);
    void Arc(int body, const DxfPoint& centre, double radius, double startDegrees, double endDegrees);
    // A 3D polyline (curveMode 1) or a spline-fit polyline (curveMode 0) through the points.
    void Polyline(int body, const std::vector<DxfPoint>& points, int curveMode);
    // A polygon mesh of m x m points in row order.
    void Mesh(int body, int m, const std::vector<DxfPoint>& points);

    void Append(std::string_view bytes) { m_data.append(bytes); }
    const std::string& Data() const { return m_data; }
    bool IsTwoD() const { return m_bTwoD; }

private:
    void Raw(const char* line) { m_data.append(line); }
    void Common(int body);
    void Vertex(int body, const DxfPoint& p, const char* flags);
    void PolylineStart(int body, const char* flags);
    bool Same(const DxfPoint& a, const DxfPoint& b, bool withZ) const;

    bool m_bTwoD;
    double m_dEps;
    std::string m_data;
};
