/*
 * Turns UTF-8 text into CP932 bytes for the inherited Write, null counting as empty.
 */
#include "StdioFile.h"

#include "Cp932.h"

#include <string>

void CStdioFile::WriteString(const char* text)
{
    const std::string bytes = Cp932FromUtf8(text ? text : "");
    Write(bytes.data(), UINT(bytes.size()));
}
