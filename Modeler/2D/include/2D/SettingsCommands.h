// The 2D view's settings commands: each opens its sheet over the command that runs, with the active view
// as the parent, and redraws the view after OK.
#pragma once

// Registers the classes of the settings ids with the 2D command factories.
void RegisterDrawingSettingsCommands();
