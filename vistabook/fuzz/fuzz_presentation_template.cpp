// Reads the fuzzer's bytes as a presentation template: the package's parts, the sheet "Sheet1" with its
// cells, styles, names, merges and drawing shapes, then what the workbook builder does with it short of
// saving -- every name filled as a field and measured as a picture place, every shape filled as a field.
// Damaged input may only be refused; a field or merge past the template's cells must be refused, not filled.
#include "PresentationWorkbook.h"
#include "TemplateSheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The bytes as a file of their own, removed when the run ends: the template is read by path, as the wizard
// reads it.
const std::string& WriteTemplate(const std::uint8_t* data, std::size_t size)
{
    static const struct TemplateFile {
        std::string path = "/tmp/fuzz-presentation-template-" + std::to_string(getpid()) + ".xlsx";
        ~TemplateFile() { std::remove(path.c_str()); }
    } file;
    FILE* out = std::fopen(file.path.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = WriteTemplate(data, size);
    const std::optional<TemplateSheet> sheet = ReadTemplateSheet(path, "Sheet1");
    const bool mergesFit = sheet && std::all_of(sheet->merges.begin(), sheet->merges.end(),
                                                [&](const CellRange& merge) { return sheet->WithinUsedCells(merge); });
    CPresentationWorkbook book;
    if (book.CopySheet(path, "Sheet1") != mergesFit) std::abort();
    if (!mergesFit) return 0;
    for (const auto& [name, range] : sheet->names) {
        const size_t before = book.Sheet().cells.size();
        const bool filled = book.SetSheetField(name, "x");
        if (filled != sheet->WithinUsedCells(range) || (!filled && book.Sheet().cells.size() != before)) std::abort();
        double left = 0, top = 0, width = 0, height = 0;
        book.Sheet().RangeRectangle(range, left, top, width, height);
    }
    // A shape without a range of its name takes any text into its text frame, if it has one.
    for (const TemplateShape& shape : sheet->shapes)
        if (!sheet->names.count(shape.name) && !book.SetSheetField(shape.name, "x\r\ny")) std::abort();
    return 0;
}
