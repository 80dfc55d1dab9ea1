// The help files in the user data folder: each lives as a stored ".CH_" file and, while in use, as
// a ".CHM" copy beside it.
#pragma once

#include "AfxString.h"

// Turns the help files back and copies the ones in use: the help folder is "HELP" inside the user
// data folder when it exists, else that folder itself. With the deformed-part templates (QpSTR)
// available its V1 help is in use, else its V0 help. Failures are skipped one by one.
void InstallHelpFilesIn(const CString& userFolder, bool deformedPartTemplates);
