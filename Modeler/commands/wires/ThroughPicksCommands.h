// Circles and arcs through or touching picks: with a radius through two picks, the circle (32106) or the arc
// between two points (32112); through three picks, the circle (32107) or the arc (32113), with the rubber band
// the kit's solver gives.
#pragma once

#include "PointFigureCommand.h"

class CRadiusThroughPicksCommand : public CPointFigureCommand {
public:
    explicit CRadiusThroughPicksCommand(int id);

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
    // Enter at the radius step takes the radius shown.
    int OnEnter() override;
    // A number at the radius step is the radius; a point before it is a pick.
    int OnParamInput(int code) override;

protected:
    int PromptOf(int step) const override;
    int Check(int step, bool& beep) override;
    void EnterStep(int step) override;

private:
    bool IsArc() const;
};

class CThroughThreePicksCommand : public CPointFigureCommand {
public:
    explicit CThroughThreePicksCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int Execute() override;

protected:
    int PromptOf(int step) const override;
    int StatusPromptOf(int step) const override;

private:
    bool IsArc() const;
};
