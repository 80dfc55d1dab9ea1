/*
 * Moves numbers, strings, rectangles and byte blocks between a caller's variables and the
 * application's settings store. Each method fetches the application object anew, keeps no state of
 * its own and returns FALSE when there is none. The registry key then selects the form of the
 * data: with a key, reals and rectangles travel as raw bytes through the binary profile calls,
 * without one as text. The two forms are not interchangeable, so a writer and its reader must
 * agree in type and mode.
 */
#include "Registry.h"

#include "Archive.h"
#include "MemFile.h"
#include "WinApp.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cstring>

// The registry store receives the bytes of a RECT exactly as they lie in memory, so another edge
// size or byte order would make saved rectangles unreadable.
static_assert(sizeof(RECT) == 16 && std::endian::native == std::endian::little,
              "rectangles are stored as four little-endian 32-bit edges");

namespace {

bool IsRegistryMode(const CWinApp* app)
{
    return app->m_pszRegistryKey != nullptr;
}

// Records which store the next access uses, while tracing is on.
void TraceStore(const CWinApp* app, int line)
{
    if (!IsTracing()) return;
    // A null pointer must not reach %s, so a missing profile name is logged as empty.
    const char* profile = app->m_pszProfileName ? app->m_pszProfileName : "";
    const CString text = FormatString(IsRegistryMode(app) ? "RegKey : %s\n" : "Prfile : %s\n", profile);
    TraceLog(__FILE__, line, text.c_str());
}

// Up to four whole numbers separated by blanks fill the leading edges, as "%d %d %d %d" reads them.
// FALSE, with the rectangle unchanged, when a number lies outside the int range.
BOOL ParseRectText(const CString& text, RECT& rect)
{
    LONG* const edges[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    // Numbers are collected here first: in "1 2 3 99999999999" the last one fails, and the three
    // already read must not have reached the rectangle.
    LONG read[4];
    int count = 0;
    const char* p = text.c_str();
    const char* const end = p + text.size();
    while (count < 4) {
        while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
        // from_chars accepts "-" but not "+", so a plus sign is stepped over by hand.
        if (p < end && *p == '+') ++p;
        const auto [next, error] = std::from_chars(p, end, read[count]);
        if (error == std::errc::result_out_of_range) return FALSE;
        // Text that is no number, or the end of the text, stops the scan without an error: "10 20"
        // sets left and top, leaves right and bottom, and returns TRUE.
        if (error != std::errc()) break;
        p = next;
        ++count;
    }
    for (int i = 0; i < count; ++i) *edges[i] = read[i];
    return TRUE;
}

// "%g" as the C locale writes it, whatever locale the program runs in.
CString FormatReal(double value)
{
    char text[64];
    // Six significant digits are kept, so 1234567.0 becomes "1.23457e+06". The buffer is ample for
    // this form, which is why the error code is not tested.
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return CString(text, size_t(result.ptr - text));
}

// atof in the C locale: leading blanks and a "+" allowed, the longest number taken, 0 when none.
double ParseReal(const CString& text)
{
    const char* first = text.c_str();
    while (*first == ' ' || *first == '\t') ++first;
    if (*first == '+') ++first;
    double value = 0.0;
    // A number too large for a double also gives 0, and text after the number is ignored: "2.5mm"
    // gives 2.5.
    if (std::from_chars(first, text.c_str() + text.size(), value).ec != std::errc()) return 0.0;
    return value;
}

template <typename Real>
BOOL WriteReal(CWinApp* app, const char* section, const char* entry, Real value)
{
    if (IsRegistryMode(app)) {
        return app->WriteProfileBinary(section, entry, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    return app->WriteProfileString(section, entry, FormatReal(value).c_str());
}

template <typename Real>
BOOL ReadReal(CWinApp* app, const char* section, const char* entry, Real* value)
{
    if (IsRegistryMode(app)) {
        BYTE* data = nullptr;
        UINT length = 0;
        BOOL found = app->GetProfileBinary(section, entry, &data, &length);
        // A block of another size, such as a stored 4-byte float read as a double, is not copied,
        // so *value keeps what the caller put there.
        if (found && length == sizeof(Real)) std::memcpy(value, data, sizeof(Real));
        delete[] data;
        return found;
    }
    *value = Real(ParseReal(app->GetProfileString(section, entry, FormatReal(*value).c_str())));
    return TRUE;
}

}  // namespace

BOOL CRegistry::WriteInt(const char* section, const char* entry, int value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return app->WriteProfileInt(section, entry, value);
}

// The bit pattern is kept through the signed store: 4000000000 is written as -294967296, and the
// unsigned ReadInt converts it back.
BOOL CRegistry::WriteInt(const char* section, const char* entry, unsigned int value)
{
    return WriteInt(section, entry, int(value));
}

// The value must lie in the int range to come back unchanged, since the conversion drops the upper
// bits of a wider long.
BOOL CRegistry::WriteInt(const char* section, const char* entry, long value)
{
    return WriteInt(section, entry, int(value));
}

BOOL CRegistry::ReadInt(const char* section, const char* entry, int* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    *value = int(app->GetProfileInt(section, entry, *value));
    return TRUE;
}

BOOL CRegistry::ReadInt(const char* section, const char* entry, unsigned int* value)
{
    int read = int(*value);
    BOOL result = ReadInt(section, entry, &read);
    *value = unsigned(read);
    return result;
}

BOOL CRegistry::ReadInt(const char* section, const char* entry, long* value)
{
    int read = int(*value);
    BOOL result = ReadInt(section, entry, &read);
    // The copy in read was narrowed to int, so storing it after a failed call could change a long
    // outside the int range. The unsigned overload needs no such test because its round trip is
    // exact.
    if (result) *value = read;
    return result;
}

BOOL CRegistry::WriteFloat(const char* section, const char* entry, float value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return WriteReal(app, section, entry, value);
}

BOOL CRegistry::ReadFloat(const char* section, const char* entry, float* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return ReadReal(app, section, entry, value);
}

BOOL CRegistry::WriteDouble(const char* section, const char* entry, double value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return WriteReal(app, section, entry, value);
}

BOOL CRegistry::ReadDouble(const char* section, const char* entry, double* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return ReadReal(app, section, entry, value);
}

BOOL CRegistry::WriteString(const char* section, const char* entry, const char* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    return app->WriteProfileString(section, entry, value);
}

BOOL CRegistry::ReadString(const char* section, const char* entry, CString* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    *value = app->GetProfileString(section, entry, value->c_str());
    return TRUE;
}

BOOL CRegistry::WriteRect(const char* section, const char* entry, const RECT* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    if (!IsRegistryMode(app)) {
        const CString text = FormatString("%d %d %d %d", value->left, value->top, value->right, value->bottom);
        return app->WriteProfileString(section, entry, text.c_str());
    }

    BYTE* data = nullptr;
    UINT length = 0;
    try {
        CMemFile file(1024);
        CArchive ar(&file, CArchive::store, 4096);
        ar.Write(value, sizeof(RECT));
        // Closing empties the archive's buffer into the file; before that the length would not yet
        // count the rectangle.
        ar.Close();
        length = UINT(file.GetLength());
        // Detach hands the block over, so it outlives the file and is freed below once WriteBinary
        // has used it.
        data = file.Detach();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    BOOL result = WriteBinary(section, entry, data, length);
    delete[] data;
    return result;
}

BOOL CRegistry::ReadRect(const char* section, const char* entry, RECT* value)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    TraceStore(app, __LINE__);
    if (!IsRegistryMode(app)) {
        // The current edges become the default text, so a missing entry parses back to the same
        // rectangle.
        const CString fallback = FormatString("%d %d %d %d", value->left, value->top, value->right, value->bottom);
        return ParseRectText(app->GetProfileString(section, entry, fallback.c_str()), *value);
    }

    BYTE* data = nullptr;
    UINT length = 0;
    if (!ReadBinary(section, entry, &data, &length)) return FALSE;
    BOOL result = FALSE;
    try {
        CMemFile file(data, length);
        CArchive ar(&file, CArchive::load, 4096);
        result = ar.Read(value, sizeof(RECT)) == sizeof(RECT);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        result = FALSE;
    }
    // The memory file works on this block, so it is freed only after the file and the archive have
    // gone out of scope.
    delete[] data;
    return result;
}

BOOL CRegistry::WriteBinary(const char* section, const char* entry, const BYTE* data, UINT length)
{
    CWinApp* app = AfxGetApp();
    return app ? app->WriteProfileBinary(section, entry, data, length) : FALSE;
}

BOOL CRegistry::ReadBinary(const char* section, const char* entry, BYTE** data, UINT* length)
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        *data = nullptr;
        *length = 0;
        return FALSE;
    }
    return app->GetProfileBinary(section, entry, data, length);
}
