// The circles of a given radius touching curves: two curves (32128) or one curve and a point (32129). The curves
// (edges or guide seams) are picked, the radius typed or kept, and a point near the wanted solution picked while
// the circle follows the cursor; a circle that does not exist is refused before anything is sent.
#pragma once

#include "KitCurves.h"
#include "Lib/PrimitiveArc.h"
#include "WireCommand.h"

class CTangentCircleCommand : public CWireCommand {
public:
    explicit CTangentCircleCommand(int id);

    void SetPickFlags(int flags) override;
    void DrawFeedback(CModelerView* view, int show) override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnStepBack() override;
    // A number at the radius step; a point at the point steps.
    int OnParamInput(int code) override;

protected:
    // Two curves (32128), or a curve and a point (32129).
    bool TwoCurves() const { return m_nID == 32128; }
    // The circle of the radius for records 0 and 1, the hints of tangent items the cursor while previewing; the
    // band takes it when it exists.
    bool ComputeTangentCircle(bool final);
    void EnterStep(int step);
    // Whether the record's first pick lies on the curve it names (items that are no measured curve do).
    bool LiesOnItsCurve(int index, bool markedOnly);
    // Refuses the input just given: a beep, the message and the step before.
    int Refuse(int message, int previous, int record);

    CArcPrimitive m_band{1};
    int m_bValid = 1;
};
