/*
 * Turns the first record of a project's CSV into display texts by way of a schema derived from one
 * template. A CProjectSchema makes the template when it is missing and parses it once; Query
 * writes the folder's schema.ini from it and hands the columns to RowThroughColumns, which pairs
 * them with the CSV fields by position. LoadProjectRecord then picks values out of the row by
 * column name and formats them. Fields are CP932 in the CSV and UTF-8 in the row. Paths are joined
 * straight onto the folders of AppState(), so these must be set first and end in "/".
 */
#include "ProjectRecord.h"

#include "AppState.h"
#include "Cp932.h"
#include "CsvField.h"
#include "FileAttributes.h"
#include "FileReplace.h"
#include "FileRoutines.h"
#include "NarrowText.h"
#include "RegularFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Stands in the template where each schema gets its CSV's name; EnsureSchemaTemplate writes the
// same text as the first line, so the two must change together.
constexpr const char* kSectionPlace = "[---]";

// The order is the order of the CSV's fields, since EnsureSchemaTemplate numbers the columns from
// it. LoadProjectRecord looks values up by these names.
const SchemaColumn kColumns[] = {
    {"filename", 256}, {"donor", 1024},  {"cemetery", 1024}, {"address", 2048}, {"width", 128},
    {"height", 128},   {"type", 1024},   {"material", 1024}, {"cost", 128},     {"c_year", 32},
    {"c_month", 32},   {"c_day", 32},    {"u_year", 32},     {"u_month", 32},   {"u_day", 32},
};

std::optional<std::string> ReadBytes(const CString& path)
{
    std::string bytes;
    if (AfxReadRegularFile(path.c_str(), bytes) != 0) return std::nullopt;
    return bytes;
}

bool WriteBytes(const CString& path, const std::string& bytes)
{
    return AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size());
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The columns of a schema file: "Col<n>=<name> Char Width <w>" lines, in column number order.
std::vector<SchemaColumn> ParseSchemaColumns(const std::string& text)
{
    // The map puts the lines in number order, and a repeated number keeps its last line. Gaps
    // close up: Col1 and Col3 alone become the first and second columns and read the first and
    // second fields.
    std::map<int, SchemaColumn> byNumber;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int number = 0;
        char name[256] = {};
        unsigned long width = 0;
        // All three parts must be read, which passes over lines such as "ColNameHeader=False". The
        // 255 leaves room for the terminator in name, and a name ends at its first blank.
        if (std::sscanf(line.c_str(), "Col%d=%255s Char Width %lu", &number, name, &width) == 3 && number > 0)
            byNumber[number] = {name, width};
    }
    std::vector<SchemaColumn> columns;
    for (const auto& [number, column] : byNumber) columns.push_back(column);
    return columns;
}

// Whether a line of the template that would be read as a column holds the section's place.
bool ColumnHoldsSection(const std::string& text)
{
    // Such a line, for example "Col2=[---] Char Width 9", takes the project's name into its column
    // once the place is filled in, so its columns differ from folder to folder.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("Col", 0) == 0 && line.find(kSectionPlace) != std::string::npos) return true;
    return false;
}

// The first record of the project's CSV read into the schema's columns.
std::optional<ProjectRow> RowThroughColumns(const CString& projectFolder, const std::vector<SchemaColumn>& columns)
{
    const CString folder = AppState().SearchRoot + projectFolder + "/";
    const std::optional<std::string> csv = ReadBytes(folder + LastPathPart(projectFolder) + ".csv");
    if (columns.empty() || !csv) return std::nullopt;
    // An empty first line means there is no record, which callers see as an empty result and not
    // as a row without values.
    if (csv->empty() || csv->front() == '\r' || csv->front() == '\n') return std::nullopt;
    const std::vector<std::string> fields = CsvRecordFields(*csv);

    ProjectRow row;
    // Columns and fields meet by position; a short record leaves the later columns absent, and
    // surplus fields are dropped.
    for (size_t i = 0; i < columns.size() && i < fields.size(); ++i) {
        const SchemaColumn& column = columns[i];
        const std::string text = Utf8FromCp932(fields[i]);
        // The width counts characters.
        std::string cut;
        size_t characters = 0;
        // Each turn copies one whole UTF-8 character, its length taken from the lead byte: width 2
        // cuts "中央,霊園" to "中央", six bytes. Cutting by bytes could split a character.
        for (size_t i = 0; i < text.size() && characters < column.width; ++characters) {
            size_t length = 1;
            const auto lead = static_cast<unsigned char>(text[i]);
            if (lead >= 0xF0) length = 4;
            else if (lead >= 0xE0) length = 3;
            else if (lead >= 0xC0) length = 2;
            cut.append(text, i, length);
            i += length;
        }
        // A value of blanks alone counts as absent, but a kept value still has its outer blanks;
        // TrimOrEmpty takes them off later.
        if (!TrimBlanks(cut).empty()) row[column.name] = cut;
    }
    return row;
}

std::optional<ProjectRow> RowThroughSchema(const CString& projectFolder, const std::string& schema)
{
    return RowThroughColumns(projectFolder, ParseSchemaColumns(schema));
}

}  // namespace

void EnsureSchemaTemplate(const CString& folder)
{
    const CString path = folder + "schema.def";
    // An existing template is never rewritten, so changes made to it by hand stay.
    if (FileExists(path)) return;
    std::string text = "[---]\r\nColNameHeader=False\r\nCharacterSet=932\r\n";
    int number = 1;
    for (const SchemaColumn& column : kColumns)
        text += "Col" + std::to_string(number++) + "=" + column.name + " Char Width " + std::to_string(column.width) +
                "\r\n";
    text += "\r\n";
    if (WriteBytes(path, text)) SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
}

CProjectSchema::CProjectSchema()
{
    const CString folder = AppState().AppFolder;
    // Comes before the read so that a first run finds the file. When the template still cannot be
    // read, no columns are kept, Write gives nothing and Query falls back on the folder's own
    // schema.ini.
    EnsureSchemaTemplate(folder);
    m_template = ReadBytes(folder + "schema.def");
    if (!m_template) return;
    m_columns = ParseSchemaColumns(*m_template);
    m_columnsShared = !ColumnHoldsSection(*m_template);
}

std::optional<std::string> CProjectSchema::Write(const CString& projectFolder) const
{
    if (!m_template) return std::nullopt;
    const CString target = AppState().SearchRoot + projectFolder + "/schema.ini";
    std::string text = *m_template;
    // For the project folder "p" the line becomes "[p.csv]", the name of the CSV that
    // RowThroughColumns opens.
    ReplaceAll(text, kSectionPlace, "[" + Cp932FromUtf8(LastPathPart(projectFolder)) + ".csv]");
    text += "\r\n";
    // A search writes every project's schema; one that already holds the text is left alone, since a
    // replacement costs a new file and a flush to the disk, and its attributes are set only when they differ.
    std::string old;
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    const bool kept = AfxReadRegularFile(target.c_str(), old, attributes) == 0 && old == text;
    if (!kept && !WriteBytes(target, text)) return std::nullopt;
    if (!kept || attributes != FILE_ATTRIBUTE_HIDDEN) SetFileAttributes(target.c_str(), FILE_ATTRIBUTE_HIDDEN);
    return text;
}

std::optional<ProjectRow> CProjectSchema::Query(const CString& projectFolder) const
{
    const std::optional<std::string> written = Write(projectFolder);
    // A schema written from the template has its columns unless the section's line was one or was broken in two.
    if (written && m_columnsShared && LastPathPart(projectFolder).find_first_of("\r\n") == std::string::npos)
        return RowThroughColumns(projectFolder, m_columns);
    // Reached when the template's columns do not fit this folder, so the text just written is
    // parsed anew, or when nothing could be written and the schema already in the folder has to
    // serve.
    const std::optional<std::string> schema =
        written ? written : ReadBytes(AppState().SearchRoot + projectFolder + "/schema.ini");
    if (!schema) return std::nullopt;
    return RowThroughSchema(projectFolder, *schema);
}

bool WriteSchemaIni(const CString& projectFolder)
{
    // Each call reads and parses the template again; a loop over many projects does better with
    // one CProjectSchema.
    return CProjectSchema().Write(projectFolder).has_value();
}

std::optional<ProjectRow> QueryProjectCsv(const CString& projectFolder)
{
    // Writes nothing: a folder without a schema.ini gives an empty result until WriteSchemaIni or
    // CProjectSchema::Write has run for it.
    const std::optional<std::string> schema = ReadBytes(AppState().SearchRoot + projectFolder + "/schema.ini");
    if (!schema) return std::nullopt;
    return RowThroughSchema(projectFolder, *schema);
}

std::string TrimOrEmpty(const ProjectRow& row, const char* column)
{
    const auto found = row.find(column);
    return found == row.end() ? std::string() : TrimBlanks(found->second);
}

std::string FormatYmd(const std::string& year, const std::string& month, const std::string& day)
{
    // The second trim is needed because narrowing turns ideographic spaces into blanks. "２００９",
    // "3" and "07" give "2009/3/07", nothing being padded, and three empty parts give "//".
    return TrimBlanks(NarrowText(TrimBlanks(year))) + "/" + TrimBlanks(NarrowText(TrimBlanks(month))) + "/" +
           TrimBlanks(NarrowText(TrimBlanks(day)));
}

std::string FormatDecimal(const std::string& text)
{
    const std::optional<double> value = ParseNumeric(text);
    if (!value) return text;
    char buffer[64];
    // Rounded to hundredths, printed with two decimals, then shortened by at most one zero: 1800
    // goes from "1800.00" to "1800.0", and 0.5 from "0.50" through "0.5" to ".5".
    std::snprintf(buffer, sizeof buffer, "%.2f", std::nearbyint(*value * 100.0) / 100.0);
    std::string out = buffer;
    if (out.back() == '0') out.pop_back();
    if (out.rfind("0.", 0) == 0) out.erase(0, 1);
    else if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
    return out;
}

std::optional<float> ParseAmount(const std::string& value)
{
    // Narrowing comes first so that "，" and "、" turn into the two half-width marks removed below,
    // and full-width digits into ones ParseNumeric reads.
    std::string text = NarrowText(TrimBlanks(value));
    if (TrimBlanks(text).empty()) return std::nullopt;
    ReplaceAll(text, ",", "");
    ReplaceAll(text, "､", "");
    bool tenThousands = false;
    // The marks are removed wherever they stand and scale the amount once, however many there are:
    // "120万" leaves 120 and gives 1200000.
    for (const char* mark : {"万", "萬"})
        if (text.find(mark) != std::string::npos) {
            ReplaceAll(text, mark, "");
            tenThousands = true;
        }
    // Whatever is left besides a number, such as the "円" that LoadProjectRecord puts after a cost,
    // makes the result empty.
    const std::optional<double> number = ParseNumeric(text);
    if (!number) return std::nullopt;
    float result = float(*number);
    if (tenThousands) result *= 10000.0f;
    return result;
}

void LoadProjectRecord(ProjectRecord& record)
{
    const std::optional<ProjectRow> row = CProjectSchema().Query(AppState().CurrentProjectFolder);
    if (!row) return;
    record.Donor = TrimOrEmpty(*row, "donor");
    record.Cemetery = TrimOrEmpty(*row, "cemetery");
    record.Address = TrimOrEmpty(*row, "address");
    record.Width = FormatDecimal(TrimOrEmpty(*row, "width"));
    record.Height = FormatDecimal(TrimOrEmpty(*row, "height"));
    record.Material = TrimOrEmpty(*row, "material");
    record.Type = TrimOrEmpty(*row, "type");
    // The unit is added without a test, so a record with no cost shows "円" alone.
    record.Cost = TrimOrEmpty(*row, "cost") + "円";
    record.Created = FormatYmd(TrimOrEmpty(*row, "c_year"), TrimOrEmpty(*row, "c_month"), TrimOrEmpty(*row, "c_day"));
    record.Updated = FormatYmd(TrimOrEmpty(*row, "u_year"), TrimOrEmpty(*row, "u_month"), TrimOrEmpty(*row, "u_day"));
}
