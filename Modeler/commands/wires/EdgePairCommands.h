// The edits of two edges of one body, each one kernel text of the two picks with their positions: the trim of an
// edge against another (33221), the division of an edge at a point, another edge or a guide seam (33222) and the
// joint of two edges (33223). A second edge of another body, or the same edge again, is dropped and asked for
// again; kernel failures show the command's own messages.
#pragma once

#include "WireCommand.h"

class CEdgePairCommand : public CWireCommand {
public:
    void NextStep(unsigned code) override;
    int OnCommand() override;

protected:
    CEdgePairCommand(int id, const WireErrorTable& errors);

    virtual int PromptOf(int step) const = 0;
    // Whether the second pick may go with the first; checked when the second is given.
    virtual bool PairHolds();
    void EnterStep(int step);
    // The pick of the record as " #t{XY[[x,y],A,EID[body,edge]]}".
    CString EdgeText(int index) const;
    // Two edges of one body, not the same edge.
    bool IsPair() const;
};

class CTrimEdgeCommand : public CEdgePairCommand {
public:
    explicit CTrimEdgeCommand(int id);
    int GetKind() override;
    int Execute() override;

protected:
    int PromptOf(int step) const override;
};

class CJointEdgeCommand : public CTrimEdgeCommand {
public:
    explicit CJointEdgeCommand(int id);
    int Execute() override;

protected:
    int PromptOf(int step) const override;
};

class CDivEdgeCommand : public CEdgePairCommand {
public:
    explicit CDivEdgeCommand(int id);
    int OnCommand() override;
    // At the second step an edge under the cursor, else a guide seam or a point.
    int OnLButtonDown(int x, int y) override;
    int Execute() override;

protected:
    int PromptOf(int step) const override;
    bool PairHolds() override;

private:
    int m_nSecondKind = 0;   // 0 a point, 1 an edge, 2 a guide seam
};
