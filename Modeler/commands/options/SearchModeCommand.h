// The search mode (36000): the 2D and 3D pick filters and the pick aperture in the search mode sheet, opened on
// the page of the running main command's side. OK makes the words the live filters and the aperture the stored
// one; OK and Apply give the running main command the word of its side.
#pragma once

#include "framework/ModelCommand.h"

class CCommand36000 : public CModelCommand {
public:
    explicit CCommand36000(int id = 36000) : CModelCommand(id) {}
    int OnCommand() override;
};
