// The settings file "vistabook.ini" beside the program (AppState().IniFilePath): CP932 text read and
// written through the profile functions, values read up to 255 characters.
#pragma once

#include "AfxString.h"

// TRUE when the value read is not empty; a missing key reads as empty text.
bool ReadIniValue(const char* section, const char* key, CString& value);
void WriteIniValue(const char* section, const char* key, const char* value);
// Writes the value only when the key reads as empty text.
void WriteIniDefault(const char* section, const char* key, const char* value);
// Every default of the settings, in file order: the "Vistabook" keys, then "PresenItem0" to "PresenItem3".
void WriteStartupDefaults();

// The built-in list of display kinds and the mask that shows all of them.
extern const char* const kDefaultDisplayKinds;
constexpr const char* kDefaultDisplayMask = "255";
