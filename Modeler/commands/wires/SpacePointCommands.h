// Wires through points given in the model rather than on the work plane, clicked or typed on the parameter
// sheet's coordinate page: the polyline through a list of points (32201) and the curve through them (32202), both
// run open by Enter and closed by Close, and the single segment between two points (32200).
#pragma once

#include "PolylineCommand.h"
#include "Lib/PrimitivePolyline.h"

// The list commands' space form: points of the model, the coordinate page, the context rows by point count.
template <class List>
class CSpaceListCommand : public List {
public:
    int GetContextMenuRow() override;
    int OnCommand() override;
    // The list's step, the keyboard value window left without a prompt: typed characters go to the coordinate
    // page, which is where the points are taken.
    void NextStep(unsigned code) override;
    // The sheet's coordinate codes 257 and 261 append the page's point; other codes are ignored.
    int OnParamInput(int code) override;

protected:
    template <class... Args>
    explicit CSpaceListCommand(Args... args);
};

class CPolyline2Command : public CSpaceListCommand<CPolylineCommand> {
public:
    explicit CPolyline2Command(int id);

protected:
    CString Tail() const override;
};

class CCurve1Command : public CSpaceListCommand<CSplineCommand> {
public:
    explicit CCurve1Command(int id);

protected:
    CString Tail() const override;
};

class CPolylinePointsCommand : public CWireCommand {
public:
    explicit CPolylinePointsCommand(int id);

    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    // Sheet codes go to the base; a value window entry is not taken.
    int OnParamInput(int code) override;

private:
    void EnterStep(int step);
    CLine m_band;
};
