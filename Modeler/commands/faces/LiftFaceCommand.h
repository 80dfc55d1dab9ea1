// CLiftFaceCommand (33200): faces of a solid or sheet moved out (or in) along their normal by a length typed on the
// parameter sheet's length page, or along a displacement: two picked points or a vector typed on the vector page.
// Argument 1 takes a shell (all its faces), a face set or one face by the selection mode.
#pragma once

#include "FaceCommand.h"

#include <optional>

class CLiftFaceCommand : public CFaceCommand {
public:
    explicit CLiftFaceCommand(int id = 33200);
    ~CLiftFaceCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnParamInput(int code) override;

    // The kernel text of the picks and the typed value; none when a number would be written non-finite.
    std::optional<CString> CommandText();

    int m_nPropertyPage = 0;
    double m_dLength = 0.0;

};
