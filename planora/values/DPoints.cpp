/*
 * Moves, turns and scales whole point lists by handing each element to CDPoint's own operators,
 * and answers outline questions with the help of shared clipping helpers. Binary operators copy
 * the list and run the compound form on the copy. Sorting and squeezing move coordinates between
 * the existing elements, so the array keeps owning the same objects until SetSize deletes the
 * surplus. Line clipping classifies points through RegionInsideCheck, which first rejects distant
 * points by the bounding box.
 */
#include "DPoints.h"

#include "Archive.h"
#include "DAngle.h"
#include "DOffset.h"
#include "DRects.h"
#include "LineClipping.h"
#include "PlanoraMath.h"
#include "Ratio.h"
#include "RecordLayer.h"
#include "WorkingOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace planora;

IMPLEMENT_SERIAL(CDPoints, CObArray, 0)

namespace {

template <typename Operation> CDPoints& EachPoint(CDPoints& points, Operation operation)
{
    // The operations hold their operand by reference, so it must not be an element of this list:
    // it would change when the loop reaches it, and later points would use the changed value.
    for (int i = 0; i < points.GetSize(); ++i) operation(*points.GetAt(i));
    return points;
}

}  // namespace

// Order counts: an outline stored from another start point or in the opposite direction generally
// compares unequal.
bool CDPoints::operator==(const CDPoints& other) const
{
    if (GetSize() != other.GetSize()) return false;
    for (int i = 0; i < GetSize(); ++i)
        if (*GetAt(i) != *other.GetAt(i)) return false;
    return true;
}

CDPoints& CDPoints::operator+=(const CDPoint& point) { return EachPoint(*this, [&](CDPoint& p) { p += point; }); }
CDPoints& CDPoints::operator-=(const CDPoint& point) { return EachPoint(*this, [&](CDPoint& p) { p -= point; }); }
CDPoints& CDPoints::operator+=(const CDOffset& offset) { return EachPoint(*this, [&](CDPoint& p) { p += offset; }); }
CDPoints& CDPoints::operator-=(const CDOffset& offset) { return EachPoint(*this, [&](CDPoint& p) { p -= offset; }); }
CDPoints& CDPoints::operator+=(const CDAngle& angle) { return EachPoint(*this, [&](CDPoint& p) { p += angle; }); }
CDPoints& CDPoints::operator-=(const CDAngle& angle) { return EachPoint(*this, [&](CDPoint& p) { p -= angle; }); }
CDPoints& CDPoints::operator*=(double k) { return EachPoint(*this, [&](CDPoint& p) { p *= k; }); }
CDPoints& CDPoints::operator/=(double k) { return EachPoint(*this, [&](CDPoint& p) { p /= k; }); }
CDPoints& CDPoints::operator*=(const CRatio& ratio) { return EachPoint(*this, [&](CDPoint& p) { p *= ratio; }); }
CDPoints& CDPoints::operator/=(const CRatio& ratio) { return EachPoint(*this, [&](CDPoint& p) { p /= ratio; }); }
// The compound operator returns a reference to the temporary copy, so returning by value copies
// the list again before that temporary dies.
CDPoints CDPoints::operator+(const CDPoint& point) const { return CDPoints(*this) += point; }
CDPoints CDPoints::operator-(const CDPoint& point) const { return CDPoints(*this) -= point; }
CDPoints CDPoints::operator+(const CDOffset& offset) const { return CDPoints(*this) += offset; }
CDPoints CDPoints::operator-(const CDOffset& offset) const { return CDPoints(*this) -= offset; }
CDPoints CDPoints::operator+(const CDAngle& angle) const { return CDPoints(*this) += angle; }
CDPoints CDPoints::operator-(const CDAngle& angle) const { return CDPoints(*this) -= angle; }
CDPoints CDPoints::operator*(double k) const { return CDPoints(*this) *= k; }
CDPoints CDPoints::operator/(double k) const { return CDPoints(*this) /= k; }
CDPoints CDPoints::operator*(const CRatio& ratio) const { return CDPoints(*this) *= ratio; }
CDPoints CDPoints::operator/(const CRatio& ratio) const { return CDPoints(*this) /= ratio; }

void CDPoints::SortLiner()
{
    const int n = GetSize();
    if (n < 2) return;
    const CDPoint& p0 = *GetAt(0);
    const CDPoint& p1 = *GetAt(1);
    // Chosen once, before any exchange, because p0 and p1 refer to elements whose coordinates
    // change during the sort. For (0,0) and (1,3) the y difference 3 exceeds 1, so y is the key; a
    // tie takes x.
    const bool byY = std::fabs(p0.y - p1.y) > std::fabs(p0.x - p1.x);
    auto key = [&](int i) { return byY ? GetAt(i)->y : GetAt(i)->x; };
    // The exchange order decides where points of equal key end up; it is kept as it is.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (key(i) >= key(j)) std::swap(*GetAt(i), *GetAt(j));
}

void CDPoints::Squeeze()
{
    SortLiner();
    // Each point is compared with the nearest point kept before it.
    int kept = 1;
    for (int i = 1; i < GetSize(); ++i) {
        // With points at x = 0, 5e-9 and 1 on one horizontal line, the second is skipped and the
        // third is copied into slot 1, leaving two.
        if (GetAt(kept - 1)->Distance(*GetAt(i)) < kTolerance) continue;
        if (kept != i) *GetAt(kept) = *GetAt(i);
        ++kept;
    }
    // kept starts at 1, so without this test an empty list would grow by a default point.
    if (GetSize() > 0) SetSize(kept);
}

int CDPoints::RegionInsideCheck(const CDPoint& p) const
{
    CDRect box;
    if (!GetMinMaxRect(box)) return 0;
    if (p.x < box.left - kTolerance || p.x > box.right + kTolerance || p.y < box.top - kTolerance ||
        p.y > box.bottom + kTolerance)
        return 0;
    RayCrossings crossings;
    const int n = GetSize();
    // Each point is joined to its predecessor and point 0 to the last, so open lists are closed
    // here too; in a closed outline that joining edge has zero length.
    for (int i = 0; i < n; ++i) crossings.Edge(*GetAt(i), *GetAt(i == 0 ? n - 1 : i - 1), p, false);
    return crossings.Parity();
}

int CDPoints::GetMinMaxRect(CDRect& rect) const
{
    if (GetSize() == 0) return 0;
    // Seeded from the first point rather than zeros, which would pull the origin into the box.
    // Points (3,5) and (1,9) give 1, 5, 3, 9.
    CDRect box(GetAt(0)->x, GetAt(0)->y, GetAt(0)->x, GetAt(0)->y);
    for (int i = 1; i < GetSize(); ++i) {
        const CDPoint& p = *GetAt(i);
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    rect = box;
    return 1;
}

int CDPoints::StokesArea() const
{
    // The explicit reference return type avoids copying a CDPoint at every access.
    return IsClockwise(std::size_t(GetSize()), [this](std::size_t i) -> const CDPoint& { return *GetAt(int(i)); });
}

int CDPoints::RegionClippingLine(CDRects& out, const CDRect& line, int inside) const
{
    return ClipLineByOutlines(out, line, inside, {this}, [this](const CDPoint& p) { return RegionInsideCheck(p); });
}

void CDPoints::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(GetSize()));
        for (int i = 0; i < GetSize(); ++i) GetAt(i)->Serialize(ar);
        return;
    }
    DWORD count;
    RequireRead(ar, ReadDWord(ar, count), 4);
    // Each point takes 16 bytes, two doubles. The count has to be checked before SetSize, which
    // allocates an object per point.
    CheckRecordCount(ar, count, 16);
    CDPoints read;
    read.SetSize(int(count));
    for (int i = 0; i < read.GetSize(); ++i) read.GetAt(i)->Serialize(ar);
    *this = read;
}
