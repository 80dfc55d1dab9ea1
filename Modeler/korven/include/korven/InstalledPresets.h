// What the program folder holds for a fresh user data folder: the attribute lists and the tree of catalogue
// items, stone templates and standard accessories that the build makes beside the program.
#pragma once

#include "AfxString.h"

// The attribute lists read while the user data folder has no attribute format file of its own.
CString InstalledAttributeFile(const CString& programFolder);
// The tree copied into the user data folder, laid out as that folder is.
CString InstalledUserDataFolder(const CString& programFolder);

// Copies each file of the installed tree that the user data folder lacks to the same place in it; files the
// user already has, changed or not, are kept. A file that cannot be copied is skipped.
void InstallPresetsIn(const CString& installedFolder, const CString& userFolder);
