/*
 * Loads and saves the sweep's mode and two scales under the caller's registry key, using the same
 * value names both ways.
 */
#include "SweepSettings.h"

#include "Registry.h"

void LoadSweepSettings(const char* key, int& mode, double& startScale, double& endScale)
{
    CRegistry registry;
    // Overwrites whatever the caller passed in, before the registry is read.
    mode = 2;
    startScale = 1.0;
    endScale = 1.0;
    registry.ReadInt(key, "Mode", &mode);
    registry.ReadDouble(key, "Start Scale", &startScale);
    registry.ReadDouble(key, "End Scale", &endScale);
}

void SaveSweepSettings(const char* key, int mode, double startScale, double endScale)
{
    CRegistry registry;
    registry.WriteInt(key, "Mode", mode);
    registry.WriteDouble(key, "Start Scale", startScale);
    registry.WriteDouble(key, "End Scale", endScale);
}
