// CWeldCurvesCommand: the weld of the curves of picked bodies, shells or edges (33119) whose ends lie within the
// tolerance, typed on the parameter sheet in millimetres whatever the input unit. A tolerance not above the
// kit's epsilon is refused with a message and nothing is sent.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CWeldCurvesCommand : public CModelCommand {
public:
    explicit CWeldCurvesCommand(int id);

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    int Execute() override;
    int OnCommand() override;
    // The value page's tolerance.
    int OnParamInput(int code) override;
    // Bodies in the body mode, edges in the edge mode, else shells.
    int OnDocumentChanged(int mode) override;

    double GetTolerance() const { return m_dTolerance; }

private:
    enum class Picks { Bodies, Shells, Edges };
    Picks m_picks = Picks::Shells;
    CPickArgument m_record;
    double m_dTolerance = 0.01;
};
