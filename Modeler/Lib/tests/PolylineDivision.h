// The curve and face division the polylines and loops use: process-wide, and set by every display list from the
// system settings, so a test that changes it puts it back.
#pragma once

#include "Lib/PrimitivePolyline.h"

// The division as it was when the object was made, put back when it goes.
class KeptDivision {
public:
    KeptDivision() = default;
    ~KeptDivision()
    {
        CPolyline::divisionMethod = m_method;
        CPolyline::divisionCount = m_count;
        CPolyline::divisionTolerance = m_tolerance;
    }
    KeptDivision(const KeptDivision&) = delete;
    KeptDivision& operator=(const KeptDivision&) = delete;

private:
    int m_method = CPolyline::divisionMethod;
    int m_count = CPolyline::divisionCount;
    double m_tolerance = CPolyline::divisionTolerance;
};

// A fixed count of divisions within the tolerance while the object lives. Fine by default for the tests: the faces'
// mesh within a tenth of a unit of the surfaces.
class Division : KeptDivision {
public:
    explicit Division(int count = 10, double tolerance = 0.1)
    {
        CPolyline::divisionMethod = 1;
        CPolyline::divisionCount = count;
        CPolyline::divisionTolerance = tolerance;
    }
};
