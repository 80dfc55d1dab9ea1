// The target of an export command: the save dialog of a file kind, opened in the kind's remembered folder
// under the command's prompt; on OK the folder is remembered and the writing prompt and busy cursor shown.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CModelCommand;

// Asks for the file; false when the dialog was cancelled. The caller writes, then calls EndExportWriting.
bool AskExportTarget(CModelCommand& command, int fileKind, int filterKind, UINT title, CString& path);
// The writing prompt and the wait cursor, which EndExportWriting takes back.
void BeginExportWriting(CModelCommand& command);
void EndExportWriting();
