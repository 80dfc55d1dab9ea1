// Ellipses on the work plane: by centre, the end of one axis and a point on the ellipse or the second radius
// (32114); by centre, the first axis (a point, or a radius and an angle) and the second radius (32115); filling a
// box of two corners, turned towards a direction point or a typed angle (32116).
#pragma once

#include "PointFigureCommand.h"

class CEllipseThreePointsCommand : public CPointFigureCommand {
public:
    explicit CEllipseThreePointsCommand(int id);

    int Execute() override;
    // A number at the last step is the second radius; a point at any step is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
};

class CEllipseAxesCommand : public CPointFigureCommand {
public:
    explicit CEllipseAxesCommand(int id);

    void ResetArguments() override;
    int Execute() override;
    // A point at step 0 is the centre, at step 1 a radius and an angle in degrees; a number at step 2 is the
    // second radius.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;

private:
    CCoord m_direction;
    double m_dFirst = 0.0;
    double m_dSecond = 0.0;
};

class CEllipseBoxCommand : public CPointFigureCommand {
public:
    explicit CEllipseBoxCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;
    // A number at the direction step is an angle in degrees; a point at any step is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;

private:
    CCoord m_centre;
    CCoord m_direction;
    double m_dHalfX = 0.0;
    double m_dHalfY = 0.0;
};
