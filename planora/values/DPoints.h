// CDPoints: an owning list of points, also the library's polygon (outline): point i is joined to
// point i + 1 and the last to the first. Producers store outlines closed (the last point repeats
// the first); an outline is clockwise when its signed area is negative (y up).
#pragma once

#include "DPoint.h"
#include "OwningArray.h"

class CDAngle;
class CDOffset;
class CDRect;
class CDRects;
class CDRegionArray;
class CRatio;

class CDPoints : public OwningArray<CDPoint> {
    DECLARE_SERIAL(CDPoints)
public:
    CDPoints() = default;
    using OwningArray<CDPoint>::operator=;

    // Same size and every pair of points equal within the tolerance.
    bool operator==(const CDPoints& other) const;
    bool operator!=(const CDPoints& other) const { return !(*this == other); }

    // Element-wise: each point moved, turned about the world origin or scaled.
    CDPoints& operator+=(const CDPoint& point);
    CDPoints& operator-=(const CDPoint& point);
    CDPoints& operator+=(const CDOffset& offset);
    CDPoints& operator-=(const CDOffset& offset);
    CDPoints& operator+=(const CDAngle& angle);
    CDPoints& operator-=(const CDAngle& angle);
    CDPoints& operator*=(double k);
    CDPoints& operator/=(double k);
    CDPoints& operator*=(const CRatio& ratio);
    CDPoints& operator/=(const CRatio& ratio);
    CDPoints operator+(const CDPoint& point) const;
    CDPoints operator-(const CDPoint& point) const;
    CDPoints operator+(const CDOffset& offset) const;
    CDPoints operator-(const CDOffset& offset) const;
    CDPoints operator+(const CDAngle& angle) const;
    CDPoints operator-(const CDAngle& angle) const;
    CDPoints operator*(double k) const;
    CDPoints operator/(double k) const;
    CDPoints operator*(const CRatio& ratio) const;
    CDPoints operator/(const CRatio& ratio) const;

    // Sorts the points ascending along the dominant axis of the first two (y when they differ more
    // in y than in x); lists of fewer than two points stay as they are.
    void SortLiner();
    // SortLiner, then drops every point nearer than the tolerance to the point kept before it.
    void Squeeze();
    // 1 when p lies inside the polygon (crossings of a ray towards +x, even-odd): the left and
    // bottom sides of a square count as inside, the right and top ones as outside.
    int RegionInsideCheck(const CDPoint& p) const;
    // The bounding box into rect (x1, y1 the minima); 0, rect untouched, for an empty list.
    int GetMinMaxRect(CDRect& rect) const;
    // 1 when the polygon is clockwise (negative signed area), else 0.
    int StokesArea() const;
    // Appends to out the pieces of the segment line that lie inside (inside = 1) or outside
    // (inside = 0) the polygon, in ascending order along the segment's dominant axis. Nonzero when
    // out holds anything afterwards; a segment of zero length gives 0 and leaves out untouched.
    int RegionClippingLine(CDRects& out, const CDRect& line, int inside) const;
    // The common area of this polygon and clip as closed clockwise outlines appended to out, which
    // must be empty; both polygons need 3 points. Nonzero when an outline was produced.
    int RegionClippingPolygon(CDRegionArray& out, const CDPoints& clip) const;
    // Splits this outline, which may cross or touch itself, into simple closed clockwise outlines
    // appended to out; the flag is neither read nor written. Always 1.
    int OwnCross(CDRegionArray& out, unsigned char& flag) const;

    // A count (double word), then the points. Reading checks the count against the bytes left and
    // replaces the list only when all points were read.
    void Serialize(CArchive& ar) override;
};
