#include "RenderMessages.h"

#include "WinMessages.h"

const UINT g_nRenderDoExecute = RegisterWindowMessage("RENDER_DO_EXECUTE");
const UINT g_nRenderingDone = RegisterWindowMessage("RENDERING_DONE");
