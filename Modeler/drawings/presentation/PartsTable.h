// The sheets the parts table of the presentation drawing is drawn on: where it goes and how a sheet is closed and
// the next one opened.
#pragma once

#include "drawings/PresentationDrawing.h"

#include <functional>

struct PartsTableSheet {
    CDr2dDoc* document = nullptr;   // the sheet drawn on; next() changes it
    const CDisplayList* pMirror = nullptr;
    double width = 0, height = 0;
    int orientation = 1;   // 1 portrait
    int ownSheet = 0;
    PresentationBands bands;
    // Closes the sheet and opens the next; false when there is none, which ends the table.
    std::function<bool()> next;
    // Closes the last sheet.
    std::function<void()> close;
};

// The table's area: on sheets of its own the sheet within the margins, else the lower half of a portrait sheet or
// the right half of a landscape one.
PartsTableArea PartsTableAreaOf(const PartsTableSheet& sheet);
// The frontage line, then the blocks of the table (none when every column is off), each sheet closed.
void DrawPartsTable(PartsTableSheet& sheet);
