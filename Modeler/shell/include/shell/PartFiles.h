// What the part commands share about part files: the thumbnail beside a part, the working copies the kit
// reads and writes instead of the part files themselves, and telling the catalogue of a saved part's folder.
#pragma once

#include "AfxString.h"

// The thumbnail of a part: same folder and base name, extension ".BMP", or the bitmap it has beside it in another case.
CString ThumbnailPathOf(const CString& partPath);
// A copy of the part in the temporary folder with the part's own extension, made writable; empty when it
// cannot be made.
CString MakeWorkingCopy(const CString& partPath);
// A new temporary file name with the extension (".wjf", ".wjp").
CString MakeWorkingName(const char* extension);
// The name of the folder holding the part (its last folder).
CString PartFolderName(const CString& partPath);
// After a part was saved into the folder: the catalogue's tab of a folder directly under its root lists it again
// or is added; of any other folder the user is told that it is no parts folder.
void TellCatalogueOfSavedPart(const CString& folder);
