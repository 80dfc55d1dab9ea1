// Outline elements: each says how an outline goes on from the end of the element before it. A
// plain element starts a loop at its end point, a line element goes straight to its end point,
// a clockwise or counter-clockwise element along the circle of its centre and radius, a spline
// element through its points. Elements are moved, turned about the world origin and scaled in
// place through their virtual operators; the value operators below return a changed copy of the
// element's own class.
#pragma once

#include "DAngle.h"
#include "DOffset.h"
#include "DPoints.h"
#include "Ratio.h"

#include <concepts>

class CPrimitive;

class CDRgnElement : public CObject {
    DECLARE_SERIAL(CDRgnElement)
public:
    CDRgnElement() = default;
    explicit CDRgnElement(const CDPoint& end) : m_end(end) {}
    CDRgnElement(const CDRgnElement& other) : CObject(), m_end(other.m_end) {}
    // Copies the end point.
    CDRgnElement& operator=(const CDRgnElement& other);

    // Kind codes: 0 plain, 1 line, 2 clockwise, 3 counter-clockwise, 4 spline.
    virtual BYTE OWNID() const { return 0; }
    // A new copy of the same class; the caller owns it.
    virtual CDRgnElement* Duplicate() const;
    virtual CDRgnElement& operator+=(const CDAngle& angle);
    virtual CDRgnElement& operator+=(const CDOffset& offset);
    virtual CDRgnElement& operator+=(const CDPoint& point);
    virtual CDRgnElement& operator-=(const CDAngle& angle);
    virtual CDRgnElement& operator-=(const CDOffset& offset);
    virtual CDRgnElement& operator-=(const CDPoint& point);
    virtual CDRgnElement& operator*=(const CRatio& ratio);
    virtual CDRgnElement& operator*=(double k);
    virtual CDRgnElement& operator/=(const CRatio& ratio);
    virtual CDRgnElement& operator/=(double k);
    virtual CDPoint& EndPoint() { return m_end; }
    const CDPoint& EndPoint() const { return const_cast<CDRgnElement*>(this)->EndPoint(); }
    // The line or arc entity the element draws from the previous element's end point, new and the
    // caller's; none for a plain or a spline element, nor without a previous element.
    virtual CPrimitive* GetNakedFrame(CDRgnElement* previous);

    // The end point.
    void Serialize(CArchive& ar) override;

protected:
    CDPoint m_end;
};

class CDRgnElementLine : public CDRgnElement {
    DECLARE_SERIAL(CDRgnElementLine)
public:
    CDRgnElementLine() = default;
    explicit CDRgnElementLine(const CDPoint& end) : CDRgnElement(end) {}
    CDRgnElementLine(const CDRgnElementLine& other) = default;
    CDRgnElementLine& operator=(const CDRgnElementLine& other) = default;

    BYTE OWNID() const override { return 1; }
    CDRgnElement* Duplicate() const override;
    // A line from the previous end point.
    CPrimitive* GetNakedFrame(CDRgnElement* previous) override;
};

class CDRgnElementCW : public CDRgnElementLine {
    DECLARE_SERIAL(CDRgnElementCW)
public:
    CDRgnElementCW() = default;
    CDRgnElementCW(const CDPoint& end, const CDPoint& center, double radius)
        : CDRgnElementLine(end), m_radius(radius), m_center(center)
    {
    }
    CDRgnElementCW(const CDRgnElementCW& other) = default;
    CDRgnElementCW& operator=(const CDRgnElementCW& other) = default;

    BYTE OWNID() const override { return 2; }
    CDRgnElement* Duplicate() const override;
    // The end point and the centre move, turn and scale; the scalings also scale the radius (by
    // the ratio's X).
    CDRgnElement& operator+=(const CDAngle& angle) override;
    CDRgnElement& operator+=(const CDOffset& offset) override;
    CDRgnElement& operator+=(const CDPoint& point) override;
    CDRgnElement& operator-=(const CDAngle& angle) override;
    CDRgnElement& operator-=(const CDOffset& offset) override;
    CDRgnElement& operator-=(const CDPoint& point) override;
    CDRgnElement& operator*=(const CRatio& ratio) override;
    CDRgnElement& operator*=(double k) override;
    CDRgnElement& operator/=(const CRatio& ratio) override;
    CDRgnElement& operator/=(double k) override;
    // The counter-clockwise arc from this end point to the previous one.
    CPrimitive* GetNakedFrame(CDRgnElement* previous) override;
    virtual double& Radius() { return m_radius; }
    virtual CDPoint& CenterPoint() { return m_center; }

    // The end point, the centre, the radius.
    void Serialize(CArchive& ar) override;

protected:
    double m_radius = 0;
    CDPoint m_center;
};

class CDRgnElementCCW : public CDRgnElementCW {
    DECLARE_SERIAL(CDRgnElementCCW)
public:
    CDRgnElementCCW() = default;
    CDRgnElementCCW(const CDPoint& end, const CDPoint& center, double radius) : CDRgnElementCW(end, center, radius) {}
    CDRgnElementCCW(const CDRgnElementCCW& other) = default;
    CDRgnElementCCW& operator=(const CDRgnElementCCW& other) = default;

    BYTE OWNID() const override { return 3; }
    CDRgnElement* Duplicate() const override;
    // The counter-clockwise arc from the previous end point to this one.
    CPrimitive* GetNakedFrame(CDRgnElement* previous) override;
};

// A spline element runs through its points: as they are (Type 0), as a quadratic B-spline (1) or
// a cubic spline through them (2). Its end point is the last of its points.
class CDRgnElementSpline : public CDRgnElement {
    DECLARE_SERIAL(CDRgnElementSpline)
public:
    CDRgnElementSpline() = default;
    CDRgnElementSpline(const CDPoints& points, BYTE type) : m_points(points), m_type(type) {}
    CDRgnElementSpline(const CDRgnElementSpline& other);
    CDRgnElementSpline& operator=(const CDRgnElementSpline& other);

    BYTE OWNID() const override { return 4; }
    CDRgnElement* Duplicate() const override;
    // Every point moves, turns or scales.
    CDRgnElement& operator+=(const CDAngle& angle) override;
    CDRgnElement& operator+=(const CDOffset& offset) override;
    CDRgnElement& operator+=(const CDPoint& point) override;
    CDRgnElement& operator-=(const CDAngle& angle) override;
    CDRgnElement& operator-=(const CDOffset& offset) override;
    CDRgnElement& operator-=(const CDPoint& point) override;
    CDRgnElement& operator*=(const CRatio& ratio) override;
    CDRgnElement& operator*=(double k) override;
    CDRgnElement& operator/=(const CRatio& ratio) override;
    CDRgnElement& operator/=(double k) override;
    // The last point; for a spline without points the element's own end point, (0, 0).
    CDPoint& EndPoint() override;

    BYTE& Type() { return m_type; }
    CDPoints& Points() { return m_points; }

    // The kind byte, then the points.
    void Serialize(CArchive& ar) override;

private:
    CDPoints m_points;
    BYTE m_type = 0;
};

// Value operators of every element class: a copy of the element's own class, changed.
template <std::derived_from<CDRgnElement> E> E operator+(const E& e, const CDPoint& p) { E r(e); r += p; return r; }
template <std::derived_from<CDRgnElement> E> E operator-(const E& e, const CDPoint& p) { E r(e); r -= p; return r; }
template <std::derived_from<CDRgnElement> E> E operator+(const E& e, const CDOffset& o) { E r(e); r += o; return r; }
template <std::derived_from<CDRgnElement> E> E operator-(const E& e, const CDOffset& o) { E r(e); r -= o; return r; }
template <std::derived_from<CDRgnElement> E> E operator+(const E& e, const CDAngle& a) { E r(e); r += a; return r; }
template <std::derived_from<CDRgnElement> E> E operator-(const E& e, const CDAngle& a) { E r(e); r -= a; return r; }
template <std::derived_from<CDRgnElement> E> E operator*(const E& e, double k) { E r(e); r *= k; return r; }
template <std::derived_from<CDRgnElement> E> E operator/(const E& e, double k) { E r(e); r /= k; return r; }
template <std::derived_from<CDRgnElement> E> E operator*(const E& e, const CRatio& q) { E r(e); r *= q; return r; }
template <std::derived_from<CDRgnElement> E> E operator/(const E& e, const CRatio& q) { E r(e); r /= q; return r; }
