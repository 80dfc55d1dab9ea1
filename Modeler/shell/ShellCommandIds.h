// The commands whose running the frame, the view and the document watch for.
#pragma once

#include "AfxTypes.h"

// The live camera sheet and the customisation dialog, while which nearly nothing may start.
constexpr UINT kCameraSheet = 36002;
constexpr UINT kCustomize = 36006;
// The stone template editor, which no key ends and which must end before the program may.
constexpr UINT kTemplateEditor = 37327;
