// Load and Save of one section of a configuration file, for the settings panels: the user picks a
// configuration file (*.cfg), which becomes the settings' file while the section is read or written, and
// the settings' own file is restored afterwards.
#pragma once

#include "AfxTypes.h"

#include <functional>

class CWnd;

// TRUE when a file was chosen and the section read from it into the settings' stored values.
BOOL LoadConfigurationSection(CWnd* parent, const std::function<void()>& read);
// TRUE when a file was chosen and the section written into it from the settings' stored values.
BOOL SaveConfigurationSection(CWnd* parent, const std::function<void()>& write);
