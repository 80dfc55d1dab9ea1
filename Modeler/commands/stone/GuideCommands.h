// The guide axis commands: guide lines (horizontal 32000, vertical 32001, both 32002, by angle 32003, through
// two points 32004, parallel to an edge or guide 32005), guide circles (32006-32011), the guide curve (32012),
// the guide point (32013) and guides projected from edges or vertices (32014). Each takes its points in the work
// plane, clicked or typed in the keyboard value window, sends one kernel text and starts again.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "Lib/PrimitiveArc.h"
#include "Lib/PrimitivePolyline.h"

#include <array>
#include <optional>

struct GuideStep {
    int kind;        // pick kind
    int subKind;
    int mask;        // pick-filter flags left out
    UINT input;      // prompt of the keyboard value window
    int prompt;      // prompt line
};

class CGuideCommand : public CModelCommand {
public:
    CGuideCommand(int id, std::initializer_list<GuideStep> steps);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int GetKind() override { return 2; }
    int GetContextMenuRow() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    // The kernel text of the picks; no value when nothing is to be sent.
    virtual std::optional<CString> CommandText() = 0;

protected:
    // A number typed at the step; false when the step takes none.
    virtual bool TakeNumber(int step, double value);
    // Whether the step's number is an angle in degrees, which the length unit does not scale.
    virtual bool TakesAngle(int /*step*/) const { return false; }
    // Checks the step just completed; false asks for it again (after a beep where the command says so).
    virtual bool AcceptStep(int step) { (void)step; return true; }
    // The steps the command keeps after a run.
    virtual int RestartStep() { return 0; }
    // The step as its prompts show it now.
    virtual GuideStep ShownStep(int step) const { return m_steps[std::size_t(step)]; }
    // The texts of the picks of arguments first to last, joined.
    CString ArgumentTexts(int first, int last);
    CCoord PointOf(int argument) const;
    void ShowStep();

    std::array<CPickArgument, 3> m_args;
    std::vector<GuideStep> m_steps;
};

// Horizontal (32000), vertical (32001) and crossed (32002) guide lines: an offset from an existing guide line of
// the same direction where there is one, and nothing where the line exists already.
class CGuideLine32000Command : public CGuideCommand {
public:
    explicit CGuideLine32000Command(int id = 32000);
    std::optional<CString> CommandText() override;

protected:
    bool TakeNumber(int step, double value) override;
};

class CGuideLine32003Command : public CGuideCommand {
public:
    explicit CGuideLine32003Command(int id = 32003);
    std::optional<CString> CommandText() override;
    void DrawFeedback(CModelerView* view, int show) override;

protected:
    bool TakeNumber(int step, double value) override;
    bool TakesAngle(int step) const override { return step == 1; }

private:
    std::optional<double> m_typedAngle;   // radians
};

class CGuideLine32004Command : public CGuideCommand {
public:
    explicit CGuideLine32004Command(int id = 32004);
    std::optional<CString> CommandText() override;
    void DrawFeedback(CModelerView* view, int show) override;
};

// Circles by centre and a point or radius (32006, and 32010 keeping the centre), by centre and point (32007), by
// two points and a radius (32008), through three points (32009) and by a diameter (32011).
class CGuideCircleCommand : public CGuideCommand {
public:
    explicit CGuideCircleCommand(int id);
    ~CGuideCircleCommand() override;
    std::optional<CString> CommandText() override;
    void DrawFeedback(CModelerView* view, int show) override;

    double m_dRadius = 0.0;   // 32008's "Radius"

protected:
    bool TakeNumber(int step, double value) override;
    bool AcceptStep(int step) override;
    int RestartStep() override { return m_nID == 32010 ? 1 : 0; }

private:
    std::optional<double> m_typedRadius;
    bool m_bRadiusForm = false;
};

class CGuideCurveCommand : public CGuideCommand {
public:
    explicit CGuideCurveCommand(int id = 32012);
    std::optional<CString> CommandText() override;
    int GetContextMenuRow() override;
    // The curve the kernel would make through the points and the cursor.
    void DrawFeedback(CModelerView* view, int show) override;

protected:
    // The first point, then the next ones.
    GuideStep ShownStep(int step) const override;
};

class CGuidePointCommand : public CGuideCommand {
public:
    explicit CGuidePointCommand(int id = 32013);
    int OnCommand() override;
    int GetKind() override { return m_bPlane ? 2 : 1; }
    std::optional<CString> CommandText() override;

private:
    bool m_bPlane = true;
};

// The parallel guide line (32005) and the projected guide (32014) pick an edge, a guide seam or a vertex by the
// pick mode.
class CGuideLine32005Command : public CGuideCommand {
public:
    explicit CGuideLine32005Command(int id = 32005);
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    std::optional<CString> CommandText() override;

protected:
    bool TakeNumber(int step, double value) override;
    bool AcceptStep(int step) override;
    int RestartStep() override { return 2; }

private:
    std::optional<double> m_typedDistance;
    double m_dDistance = 0.0;
};

class CGuideProjectionCommand : public CGuideCommand {
public:
    explicit CGuideProjectionCommand(int id = 32014);
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    std::optional<CString> CommandText() override;
};
