// Regular polygons on the work plane, sent as closed polylines of their corners: with the corners on the circle
// (32125) or the sides touching it (32126). The centre, the radius (a point or a typed length), the direction of
// the first corner (a point or a typed angle) and the number of sides (typed, or Enter for the last one).
#pragma once

#include "PointFigureCommand.h"
#include "Lib/PrimitiveArc.h"

#include <vector>

class CPolygonCommand : public CPointFigureCommand {
public:
    explicit CPolygonCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
    // Enter at the count step takes the number of sides shown.
    int OnEnter() override;
    // A number is the radius, the start angle (degrees) or the number of sides by the step; a point is a pick
    // before the count step.
    int OnParamInput(int code) override;

    // The corners for the centre, the number of sides and the start angle (radians).
    std::vector<CCoord> Corners(const CCoord& centre, int sides, double startAngle) const;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void Take(int step) override;
    void EnterStep(int step) override;

private:
    bool m_bCircumscribed;
    CArcPrimitive m_circle{1};
    CLine m_direction;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    int m_bRadiusTyped = 0;
    int m_bAngleTyped = 0;
    int m_nSides = 3;
};
