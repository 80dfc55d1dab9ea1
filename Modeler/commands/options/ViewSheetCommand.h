// The view sheet (36003): view mode, display switches, display attributes and display options of the command's
// view, opened on the display-switch page; the view redraws afterwards.
#pragma once

#include "framework/ModelCommand.h"

class CViewSheetCommand : public CModelCommand {
public:
    explicit CViewSheetCommand(int id = 36003) : CModelCommand(id) {}
    int OnCommand() override;
};
