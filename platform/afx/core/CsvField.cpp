#include "CsvField.h"

namespace {

bool IsFormulaStart(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when the first character after the text's leading apostrophes starts a formula.
bool FormulaAfterApostrophes(std::string_view text)
{
    const std::size_t at = text.find_first_not_of('\'');
    return at != std::string_view::npos && IsFormulaStart(text[at]);
}

// True for a sign, digits with an optional point and decimals (or a point and decimals), and an optional
// exponent: a number a spreadsheet reads as a number.
bool IsPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// The field's text without the apostrophe its writer put before a formula character.
std::string WithoutFormulaMark(std::string field)
{
    if (!field.empty() && field.front() == '\'' && FormulaAfterApostrophes(field)) field.erase(0, 1);
    return field;
}

// The text with an apostrophe before it when a spreadsheet would take it as a formula.
std::string FormulaMarked(std::string_view text)
{
    std::string field;
    if (FormulaAfterApostrophes(text) && !IsPlainNumber(text)) field = "'";
    field += text;
    return field;
}

// The field enclosed in double quotes, each one inside doubled, when it holds a comma, a quote or a line end.
std::string Quoted(std::string field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string CsvField(std::string_view text)
{
    return Quoted(FormulaMarked(text));
}

std::string CsvFieldAfterBlank(std::string_view text)
{
    return Quoted(" " + FormulaMarked(text));
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += CsvField(fields[i]);
    }
    return line;
}

std::vector<std::string> CsvRecordFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else inQuotes = false;
            continue;
        }
        if (c == '\r' || c == '\n') break;
        if (c == ',') {
            fields.push_back(WithoutFormulaMark(std::move(field)));
            field.clear();
            atFieldStart = true;
            continue;
        }
        // A quote opens a quoted field only at its start; elsewhere it is text, as files without quoting hold it.
        if (c == '"' && atFieldStart) inQuotes = true;
        else field += c;
        atFieldStart = false;
    }
    fields.push_back(WithoutFormulaMark(std::move(field)));
    return fields;
}
