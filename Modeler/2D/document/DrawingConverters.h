// The launchers of the drawing-file converters: Dxf2Qdw when a DXF or DWG file is opened, Qdw2Dxf when a drawing
// is saved as one. Each runs its program from the program folder with the two paths as arguments, waits for
// it on the user-interface thread under the wait cursor, and reports a failure in a message.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

// The program of that name in the folder of the running program.
CString GetConverterPath(const char* name);

// TRUE when the program ran and exited with 0; else FALSE after a message.
BOOL RunQdw2Dxf(const char* source, const char* target);
BOOL RunDxf2Qdw(const char* source, const char* target);

// The same with the program given.
BOOL RunQdw2DxfProgram(const CString& program, const char* source, const char* target);
BOOL RunDxf2QdwProgram(const CString& program, const char* source, const char* target);

// The message of a code Dxf2Qdw ended with (not 0).
CString Dxf2QdwMessage(int code);
