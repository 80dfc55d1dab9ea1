// Readers of the annotation sections of the 2D settings file. Each starts from the built-in values and replaces
// a field only when its key is present and the value passes the field's test; a rejected value leaves the
// built-in one.
#pragma once

#include "2D/AnnotationAttributes.h"

class CIniFile;

// Section "Dimension": lengths and sizes above 1e-6 ("StrPitch" and "StrOffset" above -1e-6, "TopDistance" and
// "LegDistance" not negative), whole numbers not negative, "ShiftJis" 0 or 1, "Font" any non-empty name;
// "AttrValid" is 1 afterwards.
tagDimAttr ReadDimensionSettings(const CIniFile& settings);
// Section "PICKUP": lengths and sizes above 1e-6, whole numbers not negative, "PickUpShiftJis" 0 or 1,
// "PickUpFont" any non-empty name.
tagLeaderAttr ReadLeaderSettings(const CIniFile& settings);
// Section "Balloon": "Radius" above 1e-6, else 5; "LineWidth" 0 to 4, else 2, and 0 when the key is missing;
// "Color" (hexadecimal) and "Circle" only when present.
Dr2dBalloonSettings ReadBalloonSettings(const CIniFile& settings);
