/*
 * Defines the shared g_settingsNeighbours, whose showShelfbook callback CSystemSettings calls.
 */
#include "shell/SettingsNeighbours.h"

SettingsNeighbours g_settingsNeighbours;
