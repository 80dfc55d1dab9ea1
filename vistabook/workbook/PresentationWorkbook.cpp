/*
 * Builds a one-sheet workbook from a template sheet held in memory and writes it with
 * libxlsxwriter. CopySheet must succeed before SaveAs will write; in between, fields and pictures
 * change m_sheet and m_pictures only, not the target file. Pictures are prepared as temporary PNG
 * files, which SaveAs reads and the destructor deletes, so the object must outlive the saving.
 * Shapes still in m_sheet are added to the finished package in a second pass through
 * CopyWithSheetShapes.
 */
#include "PresentationWorkbook.h"

#include "ImageBitmap.h"
#include "PictureFit.h"
#include "SheetShapes.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// Sheet places are measured in points, picture offsets in pixels at 96 to the inch: 72 points make
// 96 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// A drawing is drawn for its place at 400 pixels an inch, so that its lines and the small texts of a sheet fitted
// into a place stay legible in print; its longer side at most 4000 pixels, a place of 10 inches.
constexpr double kDrawingPixelsPerPoint = 400.0 / 72.0;
constexpr double kLargestDrawingSide = 4000;
// The white margin round a picture, of its longer side.
constexpr double kMarginShare = 0.05;

std::string WithoutCarriageReturns(std::string text)
{
    // Only the CR is erased, so the search goes on from the LF; a CR without an LF after it stays.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

// Only the text is raised to upper case, so the ending must be passed in capitals.
bool EndsWithNoCase(const std::string& text, const char* end)
{
    const size_t n = std::strlen(end);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(text[text.size() - n + i])) != end[i]) return false;
    return true;
}

// The picture for a place of widthPoints × heightPoints: a 2D drawing drawn afresh from its file at the
// place's size, less the margin, at print resolution; by its preview bitmap when it cannot be drawn, as a
// document is; any other picture file as it is.
bool LoadPlacePicture(const std::string& file, double widthPoints, double heightPoints, CImageBitmap& picture)
{
    if (EndsWithNoCase(file, ".QDW")) {
        // FramePicture later adds the margin on both sides, so the drawing is made smaller by 1.1.
        // A place 720 points wide is 4000 pixels; the drawing gets 3636, and two margins of 182
        // bring it back to 4000.
        const double width = widthPoints * kDrawingPixelsPerPoint / (1 + 2 * kMarginShare);
        const double height = heightPoints * kDrawingPixelsPerPoint / (1 + 2 * kMarginShare);
        // One factor for both sides keeps the proportions: at 1440 points the width of 7272 is
        // scaled by 0.55 to about 4000. The 1.0 in the maximum prevents a division by zero for an
        // empty place.
        const double bound = std::min(1.0, kLargestDrawingSide / std::max({width, height, 1.0}));
        if (LoadDrawingPicture(file.c_str(), int(width * bound), int(height * bound), picture)) return true;
    }
    return LoadPictureFile(GetPreviewPath(file.c_str(), true), picture);
}

// The picture with a white margin on every side and a black line round it all.
bool FramePicture(const CImageBitmap& picture, int margin, CImageBitmap& framed)
{
    const int width = picture.GetWidth() + 2 * margin, height = picture.GetHeight() + 2 * margin;
    // Rows hold 3 bytes a pixel and are padded to a multiple of 4, as a DIB requires: 5 pixels
    // take 15 bytes, stored as 16. The source must therefore be a 24-bit picture.
    const size_t stride = (size_t(width) * 3 + 3) / 4 * 4, sourceStride = (size_t(picture.GetWidth()) * 3 + 3) / 4 * 4;
    // Filling with 255 makes the margin white, so only the picture's own rows need copying.
    std::vector<BYTE> bits(stride * size_t(height), 255);
    const std::vector<BYTE>& source = picture.DibBits();
    for (int y = 0; y < picture.GetHeight(); ++y)
        std::copy_n(source.data() + sourceStride * size_t(y), size_t(picture.GetWidth()) * 3,
                    bits.data() + stride * size_t(y + margin) + size_t(margin) * 3);
    // The line uses the outermost pixels and does not enlarge the picture; with a margin of 0, as
    // for pictures under 10 pixels, it covers the picture's edge.
    for (int x = 0; x < width; ++x)
        for (int y : {0, height - 1}) std::fill_n(bits.data() + stride * size_t(y) + size_t(x) * 3, 3, BYTE(0));
    for (int y = 0; y < height; ++y)
        for (int x : {0, width - 1}) std::fill_n(bits.data() + stride * size_t(y) + size_t(x) * 3, 3, BYTE(0));
    return framed.SetDib(width, height, std::move(bits));
}

// The format belongs to the workbook, which frees it on closing; callers must not keep it longer.
lxw_format* MakeFormat(lxw_workbook* book, const CellStyle& style)
{
    lxw_format* format = workbook_add_format(book);
    if (!style.fontName.empty()) format_set_font_name(format, style.fontName.c_str());
    format_set_font_size(format, style.fontSize);
    if (style.bold) format_set_bold(format);
    if (style.italic) format_set_italic(format);
    // A colour of 0 is not passed on, which leaves the library's default font colour.
    if (style.fontColor) format_set_font_color(format, style.fontColor);
    if (style.filled) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, style.fillColor);
    }
    // Indexed by the template's border code, which must lie in 0 to 5; codes 3 and 4 draw no line.
    // The borders are stored in the order left, right, top, bottom.
    const uint8_t kinds[6] = {LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM, 0, 0, LXW_BORDER_THICK};
    format_set_left(format, kinds[style.borders[0]]);
    format_set_right(format, kinds[style.borders[1]]);
    format_set_top(format, kinds[style.borders[2]]);
    format_set_bottom(format, kinds[style.borders[3]]);
    static const uint8_t horizontal[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    static const uint8_t vertical[] = {LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER};
    // format_set_align serves both directions and tells them apart by the constant, so the two
    // calls do not overwrite each other. Code 0 keeps the default.
    if (style.horizontal) format_set_align(format, horizontal[style.horizontal]);
    if (style.vertical) format_set_align(format, vertical[style.vertical]);
    if (style.wrap) format_set_text_wrap(format);
    if (!style.numberFormat.empty()) format_set_num_format(format, style.numberFormat.c_str());
    return format;
}

// Row and column count from 0: row 2, column 1 gives "$B$3" when absolute and "B3" otherwise.
std::string CellName(int row, int column, bool absolute)
{
    char buffer[32];
    lxw_rowcol_to_cell_abs(buffer, lxw_row_t(row), lxw_col_t(column), absolute, absolute);
    return buffer;
}

}  // namespace

CPresentationWorkbook::~CPresentationWorkbook()
{
    for (const PlacedPicture& picture : m_pictures) std::remove(picture.pngPath.c_str());
}

bool CPresentationWorkbook::CopySheet(const std::string& bookPath, const std::string& sheetName)
{
    std::optional<TemplateSheet> sheet = ReadTemplateSheet(bookPath, sheetName);
    if (!sheet) return false;
    // Checked before m_sheet is assigned, so a refused template leaves the sheet held so far
    // unchanged.
    for (const CellRange& merge : sheet->merges)
        if (!sheet->WithinUsedCells(merge)) return false;
    m_sheet = std::move(*sheet);
    m_copied = true;
    return true;
}

bool CPresentationWorkbook::SetSheetField(const std::string& name, const std::string& value)
{
    const auto found = m_sheet.names.find(name);
    if (found == m_sheet.names.end()) {
        // No range of that name: a shape's text frame of that name, if the sheet has one.
        for (TemplateShape& shape : m_sheet.shapes)
            if (shape.name == name && shape.hasText) shape.text = WithoutCarriageReturns(value);
        return true;
    }
    const CellRange range = found->second;
    if (!m_sheet.WithinUsedCells(range)) return false;
    for (int r = range.firstRow; r <= range.lastRow; ++r)
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            TemplateCell& cell = m_sheet.cells[{r, c}];
            cell.text = WithoutCarriageReturns(value);
            // SaveAs prefers a number to the text, so a number left from the template would hide
            // the new value.
            cell.number.reset();
        }
    return true;
}

bool CPresentationWorkbook::InsertSheetObject(const std::string& file, const std::string& placeholder)
{
    // The place: the named range, else the shape of that name, which the picture takes the place of.
    PlacedPicture placed;
    double widthPoints = 0, heightPoints = 0;
    if (const auto found = m_sheet.names.find(placeholder); found != m_sheet.names.end()) {
        double left = 0, top = 0;
        m_sheet.RangeRectangle(found->second, left, top, widthPoints, heightPoints);
        // A range's picture starts from its first cell, so its offsets begin at 0. A shape's
        // picture keeps the default anchor and carries its whole position in the offsets.
        placed.anchor = found->second;
    } else {
        const auto shape = std::find_if(m_sheet.shapes.begin(), m_sheet.shapes.end(),
                                        [&](const TemplateShape& s) { return s.name == placeholder; });
        if (shape == m_sheet.shapes.end()) return false;
        // Whole points, halves to even, as the shape's place is read.
        placed.xOffset = std::nearbyint(shape->left) * kPixelsPerPoint;
        placed.yOffset = std::nearbyint(shape->top) * kPixelsPerPoint;
        widthPoints = std::nearbyint(shape->width);
        heightPoints = std::nearbyint(shape->height);
        // The size and position are taken first, because erasing invalidates the iterator. The
        // shape is gone even when loading the picture fails afterwards.
        m_sheet.shapes.erase(shape);
    }
    const int placeWidth = Nearest(widthPoints * kPixelsPerPoint);
    const int placeHeight = Nearest(heightPoints * kPixelsPerPoint);

    CImageBitmap picture;
    if (!LoadPlacePicture(file, widthPoints, heightPoints, picture)) return false;
    const int margin = Nearest(kMarginShare * std::max(picture.GetWidth(), picture.GetHeight()));
    CImageBitmap framed;
    if (!FramePicture(picture, margin, framed)) return false;

    placed.width = framed.GetWidth();
    placed.height = framed.GetHeight();
    int fittedHeight = 0, fittedWidth = 0;
    // FitSize takes and returns heights before widths, unlike the rest of this method.
    FitSize(placeHeight, placeWidth, placed.height, placed.width, fittedHeight, fittedWidth);
    // The PNG keeps its full resolution and is only shown smaller: 4000 pixels fitted to 960 give
    // a scale of 0.24.
    placed.xScale = double(fittedWidth) / placed.width;
    placed.yScale = double(fittedHeight) / placed.height;
    // Half the spare room goes before the picture: 700 pixels in a place of 960 move it by 130.
    placed.xOffset += (placeWidth - fittedWidth) / 2.0;
    placed.yOffset += (placeHeight - fittedHeight) / 2.0;
    // Must be a writable array, since mkstemp puts the unique name into it and creates the file.
    char pattern[] = "/tmp/vistabook-picture-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor < 0) return false;
    close(descriptor);
    placed.pngPath = std::string(pattern) + ".png";
    std::rename(pattern, placed.pngPath.c_str());
    if (!framed.SavePng(placed.pngPath.c_str())) {
        std::remove(placed.pngPath.c_str());
        return false;
    }
    // Listed only once the PNG is written; from here the destructor is responsible for deleting
    // it, while the failures above remove their own file.
    m_pictures.push_back(placed);
    return true;
}

bool CPresentationWorkbook::SaveAs(const std::string& path)
{
    if (!m_copied) return false;
    std::error_code error;
    const std::filesystem::path target(path);
    // An existing target is replaced only if it is a regular file; a folder or device is refused.
    if (std::filesystem::exists(target, error) && !std::filesystem::is_regular_file(target, error)) return false;
    // The temporary file lies in the target's folder so that the final rename stays within one
    // file system; the process id keeps two running programs apart.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    lxw_workbook* book = workbook_new(temporary.c_str());
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, m_sheet.name.c_str());
    if (!sheet) {
        // Closing is also what frees the workbook, and it may write the file, hence the removal
        // after it.
        workbook_close(book);
        std::remove(temporary.c_str());
        return false;
    }
    // Built in the order of m_sheet.styles, so that a cell's style number indexes this list; a
    // number outside it gives the default format.
    std::vector<lxw_format*> formats;
    for (const CellStyle& style : m_sheet.styles) formats.push_back(MakeFormat(book, style));
    auto format = [&](int style) { return style >= 0 && size_t(style) < formats.size() ? formats[size_t(style)] : nullptr; };

    worksheet_set_default_row(sheet, m_sheet.defaultRowHeight, LXW_FALSE);
    for (const auto& [column, width] : m_sheet.columnWidths)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    for (const auto& [row, height] : m_sheet.rowHeights) worksheet_set_row(sheet, lxw_row_t(row), height, nullptr);
    // Merges come before the cells: merging writes an empty text and blanks over the whole range,
    // which would wipe out contents written earlier.
    for (const CellRange& merge : m_sheet.merges) {
        const auto first = m_sheet.cells.find({merge.firstRow, merge.firstColumn});
        const int style = first == m_sheet.cells.end() ? 0 : first->second.style;
        worksheet_merge_range(sheet, lxw_row_t(merge.firstRow), lxw_col_t(merge.firstColumn), lxw_row_t(merge.lastRow),
                              lxw_col_t(merge.lastColumn), "", format(style));
    }
    for (const auto& [place, cell] : m_sheet.cells) {
        const auto row = lxw_row_t(place.first);
        const auto column = lxw_col_t(place.second);
        // An empty cell is still written, as a blank, because its format carries borders and fill.
        if (cell.number) worksheet_write_number(sheet, row, column, *cell.number, format(cell.style));
        else if (cell.text.empty()) worksheet_write_blank(sheet, row, column, format(cell.style));
        else worksheet_write_string(sheet, row, column, cell.text.c_str(), format(cell.style));
    }
    for (const auto& [name, range] : m_sheet.names) {
        // Gives for example "='Plan'!$B$3:$D$4". The sheet name put before the defined name below
        // makes it local to that sheet.
        std::string reference = "='" + m_sheet.name + "'!" + CellName(range.firstRow, range.firstColumn, true);
        if (range.lastRow != range.firstRow || range.lastColumn != range.firstColumn)
            reference += ":" + CellName(range.lastRow, range.lastColumn, true);
        workbook_define_name(book, (m_sheet.name + "!" + name).c_str(), reference.c_str());
    }
    for (const PlacedPicture& picture : m_pictures) {
        // The offsets may exceed the anchor cell; the library carries them on into the following
        // columns and rows.
        lxw_image_options options{};
        options.x_offset = int32_t(std::lround(picture.xOffset));
        options.y_offset = int32_t(std::lround(picture.yOffset));
        options.x_scale = picture.xScale;
        options.y_scale = picture.yScale;
        options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
        worksheet_insert_image_opt(sheet, lxw_row_t(picture.anchor.firstRow), lxw_col_t(picture.anchor.firstColumn),
                                   picture.pngPath.c_str(), &options);
    }
    if (m_sheet.paperSize > 0) worksheet_set_paper(sheet, uint8_t(m_sheet.paperSize));
    if (m_sheet.landscape) worksheet_set_landscape(sheet);
    if (m_fitToPage) worksheet_fit_to_pages(sheet, 1, 1);
    worksheet_activate(sheet);
    // The file is written only now, so write errors show up here, and the PNG files must exist
    // until this call returns. The workbook is freed in either case.
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::remove(temporary.c_str());
        return false;
    }
    // The library cannot write the template's shapes, so the closed package is copied with them
    // into a second file, which then takes the temporary name.
    if (!m_sheet.shapes.empty()) {
        const std::string withShapes = temporary + "s";
        const bool copied = CopyWithSheetShapes(temporary, withShapes, m_sheet);
        std::remove(temporary.c_str());
        if (!copied) {
            std::remove(withShapes.c_str());
            return false;
        }
        std::rename(withShapes.c_str(), temporary.c_str());
    }
    // Up to this step an existing target is untouched, so a failed save leaves the earlier
    // workbook in place.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
