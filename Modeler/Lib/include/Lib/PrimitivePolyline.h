// CPolyline: the open polyline into which kernel curves, arcs, glyph strokes and preview shapes are
// divided, and which commands build point by point. Its points are packed triples of doubles from
// the kit's allocator, so a point list the kit returns is adopted as it is and handed to
// glVertexPointer unchanged.
//
// CLine: the two-point straight line of previews, guides, axes and pick rays.
// CPolylineArray: a growable array that owns polylines.
#pragma once

#include "AfxTypes.h"
#include "KitGeometry.h"
#include "Lib/Primitive.h"

#include <memory>
#include <vector>

class CPolyline : public CPrimitive {
    DECLARE_SERIAL(CPolyline)
public:
    CPolyline();
    CPolyline(const CPolyline& other);
    ~CPolyline() override;
    CPolyline& operator=(const CPolyline& other) { return Copy(other); }

    // The primitive part, count, capacity, grow step, the points in use and the pixel cache.
    CPolyline& Copy(const CPolyline& source);

    // Appends and returns the new index; a full array grows by the grow step.
    int AddPoint(CCoord point);
    // (0, 0, 0) outside 0..count-1.
    CCoord GetPoint(int index) const;
    // Writes any index below the capacity; others are ignored. The count stays.
    void SetPoint(int index, const CCoord& point);
    // Point index in place, unchecked.
    double* PointAt(int index) { return m_points[index]; }
    // Count and capacity become n (new points undefined until set); a step above 0 replaces the grow step.
    void SetSize(int n, int step);
    // Capacity and grow step as given; the count stays.
    void Reserve(int capacity, int step);
    void FreePoints();

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetGrowStep() const { return m_growStep; }
    const double (*Points() const)[3] { return m_points; }

    // Divides the curve with the kit: method 1 into count points evenly in the parameter, any other
    // method within the chordal tolerance. A count of 0 or less, a tolerance within dbEps of 0 and a
    // method of -1 take the division settings. Returns a kit array (null when the kit gave none),
    // writes its size into count and leaves the kit's error word as it was.
    static double* CurveToPoints(const dbCurve* curve, int& count, double tolerance, int method);
    // Replaces the points by the division of the curve with the settings; 1 when points resulted.
    int SetFromCurve(const dbCurve* curve);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void DrawGdiNormalized(CDC* dc, CGLViewport* view) override;
    void DrawNormalizedLoop(CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;
    // The base fields, the count and the points; loading appends them to an emptied polyline.
    void Serialize(CArchive& ar) override;

    // The process-wide curve-division settings; the display list copies them from the system
    // settings ("Poly Mode", "Poly Number", "Poly Tolerance").
    static int divisionMethod;        // 1 a fixed number of points, other values adaptive
    static int divisionCount;
    static double divisionTolerance;  // model units

private:
    void GrowPixelCache(int count);

    double (*m_points)[3] = nullptr;
    int m_count = 0;
    int m_capacity = 0;
    int m_growStep = 10;
    std::unique_ptr<POINT[]> m_pixels;
    int m_pixelCapacity = 1;
};

class CLine : public CPrimitive {
    DECLARE_SERIAL(CLine)
public:
    CLine() = default;
    CLine(const CLine& other) : CPrimitive(other) { Copy(other); }
    CLine(const CCoord& from, const CCoord& to) : start(from), end(to) {}
    CLine& operator=(const CLine& other) { return Copy(other); }

    CLine& Copy(const CLine& source);

    double Length() const;
    // The kit's crossing of the two infinite lines: the point on this line goes to out; returns
    // the kit's code (1 crossing, 6 skew, 2 the same line, 7 parallel).
    int Intersect(const CLine& other, CCoord& out) const;
    // Drops (x, y, z) onto this line across it in the x-y plane; 1 when the foot was found.
    int PerpendicularFoot(double x, double y, double z, CCoord& out) const;

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

    CCoord start;
    CCoord end;
};

class CPolylineArray {
public:
    CPolylineArray() = default;
    CPolylineArray(const CPolylineArray&) = delete;
    CPolylineArray& operator=(const CPolylineArray&) = delete;

    int GetSize() const { return int(m_items.size()); }
    int GetAllocatedCount() const { return m_allocated; }
    CPolyline& operator[](int i) { return *m_items[i]; }
    const CPolyline& operator[](int i) const { return *m_items[i]; }
    CPolyline& ElementAt(int i) { return *m_items[i]; }
    // New default polylines at the end or the surplus destroyed; growBy -1 keeps the step.
    void SetSize(int count, int growBy = -1);
    // Appends a copy and returns its index.
    int Add(const CPolyline& polyline);
    void RemoveAll() { SetSize(0); }

private:
    void GrowFor(int count);

    std::vector<std::unique_ptr<CPolyline>> m_items;
    int m_allocated = 0;
    int m_growBy = 0;   // 0: an eighth of the size, 4 to 1024
};

// Helpers the primitives share for the kit's double triples.
inline void ToTriple(const CCoord& p, double out[3])
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}
inline CCoord FromTriple(const double p[3]) { return CCoord(p[0], p[1], p[2]); }
