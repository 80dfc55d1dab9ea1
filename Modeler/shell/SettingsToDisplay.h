// The display side's copy of the settings: the display lists, the mirror's tessellation and new 3D
// dimensions read g_displaySettings and CDimension3D::newStyle, which lie below the settings object.
#pragma once

class CSystemSettings;

// Copies the state attributes, colour table, "Poly" values, drag preview, axis indicator size, length
// digits and unit, user data folder and the "3D Dimension" values; called at start-up and whenever
// the settings change.
void ApplySettingsToDisplay(const CSystemSettings& settings);
