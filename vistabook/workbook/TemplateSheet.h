// One sheet of a template workbook as the presentation builder copies it: cell values and styles,
// column widths, row heights, merged ranges, the names defined for it, its page setup and the shapes
// of its drawing.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CellRange {
    int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;   // 0-based, inclusive
};

struct CellStyle {
    std::string fontName;
    double fontSize = 11;
    bool bold = false;
    bool italic = false;
    unsigned fontColor = 0;          // 0xRRGGBB
    bool filled = false;
    unsigned fillColor = 0xFFFFFF;
    int borders[4] = {0, 0, 0, 0};   // left, right, top, bottom: 0 none, 1 thin, 2 medium, 5 thick
    int horizontal = 0;              // 0 general, 1 left, 2 centre, 3 right
    int vertical = 0;                // 0 bottom, 1 top, 2 centre
    bool wrap = false;
    std::string numberFormat;
};

struct TemplateCell {
    std::string text;                // the value as text
    std::optional<double> number;    // set for a number
    int style = 0;
};

// A shape of the sheet's drawing (no picture, no chart): its name, its rectangle in points from the
// sheet's corner and, for one with a text frame, its text (paragraphs joined by LF).
struct TemplateShape {
    std::string name;
    double left = 0, top = 0, width = 0, height = 0;
    bool hasText = false;
    std::string text;
    size_t anchor = 0;   // the shape's anchor among those of the drawing part
};

struct TemplateSheet {
    std::string name;
    std::map<std::pair<int, int>, TemplateCell> cells;   // by (row, column)
    size_t usedCells = 0;                                // the cells the template's file lists
    std::vector<CellStyle> styles;
    std::map<int, double> columnWidths;               // characters
    double defaultColumnWidth = 8.43;
    std::map<int, double> rowHeights;                 // points
    double defaultRowHeight = 15;
    std::vector<CellRange> merges;
    std::map<std::string, CellRange> names;           // the sheet's own and the workbook's names on it
    int paperSize = 0;
    bool landscape = false;
    std::string drawing;                              // the sheet's drawing part, empty when it has none
    std::vector<TemplateShape> shapes;                // the drawing's shapes, in its order

    // Whether the range holds no more cells than the template's file lists (a single cell always passes):
    // filling or merging a larger one would make cells by the billion for a range as wide as the whole sheet.
    bool WithinUsedCells(const CellRange& range) const;

    // Points from the sheet's top-left corner to the range's corner, and the range's size.
    double ColumnPoints(int column) const;
    double RowPoints(int row) const;
    void RangeRectangle(const CellRange& range, double& left, double& top, double& width, double& height) const;
};

// Reads the sheet of the Office Open XML workbook; empty when the file, the sheet or its parts
// cannot be read.
std::optional<TemplateSheet> ReadTemplateSheet(const std::string& workbookPath, const std::string& sheetName);
// "B2", "$B$2:$E$21" as a range; empty for anything else.
std::optional<CellRange> ParseCellRange(const std::string& reference);
