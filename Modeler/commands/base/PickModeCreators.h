// Commands whose class follows the selection mode they start in: each id registers one class per pick mode
// (1 body, 2 shell, 4 face, 8 edge, 16 vertex), and the factory's creator for the id makes the class of the
// application's current mode, nothing for a mode without one.
#pragma once

#include "CommandFactory.h"

// Registers the creator of the id in the pick modes of the mask; the id's factory creator is CreateForPickMode.
void RegisterPickModeClass(int id, int modes, CommandCreator creator);
// The command of the id's class for the current pick mode, null when the mode has none.
CModelCommand* CreateForPickMode(int id);
