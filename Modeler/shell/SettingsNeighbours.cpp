#include "SettingsNeighbours.h"

SettingsNeighbours g_settingsNeighbours;
