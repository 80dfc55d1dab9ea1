/*
 * Applies CDRect's operators across a list of rectangles or segments, and treats a set of outlines
 * as one region. The region queries gather pointers to all outlines and pass them to the helpers
 * together, because holes only work when the crossings of every outline are counted jointly. Those
 * pointers are borrowed from the array and serve only for the duration of the call.
 */
#include "DRects.h"

#include "DAngle.h"
#include "DOffset.h"
#include "LineClipping.h"
#include "Ratio.h"

#include <algorithm>
#include <cfloat>

namespace {

// Changes the elements in place and returns the same list, which lets the compound operators
// return it directly.
template <typename Operation> CDRects& EachRect(CDRects& rects, Operation operation)
{
    for (int i = 0; i < rects.GetSize(); ++i) operation(*rects.GetAt(i));
    return rects;
}

}  // namespace

CDRects& CDRects::operator+=(const CDPoint& point) { return EachRect(*this, [&](CDRect& r) { r += point; }); }
CDRects& CDRects::operator-=(const CDPoint& point) { return EachRect(*this, [&](CDRect& r) { r -= point; }); }
CDRects& CDRects::operator+=(const CDOffset& offset) { return EachRect(*this, [&](CDRect& r) { r += offset; }); }
CDRects& CDRects::operator-=(const CDOffset& offset) { return EachRect(*this, [&](CDRect& r) { r -= offset; }); }
CDRects& CDRects::operator+=(const CDAngle& angle) { return EachRect(*this, [&](CDRect& r) { r += angle; }); }
CDRects& CDRects::operator-=(const CDAngle& angle) { return EachRect(*this, [&](CDRect& r) { r -= angle; }); }
CDRects& CDRects::operator*=(double k) { return EachRect(*this, [&](CDRect& r) { r *= k; }); }
CDRects& CDRects::operator/=(double k) { return EachRect(*this, [&](CDRect& r) { r /= k; }); }
CDRects& CDRects::operator*=(const CRatio& ratio) { return EachRect(*this, [&](CDRect& r) { r *= ratio; }); }
CDRects& CDRects::operator/=(const CRatio& ratio) { return EachRect(*this, [&](CDRect& r) { r /= ratio; }); }
CDRects CDRects::operator+(const CDPoint& point) const { return CDRects(*this) += point; }
CDRects CDRects::operator-(const CDPoint& point) const { return CDRects(*this) -= point; }
CDRects CDRects::operator+(const CDOffset& offset) const { return CDRects(*this) += offset; }
CDRects CDRects::operator-(const CDOffset& offset) const { return CDRects(*this) -= offset; }
CDRects CDRects::operator+(const CDAngle& angle) const { return CDRects(*this) += angle; }
CDRects CDRects::operator-(const CDAngle& angle) const { return CDRects(*this) -= angle; }
CDRects CDRects::operator*(double k) const { return CDRects(*this) *= k; }
CDRects CDRects::operator/(double k) const { return CDRects(*this) /= k; }
CDRects CDRects::operator*(const CRatio& ratio) const { return CDRects(*this) *= ratio; }
CDRects CDRects::operator/(const CRatio& ratio) const { return CDRects(*this) /= ratio; }

int CDRegionArray::GetMinMaxRect(CDRect& rect) const
{
    // An inverted box, so the first real box replaces all four values. Unlike
    // CDPoints::GetMinMaxRect, this overwrites rect even when the result is 0.
    rect = CDRect(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    bool any = false;
    for (int i = 0; i < GetSize(); ++i) {
        CDRect box;
        // Outlines without points are skipped; their untouched box of zeros would otherwise draw
        // the origin in. Boxes 0, 0, 2, 2 and 5, -1, 6, 1 combine to 0, -1, 6, 2.
        if (!GetAt(i)->GetMinMaxRect(box)) continue;
        rect.left = std::min(rect.left, box.left);
        rect.top = std::min(rect.top, box.top);
        rect.right = std::max(rect.right, box.right);
        rect.bottom = std::max(rect.bottom, box.bottom);
        any = true;
    }
    return any;
}

int CDRegionArray::RegionInsideCheck(const CDPoint& p) const
{
    std::vector<const CDPoints*> outlines;
    for (int i = 0; i < GetSize(); ++i) outlines.push_back(GetAt(i));
    // For a square from 0 to 10 with a hole from 4 to 6, a ray from (5,5) crosses one side of
    // each, an even count, so the point is outside. Testing the outlines one by one would report
    // it inside both.
    return OutlinesInsideCheck(outlines, p);
}

int CDRegionArray::RegionClippingLine(CDRects& out, const CDRect& line, int inside) const
{
    // An empty set gives 0 and leaves out as it was, even for inside = 0 or when out already holds
    // pieces.
    if (GetSize() == 0) return 0;
    std::vector<const CDPoints*> outlines;
    for (int i = 0; i < GetSize(); ++i) outlines.push_back(GetAt(i));
    // The edges that cut the line and the test that classifies points use the same outlines, so
    // pieces within a hole count as outside.
    return ClipLineByOutlines(out, line, inside, outlines,
                              [&](const CDPoint& p) { return OutlinesInsideCheck(outlines, p); });
}
