// The stone templates of File New: a blank sheet, a site, and the deformed parts of a 和型 three-tier grave and
// a 洋型 with a rounded top, each with its description and its 128 x 128 picture.
#pragma once

#include "AfxString.h"

class PresetProgram;

// Writes them into the folder (ending with "/"); false at the first that cannot be made.
bool WriteStoneTemplates(PresetProgram& program, const CString& folder);
