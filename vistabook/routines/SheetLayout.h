// Where the thumbnails of a sheet lie, in twips: cells of the thumbnail's size and a gap across and
// down, the scroll value the first row shown.
#pragma once

#include <vector>

constexpr int kTwipsPerPixel = 15;
constexpr int kCaptionBand = 215;   // twips below a thumbnail's picture for its name
constexpr int kSheetTop = 60;

struct SheetCell {
    int left = 0;
    int top = 0;
    bool visible = false;
};

struct SheetArrangement {
    std::vector<SheetCell> cells;
    int sheetHeight = 0;
    int scrollMax = 0;
    bool scrollVisible = false;
};

// The gaps between the cells: the browser's sheet 50 across and 600 down, the picker's 200 and 500.
struct SheetPitch {
    int across = 50;
    int down = 600;
};

// The cells of count thumbnails on a sheet of sheetWidth in a frame of frameHeight, scrolled to the
// row scrollValue; an empty sheet (count 0) has height 0.
SheetArrangement ArrangeCells(int count, int thumbWidth, int thumbHeight, int sheetWidth, int frameHeight,
                              int scrollValue, SheetPitch pitch = {});
