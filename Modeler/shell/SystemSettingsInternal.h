// Helpers shared by the files that load and save the settings sections.
#pragma once

#include "AfxString.h"

class CRegistry;

// The running program's file name without its extension; empty when it cannot be found.
CString ExecutableName();

// Creates the folder (one level) when it does not exist; when it still does not exist the folder
// becomes the fallback.
void MakeFolderSure(CString& folder, const CString& fallback);

// Reads a double; a key that is missing or holds an empty text keeps the value.
void ReadDoubleSetting(CRegistry& registry, const char* section, const char* key, double* value);
