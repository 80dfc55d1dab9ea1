// CHollowEdgesCommand: what the hollow commands share. Edges of one body are picked (as an edge chain where the
// command picks chains), each keeping the hollow values current when it was picked; with the vertex stop asked for, picked vertices end the hollow short of them by a typed
// distance. The edges, their values and the stops go to `$Hollow5`.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <array>
#include <optional>
#include <vector>

class CHollowEdgesCommand : public CModelCommand {
public:
    explicit CHollowEdgesCommand(int id);

    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    void OnKernelError() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    int OnStepBack() override;
    int OnEnter() override;
    int OnExecute() override;
    int ToggleParamSheet() override;
    int OnDocumentChanged(int mode) override;

    // The text of the picks and their values.
    CString HollowText();

    // The stop distance offered for the next vertex, in millimetres.
    double m_dDist = 0.0;
    // Whether stop vertices are asked for; not kept in the settings.
    int m_bVertexStop = 0;

protected:
    // What an edge sends: its kind code and the five values of the operation, an empty value sent as a plain 0.
    struct EdgeValues {
        int kind = 0;
        std::array<std::optional<double>, 5> values;
    };
    // The panel of the command's values: 1 on OK.
    virtual int RunPanel() = 0;
    // The values of an edge picked now.
    virtual EdgeValues CurrentValues() const = 0;
    // Whether the vertex step asks for stop vertices.
    virtual bool AsksStopVertices() const { return m_bVertexStop != 0; }
    // The kind code an edge is sent with.
    virtual int SentKind(const EdgeValues& values) const { return values.kind; }
    // Whether the edges are picked as an edge chain.
    virtual bool PicksChains() const { return false; }

private:
    void AskStopDistance();
    void FitRecords();
    void TakeBackLastEdge();

    CPickArgument m_edges;
    CPickArgument m_vertices;
    std::vector<EdgeValues> m_records;
    std::vector<double> m_stops;
};
