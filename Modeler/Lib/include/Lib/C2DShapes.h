// The plain shapes of the 2D overlay: line, circle, arc, ellipse, elliptic arc and mark. Each stores itself
// as the body of its element record (the enabled byte and the line attribute first).
#pragma once

#include "Lib/C2DAngle.h"
#include "Lib/C2DPrimitive.h"

#include <vector>

class C2DLine : public C2DPrimitive {
    DECLARE_SERIAL(C2DLine)
public:
    C2DLine() = default;
    C2DLine(const C2DLine& other);

    void Translate(const C2DPoint& v) override;
    void TranslateBack(const C2DPoint& v) override;
    C2DPrimitive* Duplicate() const override { return new C2DLine(*this); }
    int DrawGdi(CDC* pDC, const C2DDeviceMap& map) override;
    int DrawGL(CGLViewport* pView, const dbMatrix transform) override;
    int DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color) override;
    int DrawGLPick(CGLViewport* pView, const dbMatrix transform) override;
    int GetType() const override { return 1; }
    void Serialize(CArchive& ar) override;

    C2DPoint m_start;
    C2DPoint m_end;
};

// The shapes drawn as one run of vertices (closed or not): the GL and GDI drawings share it.
class C2DVertexShape : public C2DPrimitive {
public:
    C2DVertexShape() = default;
    C2DVertexShape(const C2DVertexShape& other) : C2DPrimitive(other) {}

    int DrawGdi(CDC* pDC, const C2DDeviceMap& map) override;
    int DrawGL(CGLViewport* pView, const dbMatrix transform) override;
    int DrawGLColored(CGLViewport* pView, const dbMatrix transform, const CColor& color) override;
    int DrawGLPick(CGLViewport* pView, const dbMatrix transform) override;

    // The vertices GL draws, in the order it draws them.
    virtual std::vector<C2DPoint> VerticesGL() const = 0;
    // The points of the GDI polyline.
    virtual std::vector<C2DPoint> VerticesGdi() const = 0;

protected:
    virtual unsigned ModeGL() const = 0;
};

// Closed shapes: GL draws a loop of the vertices, GDI a polyline through them and the first again.
class C2DLoopShape : public C2DVertexShape {
public:
    using C2DVertexShape::C2DVertexShape;
    std::vector<C2DPoint> VerticesGdi() const override;

protected:
    unsigned ModeGL() const override;
};

// Arcs: GDI draws from the start, GL sends the same vertices from the end back to the start.
class C2DArcShape : public C2DVertexShape {
public:
    using C2DVertexShape::C2DVertexShape;
    std::vector<C2DPoint> VerticesGL() const override;

protected:
    unsigned ModeGL() const override;
};

class C2DCircle : public C2DLoopShape {
    DECLARE_SERIAL(C2DCircle)
public:
    C2DCircle() = default;
    C2DCircle(const C2DCircle& other);

    void Translate(const C2DPoint& v) override { m_centre.Offset(v); }
    void TranslateBack(const C2DPoint& v) override { m_centre.OffsetBack(v); }
    C2DPrimitive* Duplicate() const override { return new C2DCircle(*this); }
    int GetType() const override { return 2; }
    void Serialize(CArchive& ar) override;
    // 32 vertices π/16 apart from angle 0.
    std::vector<C2DPoint> VerticesGL() const override;

    C2DPoint m_centre;
    double m_dRadius = 0.0;
};

// Counter-clockwise from the direction of the start point to that of the end point, at the radius.
class C2DArc : public C2DArcShape {
    DECLARE_SERIAL(C2DArc)
public:
    C2DArc() = default;
    C2DArc(const C2DArc& other);

    void Translate(const C2DPoint& v) override;
    void TranslateBack(const C2DPoint& v) override;
    C2DPrimitive* Duplicate() const override { return new C2DArc(*this); }
    int GetType() const override { return 4; }
    void Serialize(CArchive& ar) override;
    // 1° steps from the start direction while below the end direction, then the end point itself.
    std::vector<C2DPoint> VerticesGdi() const override;

    C2DPoint m_centre;
    C2DPoint m_start;
    C2DPoint m_end;
    double m_dRadius = 0.0;
};

class C2DEllipse : public C2DLoopShape {
    DECLARE_SERIAL(C2DEllipse)
public:
    C2DEllipse() = default;
    C2DEllipse(const C2DEllipse& other);

    void Translate(const C2DPoint& v) override { m_centre.Offset(v); }
    void TranslateBack(const C2DPoint& v) override { m_centre.OffsetBack(v); }
    C2DPrimitive* Duplicate() const override { return new C2DEllipse(*this); }
    int GetType() const override { return 8; }
    void Serialize(CArchive& ar) override;
    std::vector<C2DPoint> VerticesGL() const override;

    double m_dRadiusX = 0.0;
    double m_dRadiusY = 0.0;
    C2DPoint m_centre;
    C2DAngle m_rotation;
};

// Between two parameters of the ellipse (not polar angles), counter-clockwise.
class C2DEllipseArc : public C2DArcShape {
    DECLARE_SERIAL(C2DEllipseArc)
public:
    C2DEllipseArc() = default;
    C2DEllipseArc(const C2DEllipseArc& other);

    void Translate(const C2DPoint& v) override { m_centre.Offset(v); }
    void TranslateBack(const C2DPoint& v) override { m_centre.OffsetBack(v); }
    C2DPrimitive* Duplicate() const override { return new C2DEllipseArc(*this); }
    int GetType() const override { return 16; }
    void Serialize(CArchive& ar) override;
    // π/16 steps from the start parameter (both brought into [0, 2π]) while below the end, then the end.
    std::vector<C2DPoint> VerticesGdi() const override;

    C2DPoint m_centre;
    C2DAngle m_start;
    C2DAngle m_end;
    double m_dRadiusX = 0.0;
    double m_dRadiusY = 0.0;
    C2DAngle m_rotation;
};

// An end mark (arrowhead and the like): kept and stored, never drawn.
class C2DMark : public C2DPrimitive {
    DECLARE_SERIAL(C2DMark)
public:
    C2DMark() = default;
    C2DMark(const C2DMark& other);

    void Copy(const C2DMark& other);
    void Translate(const C2DPoint& v) override { m_centre.Offset(v); }
    void TranslateBack(const C2DPoint& v) override { m_centre.OffsetBack(v); }
    C2DPrimitive* Duplicate() const override { return new C2DMark(*this); }
    int GetType() const override { return 512; }
    void Serialize(CArchive& ar) override;

    BYTE m_nMarkType = 0;
    C2DPoint m_centre;
    double m_dDirection = 0.0;
    double m_dParameter = 50.0;
};

// The point of an ellipse of radii a and b turned by rotation about the centre, at the parameter t.
C2DPoint C2DEllipsePoint(const C2DPoint& centre, double a, double b, double rotation, double t);
