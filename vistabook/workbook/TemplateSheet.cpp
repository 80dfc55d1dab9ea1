/*
 * Loads one named sheet of an .xlsx package into a TemplateSheet by reading XML parts straight
 * from the zip with libxml2. ReadTemplateSheet finds the sheet's part through the workbook's
 * relationships, then gathers names, styles, shared strings, sizes, cells, merges and page setup,
 * and the drawing last. That order matters: cells are checked against the loaded styles and
 * strings, and shapes are measured with the loaded column widths and row heights. Rows and columns
 * are 1-based in the XML and 0-based in the structures, and every position and size in points is
 * summed from the sheet's top-left corner.
 */
#include "TemplateSheet.h"

#include "ZipEntries.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Gives a null document both when the entry cannot be read and when its XML does not parse, so
// callers have a single test to make. Nodes taken from the result live only as long as the
// returned pointer.
XmlDocument ParseEntry(const std::string& path, const std::string& entry)
{
    std::string bytes;
    if (!AfxReadZipEntry(path.c_str(), entry.c_str(), bytes)) return XmlDocument(nullptr, xmlFreeDoc);
    // NONET keeps the parser off the network. NOBLANKS drops the whitespace between elements,
    // which matters to ReadTemplateSheet, where sibling nodes are counted to get a sheet's
    // position.
    return XmlDocument(xmlReadMemory(bytes.data(), int(bytes.size()), entry.c_str(), nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOBLANKS),
                       xmlFreeDoc);
}

// libxml2 keeps the namespace prefix out of the node's name, so "sp" matches an element written as
// xdr:sp. The type test comes first because text and comment nodes are siblings of elements too.
bool Is(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Compares the local name alone, so "id" finds r:id. A missing attribute and an empty one both
// give an empty string, which the numeric callers turn into 0 through atoi or atof.
std::string Attribute(const xmlNode* node, const char* name)
{
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0) {
            // The content is a copy that libxml2 allocates and the caller must release; it is null
            // for an attribute without a value.
            xmlChar* value = xmlNodeGetContent(attribute->children);
            std::string text = value ? reinterpret_cast<const char*>(value) : "";
            xmlFree(value);
            return text;
        }
    return {};
}

std::string Content(const xmlNode* node)
{
    xmlChar* value = xmlNodeGetContent(node);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Accepts a null node and returns null for it, so lookups can be nested, as in Child(Child(root,
// "sheets"), "sheet"), without testing each level. Only direct children are searched and the first
// match wins.
const xmlNode* Child(const xmlNode* node, const char* name)
{
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (Is(child, name)) return child;
    return nullptr;
}

// Takes the last six hex digits, dropping a leading alpha pair: "FFFF0000" gives 0xFF0000. A
// colour given without an rgb attribute, such as a theme colour, yields the fallback.
unsigned Colour(const xmlNode* node, unsigned fallback)
{
    if (!node) return fallback;
    const std::string rgb = Attribute(node, "rgb");
    if (rgb.size() < 6) return fallback;
    return unsigned(std::strtoul(rgb.substr(rgb.size() - 6).c_str(), nullptr, 16));
}

// Maps the style name to the codes listed at CellStyle::borders. A missing side or style is 0, and
// a style other than medium or thick is drawn as thin.
int BorderKind(const xmlNode* side)
{
    const std::string style = side ? Attribute(side, "style") : "";
    if (style.empty()) return 0;
    if (style == "medium") return 2;
    if (style == "thick") return 5;
    return 1;
}

// The column letters and row digits of "B12" (absolute marks allowed), inside the sheet's 16 384 columns
// and 1 048 576 rows.
bool ParseCell(std::string text, int& row, int& column)
{
    constexpr int kColumns = 16384, kRows = 1048576;
    text.erase(std::remove(text.begin(), text.end(), '$'), text.end());
    size_t i = 0;
    column = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        // Stopping at a fourth letter also keeps the column sum small enough for an int.
        if (i == 3) return false;   // "XFD" is the last column
        // Letters are base-26 digits running from 1 to 26, with no zero: "AB" is 1 * 26 + 2 = 28,
        // which becomes index 27 after the decrement below.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i++])) - 'A' + 1);
    }
    // Letters and digits must both be present, so "A" and "12" fail. Seven digits are enough for
    // the last row, 1048576, and keep atoi within an int.
    if (i == 0 || i == text.size() || text.size() - i > 7) return false;
    for (size_t j = i; j < text.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(text[j]))) return false;
    row = std::atoi(text.c_str() + i) - 1;
    --column;
    // Row "0" arrives here as -1 and is refused. The output arguments have been written by then,
    // so they mean nothing when the result is false.
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// Returns one CellStyle for each xf of cellXfs, in file order, because a cell's "s" attribute is
// an index into that list. The result is never empty: a default style stands in, so index 0 can
// always be used.
std::vector<CellStyle> ReadStyles(const std::string& path)
{
    std::vector<CellStyle> styles;
    const XmlDocument document = ParseEntry(path, "xl/styles.xml");
    if (!document) return {CellStyle{}};
    const xmlNode* root = xmlDocGetRootElement(document.get());
    // Holds just the formats the file spells out. An xf whose numFmtId is not among them, as with
    // the built-in ids, keeps an empty numberFormat.
    std::map<int, std::string> formats;
    for (const xmlNode* format = Child(Child(root, "numFmts"), "numFmt"); format; format = format->next)
        if (Is(format, "numFmt")) formats[std::atoi(Attribute(format, "numFmtId").c_str())] = Attribute(format, "formatCode");
    // An xf refers to fonts, fills and borders by position, so each list keeps file order. The
    // pointers belong to the document above and are valid until this function returns.
    std::vector<const xmlNode*> fonts, fills, borders;
    for (const xmlNode* n = Child(root, "fonts") ? Child(root, "fonts")->children : nullptr; n; n = n->next)
        if (Is(n, "font")) fonts.push_back(n);
    for (const xmlNode* n = Child(root, "fills") ? Child(root, "fills")->children : nullptr; n; n = n->next)
        if (Is(n, "fill")) fills.push_back(n);
    for (const xmlNode* n = Child(root, "borders") ? Child(root, "borders")->children : nullptr; n; n = n->next)
        if (Is(n, "border")) borders.push_back(n);
    for (const xmlNode* xf = Child(root, "cellXfs") ? Child(root, "cellXfs")->children : nullptr; xf; xf = xf->next) {
        if (!Is(xf, "xf")) continue;
        CellStyle style;
        // A missing id reads as 0, the first font. A negative one turns into a huge size_t and
        // fails the bounds test, leaving the defaults; fills and borders work the same way.
        const size_t font = size_t(std::atoi(Attribute(xf, "fontId").c_str()));
        if (font < fonts.size()) {
            const xmlNode* f = fonts[font];
            style.bold = Child(f, "b") != nullptr;
            style.italic = Child(f, "i") != nullptr;
            if (const xmlNode* size = Child(f, "sz")) style.fontSize = std::atof(Attribute(size, "val").c_str());
            if (const xmlNode* name = Child(f, "name")) style.fontName = Attribute(name, "val");
            style.fontColor = Colour(Child(f, "color"), 0);
        }
        const size_t fill = size_t(std::atoi(Attribute(xf, "fillId").c_str()));
        if (fill < fills.size()) {
            const xmlNode* pattern = Child(fills[fill], "patternFill");
            // For a solid pattern the cell's background is the foreground colour, fgColor. Other
            // pattern types leave the cell unfilled.
            if (pattern && Attribute(pattern, "patternType") == "solid") {
                style.filled = true;
                style.fillColor = Colour(Child(pattern, "fgColor"), 0xFFFFFF);
            }
        }
        const size_t border = size_t(std::atoi(Attribute(xf, "borderId").c_str()));
        if (border < borders.size()) {
            const char* sides[4] = {"left", "right", "top", "bottom"};
            for (int s = 0; s < 4; ++s) style.borders[s] = BorderKind(Child(borders[border], sides[s]));
        }
        if (const xmlNode* alignment = Child(xf, "alignment")) {
            const std::string h = Attribute(alignment, "horizontal"), v = Attribute(alignment, "vertical");
            // Values without a code here, such as "justify", fall back to 0, the general
            // alignment.
            style.horizontal = h == "left" ? 1 : h == "center" ? 2 : h == "right" ? 3 : 0;
            style.vertical = v == "top" ? 1 : v == "center" ? 2 : 0;
            style.wrap = Attribute(alignment, "wrapText") == "1";
        }
        const auto format = formats.find(std::atoi(Attribute(xf, "numFmtId").c_str()));
        if (format != formats.end()) style.numberFormat = format->second;
        styles.push_back(style);
    }
    if (styles.empty()) styles.push_back(CellStyle{});
    return styles;
}

// Cells refer to these strings by position, so each si adds exactly one entry, even an empty one.
// A workbook without the part gives an empty list.
std::vector<std::string> ReadSharedStrings(const std::string& path)
{
    std::vector<std::string> strings;
    const XmlDocument document = ParseEntry(path, "xl/sharedStrings.xml");
    if (!document) return strings;
    for (const xmlNode* si = xmlDocGetRootElement(document.get())->children; si; si = si->next) {
        if (!Is(si, "si")) continue;
        std::string text;
        if (const xmlNode* t = Child(si, "t")) text = Content(t);
        // Rich text is split into runs, whose pieces are joined and their formatting dropped.
        // Looking only at direct t and r children leaves out phonetic hints, which sit in rPh
        // elements.
        for (const xmlNode* r = si->children; r; r = r->next)
            if (Is(r, "r"))
                if (const xmlNode* t = Child(r, "t")) text += Content(t);
        strings.push_back(text);
    }
    return strings;
}

// The part a relationship's target names, from the folder of the part that holds the relationship.
std::string ResolvePart(const std::string& folder, const std::string& target)
{
    // A leading slash means a path from the package root. Zip entry names have no such slash, so
    // it is cut off and the folder is ignored.
    if (target.rfind("/", 0) == 0) return target.substr(1);
    std::vector<std::string> parts;
    std::string piece;
    // Example: "xl/worksheets/" with "../drawings/drawing1.xml" pushes xl and worksheets, pops
    // worksheets at "..", pushes drawings, and ends with "drawing1.xml" still in piece, giving
    // "xl/drawings/drawing1.xml".
    for (char c : folder + target) {
        if (c != '/') {
            piece += c;
            continue;
        }
        if (piece == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        piece.clear();
    }
    std::string path;
    for (const std::string& part : parts) path += part + "/";
    // The last piece has no slash after it, so the loop never pushed it; it is the file name.
    return path + piece;
}

// The target of the relationship with the id in the relationships part; empty when there is none.
std::string RelationshipTarget(const std::string& path, const std::string& relationsPart, const std::string& id)
{
    const XmlDocument relations = ParseEntry(path, relationsPart);
    if (!relations) return {};
    for (const xmlNode* r = xmlDocGetRootElement(relations.get())->children; r; r = r->next)
        if (Is(r, "Relationship") && Attribute(r, "Id") == id) return Attribute(r, "Target");
    return {};
}

// A missing child, or a null node, counts as 0.
double ChildNumber(const xmlNode* node, const char* name)
{
    const xmlNode* child = Child(node, name);
    return child ? std::atof(Content(child).c_str()) : 0;
}

// An inch is 914,400 EMU and 72 points, hence 914,400 / 72 = 12,700.
constexpr double kEmuPerPoint = 12700;

// Points from the sheet's corner to an anchor's cell marker (column and row with their offsets in EMU).
void MarkerPoints(const TemplateSheet& sheet, const xmlNode* marker, double& x, double& y)
{
    // The offsets start the sums and the full columns and rows before the marker are added to
    // them. With default sizes, col 2 and colOff 127000 give 10 + 48 + 48 = 106 points. A null
    // marker gives the sheet's corner.
    x = ChildNumber(marker, "colOff") / kEmuPerPoint;
    y = ChildNumber(marker, "rowOff") / kEmuPerPoint;
    // The clamp bounds the loops below to the size of a sheet, whatever number the drawing holds.
    const int column = std::clamp(int(ChildNumber(marker, "col")), 0, 16383);
    const int row = std::clamp(int(ChildNumber(marker, "row")), 0, 1048575);
    for (int c = 0; c < column; ++c) x += sheet.ColumnPoints(c);
    for (int r = 0; r < row; ++r) y += sheet.RowPoints(r);
}

// The rectangle of a two-cell, one-cell or absolute anchor in points; FALSE for any other element.
bool AnchorRectangle(const TemplateSheet& sheet, const xmlNode* anchor, TemplateShape& shape)
{
    double right = 0, bottom = 0;
    if (Is(anchor, "twoCellAnchor")) {
        MarkerPoints(sheet, Child(anchor, "from"), shape.left, shape.top);
        MarkerPoints(sheet, Child(anchor, "to"), right, bottom);
        // A two-cell anchor stores no size of its own, so it follows from the two corners and
        // depends on the sheet's column widths and row heights.
        shape.width = right - shape.left;
        shape.height = bottom - shape.top;
        return true;
    }
    const xmlNode* extent = Child(anchor, "ext");
    if (Is(anchor, "oneCellAnchor")) {
        MarkerPoints(sheet, Child(anchor, "from"), shape.left, shape.top);
    } else if (Is(anchor, "absoluteAnchor")) {
        const xmlNode* position = Child(anchor, "pos");
        shape.left = position ? std::atof(Attribute(position, "x").c_str()) / kEmuPerPoint : 0;
        shape.top = position ? std::atof(Attribute(position, "y").c_str()) / kEmuPerPoint : 0;
    } else {
        return false;
    }
    // One-cell and absolute anchors carry their size in ext: a cx of 1270000 is 100 points.
    // Without ext the size is 0.
    shape.width = extent ? std::atof(Attribute(extent, "cx").c_str()) / kEmuPerPoint : 0;
    shape.height = extent ? std::atof(Attribute(extent, "cy").c_str()) / kEmuPerPoint : 0;
    return true;
}

// The shapes of the drawing part (pictures, charts and groups left out: they are not copied).
std::vector<TemplateShape> ReadShapes(const TemplateSheet& sheet, const std::string& drawing)
{
    std::vector<TemplateShape> shapes;
    const XmlDocument document(xmlReadMemory(drawing.data(), int(drawing.size()), "drawing.xml", nullptr,
                                             XML_PARSE_NONET | XML_PARSE_NOBLANKS),
                               xmlFreeDoc);
    if (!document) return shapes;
    size_t index = 0;
    for (const xmlNode* anchor = xmlDocGetRootElement(document.get())->children; anchor; anchor = anchor->next) {
        if (anchor->type != XML_ELEMENT_NODE) continue;
        TemplateShape shape;
        // Counted before the tests that skip an anchor, so the number is the position among all
        // the anchors, not among the returned shapes. With a picture first and a text box second,
        // the text box gets 1.
        shape.anchor = index++;
        const xmlNode* body = Child(anchor, "sp");
        if (!body || !AnchorRectangle(sheet, anchor, shape)) continue;
        if (const xmlNode* properties = Child(Child(body, "nvSpPr"), "cNvPr")) shape.name = Attribute(properties, "name");
        if (const xmlNode* text = Child(body, "txBody")) {
            shape.hasText = true;
            bool first = true;
            for (const xmlNode* paragraph = text->children; paragraph; paragraph = paragraph->next) {
                if (!Is(paragraph, "p")) continue;
                // The break goes before each paragraph but the first, so an empty paragraph still
                // yields its line and no LF trails the text.
                if (!first) shape.text += '\n';
                first = false;
                // Text is split over runs wherever formatting changes, and fields (fld) hold their
                // displayed text the same way; both are joined in order.
                for (const xmlNode* run = paragraph->children; run; run = run->next)
                    if (Is(run, "r") || Is(run, "fld"))
                        if (const xmlNode* t = Child(run, "t")) shape.text += Content(t);
            }
        }
        shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace

// Accepts one cell or two joined by a colon. "$B$2:$E$21" gives rows 1 to 20 and columns 1 to 4.
// Whole columns such as "A:A" and lists of areas are refused, because ParseCell wants letters
// followed by digits and nothing else.
std::optional<CellRange> ParseCellRange(const std::string& reference)
{
    CellRange range;
    const size_t colon = reference.find(':');
    if (!ParseCell(reference.substr(0, colon), range.firstRow, range.firstColumn)) return std::nullopt;
    range.lastRow = range.firstRow;
    range.lastColumn = range.firstColumn;
    if (colon != std::string::npos && !ParseCell(reference.substr(colon + 1), range.lastRow, range.lastColumn))
        return std::nullopt;
    // Rows and columns are put in order separately, so "E2:B21" becomes B2:E21. Code that takes a
    // CellRange relies on first not being greater than last.
    if (range.lastRow < range.firstRow) std::swap(range.lastRow, range.firstRow);
    if (range.lastColumn < range.firstColumn) std::swap(range.lastColumn, range.firstColumn);
    return range;
}

// Compares counts only, not where the used cells lie: B2:E21 is 20 * 4 = 80 cells and passes when
// the file lists at least 80. The range must be ordered as ParseCellRange leaves it.
bool TemplateSheet::WithinUsedCells(const CellRange& range) const
{
    // A full sheet has 2^34 cells, too many for 32 bits, so the product is taken in 64. The 1 is
    // added because both ends are inclusive.
    const auto rows = uint64_t(range.lastRow - range.firstRow) + 1;
    const auto columns = uint64_t(range.lastColumn - range.firstColumn) + 1;
    return rows * columns <= std::max<uint64_t>(usedCells, 1);
}

// The default width of 8.43 gives floor(59.01 + 5 + 0.5) = 64 pixels, and 64 * 0.75 = 48 points. A
// width of 0 skips the padding, so such a column takes no room.
double TemplateSheet::ColumnPoints(int column) const
{
    const auto found = columnWidths.find(column);
    const double characters = found == columnWidths.end() ? defaultColumnWidth : found->second;
    // Pixels of a column at the default font (7 pixels a character and 5 of padding), 96 a inch.
    const double pixels = characters <= 0 ? 0 : std::floor(characters * 7 + 5 + 0.5);
    return pixels * 0.75;
}

double TemplateSheet::RowPoints(int row) const
{
    const auto found = rowHeights.find(row);
    return found == rowHeights.end() ? defaultRowHeight : found->second;
}

// Sums from the first column and row on each call, so the cost grows with the range's distance
// from the corner. With default sizes B2:C3 gives left 48, top 15, width 96 and height 30.
void TemplateSheet::RangeRectangle(const CellRange& range, double& left, double& top, double& width,
                                   double& height) const
{
    left = top = width = height = 0;
    for (int c = 0; c < range.firstColumn; ++c) left += ColumnPoints(c);
    for (int c = range.firstColumn; c <= range.lastColumn; ++c) width += ColumnPoints(c);
    for (int r = 0; r < range.firstRow; ++r) top += RowPoints(r);
    for (int r = range.firstRow; r <= range.lastRow; ++r) height += RowPoints(r);
}

std::optional<TemplateSheet> ReadTemplateSheet(const std::string& path, const std::string& sheetName)
{
    const XmlDocument workbook = ParseEntry(path, "xl/workbook.xml");
    const XmlDocument relations = ParseEntry(path, "xl/_rels/workbook.xml.rels");
    if (!workbook || !relations) return std::nullopt;
    const xmlNode* root = xmlDocGetRootElement(workbook.get());

    std::string relation;
    // The sheet's position is needed as well as its relationship id, because localSheetId refers
    // to sheets by their 0-based order in the workbook.
    int sheetIndex = -1, index = 0;
    for (const xmlNode* sheet = Child(Child(root, "sheets"), "sheet"); sheet; sheet = sheet->next, ++index)
        if (Is(sheet, "sheet") && Attribute(sheet, "name") == sheetName) {
            relation = Attribute(sheet, "id");
            sheetIndex = index;
            break;
        }
    if (sheetIndex < 0) return std::nullopt;
    std::string target;
    for (const xmlNode* r = xmlDocGetRootElement(relations.get())->children; r; r = r->next)
        if (Is(r, "Relationship") && Attribute(r, "Id") == relation) target = Attribute(r, "Target");
    if (target.empty()) return std::nullopt;
    // Targets are relative to the xl folder unless they start with a slash, so
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.rfind("/", 0) == 0) target.erase(0, 1);
    else target = "xl/" + target;

    TemplateSheet sheet;
    sheet.name = sheetName;
    for (const xmlNode* name = Child(Child(root, "definedNames"), "definedName"); name; name = name->next) {
        if (!Is(name, "definedName")) continue;
        const std::string local = Attribute(name, "localSheetId");
        // A name with a localSheetId belongs to that one sheet; a name without one belongs to the
        // whole workbook and is kept if it points at this sheet.
        if (!local.empty() && std::atoi(local.c_str()) != sheetIndex) continue;
        const std::string reference = Content(name);
        const size_t bang = reference.rfind('!');
        if (bang == std::string::npos) continue;
        std::string owner = reference.substr(0, bang);
        // Excel puts quotes around sheet names that hold spaces and the like, so 'My Data'!$B$2
        // must lose them before the comparison with sheetName.
        if (owner.size() >= 2 && owner.front() == '\'' && owner.back() == '\'') owner = owner.substr(1, owner.size() - 2);
        if (owner != sheetName) continue;
        // Names whose text after the sheet is not a plain cell or range, such as a formula, are
        // left out.
        if (const auto range = ParseCellRange(reference.substr(bang + 1))) sheet.names[Attribute(name, "name")] = *range;
    }

    const XmlDocument document = ParseEntry(path, target);
    if (!document) return std::nullopt;
    const xmlNode* worksheet = xmlDocGetRootElement(document.get());
    // Must come before the cells, whose style index is checked against this list. Missing styles
    // or shared strings do not fail the read, unlike a missing worksheet part.
    sheet.styles = ReadStyles(path);
    const std::vector<std::string> strings = ReadSharedStrings(path);
    if (const xmlNode* format = Child(worksheet, "sheetFormatPr")) {
        if (const std::string height = Attribute(format, "defaultRowHeight"); !height.empty())
            sheet.defaultRowHeight = std::atof(height.c_str());
        if (const std::string width = Attribute(format, "defaultColWidth"); !width.empty())
            sheet.defaultColumnWidth = std::atof(width.c_str());
    }
    for (const xmlNode* col = Child(Child(worksheet, "cols"), "col"); col; col = col->next) {
        if (!Is(col, "col")) continue;
        const int first = std::atoi(Attribute(col, "min").c_str()), last = std::atoi(Attribute(col, "max").c_str());
        const double width = std::atof(Attribute(col, "width").c_str());
        // One col element covers a 1-based, inclusive span: min 2 and max 4 set indices 1, 2 and
        // 3. The cap at 16384 bounds the loop if max is larger than a sheet.
        for (int c = first; c <= last && c <= 16384; ++c) sheet.columnWidths[c - 1] = width;
    }
    for (const xmlNode* row = Child(Child(worksheet, "sheetData"), "row"); row; row = row->next) {
        if (!Is(row, "row")) continue;
        const int r = std::atoi(Attribute(row, "r").c_str()) - 1;
        // A row without its number gets r = -1 and its height is ignored. Its cells are still
        // read, as each is placed by its own reference.
        if (const std::string height = Attribute(row, "ht"); !height.empty() && r >= 0)
            sheet.rowHeights[r] = std::atof(height.c_str());
        for (const xmlNode* c = row->children; c; c = c->next) {
            if (!Is(c, "c")) continue;
            int cellRow = 0, column = 0;
            if (!ParseCell(Attribute(c, "r"), cellRow, column)) continue;
            TemplateCell cell;
            const size_t style = size_t(std::atoi(Attribute(c, "s").c_str()));
            // An index outside the list falls back to style 0, which ReadStyles guarantees to
            // exist, so cell.style can index styles directly.
            cell.style = style < sheet.styles.size() ? int(style) : 0;
            const std::string type = Attribute(c, "t");
            const xmlNode* value = Child(c, "v");
            // For type "s" the value is an index into the shared strings, not the text itself; an
            // index out of range leaves the text empty.
            if (type == "s" && value) {
                const size_t at = size_t(std::atoi(Content(value).c_str()));
                if (at < strings.size()) cell.text = strings[at];
            } else if (type == "inlineStr") {
                if (const xmlNode* is = Child(c, "is")) cell.text = Content(is);
            } else if (value) {
                cell.text = Content(value);
                // Booleans, errors and formula strings have other types, so they keep their text
                // and leave number unset: a TRUE cell has the text "1" and no number.
                if (type.empty() || type == "n") cell.number = std::atof(cell.text.c_str());
            }
            sheet.cells[{cellRow, column}] = cell;
        }
    }
    // Taken once here, so cells added to the map later do not raise the limit WithinUsedCells
    // applies. Cells listed for their style alone count too.
    sheet.usedCells = sheet.cells.size();
    for (const xmlNode* merge = Child(Child(worksheet, "mergeCells"), "mergeCell"); merge; merge = merge->next)
        if (Is(merge, "mergeCell"))
            if (const auto range = ParseCellRange(Attribute(merge, "ref"))) sheet.merges.push_back(*range);
    if (const xmlNode* page = Child(worksheet, "pageSetup")) {
        sheet.paperSize = std::atoi(Attribute(page, "paperSize").c_str());
        sheet.landscape = Attribute(page, "orientation") == "landscape";
    }
    // Comes last because ReadShapes measures anchors with the widths and heights read above. When
    // the drawing cannot be found or read, the sheet is still returned, without shapes.
    if (const xmlNode* drawing = Child(worksheet, "drawing")) {
        const size_t slash = target.find_last_of('/');
        const std::string folder = target.substr(0, slash + 1);
        // A part's relationships sit in a _rels folder beside it: "xl/worksheets/sheet1.xml" has
        // "xl/worksheets/_rels/sheet1.xml.rels".
        const std::string part = RelationshipTarget(path, folder + "_rels/" + target.substr(slash + 1) + ".rels",
                                                    Attribute(drawing, "id"));
        if (!part.empty() && AfxReadZipEntry(path.c_str(), ResolvePart(folder, part).c_str(), sheet.drawing))
            sheet.shapes = ReadShapes(sheet, sheet.drawing);
    }
    return sheet;
}
