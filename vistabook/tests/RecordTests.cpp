// Project records: the schema files, the first CSV record by column (quoted and formula-marked fields), the record's forms of numbers,
// dates and prices, and amounts.
#include "FileAttributes.h"
#include "ProjectRecord.h"
#include "VistabookFixture.h"
#include "testing/FileSizeLimit.h"

#include <sys/stat.h>

namespace {

class RecordTests : public VistabookFixture {};

TEST_F(RecordTests, SchemaTemplateIsWrittenOnceHiddenAndReadOnly)
{
    const CString folder = AppState().AppFolder;
    EnsureSchemaTemplate(folder);
    const std::string text = ReadFile(ProgramFolder() / "schema.def");
    EXPECT_EQ(text.rfind("[---]\r\nColNameHeader=False\r\nCharacterSet=932\r\nCol1=filename Char Width 256\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nCol4=address Char Width 2048\r\n"), std::string::npos);
    EXPECT_NE(text.find("Col15=u_day Char Width 32\r\n\r\n"), std::string::npos);
    const DWORD attributes = GetFileAttributes((folder + "schema.def").c_str());
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);

    // A template the user edited stays in force.
    std::filesystem::permissions(ProgramFolder() / "schema.def", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    WriteFile(ProgramFolder() / "schema.def", "[---]\r\nCol1=filename Char Width 256\r\nCol2=donor Char Width 2\r\n");
    EnsureSchemaTemplate(folder);
    MakeProject("Project 2009", "Project 2009,山田太郎,");
    ASSERT_TRUE(WriteSchemaIni("Project 2009"));
    EXPECT_EQ(ReadFile(Root() / "Project 2009" / "schema.ini").rfind("[Project 2009.csv]\r\n", 0), 0u);
    EXPECT_TRUE(GetFileAttributes((Root() / "Project 2009" / "schema.ini").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    const auto row = QueryProjectCsv("Project 2009");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at("donor"), "山田");
}

TEST_F(RecordTests, ASchemaThatCannotBeWrittenLeavesTheOldOneWhole)
{
    MakeProject("山田家", "山田家,山田太郎,");
    ASSERT_TRUE(WriteSchemaIni("山田家"));
    const std::filesystem::path schema = Root() / "山田家" / "schema.ini";
    const std::string before = ReadFile(schema);

    // The template changed since; on a full disk the new schema cannot be written past its first bytes.
    std::filesystem::permissions(ProgramFolder() / "schema.def", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    WriteFile(ProgramFolder() / "schema.def", "[---]\r\nCol1=filename Char Width 256\r\nCol2=donor Char Width 2\r\n");
    bool written = true;
    WithFileSizeLimit(64, [&] { written = WriteSchemaIni("山田家"); });
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(schema), before);
    EXPECT_TRUE(GetFileAttributes(schema.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "山田家"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_TRUE(QueryProjectCsv("山田家"));
}

// A search writes the schema of every project it reads: one that holds the template's text already stays the
// same file, one that differs is replaced.
TEST_F(RecordTests, ASchemaHoldingTheTextIsNotWrittenAgain)
{
    MakeProject("山田家", "山田家,山田太郎,");
    ASSERT_TRUE(WriteSchemaIni("山田家"));
    const std::filesystem::path schema = Root() / "山田家" / "schema.ini";
    const std::string text = ReadFile(schema);
    const auto fileNumber = [&] {
        struct stat info {};
        return stat(schema.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t first = fileNumber();
    ASSERT_TRUE(WriteSchemaIni("山田家"));
    EXPECT_EQ(fileNumber(), first);
    EXPECT_EQ(ReadFile(schema), text);
    // The same text without the hidden mark and read-only: the file stays, hidden and writable again.
    ASSERT_TRUE(SetFileAttributes(schema.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(WriteSchemaIni("山田家"));
    EXPECT_EQ(fileNumber(), first);
    EXPECT_EQ(GetFileAttributes(schema.c_str()), FILE_ATTRIBUTE_HIDDEN);

    // Texts that differ, shorter or of the same length as the right one, are replaced.
    std::string sameLength = text;
    sameLength.replace(sameLength.find("Width 256"), 9, "Width 255");
    for (const std::string& other : {std::string("[山田家.csv]\r\nCol1=filename Char Width 256\r\n"), sameLength}) {
        WriteFile(schema, other);
        ASSERT_TRUE(WriteSchemaIni("山田家"));
        EXPECT_EQ(ReadFile(schema), text);
    }
    EXPECT_TRUE(GetFileAttributes(schema.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(QueryProjectCsv("山田家")->at("donor"), "山田太郎");
}

// The columns a record is read into are those of the schema written for its folder, also where the folder's name
// takes the place of a column's name or starts a column line of its own.
TEST_F(RecordTests, RecordColumnsAreThoseOfTheWrittenSchema)
{
    struct Case {
        const char* templateText;
        const char* folder;
        const char* column;
        const char* value;   // null: no such column
    };
    const char* plain = "[---]\r\nCol1=filename Char Width 256\r\nCol2=donor Char Width 64\r\n";
    const char* named = "[---]\r\nCol1=filename Char Width 256\r\nCol2=[---] Char Width 64\r\n";
    const Case cases[] = {
        {plain, "p", "donor", "山田"},
        {plain, "p", "[p.csv]", nullptr},
        {named, "p", "[p.csv]", "山田"},
        {named, "p", "donor", nullptr},
        {plain, "p\nCol3=spare Char Width 9", "spare", "予備"},
        {plain, "p\nCol3=spare Char Width 9", "donor", "山田"},
    };
    std::error_code missing;
    std::filesystem::permissions(ProgramFolder() / "schema.def", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, missing);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateText) + " / " + c.folder + " / " + c.column);
        WriteFile(ProgramFolder() / "schema.def", c.templateText);
        MakeProject(c.folder, "a.wjl,山田,予備");
        const std::optional<ProjectRow> row = CProjectSchema().Query(c.folder);
        ASSERT_TRUE(row);
        const auto found = row->find(c.column);
        EXPECT_EQ(found == row->end() ? "(none)" : found->second, c.value ? c.value : "(none)");
        EXPECT_EQ(row, QueryProjectCsv(c.folder));
    }
}

TEST_F(RecordTests, RecordFieldsFromTheFirstLine)
{
    struct Case {
        const char* line;
        const char* width;
        const char* height;
        const char* cost;
        const char* created;
        const char* donor;
    };
    const Case cases[] = {
        {"a.wjl,山田,霊園,東京,1800,1750.25,和型,白,,2009,3,07,2010,1,1,", "1800.0", "1750.25", "円", "2009/3/07",
         "山田"},
        {"a.wjl,  田中  ,,,abc,0.5,,,120万,２００９,　3,07,,,,", "abc", ".5", "120万円", "2009/3/07", "田中"},
        {"a.wjl,あ,", "", "", "円", "//", "あ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MakeProject("p", c.line);
        AppState().CurrentProjectFolder = "p";
        ProjectRecord record;
        LoadProjectRecord(record);
        EXPECT_EQ(record.Width, c.width);
        EXPECT_EQ(record.Height, c.height);
        EXPECT_EQ(record.Cost, c.cost);
        EXPECT_EQ(record.Created, c.created);
        EXPECT_EQ(record.Donor, c.donor);
    }
}

TEST_F(RecordTests, FoldersWithoutARecordLeaveItAsItWas)
{
    std::filesystem::create_directories(Root() / "empty");
    WriteFile(Root() / "empty" / "empty.csv", "");
    std::filesystem::create_directories(Root() / "none");
    for (const char* folder : {"empty", "none", "missing"}) {
        SCOPED_TRACE(folder);
        AppState().CurrentProjectFolder = folder;
        ProjectRecord record;
        record.Donor = "kept";
        LoadProjectRecord(record);
        EXPECT_EQ(record.Donor, "kept");
    }
}

TEST_F(RecordTests, OnlyTheFirstLineAndBadBytesAsQuestionMarks)
{
    std::filesystem::create_directories(Root() / "two");
    WriteFile(Root() / "two" / "two.csv", "f,\xFF\xFF,x,\r\nf,second,y,\r\n");
    ASSERT_TRUE(WriteSchemaIni("two"));
    const auto row = QueryProjectCsv("two");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at("donor"), "??");
    EXPECT_EQ(row->at("cemetery"), "x");
    EXPECT_EQ(row->count("address"), 0u);
}

// The writer quotes a field holding a comma, a quote or a line end and marks one a spreadsheet would run as a
// formula; the reader gives back the typed text, every later column in its place.
TEST_F(RecordTests, QuotedAndFormulaMarkedFieldsReadBackAsTyped)
{
    MakeProject("p", "a.wjl,'=cmd|' /C calc'!A0,\"12\"\"霊園\",\"東京,\r\n港区\",-12.5,'-x,''@和型,白,,2009,3,07,,,,");
    AppState().CurrentProjectFolder = "p";
    ProjectRecord record;
    LoadProjectRecord(record);
    EXPECT_EQ(record.Donor, "=cmd|' /C calc'!A0");
    EXPECT_EQ(record.Cemetery, "12\"霊園");
    EXPECT_EQ(record.Address, "東京,\r\n港区");
    EXPECT_EQ(record.Width, "-12.5");
    EXPECT_EQ(record.Height, "-x");
    EXPECT_EQ(record.Type, "'@和型");
    EXPECT_EQ(record.Material, "白");
    EXPECT_EQ(record.Created, "2009/3/07");
}

TEST(AmountTests, AmountsAndDecimals)
{
    struct Case {
        const char* text;
        bool number;
        float value;
    };
    const Case cases[] = {
        {"１，２００", true, 1200}, {"2.5万", true, 25000}, {"3万5千", false, 0}, {"", false, 0},
        {"12､000", true, 12000},   {"1萬", true, 10000},    {" 7 ", true, 7},     {"abc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ParseAmount(c.text);
        ASSERT_EQ(value.has_value(), c.number);
        if (c.number) EXPECT_FLOAT_EQ(*value, c.value);
    }
    const std::pair<const char*, const char*> decimals[] = {
        {"1800", "1800.0"}, {"1750.25", "1750.25"}, {"0.5", ".5"}, {"abc", "abc"}, {"1.006", "1.01"}, {"", ""}};
    for (const auto& [text, shown] : decimals) EXPECT_EQ(FormatDecimal(text), shown) << text;
}

}  // namespace
