// Radio groups of consecutive ids that stand for the values 0, 1, 2, ... of a field. A value that
// belongs to no button shows none checked and is kept until the user checks one.
#pragma once

#include "Dialog.h"

void ShowRadioIndex(CDialog& dialog, int firstId, int lastId, int value);
// The checked button's index into value; value unchanged when none is checked.
void ReadRadioIndex(const CDialog& dialog, int firstId, int lastId, int& value);
