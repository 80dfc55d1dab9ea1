// The size in pixels of the rectangle that shows where views of the 3D model will land in the drawing
// (the drawing exchange): kinds 2 top or bottom, 3 front or back, 4 a side, 5 isometric, 6 the work plane's
// view, 7 all views laid out together; with the margins of the frame around it for the dimensions.
#pragma once

class CDR2D_DisplayList;
class CDr2dDoc;

struct PlacementSize {
    int width = 0;
    int height = 0;
    int margins[4] = {1, 1, 1, 1};   // outward, in pixels: right, top, left, bottom
};

// 0 by 0 without a current kernel model, a linked 3D document, a box of the model or (kinds 5 and 7) a
// parallel 3D view of it, and when an extent the size divides by is below 1e-6. The measure along the 3D
// view's direction leaves the 3D document's modified flag as it was; sizes are held within int.
PlacementSize ComputePlacementSize(int kind, CDr2dDoc& document, const CDR2D_DisplayList& list);
