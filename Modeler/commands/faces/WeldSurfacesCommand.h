// CWeldSurfacesCommand (33211): the surfaces of a body, of one or several shells or of one or several faces welded
// within a curve and a surface tolerance, optionally after setting a uniform knot interval; the values on
// CDlgWeldSurfaces, which the parameter-sheet item opens.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CWeldSurfacesCommand : public CModelCommand {
public:
    explicit CWeldSurfacesCommand(int id = 33211);
    ~CWeldSurfacesCommand() override;

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int ToggleParamSheet() override;

    // The weld text; none when a number would be written non-finite.
    std::optional<CString> CommandText();

    double m_dCurveTolerance = 0.001;
    double m_dSurfaceTolerance = 0.1;
    int m_nWeldMode = 1;
    int m_bUniform = 0;
    double m_dKnotInterval = 0.01;

private:
    void AskElements();

    CPickArgument m_elements;
};
