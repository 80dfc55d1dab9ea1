// CDR2D_DisplayPoint: a point of the 2D side (x, y in drawing units), in which entities hand out their
// feature and end points.
#pragma once

#include "Object.h"

class CDR2D_DisplayPoint : public CObject {
    DECLARE_DYNCREATE(CDR2D_DisplayPoint)

public:
    CDR2D_DisplayPoint() = default;
    CDR2D_DisplayPoint(double x, double y) : m_x(x), m_y(y) {}
    CDR2D_DisplayPoint(const CDR2D_DisplayPoint& point) : CObject(), m_x(point.m_x), m_y(point.m_y) {}
    CDR2D_DisplayPoint& operator=(const CDR2D_DisplayPoint& point)
    {
        m_x = point.m_x;
        m_y = point.m_y;
        return *this;
    }

    void Set(double x, double y)
    {
        m_x = x;
        m_y = y;
    }
    void GetXY(double* x, double* y) const
    {
        *x = m_x;
        *y = m_y;
    }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void CopyConstruct(const CDR2D_DisplayPoint& point) { *this = point; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};
