// C2DAngle: a plane angle in radians, held within [-2π, 2π]; a value outside is reduced by fmod 2π
// (so its sign stays). The directions it is built from take only x and y of their points.
#pragma once

#include "Object.h"

class CArchive;
class CCoord;

class C2DAngle : public CObject {
    DECLARE_SERIAL(C2DAngle)
public:
    C2DAngle() = default;
    C2DAngle(double radians);   // not explicit: angles are passed as plain radians
    C2DAngle(const C2DAngle& other) : CObject(), m_dValue(other.m_dValue) {}
    // The direction from p to q, with exact comparisons: equal x gives -π/2 when p lies above q and
    // π/2 otherwise (also for equal points); equal y gives π when q lies left of p, else 0.
    C2DAngle(const CCoord& p, const CCoord& q);
    // The direction of b about the centre minus that of a, not reduced; 0 when a and b agree within
    // the kit's length tolerance in x, y and z.
    C2DAngle(const CCoord& centre, const CCoord& a, const CCoord& b);
    C2DAngle& operator=(const C2DAngle& other) { return Copy(other); }

    static C2DAngle FromVectors(const CCoord& p, const CCoord& q) { return C2DAngle(p, q); }
    static C2DAngle FromThreePoints(const CCoord& centre, const CCoord& a, const CCoord& b)
    {
        return C2DAngle(centre, a, b);
    }

    void SetRadians(double radians);
    C2DAngle& Copy(const C2DAngle& other);

    void Add(const C2DAngle& other);
    C2DAngle Plus(const C2DAngle& other) const;
    C2DAngle PlusRadians(double x) const;
    C2DAngle MinusRadians(double x) const;

    BOOL IsGreater(double x) const { return m_dValue > x; }
    BOOL IsLess(double x) const { return m_dValue < x; }

    // The reduction in place; Within2PI then adds 2π to a negative value, giving [0, 2π].
    void Normalize();
    void Within2PI();
    void NormalizePositive() { Within2PI(); }

    double GetDegrees() const;
    double& GetRadians() { return m_dValue; }
    double GetRadians() const { return m_dValue; }

    void Serialize(CArchive& ar) override;

private:
    double m_dValue = 0.0;
};
