// The processing drawings: one sheet of numbered stone parts in a grid of cells, each part drawn in its views with
// dimensions and its information block above them; the sheet framed, titled, numbered and saved beside the
// project. The operations of the 2D switchboard (g_cDr2dObj) that the processing-drawing command calls.
#pragma once

#include "AfxString.h"

#include <vector>

class CDr2dDoc;
class CModelerDoc;
class CModelerView;
class CStoneAttr;

constexpr int kSheetSlots = 9;
// The pen types of a sheet's lines: solid for the cells, the information blocks and the views' frames, dotted
// for the frame around all cells.
constexpr int kSheetPenType = 0;
constexpr int kSheetFramePenType = 1;

// One cell of a sheet.
struct SheetCell {
    double left = 0, right = 0, bottom = 0, top = 0;
};

// The cells of a sheet W x H (already turned for its orientation), row by row from the upper left, with the top and
// bottom bands above and below the cell area.
struct SheetCells {
    int rows = 1, columns = 1;
    double topBand = 9.0, bottomBand = 6.0;
    std::vector<SheetCell> cells;
};
// Rows x columns of the grid of parts per sheet and orientation; a count outside 1, 2, 3, 4, 6, 9 counts as 1.
void SheetGridOf(int nPartsPerSheet, int nPaperDir, int& rows, int& columns);
// The parts per sheet a stored value stands for: 1, 2, 3, 4, 6 or 9, anything else 1.
int SheetPartsCount(int nLayout);
SheetCells PlanSheetCells(double W, double H, int nPartsPerSheet, int nPaperDir);
// The factor of the dimension sizes for the parts per sheet (automatic dimension sizes).
double DimensionFactorOf(int nPartsPerSheet);
// The length of a text in the part-text settings: the x of its baseline end laid out at the origin.
double PartTextLength(const CString& text);
// The number of lines of the information blocks of the sheet's parts.
int InformationLineCount(const std::vector<const CStoneAttr*>& parts, int nPartsPerSheet);

// One sheet; 1 to go on with the next, 0 to stop the run. A null first slot makes nothing and gives 1.
int MakeProcessingDrawings(CModelerView* pView, CModelerDoc* pModelDoc, void* pContext, int nPartsPerSheet,
                           int nPaperCode, double dPaperWidth, double dPaperHeight, CStoneAttr* const apParts[9],
                           int nPaperDir, int nSheetIndex);
// A slot without a part: its own layer with the part frame and the divider. 1.
int DrawEmptyPartCell(CDr2dDoc* pDrawDoc, double dLeft, double dRight, double dBottom, double dViewTop, double dTop,
                      int nLayerNo);
// The information block of a part in the strip [a, b] x [c, d] on the current layer. 1.
int WritePartsTableRow(CDr2dDoc* pDrawDoc, const CStoneAttr& part, double a, double b, double c, double d,
                       int nPartsPerSheet, int nPaperDir);
// The name of a sheet layer: "レイヤ_%d" below 10, "レイヤ%d" from 10.
CString SheetLayerName(int number);

// The per-part view generators: the part copied, turned and drawn in its views into [dLeft, dRight] x [dBottom,
// dViewTop], its information block above up to dTop; the kernel rolled back. *pLayerNo is the part's layer and
// ends at the last view layer's number. 0 when the views do not fit (nothing drawn).
int MakePartCustomViews(CModelerView* pView, CModelerDoc* pModelDoc, void* pContext, CDr2dDoc* pDrawDoc,
                        CStoneAttr* pPart, double dLeft, double dRight, double dBottom, double dViewTop, double dTop,
                        int* pLayerNo, int nPartsPerSheet, int nPaperDir);
int MakePartThreeViews(CModelerView* pView, CModelerDoc* pModelDoc, void* pContext, CDr2dDoc* pDrawDoc,
                       CStoneAttr* pPart, double dLeft, double dRight, double dBottom, double dViewTop, double dTop,
                       int* pLayerNo, int nPartsPerSheet, int nPaperDir);
int MakePartIsometricView(CModelerView* pView, CModelerDoc* pModelDoc, void* pContext, CDr2dDoc* pDrawDoc,
                          CStoneAttr* pPart, double dLeft, double dRight, double dBottom, double dViewTop, double dTop,
                          int* pLayerNo, int nPartsPerSheet, int nPaperDir);

// The kernel text of the isometric work frame from the horizontal and vertical angles in degrees.
CString IsometricFrameText(double theta, double phi);
