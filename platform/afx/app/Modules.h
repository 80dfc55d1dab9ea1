// Libraries loaded at run time: the resource library and the plug-ins. A library is named as the
// system names it ("KORVEN.DLL"); the file loaded is lib<name>.so ("libKORVEN.so"). A library
// already loaded under that name is shared.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

struct AfxModule;
using HMODULE = AfxModule*;

// Loads the library from the folder, or, without one, from the program's folder and then the
// system's library path. Null when it cannot be loaded.
HMODULE AfxLoadLibrary(const char* fileName, const char* folder = nullptr);
// Releases a library; its resources and entry points go when the last user releases it.
BOOL AfxFreeLibrary(HMODULE module);
// An entry point of the library by its exact name; null when it has none.
void* GetProcAddress(HMODULE module, const char* name);
// The platform's file name of a library the system names: "QpCONSOLE.DLL" -> "libQpCONSOLE.so".
CString AfxLibraryFileName(const char* fileName);
