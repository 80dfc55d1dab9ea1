// The line writer of every DebugDump of the library: indent times two spaces, the text formatted
// printf-style, a line feed, then the file is flushed. A text longer than 8191 bytes (its CP932
// form) is cut on a character boundary.
#pragma once

class CStdioFile;

void DumpLine(int indent, CStdioFile& file, const char* format, ...) __attribute__((format(printf, 3, 4)));
inline constexpr auto& WriteDumpLine = DumpLine;
