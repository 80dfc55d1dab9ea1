// The plane value types of the 3D document's 2D overlay: a point, an owning array of points, a rectangle
// (y growing upwards, top above bottom) and the 16-colour palette lookup.
#pragma once

#include "Collections.h"
#include "Object.h"

class CArchive;

class C2DPoint : public CObject {
    DECLARE_SERIAL(C2DPoint)
public:
    C2DPoint() = default;
    C2DPoint(double px, double py) : x(px), y(py) {}
    C2DPoint(const C2DPoint& other) : CObject(), x(other.x), y(other.y) {}
    C2DPoint& operator=(const C2DPoint& other) { return Copy(other); }

    C2DPoint& Copy(const C2DPoint& other);
    void Offset(const C2DPoint& v);
    void OffsetBack(const C2DPoint& v);
    // About the origin, counter-clockwise by the angle in radians.
    void Rotate(double angle);
    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
};

// Owns its points: removing one or destroying the array destroys it.
class C2DPoints : public CObArray {
    DECLARE_SERIAL(C2DPoints)
public:
    C2DPoints() = default;
    C2DPoints(const C2DPoints& other);
    C2DPoints& operator=(const C2DPoints&) = delete;
    ~C2DPoints() override;

    // Fewer points destroy those from n up; more append (0, 0) points.
    void SetSize(int n);
    // Point i, the array grown to i + 1 points first when it is shorter.
    C2DPoint& ElementAt(int i);
    const C2DPoint& GetPoint(int i) const { return *static_cast<C2DPoint*>(GetAt(i)); }
    // Appends a copy of the point.
    int Add(const C2DPoint& point);
    void Offset(const C2DPoint& v);
    void OffsetBack(const C2DPoint& v);
    void RemoveAll() { SetSize(0); }
    // The count as a 32-bit value, then two doubles a point; a count beyond the bytes left throws.
    void Serialize(CArchive& ar) override;
};

class C2DRect : public CObject {
    DECLARE_SERIAL(C2DRect)
public:
    C2DRect() = default;
    C2DRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    C2DRect(const C2DRect& other) : CObject() { Copy(other); }
    C2DRect& operator=(const C2DRect& other) { return Copy(other); }

    C2DRect& Copy(const C2DRect& other);
    void Offset(const C2DPoint& v);
    void OffsetBack(const C2DPoint& v);
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    C2DPoint BottomLeft() const { return C2DPoint(left, bottom); }
    // The four doubles in the order top, right, bottom, left.
    void Serialize(CArchive& ar) override;

    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The colour of a palette index 0 to 15; any other value is taken as a colour itself.
COLORREF LookupPaletteColor(COLORREF index);
