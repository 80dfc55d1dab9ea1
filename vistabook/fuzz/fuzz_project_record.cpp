// Reads the fuzzer's bytes as a project's record CSV through the schema the presentation tool writes from its
// template, as the record reader and the project search do. Any bytes may only give fewer or emptier values; the
// record's forms (numbers, dates, amounts) take whatever a value holds; and the field form reads back the texts
// it writes for the fields it read.
#include "CsvField.h"
#include "FuzzProjectFolder.h"
#include "ProjectRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBase();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    WriteProjectFile("p.csv", bytes);
    ProjectRecord record;
    LoadProjectRecord(record);
    ParseAmount(record.Cost.c_str());
    if (const std::optional<ProjectRow> row = QueryProjectCsv("p"))
        for (const auto& [column, value] : *row) {
            if (value.empty()) std::abort();
            FormatDecimal(value);
            ParseAmount(value);
        }
    const std::vector<std::string> fields = CsvRecordFields(bytes);
    if (CsvRecordFields(CsvLine(fields)) != fields) std::abort();
    return 0;
}
