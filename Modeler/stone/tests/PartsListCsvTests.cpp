// The parts-list CSV and the estimate hand-over file, byte for byte as their layouts give them and as python's
// csv module and LibreOffice read them, from a list built of real stones.
#include "StoneFixture.h"

#include "Cp932.h"
#include "testing/IndependentReaders.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace {

std::vector<BYTE> Cp932Bytes(const std::string& utf8)
{
    const std::string bytes = Cp932FromUtf8(utf8);
    return {bytes.begin(), bytes.end()};
}

using Rows = std::vector<std::vector<std::string>>;

// The rows as a spreadsheet holds them: as wide as the widest, without the columns on the right that are empty
// in every row.
Rows AsCells(Rows rows)
{
    // Padding must come before the trimming loop, which indexes the last column of every row. A
    // form line of 15 fields above a row of 16 grows to 16; a title row of 10 whose last field is
    // empty everywhere shrinks to 9.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    for (auto& row : rows) row.resize(width);
    while (width > 0 && std::all_of(rows.begin(), rows.end(), [&](const auto& row) { return row[width - 1].empty(); }))
        --width;
    for (auto& row : rows) row.resize(width);
    return rows;
}

// The same text, or numbers of the same value (the spreadsheet writes 36000000.000 as 36000000).
bool SameCell(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    // Both texts must parse to their last character, so 600.00×300.00 does not pass as 600. strtod
    // reads an empty text as 0 with nothing left over, hence the checks that keep an empty cell
    // from equalling 0.
    return !a.empty() && !b.empty() && *endA == 0 && *endB == 0 && x == y;
}

// The parts list's title row as the readers see it, with the empty field after its closing comma.
const std::vector<std::string> kTitleCells{"部材番号", "グループ名", "部材名称", "材質", "磨き・仕上げ(作業)", "切数寸法",
                                           "単位",     "切数",       "単位",     ""};

// The first line of an estimate form: its number and fourteen empty fields.
std::vector<std::string> FormLine(const char* form)
{
    std::vector<std::string> line(15);
    line[0] = form;
    return line;
}

// A file and the rows the readers should see in it.
struct ReadCase {
    const char* what;
    std::string path;
    Rows rows;
};

// One body with two stones of equal size that share number 1. They stay two rows, since Build
// alone does not merge them; the tests use this to tell writing per row from writing per number.
class PartsListCsvTest : public StoneFixture {
protected:
    void SetUp() override
    {
        StoneFixture::SetUp();
        m_body = AddTurnedStone(0, 600, 300, 200);
        NameBody(m_body, "墓石");
        Tag(m_body, "竿石", 1);
        Tag(m_body, "竿石", 1, "白御影", "本磨き", AddBlockToBody(m_body, 600, 600, 300, 200));
        g_cPartsList.Build(*m_document, 37305, 1);
        ASSERT_EQ(g_cPartsList.m_aRows.size(), 2u);
        g_cPartsList.m_strEstCsvPath = PathOf("estimate.csv");
    }

    std::vector<BYTE> PartsList()
    {
        const std::string path = PathOf("parts.csv");
        // EXPECT, because googletest's ASSERT macros only work in functions returning void. The
        // path is the same for each call, so a later call replaces the earlier file.
        EXPECT_EQ(g_cPartsList.WritePartsListCsv(path, *m_document), 1);
        return ReadFileBytes(path);
    }

    // python's csv module reads the rows of the CP932 file; LibreOffice's spreadsheet the same cells.
    void ExpectReadersSee(const std::string& path, const Rows& rows)
    {
        ReaderRun python;
        const Rows read = ReadCsvWithPython(path, "cp932", false, &python);
        ASSERT_TRUE(python.pythonFound) << "python3 is missing";
        EXPECT_EQ(read, rows);

        ReaderRun office;
        const Rows cells = ReadCsvWithLibreOffice(path, (Files() / "office").string(), &office);
        ASSERT_TRUE(office.readerFound) << "soffice is missing (libreoffice-calc-nogui, scripts/setup)";
        ASSERT_TRUE(office.ran) << office.output;
        // A sheet shows no trailing columns that are empty throughout, so the expectation is
        // trimmed the same way; the python comparison above keeps them.
        const Rows expected = AsCells(rows);
        ASSERT_EQ(cells.size(), expected.size());
        for (std::size_t row = 0; row < cells.size(); ++row) {
            ASSERT_EQ(cells[row].size(), expected[row].size()) << "row " << row;
            for (std::size_t column = 0; column < cells[row].size(); ++column)
                EXPECT_TRUE(SameCell(cells[row][column], expected[row][column]))
                    << "row " << row << " column " << column << ": " << cells[row][column];
        }
    }

    int m_body = 0;
};

TEST_F(PartsListCsvTest, PartsListColumnsBySettings)
{
    const std::string header = "部材番号,グループ名,部材名称,材質,磨き・仕上げ(作業),切数寸法,単位,切数,単位,\r\n";
    struct Case {
        const char* what;
        // Bits 0 to 8 pick number, group, name, material, finish, size, its unit, volume and its
        // unit; 9 to 11 the count, the total volume and its unit. Bit 12 writes rows of one number
        // as one line, and bit 13 adds the title row. 12799 is bits 0 to 8, 12 and 13.
        int csvOut;
        // Splits the size into three fields, each with a title of its own.
        int explode;
        // Swaps the second and third measure, so 600×300×200 is written as 600×200×300, in one
        // field or split.
        int replace;
        // A unit bit has no effect without the column it belongs to: bits 6, 8 and 12 give one
        // merged line with no fields, a bare line end. In the counted case two stones of 36000000
        // give 2 and 72000000.
        std::string bytes;
    } cases[] = {
        {"defaults", 12799, 0, 0, header + "1,墓石,竿石,白御影,本磨き,600.00×300.00×200.00,ミリ,36000000.000,立方ミリ,\r\n"},
        {"number only", 1, 0, 0, "1,\r\n1,\r\n"},
        {"exploded and replaced", (1 << 5) | (1 << 13), 1, 1,
         "切数寸法(幅),切数寸法(高さ),切数寸法(奥行き),\r\n600.00,200.00,300.00,\r\n600.00,200.00,300.00,\r\n"},
        {"exploded", (1 << 5) | (1 << 6), 1, 0, "600.00,300.00,200.00,ミリ,\r\n600.00,300.00,200.00,ミリ,\r\n"},
        {"replaced in one field", 1 << 5, 0, 1, "600.00×200.00×300.00,\r\n600.00×200.00×300.00,\r\n"},
        {"counted", (1 << 0) | (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 12), 0, 0,
         "1,36000000.000,立方ミリ,2,72000000.000,立方ミリ,\r\n"},
        {"unit columns without their columns", (1 << 6) | (1 << 8) | (1 << 12), 0, 0, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is global, so each case sets all three settings and inherits none from the case
        // before.
        CStoneSettings::FromBits(c.csvOut, g_cPartsList.m_aCsvColumns.data(), CStoneSettings::kCsvColumns);
        g_cPartsList.bCsvExplode = c.explode;
        g_cPartsList.bReplace = c.replace;
        EXPECT_EQ(PartsList(), Cp932Bytes(c.bytes));
    }
}

TEST_F(PartsListCsvTest, TraditionalUnitsCountIn切or才)
{
    g_cSystemSettings.SetUnit(1);
    g_cPartsList.Build(*m_document, 37305, 1);
    CStoneSettings::FromBits((1 << 7) | (1 << 8), g_cPartsList.m_aCsvColumns.data(), CStoneSettings::kCsvColumns);
    // The figure is taken from the row itself, so what is tested is its place, its unit word and
    // the two lines written without bit 12, not the volume's value.
    const CString cut = FormatStoneLength(g_cPartsList.m_aRows[0]->m_dCutVolume, 1);
    EXPECT_EQ(PartsList(), Cp932Bytes(std::string(cut + ",切,\r\n") + cut + ",切,\r\n"));
    g_cPartsList.nSaisuu = 1;
    EXPECT_EQ(PartsList(), Cp932Bytes(std::string(cut + ",才,\r\n") + cut + ",才,\r\n"));
}

TEST_F(PartsListCsvTest, EstimateFilesInBothForms)
{
    // The body's attributes first: they name the body and give its shells their material.
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} #U{\"和型\"} #U{\"黒御影\"} #U{\"u1\"} #U{\"u2\"} #K{0} $SetBStoneAtter;", m_body), 1,
        0));
    // Follows the body command so that the stones get 白御影 back, while the body keeps 黒御影: form 0
    // shows the first, form 1 the second.
    Tag(m_body, "竿石", 1);
    Tag(m_body, "竿石", 950, "白御影", "本磨き", Shells(m_body).back());
    const int other = AddTurnedStone(3000, 303, 303, 303);
    NameBody(other, "花立");
    Tag(other, "花立", 960, "黒御影", "");
    g_cPartsList.Build(*m_document, 37302, 1);
    ASSERT_EQ(g_cPartsList.m_aRows.size(), 3u);

    // Form 0 has one line for each row, with the reserved numbers 950 and 960 included. 303 cubed
    // is 27818127.
    ASSERT_EQ(g_cPartsList.WriteEstimateCsv(0, *m_document), 1);
    EXPECT_EQ(ReadFileBytes(g_cPartsList.m_strEstCsvPath),
              Cp932Bytes("0,,,,,,,,,,,,,,\r\n"
                         ",和型,1,竿石,白御影,本磨き,600.00,300.00,200.00,ミリ,36000000.000,立方ミリ,1,36000000.000,立方ミリ\r\n"
                         ",和型,950,竿石,白御影,本磨き,600.00,300.00,200.00,ミリ,36000000.000,立方ミリ,1,36000000.000,立方ミリ\r\n"
                         ",花立,960,花立,黒御影,,303.00,303.00,303.00,ミリ,27818127.000,立方ミリ,1,27818127.000,立方ミリ\r\n"));

    // Form 1 has one line per body. Its volume leaves out stone 950, hence 36000000 and not
    // 72000000, and 花立 drops out because its only stone is 960.
    ASSERT_EQ(g_cPartsList.WriteEstimateCsv(1, *m_document), 1);
    EXPECT_EQ(ReadFileBytes(g_cPartsList.m_strEstCsvPath),
              Cp932Bytes("1,,,,,,,,,,,,,,\r\n,和型,,,黒御影,本磨き,,,,,,,,36000000.000,立方ミリ,u1\r\n"))
        << "the reserved numbers stay out; a body of reserved numbers only has no line";
}

TEST_F(PartsListCsvTest, PythonAndLibreOfficeReadTheFilesFieldForField)
{
    const std::string partsList = PathOf("parts.csv");
    // Written before the body command below, so its group name is still 墓石 and not 和型.
    ASSERT_EQ(g_cPartsList.WritePartsListCsv(partsList, *m_document), 1);
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} #U{\"和型\"} #U{\"黒御影\"} #U{\"u1\"} #U{\"u2\"} #K{0} $SetBStoneAtter;", m_body), 1,
        0));
    Tag(m_body, "竿石", 1);
    Tag(m_body, "竿石", 950, "白御影", "本磨き", Shells(m_body).back());
    g_cPartsList.Build(*m_document, 37302, 1);
    const std::string partsForm = PathOf("parts-form.csv");
    const std::string bodiesForm = PathOf("bodies-form.csv");
    for (const auto& [form, path] : {std::pair{0, partsForm}, std::pair{1, bodiesForm}}) {
        ASSERT_EQ(g_cPartsList.WriteEstimateCsv(form, *m_document), 1);
        // Both forms go to the one path in m_strEstCsvPath, so each result is copied away before
        // the next write replaces it.
        std::filesystem::copy_file(g_cPartsList.m_strEstCsvPath.c_str(), path);
    }

    const ReadCase cases[] = {
        {"parts list",
         partsList,
         {kTitleCells,
          {"1", "墓石", "竿石", "白御影", "本磨き", "600.00×300.00×200.00", "ミリ", "36000000.000", "立方ミリ", ""}}},
        {"parts form",
         partsForm,
         {FormLine("0"),
          {"", "和型", "1", "竿石", "白御影", "本磨き", "600.00", "300.00", "200.00", "ミリ", "36000000.000", "立方ミリ", "1",
           "36000000.000", "立方ミリ"},
          {"", "和型", "950", "竿石", "白御影", "本磨き", "600.00", "300.00", "200.00", "ミリ", "36000000.000", "立方ミリ",
           "1", "36000000.000", "立方ミリ"}}},
        {"bodies form",
         bodiesForm,
         {FormLine("1"),
          {"", "和型", "", "", "黒御影", "本磨き", "", "", "", "", "", "", "", "36000000.000", "立方ミリ", "u1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectReadersSee(c.path, c.rows);
    }
}

// A comma, a quote or a line end in a text keeps every later column in its place, and a text a spreadsheet would
// run stays text; a text that needs nothing, numbers with a sign among them, is written as it stands.
TEST_F(PartsListCsvTest, TextsThatWouldSplitOrRunKeepTheirColumns)
{
    // Only the first of the two rows is changed. The parts list, merging by number, shows one line
    // with this row's texts, while the parts form shows both rows, the second untouched.
    CStoneAttr& row = *g_cPartsList.m_aRows[0];
    row.m_strName = "a,b\nc";
    row.m_strMaterial = "12\"";
    row.m_strFinish = "=cmd|' /C calc'!A0";
    // A leading minus alone does not call for the apostrophe: this is a number and stays -12.5,
    // whereas the texts starting with = and @ get one in front.
    row.m_strWidth = "-12.5";
    row.m_strSize = "@600";
    CStoneSettings::FromBits(12799, g_cPartsList.m_aCsvColumns.data(), CStoneSettings::kCsvColumns);
    const std::string partsList = PathOf("parts.csv");
    ASSERT_EQ(g_cPartsList.WritePartsListCsv(partsList, *m_document), 1);
    EXPECT_EQ(ReadFileBytes(partsList),
              Cp932Bytes("部材番号,グループ名,部材名称,材質,磨き・仕上げ(作業),切数寸法,単位,切数,単位,\r\n"
                         "1,墓石,\"a,b\nc\",\"12\"\"\",'=cmd|' /C calc'!A0,'@600,ミリ,36000000.000,立方ミリ,\r\n"));
    const std::string partsForm = PathOf("parts-form.csv");
    ASSERT_EQ(g_cPartsList.WriteEstimateCsv(0, *m_document), 1);
    std::filesystem::copy_file(g_cPartsList.m_strEstCsvPath.c_str(), partsForm);

    const ReadCase cases[] = {
        {"parts list",
         partsList,
         {kTitleCells,
          {"1", "墓石", "a,b\nc", "12\"", "'=cmd|' /C calc'!A0", "'@600", "ミリ", "36000000.000", "立方ミリ", ""}}},
        {"parts form",
         partsForm,
         {FormLine("0"),
          {"", "墓石", "1", "a,b\nc", "12\"", "'=cmd|' /C calc'!A0", "-12.5", "300.00", "200.00", "ミリ", "36000000.000",
           "立方ミリ", "1", "36000000.000", "立方ミリ"},
          {"", "墓石", "1", "竿石", "白御影", "本磨き", "600.00", "300.00", "200.00", "ミリ", "36000000.000", "立方ミリ", "1",
           "36000000.000", "立方ミリ"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectReadersSee(c.path, c.rows);
    }
}

TEST_F(PartsListCsvTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const std::string path = PathOf("parts.csv");
    const std::vector<BYTE> previous(4096, 'x');
    WriteFileBytes(path, previous);
    // Together with bit 0 alone below, this makes the output long enough to hit the limit: 202
    // rows of four bytes ("1," and a line end) are 808 bytes. With bit 12 set they would merge
    // into a single line, which fits into 100 bytes.
    for (int i = 0; i < 200; ++i) g_cPartsList.m_aRows.push_back(std::make_unique<CStoneAttr>(*g_cPartsList.m_aRows[0]));
    CStoneSettings::FromBits(1 << 0, g_cPartsList.m_aCsvColumns.data(), CStoneSettings::kCsvColumns);

    // Files of this process may grow to 100 bytes only.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; an unprivileged process cannot raise its hard limit again.
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const rlimit small{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const int written = g_cPartsList.WritePartsListCsv(path, *m_document);
    // Undone before the first EXPECT, so that test reports written to files are not cut short as
    // well.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(ReadFileBytes(path), previous);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"ファイルの書き込みに失敗しました。"});
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Files())) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";
}

TEST_F(PartsListCsvTest, AFileThatCannotBeCreatedIsReported)
{
    std::filesystem::create_directories(Files() / "folder");
    // One path lies in a directory that does not exist, the other is itself a directory, which
    // must still be there afterwards.
    for (const std::string& path : {PathOf("missing/parts.csv"), PathOf("folder")}) {
        SCOPED_TRACE(path);
        m_messages.Clear();
        EXPECT_EQ(g_cPartsList.WritePartsListCsv(path, *m_document), 0);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"ファイル" + path + "がオープンできません。"});
    }
    EXPECT_TRUE(std::filesystem::is_directory(Files() / "folder"));
}

}  // namespace
