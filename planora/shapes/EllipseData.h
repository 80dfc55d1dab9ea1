// CEllipseData, a full ellipse, and CEllipseArcData, an arc of one, both with axes turned by an
// angle. Neither is drawn as a device figure: both become a chain of points stepped by their
// parameter (5 degrees, with half steps near the ends of the x axis; GetPlotterRound halves both),
// and the chain is drawn, filled, bounded and broken into lines.
//
// The point of parameter t: (x radius cos t, y radius sin t), turned by the axis angle, plus the
// centre.
#pragma once

#include "DPoint.h"
#include "EntityOperators.h"

class CEllipseData : public CPrimitive {
    DECLARE_SERIAL(CEllipseData)
public:
    CEllipseData() : CPrimitive(1) {}
    CEllipseData(const CEllipseData& other);
    CEllipseData& operator=(const CEllipseData& other);

    // Record 260: the prefix with fill, centre, axis angle, x radius, y radius.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CEllipseData(*this); }
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override { return DrawInFrame(dc, options); }
    int GetMinMaxRect(CDRect& rect) override;
    // The closed chain of 108 points from parameter -pi.
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kEllipse; }
    void DebugDump(int level, CStdioFile& file) override;

    // The finer chain (216 points) for plotters, appended.
    int GetPlotterRound(CDPoints& points);

    double& xRadius() { return m_dXRadius; }
    double cxRadius() const { return m_dXRadius; }
    double& yRadius() { return m_dYRadius; }
    double cyRadius() const { return m_dYRadius; }
    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    CDAngle& Angle() { return m_Angle; }
    const CDAngle& cAngle() const { return m_Angle; }

private:
    int AppendChain(CDPoints& points, double step, double halfStep) const;

    double m_dXRadius = 0;
    double m_dYRadius = 0;
    CDPoint m_Center;
    CDAngle m_Angle;
};

class CEllipseArcData : public CPrimitive {
    DECLARE_SERIAL(CEllipseArcData)
public:
    CEllipseArcData() : CPrimitive(1) {}
    CEllipseArcData(const CEllipseArcData& other);
    CEllipseArcData& operator=(const CEllipseArcData& other);

    // Record 261: the prefix with fill, centre, axis angle, x radius, y radius, start and end
    // parameters.
    void Serialize(CArchive& ar) override;

    PLANORA_ENTITY_OPERATORS()

    CPrimitive* Duplicate() const override { return new CEllipseArcData(*this); }
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override { return DrawInFrame(dc, options); }
    // The chain from the start parameter to the end one, counter-clockwise (an end not above the
    // start goes a whole turn further).
    int GetRound(CDPoints& points) override;
    DWORD GetClassDataType() const override { return entity_type::kEllipseArc; }
    void DebugDump(int level, CStdioFile& file) override;

    int GetPlotterRound(CDPoints& points);
    // Set the parameter of the point on the ellipse in the direction of p from the centre.
    void SetStartT(const CDPoint& p);
    void SetEndT(const CDPoint& p);

    CDPoint& Center() { return m_Center; }
    const CDPoint& cCenter() const { return m_Center; }
    CDAngle& StartT() { return m_StartT; }
    const CDAngle& cStartT() const { return m_StartT; }
    CDAngle& EndT() { return m_EndT; }
    const CDAngle& cEndT() const { return m_EndT; }
    double& xRadius() { return m_dXRadius; }
    double cxRadius() const { return m_dXRadius; }
    double& yRadius() { return m_dYRadius; }
    double cyRadius() const { return m_dYRadius; }
    CDAngle& Angle() { return m_Angle; }
    const CDAngle& cAngle() const { return m_Angle; }

private:
    int AppendChain(CDPoints& points, double step, double halfStep) const;
    double ParameterToward(const CDPoint& p) const;

    CDPoint m_Center;
    CDAngle m_StartT;
    CDAngle m_EndT;
    double m_dXRadius = 0;
    double m_dYRadius = 0;
    CDAngle m_Angle;
};
