/*
 * Fills the sheet row by row from the left, then derives its height and scroll range from the last
 * row reached.
 */
#include "SheetLayout.h"

SheetArrangement ArrangeCells(int count, int thumbWidth, int thumbHeight, int sheetWidth, int frameHeight,
                              int scrollValue, SheetPitch pitch)
{
    SheetArrangement result;
    const int columnPitch = thumbWidth + pitch.across;
    const int rowPitch = thumbHeight + pitch.down;
    const int offset = kSheetTop - scrollValue * rowPitch;
    int row = 0, column = -1;
    for (int k = 0; k < count; ++k) {
        ++column;
        if (sheetWidth < thumbWidth + column * columnPitch) {
            column = 0;
            ++row;
        }
        SheetCell cell;
        // The sheet top cancels out, so the row scrollValue starts at 0 and earlier rows lie above
        // it.
        cell.top = offset - kSheetTop + row * rowPitch;
        cell.left = column * columnPitch;
        cell.visible = cell.top + thumbHeight > 0 && cell.top <= frameHeight;
        result.cells.push_back(cell);
    }
    int height = row * rowPitch + thumbHeight + 300;
    if (height < frameHeight) height = frameHeight + 300;
    result.sheetHeight = count == 0 ? 0 : height;
    // With last row 5, row pitch 1600 and a frame of 4000, two whole rows fit and the maximum is 5
    // - 2 + 1 = 4.
    result.scrollMax = row - frameHeight / rowPitch + 1;
    result.scrollVisible = result.sheetHeight - frameHeight - 300 > 0;
    return result;
}
