// CDisplaySettings: what a display list takes over from the system settings when it is reset, and the
// settings values its drawing reads: the 19 state attributes, the 25-entry colour table (COLORREF
// 0x00BBGGRR), the curve-division values that loops also tessellate with, the drag-preview style, the
// axis-indicator size option and the digits and unit of dimension labels (the user data folder that the
// render data reads is g_strDataFolder, RenderDataSettings.h). The application keeps g_displaySettings
// in step with its system settings (at start-up and whenever the settings dialog changes them); the
// values below stand until it does.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Lib/DisplayAttributes.h"

constexpr int kColorTableSize = 25;

struct CDisplaySettings {
    CAttribute stateAttributes[DA_COUNT];
    COLORREF colorTable[kColorTableSize] = {};
    int divisionMethod = 1;           // "Poly Mode"
    int divisionCount = 8;            // "Poly Number"
    double divisionTolerance = 3.03;  // "Poly Tolerance"
    int dragPreviewStyle = 0;         // 2: a dragged body is shown solid, through drag lists
    int axisIndicatorSize = 0;        // size preset of the axis indicator, 0 to 2
    int dimensionDecimals = 2;
    int unitDisplay = 0;
    double unitFactor = 1.0;
};

extern CDisplaySettings g_displaySettings;
