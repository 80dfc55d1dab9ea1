// The overlay's polyline, also the carrier of splines: curve type 0 joins its points straight, 1 draws the
// quadratic B-spline of them (10 steps a span) and 2 the interpolating cubic spline with natural ends (19
// points a segment, spaced by a cosine). Its two end marks are stored and copied, not drawn.
#pragma once

#include "Lib/C2DShapes.h"

class C2DPolyline : public C2DPrimitive {
    DECLARE_SERIAL(C2DPolyline)
public:
    C2DPolyline() = default;
    C2DPolyline(const C2DPolyline& other);

    void Translate(const C2DPoint& v) override;
    void TranslateBack(const C2DPoint& v) override;
    C2DPrimitive* Duplicate() const override { return new C2DPolyline(*this); }
    // Each draws nothing and answers 0 without points.
    int DrawGdi(CDC* pDC, const C2DDeviceMap& map) override;
    int DrawGL(CGLViewport* pView, const dbMatrix transform) override;
    int DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color) override;
    int DrawGLPick(CGLViewport* pView, const dbMatrix transform) override;
    int GetType() const override { return 64; }
    // Mark sub-records of another type than 266 leave the marks as they are.
    void Serialize(CArchive& ar) override;

    // Control point i, the points grown to i + 1 first.
    C2DPoint& GetPoint(int i) { return m_points.ElementAt(i); }
    // Appends the points drawn: the spline of more than two points, else the control points; 0 when none.
    int GetCurvePoints(C2DPoints& output) const;

    BYTE m_nCurveType = 0;
    C2DMark m_startMark;
    C2DMark m_endMark;
    C2DPoints m_points;

private:
    std::vector<C2DPoint> CurvePoints() const;
};

// The splines of the control points (more than two).
std::vector<C2DPoint> C2DQuadraticBSpline(const std::vector<C2DPoint>& control);
std::vector<C2DPoint> C2DCubicSpline(const std::vector<C2DPoint>& control);
