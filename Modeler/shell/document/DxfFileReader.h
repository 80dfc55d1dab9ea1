// The 3D document's DXF reader: the DXF plug-in translates the file into a temporary kernel file, which the
// document reads into a new kernel model. What keeps the plug-in from translating is told: a folder or pipe as what
// it is, a version the plug-in does not read, a file past the reader's bounds, any other failure.
#pragma once

class CModelerDoc;

// 1 when the model was read; 0, after telling the user, when it was not.
int ReadDxfFile(CModelerDoc& document, const char* path);
