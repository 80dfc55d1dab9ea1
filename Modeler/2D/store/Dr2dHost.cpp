/*
 * Keeps one host for the whole program: Current falls back to a default host, and Install returns
 * the previous pointer so that it can be restored.
 */
#include "2D/Dr2dHost.h"

#include "2D/CDR2D_Layer.h"

int g_bDrawingFromModel = 0;

namespace {

Dr2dHost g_defaultHost;
Dr2dHost* g_pHost = nullptr;

}  // namespace

Dr2dHost& Dr2dHost::Current()
{
    return g_pHost ? *g_pHost : g_defaultHost;
}

Dr2dHost* Dr2dHost::Install(Dr2dHost* pHost)
{
    Dr2dHost* pPrevious = g_pHost;
    g_pHost = pHost;
    return pPrevious;
}

std::vector<std::unique_ptr<CDR2D_Layer>> Dr2dHost::CreateSettingsGuideLayers() const
{
    return {};
}
