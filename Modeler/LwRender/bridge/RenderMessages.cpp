/*
 * Registers two window messages by name; Windows gives equal names equal numbers.
 */
#include "LwRender/RenderMessages.h"

#include "WinMessages.h"

UINT g_nRenderDoExecute = RegisterWindowMessage("RENDER_DO_EXECUTE");
UINT g_nRenderingDone = RegisterWindowMessage("RENDERING_DONE");
