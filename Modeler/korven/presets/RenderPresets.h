// The render catalogue a shop starts with, every item marked as installed with the catalogue: a material for each
// stone of the attribute lists with a texture picture made from seeded noise in that stone's colours and grain,
// the light set of a clear day (the sun and a fill light), and two environments (a sky for the screen, plain
// white for print).
#pragma once

#include "AfxString.h"

class PresetProgram;

// Writes them below the installed data folder (ending with "/"), the thumbnails rendered in a document of the
// program; false at the first that cannot be made.
bool WriteRenderPresets(PresetProgram& program, const CString& dataFolder);
