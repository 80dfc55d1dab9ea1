// Writes the presentation templates into a folder: the workbook "base.xlsx" with the sheets Sheet1 to
// Sheet4, each holding the named fields the workbook builder fills and the picture places Frame1 and
// up as named ranges, and the pictures "base1.BMP" to "base4.BMP" that show each sheet's layout.
//
//   make-templates <folder>
#include "ImageCodecs.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Field {
    const char* name;
    int row, column;   // 0-based cell
};

// Every sheet's named cells.
const Field kFields[] = {
    {"Title", 1, 1}, {"Append", 2, 1}, {"Size", 3, 1}, {"Type", 4, 1}, {"Cost", 5, 1}, {"Tax", 5, 2},
    {"Etc", 6, 1},   {"Corp", 33, 1},  {"Zip", 34, 1},  {"Addr", 35, 1}, {"Tel", 36, 1}, {"Fax", 36, 2},
    {"Mail", 37, 1}, {"HP", 38, 1},
};

// A picture place and the note cell below it ("Txt" + note; none when note is -1): the note of the first
// place shows the stone's type, that of a material's place the material typed for it.
struct Frame {
    int firstRow, firstColumn, lastRow, lastColumn;
    int note;
};

// The picture places of each sheet, one a slot of its presentation type: the rendering, the drawing (on
// the first two sheets) and the two materials; each with its remark cell (Alt) beside the note cell.
const std::vector<Frame> kFrames[4] = {
    {{8, 1, 20, 4, 0}, {8, 6, 20, 9, -1}, {22, 1, 30, 4, 1}, {22, 6, 30, 9, 2}},
    {{8, 1, 18, 9, 0}, {20, 1, 30, 3, -1}, {20, 4, 30, 6, 1}, {20, 7, 30, 9, 2}},
    {{8, 1, 30, 5, 0}, {8, 6, 18, 9, 1}, {20, 6, 30, 9, 2}},
    {{8, 1, 22, 9, 0}, {24, 1, 30, 4, 1}, {24, 6, 30, 9, 2}},
};

std::string Cell(int row, int column)
{
    char buffer[32];
    lxw_rowcol_to_cell(buffer, row, column);
    return buffer;
}

std::string AbsoluteRange(const char* sheet, int r1, int c1, int r2, int c2)
{
    char first[32], last[32];
    lxw_rowcol_to_cell_abs(first, r1, c1, 1, 1);
    lxw_rowcol_to_cell_abs(last, r2, c2, 1, 1);
    return std::string("=") + sheet + "!" + first + ":" + last;
}

bool WriteWorkbook(const std::string& path)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book) return false;
    lxw_format* heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_font_size(heading, 16);
    lxw_format* frame = workbook_add_format(book);
    format_set_border(frame, LXW_BORDER_THIN);
    format_set_bg_color(frame, 0xF4F4F4);
    for (int n = 0; n < 4; ++n) {
        const std::string name = "Sheet" + std::to_string(n + 1);
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
        worksheet_set_column(sheet, 0, 0, 3, nullptr);
        worksheet_set_column(sheet, 1, 9, 11, nullptr);
        worksheet_set_paper(sheet, 9);
        worksheet_write_string(sheet, 0, 1, "ご提案書", heading);
        for (const Field& field : kFields) {
            worksheet_write_blank(sheet, lxw_row_t(field.row), lxw_col_t(field.column), nullptr);
            workbook_define_name(book, (name + "!" + field.name).c_str(),
                                 AbsoluteRange(name.c_str(), field.row, field.column, field.row, field.column).c_str());
        }
        int k = 0;
        for (const Frame& place : kFrames[n]) {
            ++k;
            worksheet_merge_range(sheet, lxw_row_t(place.firstRow), lxw_col_t(place.firstColumn),
                                  lxw_row_t(place.lastRow), lxw_col_t(place.lastColumn), "", frame);
            workbook_define_name(book, (name + "!Frame" + std::to_string(k)).c_str(),
                                 AbsoluteRange(name.c_str(), place.firstRow, place.firstColumn, place.lastRow,
                                               place.lastColumn).c_str());
            const int below = place.lastRow + 1;
            if (place.note >= 0)
                workbook_define_name(book, (name + "!Txt" + std::to_string(place.note)).c_str(),
                                     AbsoluteRange(name.c_str(), below, place.firstColumn, below, place.firstColumn)
                                         .c_str());
            workbook_define_name(book, (name + "!Alt" + std::to_string(k)).c_str(),
                                 AbsoluteRange(name.c_str(), below, place.firstColumn + 1, below,
                                               place.firstColumn + 1).c_str());
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

// A portrait page with the frames of the sheet drawn as grey boxes.
bool WriteLayoutPicture(const std::string& path, int sheet)
{
    const int width = 120, height = 170;
    std::vector<unsigned char> rgb(size_t(width) * height * 3, 255);
    auto fill = [&](int x1, int y1, int x2, int y2, unsigned char grey) {
        for (int y = y1; y < y2 && y < height; ++y)
            for (int x = x1; x < x2 && x < width; ++x)
                for (int c = 0; c < 3; ++c) rgb[(size_t(y) * width + x) * 3 + c] = grey;
    };
    fill(10, 6, 80, 12, 60);
    for (const Frame& place : kFrames[sheet]) {
        const int x1 = 6 + place.firstColumn * 11, x2 = 6 + (place.lastColumn + 1) * 11;
        const int y1 = 4 + place.firstRow * 4, y2 = 4 + (place.lastRow + 1) * 4;
        fill(x1, y1, x2, y2, 120);
        fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 200);
    }
    std::vector<BYTE> file;
    if (!EncodeBmpImage(rgb.data(), width, height, file)) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-templates <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    if (!WriteWorkbook(folder + "base.xlsx")) return 1;
    for (int n = 0; n < 4; ++n)
        if (!WriteLayoutPicture(folder + "base" + std::to_string(n + 1) + ".BMP", n)) return 1;
    return 0;
}
