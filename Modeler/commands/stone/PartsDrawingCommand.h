// CPartsDrawingCommand (37306): the processing drawings. It checks the part numbering, asks for the paper, the
// parts' drawing settings and the confirmation of the drawing order, cuts the ordered parts into sheets and makes
// each sheet with MakeProcessingDrawings, then puts back the settings the sheets changed. Runs to its end at once.
#pragma once

#include "framework/ModelCommand.h"

#include <array>
#include <vector>

class CStoneAttr;

class CPartsDrawingCommand : public CModelCommand {
public:
    explicit CPartsDrawingCommand(int id = 37306);
    ~CPartsDrawingCommand() override;

    int OnCommand() override;
    int LoadSettings() override;
    int SaveSettings() override;

    // The rows to draw in drawing order: the checked rows of the parts list (a row's chosen variant in its place,
    // with the row's placement pattern), by parts per sheet and then upright before lying, equal ones in list order.
    static std::vector<CStoneAttr*> CollectRows();
    // The sheets of the ordered rows: up to the parts per sheet of consecutive rows that share it and the
    // orientation.
    struct Sheet {
        int parts = 1;
        int paperDir = 1;
        std::array<CStoneAttr*, 9> slots {};
    };
    static std::vector<Sheet> CutIntoSheets(const std::vector<CStoneAttr*>& rows);

    double m_dXsize = 297.0;
    double m_dYsize = 210.0;
    int m_nSize = 1;
    int m_nDir = 1;

private:
    // The dialogs; 1 when the generation is to start with the rows.
    int RunDialogs(std::vector<CStoneAttr*>& rows);
    void Generate(const std::vector<CStoneAttr*>& rows);
};
