// Private profile (INI) files with the Windows semantics the system's files rely on: "[section]"
// headers and "key=value" lines; section and key names match with ASCII letters folded on their
// CP932 form while the case written in the file is kept; values lose their leading and trailing
// blanks and one pair of surrounding double quotes on reading. Files hold CP932 text with CR LF
// line ends (LF alone and CR alone are read too). Lines that parse as neither a header nor an
// entry never match but are kept when the file is rewritten. A rewrite goes through a temporary
// file and a rename, so a failed write leaves the old file as it was.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIniFile {
public:
    CIniFile() = default;

    // Replaces the contents with the parsed CP932 text.
    void Parse(std::string_view cp932Text);
    // Reads a file. A missing file (or folder) is an empty profile. An existing file that cannot
    // be read gives FALSE, an empty profile and the errno value in *osError.
    BOOL Load(const char* path, int* osError = nullptr);
    // Writes the contents as the file's new text; FALSE and the errno value on failure.
    BOOL Save(const char* path, int* osError = nullptr) const;
    // The file text: CP932, every line ended by CR LF.
    std::string Text() const;
    // Whether a Set or Delete call has changed the text since the last Parse or Load.
    bool IsModified() const { return m_modified; }

    // Names and values below are UTF-8. GetString gives FALSE when the section or key is missing.
    BOOL GetString(const char* section, const char* key, CString& value) const;
    // Sets a value, adding the key at the end of its section and the section at the end of the
    // file when they are missing. A null value deletes the key. Line breaks in the key or the
    // value become blanks so that a value can never start a line of its own.
    void SetString(const char* section, const char* key, const char* value);
    // Removes every section of that name with all its lines.
    void DeleteSection(const char* section);

private:
    enum class LineKind { other, section, entry };
    struct Line {
        std::string text;     // CP932, without the line end
        LineKind kind = LineKind::other;
        std::string folded;   // section or key name, trimmed and with ASCII letters folded
    };

    static Line ParseLine(std::string text);
    // Index of the first header of that (folded) section, or npos.
    size_t FindSection(const std::string& foldedName) const;
    // End of the section that starts at header: the next header or the end of the file.
    size_t SectionEnd(size_t header) const;
    size_t FindEntry(size_t header, const std::string& foldedKey) const;

    std::vector<Line> m_lines;
    bool m_modified = false;
};

// The Win32 private profile functions. Text in and out is UTF-8; buffer sizes and the cut of a
// result apply to its CP932 form: at most size - 1 bytes of it, never splitting a character, and
// never more UTF-8 bytes than the buffer holds. The return value is the length copied. A null
// default is empty. Section and key must be given (no name lists).
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                              char* buffer, DWORD size, const char* fileName);
// The value read as a whole number (ProfileNumber); the default when the key is missing or empty or the
// number lies outside 32 bits.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);
// The whole number a profile value starts with: an optional sign, then decimal digits or "0x" and
// hexadecimal digits, up to the first other character (no digits: 0). Empty when the number lies outside
// the 32-bit range, from -2147483648 to 4294967295.
std::optional<long long> ProfileNumber(std::string_view text);
// The 32-bit range of profile whole numbers: int and unsigned int values alike.
constexpr long long kProfileNumberMin = -2147483648LL;
constexpr long long kProfileNumberMax = 4294967295LL;
// Writes "key=value"; a null value deletes the key, a null key deletes the section. A file left
// unchanged is not rewritten. FALSE on failure, with the errno value in AfxGetLastError(); an
// existing file that cannot be read is not replaced. Inside a write batch the file is written when
// the batch ends.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// The contents of a profile file as the profile functions see it, a write batch's changes included;
// FALSE, an empty profile and the errno value in *osError when an existing file cannot be read.
BOOL LoadProfileFile(const char* path, CIniFile& ini, int* osError = nullptr);

// Groups the profile writes of this thread that fall between its construction and Close (or its
// destruction): each file is read once, changed in memory, and written once when the outermost batch
// closes, still through a temporary file renamed over it. A write that fails then sets
// AfxGetLastError() as a single write would.
class CProfileWriteBatch {
public:
    CProfileWriteBatch();
    ~CProfileWriteBatch();
    CProfileWriteBatch(const CProfileWriteBatch&) = delete;
    CProfileWriteBatch& operator=(const CProfileWriteBatch&) = delete;

    void Close();

private:
    bool m_bOpen = true;
};

// The errno value of this thread's last failed profile write.
DWORD AfxGetLastError();
void AfxSetLastError(DWORD error);
