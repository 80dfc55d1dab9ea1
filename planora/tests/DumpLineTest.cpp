/*
 * Checks that a formatted dump line is indented by its level, written in CP932, ended by a newline
 * and cut when too long. Each test writes a temporary file and compares its raw bytes.
 */
#include "DumpLine.h"
#include "StdioFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileText(const std::string& path)
{
    // Binary mode keeps line ends and double-byte characters as written.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(DumpLine, IndentsFormatsAndEndsTheLine)
{
    const std::string path = testing::TempDir() + "dump-line.txt";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        DumpLine(2, file, "有効%d", 1);
        // Level 2 gives four spaces. The literal is split before the 1, which would otherwise be
        // read as part of the hex escape.
        EXPECT_EQ(FileText(path), "    \x97\x4C\x8C\xF8" "1\n");   // flushed at once
        WriteDumpLine(0, file, "%s", "x");
    }
    EXPECT_EQ(FileText(path), "    \x97\x4C\x8C\xF8" "1\nx\n");
    std::remove(path.c_str());
}

TEST(DumpLine, ALongLineIsCutOnACharacterBoundary)
{
    const std::string path = testing::TempDir() + "dump-long.txt";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // 8190 bytes and a double-byte character: the character would end at byte 8192.
        DumpLine(0, file, "%s%s", std::string(8190, 'a').c_str(), "図");
        DumpLine(0, file, "%s", std::string(20000, 'b').c_str());
    }
    const std::string text = FileText(path);
    // A line holds at most 8191 bytes before its newline; half a character is never written.
    EXPECT_EQ(text, std::string(8190, 'a') + "\n" + std::string(8191, 'b') + "\n");
    std::remove(path.c_str());
}
