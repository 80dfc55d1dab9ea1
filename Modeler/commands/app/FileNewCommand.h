// File New: asks how the new work starts (unless the start-up command line is being processed or the
// program runs for a client), then makes the new 3D document with or without its project information,
// or from a stone template, or runs the open dialog. 30000 ends at once.
#pragma once

#include "AfxString.h"
#include "ModelCommand.h"

class CModelerDoc;

// The kind a stone template's text names after "@TYPE@": 0 blank sheet ("白紙"), 1 site ("敷地"),
// 2 deformed part ("変形部材"); -1 for an unreadable file, no type or another text.
int ReadStoneTemplateKind(const CString& path);

class CFileNewCommand : public CModelCommand {
public:
    explicit CFileNewCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;

private:
    // The project information dialog for the new document, again after each failed template flow;
    // false when the user cancelled it.
    bool RunProjectInformation(CModelerDoc& document, bool fromTemplate);
    // The template chosen and its kind read; true when the new document may stay as it is.
    bool RunTemplateFlow();
};
