// The edits of existing edges by one kernel word each: an edge made a free-form curve (33101), an arc given a new
// radius (33102, the radius on its panel) or run through a point (33103), an arc made tangent to a second edge
// (33105), a corner vertex rounded into an arc (33106), the arcs of an edge chain (33107) and two edges joined
// smoothly (33113, tangent or curvature-continuous by its mode page, with markers at the vertices where curves
// meet without tangent continuity while it runs). Kernel failures are reported by the document.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CCurveEditCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;

protected:
    // How the steps run: one pick, two edges, a chain closed by Enter, or an edge and a point.
    enum class Steps { OnePick, TwoEdges, Chain, EdgeAndPoint };
    CCurveEditCommand(int id, Steps steps, std::vector<int> kinds, int pickMode);

    // The text after the records' texts.
    virtual CString Tail() = 0;
    // The step-0 prompt.
    virtual int FirstPrompt() const { return 20788; }
    // The prompt of the point step.
    virtual int PointPrompt() const { return 20508; }

    CPickArgument& Record(int index) { return m_args[std::size_t(index)]; }

    std::vector<CPickArgument> m_args;
    Steps m_steps;
    int m_nPickMode;   // 0 keeps the selection mode
};

class CTcv2Command : public CCurveEditCommand {
public:
    explicit CTcv2Command(int id);

protected:
    CString Tail() override { return " $tcv2"; }
};

class CChangeArcRadiusCommand : public CCurveEditCommand {
public:
    explicit CChangeArcRadiusCommand(int id);
    int GetContextMenuRow() override { return 5; }
    int LoadSettings() override;
    int SaveSettings() override;
    // The radius from its panel; nothing is sent when the panel is cancelled.
    int Execute() override;

protected:
    CString Tail() override;
    int PointPrompt() const override { return 20878; }
};

class CChangeArc2Command : public CCurveEditCommand {
public:
    explicit CChangeArc2Command(int id);
    int GetContextMenuRow() override { return 5; }

protected:
    CString Tail() override { return "$chgarc2"; }
};

class CChangeArc4Command : public CCurveEditCommand {
public:
    explicit CChangeArc4Command(int id);
    int GetContextMenuRow() override { return 5; }

protected:
    CString Tail() override { return "$chgarc4"; }
};

class CChangeArc5Command : public CCurveEditCommand {
public:
    explicit CChangeArc5Command(int id);

protected:
    CString Tail() override { return "$chgarc5"; }
    int FirstPrompt() const override { return 20789; }
};

class CChangeArc6Command : public CCurveEditCommand {
public:
    explicit CChangeArc6Command(int id);
    int GetContextMenuRow() override { return 6; }
    int OnLButtonDown(int x, int y) override;

protected:
    CString Tail() override { return " $chgarc6"; }   // a chain's text ends without a blank
    int FirstPrompt() const override { return 20794; }
};

class CRefineCurveCommand : public CCurveEditCommand {
public:
    explicit CRefineCurveCommand(int id);
    int GetContextMenuRow() override { return m_nStep == 0 ? 10 : 11; }
    int LoadSettings() override;
    int SaveSettings() override;
    // Marks the vertices where curves meet without tangent continuity, the markers before erased, then resets the
    // records.
    void ResetArguments() override;
    int OnCommand() override;
    // Erases the markers from every body.
    void OnCancel() override;
    // The mode page's choice becomes the continue mode.
    int OnParamInput(int code) override;

protected:
    CString Tail() override { return m_nContinueMode ? "$rfncv4" : "$rfncv1"; }

private:
    void EraseMarkers();
    int m_nContinueMode = 0;
};
