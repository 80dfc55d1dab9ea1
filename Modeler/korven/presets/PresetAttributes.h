// The attribute lists a shop starts with: the usual group and part names of a grave, the Japanese and imported
// granites it buys, and the finishes it works.
#pragma once

#include "stone/StoneAttr.h"

CAttributeFormat PresetAttributeFormat();
