/*
 * Reads and writes item files, whose lines hold a key, a tab and a value. WriteItemFile and
 * ReadItemFile open the file and let the caller's function supply the lines or take them one by
 * one. The writer remembers a failed line and reports it at Close, so callers need no check after
 * each line. The reader collects chunks in a buffer, cuts lines from it and splits them. The Item
 * functions then turn the value text into numbers.
 */
#include "renderdata/ItemFile.h"

#include "AfxException.h"
#include "Lib/Color.h"
#include "Lib/Coord.h"
#include "Cp932.h"
#include "File.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderProperty.h"
#include "Lib/Vector3f.h"

#include <charconv>
#include <filesystem>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kReadChunk = 4096;

// The text after leading blanks and tabs, and after an optional plus sign that from_chars does not take.
const char* SkipBlanks(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    return p;
}

// The number at the start of [p, end), as strtod reads it: 0 where there is none. Sets next past it.
bool ReadNumber(const char*& p, const char* end, double& out)
{
    p = SkipBlanks(p, end);
    const char* start = p;
    if (start < end && *start == '+')
        ++start;
    double value = 0.0;
    const auto [after, error] = std::from_chars(start, end, value, std::chars_format::general);
    if (error == std::errc::invalid_argument || after == start)
        return false;
    // A number beyond the range of a double, such as 1e999, counts as 0 but is still consumed, so
    // the numbers after it in a triple keep their places.
    if (error == std::errc::result_out_of_range)
        value = 0.0;
    out = value;
    p = after;
    return true;
}

}  // namespace

std::string FormatReal(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    // The largest double needs 309 digits, a sign, the point and six decimals, 317 characters in
    // all, so the buffer is long enough. The result does not depend on the locale: 0.5 gives
    // "0.500000".
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

double ItemReal(const CString& value)
{
    const char* p = value.data();
    double number = 0.0;
    return ReadNumber(p, value.data() + value.size(), number) ? number : 0.0;
}

// Stops at the first character that is not a digit, so "3.7" gives 3 and "1e3" gives 1, where
// ItemTruncated gives 1000. Parsing into a wider type lets values outside int be noticed; they
// give 0.
int ItemInteger(const CString& value)
{
    const char* p = SkipBlanks(value.data(), value.data() + value.size());
    const char* end = value.data() + value.size();
    if (p < end && *p == '+')
        ++p;
    long long number = 0;
    const auto [after, error] = std::from_chars(p, end, number);
    if (error != std::errc() || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

int ItemTruncated(const CString& value)
{
    const double number = std::trunc(ItemReal(value));
    // The test is negated so that NaN, which fails both comparisons, also gives 0. It must precede
    // the cast, which is undefined for values outside int.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

// Stops at the first number it cannot read: "1 2" sets out[0] and out[1] and leaves out[2] alone.
// The functions below therefore pass in the current values.
void ItemTriple(const CString& value, float out[3])
{
    const char* p = value.data();
    const char* end = value.data() + value.size();
    for (int i = 0; i < 3; ++i) {
        double number = 0.0;
        if (!ReadNumber(p, end, number))
            return;
        out[i] = float(number);
    }
}

void ItemColour(const CString& value, CColor& colour)
{
    float rgb[3] = {colour.r, colour.g, colour.b};
    ItemTriple(value, rgb);
    colour.r = rgb[0];
    colour.g = rgb[1];
    colour.b = rgb[2];
}

void ItemVector(const CString& value, CVector3f& vector)
{
    float xyz[3] = {vector.x, vector.y, vector.z};
    ItemTriple(value, xyz);
    vector = CVector3f(xyz[0], xyz[1], xyz[2]);
}

void ItemPoint(const CString& value, CCoord& point)
{
    float xyz[3] = {float(point.x), float(point.y), float(point.z)};
    ItemTriple(value, xyz);
    point = CCoord(xyz[0], xyz[1], xyz[2]);
}

CString PartPath(const CString& kindFolder, const CString& place)
{
    const CString path = JoinPath(kindFolder, place);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(std::string(path)).parent_path();
    // Folders are created only under a kind folder that already exists. Errors are not reported
    // here, and the path is returned either way.
    if (std::filesystem::is_directory(std::string(kindFolder), error) && !std::filesystem::exists(folder, error))
        std::filesystem::create_directories(folder, error);
    return path;
}

void MakeKindFolders(std::initializer_list<const char*> kinds)
{
    for (const char* kind : kinds) {
        std::error_code error;
        std::filesystem::create_directories(std::string(CatalogKindFolder(kind)), error);
    }
}

int WriteItemFile(const CString& path, const std::function<void(CItemFileWriter&)>& write)
{
    CItemFileWriter file(path);
    if (!file.IsOpen())
        return 0;
    write(file);
    return file.Close() ? 1 : 0;
}

// If the file cannot be opened, the property stays unchanged and cause, when given, receives the
// reason. The name is cleared before reading, so a file without a name line leaves it empty. A
// preset line sets the flag whatever its value.
int ReadItemFile(const CString& path, CRenderProperty& property,
                 const std::function<void(const CString& key, const CString& value)>& read, int* cause)
{
    CItemFileReader file(path);
    if (!file.IsOpen()) {
        if (cause)
            *cause = file.Cause();
        return 0;
    }
    property.itemPath = path;
    property.name.Empty();
    CString key, value;
    while (file.Next(key, value)) {
        if (key == "name")
            property.name = value;
        else if (key == "preset")
            property.preset = 1;
        else
            read(key, value);
    }
    return 1;
}

// ---- Writer ------------------------------------------------------------------------------------------------------

CItemFileWriter::CItemFileWriter(const CString& path)
{
    m_open = m_file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText) != FALSE;
}

CItemFileWriter::~CItemFileWriter()
{
    // Reached when Close was not called; Abort closes the file without throwing, which a
    // destructor needs.
    if (m_open)
        m_file.Abort();
}

void CItemFileWriter::Line(const std::string& text)
{
    if (!m_open || m_failed)
        return;
    try {
        m_file.WriteString(text.c_str());
    } catch (CException* e) {
        e->Delete();
        m_failed = true;
    }
}

void CItemFileWriter::Text(const char* key, const CString& value) { Line(std::string(key) + "\t" + value + "\n"); }

void CItemFileWriter::Integer(const char* key, int value) { Line(std::string(key) + "\t" + std::to_string(value) + "\n"); }

void CItemFileWriter::Real(const char* key, double value) { Line(std::string(key) + "\t" + FormatReal(value) + "\n"); }

void CItemFileWriter::Triple(const char* key, double x, double y, double z)
{
    Line(std::string(key) + "\t" + FormatReal(x) + "\t" + FormatReal(y) + "\t" + FormatReal(z) + "\n");
}

void CItemFileWriter::Colour(const char* key, const CColor& colour) { Triple(key, colour.r, colour.g, colour.b); }

void CItemFileWriter::Vector(const char* key, const CVector3f& vector) { Triple(key, vector.x, vector.y, vector.z); }

void CItemFileWriter::Point(const char* key, const CCoord& point) { Triple(key, point.x, point.y, point.z); }

bool CItemFileWriter::Close()
{
    if (!m_open)
        return false;
    // Closing writes out buffered text, so a full disk may show only now. Abort then still
    // releases the file.
    try {
        m_file.Close();
    } catch (CException* e) {
        e->Delete();
        m_failed = true;
        m_file.Abort();
    }
    m_open = false;
    return !m_failed;
}

// ---- Reader ------------------------------------------------------------------------------------------------------

CItemFileReader::CItemFileReader(const CString& path)
{
    auto file = std::make_unique<CFile>();
    CFileException error;
    if (file->Open(path.c_str(), CFile::modeRead | CFile::typeText, &error))
        m_file = std::move(file);
    else
        m_cause = error.m_cause;
}

CItemFileReader::~CItemFileReader()
{
    if (m_file)
        m_file->Abort();
}

// Drops the consumed text and appends the next chunk, so positions found earlier no longer hold. A
// read error counts as the end of the file, after which no more reads are tried.
bool CItemFileReader::Fill()
{
    if (m_end)
        return false;
    char chunk[kReadChunk];
    UINT count = 0;
    try {
        count = m_file->Read(chunk, sizeof chunk);
    } catch (CException* e) {
        e->Delete();
        count = 0;
    }
    if (count == 0) {
        m_end = true;
        return false;
    }
    m_buffer.erase(0, m_position);
    m_position = 0;
    m_buffer.append(chunk, count);
    return true;
}

bool CItemFileReader::ReadLine(std::string& line)
{
    if (!m_file)
        return false;
    bool overLong = false;
    for (;;) {
        const std::size_t newline = m_buffer.find('\n', m_position);
        if (newline != std::string::npos) {
            const std::size_t length = newline - m_position;
            if (!overLong && length <= kMaxItemLine) {
                line.assign(m_buffer, m_position, length);
                m_position = newline + 1;
                break;
            }
            m_position = newline + 1;   // an over-long line ends here and is left out
            overLong = false;
            continue;
        }
        // Too long with no newline in sight: the text is discarded to keep the buffer small, and
        // the flag makes the rest of the line be skipped up to its newline.
        if (m_buffer.size() - m_position > kMaxItemLine) {
            overLong = true;
            m_position = m_buffer.size();
        }
        if (!Fill()) {
            // A last line without a newline still counts, unless it is the tail of an over-long
            // one.
            if (overLong || m_position >= m_buffer.size())
                return false;
            line.assign(m_buffer, m_position, std::string::npos);
            m_position = m_buffer.size();
            break;
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool CItemFileReader::Next(CString& key, CString& value)
{
    std::string line;
    if (!ReadLine(line))
        return false;
    // Decoding can wait until the line is cut, because a newline byte is not part of any two-byte
    // CP932 character.
    const std::string text = Utf8FromCp932(line);
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        key = text;
        value.Empty();
        return true;
    }
    key = text.substr(0, tab);
    // Only the first tab divides key from value. Later ones, as between the numbers of a triple,
    // stay in the value, where ReadNumber skips them as blanks.
    std::size_t start = tab + 1;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    value = text.substr(start);
    return true;
}
