// CMeasureCoordinateCommand: the minimum distance between two elements or element sets (31104) of the kind the
// selection mode gives: bodies, shells, faces or face sets, edges or edge chains. Faces with a joint are measured
// at the stone's surface, behind them by the joint. The two nearest points are marked while the result shows.
#pragma once

#include "MeasureCommands.h"

class CMeasureCoordinateCommand : public CMeasureCommand {
public:
    explicit CMeasureCoordinateCommand(int id);

    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

private:
    CPickArgument m_second;
};
