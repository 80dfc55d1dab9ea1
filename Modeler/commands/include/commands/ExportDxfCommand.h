// CExportDxfCommand: writes the bodies of the current model into a DXF file chosen in a save dialog, with
// the DXF options stored in the settings. The file is replaced only when it was written whole.
#pragma once

#include "framework/ModelCommand.h"

class CExportDxfCommand : public CModelCommand {
public:
    explicit CExportDxfCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;

    // Writes the model to path; false (after a message) when the file was not written.
    static bool WriteFile(const CString& path);

private:
    // The options panel preset from the settings; OK puts its values into the settings and saves them.
    bool AskOptions();
};
