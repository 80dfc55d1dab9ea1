// The parts table of the presentation drawing: one row per part of the output groups, a total row and the
// frontage line above; blocks that flow down the sheet, into the right half of a shared landscape sheet and onto
// further sheets.
#include "PartsTable.h"

#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "Lib/MirrorBody.h"
#include "stone/PartsList.h"
#include "drawings/PresentationDrawing.h"

#include <algorithm>

namespace {

// A column index from 0 to 15 is expected; a nonzero flag means shown. The layout, the header, the
// rows and the rules ask here, so a hidden column drops out of them together.
bool Shown(int column)
{
    return g_cPartsList.m_aTableColumns[std::size_t(column)] != 0;
}

// Numeric columns matter only to the arrangements 1 and 2 of WriteTableCellText; the unit columns
// 6, 8, 11 and 13 and the joint column 12 count as numeric too.
bool Numeric(int column)
{
    return column == 1 || (column >= 6 && column <= 13);
}

CString VolumeWord()
{
    return g_cPartsList.nSaisuu ? "才" : "切";
}

// Lengths are CP932 bytes, where a full-width character counts 2. "45" padded to 4 bytes gets two
// leading blanks; text that already fills the width comes back unchanged.
CString PaddedLeft(const CString& text, int bytes)
{
    const int missing = bytes - Cp932Length(text);
    return missing > 0 ? CString(std::string(std::size_t(missing), ' ') + text) : text;
}

CString ColumnTitle(int column)
{
    return g_cPartsList.m_aAlias[std::size_t(column)];
}

}  // namespace

// The pointers refer to rows owned by g_cPartsList or to their right parts, so the list must stay
// unchanged while the result is in use.
std::vector<const CStoneAttr*> TableRows(const CDisplayList* pMirror)
{
    std::vector<const CStoneAttr*> rows;
    for (const auto& row : g_cPartsList.m_aRows) {
        const CStoneAttr& shown = PresentationRow(*row);
        // The output test runs on the row that will be shown, not on the list row it was reached
        // from.
        if (RowIsOutput(shown, pMirror)) rows.push_back(&shown);
    }
    return rows;
}

// The array longest must come from LayoutPartsTable over the same rows, because column 5 pads its
// three measures to those lengths.
CString TableCellText(int column, const CStoneAttr& row, const CDisplayList* pMirror, const int longest[3])
{
    const CPartsList& list = g_cPartsList;
    switch (column) {
    case 0: {
        const CBody* pBody = RowGroup(row, pMirror);
        return pBody ? CString(pBody->GetName()) : CString();
    }
    case 1: return FormatString("%d", row.m_nNumber);
    case 2: return row.m_strName;
    case 3: return row.m_strMaterial;
    case 4: return row.m_strFinish;
    case 5: {
        // With longest lengths 4, 3 and 3 the measures 900, 45 and 600 become " 900× 45×600", so
        // the signs line up from row to row. Depth and height change places under bReplace, each
        // keeping its own padding.
        const CString w = PaddedLeft(row.m_strWidth, longest[0]);
        const CString d = PaddedLeft(row.m_strDepth, longest[1]);
        const CString h = PaddedLeft(row.m_strHeight, longest[2]);
        return list.bReplace ? CString(w + "×" + h + "×" + d) : CString(w + "×" + d + "×" + h);
    }
    case 6:
    case 13: return list.m_strUnit;
    case 7: return FormatStoneLength(row.m_dCutVolume, 1);
    case 8:
    case 11: return VolumeWord();
    case 9: return FormatString("%d", row.m_nQuantity);
    case 10: return FormatStoneLength(row.m_nQuantity * row.m_dCutVolume, 1);
    case 12: return row.m_strJoint;
    case 14: return row.m_strUser1;
    case 15: return row.m_strUser2;
    default: return CString();
    }
}

// Works in two stages: first the widths in bytes from titles and cells, then the sheet positions
// by sharing out the area's width in proportion to them.
PartsTableLayout LayoutPartsTable(const std::vector<const CStoneAttr*>& rows, const CDisplayList* pMirror,
                                  const PartsTableArea& area)
{
    PartsTableLayout layout;
    int widths[16];
    for (int i = 0; i < 16; ++i) widths[i] = Cp932Length(ColumnTitle(i));
    for (const CStoneAttr* pRow : rows) {
        const CStoneAttr& row = *pRow;
        const auto widen = [&](int column, int bytes) { widths[column] = std::max(widths[column], bytes); };
        const CBody* pBody = RowGroup(row, pMirror);
        widen(0, pBody ? Cp932Length(pBody->GetName()) : 0);
        // The number is measured with at least three places although the cell prints it without
        // padding.
        widen(1, Cp932Length(FormatString("%3d", row.m_nNumber)));
        widen(2, Cp932Length(row.m_strName));
        widen(3, Cp932Length(row.m_strMaterial));
        widen(4, Cp932Length(row.m_strFinish));
        widen(5, Cp932Length(row.m_strSize));
        widen(7, Cp932Length(FormatStoneLength(row.m_dCutVolume, 1)));
        widen(9, Cp932Length(FormatString("%d", row.m_nQuantity)) + 1);
        widen(10, Cp932Length(FormatStoneLength(row.m_nQuantity * row.m_dCutVolume, 1)) + 1);
        widen(12, Cp932Length(row.m_strJoint));
        widen(14, Cp932Length(row.m_strUser1));
        widen(15, Cp932Length(row.m_strUser2));
        layout.longest[0] = std::max(layout.longest[0], Cp932Length(row.m_strWidth));
        layout.longest[1] = std::max(layout.longest[1], Cp932Length(row.m_strDepth));
        layout.longest[2] = std::max(layout.longest[2], Cp932Length(row.m_strHeight));
    }
    for (int i : {6, 8, 11, 13}) widths[i] = std::max(widths[i], 2);
    // Column 5 is sized from the padded measures: lengths 4, 3 and 3 plus two "×" signs of two
    // bytes give 14.
    widths[5] = layout.longest[0] + layout.longest[1] + layout.longest[2] + 4;
    for (int& w : widths) w += 2;
    // The total row appears only when the quantity or the total volume is shown. It is counted in
    // rows, which the page break in DrawPartsTable relies on.
    layout.total = Shown(9) || Shown(10);
    layout.rows = int(rows.size()) + (layout.total ? 1 : 0);
    double S = 0;
    int N = 0;
    for (int i = 0; i < 16; ++i) {
        // A hidden column gets width 0, so its left and right edges coincide and the later columns
        // close up.
        if (!Shown(i)) {
            widths[i] = 0;
            continue;
        }
        S += widths[i];
        ++N;
    }
    // With no column shown S stays 0. Returning here avoids the division by S and leaves the
    // layout's empty mark as constructed, which DrawPartsTable tests.
    if (S <= 0) return layout;
    layout.empty = false;
    // 0.8 is set aside for each shown column, and the remainder a is shared by bytes. An area 190
    // wide with 5 columns and S = 60 gives a = 186, or 3.1 a byte.
    const double a = (area.x1 - area.x0) - 0.8 * N;
    // A byte takes half a character width, hence the factor 2: 3.1 a byte gives k = 6.2 and a row
    // height of 9.3. The cap holds k at 7.2 for narrow tables.
    layout.k = 2 * std::min(a / S, 3.6);
    layout.rowHeight = 1.5 * layout.k;
    layout.edges[0] = area.x0;
    for (int i = 0; i < 16; ++i) {
        // The shares use a / S without the cap, so the columns fill the area even when the text
        // stops growing, and edges[16] lands on area.x1.
        layout.edges[i + 1] = layout.edges[i] + widths[i] * a / S + (Shown(i) ? 0.8 : 0.0);
        layout.starts[i] = layout.edges[i] + layout.k / 2;
    }
    return layout;
}

// x1 is where left-aligned text begins and x2 is the cell's right edge. Arrangement 0 centres, 1
// moves numeric columns to the right, 2 centres only numeric columns; other cases stay at x1.
void WriteTableCellText(int column, double x1, double x2, double y, double height, double width,
                        const CString& text, const CString& font, CDr2dDoc& document)
{
    const int len = Cp932Length(text);
    double x = x1;
    switch (g_cPartsList.nTextArrange) {
    // The text is reckoned one byte longer than it is. With 4 bytes, width 6 and a cell from 10 to
    // 40 it takes 15, so centring starts at 17.5 and right alignment at 25.
    case 0: x = ((x1 + x2) - (len + 1) * 0.5 * width) * 0.5; break;
    case 1:
        if (Numeric(column)) x = x2 - (len + 1) * width * 0.5;
        break;
    case 2:
        if (Numeric(column)) x = ((x1 + x2) - (len + 1) * 0.5 * width) * 0.5;
        break;
    default: break;
    }
    document.CreateText(CDR2D_DisplayPoint(x, y), height, width, 0, 0, 0, 0, 0, text, font);
}

PartsTableArea PartsTableAreaOf(const PartsTableSheet& sheet)
{
    const CPartsList& list = g_cPartsList;
    PartsTableArea area;
    const double W = sheet.width, H = sheet.height;
    if (sheet.ownSheet) {
        area = {10, sheet.bands.d + 10, W - 10, sheet.bands.top - 10};
        // PresentationBandsOf puts the page number's height into the top band at position 3, so
        // the table gives way to that band only then.
        if (list.bWriteName && list.nPagePos == 3) area.y1 -= sheet.bands.e;
    } else if (sheet.orientation == 1) {
        // For H = 297 the table's top is 138.5 while the view area ends at 153.5; the frontage
        // line stands in the gap between them.
        area = {10, sheet.bands.d + 10, W - 10, H / 2 - 10};
    } else {
        area = {W / 2, sheet.bands.d + 10, W - 10, sheet.bands.top - sheet.bands.e - 10};
    }
    return area;
}

void DrawPartsTable(PartsTableSheet& sheet)
{
    const CPartsList& list = g_cPartsList;
    const CString& font = g_cDr2dObj.m_text.font;
    const PartsTableArea area = PartsTableAreaOf(sheet);
    const std::vector<const CStoneAttr*> rows = TableRows(sheet.pMirror);
    // Not const: edges and starts are shifted when the table moves between the halves of a
    // landscape sheet.
    PartsTableLayout t = LayoutPartsTable(rows, sheet.pMirror, area);

    const CString frontage = FormatString("間口：%s  奥行き：%s (単位：%s)", FormatStoneLength(list.m_dSiteWidth, 0).c_str(),
                                          FormatStoneLength(list.m_dSiteDepth, 0).c_str(), list.m_strUnit.c_str());
    // Right-aligned by hand: a byte is 3 wide at text width 6, so 40 bytes start 120 left of the
    // table's right edge.
    sheet.document->CreateText(CDR2D_DisplayPoint(area.x1 - Cp932Length(frontage) * 6 * 0.5, area.y1 + 0.5), 6, 6, 0,
                               0, 0, 0, 0, frontage, font);
    if (t.empty) {
        sheet.close();
        return;
    }
    const double k = t.k, r = t.rowHeight;
    auto line = [&](double x0, double y0, double x1, double y1) {
        sheet.document->CreateLineBetween(CDR2D_DisplayPoint(x0, y0), CDR2D_DisplayPoint(x1, y1));
    };
    auto cell = [&](int column, double x1, double x2, double y, const CString& text) {
        WriteTableCellText(column, x1, x2, y, k, k, text, font, *sheet.document);
    };
    auto header = [&](double u) {
        line(t.edges[16], u, t.edges[0], u);
        CPartsList& settings = g_cPartsList;
        const int arrange = settings.nTextArrange;
        // WriteTableCellText reads the arrangement from the global settings, so it is set to
        // centred for the titles and must be put back before any row is written.
        settings.nTextArrange = 0;
        for (int i = 0; i < 16; ++i)
            if (Shown(i)) cell(i, t.starts[i], t.edges[i + 1], u - r + 0.2 * k, ColumnTitle(i));
        settings.nTextArrange = arrange;
        line(t.edges[16], u - r, t.edges[0], u - r);
    };
    // The left edge and the right edge of every shown column from bottom up to top; with a total row below,
    // the edges around its cells go down to it.
    auto rules = [&](double top, double bottom, double totalBottom) {
        line(t.edges[0], totalBottom, t.edges[0], top);
        int rightmost = -1;
        for (int i = 0; i < 16; ++i)
            if (Shown(i)) rightmost = i;
        for (int i = 15; i >= 0; --i) {
            if (!Shown(i)) continue;
            // The total row keeps only the edges right of columns 8 to 11 and the outermost one.
            // Columns 0 to 8 therefore merge into one cell for the total's label.
            const bool total = i == rightmost || (i >= 8 && i <= 11);
            line(t.edges[i + 1], total ? totalBottom : bottom, t.edges[i + 1], top);
        }
    };

    double u = area.y1;
    header(u);
    double bottom = u - r;
    int quantity = 0;
    double total = 0;
    // Later blocks have no frontage line or views above them, so they begin at the sheet's top
    // band instead of area.y1.
    const double continuationTop = sheet.bands.top - (list.bWriteName && list.nPagePos == 3 ? sheet.bands.e : 0.0);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const CStoneAttr& row = *rows[j];
        const double rowBottom = bottom - r;
        for (int i = 0; i < 16; ++i)
            if (Shown(i)) cell(i, t.starts[i], t.edges[i + 1], rowBottom + 0.2 * k,
                               TableCellText(i, row, sheet.pMirror, t.longest));
        line(t.edges[16], rowBottom, t.edges[0], rowBottom);
        quantity += row.m_nQuantity;
        total += row.m_nQuantity * row.m_dCutVolume;
        bottom = rowBottom;
        // Breaks when a row, the total included, still follows and two more rows would not fit.
        // With r = 9, area.y0 = 20 and bottom = 37, 37 - 18 = 19 is below 20 and a new block
        // starts.
        if (int(j) + 1 < t.rows && bottom - r - r < area.y0) {
            // The finished block's vertical lines must be drawn before u and the edges change to
            // those of the next block.
            rules(u, bottom, bottom);
            u = continuationTop;
            bool sameSheet = false;
            if (!sheet.ownSheet && sheet.orientation == 0) {
                const double shift = sheet.width / 2 - 10;
                // A second column starting left of the middle is taken as a block in the left
                // half, which moves right on the same sheet. Otherwise the block goes back left on
                // a new sheet. For a width of 420 the shift is 200, from 210 to 10 and back.
                sameSheet = t.starts[1] < sheet.width / 2;
                for (double& e : t.edges) e += sameSheet ? shift : -shift;
                for (double& s : t.starts) s += sameSheet ? shift : -shift;
            }
            // A failed next() has already tried to close the sheet and may have left no document,
            // so close() is not called on this path. On success the drawing lambdas reach the new
            // document through sheet.
            if (!sameSheet && !sheet.next()) return;
            header(u);
            bottom = u - r;
        }
    }
    if (t.total) {
        const double rowBottom = bottom - r, y = rowBottom + 0.2 * k;
        cell(0, t.starts[0], t.edges[9], y, "合  計");
        if (Shown(9)) cell(9, t.starts[9], t.edges[10], y, FormatString("%d", quantity));
        if (Shown(10)) cell(10, t.starts[10], t.edges[11], y, FormatStoneLength(total, 1));
        if (Shown(11)) cell(11, t.starts[11], t.edges[12], y, VolumeWord());
        line(t.edges[16], rowBottom, t.edges[0], rowBottom);
        rules(u, bottom, rowBottom);
    } else {
        rules(u, bottom, bottom);
    }
    sheet.close();
}
