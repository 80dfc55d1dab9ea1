/*
 * Runs both start-up steps even when the first fails, and reports no output as open.
 */
#include "LwStartup.h"

#include "lw/li.h"

int InitializeLightWorks()
{
    const int core = LaInitialiseCore();
    return core | LiOpenGLInitialise();
}

void TerminateLightWorks()
{
    LiSystemTerminate();
}

int IsRenderOutputOpen()
{
    return 0;
}
