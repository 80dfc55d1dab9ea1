/*
 * Keeps a deformation template in files that share one base name: functions with their commands as
 * keyword lines, a free text, and a bitmap. SetPaths derives the file paths and has to come before
 * loading or saving, which give 0 on an empty path. LoadTemplate goes through the keyword lines
 * with a reader that can take one line back, and SaveTemplate writes the same form. Text is held
 * as UTF-8 in memory and as CP932 in the files.
 */
#include "stone/DeformTemplate.h"

#include "Cp932.h"
#include "FileReplace.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// A line of nothing but blanks gives an empty string.
std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// The template's lines, trimmed, in the program's text form.
class CTemplateLines {
public:
    // Reads the whole file at once, so no file stays open while the lines are taken.
    explicit CTemplateLines(const char* path)
    {
        std::string bytes;
        m_bOpen = AfxReadRegularFile(path, bytes) == 0;
        m_in.str(std::move(bytes));
    }
    bool IsOpen() const { return m_bOpen; }
    // The next line; false at the end of the file.
    bool Next(std::string& line)
    {
        // A line put back is already trimmed and converted. ReadBlock puts back keyword lines
        // only, so it does not count as empty.
        if (m_bPending) {
            line = m_strPending;
            m_bPending = false;
            m_bEmptyInFile = false;
            return true;
        }
        std::string raw;
        if (!std::getline(m_in, raw)) return false;
        // This is judged before trimming, since a line holding just a tab is empty afterwards too.
        // getline cuts at the line feed, so an empty CR LF line arrives as a lone "\r".
        m_bEmptyInFile = raw.empty() || raw == "\r";
        line = Utf8FromCp932(Trimmed(raw));
        return true;
    }
    // Whether the line read last held nothing but its line end in the file (a blank line holds a tab).
    bool WasEmptyInFile() const { return m_bEmptyInFile; }
    // The line read last is read again next.
    void PutBack(const std::string& line)
    {
        // There is room for one line; it has to be read again before another is put back.
        m_strPending = line;
        m_bPending = true;
    }

private:
    std::istringstream m_in;
    bool m_bOpen = false;
    std::string m_strPending;
    bool m_bPending = false;
    bool m_bEmptyInFile = false;
};

// Writes at the index just past the end and relies on ElementAt to extend the array.
void Append(CIdArray& ids, const CId& id) { ids.ElementAt(ids.GetSize()) = id; }

// The lines up to the next keyword line go to the block; the keyword is read again.
template <class Take>
void ReadBlock(CTemplateLines& lines, Take take)
{
    std::string line;
    while (lines.Next(line)) {
        if (!line.empty() && line[0] == '@') {
            lines.PutBack(line);
            return;
        }
        take(line);
    }
}

// The order counts: the same ids in another order are not equal.
bool SameIds(const CIdArray& a, const CIdArray& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!a.GetAt(i).IsEqual(b.GetAt(i))) return false;
    return true;
}

// Leading blanks stay, so an indented text keeps its indentation.
std::string TrimmedRight(const std::string& line)
{
    const auto last = line.find_last_not_of(" \t\r\n");
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

// The lines of a text split at "\n", each without its trailing blanks; a text ending in a line end has
// no empty line after it, and an empty text is one empty line.
std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        lines.push_back(TrimmedRight(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // "a\nb\n" splits into "a", "b" and an empty piece, which is removed here. A lone "\n" still
    // leaves one empty line.
    if (lines.size() > 1 && !text.empty() && text.back() == '\n') lines.pop_back();
    return lines;
}

// Replaces the file at path by the bytes, the old file staying whole until the new one is written; false when
// it cannot be made or written whole.
bool ReplaceFile(const CString& path, const std::string& bytes)
{
    return !path.IsEmpty() && AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size());
}

// Body 3 and entity 12 after the word ループ give a tab and "ループ3-12"; ReadTemplateReference takes
// the numbers out again.
std::string Reference(const char* word, const CId& id)
{
    char line[64];
    std::snprintf(line, sizeof line, "\t%s%d-%d\r\n", word, id.body, id.entity);
    return line;
}

// A format with fewer than three fields ignores the spare values, which is how the magnification
// uses it.
std::string FormattedLine(const char* format, double a, double b = 0.0, double c = 0.0)
{
    char line[400];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

// Lowest byte first, so 00 10 00 00 gives 4096. The caller must make sure that four bytes exist
// from the given place.
DWORD ReadDword(const std::vector<BYTE>& bytes, std::size_t at)
{
    return DWORD(bytes[at]) | DWORD(bytes[at + 1]) << 8 | DWORD(bytes[at + 2]) << 16 | DWORD(bytes[at + 3]) << 24;
}

// A bitmap file has a file header of 14 bytes and an info header of 40, and its pixels follow at
// 54. In the block in memory they start at 58, so SaveBitmap has to close the gap.
constexpr std::size_t kBitmapHeaders = 54;
constexpr std::size_t kBlockPixels = 58;

}  // namespace

// Type and ids must match exactly; direction and magnification may differ by up to dbEps in each
// value.
bool CDeformCommand::IsEqual(const CDeformCommand& other) const
{
    if (m_nType != other.m_nType || !SameIds(m_aShells, other.m_aShells) || !SameIds(m_aLoops, other.m_aLoops))
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(m_vDirection[i] - other.m_vDirection[i]) > dbEps) return false;
    return std::fabs(m_dMagnification - other.m_dMagnification) <= dbEps;
}

CDeformFunction::CDeformFunction(const CDeformFunction& other) { *this = other; }

// Each command is copied into an object of its own, so changing one function's commands leaves the
// other's alone.
CDeformFunction& CDeformFunction::operator=(const CDeformFunction& other)
{
    // Without this test, assigning a function to itself would clear the commands before they are
    // copied.
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_aDimension = other.m_aDimension;
    m_strComment = other.m_strComment;
    m_aCommands.clear();
    for (const auto& command : other.m_aCommands) m_aCommands.push_back(std::make_unique<CDeformCommand>(*command));
    return *this;
}

bool CDeformFunction::IsEqual(const CDeformFunction& other) const
{
    if (m_strName != other.m_strName || m_strComment != other.m_strComment ||
        !SameIds(m_aDimension, other.m_aDimension) || m_aCommands.size() != other.m_aCommands.size())
        return false;
    for (std::size_t i = 0; i < m_aCommands.size(); ++i)
        if (!m_aCommands[i]->IsEqual(*other.m_aCommands[i])) return false;
    return true;
}

// Takes the first number as the body and the number after the next dash as the entity, whatever
// word stands in front: "ループ3-12" gives body 3 and entity 12. Without a digit the id stays as
// constructed; without a dash only the body is set.
CId ReadTemplateReference(const CString& line)
{
    const std::string text = line.c_str();
    CId id;
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return id;
    id.body = std::atoi(text.c_str() + digit);
    const auto dash = text.find('-', digit);
    if (dash != std::string::npos) id.entity = std::atoi(text.c_str() + dash + 1);
    return id;
}

void CDeformTemplate::Clear()
{
    m_strTitle.Empty();
    m_strStrPath.Empty();
    m_strTxtPath.Empty();
    m_strBmpPath.Empty();
    m_strModelPath.Empty();
    m_aFunctions.clear();
    m_strText.Empty();
    m_aBitmap.clear();
}

// The title is the file's base name, whichever extension the given path has.
void CDeformTemplate::SetPaths(const CString& path)
{
    CString drive, folder, name;
    SplitPath(path.c_str(), &drive, &folder, &name, nullptr);
    m_strTitle = name;
    MakePath(m_strStrPath, drive.c_str(), folder.c_str(), name.c_str(), ".STR");
    MakePath(m_strTxtPath, drive.c_str(), folder.c_str(), name.c_str(), ".TXT");
    MakePath(m_strBmpPath, drive.c_str(), folder.c_str(), name.c_str(), ".BMP");
    MakePath(m_strModelPath, drive.c_str(), folder.c_str(), name.c_str(), ".WJL");
}

// Adds the functions it reads to those already held, so Clear belongs before loading into a used
// template. Lines that are no known keyword, such as the version and type block, are passed over.
// Returns 0 only when the file cannot be read.
int CDeformTemplate::LoadTemplate()
{
    if (m_strStrPath.IsEmpty()) return 0;
    CTemplateLines lines(m_strStrPath.c_str());
    if (!lines.IsOpen()) return 0;
    // A keyword without the function or command it belongs to is skipped with its values.
    CDeformFunction* function = nullptr;
    CDeformCommand* command = nullptr;
    // These take the values of keywords that have no owner, so the branches below need no null
    // checks.
    CDeformFunction scratchFunction;
    CDeformCommand scratchCommand;
    std::string line;
    while (lines.Next(line)) {
        // Bound anew for each line, because the branches below change which function and command
        // are current.
        CDeformFunction& current = function ? *function : scratchFunction;
        CDeformCommand& move = command ? *command : scratchCommand;
        if (line == "@FUNCTION@") {
            auto made = std::make_unique<CDeformFunction>();
            if (lines.Next(line)) made->m_strName = line;
            // The pointer is taken before the move and stays good when the vector grows, as the
            // function itself does not move in memory.
            function = made.get();
            // Otherwise a direction or shell ahead of the new function's first command would go to
            // the previous function's last one.
            command = nullptr;
            m_aFunctions.push_back(std::move(made));
        } else if (line == "@DIMENSION@") {
            for (int i = 0; i < 2 && lines.Next(line); ++i) Append(current.m_aDimension, ReadTemplateReference(line));
        } else if (line == "@COMMENT@") {
            // The empty line that ends a function is no comment line; an empty comment line holds a tab.
            ReadBlock(lines, [&](const std::string& text) {
                if (!lines.WasEmptyInFile()) current.m_strComment += text + "\r\n";
            });
        } else if (line == "@COMMAND@") {
            auto made = std::make_unique<CDeformCommand>();
            // 移動 is type 1; other words give 0, and SaveTemplate leaves such commands out.
            if (lines.Next(line)) made->m_nType = line == "移動" ? 1 : 0;
            // Outside a function the new command is discarded, and its values go to the scratch
            // command.
            command = function ? made.get() : nullptr;
            if (function) function->m_aCommands.push_back(std::move(made));
        } else if (line == "@SHELL@") {
            ReadBlock(lines, [&](const std::string& text) { Append(move.m_aShells, ReadTemplateReference(text)); });
        } else if (line == "@LOOP@") {
            ReadBlock(lines, [&](const std::string& text) { Append(move.m_aLoops, ReadTemplateReference(text)); });
        } else if (line == "@DIRECTION@") {
            if (!lines.Next(line)) break;
            const char* at = line.c_str();
            // atof stops at the comma, and the next value starts behind it. "1.5,0,-2" gives 1.5,
            // 0 and -2; with a comma missing, the text runs out and the remaining components
            // become 0.
            for (double& component : move.m_vDirection) {
                component = std::atof(at);
                const char* comma = std::strchr(at, ',');
                at = comma ? comma + 1 : at + std::strlen(at);
            }
        } else if (line == "@MAGNIFICATION@") {
            if (lines.Next(line)) move.m_dMagnification = std::atof(line.c_str());
        }
    }
    return 1;
}

int CDeformTemplate::SaveTemplate() const
{
    std::string text = "@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n";
    for (const auto& function : m_aFunctions) {
        text += "@FUNCTION@\r\n\t" + std::string(function->m_strName.c_str()) + "\r\n@DIMENSION@\r\n";
        // LoadTemplate expects two lines here, so a function with fewer dimension references is
        // filled up with default ids.
        for (int i = 0; i < 2; ++i)
            text += Reference("ループ", i < function->m_aDimension.GetSize() ? function->m_aDimension.GetAt(i) : CId());
        text += "@COMMENT@\r\n";
        // The tab keeps an empty comment line from looking like the empty line that closes the
        // function, which the reader leaves out of the comment.
        for (const std::string& line : TextLines(function->m_strComment.c_str())) text += "\t" + line + "\r\n";
        for (const auto& command : function->m_aCommands) {
            if (command->m_nType != 1) continue;
            text += "@COMMAND@\r\n\t移動\r\n";
            if (command->m_aShells.GetSize() > 0) {
                text += "@SHELL@\r\n";
                for (int i = 0; i < command->m_aShells.GetSize(); ++i) text += Reference("シェル", command->m_aShells.GetAt(i));
            }
            if (command->m_aLoops.GetSize() > 0) {
                text += "@LOOP@\r\n";
                for (int i = 0; i < command->m_aLoops.GetSize(); ++i) text += Reference("ループ", command->m_aLoops.GetAt(i));
            }
            const double* v = command->m_vDirection;
            text += "@DIRECTION@\r\n" + FormattedLine("\t%f,%f,%f\r\n", v[0], v[1], v[2]);
            text += "@MAGNIFICATION@\r\n" + FormattedLine("\t%f\r\n", command->m_dMagnification);
        }
        text += "\r\n";
    }
    return ReplaceFile(m_strStrPath, Cp932FromUtf8(text)) ? 1 : 0;
}

// Trailing blanks are dropped and each line ends in CR LF, so an empty text is written as one line
// end.
int CDeformTemplate::SaveText() const
{
    std::string text;
    for (const std::string& line : TextLines(m_strText.c_str())) text += line + "\r\n";
    return ReplaceFile(m_strTxtPath, Cp932FromUtf8(text)) ? 1 : 0;
}

// The text held is replaced only once the file has been read; on failure it stays as it was.
int CDeformTemplate::LoadText()
{
    if (m_strTxtPath.IsEmpty()) return 0;
    std::string bytes;
    if (AfxReadRegularFile(m_strTxtPath.c_str(), bytes) != 0) return 0;
    std::istringstream in(std::move(bytes));
    std::string text;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += Utf8FromCp932(line) + "\r\n";
    }
    m_strText = text.c_str();
    return 1;
}

int CDeformTemplate::SaveBitmap() const
{
    // This size check also covers the reading of the headers below.
    if (m_strBmpPath.IsEmpty() || m_aBitmap.size() < kBlockPixels) return 0;
    std::vector<BYTE> headers(m_aBitmap.begin(), m_aBitmap.begin() + std::ptrdiff_t(kBitmapHeaders));
    // The file header's offset to the pixels is set to 54, since they follow the headers directly
    // in the file.
    headers[10] = BYTE(kBitmapHeaders);
    headers[11] = headers[12] = headers[13] = 0;
    // The image size field lies 20 bytes into the info header, behind the 14 bytes of the file
    // header.
    const std::size_t named = ReadDword(m_aBitmap, 14 + 20);
    // No more is copied than the block holds: with 1200 bytes named in a block of 1058, 1058 - 58
    // = 1000 are written.
    const std::size_t pixels = std::min(named, m_aBitmap.size() - kBlockPixels);
    std::string bytes(headers.begin(), headers.end());
    bytes.append(reinterpret_cast<const char*>(m_aBitmap.data()) + kBlockPixels, pixels);
    return ReplaceFile(m_strBmpPath, bytes) ? 1 : 0;
}
