// The library's own strings: the font names of 1 Mincho face, 2 its vertical form, 3 the
// stroke-font name, 4 its vertical form, 5 Gothic face, 6 its vertical form, 7 the Mincho marker.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

constexpr UINT IDS_PLANORA_STROKE_FONT = 3;
constexpr UINT IDS_PLANORA_STROKE_FONT_VERTICAL = 4;

// The string from the library's own set, whatever set the program has chosen; empty when it has
// none of that id.
CString LoadPlanoraString(UINT id);
