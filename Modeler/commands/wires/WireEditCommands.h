// Edits of existing wires and steps through single kernel words: the offset of an edge or an edge chain by a
// distance towards a side point (32118), the offset curve of an edge or an edge chain by a distance along a
// direction from its panel (32204), and the deletion of the last step of a body or a shell (32121). Kernel
// failures are reported by the document.
#pragma once

#include "WireCommand.h"

class COffsetWireCommand : public CWireCommand {
public:
    explicit COffsetWireCommand(int id);

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    // A point at the side step is the side point; a number at the distance step the distance.
    int OnParamInput(int code) override;
    // The edge record follows the chain pick option: an edge chain set or a single edge.
    int OnDocumentChanged(int mode) override;

private:
    bool IsChain() const;
    void EnterEdgeStep(bool keepPicks);
};

class COffsetCurveCommand : public CModelCommand {
public:
    explicit COffsetCurveCommand(int id);

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    // The distance and direction on the offset panel, then the text; 0 when the panel is cancelled.
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    // The record follows the chain pick option: an edge chain set or an edge end.
    int OnDocumentChanged(int mode) override;

private:
    bool IsChain() const;

    CPickArgument m_record;
    double m_vector[3] = {0.0, 0.0, 1.0};
};

class CDeleteStepCommand : public CModelCommand {
public:
    explicit CDeleteStepCommand(int id);

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    // Selection mode 1 picks a body, any other a shell.
    int OnDocumentChanged(int mode) override;

private:
    CPickArgument m_record;
};
