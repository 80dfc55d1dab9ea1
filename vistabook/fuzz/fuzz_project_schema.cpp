// Reads the fuzzer's bytes as the schema template the user may edit in the program folder: the project's schema
// file is written from it and a fixed record is read through it. Any template may only give fewer or shorter
// values: each one is the leading part of one of the record's fields.
#include "Cp932.h"
#include "CsvField.h"
#include "FuzzProjectFolder.h"
#include "ProjectRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kRecord = "a.wjl,山田太郎,\"中央,霊園\",東京都港区芝公園四丁目二番八号,1800,-2400.5,'=和型,白御影,120万,"
                            "２００９,3,07,2010,1,1,\r\nsecond,line,\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> fields = [] {
        WriteProjectFile("p.csv", Cp932FromUtf8(kRecord));
        std::vector<std::string> texts;
        for (const std::string& field : CsvRecordFields(Cp932FromUtf8(kRecord))) texts.push_back(Utf8FromCp932(field));
        return texts;
    }();
    std::ofstream(FuzzBase() / "bin" / "schema.def", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!WriteSchemaIni("p")) return 0;
    const std::optional<ProjectRow> row = QueryProjectCsv("p");
    if (!row) return 0;
    for (const auto& [column, value] : *row) {
        bool cut = false;
        for (const std::string& field : fields) cut = cut || field.rfind(value, 0) == 0;
        if (!cut) std::abort();
    }
    return 0;
}
