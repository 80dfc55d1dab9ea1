// One processing sheet: the cells of its parts, the automatic text size, the slots drawn by the view generators,
// the frame, the title line, page number and company name, and the file beside the project.
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"
#include "SheetDocument.h"
#include "SheetFooter.h"
#include "2D/StoneFormDimensionSheet.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// Cells begin 11.5 from the paper edge and the frame runs 1.5 outside them, which leaves the frame
// 10 from the edge, the value of kEdgeMargin.
constexpr double kCellMargin = 11.5;
constexpr double kFrameGap = 1.5;
constexpr double kEdgeMargin = kCellMargin - kFrameGap;
// Each part rectangle is drawn this far inside its cell, so neighbouring rectangles stand 1 apart.
constexpr double kPartInset = 0.5;

bool HasUserText(const CStoneAttr& part)
{
    return !part.m_strUser1.IsEmpty() || !part.m_strUser2.IsEmpty();
}

// The longest information line of the part, as its block lays it out.
double LongestInformationLine(const CStoneAttr& p, int nPartsPerSheet, int nPaperDir)
{
    const CPartsList& s = g_cPartsList;
    const CString size = p.m_strSize + s.m_strUnit;
    const CString count = FormatStoneLength(p.m_dCutVolume, 1);
    // The total is formed from the volume itself, not from the formatted count.
    const CString total = FormatStoneLength(p.m_nQuantity * p.m_dCutVolume, 1);
    std::vector<double> lengths;
    if (nPartsPerSheet == 1) {
        lengths.push_back(PartTextLength(FormatString(" 番号： %d　　名称： %s　　材質： %s　　磨き・仕上げ： %s ", p.m_nNumber,
                                                  p.m_strName.c_str(), p.m_strMaterial.c_str(), p.m_strFinish.c_str())));
        lengths.push_back(PartTextLength(FormatString(" 寸法： %s　　切数： %s　　数量： %d　　切数計： %s ", size.c_str(),
                                                  count.c_str(), p.m_nQuantity, total.c_str())));
    } else {
        lengths.push_back(PartTextLength(FormatString(" 番号： %d　　名称： %s　　材質： %s ", p.m_nNumber,
                                                  p.m_strName.c_str(), p.m_strMaterial.c_str())));
        // These sheets have cells that put size, quantity and both volumes on one line; the others
        // move the total down to the finish line. The lines measured here must follow the block as
        // it is written, or the automatic text size will be wrong.
        if (nPartsPerSheet == 9 || ((nPartsPerSheet == 3 || nPartsPerSheet == 6) && nPaperDir)) {
            lengths.push_back(PartTextLength(FormatString(" 寸法： %s　　数量： %d　　切数： %s　　切数計： %s ", size.c_str(),
                                                      p.m_nQuantity, count.c_str(), total.c_str())));
            lengths.push_back(PartTextLength(FormatString(" 磨き・仕上げ： %s ", p.m_strFinish.c_str())));
        } else {
            lengths.push_back(PartTextLength(FormatString(" 寸法： %s　　数量： %d　　", size.c_str(), p.m_nQuantity)));
            // Two pieces that share one line, so their lengths are added.
            lengths.push_back(PartTextLength(FormatString(" 磨き・仕上げ： %s　　", p.m_strFinish.c_str())) +
                              PartTextLength(FormatString("切数計： %s ", total.c_str())));
        }
    }
    if (HasUserText(p))
        lengths.push_back(PartTextLength(" " + s.m_attrFormat.m_strPartUser1Caption + "： " + p.m_strUser1 + "  " +
                                     s.m_attrFormat.m_strPartUser2Caption + "： " + p.m_strUser2 + " "));
    // Both branches above add lines, so the list is never empty and the result can be
    // dereferenced.
    return *std::max_element(lengths.begin(), lengths.end());
}

// Returns null if the kernel refuses the layer, which is then deleted here. Otherwise the kernel
// keeps it and the returned pointer is only for use.
CDR2D_Layer* AddSheetLayer(CDR2D_Kernel& kernel, int number, const CString& name, int bCurrent)
{
    auto layer = std::make_unique<CDR2D_Layer>(number, name, COLORREF(0));
    if (!kernel.AddDrawLayer(layer.get(), 0)) return nullptr;
    if (bCurrent) kernel.SetCurrentLayer(layer.get());
    return layer.release();
}

void AddFrame(CDr2dDoc& doc, double x0, double x1, double y0, double y1)
{
    doc.CreateLineBetween(CDR2D_DisplayPoint(x0, y0), CDR2D_DisplayPoint(x1, y0));
    doc.CreateLineBetween(CDR2D_DisplayPoint(x1, y0), CDR2D_DisplayPoint(x1, y1));
    doc.CreateLineBetween(CDR2D_DisplayPoint(x1, y1), CDR2D_DisplayPoint(x0, y1));
    doc.CreateLineBetween(CDR2D_DisplayPoint(x0, y1), CDR2D_DisplayPoint(x0, y0));
}

// The twelve dimension values a sheet scales and puts back.
struct ScaledDimension {
    double StrHeight, StrWidth, StrPitch, StrOffset, MarkArrow, TopDistance, LegDistance, LeftLength, RightLength;
    int StartMarkType, EndMarkType, InsideMarkType;

    static ScaledDimension Of(const tagDimAttr& a)
    {
        // Filled by position, so this list must keep the order of the fields. Two values of the
        // same type could change places without an error from the compiler.
        return {a.StrHeight,   a.StrWidth,   a.StrPitch,     a.StrOffset,     a.MarkArrow,     a.TopDistance,
                a.LegDistance, a.LeftLength, a.RightLength, a.StartMarkType, a.EndMarkType, a.InsideMarkType};
    }
    void Into(tagDimAttr& a) const
    {
        a.StrHeight = StrHeight, a.StrWidth = StrWidth, a.StrPitch = StrPitch, a.StrOffset = StrOffset;
        a.MarkArrow = MarkArrow, a.TopDistance = TopDistance, a.LegDistance = LegDistance;
        a.LeftLength = LeftLength, a.RightLength = RightLength;
        a.StartMarkType = StartMarkType, a.EndMarkType = EndMarkType, a.InsideMarkType = InsideMarkType;
    }
};

}  // namespace

// Turns any count that has no grid, such as 0, 5 or 8, into one part per sheet.
int SheetPartsCount(int nLayout)
{
    switch (nLayout) {
    case 2: case 3: case 4: case 6: case 9: return nLayout;
    default: return 1;
    }
}

void SheetGridOf(int nPartsPerSheet, int nPaperDir, int& rows, int& columns)
{
    switch (SheetPartsCount(nPartsPerSheet)) {
    case 2: rows = 2, columns = 1; break;
    case 3: rows = 3, columns = 1; break;
    case 4: rows = 2, columns = 2; break;
    case 6: rows = 3, columns = 2; break;
    case 9: rows = 3, columns = 3; break;
    default: rows = columns = 1; break;
    }
    // Six parts are 3 rows by 2 columns, or 2 by 3 when nPaperDir isn't 0. The grids for 4 and 9
    // are square, so there is nothing to swap.
    if (nPaperDir != 0 && nPartsPerSheet != 4 && nPartsPerSheet != 9) std::swap(rows, columns);
}

// Divides the paper, less margins and the page number band, into equal cells. Row by row from the
// top left, cell r * columns + c belongs to the part with the same index.
SheetCells PlanSheetCells(double W, double H, int nPartsPerSheet, int nPaperDir)
{
    const CPartsList& s = g_cPartsList;
    SheetCells plan;
    // The band has a minimum height and grows with large page numbers: at the bottom a size of 10
    // needs 11, a size of 4 stays at 6. Position 3 puts the band at the top.
    const double P = s.bPageAdd ? 1.1 * s.dPageSize : 0.0;
    if (s.nPagePos == 3)
        plan.topBand = std::max(9.0, P);
    else
        plan.bottomBand = std::max(6.0, P);
    SheetGridOf(nPartsPerSheet, nPaperDir, plan.rows, plan.columns);
    const double x0 = kCellMargin, x1 = W - kCellMargin;
    const double y0 = kCellMargin + plan.bottomBand, y1 = H - kCellMargin - plan.topBand;
    // Paper 420 by 297 with four parts and a bottom band of 6 gives cells of 198.5 by 134; the
    // first runs from 11.5 to 210 across and from 151.5 to 285.5 upwards.
    const double w = (x1 - x0) / plan.columns, h = (y1 - y0) / plan.rows;
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.columns; ++c)
            plan.cells.push_back({x0 + c * w, x0 + (c + 1) * w, y1 - (r + 1) * h, y1 - r * h});
    return plan;
}

// Reduces the dimension style for smaller cells: a text height of 4 becomes 2 on a sheet of four.
double DimensionFactorOf(int nPartsPerSheet)
{
    switch (nPartsPerSheet) {
    case 2: return 0.75;
    case 3: return 0.66;
    case 4: return 0.5;
    case 6: return 0.44;
    case 9: return 0.33;
    default: return 1.0;
    }
}

// Gives 2 to 5 lines for the whole sheet. One part with user text raises the count for all, so the
// blocks of a sheet have the same height. Empty slots are skipped.
int InformationLineCount(const std::vector<const CStoneAttr*>& parts, int nPartsPerSheet)
{
    int lines = nPartsPerSheet == 1 ? 2 : 3;
    if (std::any_of(parts.begin(), parts.end(), [](const CStoneAttr* p) { return p && HasUserText(*p); })) ++lines;
    if (g_cPartsList.bDetailComment) ++lines;
    return lines;
}

// Draws the same outline and dividing line as a drawn part, so an empty slot keeps the look of the
// sheet. Returns 1 even without a document.
int DrawEmptyPartCell(CDr2dDoc* pDrawDoc, double dLeft, double dRight, double dBottom, double dViewTop, double dTop,
                      int nLayerNo)
{
    if (!pDrawDoc) return 1;
    AddSheetLayer(pDrawDoc->GetKernel(), nLayerNo, SheetLayerName(nLayerNo), 1);
    AddFrame(*pDrawDoc, dLeft, dRight, dBottom, dTop);
    pDrawDoc->CreateLineBetween(CDR2D_DisplayPoint(dLeft, dViewTop), CDR2D_DisplayPoint(dRight, dViewTop));
    return 1;
}

// Makes and saves one sheet. The text size is settled first, because the height of the information
// blocks depends on it. Then the document is created, the dimension settings are replaced for the
// time the slots are drawn, and the frame, title, page number and company name follow. Settings
// reach the generators through g_cPartsList and g_cDr2dObj, so they must be in place before the
// first slot. Returns 1 when the first slot is empty, as there is nothing to draw, and 0 when the
// document can't be created.
int MakeProcessingDrawings(CModelerView* pView, CModelerDoc* pModelDoc, void* pContext, int nPartsPerSheet,
                           int nPaperCode, double dPaperWidth, double dPaperHeight, CStoneAttr* const apParts[9],
                           int nPaperDir, int nSheetIndex)
{
    if (!apParts || !apParts[0]) return 1;
    CPartsList& s = g_cPartsList;
    nPartsPerSheet = SheetPartsCount(nPartsPerSheet);
    double W = dPaperWidth, H = dPaperHeight;
    // With nPaperDir 0 the sides are exchanged: 420 by 297 is used as 297 wide and 420 high.
    if (nPaperDir == 0) std::swap(W, H);
    std::vector<const CStoneAttr*> parts(apParts, apParts + nPartsPerSheet);

    double longest = 0;
    if (s.bDetailAuto)
        for (const CStoneAttr* p : parts)
            if (p) longest = std::max(longest, LongestInformationLine(*p, nPartsPerSheet, nPaperDir));
    static const double kBlockFactor[] = {2.5, 3.75, 5.0, 6.25};
    static const double kHeightRatio[] = {0.06, 0.05, 0.04, 0.03};
    // The clamp keeps lines - 2 within the four entries of both tables. The block height is 1.25
    // text heights per line: 3 lines give 3.75.
    const int lines = std::clamp(InformationLineCount(parts, nPartsPerSheet), 2, 5);
    const double N = kBlockFactor[lines - 2], R = kHeightRatio[lines - 2];

    const SheetCells plan = PlanSheetCells(W, H, nPartsPerSheet, nPaperDir);
    const double cellW = plan.cells[0].right - plan.cells[0].left, cellH = plan.cells[0].top - plan.cells[0].bottom;
    if (s.bDetailAuto && s.dTxtSize > 0) {
        // Height and width each set a limit and the smaller wins. With a cell of 198.5 by 134,
        // three lines and text size 5, the height allows 133 * 0.05 = 6.65, a factor of 1.33; a
        // longest line of 250 allows only 197.5 / 250 = 0.79. The 1.0 is the inset on both sides.
        double k = (cellH - 1.0) * R / s.dTxtSize;
        if (longest > 0) k = std::min(k, (cellW - 1.0) / longest);
        // The new sizes stay in g_cPartsList after the return. The factor is relative to the
        // current size, so the next sheet still arrives at the size its own cells call for.
        s.dTxtSize *= k;
        s.dTextWidth *= k;
        s.dTextPich *= k;
    }
    // Needed with a fixed text size as well, since the slots below are split by it.
    s.dHeight = s.dTxtSize * N;

    CString path;
    CDr2dDoc* pDoc = CreateSheetDocument(pModelDoc, "部材", nPaperCode, 0, W, H, path);
    if (!pDoc) return 0;
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    pDoc->BeginOperation(0);
    // A copy of the list, because removing layers changes the kernel's own list during the loop.
    const std::vector<CDR2D_Layer*> oldLayers(kernel.GetDrawLayers().begin(), kernel.GetDrawLayers().end());
    for (CDR2D_Layer* pLayer : oldLayers) kernel.RemoveDrawLayer(pLayer, 0);
    CDR2D_Layer* pTitleLayer = AddSheetLayer(kernel, 1, SheetLayerName(1), 1);

    tagDimAttr dimension = g_cDr2dObj.GetDimensionSettings();
    // Taken before the style of the stone settings replaces the values.
    const ScaledDimension kept = ScaledDimension::Of(dimension);
    dimension = DimAttrOfStoneStyle(s.m_dimStyle);
    if (s.bDimAuto) {
        const double f = DimensionFactorOf(nPartsPerSheet);
        for (double* v : {&dimension.StrHeight, &dimension.StrWidth, &dimension.StrPitch, &dimension.StrOffset,
                          &dimension.MarkCircle, &dimension.MarkArrow, &dimension.MarkLine, &dimension.MarkSlant,
                          &dimension.TopDistance, &dimension.LegDistance, &dimension.LeftLength, &dimension.RightLength})
            *v *= f;
    }
    g_cDr2dObj.SetDimensionSettings(dimension);
    g_cDr2dObj.m_bPartsDrawing = 1;

    // Number 1 is the title layer. Each slot takes the next number and the generators may take
    // more for their views: if the first part uses 2 to 5, the second starts at 6.
    int layerNo = 1;
    for (int i = 0; i < nPartsPerSheet; ++i) {
        ++layerNo;
        const SheetCell& cell = plan.cells[std::size_t(i)];
        const double height = cell.top - cell.bottom;
        // The block gets its full height only if that is less than half the cell; otherwise it
        // gets the top fifth. With a cell 40 high and a block of 25, the split is 32 above the
        // bottom and 8 remain.
        const double split = height > 2 * s.dHeight ? cell.top - s.dHeight : cell.bottom + 0.8 * height;
        const double l = cell.left + kPartInset, r = cell.right - kPartInset, b = cell.bottom + kPartInset;
        const double v = split - kPartInset, t = cell.top - kPartInset;
        CStoneAttr* pPart = apParts[i];
        if (!pPart) {
            DrawEmptyPartCell(pDoc, l, r, b, v, t, layerNo);
        } else if (pPart->m_nLayoutKind != 0 && pPart->m_pLayout) {
            // The generator swaps width and depth in the attributes it is given. On a copy the
            // part in the list keeps its sizes, and drawing it again starts from the same values.
            CStoneAttr copy(*pPart);
            // The result isn't looked at, here or for the other generators, so a part that can't
            // be drawn doesn't stop the sheet.
            MakePartCustomViews(pView, pModelDoc, pContext, pDoc, &copy, l, r, b, v, t, &layerNo, nPartsPerSheet,
                                nPaperDir);
        } else if (pPart->m_nDetailType != 0) {
            CStoneAttr copy(*pPart);
            MakePartThreeViews(pView, pModelDoc, pContext, pDoc, &copy, l, r, b, v, t, &layerNo, nPartsPerSheet,
                               nPaperDir);
        } else {
            MakePartIsometricView(pView, pModelDoc, pContext, pDoc, pPart, l, r, b, v, t, &layerNo, nPartsPerSheet,
                                  nPaperDir);
        }
    }

    // Taken after all slots, so the frame layer can't share a number with a part or view layer.
    ++layerNo;
    AddSheetLayer(kernel, layerNo, SheetLayerName(layerNo), 1);
    g_cDr2dObj.m_nPenType = kSheetFramePenType;
    const SheetCell& first = plan.cells.front();
    const SheetCell& last = plan.cells[std::size_t(nPartsPerSheet - 1)];
    // Cells run row by row, so the first is at the top left and the last at the bottom right;
    // these two give the whole frame.
    AddFrame(*pDoc, first.left - kFrameGap, last.right + kFrameGap, last.bottom - kFrameGap, first.top + kFrameGap);
    g_cDr2dObj.m_nPenType = kSheetPenType;

    g_cDr2dObj.m_bPartsDrawing = 0;
    // With bDimSave set, the dimension settings of this sheet stay in force afterwards.
    if (!s.bDimSave) {
        tagDimAttr restored = g_cDr2dObj.GetDimensionSettings();
        kept.Into(restored);
        g_cDr2dObj.SetDimensionSettings(restored);
    }
    if (pTitleLayer) kernel.SetCurrentLayer(pTitleLayer);
    // Added without becoming current, so the texts below still go onto the title layer.
    AddSheetLayer(kernel, 128, "その他", 0);

    // The frame's top line is at H - kEdgeMargin - topBand, so the text stands 0.5 above it.
    const double baseline = H - kEdgeMargin - plan.topBand + 0.5;
    WriteTitleLine(W, baseline, kEdgeMargin, *pDoc);
    WritePageNumber(W, baseline, kEdgeMargin, nSheetIndex, *pDoc);
    WriteCompanyName(W, kEdgeMargin, *pDoc);
    pDoc->EndOperation();

    // Saved after the operation is closed, so the file has the finished sheet. The result of
    // saving is the result of the whole call.
    return SaveSheetDocument(*pDoc);
}
