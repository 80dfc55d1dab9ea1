/*
 * Checks the drawing file format byte by byte, from the writer's side and the reader's. Small
 * builders put records together by hand, so the expected bytes do not come from the writer under
 * test; WriteDrawing and ReadDrawing run the real code over memory. FillSample gives the drawing
 * used by the golden, round-trip, truncation and disk tests, and FillOpenDrawing gives one that is
 * already open, for inserts and refusals. A Snapshot taken before a refused read is compared with
 * one taken after it. The last tests work in a temporary folder on both disk forms, on failed
 * saves and on the report of entities left out.
 */
#include "2D/DrawingFile.h"

#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Dimension.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "CDR2D_Solid.h"
#include "CompoundFile.h"
#include "2D/Dr2dHost.h"
#include "RecordStream.h"

#include "AnnotationTesting.h"
#include "EntityTesting.h"
#include "testing/RecordBytes.h"
#include "testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

using namespace recbytes;
namespace fs = std::filesystem;

namespace {

// CP932 forms of the texts below.
const std::string kTitleCp932 = "\x90\x7D\x96\xCA" "A";          // 図面A
const std::string kOutlineCp932 = "\x8A\x4F\x8C\x60";            // 外形
// The literal is split before the last character because a hex escape takes in every hex digit
// that follows: \xFC and 1 written together would be read as the single escape \xFC1.
const std::string kGuide1Cp932 = "\x95\xE2\x8F\x95\x90\xFC" "1";  // 補助線1
const std::string kRevisionCp932 = "\x89\xFC\x92\xF9" "=";        // 改訂=

// Eleven bare bytes with no length and no terminator, so the version record starts at offset 11.
const Bytes kMagic = {'Q', 'D', 'W', '.', 'V', 'A', 'N', 'T', 'R', 'E', 'L'};
const Bytes kVersion = Record(1, Cat({Le16(1280), Le16(5), Le16(300), Le16(0)}));
// A header without a body. A stream that lacks it is refused even when its other records are
// whole, as the last garbled case shows.
const Bytes kEnd = Header(0xFFFF, 0);

// Copies the bytes as they are, without the framing of Str, whose empty string already takes 5
// bytes. Used for raw file contents.
Bytes Text(const std::string& bytes) { return Bytes(bytes.begin(), bytes.end()); }

// The magic, the version record, the given records and the end record.
Bytes Stream(std::initializer_list<Bytes> records)
{
    // The result is well framed as a whole, so a test that needs a missing end record or a false
    // outer length joins the pieces with Cat instead.
    Bytes all = Cat({kMagic, kVersion});
    for (const Bytes& record : records) all.insert(all.end(), record.begin(), record.end());
    return Cat({all, kEnd});
}

// One layer as it stands inside the table. The denominator goes before the numerator, the reverse
// of the drawing information: a layer at 1 : 20 is passed as 20, 1.
Bytes LayerRecord(std::uint32_t number, const std::string& nameCp932, int visible, std::uint32_t color, int ownScale,
                  int denominator, int numerator, int flag)
{
    return Record(17, Cat({Le32(number), Str(nameCp932), B({visible}), Le32(color), B({ownScale}),
                           Le32(std::uint32_t(denominator)), Le32(std::uint32_t(numerator)), LeDouble(0.0),
                           LeDouble(0.0), B({flag})}));
}

// The count stands inside the body of record 4, ahead of the layer records. An empty list still
// gives a record, with a body of four zero bytes.
Bytes LayerTable(std::initializer_list<Bytes> layers)
{
    Bytes body = Le32(std::uint32_t(layers.size()));
    for (const Bytes& layer : layers) body.insert(body.end(), layer.begin(), layer.end());
    return Record(4, body);
}

// A line is a record with another one inside it: the colour byte comes first, then sub-record 513
// with the layer, pen and curve attribute, then the four coordinates. The sub-record has a length
// of its own, which the garbled cases make use of.
Bytes LineRecord(int color, std::uint32_t layer, std::uint32_t layerColor, int pen, int attribute, double x1,
                 double y1, double x2, double y2)
{
    return Record(257, Cat({B({color}), Record(513, Cat({Le32(layer), Le32(layerColor), B({pen}), B({attribute})})),
                            LeDouble(x1), LeDouble(y1), LeDouble(x2), LeDouble(y2)}));
}

// The leading count is that of the records given, while the closing total is passed separately
// because the two may differ: the sample drawing has 3 records and a total of 4.
Bytes EntityBlock(std::initializer_list<Bytes> records, int total)
{
    Bytes body = Le32(std::uint32_t(records.size()));
    for (const Bytes& record : records) body.insert(body.end(), record.begin(), record.end());
    return Record(5, Cat({body, Le32(std::uint32_t(total))}));
}

// Drawing information of a drawing at 1 : 50 on paper code 4, 297 x 210, with no title and no dates.
Bytes DefaultInfo()
{
    // The nine shorts after the paper size are three dates of year, month and day. The first two
    // are all zeros, which stands for no date; the last is the save date.
    return Record(2, Cat({Str(""), Str(""), Str(""), Str(""), Le16(1), Le16(50), Le16(4), Le16(0), LeDouble(297.0),
                          LeDouble(210.0), Le16(0), Le16(0), Le16(0), Le16(0), Le16(0), Le16(0), Le16(2024),
                          Le16(1), Le16(2)}));
}

// The writer stamps the current day into record 2, so the golden test cannot use a fixed date.
// tm_year counts from 1900 and tm_mon from 0, hence the two additions.
Bytes Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return Cat({Le16(unsigned(local.tm_year + 1900)), Le16(unsigned(local.tm_mon + 1)), Le16(unsigned(local.tm_mday))});
}

// With the default empty renderer the thumbnail record is written as a bare header, which keeps
// the expected bytes short. A failed write is reported here, and the bytes stored so far still
// come back to the caller.
Bytes WriteDrawing(CDR2D_Kernel& kernel, const QdwThumbnailRenderer& render = {})
{
    return Stored([&](CArchive& ar) { EXPECT_TRUE(SerializeQdw(kernel, ar, render)); });
}

// The bytes are taken by value because CMemFile works on a writable buffer that must outlive it;
// the parameter lives until the call returns. The refusal tests look for the name test.qdw in the
// error text.
BOOL ReadDrawing(Bytes bytes, CDR2D_Kernel& kernel, CString& error)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    return ReadQdwStream(file, "test.qdw", kernel, error);
}

// For data that must be readable: a refusal fails the test with the reader's own message. The
// result is returned as well, so that a caller can stop with ASSERT_TRUE before it looks at a
// half-empty kernel.
BOOL ReadDrawing(Bytes bytes, CDR2D_Kernel& kernel)
{
    CString error;
    const BOOL read = ReadDrawing(std::move(bytes), kernel, error);
    EXPECT_TRUE(read) << error;
    return read;
}

// The line is handed to the kernel and callers do not delete it. They use the returned pointer to
// set a colour or to put the line into a group.
CDR2D_Line* AddLine(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer, Geo2dPoint start, Geo2dPoint end, int attribute,
                    int pen)
{
    auto* pLine = new CDR2D_Line(pLayer);
    pLine->Set(&start, &end, attribute, pen);
    kernel.AddEntity(pLine, 1);
    return pLine;
}

// The sample drawing: draw layer 1 with a scale of its own and guide layer 0x80000001, three lines
// and a point, two revisions and one attribute.
void FillSample(CDR2D_Kernel& kernel)
{
    kernel.SetTitle("図面A");
    const int first[3] = {2024, 5, 1};
    const int second[3] = {2025, 12, 31};
    kernel.SetFirstDate(first);
    kernel.SetSecondDate(second);
    kernel.GetRevisions().Add("A");
    kernel.GetRevisions().Add("B");
    kernel.GetAttributeKeys().Add("K");
    kernel.GetAttributeValues().Add("V");

    auto* pOutline = new CDR2D_Layer(1, "外形", 0x000000FF);
    // 1 : 20 differs from the 1 : 50 of the new drawing, so the writer must mark this layer as
    // having its own scale. The guide layer below has 1 : 50, equal to the drawing, and is written
    // with that mark at 0.
    pOutline->m_nScaleNumerator = 1;
    pOutline->m_nScaleDenominator = 20;
    kernel.AddDrawLayer(pOutline, 1);
    auto* pGuide = new CDR2D_Layer(int(0x80000001u), "補助線1", 0xFF0000);
    pGuide->m_nScaleNumerator = 1;
    pGuide->m_nScaleDenominator = 50;
    kernel.AddGuideLayer(pGuide, 1);

    AddLine(kernel, pOutline, {0, 0, 0}, {100, 0, 0}, 0, 1);
    // The point stands between two lines on purpose: it has no record in the file, and leaving it
    // out must not disturb the lines around it.
    auto* pPoint = new CDR2D_Point(pOutline);
    const Geo2dPoint at {5, 5, 0};
    pPoint->SetPoint(&at);
    kernel.AddEntity(pPoint, 1);
    // This line differs from the first in colour, pen and attribute, and 50.5 has a fraction, so
    // swapped fields or a coordinate cut to an integer would show up.
    AddLine(kernel, pOutline, {100, 0, 0}, {100, 50.5, 0}, 2, 3)->SetColor(5);
    AddLine(kernel, pGuide, {-10, -20, 0}, {30, 40, 0}, 1, 2);
}

// Plain copies of what a line holds, with the layer as its number, so lines of two kernels can be
// compared although their layer objects differ.
struct LineData {
    int layer;
    int color;
    int pen;
    int attribute;
    Geo2dPoint start;
    Geo2dPoint end;
};

// Collects the lines in the order of the kernel's entity list and passes over other types. A line
// without a layer gets the number -1, so it cannot be taken for one on layer 0.
std::vector<LineData> LinesOf(const CDR2D_Kernel& kernel)
{
    std::vector<LineData> lines;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
        if (pEntity->GetType() != DR2D_TYPE_LINE) continue;
        LineData data {pEntity->GetLayer() ? pEntity->GetLayer()->GetNumber() : -1, pEntity->GetColor(),
                       pEntity->GetPenWidth(), pEntity->GetCurveAttribute(), {}, {}};
        pEntity->GetStartPoint(&data.start);
        pEntity->GetEndPoint(&data.end);
        lines.push_back(data);
    }
    return lines;
}

// What a refused read must leave as it was.
struct Snapshot {
    // Entities, revisions and attributes are held as counts and layers as numbers, but pCurrent is
    // compared as a pointer: a current layer replaced by another object with the same number
    // counts as a change.
    CString title;
    int numerator, denominator, paperCode;
    double paperWidth;
    std::vector<int> drawLayers, guideLayers;
    std::size_t entities, revisions, attributes;
    const CDR2D_Layer* pCurrent;

    explicit Snapshot(CDR2D_Kernel& kernel)
        : title(kernel.GetTitle()), numerator(kernel.GetScaleNumerator()),
          denominator(kernel.GetScaleDenominator()), paperCode(kernel.GetPaperCode()),
          paperWidth(kernel.GetPaperWidth()), entities(kernel.GetEntities().size()),
          revisions(kernel.GetRevisions().size()), attributes(kernel.GetAttributeKeys().size()),
          pCurrent(kernel.GetCurrentLayer())
    {
        for (const CDR2D_Layer* pLayer : kernel.GetDrawLayers()) drawLayers.push_back(pLayer->GetNumber());
        for (const CDR2D_Layer* pLayer : kernel.GetGuideLayers()) guideLayers.push_back(pLayer->GetNumber());
    }
    // The defaulted comparison goes through the members in turn, so a member added later is
    // compared without further code, provided that the constructor fills it.
    bool operator==(const Snapshot&) const = default;
};

// An open drawing to read into: a title, draw layers 0 and 4, one line and one revision.
void FillOpenDrawing(CDR2D_Kernel& kernel)
{
    kernel.SetTitle("open");
    // Values are chosen to differ from the sample file: paper code 2 against 4, and a current
    // layer 4 that is not layer 0, where inserted entities go. An insert that took over the file's
    // settings, or used the current layer, would therefore be noticed.
    kernel.SetPaperCode(2);
    auto* pZero = new CDR2D_Layer(0, "zero", 0x10);
    pZero->m_nScaleDenominator = 50;
    kernel.AddDrawLayer(pZero, 1);
    auto* pFour = new CDR2D_Layer(4, "four", 0x20);
    pFour->m_nScaleDenominator = 50;
    kernel.AddDrawLayer(pFour, 1);
    kernel.SetCurrentLayer(pFour);
    AddLine(kernel, pFour, {1, 1, 0}, {2, 2, 0}, 0, 1);
    kernel.GetRevisions().Add("old");
}

// ---- the golden drawing

TEST(DrawingFile, SampleDrawingMatchesTheLayoutFieldByField)
{
    CDR2D_Kernel kernel;
    FillSample(kernel);
    // Taken next to the write, since both must give the same day for the save date to match.
    const Bytes today = Today();
    const Bytes written = WriteDrawing(kernel);

    const Bytes info = Record(2, Cat({Str(kTitleCp932), Str(""), Str(""), Str(""),   // title, three texts
                                      Le16(1), Le16(50),                              // scale 1 : 50
                                      Le16(4), Le16(0),                               // paper code, orientation
                                      LeDouble(297.0), LeDouble(210.0),               // paper
                                      Le16(2024), Le16(5), Le16(1),                   // first date
                                      Le16(2025), Le16(12), Le16(31),                 // second date
                                      today}));                                       // save date
    // The revisions share one line, each with a two-digit number in front and a carriage return
    // between them. The attribute follows on a line of its own, and both lines end in a line feed.
    const Bytes infoText = Record(3, Str(kRevisionCp932 + "01A\r02B\nK=V\n"));
    const Bytes thumbnail = Header(6, 0);
    const Bytes layers = LayerTable({
        LayerRecord(1, kOutlineCp932, 1, 0x000000FF, 1, 20, 1, 1),
        LayerRecord(0x80000001u, kGuide1Cp932, 1, 0xFF0000, 0, 50, 1, 1),
    });
    // The line records repeat the colour of their layer in the sub-record, next to the line's own
    // colour: 5 is the line's and 0x000000FF is the layer's.
    const Bytes entities = EntityBlock(
        {
            LineRecord(1, 1, 0x000000FF, 1, 0, 0, 0, 100, 0),
            LineRecord(5, 1, 0x000000FF, 3, 2, 100, 0, 100, 50.5),
            LineRecord(1, 0x80000001u, 0xFF0000, 2, 1, -10, -20, 30, 40),
        },
        4);   // the point has no record but counts in the total
    const Bytes expected = Cat({kMagic, kVersion, info, infoText, thumbnail, layers, entities, kEnd});
    // The sizes are compared first, so that a missing or extra field stops here with two numbers
    // instead of a long dump of bytes.
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written, expected);
}

TEST(DrawingFile, SampleDrawingReadsBackEqual)
{
    CDR2D_Kernel original;
    FillSample(original);
    const Bytes written = WriteDrawing(original);

    CDR2D_Kernel read;
    // Reads into a new kernel, so whatever the checks below find must have come from the file or
    // from the reader's defaults.
    ASSERT_TRUE(ReadDrawing(written, read));
    EXPECT_EQ(read.GetTitle(), "図面A");
    EXPECT_EQ(read.GetScaleNumerator(), 1);
    EXPECT_EQ(read.GetScaleDenominator(), 50);
    EXPECT_DOUBLE_EQ(read.GetScale(), 50.0);
    EXPECT_EQ(read.GetPaperCode(), 4);
    EXPECT_EQ(read.GetOrientation(), 0);
    EXPECT_EQ(read.GetPaperWidth(), 297.0);
    EXPECT_EQ(read.GetPaperHeight(), 210.0);
    int date[3];
    read.GetFirstDate(date);
    EXPECT_EQ((std::vector<int>(date, date + 3)), (std::vector<int> {2024, 5, 1}));
    read.GetSecondDate(date);
    EXPECT_EQ((std::vector<int>(date, date + 3)), (std::vector<int> {2025, 12, 31}));
    EXPECT_EQ(read.GetRevisions(), original.GetRevisions());
    EXPECT_EQ(read.GetAttributeKeys(), original.GetAttributeKeys());
    EXPECT_EQ(read.GetAttributeValues(), original.GetAttributeValues());

    ASSERT_EQ(read.GetDrawLayers().size(), 1u);
    const CDR2D_Layer* pOutline = read.GetDrawLayers()[0];
    EXPECT_EQ(pOutline->GetNumber(), 1);
    EXPECT_EQ(pOutline->GetName(), "外形");
    EXPECT_EQ(pOutline->GetColor(), 0x000000FFu);
    EXPECT_EQ(pOutline->m_bOwnScale, 1);
    EXPECT_EQ(pOutline->m_nScaleDenominator, 20);
    ASSERT_EQ(read.GetGuideLayers().size(), 1u);
    const CDR2D_Layer* pGuide = read.GetGuideLayers()[0];
    EXPECT_EQ(pGuide->GetName(), "補助線1");
    EXPECT_EQ(pGuide->m_bOwnScale, 0);
    EXPECT_EQ(pGuide->m_nScaleDenominator, 50);
    // The sample sets no current layer and the file is not asked for one here: the reader picks
    // them by number from the layers it has read.
    EXPECT_EQ(read.GetCurrentLayer(), pOutline);
    EXPECT_EQ(read.GetCurrentGuideLayer(), pGuide);

    const std::vector<LineData> lines = LinesOf(read);
    const std::vector<LineData> expected = LinesOf(original);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].layer, expected[i].layer);
        EXPECT_EQ(lines[i].color, expected[i].color);
        EXPECT_EQ(lines[i].pen, expected[i].pen);
        EXPECT_EQ(lines[i].attribute, expected[i].attribute);
        // Coordinates are compared exactly. They are stored as doubles and must come back without
        // rounding or scaling, even on the outline layer with its scale of 1 : 20.
        EXPECT_EQ(lines[i].start.x, expected[i].start.x);
        EXPECT_EQ(lines[i].start.y, expected[i].start.y);
        EXPECT_EQ(lines[i].end.x, expected[i].end.x);
        EXPECT_EQ(lines[i].end.y, expected[i].end.y);
    }
    EXPECT_EQ(read.GetEntities().size(), 3u) << "the point is not in the file";
    for (const CDR2D_Entity* pEntity : read.GetEntities()) EXPECT_EQ(pEntity->IsLive(), 1);

    // Written again, the drawing gives the same bytes but for the total before the end record,
    // which no longer counts the point.
    Bytes again = written;
    // The file ends with the total in 4 bytes and the end record in 6, so its low byte stands 10
    // bytes before the end. The total is little-endian, and changing that byte alone turns 4 into
    // 3.
    again[again.size() - kEnd.size() - 4] = 3;
    EXPECT_EQ(WriteDrawing(read), again);
}

TEST(DrawingFile, ReadingRecordsWhatItAddsInTheCurrentStep)
{
    CDR2D_Kernel inserted;
    FillSample(inserted);
    CDR2D_Kernel open;
    // The open drawing is filled in a step of its own. Undo then has to take back the insert alone
    // and leave the line that was there before.
    open.SetHistoryMark("ﾌｧｲﾙ読込み");
    FillOpenDrawing(open);
    open.CloseHistoryMark();

    open.SetHistoryMark("insert");
    open.SetInsertMode(1);
    ASSERT_TRUE(ReadDrawing(WriteDrawing(inserted), open));
    open.SetInsertMode(0);
    open.CloseHistoryMark();
    // One open line and the two lines of the file's draw layer make 3. The guide line is dropped
    // by the insert, so it must not come back with Redo either.
    EXPECT_EQ(open.GetEntities().size(), 3u);
    EXPECT_EQ(open.Undo(nullptr), 0);
    EXPECT_EQ(open.GetEntities().size(), 1u) << "the inserted lines are taken back";
    EXPECT_EQ(open.Redo(nullptr), 1);
    EXPECT_EQ(open.GetEntities().size(), 3u);
}

// ---- fields of the writer

TEST(DrawingFile, PaperCodesAreStoredShiftedAndReadBack)
{
    // The cases lie at the edges of the ranges: 5 is stored unchanged, 6 becomes 16, 11 becomes 21
    // and 12 becomes 32. So the shift is 10 from code 6 and 20 from code 12, and reading must undo
    // it.
    const struct {
        int code;
        int stored;
    } cases[] = {{0, 0}, {3, 3}, {5, 5}, {6, 16}, {7, 17}, {11, 21}, {12, 32}};
    // Record 2 starts after the magic and the version record; the paper code follows four empty
    // strings (5 bytes each) and two shorts.
    const std::size_t paperOffset = kMagic.size() + kVersion.size() + 6 + 4 * 5 + 2 * 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CDR2D_Kernel kernel;
        kernel.SetPaperCode(c.code);
        const Bytes written = WriteDrawing(kernel);
        EXPECT_EQ(Bytes(written.begin() + long(paperOffset), written.begin() + long(paperOffset) + 2),
                  Le16(unsigned(c.stored)));
        CDR2D_Kernel read;
        ASSERT_TRUE(ReadDrawing(written, read));
        EXPECT_EQ(read.GetPaperCode(), c.code);
    }
}

TEST(DrawingFile, InfoTextBuildsAndParses)
{
    // The same cases run both ways, so builder and parser are checked against a fixed text and not
    // just against each other. In the last one the value holds a '=' itself: the line splits at
    // the first one, giving 区画 and A-3=西.
    const struct {
        const char* name;
        std::vector<CString> revisions;
        std::vector<std::pair<CString, CString>> attributes;
        CString text;
    } cases[] = {
        {"nothing", {}, {}, ""},
        {"revisions and an attribute", {"A", "B"}, {{"K", "V"}}, "改訂=01A\r02B\nK=V\n"},
        {"one revision", {"初版"}, {}, "改訂=01初版\n"},
        {"attributes only", {}, {{"施主", "山田"}, {"区画", "A-3=西"}}, "施主=山田\n区画=A-3=西\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDR2D_Kernel kernel;
        for (const CString& revision : c.revisions) kernel.GetRevisions().Add(revision);
        for (const auto& [key, value] : c.attributes) {
            kernel.GetAttributeKeys().Add(key);
            kernel.GetAttributeValues().Add(value);
        }
        EXPECT_EQ(BuildInfoText(kernel), c.text);

        // Parsing goes into a second kernel because the first already holds the rows and could
        // hide a parser that adds nothing.
        CDR2D_Kernel parsed;
        ParseInfoText(parsed, c.text);
        EXPECT_EQ(std::vector<CString>(parsed.GetRevisions()), c.revisions);
        ASSERT_EQ(parsed.GetAttributeKeys().size(), c.attributes.size());
        for (std::size_t i = 0; i < c.attributes.size(); ++i) {
            EXPECT_EQ(parsed.GetAttributeKeys()[i], c.attributes[i].first);
            EXPECT_EQ(parsed.GetAttributeValues()[i], c.attributes[i].second);
        }
    }
}

TEST(DrawingFile, LineBreaksInInfoTextsBecomeSpaces)
{
    CDR2D_Kernel kernel;
    // A carriage return separates revisions and a line feed ends a line, so either one inside a
    // text would split it on reading. They are replaced one for one: the pair \r\n turns into two
    // spaces.
    kernel.GetRevisions().Add("文字\r\n修正");
    kernel.GetRevisions().Add("B");
    kernel.GetAttributeKeys().Add("施\n主");
    kernel.GetAttributeValues().Add("山田\r太郎");
    kernel.GetAttributeKeys().Add("区画");
    kernel.GetAttributeValues().Add("A-3");

    CDR2D_Kernel parsed;
    ParseInfoText(parsed, BuildInfoText(kernel));
    // The entry after each altered text is checked too, since a break left in place would shift or
    // split the rows that follow.
    EXPECT_EQ(std::vector<CString>(parsed.GetRevisions()), (std::vector<CString>{"文字  修正", "B"}));
    EXPECT_EQ(std::vector<CString>(parsed.GetAttributeKeys()), (std::vector<CString>{"施 主", "区画"}));
    EXPECT_EQ(std::vector<CString>(parsed.GetAttributeValues()), (std::vector<CString>{"山田 太郎", "A-3"}));
}

TEST(DrawingFile, RevisionsPast99KeepTheirTexts)
{
    CDR2D_Kernel kernel;
    std::vector<CString> revisions;
    for (int i = 1; i <= 120; ++i) revisions.push_back(FormatString("R%d", i));
    for (const CString& revision : revisions) kernel.GetRevisions().Add(revision);
    const CString text = BuildInfoText(kernel);
    // The number keeps two digits by dropping the hundreds, so 100 is written as 00 and 101 as 01.
    // With three digits, a parser that cuts two characters would return 0R100 for R100.
    EXPECT_NE(text.find("\r99R99\r00R100\r01R101"), std::string::npos) << "two digits a number";

    CDR2D_Kernel parsed;
    ParseInfoText(parsed, text);
    EXPECT_EQ(std::vector<CString>(parsed.GetRevisions()), revisions);
}

TEST(DrawingFile, InfoTextOddLinesParse)
{
    // The 7 bytes are counted in CP932: two characters of 2 bytes, the '=' and two digits. Such a
    // line has no text after its number and is kept as an ordinary attribute, whereas one more
    // byte, as in 改訂=01C, makes it a revision line. A line without '=' becomes a value with an
    // empty key.
    const struct {
        const char* name;
        CString text;
        std::vector<CString> revisions;
        std::vector<CString> keys;
        std::vector<CString> values;
    } cases[] = {
        {"last line without a line feed", "K=V", {}, {"K"}, {"V"}},
        {"line without '='", "note\n", {}, {""}, {"note"}},
        {"empty revisions are dropped", "改訂=01\r02B\r03\n", {"B"}, {}, {}},
        {"marker line of 7 bytes is an attribute", "改訂=01\n", {}, {"改訂"}, {"01"}},
        {"appends to what the store holds", "改訂=01C\n", {"C"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDR2D_Kernel kernel;
        ParseInfoText(kernel, c.text);
        EXPECT_EQ(std::vector<CString>(kernel.GetRevisions()), c.revisions);
        EXPECT_EQ(std::vector<CString>(kernel.GetAttributeKeys()), c.keys);
        EXPECT_EQ(std::vector<CString>(kernel.GetAttributeValues()), c.values);
    }
}

TEST(DrawingFile, EmptyDrawingWritesAnEmptyInfoTextAndNoEntities)
{
    CDR2D_Kernel kernel;
    const Bytes written = WriteDrawing(kernel);
    // Records 3 to 5 are written even when they have nothing to hold. The comparison runs from the
    // end of the file because the head contains the save date.
    const Bytes tail = Cat({Record(3, Str("")), Header(6, 0), LayerTable({}), EntityBlock({}, 0), kEnd});
    // Stops the test before the next line, where a shorter result would put the iterator ahead of
    // the buffer.
    ASSERT_GE(written.size(), tail.size());
    EXPECT_EQ(Bytes(written.end() - long(tail.size()), written.end()), tail);
}

TEST(DrawingFile, ThumbnailIsABitmapHeaderAndThePixels)
{
    // Tall paper is asked for on its side, 240 x 320, yet the header still says 320 x 240. The
    // byte count is the same either way: 320 * 240 * 3 = 230400. Square paper counts as wide.
    const struct {
        const char* name;
        double paperWidth, paperHeight;
        int width, height;   // asked of the renderer; the record holds 320 x 240 for every paper
    } cases[] = {
        {"wide paper", 297, 210, 320, 240},
        {"square paper", 200, 200, 320, 240},
        {"tall paper turned", 210, 297, 240, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDR2D_Kernel kernel;
        kernel.SetPaperWidth(c.paperWidth);
        kernel.SetPaperHeight(c.paperHeight);
        // They start at 0 so that a renderer that is not called fails the checks below.
        int askedWidth = 0, askedHeight = 0;
        const Bytes pixels(std::size_t(c.width * c.height * 3), 0x7F);
        const Bytes written = Stored([&](CArchive& ar) {
            WriteThumbnail(kernel, ar, [&](int width, int height) {
                askedWidth = width;
                askedHeight = height;
                return pixels;
            });
        });
        EXPECT_EQ(askedWidth, c.width);
        EXPECT_EQ(askedHeight, c.height);
        const std::uint32_t imageSize = std::uint32_t(c.width * c.height * 3);
        // The eleven fields add up to the 40 bytes named by the first one. Both row lengths, 960
        // and 720 bytes, divide by 4, so the rows need no padding and the pixels follow as
        // rendered.
        const Bytes header = Cat({Le32(40), Le32(320), Le32(240), Le16(1),
                                  Le16(24), Le32(0), Le32(imageSize), Le32(0), Le32(0), Le32(0), Le32(0)});
        EXPECT_EQ(written, Record(6, Cat({header, pixels})));
    }

    CDR2D_Kernel kernel;
    // A buffer of 10 bytes cannot fill the picture that the header would announce. The record is
    // then written without a body, the same as with no renderer, and the stream stays readable.
    const Bytes wrongSize = Stored([&](CArchive& ar) {
        WriteThumbnail(kernel, ar, [](int, int) { return Bytes(10, 0); });
    });
    EXPECT_EQ(wrongSize, Header(6, 0)) << "a picture of the wrong size is not written";
}

TEST(DrawingFile, ThumbnailIsPassedOverOnReading)
{
    CDR2D_Kernel original;
    FillSample(original);
    // Here the renderer returns a buffer of the right size, so the file holds a full picture. The
    // layers and entities come after it and are found only if the reader moves past exactly that
    // length.
    const Bytes written = WriteDrawing(original, [](int width, int height) {
        return Bytes(std::size_t(width * height * 3), 0x11);
    });
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawing(written, read));
    EXPECT_EQ(read.GetEntities().size(), 3u);
    EXPECT_EQ(read.GetTitle(), "図面A");
}

// ---- reading

TEST(DrawingFile, CurrentLayersAreTheFirstNumberedFrom1)
{
    // The choice goes by number and not by place in the table: 200 is listed ahead of 7, but 7
    // becomes current. Number 0 is passed over as long as there is another, and is taken when it
    // stands alone; 0x80000000 is likewise passed over for 0x80000005.
    const struct {
        const char* name;
        std::vector<std::uint32_t> layers;
        int current;
        int currentGuide;
    } cases[] = {
        {"layers 0, 3, 5", {0, 3, 5, 0x80000001u}, 3, int(0x80000001u)},
        {"layer 0 only", {0, 0x80000001u}, 0, int(0x80000001u)},
        {"layer 200 and 7", {200, 7, 0x80000001u}, 7, int(0x80000001u)},
        {"guide layers 0x80000000 and 0x80000005", {2, 0x80000000u, 0x80000005u}, 2, int(0x80000005u)},
        {"guide layer 0x80000100 only", {2, 0x80000100u}, 2, int(0x80000100u)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is built step by step because the number of layers differs from case to case,
        // while LayerTable takes a fixed list.
        Bytes table = Le32(std::uint32_t(c.layers.size()));
        for (std::uint32_t number : c.layers) table = Cat({table, LayerRecord(number, "L", 1, 0, 0, 50, 1, 1)});
        CDR2D_Kernel read;
        ASSERT_TRUE(ReadDrawing(Stream({DefaultInfo(), Record(4, table)}), read));
        ASSERT_TRUE(read.GetCurrentLayer());
        EXPECT_EQ(read.GetCurrentLayer()->GetNumber(), c.current);
        ASSERT_TRUE(read.GetCurrentGuideLayer());
        EXPECT_EQ(read.GetCurrentGuideLayer()->GetNumber(), c.currentGuide);
    }
}

TEST(DrawingFile, MissingGuideLayersAreTheDefaultOnes)
{
    CDR2D_Kernel read;
    // The file has one draw layer and no guide layer, yet its line lies on guide layer 0x80000003.
    // The default layers must therefore exist before the entities look up theirs, or the line
    // would be dropped.
    const Bytes data = Stream({DefaultInfo(), LayerTable({LayerRecord(1, "L", 1, 0, 0, 50, 1, 1)}),
                               EntityBlock({LineRecord(1, 0x80000003u, 0, 1, 0, 0, 0, 1, 1)}, 1)});
    ASSERT_TRUE(ReadDrawing(data, read));
    ASSERT_EQ(read.GetGuideLayers().size(), 8u);
    EXPECT_EQ(read.GetGuideLayers()[0]->GetName(), "補助線1");
    EXPECT_EQ(read.GetGuideLayers()[7]->GetName(), "補助線8");
    EXPECT_EQ(read.GetCurrentGuideLayer(), read.GetGuideLayers()[0]);
    ASSERT_EQ(read.GetEntities().size(), 1u) << "a line on a default guide layer finds it";
    // The default layers are numbered from 0x80000001, so 0x80000003 is the third one, at index 2.
    EXPECT_EQ(read.GetEntities()[0]->GetLayer(), read.GetGuideLayers()[2]);
}

TEST(DrawingFile, MissingGuideLayersAreThoseOfTheSettingsWhenThereAreAny)
{
    // 2D settings that list two guide layers.
    class SettingsHost : public Dr2dHost {
    public:
        // Install returns the host that was in place, and the destructor puts it back. This also
        // happens when an ASSERT leaves the test early; otherwise later tests would call a host
        // that no longer exists.
        SettingsHost() { m_pPrevious = Install(this); }
        ~SettingsHost() override { Install(m_pPrevious); }
        std::vector<std::unique_ptr<CDR2D_Layer>> CreateSettingsGuideLayers() const override
        {
            std::vector<std::unique_ptr<CDR2D_Layer>> layers;
            // Listed with the higher number first, so the test can tell the two rules apart: the
            // kernel keeps the order of the settings, while the current guide layer is chosen by
            // number.
            layers.push_back(std::make_unique<CDR2D_Layer>(int(0x80000004u), "four", 0x0000FF));
            layers.push_back(std::make_unique<CDR2D_Layer>(int(0x80000002u), "two", 0x00FF00));
            return layers;
        }

    private:
        Dr2dHost* m_pPrevious = nullptr;
    } host;

    CDR2D_Kernel read;
    const Bytes data = Stream({DefaultInfo(), LayerTable({LayerRecord(1, "L", 1, 0, 0, 50, 1, 1)}),
                               EntityBlock({LineRecord(1, 0x80000004u, 0, 1, 0, 0, 0, 1, 1)}, 1)});
    ASSERT_TRUE(ReadDrawing(data, read));
    ASSERT_EQ(read.GetGuideLayers().size(), 2u);
    EXPECT_EQ(read.GetGuideLayers()[0]->GetName(), "four");
    EXPECT_EQ(read.GetGuideLayers()[1]->GetName(), "two");
    EXPECT_EQ(read.GetCurrentGuideLayer(), read.GetGuideLayers()[1]) << "the lowest number from 0x80000001";
    ASSERT_EQ(read.GetEntities().size(), 1u);
    EXPECT_EQ(read.GetEntities()[0]->GetLayer(), read.GetGuideLayers()[0]);
}

TEST(DrawingFile, LayerWithoutItsOwnScaleTakesTheDrawingScale)
{
    CDR2D_Kernel read;
    // The record ends after the paper height, without any dates, and the reader accepts that.
    // Layer 1 states 7 and 3 without the mark for its own scale, so these numbers must give way to
    // the drawing's 1 : 100; layer 2 has the mark and keeps its 20.
    const Bytes data = Stream({Record(2, Cat({Str(""), Str(""), Str(""), Str(""), Le16(1), Le16(100), Le16(4),
                                              Le16(0), LeDouble(297.0), LeDouble(210.0)})),
                               LayerTable({LayerRecord(1, "follows", 1, 0, 0, 7, 3, 1),
                                           LayerRecord(2, "own", 1, 0, 1, 20, 1, 1)})});
    ASSERT_TRUE(ReadDrawing(data, read));
    EXPECT_EQ(read.GetScaleDenominator(), 100);
    EXPECT_DOUBLE_EQ(read.GetScale(), 100.0);
    ASSERT_EQ(read.GetDrawLayers().size(), 2u);
    EXPECT_EQ(read.GetDrawLayers()[0]->m_nScaleDenominator, 100);
    EXPECT_EQ(read.GetDrawLayers()[0]->m_nScaleNumerator, 1);
    EXPECT_EQ(read.GetDrawLayers()[0]->m_bOwnScale, 0);
    EXPECT_EQ(read.GetDrawLayers()[1]->m_nScaleDenominator, 20);
    EXPECT_EQ(read.GetDrawLayers()[1]->m_bOwnScale, 1);
}

TEST(DrawingFile, DrawingInformationAfterTheEntitiesLeavesTheirGeometry)
{
    const Bytes info = Record(2, Cat({Str(""), Str(""), Str(""), Str(""), Le16(1), Le16(100), Le16(4), Le16(0),
                                      LeDouble(297.0), LeDouble(210.0)}));
    // The layers and the line are read before the drawing's scale is known. When 1 : 100 arrives
    // last, neither the layer's own 1 : 20 nor the stored coordinates may be converted to it.
    const Bytes data = Stream({LayerTable({LayerRecord(1, "own", 1, 0, 1, 20, 1, 1)}),
                               EntityBlock({LineRecord(1, 1, 0, 1, 0, 0, 0, 10, 0)}, 1), info});
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawing(data, read));
    EXPECT_EQ(read.GetScaleDenominator(), 100);
    EXPECT_DOUBLE_EQ(read.GetScale(), 100.0);
    ASSERT_EQ(read.GetDrawLayers().size(), 1u);
    EXPECT_EQ(read.GetDrawLayers()[0]->m_bOwnScale, 1);
    EXPECT_EQ(read.GetDrawLayers()[0]->m_nScaleDenominator, 20);
    const std::vector<LineData> lines = LinesOf(read);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].end.x, 10.0) << "the line stays as the file states it";
}

TEST(DrawingFile, RecordsAndEntitiesItDoesNotKnowArePassedOver)
{
    // A dimension record of a kind no dimension has.
    const Bytes unknownEntity = Record(264, Cat({B({1}), Record(513, Cat({Le32(1), Le32(0), B({1}), B({0})})),
                                                 Str("text"), LeDouble(1.0)}));
    // Annotations on layer 3, which is not in the drawing: dropped with the members their records made.
    entitytest::Store elsewhere;
    const auto leader = annotationtest::MakeTree<CDR2D_Leader>(elsewhere.pLayer3);
    leader->Build({0, 0, 0}, {10, 10, 0}, {30, 10, 0}, {12, 11, 0}, "AB", 5);
    const auto balloon = annotationtest::MakeTree<CDR2D_Balloon>(elsewhere.pLayer3);
    balloon->Build({0, 0, 0}, {13, 0, 0}, 5, "1", 5, CDR2D_Balloon::kCircle);
    const auto dimension = annotationtest::MakeTree<CDR2D_Dimension>(elsewhere.pLayer3);
    dimension->CreateLinear({0, 0, 0}, {30, 0, 0}, {10, 10, 0}, {}, "30", 0, 1.5707963267948966, 0, 5, 5, 1, 1, 0);
    // Odd records stand ahead of and among the ones that count, both at the top level and inside
    // the tables. A reader that passed over one of them by a wrong length would lose its place and
    // miss the line that must survive.
    const Bytes data = Stream({
        Record(99, Le32(0xDEADBEEF)),
        DefaultInfo(),
        Header(6, 0),
        Record(269, Le32(1)),
        LayerTable({LayerRecord(1, "L", 1, 0, 0, 50, 1, 1), Header(17, 0)}),
        EntityBlock(
            {
                unknownEntity,
                Record(266, Le32(5)),
                Header(258, 0),
                Record(270, Le32(5)),
                LineRecord(1, 1, 0, 1, 0, 1, 2, 3, 4),
                LineRecord(1, 9, 0, 1, 0, 5, 6, 7, 8),   // layer 9 is not in the drawing
                Record(268, entitytest::RecordBody(*leader, &elsewhere.kernel)),
                Record(265, entitytest::RecordBody(*balloon, &elsewhere.kernel)),
                Record(264, entitytest::RecordBody(*dimension, &elsewhere.kernel)),
            },
            9),
    });
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawing(data, read));
    ASSERT_EQ(read.GetDrawLayers().size(), 1u) << "the empty layer sub-record is passed over";
    const std::vector<LineData> lines = LinesOf(read);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].start.x, 1.0);
    EXPECT_EQ(lines[0].end.y, 4.0);
    // Checks all entities and not just the lines: solids, dots or texts made for a dropped
    // annotation would remain here as strays.
    EXPECT_EQ(read.GetEntities().size(), 1u);
}

TEST(DrawingFile, RecordOutsideTheEntityTypesEndsTheList)
{
    // Type 300 lies beyond the entity types, unlike 258, 266 and 270 in the test before, which are
    // passed over one by one. It ends the list at once, so the line from 3,3 is not read although
    // the count says 3. The file is still accepted, which means the rest of the block is left
    // behind.
    const Bytes data = Stream({
        DefaultInfo(),
        LayerTable({LayerRecord(1, "L", 1, 0, 0, 50, 1, 1)}),
        Record(5, Cat({Le32(3), LineRecord(1, 1, 0, 1, 0, 1, 1, 2, 2), Record(300, Le32(0)),
                       LineRecord(1, 1, 0, 1, 0, 3, 3, 4, 4), Le32(3)})),
    });
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawing(data, read));
    ASSERT_EQ(read.GetEntities().size(), 1u);
    EXPECT_EQ(LinesOf(read)[0].start.x, 1.0);
}

TEST(DrawingFile, InsertModeKeepsTheDrawingAndPutsEntitiesOnLayer0)
{
    CDR2D_Kernel inserted;
    FillSample(inserted);
    const Bytes file = WriteDrawing(inserted);

    CDR2D_Kernel open;
    FillOpenDrawing(open);
    // Fetched before the read, so the later pointer checks show that the open drawing keeps this
    // very layer and that the inserted lines point to it.
    CDR2D_Layer* pZero = open.SerchLayer(0);
    const CString title = open.GetTitle();
    // The mode is a state of the kernel that lasts until it is switched off, so it is set just
    // around the read.
    open.SetInsertMode(1);
    ASSERT_TRUE(ReadDrawing(file, open));
    open.SetInsertMode(0);

    EXPECT_EQ(open.GetTitle(), title);
    EXPECT_EQ(open.GetPaperCode(), 2);
    EXPECT_EQ(open.GetScaleDenominator(), 50);
    ASSERT_EQ(open.GetDrawLayers().size(), 2u);
    EXPECT_EQ(open.GetDrawLayers()[0], pZero);
    // Layer 1 of the file must not be added: its lines move to layer 0 and the open drawing keeps
    // its own two layers.
    EXPECT_EQ(open.GetDrawLayers()[1]->GetNumber(), 4);
    EXPECT_TRUE(open.GetGuideLayers().empty());
    EXPECT_EQ(open.GetCurrentLayer()->GetNumber(), 4);
    // The drawing keeps its own revision and attribute rows: a second read would otherwise double them.
    EXPECT_EQ(std::vector<CString>(open.GetRevisions()), (std::vector<CString> {"old"}));
    EXPECT_TRUE(open.GetAttributeKeys().IsEmpty());

    // The open line, then the two draw-layer lines of the file on layer 0; the guide line is dropped.
    const std::vector<LineData> lines = LinesOf(open);
    // One line was open and the file holds three; the guide line is not inserted, which leaves 1 +
    // 2 = 3.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].layer, 4);
    EXPECT_EQ(lines[1].layer, 0);
    EXPECT_EQ(lines[2].layer, 0);
    EXPECT_EQ(lines[2].end.y, 50.5);
    EXPECT_EQ(open.GetEntities()[1]->GetLayer(), pZero);
}

TEST(DrawingFile, InsertModeWithoutLayer0DropsTheEntities)
{
    CDR2D_Kernel inserted;
    FillSample(inserted);
    CDR2D_Kernel open;
    // Layer 5 is the sole layer, so this also shows that an insert does not fall back on some
    // other layer. The read itself succeeds; it just adds nothing.
    auto* pFive = new CDR2D_Layer(5, "five", 0);
    open.AddDrawLayer(pFive, 1);
    open.SetInsertMode(1);
    ASSERT_TRUE(ReadDrawing(WriteDrawing(inserted), open));
    EXPECT_TRUE(open.GetEntities().empty());
    EXPECT_EQ(open.GetRevisions().size(), 0u) << "the drawing's rows stay as they were";
}

// ---- refused files

TEST(DrawingFile, FileWithoutTheMagicIsNotReadAndNamed)
{
    CDR2D_Kernel open;
    FillOpenDrawing(open);
    const Snapshot before(open);
    // The inputs are no data at all, a magic one byte short, one wrong letter and the right
    // letters in lower case. They get the message that the file is not a drawing, which differs
    // from the one for a drawing that is damaged.
    for (const Bytes& data : {Bytes {}, Text("QDW.VANTRE"), Text("QDP.VANTREL"), Text("qdw.vantrel\xFF\xFF")}) {
        CString error;
        EXPECT_FALSE(ReadDrawing(data, open, error));
        EXPECT_EQ(error, "「test.qdw」は図面ファイルではありません。");
        EXPECT_TRUE(Snapshot(open) == before);
    }
}

TEST(DrawingFile, TruncatedFileIsRefusedAtEveryLengthWithoutChangingTheDrawing)
{
    CDR2D_Kernel sample;
    FillSample(sample);
    const Bytes full = WriteDrawing(sample);
    CDR2D_Kernel open;
    FillOpenDrawing(open);
    const Snapshot before(open);
    // Cuts the file at every byte, so the end falls inside each header, string, number and nested
    // record in turn. The same open drawing serves for all lengths, and a change left by one of
    // them would show at once.
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        CString error;
        ASSERT_FALSE(ReadDrawing(Bytes(full.begin(), full.begin() + long(length)), open, error));
        // Only the name is looked for, because the message depends on the cut: below 11 bytes the
        // magic is incomplete and the file counts as no drawing, beyond that as a damaged one.
        EXPECT_NE(error.find("test.qdw"), std::string::npos) << error;
        ASSERT_TRUE(Snapshot(open) == before);
    }
    // The uncut file is accepted, so the refusals above came from the missing bytes and not from
    // the sample or the open drawing.
    EXPECT_TRUE(ReadDrawing(full, open));
}

TEST(DrawingFile, GarbledFilesAreRefused)
{
    const Bytes layer1 = LayerRecord(1, "L", 1, 0, 0, 50, 1, 1);
    const Bytes line = LineRecord(1, 1, 0, 1, 0, 0, 0, 1, 1);
    // In most cases a count or length claims more than the enclosing record holds, such as 1000
    // layers with one record present, or a sub-record of 200 bytes with 4 left. 0xFFFFFFFF and
    // 0x80000000 are negative as signed numbers and must not pass a check of the upper bound
    // alone. Refusing a file late, after valid records, must still leave the open drawing as it
    // was.
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"layer count beyond the records", Stream({DefaultInfo(), Record(4, Cat({Le32(1000), layer1}))})},
        {"negative layer count", Stream({DefaultInfo(), Record(4, Cat({Le32(0xFFFFFFFFu), layer1}))})},
        {"entity count beyond the records", Stream({LayerTable({layer1}), Record(5, Cat({Le32(0x7FFFFFFF), line}))})},
        {"negative entity count", Stream({LayerTable({layer1}), Record(5, Cat({Le32(0x80000000u), line, Le32(1)}))})},
        {"title longer than its record", Stream({Record(2, B({0xFF, 0xFF, 0, 0, 0x41}))})},
        {"layer sub-record longer than the table", Stream({Record(4, Cat({Le32(1), Header(17, 200), Le32(1)}))})},
        {"attribute sub-record longer than its entity",
         Stream({LayerTable({layer1}),
                 EntityBlock({Record(257, Cat({B({1}), Header(513, 90), Le32(1), LeDouble(0)}))}, 1)})},
        {"record longer than the file", Cat({kMagic, kVersion, Header(2, 0x00FFFFFF), Le32(0), kEnd})},
        {"no end record", Cat({kMagic, kVersion, DefaultInfo()})},
    };
    CDR2D_Kernel open;
    FillOpenDrawing(open);
    const Snapshot before(open);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString error;
        EXPECT_FALSE(ReadDrawing(c.data, open, error));
        // Searching backwards from position 0 can match only at the start, so this compares the
        // beginning of the message. The reason after the line break may differ from case to case.
        EXPECT_EQ(error.rfind("図面ファイル「test.qdw」を読み込めませんでした。\n", 0), 0u) << error;
        EXPECT_TRUE(Snapshot(open) == before);
    }
}

TEST(DrawingFile, OddDrawingInformationFallsBackToUsableValues)
{
    // Each field is out of range in its own way, and each is replaced by itself without refusing
    // the file: code 99 and orientation 7 become 0, and the sizes become 297 and 210. The NaN
    // matters because it compares false with every number, so a test such as height <= 0 alone
    // would let it through.
    const Bytes info = Record(2, Cat({Str(""), Str(""), Str(""), Str(""), Le16(1), Le16(50), Le16(99), Le16(7),
                                      LeDouble(-1.0), LeDouble(std::numeric_limits<double>::quiet_NaN())}));
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawing(Stream({info}), read));
    EXPECT_EQ(read.GetPaperCode(), 0);
    EXPECT_EQ(read.GetOrientation(), 0);
    EXPECT_EQ(read.GetPaperWidth(), 297.0);
    EXPECT_EQ(read.GetPaperHeight(), 210.0);
}

// ---- files

using DrawingFileOnDisk = entitytest::TempFolderTest;

TEST_F(DrawingFileOnDisk, BothFormsWriteAndReadBack)
{
    CDR2D_Kernel sample;
    FillSample(sample);
    const Bytes stream = WriteDrawing(sample);
    // The stream is the same for both forms; they differ in the container around it. The reader is
    // not told which form it gets and has to find out from the file.
    for (QdwFileForm form : {QdwFileForm::compound, QdwFileForm::plain}) {
        const bool compound = form == QdwFileForm::compound;
        SCOPED_TRACE(compound ? "compound" : "plain");
        const std::string path = Path(compound ? "compound.qdw" : "plain.qdw");
        CString error;
        // The sample contains a point, which has no record. The save therefore succeeds with a
        // result of its own and a message that names the kind and the number, instead of plain
        // written.
        ASSERT_EQ(WriteQdwFile(path.c_str(), sample, form, {}, error), QdwWriteResult::writtenLeavingOut);
        EXPECT_EQ(error, "図面ファイル「" + path + "」を保存しましたが、次の要素は保存できませんでした。\n点 1")
            << "the file holds no points";
        if (compound) {
            // "Contents" holds the stream and the framework's empty OLE item list.
            auto storage = CCompoundStorage::Open(path.c_str());
            // Declared after the storage it is opened from, so it is closed before the storage
            // goes.
            COleStreamFile contents;
            ASSERT_TRUE(contents.OpenStream(storage.get(), "Contents"));
            Bytes bytes(std::size_t(contents.GetLength()));
            contents.Read(bytes.data(), UINT(bytes.size()));
            EXPECT_EQ(bytes, Cat({stream, Le32(0)}));
        } else {
            EXPECT_EQ(FileBytes(path), stream);
        }
        CDR2D_Kernel read;
        ASSERT_TRUE(ReadQdwFile(path.c_str(), read, error)) << error;
        EXPECT_EQ(read.GetTitle(), "図面A");
        EXPECT_EQ(read.GetEntities().size(), 3u);
    }
}

TEST_F(DrawingFileOnDisk, ReadFailuresNameTheFile)
{
    const std::string missing = Path("missing.qdw");
    const std::string notDrawing = Path("note.qdw");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the file is read.
    std::ofstream(notDrawing) << "hello";
    const std::string noContents = Path("empty.qdw");
    // A valid compound file with nothing in it. It passes as a container and fails on the absent
    // stream, so it gets a message different from that of the text file above.
    CCompoundStorage::Create(noContents.c_str())->Commit();

    CDR2D_Kernel kernel;
    CString error;
    EXPECT_FALSE(ReadQdwFile(missing.c_str(), kernel, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(ReadQdwFile(notDrawing.c_str(), kernel, error));
    EXPECT_EQ(error, "「" + notDrawing + "」は図面ファイルではありません。");
    EXPECT_FALSE(ReadQdwFile(noContents.c_str(), kernel, error));
    EXPECT_EQ(error, "図面ファイル「" + noContents + "」を読み込めませんでした。\n図面を収めるストリーム \"Contents\" がありません。");
    // Three failed reads in a row on one kernel must not leave even default layers in it.
    EXPECT_TRUE(kernel.GetDrawLayers().empty());
}

TEST_F(DrawingFileOnDisk, FailedSaveKeepsTheOldFile)
{
    CDR2D_Kernel sample;
    FillSample(sample);
    for (QdwFileForm form : {QdwFileForm::compound, QdwFileForm::plain}) {
        const std::string path = Path("kept.qdw");
        // Written anew for each form, since both use the same path and each must find the old
        // contents to preserve.
        std::ofstream(path) << "old";
        CString error;
        // Starts with a value the check below rejects, so the test cannot pass unless the save has
        // run and reported failure.
        QdwWriteResult result = QdwWriteResult::written;
        // 64 bytes are too few for the sample, so the write breaks off partway and not at opening.
        // The old file survives only if the target is left alone until the new contents are
        // complete.
        WithFileSizeLimit(64, [&] { result = WriteQdwFile(path.c_str(), sample, form, {}, error); });
        EXPECT_EQ(result, QdwWriteResult::failed);
        EXPECT_EQ(error.rfind("図面ファイル「" + path + "」を保存できませんでした。\n", 0), 0u) << error;
        EXPECT_EQ(FileBytes(path), Text("old"));
    }
}

// What the file cannot hold: a save says what it left out.
TEST_F(DrawingFileOnDisk, SaveNamesTheEntitiesItLeftOut)
{
    // Points have no record; solids and dots are written only by the annotations that own them, and an
    // annotation left out (here a chain of dimensions without linear members) leaves out its members too.
    CDR2D_Kernel kernel;
    auto* pLayer = new CDR2D_Layer(1, "外形", 0);
    kernel.AddDrawLayer(pLayer, 1);
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(pLayer);
    // The line is already in the kernel when it joins the group, and AddToKernel then brings in
    // the group with its children. The count of 7 at the end shows that the line is not entered
    // twice.
    pGroup->AddChild(AddLine(kernel, pLayer, {0, 0, 0}, {10, 0, 0}, 0, 1));
    auto* pGroupedSolid = new CDR2D_Solid(pLayer);
    pGroupedSolid->SetTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    pGroup->AddChild(pGroupedSolid);
    pGroup->AddToKernel(&kernel, 1);
    auto* pPoint = new CDR2D_Point(pLayer);
    kernel.AddEntity(pPoint, 1);
    auto* pDot = new CDR2D_Dot(pLayer);
    kernel.AddEntity(pDot, 1);
    auto* pDimension = new CDR2D_Dimension(pLayer);
    // Its one child is a solid and not a linear dimension, so this chain has nothing that can be
    // written and is left out as a whole.
    pDimension->SetDimKind(CDR2D_Dimension::kContinuous);
    auto* pMark = new CDR2D_Solid(pLayer);
    pDimension->AddChild(pMark);
    pDimension->AddToKernel(&kernel, 1);

    // The group is not listed, because it is written with its line even though it loses its solid.
    // That solid is named by itself, having no annotation that would write it.
    EXPECT_EQ(EntitiesLeftOutOfQdw(kernel), (CDR2D_EntityList {pGroupedSolid, pPoint, pDot, pDimension}))
        << "the dimension's own mark goes with it";
    const std::string path = Path("group.qdw");
    CString message;
    EXPECT_EQ(WriteQdwFile(path.c_str(), kernel, QdwFileForm::plain, {}, message), QdwWriteResult::writtenLeavingOut);
    // The message groups the entities by kind with a count for each, in the order of the list
    // above. The mark is not counted, so solids stand at 1 and not at 2.
    EXPECT_EQ(message, "図面ファイル「" + path +
                           "」を保存しましたが、次の要素は保存できませんでした。\n塗り潰し多角形 1、点 1、塗り潰し円 1、寸法 1");

    CDR2D_Kernel read;
    ASSERT_TRUE(ReadQdwFile(path.c_str(), read, message)) << message;
    EXPECT_EQ(read.GetEntities().size(), 2u) << "the group and its line";
    // Group, line, grouped solid, point, dot, dimension and mark make 7: leaving entities out of
    // the file must not remove them from the open drawing.
    EXPECT_EQ(kernel.GetEntities().size(), 7u) << "the drawing keeps everything";
}

}  // namespace
