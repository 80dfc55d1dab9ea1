// Commands whose class follows the selection mode they start in: each id registers one class per pick mode
// (1 body, 2 shell, 4 face, 8 edge, 16 vertex) and one class for every other mode, the start-up mode 0 (no
// mode chosen yet) among them; the factory's creator for the id makes the class of the application's
// current mode.
#pragma once

#include "framework/CommandFactory.h"

// Registers the creator of the id in the pick modes of the mask; the id's factory creator is CreateForPickMode.
void RegisterPickModeClass(int id, int modes, CommandCreator creator);
// Registers the creator of the id in every mode that has no class of its own.
void RegisterOtherModesClass(int id, CommandCreator creator);
// The command of the id's class for the current pick mode, null when neither the mode nor the other modes have
// one.
CModelCommand* CreateForPickMode(int id);
