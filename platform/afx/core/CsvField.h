// Fields of the comma-separated files handed to other programs (parts lists, the estimate hand-over, project
// records), written and read in one form. A field that needs nothing is written as it stands, so a file that was
// safe keeps its bytes. A text a spreadsheet would take as a formula (first character '=', '+', '-' or '@' and
// not a plain number such as "-12.5") gets a leading apostrophe, which spreadsheets show as text; a text whose
// leading apostrophes stand before such a character gets one more, so that reading gives back every text. A field
// holding a comma, '"', CR or LF is then enclosed in double quotes with each '"' doubled. The rules look only at
// ASCII bytes that never stand inside a CP932 double-byte character, so they hold alike on UTF-8 and CP932 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The written form of one field.
std::string CsvField(std::string_view text);

// The written form of a field that follows a comma and a blank, in files whose separator is ", ". The blank belongs
// to the field: it stands before the formula mark and inside the quotes, since a reader takes a quote as opening
// the field only at its first character; a field that needs nothing is the blank and the text.
std::string CsvFieldAfterBlank(std::string_view text);

// The fields in their written form, joined by commas; no line end.
std::string CsvLine(const std::vector<std::string>& fields);

// The texts of the first record of a file's text: the fields up to the first CR or LF outside double quotes, each
// unquoted and without the apostrophe its writer added. An empty text gives one empty field; a quote left open
// runs to the end of the text.
std::vector<std::string> CsvRecordFields(std::string_view text);
