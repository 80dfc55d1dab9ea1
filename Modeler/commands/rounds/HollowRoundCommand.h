// CHollowRoundCommand (32708): a rounded groove or step cut along picked edges of one body. The section (roundings
// left and right, one radius, two radii or two steps) comes from its panel; each edge keeps the values current when
// it was picked. With the vertex stop asked for, picked vertices end the hollow short of them by a typed distance.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

#include <array>
#include <vector>

class CHollowRoundCommand : public CModelCommand {
public:
    explicit CHollowRoundCommand(int id);
    ~CHollowRoundCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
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

    // "Type" 0 one radius, 1 two radii, 2 two steps; the sizes in millimetres.
    int m_nType = 0;
    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dRad = 0.0;
    double m_dRadL = 0.0;
    double m_dRadR = 0.0;
    double m_dDist = 0.0;
    // Whether stop vertices are asked for; not kept in the settings.
    int m_bVertexStop = 0;

private:
    // The values of an edge: its type, then Round_L, Round_R, Rad_L, Rad_R, Rad.
    struct EdgeValues {
        int type;
        std::array<double, 5> sizes;
    };
    int RunPanel();
    void AskStopDistance();
    void FitRecords();
    void TakeBackLastEdge();

    CPickArgument m_edges;
    CPickArgument m_vertices;
    std::vector<EdgeValues> m_records;
    std::vector<double> m_stops;
};
