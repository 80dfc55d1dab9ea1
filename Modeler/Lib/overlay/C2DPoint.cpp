/*
 * Holds 2D coordinate types in doubles, an array that keeps its points as separate heap objects,
 * and a lookup for small palette indices. SetSize carries the array's ownership: it frees points
 * cut off the end and fills new slots, so the loops can dereference a slot without a null test.
 * Serialize puts bare values in the archive, so loading depends on an unchanged field order.
 */
#include "Lib/C2DPoint.h"

#include "Archive.h"
#include "RecordStream.h"

#include <cmath>

IMPLEMENT_SERIAL(C2DPoint, CObject, 0)
IMPLEMENT_SERIAL(C2DPoints, CObArray, 0)
IMPLEMENT_SERIAL(C2DRect, CObject, 0)

namespace {

void Exchange(CArchive& ar, double& value)
{
    if (ar.IsLoading())
        ar >> value;
    else
        ar << value;
}

}  // namespace

// ---- point

C2DPoint& C2DPoint::Copy(const C2DPoint& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

void C2DPoint::Offset(const C2DPoint& v)
{
    x += v.x;
    y += v.y;
}

void C2DPoint::OffsetBack(const C2DPoint& v)
{
    x -= v.x;
    y -= v.y;
}

void C2DPoint::Rotate(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    // The new x waits in rx because the y line still needs the old one: (1, 0) turned by π/2 gives
    // (0, 1).
    const double rx = c * x - s * y;
    y = c * y + s * x;
    x = rx;
}

void C2DPoint::Serialize(CArchive& ar)
{
    Exchange(ar, x);
    Exchange(ar, y);
}

// ---- points

C2DPoints::C2DPoints(const C2DPoints& other) : CObArray()
{
    CObArray::SetSize(other.GetSize());
    // Clones the points, since two arrays sharing pointers would both delete them.
    for (int i = other.GetSize() - 1; i >= 0; --i) SetAt(i, new C2DPoint(other.GetPoint(i)));
}

C2DPoints::~C2DPoints()
{
    RemoveAll();
}

void C2DPoints::SetSize(int n)
{
    const int count = GetSize();
    if (n < count) {
        for (int i = n; i < count; ++i) delete GetAt(i);
        CObArray::SetSize(n);
        return;
    }
    CObArray::SetSize(n);
    for (int i = n - 1; i >= count; --i) SetAt(i, new C2DPoint);
}

// Reading past the end grows the array: index 4 on two points creates points 2, 3 and 4.
// References to older points survive, because growth moves only the pointers.
C2DPoint& C2DPoints::ElementAt(int i)
{
    if (i >= GetSize()) SetSize(i + 1);
    return *static_cast<C2DPoint*>(GetAt(i));
}

int C2DPoints::Add(const C2DPoint& point)
{
    return CObArray::Add(new C2DPoint(point));
}

void C2DPoints::Offset(const C2DPoint& v)
{
    for (int i = 0; i < GetSize(); ++i) static_cast<C2DPoint*>(GetAt(i))->Offset(v);
}

void C2DPoints::OffsetBack(const C2DPoint& v)
{
    for (int i = 0; i < GetSize(); ++i) static_cast<C2DPoint*>(GetAt(i))->OffsetBack(v);
}

void C2DPoints::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        int count = 0;
        ar >> count;
        // Every point takes 16 bytes: a count the stream cannot hold is a damaged stream.
        if (count < 0 || ULONGLONG(count) * 16 > RecBytesLeft(ar)) AfxThrowArchiveException(CArchiveException::badIndex);
        SetSize(count);
    } else {
        ar << int(GetSize());
    }
    for (int i = 0; i < GetSize(); ++i) static_cast<C2DPoint*>(GetAt(i))->Serialize(ar);
}

// ---- rectangle

C2DRect& C2DRect::Copy(const C2DRect& other)
{
    left = other.left;
    top = other.top;
    right = other.right;
    bottom = other.bottom;
    return *this;
}

void C2DRect::Offset(const C2DPoint& v)
{
    left += v.x;
    right += v.x;
    top += v.y;
    bottom += v.y;
}

void C2DRect::OffsetBack(const C2DPoint& v)
{
    left -= v.x;
    right -= v.x;
    top -= v.y;
    bottom -= v.y;
}

void C2DRect::Serialize(CArchive& ar)
{
    // The stored order is top, right, bottom, left, unlike Copy; loading goes by position alone.
    Exchange(ar, top);
    Exchange(ar, right);
    Exchange(ar, bottom);
    Exchange(ar, left);
}

// ---- palette

COLORREF LookupPaletteColor(COLORREF index)
{
    static const COLORREF kPalette[16] = {
        0x000000, 0xC0C0C0, 0x800000, 0x008000, 0x000080, 0x808000, 0x008080, 0x800080,
        0x808080, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Values from 16 up are taken as colours and returned unchanged: 1 gives 0xC0C0C0, 16 stays
    // 16.
    return index < 16 ? kPalette[index] : index;
}
