// CDEllipseArc: an arc of a tilted ellipse. The point of parameter t is
// center + R(Angle) * (xRadius cos t, yRadius sin t); the arc runs from StartT to EndT with
// increasing t (equal parameters give the whole ellipse).
#pragma once

#include "DAngle.h"
#include "DPoint.h"

class CDOffset;
class CListData;

class CDEllipseArc : public CObject {
public:
    CDEllipseArc() : xRadius(0), yRadius(0) {}
    CDEllipseArc(const CDEllipseArc& other);
    CDEllipseArc& operator=(const CDEllipseArc& other);

    // Centre, both radii and both parameters within the tolerance; the tilt is not compared.
    bool operator==(const CDEllipseArc& other) const;
    bool operator!=(const CDEllipseArc& other) const { return !(*this == other); }

    CDEllipseArc& operator+=(const CDOffset& offset);
    CDEllipseArc& operator-=(const CDOffset& offset);
    // Turn the centre about the world origin and the tilt with it; the parameters stay.
    CDEllipseArc& operator+=(const CDAngle& angle);
    CDEllipseArc& operator-=(const CDAngle& angle);
    CDEllipseArc& operator*=(double k);
    CDEllipseArc& operator/=(double k);
    CDEllipseArc operator+(const CDOffset& offset) const;
    CDEllipseArc operator-(const CDOffset& offset) const;
    CDEllipseArc operator+(const CDAngle& angle) const;
    CDEllipseArc operator-(const CDAngle& angle) const;
    CDEllipseArc operator*(double k) const;
    CDEllipseArc operator/(double k) const;

    CDPoint Start() const;
    CDPoint End() const;
    // Set the parameter of the ellipse's point in the direction of p from the centre.
    void SetStartT(const CDPoint& p);
    void SetEndT(const CDPoint& p);
    // Appends segments (new CDLine objects the list owns) along the arc in steps of 10 degrees of
    // the parameter, the last one ending at EndT; 1.
    int Entity(CListData& list) const;

    CDPoint center;
    CDAngle StartT;
    CDAngle EndT;
    double xRadius;
    double yRadius;
    CDAngle Angle;

private:
    CDPoint PointAt(double t) const;
    double ParameterToward(const CDPoint& p) const;
};
