// The display side's copy of the settings: the display lists, the mirror's tessellation and new 3D
// dimensions read g_displaySettings and CDimension3D::newStyle, the render data g_strDataFolder and
// g_renderDataSettings, all of which lie below the settings object.
#pragma once

class CSystemSettings;

// Copies the state attributes, colour table, "Poly" values, drag preview, axis indicator size, length
// digits and unit, the "3D Dimension" values, the user data folder and the material and texture folders;
// called at start-up and whenever the settings change.
void ApplySettingsToDisplay(const CSystemSettings& settings);
