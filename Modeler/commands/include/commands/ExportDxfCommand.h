// CExportDxfCommand: writes the bodies of the current model into a DXF file chosen in a save dialog, with
// the DXF options stored in the settings. The file is replaced only when it was written whole. In 2D mode
// the user first picks the element whose plane becomes the drawing plane.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CExportDxfCommand : public CModelCommand {
public:
    explicit CExportDxfCommand(int id);
    int OnCommand() override;
    CPickArgument* GetArgument(int index) override;
    void NextStep(unsigned code) override;
    int GetContextMenuRow() override;

    // Writes the model to path; false (after a message) when the file was not written.
    static bool WriteFile(const CString& path);

private:
    // The options panel preset from the settings; OK puts its values into the settings and saves them.
    bool AskOptions();
    // The file and the options asked, then the model written; in 2D mode onto the plane of the picked
    // element, through a frame made current for the writing alone. Ends the command.
    void Apply();
    void ShowArgumentPrompt();

    CPickArgument m_arg;
};
