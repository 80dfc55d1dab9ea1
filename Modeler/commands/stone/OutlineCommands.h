// Soil (32713) and paving stones (32726): a level point, then closed plan outlines entered point by point
// (clicked or typed in the keyboard value window) and checked after every point; the kernel lays a soil body
// on layer 15 or paving stones inside the outlines. Both repeat until cancelled.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "Lib/PrimitivePolyline.h"

#include <vector>

class COutlineCommand : public CModelCommand {
public:
    explicit COutlineCommand(int id);

    int OnLButtonDown(int x, int y) override;
    int OnParamInput(int code) override;
    void DrawFeedback(CModelerView* view, int show) override;
    // A beep and the message of the kit's error; the interpreter's stack is cleared.
    void OnKernelError() override;

protected:
    // The outline's points as picked.
    std::vector<CCoord> OutlinePoints() const;
    // Runs the outline check on the newest point: drops or refuses it, or closes the outline.
    void CheckNewPoint();
    // The outline prompts: its first point, or the next with the last point offered for typing.
    void ShowOutlinePrompts();
    // Before the rubber band is drawn: the cursor point moved where it allows it.
    virtual void SnapCursor() {}
    virtual bool ComparesInPlan() const = 0;
    virtual std::vector<std::vector<CCoord>> ClosedOutlines() const { return {}; }
    virtual void CloseOutline() = 0;

    CPickArgument m_level;
    CPickArgument m_outline;
};

class CSoilCommand : public COutlineCommand {
public:
    explicit CSoilCommand(int id = 32713);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    int OnExecute() override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    CString CommandText();

protected:
    bool ComparesInPlan() const override { return true; }
    void CloseOutline() override;
};

class CPavingStoneCommand : public COutlineCommand {
public:
    explicit CPavingStoneCommand(int id = 32726);
    ~CPavingStoneCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int GetKind() override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    int OnExecute() override;
    int OnEnter() override;
    int OnStepBack() override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CString CommandText();

    int m_nPattern = 0;
    int m_nBase = 0;
    int m_nGroup = 1;
    double m_dWide = 606.0;
    double m_dDepth = 303.0;
    double m_dHight = 303.0;
    int m_nJoint = 1;
    double m_dJoint1 = 0.0;
    double m_dJoint2 = 0.0;

protected:
    bool ComparesInPlan() const override { return false; }
    std::vector<std::vector<CCoord>> ClosedOutlines() const override;
    void CloseOutline() override;
    // With the tangent or perpendicular snap on and an edge or guide seam under the cursor, the cursor point
    // becomes the point where a line from the last outline point touches that curve, or the foot of the
    // perpendicular from it.
    void SnapCursor() override;

private:
    // The paving panel on the nine settings; false when cancelled.
    bool RunPanel();

    CPickArgument m_start;
    std::vector<CPolyline> m_closed;
    std::vector<CString> m_closedTexts;
};
