// CStdioFile: a text file. Its text is in the system code page: WriteString writes the CP932 form
// of the (UTF-8) text as it stands; lines end with a line feed alone.
#pragma once

#include "File.h"

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(const char* path, UINT openFlags) : CFile(path, openFlags) {}

    void WriteString(const char* text);
};
