// Project records: the first record of the CSV the main program writes into each project folder,
// named after the folder. The columns, their names and widths come from the folder's hidden
// "schema.ini", made from the template "schema.def" in the program's folder before each read.
#pragma once

#include "AfxString.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProjectRecord {
    CString FileName;   // not filled by the reader
    CString Donor;
    CString Cemetery;
    CString Address;
    CString Width;
    CString Height;
    CString Material;
    CString Spare;      // not filled by the reader
    CString Type;
    CString Cost;
    CString Created;
    CString Updated;
};

// One CSV row by column name; a column whose text is empty (or missing from the line) is absent,
// as a null value.
using ProjectRow = std::map<std::string, std::string>;

// Writes "schema.def" into the folder (ending in "/") unless one exists; hidden and read-only.
void EnsureSchemaTemplate(const CString& folder);
// Writes "schema.ini" of the project folder (relative to the search root) from the template; a file that
// already holds that text is kept as it is. FALSE when it cannot be written.
bool WriteSchemaIni(const CString& projectFolder);
// Reads the first record of the project's CSV through its schema file: CP932 fields in the shared
// field form (quoted, formula-marked) into the schema's columns, each cut at its width. Empty when
// the folder has no readable CSV or schema, or the first line is empty.
std::optional<ProjectRow> QueryProjectCsv(const CString& projectFolder);

// A column of a schema file: its name and its width in characters.
struct SchemaColumn {
    std::string name;
    size_t width;
};

// The template of AppState().AppFolder, made when missing and read once for any number of project folders.
class CProjectSchema {
public:
    CProjectSchema();
    // WriteSchemaIni with this template: the schema's text, empty when it cannot be written.
    std::optional<std::string> Write(const CString& projectFolder) const;
    // The schema written, then the record read through it (through the folder's old schema when the new one
    // cannot be written), as QueryProjectCsv.
    std::optional<ProjectRow> Query(const CString& projectFolder) const;

private:
    std::optional<std::string> m_template;
    // The template's columns, which every schema written from it has unless a column line holds the section's
    // place (m_columnsShared false) or a folder's name breaks the section's line.
    std::vector<SchemaColumn> m_columns;
    bool m_columnsShared = false;
};
// The record of AppState().CurrentProjectFolder; the record is left as it was when there is none.
void LoadProjectRecord(ProjectRecord& record);

// The row's value trimmed; empty for a null (absent) value.
std::string TrimOrEmpty(const ProjectRow& row, const char* column);
std::string FormatYmd(const std::string& year, const std::string& month, const std::string& day);
// Numbers with one or two decimals and no zero before the point ("1800.0", ".5"); other text as it is.
std::string FormatDecimal(const std::string& text);
// An amount: full-width narrowed, "," and "､" removed, "万" or "萬" multiplying by ten thousand;
// empty when the rest is not a number.
std::optional<float> ParseAmount(const std::string& text);
