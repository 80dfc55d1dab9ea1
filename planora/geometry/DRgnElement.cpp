/*
 * Moves, turns, scales, copies and stores outline elements, each class handling just the geometry
 * it holds: an end point, for arcs also a centre and a radius, for splines a list of points. The
 * operators are virtual and return the base reference, so a caller with a CDRgnElement pointer
 * reaches the version that fits the element. Counter-clockwise arcs inherit the arithmetic and the
 * stored form of the clockwise ones. Serialize both writes and reads, so the order of its steps is
 * the stored layout.
 */
#include "DRgnElement.h"

#include "Archive.h"
#include "DAngle.h"
#include "DOffset.h"
#include "Ratio.h"
#include "RecordLayer.h"

// The second argument names the direct base for MFC's runtime class chain, so it must follow the
// inheritance in the header. MFC creates a loaded object with its default constructor before
// calling Serialize.
IMPLEMENT_SERIAL(CDRgnElement, CObject, 0)
IMPLEMENT_SERIAL(CDRgnElementLine, CDRgnElement, 0)
IMPLEMENT_SERIAL(CDRgnElementCW, CDRgnElementLine, 0)
IMPLEMENT_SERIAL(CDRgnElementCCW, CDRgnElementCW, 0)
IMPLEMENT_SERIAL(CDRgnElementSpline, CDRgnElement, 0)

// ---- plain and line elements: the end point

CDRgnElement& CDRgnElement::operator=(const CDRgnElement& other)
{
    // CObject cannot be assigned, so the member is copied by hand. The defaulted assignments of
    // the line and arc classes come through here for their end point.
    m_end = other.m_end;
    return *this;
}

// Each class needs its own override: this one, run on an arc, would keep just the end point.
CDRgnElement* CDRgnElement::Duplicate() const { return new CDRgnElement(*this); }
CDRgnElement& CDRgnElement::operator+=(const CDAngle& angle) { m_end += angle; return *this; }
CDRgnElement& CDRgnElement::operator+=(const CDOffset& offset) { m_end += offset; return *this; }
CDRgnElement& CDRgnElement::operator+=(const CDPoint& point) { m_end += point; return *this; }
CDRgnElement& CDRgnElement::operator-=(const CDAngle& angle) { m_end -= angle; return *this; }
CDRgnElement& CDRgnElement::operator-=(const CDOffset& offset) { m_end -= offset; return *this; }
CDRgnElement& CDRgnElement::operator-=(const CDPoint& point) { m_end -= point; return *this; }
CDRgnElement& CDRgnElement::operator*=(const CRatio& ratio) { m_end *= ratio; return *this; }
CDRgnElement& CDRgnElement::operator*=(double k) { m_end *= k; return *this; }
CDRgnElement& CDRgnElement::operator/=(const CRatio& ratio) { m_end /= ratio; return *this; }
CDRgnElement& CDRgnElement::operator/=(double k) { m_end /= k; return *this; }

void CDRgnElement::Serialize(CArchive& ar)
{
    m_end.Serialize(ar);
}

CDRgnElement* CDRgnElementLine::Duplicate() const { return new CDRgnElementLine(*this); }

// ---- arc elements: the end point, the centre and the radius

CDRgnElement* CDRgnElementCW::Duplicate() const { return new CDRgnElementCW(*this); }

// End point and centre turn about the same origin, which keeps their distance, so the radius stays
// as it is.
CDRgnElement& CDRgnElementCW::operator+=(const CDAngle& angle)
{
    m_end += angle;
    m_center += angle;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator+=(const CDOffset& offset)
{
    m_end += offset;
    m_center += offset;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator+=(const CDPoint& point)
{
    m_end += point;
    m_center += point;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator-=(const CDAngle& angle)
{
    m_end -= angle;
    m_center -= angle;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator-=(const CDOffset& offset)
{
    m_end -= offset;
    m_center -= offset;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator-=(const CDPoint& point)
{
    m_end -= point;
    m_center -= point;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator*=(const CRatio& ratio)
{
    m_end *= ratio;
    m_center *= ratio;
    // An arc has a single radius, so Y plays no part in it: with X = 2 a radius of 5 becomes 10.
    m_radius *= ratio.X;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator*=(double k)
{
    m_end *= k;
    m_center *= k;
    m_radius *= k;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator/=(const CRatio& ratio)
{
    m_end /= ratio;
    m_center /= ratio;
    m_radius /= ratio.X;
    return *this;
}

CDRgnElement& CDRgnElementCW::operator/=(double k)
{
    m_end /= k;
    m_center /= k;
    m_radius /= k;
    return *this;
}

void CDRgnElementCW::Serialize(CArchive& ar)
{
    m_end.Serialize(ar);
    m_center.Serialize(ar);
    // The points serialize themselves in both directions, while the plain double needs a branch
    // for each. Nothing stored here tells the arc's direction; that rests on the object's class.
    if (ar.IsStoring())
        WriteDouble(ar, m_radius);
    else
        RequireRead(ar, ReadDouble(ar, m_radius), 8);
}

CDRgnElement* CDRgnElementCCW::Duplicate() const { return new CDRgnElementCCW(*this); }

// ---- spline elements: every point

CDRgnElementSpline::CDRgnElementSpline(const CDRgnElementSpline& other)
    : CDRgnElement(other), m_points(other.m_points), m_type(other.m_type)
{
}

CDRgnElementSpline& CDRgnElementSpline::operator=(const CDRgnElementSpline& other)
{
    // Copies m_end too, which EndPoint falls back on while there are no points.
    CDRgnElement::operator=(other);
    m_points = other.m_points;
    m_type = other.m_type;
    return *this;
}

CDRgnElement* CDRgnElementSpline::Duplicate() const { return new CDRgnElementSpline(*this); }
// The spline operators change the points and leave m_end alone; the end point follows because
// EndPoint takes it from the list.
CDRgnElement& CDRgnElementSpline::operator+=(const CDAngle& angle) { m_points += angle; return *this; }
CDRgnElement& CDRgnElementSpline::operator+=(const CDOffset& offset) { m_points += offset; return *this; }
CDRgnElement& CDRgnElementSpline::operator+=(const CDPoint& point) { m_points += point; return *this; }
CDRgnElement& CDRgnElementSpline::operator-=(const CDAngle& angle) { m_points -= angle; return *this; }
CDRgnElement& CDRgnElementSpline::operator-=(const CDOffset& offset) { m_points -= offset; return *this; }
CDRgnElement& CDRgnElementSpline::operator-=(const CDPoint& point) { m_points -= point; return *this; }
CDRgnElement& CDRgnElementSpline::operator*=(const CRatio& ratio) { m_points *= ratio; return *this; }
CDRgnElement& CDRgnElementSpline::operator*=(double k) { m_points *= k; return *this; }
CDRgnElement& CDRgnElementSpline::operator/=(const CRatio& ratio) { m_points /= ratio; return *this; }
CDRgnElement& CDRgnElementSpline::operator/=(double k) { m_points /= k; return *this; }

CDPoint& CDRgnElementSpline::EndPoint()
{
    // With 4 points this is index 3; the size check keeps an empty list from being asked for index
    // -1.
    return m_points.GetSize() > 0 ? *m_points.GetAt(m_points.GetSize() - 1) : m_end;
}

void CDRgnElementSpline::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteByte(ar, m_type);
    else
        RequireRead(ar, ReadByte(ar, m_type), 1);
    // The type byte comes before the points both ways, so swapping these steps would misread
    // stored data. m_end is not stored.
    m_points.Serialize(ar);
}
