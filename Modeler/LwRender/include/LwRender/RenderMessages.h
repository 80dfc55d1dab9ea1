// The application's two registered render messages, registered when the program starts.
#pragma once

#include "AfxTypes.h"

// Posted (both parameters 0) to a view that shall execute its render.
extern UINT g_nRenderDoExecute;
// Sent (both parameters 0) to the window of the window driver when a render's output closes.
extern UINT g_nRenderingDone;
