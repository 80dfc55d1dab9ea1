// The parts list commands: the parts list (37307), renumbering (37312) and the parts-list output items
// (37305) build the list and run its dialogs; the numbering check step that the drawing and estimate
// commands run before they use the list. Each runs to its end at once.
#pragma once

#include "framework/ModelCommand.h"

class ICommandDocument;

// Builds the parts list and checks its numbering; on a failed check shows which part to look at, builds
// the list for renumbering and opens the parts list dialog, whose numbers OK writes to the parts' first shells.
// 1 when the numbering holds or was corrected, 0 when the dialog was cancelled.
int CheckPartNumbering(ICommandDocument& document, int commandId);

class CPartsListEditCommand : public CModelCommand {
public:
    explicit CPartsListEditCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
using CPartsRenumberCommand = CPartsListEditCommand;

// CStoneFormSheetCommand (37311): the stone-form sheet on the parts list's settings; OK copies them back and puts
// the volume word ("切" or "才") into the cut-count titles of the parts-list CSV.
class CStoneFormSheetCommand : public CModelCommand {
public:
    explicit CStoneFormSheetCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

// CCommand37301: the attribute item lists on a copy of the attribute format; OK takes them over, writes the
// attribute format file and keeps the part-number continuation switch.
class CCommand37301 : public CModelCommand {
public:
    explicit CCommand37301(int id) : CModelCommand(id) {}
    int OnCommand() override;
};

class CPartsListColumnsCommand : public CModelCommand {
public:
    explicit CPartsListColumnsCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
