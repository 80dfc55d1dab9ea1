// The presentation workbook built without a spreadsheet program: the template's sheet copied into a
// new workbook, its named fields filled, pictures placed into the named picture places, fitted to
// one page and saved. The calls follow the builder's order; each stands for one step of it.
#pragma once

#include "TemplateSheet.h"

#include <string>
#include <vector>

class CPresentationWorkbook {
public:
    CPresentationWorkbook() = default;
    ~CPresentationWorkbook();
    CPresentationWorkbook(const CPresentationWorkbook&) = delete;
    CPresentationWorkbook& operator=(const CPresentationWorkbook&) = delete;

    // Opens the template and copies its sheet; FALSE when either cannot be read, or when a merged range of
    // the sheet holds more cells than the template lists (the merge is written cell by cell).
    bool CopySheet(const std::string& bookPath, const std::string& sheetName);
    // Writes the value (CR LF made LF) into every cell of the named range, else into the text frame of the
    // shape of that name; a name of neither is skipped. FALSE, nothing written, when the range holds
    // more cells than the template lists.
    bool SetSheetField(const std::string& name, const std::string& value);
    // Places the picture file into the named picture place (a range, else a shape, which is removed)
    // with a 5 % margin and a one-pixel black border, fitted and centred. A 2D drawing is drawn afresh from
    // its file at the place's size in print resolution (by its preview bitmap when it cannot be read);
    // FALSE, the place left empty, when nothing could be placed.
    bool InsertSheetObject(const std::string& file, const std::string& placeholder);
    // Prints the sheet on one page.
    void FitToOnePage() { m_fitToPage = true; }
    // Writes the workbook beside the path and renames it over it; FALSE when it cannot be written.
    bool SaveAs(const std::string& path);

    const TemplateSheet& Sheet() const { return m_sheet; }

    struct PlacedPicture {
        std::string pngPath;       // the prepared picture
        CellRange anchor;          // the picture place's cell; the sheet's corner for a shape's place
        int width = 0, height = 0; // pixels of the prepared picture
        double xOffset = 0, yOffset = 0, xScale = 1, yScale = 1;
    };
    const std::vector<PlacedPicture>& Pictures() const { return m_pictures; }

private:
    TemplateSheet m_sheet;
    std::vector<PlacedPicture> m_pictures;
    bool m_fitToPage = false;
    bool m_copied = false;
};
