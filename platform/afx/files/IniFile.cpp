/*
 * Reads and changes settings files held as CP932 lines, and offers profile functions on top of
 * them. CIniFile keeps each line's text beside its kind and folded name, so that an edit touches
 * only the lines concerned. Outside a batch, each profile write loads the file, changes it and
 * saves it if modified. While a CProfileWriteBatch is open, writes gather in per-thread copies
 * which reads see too, and closing the outermost batch saves them. Errors are left in a per-thread
 * code.
 */
#include "IniFile.h"

#include "Cp932.h"
#include "FileReplace.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>

namespace {

thread_local DWORD t_lastError = 0;

// The files of this thread's open write batches, by path.
struct BatchedFile {
    CIniFile ini;
    int readError = 0;   // the existing file could not be read: it is neither changed nor written
};
// depth counts the nested batches of the thread. files is keyed by the path as the caller spelled
// it, so one file must be named the same way throughout a batch.
struct WriteBatches {
    int depth = 0;
    std::map<std::string, BatchedFile> files;
};
thread_local WriteBatches t_batches;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// CP932 trail bytes never fall below 0x40, so trimming blanks bytewise cannot split a character.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The form names are compared in: single-byte ASCII letters upper-cased, double-byte characters
// (whose trail byte may look like a letter) left alone.
std::string FoldName(std::string_view cp932)
{
    std::string folded;
    folded.reserve(cp932.size());
    for (size_t i = 0; i < cp932.size(); ++i) {
        char c = cp932[i];
        // The pair 0x83 0x61 is copied whole, while a lone 0x61 becomes 0x41. A lead byte at the
        // very end has no partner and is kept as it is.
        if (IsDBCSLeadByte(BYTE(c)) && i + 1 < cp932.size()) {
            folded += c;
            folded += cp932[++i];
        } else {
            folded += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        }
    }
    return folded;
}

std::string FoldedRequest(const char* utf8Name)
{
    return FoldName(TrimBlanks(Cp932FromUtf8(utf8Name)));
}

// CP932 form of a name or value to be written on one line.
std::string OneLineCp932(const char* utf8)
{
    std::string text = Cp932FromUtf8(utf8);
    // A line break inside a value would become a new line of the file, and "a", a break and "[x]"
    // would read back as a section. Trail bytes are never this low, so no double-byte character is
    // hit.
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// Reads a whole regular file; ENOENT and ENOTDIR mean "no file" and give an empty text.
bool ReadWholeFile(const char* path, std::string& text, int& error)
{
    error = AfxReadRegularFile(path, text);
    return error == 0 || error == ENOENT || error == ENOTDIR;
}

}  // namespace

// The last "]" closes a section name, so "[ Main ] x" becomes MAIN. A line that opens with "[" but
// has no "]" is not taken as an entry even if it contains "=". Semicolons get no special
// treatment: ";a=1" is an entry named ";A", which a request for "a" does not match.
CIniFile::Line CIniFile::ParseLine(std::string text)
{
    Line line;
    std::string_view body = TrimBlanks(text);
    if (!body.empty() && body.front() == '[') {
        size_t close = body.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::section;
            line.folded = FoldName(TrimBlanks(body.substr(1, close - 1)));
        }
    } else {
        size_t equals = body.find('=');
        if (equals != std::string_view::npos) {
            line.kind = LineKind::entry;
            line.folded = FoldName(TrimBlanks(body.substr(0, equals)));
        }
    }
    // body is a view into text, so text may be moved only after the names have been taken from it.
    line.text = std::move(text);
    return line;
}

// CR, LF and CR LF each end one line. For "a", CR, LF, "b" the line "a" is stored, the LF is
// skipped and the next line starts at index 3. A final line without a break is kept, and a final
// break adds no empty line.
void CIniFile::Parse(std::string_view cp932Text)
{
    m_lines.clear();
    m_modified = false;
    size_t start = 0;
    for (size_t i = 0; i < cp932Text.size(); ++i) {
        char c = cp932Text[i];
        if (c != '\r' && c != '\n') continue;
        m_lines.push_back(ParseLine(std::string(cp932Text.substr(start, i - start))));
        if (c == '\r' && i + 1 < cp932Text.size() && cp932Text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < cp932Text.size()) m_lines.push_back(ParseLine(std::string(cp932Text.substr(start))));
}

// A missing file loads as empty and counts as success, so a first write can create it. osError is
// set only on failure, so callers start it at 0.
BOOL CIniFile::Load(const char* path, int* osError)
{
    std::string text;
    int error = 0;
    bool ok = ReadWholeFile(path, text, error);
    Parse(text);
    if (!ok && osError) *osError = error;
    return ok;
}

std::string CIniFile::Text() const
{
    std::string text;
    for (const Line& line : m_lines) {
        text += line.text;
        // Each line gets CR LF whatever it ended with when read, including a last line that had no
        // break.
        text += "\r\n";
    }
    return text;
}

BOOL CIniFile::Save(const char* path, int* osError) const
{
    const std::string text = Text();
    return AfxWriteFileReplacing(path, text.data(), text.size(), osError);
}

// The first section of that name wins; entries in a later section with the same name are not
// found.
size_t CIniFile::FindSection(const std::string& foldedName) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::section && m_lines[i].folded == foldedName) return i;
    }
    return std::string::npos;
}

// Gives the index just past the section's last line: the next header, or the number of lines.
size_t CIniFile::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != LineKind::section) ++i;
    return i;
}

size_t CIniFile::FindEntry(size_t header, const std::string& foldedKey) const
{
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == LineKind::entry && m_lines[i].folded == foldedKey) return i;
    }
    return std::string::npos;
}

BOOL CIniFile::GetString(const char* section, const char* key, CString& value) const
{
    if (!section || !key) return FALSE;
    const size_t header = FindSection(FoldedRequest(section));
    if (header == std::string::npos) return FALSE;
    const size_t at = FindEntry(header, FoldedRequest(key));
    if (at == std::string::npos) return FALSE;

    const std::string& text = m_lines[at].text;
    // The folded form covers the name only, so the value is cut from the original text. An "="
    // lies below the range of trail bytes, so the search cannot stop inside a character.
    std::string_view found = TrimBlanks(std::string_view(text).substr(text.find('=') + 1));
    // One surrounding pair of quotes is dropped, which lets a value keep blanks at its ends. A
    // lone quote is too short to be a pair and stays.
    if (found.size() >= 2 && found.front() == '"' && found.back() == '"') {
        found = found.substr(1, found.size() - 2);
    }
    value = Utf8FromCp932(found);
    return TRUE;
}

// A null key deletes the section and a null value deletes the entry. m_modified is set only when a
// line really changes, and callers rely on that to skip needless saves.
void CIniFile::SetString(const char* section, const char* key, const char* value)
{
    if (!section) return;
    if (!key) {
        DeleteSection(section);
        return;
    }
    // Copied into a string because TrimBlanks returns a view, and the text it points into is gone
    // after this statement.
    const std::string keyText(TrimBlanks(OneLineCp932(key)));
    const std::string foldedKey = FoldName(keyText);
    size_t header = FindSection(FoldedRequest(section));
    if (header == std::string::npos) {
        if (!value) return;
        m_lines.push_back(ParseLine("[" + std::string(TrimBlanks(OneLineCp932(section))) + "]"));
        m_lines.push_back(ParseLine(keyText + "=" + OneLineCp932(value)));
        m_modified = true;
        return;
    }

    const size_t at = FindEntry(header, foldedKey);
    if (at != std::string::npos) {
        if (!value) {
            m_lines.erase(m_lines.begin() + std::ptrdiff_t(at));
            m_modified = true;
            return;
        }
        // The key keeps the spelling it has in the file.
        const std::string& old = m_lines[at].text;
        std::string written(TrimBlanks(std::string_view(old).substr(0, old.find('='))));
        std::string text = written + "=" + OneLineCp932(value);
        // "Size = 4" set to 4 becomes "Size=4" and counts as a change; setting 4 again then
        // changes nothing.
        if (text != old) {
            m_lines[at] = ParseLine(std::move(text));
            m_modified = true;
        }
        return;
    }
    if (!value) return;

    size_t insertAt = header + 1;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        // The new entry goes after the last existing one, not at the section's end. With the
        // header at 3, entries at 4 and 5, a blank line at 6 and the next header at 7, it is
        // inserted at 6 and the blank line stays before the next header.
        if (m_lines[i].kind == LineKind::entry) insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(insertAt), ParseLine(keyText + "=" + OneLineCp932(value)));
    m_modified = true;
}

void CIniFile::DeleteSection(const char* section)
{
    if (!section) return;
    const std::string folded = FoldedRequest(section);
    // Erasing shifts the indices, so each round searches afresh until every section of that name
    // is gone. Each round removes at least the header, so the loop ends.
    for (size_t header = FindSection(folded); header != std::string::npos; header = FindSection(folded)) {
        m_lines.erase(m_lines.begin() + std::ptrdiff_t(header), m_lines.begin() + std::ptrdiff_t(SectionEnd(header)));
        m_modified = true;
    }
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                              char* buffer, DWORD size, const char* fileName)
{
    if (!buffer || size == 0) return 0;
    CString value;
    bool found = false;
    if (fileName) {
        CIniFile ini;
        // The result is ignored because an unreadable file leaves nothing to find, and the default
        // is then used.
        LoadProfileFile(fileName, ini);
        found = ini.GetString(section, key, value);
    }
    if (!found) value = defaultValue ? defaultValue : "";

    CString cut = Cp932Truncate(value, int(std::min<DWORD>(size - 1, INT_MAX)));
    // A character may take more bytes in UTF-8 than in CP932: cut again on a UTF-8 boundary.
    if (cut.size() > size - 1) {
        // With size 6, two kana take 4 bytes in CP932 but 6 in UTF-8. The cut starts at 5, steps
        // back over the continuation bytes at 5 and 4, and stops at 3, leaving one whole
        // character.
        size_t end = size - 1;
        while (end > 0 && (BYTE(cut[end]) & 0xC0) == 0x80) --end;
        cut.resize(end);
    }
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = '\0';
    return DWORD(cut.size());
}

// The default stands in for a missing or empty value and for a number out of range. Text without
// leading digits gives 0 instead, and a negative number wraps to its unsigned form.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName)
{
    CString value;
    if (!fileName) return UINT(defaultValue);
    CIniFile ini;
    LoadProfileFile(fileName, ini);
    if (!ini.GetString(section, key, value) || value.empty()) return UINT(defaultValue);
    const std::optional<long long> number = ProfileNumber(value);
    return number ? UINT(*number) : UINT(defaultValue);
}

// Reads a sign, an optional 0x and digits up to the first other character: "12px" gives 12,
// "-0x1F" gives -31 and "abc" gives 0. Leading blanks are not skipped.
std::optional<long long> ProfileNumber(std::string_view text)
{
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int base = 10;
    if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    long long magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) break;
        magnitude = magnitude * base + digit;
        if (magnitude > kProfileNumberMax) return std::nullopt;   // stops before 64 bits can overflow
    }
    const long long number = negative ? -magnitude : magnitude;
    // The check in the loop bounds the digits without their sign; this one applies the lower limit
    // to the signed result.
    if (number < kProfileNumberMin) return std::nullopt;
    return number;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName)
{
    if (!section || !fileName) {
        t_lastError = EINVAL;
        return FALSE;
    }
    // In a batch TRUE means only that the change was taken into the copy. A failure to write it to
    // disk shows up when the outermost batch closes.
    if (t_batches.depth > 0) {
        const auto [it, added] = t_batches.files.try_emplace(fileName);
        BatchedFile& file = it->second;
        if (added) file.ini.Load(fileName, &file.readError);
        // A failed load is remembered, so later writes to that path fail with the same error
        // without reading again.
        if (file.readError != 0) {
            t_lastError = DWORD(file.readError);
            return FALSE;
        }
        file.ini.SetString(section, key, value);
        return TRUE;
    }
    CIniFile ini;
    int error = 0;
    // A file that exists but cannot be read would lose its other settings if rewritten.
    if (!ini.Load(fileName, &error)) {
        t_lastError = DWORD(error);
        return FALSE;
    }
    ini.SetString(section, key, value);
    if (!ini.IsModified()) return TRUE;
    if (!ini.Save(fileName, &error)) {
        t_lastError = DWORD(error);
        return FALSE;
    }
    return TRUE;
}

// Gives the caller a copy that includes the batch's unsaved changes, so a value reads back as just
// written. A file the batch could not read is tried from disk again.
BOOL LoadProfileFile(const char* path, CIniFile& ini, int* osError)
{
    if (t_batches.depth > 0) {
        const auto it = t_batches.files.find(path);
        if (it != t_batches.files.end() && it->second.readError == 0) {
            ini = it->second.ini;
            return TRUE;
        }
    }
    return ini.Load(path, osError);
}

CProfileWriteBatch::CProfileWriteBatch()
{
    ++t_batches.depth;
}

CProfileWriteBatch::~CProfileWriteBatch()
{
    Close();
}

void CProfileWriteBatch::Close()
{
    // The flag makes a second call harmless, so the destructor may follow an explicit Close
    // without lowering the depth twice. The depth belongs to a thread, so a batch must close on
    // the thread that opened it.
    if (!m_bOpen) return;
    m_bOpen = false;
    if (--t_batches.depth > 0) return;
    std::map<std::string, BatchedFile> files;
    // The shared map is emptied before saving starts, so the next batch begins with no old copies.
    files.swap(t_batches.files);
    for (const auto& [path, file] : files) {
        int error = 0;
        // One failed save does not stop the others. If several fail, the error of the last one
        // remains.
        if (file.readError == 0 && file.ini.IsModified() && !file.ini.Save(path.c_str(), &error))
            t_lastError = DWORD(error);
    }
}

// Successful calls do not reset the code, so a caller that wants to detect a failed batch save
// sets it to 0 before closing the batch.
DWORD AfxGetLastError()
{
    return t_lastError;
}

void AfxSetLastError(DWORD error)
{
    t_lastError = error;
}
