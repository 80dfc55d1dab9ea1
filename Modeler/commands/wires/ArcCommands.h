// Arcs on the work plane: by centre, start and end, or a typed sweep (32109, 32110: the end only); by centre,
// radius, start direction and sweep (32111). A negative sweep is sent by its size with the direction flag 1.
#pragma once

#include "PointFigureCommand.h"
#include "Lib/PrimitiveArc.h"

class CArcCentreCommand : public CPointFigureCommand {
public:
    explicit CArcCentreCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;
    // A number at the end step is the sweep in degrees (32109); a point at any step is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    void Take(int step) override;
    void EnterStep(int step) override;

private:
    bool m_bSweepTyping;
    double m_dSweep = 0.0;
    int m_bSweepKnown = 0;
    CArcPrimitive m_circle{1};
    CArcPrimitive m_arc;
};

class CArcCentreRadiusCommand : public CPointFigureCommand {
public:
    explicit CArcCentreRadiusCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;
    // A number is the radius at step 1 and the sweep in degrees at step 3; a point at any step is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void Take(int step) override;
    void EnterStep(int step) override;

private:
    double m_dRadius = 0.0;
    double m_dSweep = 0.0;
    double m_direction[2] = {};
    int m_bRadiusTyped = 0;
    int m_bSweepTyped = 0;
    CArcPrimitive m_circle{1};
    CArcPrimitive m_arc;
};
