// CDRects: an owning list of rectangles, also used as a list of line segments; CDRegionArray: an
// owning set of outlines. Neither has a stored form of its own.
#pragma once

#include "DPoints.h"
#include "DRect.h"
#include "OwningArray.h"

class CDRects : public OwningArray<CDRect> {
public:
    CDRects() = default;
    using OwningArray<CDRect>::operator=;

    // Element-wise: both corners of each rectangle moved, turned about the world origin or scaled.
    CDRects& operator+=(const CDPoint& point);
    CDRects& operator-=(const CDPoint& point);
    CDRects& operator+=(const CDOffset& offset);
    CDRects& operator-=(const CDOffset& offset);
    CDRects& operator+=(const CDAngle& angle);
    CDRects& operator-=(const CDAngle& angle);
    CDRects& operator*=(double k);
    CDRects& operator/=(double k);
    CDRects& operator*=(const CRatio& ratio);
    CDRects& operator/=(const CRatio& ratio);
    CDRects operator+(const CDPoint& point) const;
    CDRects operator-(const CDPoint& point) const;
    CDRects operator+(const CDOffset& offset) const;
    CDRects operator-(const CDOffset& offset) const;
    CDRects operator+(const CDAngle& angle) const;
    CDRects operator-(const CDAngle& angle) const;
    CDRects operator*(double k) const;
    CDRects operator/(double k) const;
    CDRects operator*(const CRatio& ratio) const;
    CDRects operator/(const CRatio& ratio) const;
};

class CDRegionArray : public OwningArray<CDPoints> {
public:
    CDRegionArray() = default;
    using OwningArray<CDPoints>::operator=;

    // The bounding box of all outlines; 0 when none has a point (rect then holds the largest
    // double as minimum and its negative as maximum).
    int GetMinMaxRect(CDRect& rect) const;
    // Even-odd over all outlines together, so a point in a hole is outside; a point on a right
    // side counts as inside here.
    int RegionInsideCheck(const CDPoint& p) const;
    // CDPoints::RegionClippingLine over the edges of all outlines together.
    int RegionClippingLine(CDRects& out, const CDRect& line, int inside) const;
};
