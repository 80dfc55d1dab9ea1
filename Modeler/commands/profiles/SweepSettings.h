// The settings the sweeps of profiles and of faces keep under their command's key: the sweep mode and the
// scales at the path's start and end.
#pragma once

// Reads the three values, each its default (mode 2, scales 1) where the key holds none.
void LoadSweepSettings(const char* key, int& mode, double& startScale, double& endScale);
void SaveSweepSettings(const char* key, int mode, double startScale, double endScale);
