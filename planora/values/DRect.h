// CDRect: an axis-parallel rectangle with its corners held as given (left, top, right, bottom),
// the first corner (left, top), the second (right, bottom). Top and bottom say nothing of the
// picture: CorrectRect puts the corners in ascending order, ReCorrectRect makes top the larger y.
// A CDRect also serves as a line segment from its first corner to its second.
#pragma once

#include "Object.h"

class CDAngle;
class CDArc;
class CDArcs;
class CDCircle;
class CDOffset;
class CDPoint;
class CDPoints;
class CDRects;
class CDRegionArray;
class CRatio;

class CDRect : public CObject {
    DECLARE_SERIAL(CDRect)
public:
    CDRect() : left(0), top(0), right(0), bottom(0) {}
    explicit CDRect(double left, double top = 0, double right = 0, double bottom = 0)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }
    CDRect(const CDPoint& p1, const CDPoint& p2);
    CDRect(const CDRect& other) : CObject(), left(other.left), top(other.top), right(other.right), bottom(other.bottom) {}
    CDRect& operator=(const CDRect& other);

    CDRect& operator+=(const CDOffset& offset);
    CDRect& operator-=(const CDOffset& offset);
    CDRect& operator+=(const CDPoint& point);
    CDRect& operator-=(const CDPoint& point);
    // Turn both corners about the world origin.
    CDRect& operator+=(const CDAngle& angle);
    CDRect& operator-=(const CDAngle& angle);
    CDRect& operator*=(double k);
    CDRect& operator/=(double k);
    CDRect& operator*=(const CRatio& ratio);
    CDRect& operator/=(const CRatio& ratio);
    CDRect operator+(const CDOffset& offset) const;
    CDRect operator-(const CDOffset& offset) const;
    CDRect operator+(const CDPoint& point) const;
    CDRect operator-(const CDPoint& point) const;
    CDRect operator+(const CDAngle& angle) const;
    CDRect operator-(const CDAngle& angle) const;
    CDRect operator*(double k) const;
    CDRect operator/(double k) const;

    // Compares the extents, whatever order the corners are held in, within the tolerance.
    bool operator==(const CDRect& other) const;
    bool operator!=(const CDRect& other) const { return !(*this == other); }

    CDPoint TopLeft() const;
    CDPoint BottomRight() const;
    CDPoint BottomLeft() const;
    CDPoint TopRight() const;
    CDPoint CenterPoint() const;
    void CorrectRect();
    void ReCorrectRect();
    double Width() const;
    double Height() const;

    void SetRect(double x1, double y1, double x2, double y2);
    void SetRect(const CDPoint& p1, const CDPoint& p2);
    // CorrectRect, then widen by d (or dx and dy) on every side.
    void InflateRect(double d);
    void InflateRect(double dx, double dy);
    void OffsetRect(double dx, double dy);

    // Whether p lies in the rectangle, borders included; a side shorter than 2e-8 is widened by the
    // tolerance at each end.
    BOOL PtInRect(const CDPoint& p) const;
    // Appends the closed outline (x1,y1), (x2,y1), (x2,y2), (x1,y2), (x1,y1), corners as held.
    void GetRound(CDPoints& points) const;

    // Clipping to this rectangle (see CDPoints::RegionClippingLine and RegionClippingPolygon):
    // the pieces of a segment inside (inside = 1) or outside (0); the visible parts of an arc or
    // circle as counter-clockwise arcs, in ascending angle from the start; the common area with
    // a polygon as closed clockwise outlines. Nonzero when anything was produced.
    int RectClippingLine(CDRects& out, const CDRect& line, int inside) const;
    int RectClippingArc(CDArcs& out, const CDArc& arc) const;
    int RectClippingCircle(CDArcs& out, const CDCircle& circle) const;
    int RectClippingPolygon(CDRegionArray& out, const CDPoints& polygon) const;

    // Top, right, bottom, left (doubles).
    void Serialize(CArchive& ar) override;

    double left;
    double top;
    double right;
    double bottom;
};
