#include "DumpLine.h"

#include "AfxString.h"
#include "Cp932.h"
#include "StdioFile.h"

#include <cstdarg>

namespace {

// The line buffer of 8192 bytes holds the text and its terminator.
constexpr int kLongestText = 8191;

}  // namespace

void DumpLine(int indent, CStdioFile& file, const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    for (int i = 0; i < indent; ++i) file.WriteString("  ");
    file.WriteString(Cp932Truncate(text, kLongestText).c_str());
    file.WriteString("\n");
    file.Flush();
}
