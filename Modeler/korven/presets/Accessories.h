// The standard accessories of a grave as variable parts, each with its 96 x 96 thumbnail: a pair of 花立, a
// 水鉢, a 香炉, a 塔婆立, a 墓誌 and a piece of 外柵. Each part's base point is its bottom centre.
#pragma once

#include "AfxString.h"

class PresetProgram;

// Writes them into the catalogue folder (ending with "/"); false at the first that cannot be made.
bool WriteAccessories(PresetProgram& program, const CString& folder);
