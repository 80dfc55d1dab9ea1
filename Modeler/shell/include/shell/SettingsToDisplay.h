// The display side's copy of the settings: the display lists, the mirror's tessellation and new 3D
// dimensions read g_displaySettings and CDimension3D::newStyle, the render data g_strDataFolder and
// g_renderDataSettings, all of which lie below the settings object.
#pragma once

class CGLViewport;
class CSystemSettings;

// Copies the state attributes, colour table, "Poly" values, drag preview, axis indicator size, length
// digits and unit, the "3D Dimension" values, the user data folder and the material and texture folders;
// called at start-up and whenever the settings change.
void ApplySettingsToDisplay(const CSystemSettings& settings);

// A viewport of a 3D view takes the settings' display options: option 1 from "3DWIRE Extention",
// option 2 from "2DWIRE Extention", "Alpha Blend", display switches 0 to 18 (19 and 20 keep theirs),
// the grid and the default camera, which then recomputes its view.
void ApplySettingsToViewport(const CSystemSettings& settings, CGLViewport& viewport);
