// The presentation workbook: the template's sheet copied, its named fields filled, pictures with their
// margin and border placed fitted and centred in the picture places, a 2D drawing drawn from its file for
// its place, one page, the file replaced whole.
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"
#include "2D/DrawingFile.h"
#include "2D/DrawingPicture.h"
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "PresentationTypes.h"
#include "PresentationWorkbook.h"
#include "SettingsFile.h"
#include "VistabookFixture.h"
#include "ZipEntries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

class WorkbookTests : public VistabookFixture {
protected:
    std::string Template() const { return VISTABOOK_PROGRAM_DIR "/base.xlsx"; }

    std::string Png(int width, int height, BYTE r, BYTE g, BYTE b)
    {
        CImageBitmap picture;
        std::vector<BYTE> bits((size_t(width) * 3 + 3) / 4 * 4 * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                BYTE* p = bits.data() + (size_t(width) * 3 + 3) / 4 * 4 * size_t(y) + size_t(x) * 3;
                p[0] = b, p[1] = g, p[2] = r;
            }
        EXPECT_TRUE(picture.SetDib(width, height, std::move(bits)));
        const std::string path = (m_base / "picture.png").string();
        EXPECT_TRUE(picture.SavePng(path.c_str()));
        return path;
    }

    // The one picture of the written workbook.
    static DecodedImage PlacedImage(const std::string& book)
    {
        std::string media;
        EXPECT_TRUE(AfxReadZipEntry(book.c_str(), "xl/media/image1.png", media));
        DecodedImage image;
        EXPECT_TRUE(DecodePngImage(reinterpret_cast<const BYTE*>(media.data()), media.size(), image));
        return image;
    }
};

// Drawings made as the main program makes them: drawing units of millimetres at 1:10, so a dimension's
// text of 4 mm on paper, 4 mm a full-width character, is 40 units high.
class DrawingScale : public Dr2dHost {
public:
    double GetActiveScale() const override { return 10.0; }
    tagDimAttr GetDimensionSettings() const override
    {
        tagDimAttr settings;
        settings.StrWidth = 4.0;
        return settings;
    }
};

// A stone 900 wide and 600 high on an A4 sheet at 1:10 with its width dimensioned "900" above it.
struct StoneDrawing {
    StoneDrawing()
    {
        Dr2dHost* previous = Dr2dHost::Install(&scale);
        kernel.SetScale(1, 10);
        kernel.SetPaperWidth(297);
        kernel.SetPaperHeight(210);
        auto* layer = new CDR2D_Layer(1, "1", 0x000000);
        kernel.AddDrawLayer(layer, 1);
        const Geo2dPoint corners[] = {{1000, 600, 0}, {1900, 600, 0}, {1900, 1200, 0}, {1000, 1200, 0}};
        for (int k = 0; k < 4; ++k) {
            auto* line = new CDR2D_Line(layer);
            line->Set(&corners[k], &corners[(k + 1) % 4], 0, 1);
            line->AddToKernel(&kernel, 1);
        }
        auto* dimension = new CDR2D_Dimension(layer);
        dimension->CreateLinear(corners[3], corners[2], {1450, 1500, 0}, {}, "900", 0, 1.5707963267948966, 0, 5, 5,
                                1, 1, 0);
        dimension->AddToKernel(&kernel, 1);
        for (CDR2D_Entity* child : dimension->GetChildren())
            if (child->GetType() == DR2D_TYPE_TEXT) text = static_cast<CDR2D_Text*>(child);
        Dr2dHost::Install(previous);
    }

    // The file, and beside it the preview bitmap the main program saves with it: 320 × 240.
    void Write(const std::filesystem::path& path)
    {
        CString message;
        EXPECT_EQ(WriteQdwFile(path.c_str(), kernel, QdwFileForm::compound, {}, message), QdwWriteResult::written);
        CDR2D_DisplayList list;
        list.AddEntities(kernel.GetEntities());
        const std::vector<BYTE> preview = RenderDrawingPicture(list, kernel, 320, 240, FALSE);
        std::filesystem::path bitmap = path;
        std::ofstream out(bitmap.replace_extension(".WJB"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(preview.data()), 54);
        out.write(reinterpret_cast<const char*>(preview.data()) + kPackedPictureHeader,
                  std::streamsize(preview.size() - kPackedPictureHeader));
    }

    // The text alone drawn as the sheet at width × height: the picture to compare the text with.
    std::vector<BYTE> TextAlone(int width, int height)
    {
        CDR2D_DisplayList list;
        text->AddToDisplayList(&list);
        return RenderDrawingPicture(list, kernel, width, height, FALSE);
    }

    DrawingScale scale;
    CDR2D_Kernel kernel;
    CDR2D_Text* text = nullptr;
};

TEST_F(WorkbookTests, FieldsPicturesAndPageOfTheCopiedSheet)
{
    CPresentationWorkbook book;
    ASSERT_TRUE(book.CopySheet(Template(), "Sheet1"));
    book.SetSheetField("Title", "山田家");
    book.SetSheetField("Etc", "一行目\r\n二行目");
    book.SetSheetField("Missing", "skipped");
    ASSERT_TRUE(book.InsertSheetObject(Png(400, 300, 0, 128, 0), "Frame1"));
    EXPECT_FALSE(book.InsertSheetObject((m_base / "none.gif").string(), "Frame2"));
    book.FitToOnePage();
    const std::string path = (m_base / "out.xlsx").string();
    WriteFile(path, "old");
    ASSERT_TRUE(book.SaveAs(path));

    // The copy read back: the values at their names, one sheet.
    const auto copy = ReadTemplateSheet(path, "Sheet1");
    ASSERT_TRUE(copy);
    const CellRange title = copy->names.at("Title");
    EXPECT_EQ(copy->cells.at({title.firstRow, title.firstColumn}).text, "山田家");
    const CellRange etc = copy->names.at("Etc");
    EXPECT_EQ(copy->cells.at({etc.firstRow, etc.firstColumn}).text, "一行目\n二行目");
    EXPECT_TRUE(copy->names.count("Frame2"));
    std::string workbook;
    ASSERT_TRUE(AfxReadZipEntry(path.c_str(), "xl/workbook.xml", workbook));
    EXPECT_EQ(workbook.find("Sheet2"), std::string::npos);
    std::string sheet;
    ASSERT_TRUE(AfxReadZipEntry(path.c_str(), "xl/worksheets/sheet1.xml", sheet));
    EXPECT_NE(sheet.find("fitToPage=\"1\""), std::string::npos);

    // One picture: 440 × 340 with its 20-pixel white margin and black border.
    std::string media, second;
    ASSERT_TRUE(AfxReadZipEntry(path.c_str(), "xl/media/image1.png", media));
    EXPECT_FALSE(AfxReadZipEntry(path.c_str(), "xl/media/image2.png", second));
    DecodedImage image;
    ASSERT_TRUE(DecodePngImage(reinterpret_cast<const BYTE*>(media.data()), media.size(), image));
    EXPECT_EQ(image.width, 440);
    EXPECT_EQ(image.height, 340);
    auto pixel = [&](int x, int y) {
        const BYTE* p = image.pixels.data() + image.RowBytes() * size_t(y) + size_t(x) * size_t(image.channels);
        return RGB(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(pixel(439, 170), RGB(0, 0, 0));
    EXPECT_EQ(pixel(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(pixel(220, 170), RGB(0, 128, 0));

    // Fitted into Frame1 and centred there.
    const CPresentationWorkbook::PlacedPicture& placed = book.Pictures().at(0);
    double left, top, width, height;
    book.Sheet().RangeRectangle(book.Sheet().names.at("Frame1"), left, top, width, height);
    const double placeWidth = width * 4 / 3, placeHeight = height * 4 / 3;
    const double shownWidth = 440 * placed.xScale, shownHeight = 340 * placed.yScale;
    EXPECT_NEAR(shownWidth / shownHeight, 440.0 / 340.0, 0.01);
    EXPECT_TRUE(std::abs(shownWidth - placeWidth) < 1 || std::abs(shownHeight - placeHeight) < 1);
    EXPECT_NEAR(placed.xOffset, (placeWidth - shownWidth) / 2, 1);
    EXPECT_NEAR(placed.yOffset, (placeHeight - shownHeight) / 2, 1);
    std::string drawing;
    ASSERT_TRUE(AfxReadZipEntry(path.c_str(), "xl/drawings/drawing1.xml", drawing));
    EXPECT_NE(drawing.find("<xdr:col>" + std::to_string(book.Sheet().names.at("Frame1").firstColumn) + "</xdr:col>"),
              std::string::npos);
}

// The drawing goes in drawn afresh from its file for its place at 400 pixels an inch, not as the small preview
// bitmap beside it, and its dimension's text is drawn there as the 2D view draws it: letters, not a block.
TEST_F(WorkbookTests, ADrawingIsDrawnFromItsFileForItsPlace)
{
    StoneDrawing drawing;
    const std::filesystem::path file = m_base / "stone.qdw";
    drawing.Write(file);
    CPresentationWorkbook book;
    ASSERT_TRUE(book.CopySheet(Template(), "Sheet1"));
    ASSERT_TRUE(book.InsertSheetObject(file.string(), "Frame2"));
    const std::string path = (m_base / "out.xlsx").string();
    ASSERT_TRUE(book.SaveAs(path));

    // Fitted into the place at 400 pixels an inch: the picture's pixels shown at 96 an inch scale by 0.24.
    const DecodedImage image = PlacedImage(path);
    const CPresentationWorkbook::PlacedPicture& placed = book.Pictures().at(0);
    EXPECT_EQ(image.width, placed.width);
    double left, top, width, height;
    book.Sheet().RangeRectangle(book.Sheet().names.at("Frame2"), left, top, width, height);
    const double placeWidth = width * 4 / 3, placeHeight = height * 4 / 3;
    const double shownWidth = image.width * placed.xScale, shownHeight = image.height * placed.yScale;
    EXPECT_TRUE(std::abs(shownWidth - placeWidth) < 1 || std::abs(shownHeight - placeHeight) < 1);
    EXPECT_NEAR(placed.xScale, 96.0 / 400, 0.01);
    EXPECT_NEAR(placed.yScale, 96.0 / 400, 0.01);
    ASSERT_GT(image.width, 400) << "not the preview bitmap";

    // The sheet inside the margin of 5 % of its longer side; the text alone drawn at the sheet's size.
    int margin = 0;
    while (margin < image.width / 2 &&
           margin != int(std::nearbyint(0.05 * std::max(image.width - 2 * margin, image.height - 2 * margin))))
        ++margin;
    const int sheetWidth = image.width - 2 * margin, sheetHeight = image.height - 2 * margin;
    const std::vector<BYTE> alone = drawing.TextAlone(sheetWidth, sheetHeight);
    ASSERT_EQ(PackedPictureWidth(alone), sheetWidth);
    const auto inkAlone = [&](int x, int y) {
        const BYTE* p = alone.data() + kPackedPictureHeader + (size_t(sheetHeight - 1 - y) * sheetWidth + x) * 3;
        return p[0] + p[1] + p[2] < 3 * 128;
    };
    const auto inkPlaced = [&](int x, int y) {
        const BYTE* p = image.pixels.data() + image.RowBytes() * size_t(y + margin) +
                        size_t(x + margin) * size_t(image.channels);
        return p[0] + p[1] + p[2] < 3 * 128;
    };
    int left0 = sheetWidth, right = -1, top0 = sheetHeight, bottom = -1;
    for (int y = 0; y < sheetHeight; ++y)
        for (int x = 0; x < sheetWidth; ++x)
            if (inkAlone(x, y)) {
                left0 = std::min(left0, x), right = std::max(right, x);
                top0 = std::min(top0, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left0) << "the text draws";
    EXPECT_GE(bottom - top0 + 1, 5) << "drawn with its font, as a text of 5 pixels and more is";
    int inked = 0, differing = 0;
    for (int y = top0; y <= bottom; ++y)
        for (int x = left0; x <= right; ++x) {
            inked += inkPlaced(x, y) ? 1 : 0;
            differing += inkPlaced(x, y) != inkAlone(x, y) ? 1 : 0;
        }
    const int box = (right - left0 + 1) * (bottom - top0 + 1);
    EXPECT_LT(inked, box / 2) << "strokes of letters, not a filled block";
    EXPECT_LT(differing, box / 20) << "the text as the text drawing draws it";
}

// A drawing that cannot be read goes in by the preview bitmap beside it, as before; without one the place
// stays empty.
TEST_F(WorkbookTests, ADrawingThatCannotBeReadGoesInByItsPreview)
{
    const struct {
        const char* what;
        const char* drawing;   // the file's bytes
        bool preview;          // a 200 × 100 red preview bitmap beside it
        bool placed;
    } cases[] = {
        {"no drawing file", "x", true, true},
        {"a damaged drawing", "QDW.VANTREL\x01\x02", true, true},
        {"no preview either", "x", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = m_base / c.what;
        std::filesystem::create_directories(folder);
        WriteFile(folder / "d.QDW", c.drawing);
        if (c.preview) {
            CImageBitmap preview;
            std::vector<BYTE> bits(DibStride(200) * 100);
            for (size_t i = 2; i < bits.size(); i += 3) bits[i] = 255;
            ASSERT_TRUE(preview.SetDib(200, 100, std::move(bits)));
            ASSERT_TRUE(preview.SaveBmp((folder / "d.WJB").c_str()));
        }
        CPresentationWorkbook book;
        ASSERT_TRUE(book.CopySheet(Template(), "Sheet1"));
        EXPECT_EQ(book.InsertSheetObject((folder / "d.QDW").string(), "Frame2"), c.placed);
        if (!c.placed) continue;
        const std::string path = (folder / "out.xlsx").string();
        ASSERT_TRUE(book.SaveAs(path));
        const DecodedImage image = PlacedImage(path);
        EXPECT_EQ(image.width, 220) << "the preview with its margin";
        EXPECT_EQ(image.height, 120);
    }
}

TEST(CellReferenceTests, RangesInsideTheSheet)
{
    const struct {
        const char* reference;
        bool read;
        CellRange range;
    } cases[] = {
        {"B2", true, {1, 1, 1, 1}},
        {"$B$2:$E$21", true, {1, 1, 20, 4}},
        {"E21:B2", true, {1, 1, 20, 4}},
        {"$A$1:$XFD$1048576", true, {0, 0, 1048575, 16383}},
        {"XFE1", false, {}},
        {"A1048577", false, {}},
        {"ZZZZZZZZZZ1", false, {}},
        {"A99999999999", false, {}},
        {"A0", false, {}},
        {"B", false, {}},
        {"$2:$2", false, {}},
        {"B2:C", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        const std::optional<CellRange> range = ParseCellRange(c.reference);
        EXPECT_EQ(range.has_value(), c.read);
        if (!range || !c.read) continue;
        EXPECT_EQ(std::tie(range->firstRow, range->firstColumn, range->lastRow, range->lastColumn),
                  std::tie(c.range.firstRow, c.range.firstColumn, c.range.lastRow, c.range.lastColumn));
    }
}

// A template's field may fill no more cells than the template holds, nor may a merged range span more: a range
// over the whole sheet would make seventeen billion cells. A single cell past the used ones is a field as before.
TEST_F(WorkbookTests, RangesWiderThanTheTemplatesCellsAreRefused)
{
    const struct {
        const char* what;
        const char* reference;   // of "Title"
        const char* merge;
        bool copied, filled;
    } cases[] = {
        {"the whole sheet", "$A$1:$XFD$1048576", nullptr, true, false},
        {"one cell more than the template holds", "$B$2:$B$11", nullptr, true, false},
        {"the template's cells", "$B$2:$D$4", nullptr, true, true},
        {"one cell below them", "$B$34", nullptr, true, true},
        {"a merge wider than the cells", "$B$2", "B6:F10", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = m_base / "template.xlsx";
        WriteTemplate(path, {{"Title", c.reference}}, c.merge);
        CPresentationWorkbook book;
        ASSERT_EQ(book.CopySheet(path.string(), "Sheet1"), c.copied);
        if (!c.copied) continue;
        const size_t cells = book.Sheet().cells.size();
        EXPECT_EQ(book.SetSheetField("Title", "山田家"), c.filled);
        const CellRange range = book.Sheet().names.at("Title");
        const auto first = book.Sheet().cells.find({range.firstRow, range.firstColumn});
        if (c.filled) {
            ASSERT_NE(first, book.Sheet().cells.end());
            EXPECT_EQ(first->second.text, "山田家");
        } else {
            EXPECT_EQ(book.Sheet().cells.size(), cells) << "nothing is written";
        }
    }
}

TEST_F(WorkbookTests, FailuresLeaveTheTargetAsItWas)
{
    CPresentationWorkbook book;
    EXPECT_FALSE(book.CopySheet(Template(), "NoSuchSheet"));
    EXPECT_FALSE(book.CopySheet((m_base / "missing.xlsx").string(), "Sheet1"));
    ASSERT_TRUE(book.CopySheet(Template(), "Sheet4"));
    std::filesystem::create_directories(m_base / "folder.xlsx");
    WriteFile(m_base / "kept.xlsx", "old");
    std::filesystem::create_directories(m_base / ("kept.xlsx.tmp" + std::to_string(getpid())));
    for (const std::filesystem::path& target :
         {m_base / "missing" / "out.xlsx", m_base / "folder.xlsx", m_base / "kept.xlsx"}) {
        SCOPED_TRACE(target.string());
        EXPECT_FALSE(book.SaveAs(target.string()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_base / "folder.xlsx"));
    EXPECT_EQ(ReadFile(m_base / "kept.xlsx"), "old");
}

// Each default presentation type finds a picture place a slot in its sheet of the built templates, the
// type's note below the first place and each material's note ("Txt<m>", filled from material field m)
// below the place of the slot captioned with that material, and no other note.
TEST_F(WorkbookTests, TheTemplatesNotesSitBelowTheirSlotsPlaces)
{
    std::filesystem::copy_file(Template(), ProgramFolder() / "base.xlsx");
    WriteStartupDefaults();
    const std::vector<PresentationType> types = LoadPresentationTypes();
    ASSERT_EQ(types.size(), 4u);
    for (const PresentationType& type : types) {
        SCOPED_TRACE(type.Sheet);
        const auto sheet = ReadTemplateSheet(type.Book, type.Sheet);
        ASSERT_TRUE(sheet);
        const auto place = [&](const std::string& name) {
            const auto found = sheet->names.find(name);
            return found == sheet->names.end() ? std::optional<CellRange>() : found->second;
        };
        for (size_t k = 0; k < type.Slots.size(); ++k) EXPECT_TRUE(place("Frame" + std::to_string(k + 1))) << k;
        EXPECT_FALSE(place("Frame" + std::to_string(type.Slots.size() + 1)));
        const auto expectBelow = [&](int note, size_t slot) {
            const auto frame = place("Frame" + std::to_string(slot + 1)), cell = place("Txt" + std::to_string(note));
            ASSERT_TRUE(frame && cell) << "Txt" << note;
            EXPECT_EQ(cell->firstRow, frame->lastRow + 1) << "Txt" << note;
            EXPECT_EQ(cell->firstColumn, frame->firstColumn) << "Txt" << note;
        };
        expectBelow(0, 0);
        for (size_t m = 1; m <= type.Cmb.size(); ++m) {
            const auto slot = std::find_if(type.Slots.begin(), type.Slots.end(),
                                           [&](const ImageSlot& s) { return s.Cap == type.Cmb[m - 1]; });
            ASSERT_NE(slot, type.Slots.end()) << type.Cmb[m - 1];
            expectBelow(int(m), size_t(slot - type.Slots.begin()));
        }
        EXPECT_FALSE(place("Txt" + std::to_string(type.Cmb.size() + 1)));
    }
}

// The shapes script (drawing_shapes.py) with its arguments; its exit status.
int RunShapesScript(const std::string& arguments)
{
    return std::system(("/usr/bin/python3 '" VISTABOOK_SHAPES_SCRIPT "' " + arguments).c_str());
}

// A template whose fields are text boxes and whose picture place is a shape: the boxes hold the values,
// the picture takes the place's position and size, fitted and centred, and the place's shape is gone;
// without a picture the place stays.
TEST_F(WorkbookTests, TextBoxesAndPictureShapesOfTheTemplate)
{
    const std::filesystem::path shapes = m_base / "shapes.xlsx";
    ASSERT_EQ(RunShapesScript("template '" + shapes.string() + "'"), 0);
    const std::string photo = Png(400, 300, 0, 128, 0);
    const std::vector<std::string> boxes = {"shape=Corp text=石材店\\n本店", "shape=Tel text=TEL:03-1234"};
    const struct {
        const char* what;
        std::string picture;   // none when empty
        bool placed;
        std::vector<std::string> shapes;
        double at[4];          // the picture's left, top, width and height in points
    } cases[] = {
        // 440 x 340 pixels fitted into the place of 200 points square at 100, 200.
        {"a picture in the place", photo, true, boxes, {100, 222.75, 200, 154.5}},
        {"no picture", "", false, {boxes[0], boxes[1], "shape=Frame1"}, {}},
        // The place is taken before the picture is read, as the spreadsheet program's deletion goes first.
        {"an unreadable picture", (m_base / "none.gif").string(), false, boxes, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPresentationWorkbook book;
        ASSERT_TRUE(book.CopySheet(shapes.string(), "Sheet1"));
        EXPECT_TRUE(book.SetSheetField("Corp", "石材店\r\n本店"));
        EXPECT_TRUE(book.SetSheetField("Tel", "TEL:03-1234"));
        EXPECT_TRUE(book.SetSheetField("Title", "山田家"));
        if (!c.picture.empty()) EXPECT_EQ(book.InsertSheetObject(c.picture, "Frame1"), c.placed);
        const std::filesystem::path path = m_base / "out.xlsx";
        ASSERT_TRUE(book.SaveAs(path.string()));
        const std::filesystem::path seen = m_base / "seen.txt";
        ASSERT_EQ(RunShapesScript("read '" + path.string() + "' > '" + seen.string() + "'"), 0);
        std::vector<std::string> lines;
        std::vector<double> at;
        std::istringstream in(ReadFile(seen));
        for (std::string line; std::getline(in, line);) {
            double left, top, width, height;
            if (std::sscanf(line.c_str(), "picture=Picture 1 at=%lf,%lf size=%lfx%lf", &left, &top, &width, &height) == 4)
                at = {left, top, width, height};
            else
                lines.push_back(line);
        }
        EXPECT_EQ(lines, c.shapes);
        ASSERT_EQ(at.size(), c.placed ? 4u : 0u);
        for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.at[i], 0.75) << i;   // a pixel
        const auto copy = ReadTemplateSheet(path.string(), "Sheet1");
        ASSERT_TRUE(copy);
        const CellRange title = copy->names.at("Title");
        EXPECT_EQ(copy->cells.at({title.firstRow, title.firstColumn}).text, "山田家");
    }
}

// A text box that lacks its properties has no name: the template still reads, the box as a shape of no name.
TEST_F(WorkbookTests, AShapeWithoutItsPropertiesIsReadWithoutAName)
{
    const std::filesystem::path shapes = m_base / "unnamed.xlsx";
    ASSERT_EQ(RunShapesScript("template '" + shapes.string() + "' unnamed"), 0);
    const auto sheet = ReadTemplateSheet(shapes.string(), "Sheet1");
    ASSERT_TRUE(sheet);
    std::vector<std::string> names;
    for (const TemplateShape& shape : sheet->shapes) names.push_back(shape.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Corp", "", "Frame1"}));
    CPresentationWorkbook book;
    ASSERT_TRUE(book.CopySheet(shapes.string(), "Sheet1"));
    EXPECT_TRUE(book.SetSheetField("Corp", "石材店"));
}

}  // namespace
