// Temporary files a caller owns from the start.
#pragma once

#include "Helper.h"

// A free name made as MakeTempFileName makes it, the file created empty, exclusively and never
// through a link; FALSE, folder unchanged, when the file cannot be created.
BOOL CreateTempFile(CString& folder, const char* extension, const char* prefix);
