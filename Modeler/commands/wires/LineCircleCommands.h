// Lines and circles on the work plane: the line between two points (32101), the line from a start point along
// an angle for a length (32102: both clicked or typed), the circle by centre and radius
// (32104: a free radius point or a typed radius, or a point on a curve it touches), by centre and a point on it
// (32105) and on the two ends of a diameter (32108).
#pragma once

#include "Lib/C2DAngle.h"
#include "PointFigureCommand.h"
#include "Lib/PrimitiveArc.h"

class CLineTwoPointsCommand : public CPointFigureCommand {
public:
    explicit CLineTwoPointsCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    void ResetArguments() override;
    int Execute() override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void Take(int step) override;
    void EnterStep(int step) override;

    CLine m_band;
};

class CLineAngleLengthCommand : public CPointFigureCommand {
public:
    explicit CLineAngleLengthCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;
    // The band's end follows the cursor: free before the direction, along the angle after it.
    void OnMouseMove(int flags, int x, int y) override;
    // A point is taken as a click; a number is the angle at the direction step and the length at the end step.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void Take(int step) override;

private:
    CCoord Start() const { return m_band.start; }

    CLine m_band;
    C2DAngle m_angle;
    double m_dLength = 0.0;
};

// The circles share a full-circle rubber band.
class CCircleFigureCommand : public CPointFigureCommand {
public:
    void DrawFeedback(CModelerView* view, int show) override;

protected:
    CCircleFigureCommand(int id, int records);

    // The band's centre and radius for the cursor at the command's current point; false draws nothing.
    virtual bool BandCircle(CCoord& centre, double& radius) const = 0;

    CArcPrimitive m_band{1};
};

class CCircleCentreRadiusCommand : public CCircleFigureCommand {
public:
    explicit CCircleCentreRadiusCommand(int id);

    int Execute() override;
    // A number at the radius step is the radius; a point at any step is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void Take(int step) override;
    void EnterStep(int step) override;
    bool BandCircle(CCoord& centre, double& radius) const override;

    double m_dRadius = 0.0;
    int m_bRadiusTyped = 0;
};

class CCircleCentrePointCommand : public CCircleFigureCommand {
public:
    explicit CCircleCentrePointCommand(int id);

    int Execute() override;

protected:
    int PromptOf(int step) const override;
    bool BandCircle(CCoord& centre, double& radius) const override;
};

class CCircleDiameterCommand : public CCircleFigureCommand {
public:
    explicit CCircleDiameterCommand(int id);

    int Execute() override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void EnterStep(int step) override;
    bool BandCircle(CCoord& centre, double& radius) const override;
};
