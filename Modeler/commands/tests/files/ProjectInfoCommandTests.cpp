// The project information command on a saved document: the project folder and its record read back by
// their bytes and by python's csv module, the site size sent to the kernel, the refusals that keep OK off,
// the unit menu, and a model name ending ".d" that makes no folder.
#include "CommandFixture.h"
#include "Cp932.h"
#include "CsvField.h"
#include "DialogResponder.h"
#include "shell/DlgProjectInfo.h"
#include "Lib/InfModel.h"
#include "plugins/PlugInManager.h"
#include "PopupMenuChooser.h"
#include "testing/IndependentReaders.h"

#include <filesystem>

namespace {

// Types values into the project information dialog and follows them into the record file, the
// kernel command, the document's path and the model's own items. SetUp saves the document first,
// so that it has a path and the project folder can be made beside it. Answers are queued on the
// responder and run when the command opens the dialog. The record is checked as raw bytes and
// through separate CSV readers, so that its layout does not rest on one parser's view.
class ProjectInfoCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Noted before the assertion below, because TearDown runs even when SetUp fails and would
        // then need it.
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        // In unit 0 the typed sizes are taken as millimetres, so "1800" is recorded as
        // 1800.000000.
        g_cSystemSettings.SetUnit(0);
        m_path = PathOf("model.wjl");
        ASSERT_TRUE(m_document->DoSave(m_path.c_str(), TRUE));
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_savedUnit);
        CommandFixture::TearDown();
    }

    // Looks the name up in the items as last filled, so callers run ReadFromModel first to see
    // what the model holds. A missing name gives "(none)", which differs from an item with an
    // empty value.
    CString Item(const char* name) const
    {
        for (const CItemText& item : m_document->GetInfModel()->items)
            if (item.name == name) return item.value;
        return "(none)";
    }

    CDialogResponder m_responder;
    std::string m_path;
    int m_savedUnit = 0;
};

TEST_F(ProjectInfoCommandTest, OkMakesTheProjectFolderAndRecordAndSendsTheSiteSize)
{
    // The console's log shows every text the document runs.
    g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    CWnd* frame = m_app->m_pMainWnd;
    // The console window must exist before the command runs, or its log could not show the text
    // checked below.
    ASSERT_EQ(g_pPlugInManager->GetConsole()->Create(frame, 122), 1);
    m_responder.Then(1523, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the site has no size yet";
        d.Type(4101, "山田家");
        d.Type(4103, "山田太郎");
        d.Type(4104, "中央霊園");
        d.Type(4113, "1800");
        d.Type(4114, "2400");
        d.Type(4122, "白御影");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    CCommandManager::Execute(30040);
    EXPECT_EQ(m_responder.Pending(), 0);
    CString log;
    frame->GetDescendantWindow(7911)->GetWindowText(log);
    // The typed sizes reach the kernel as lengths with six decimals.
    EXPECT_NE(log.find("#F{FID[1]} #l{1800.000000} #l{2400.000000} $SetFSite;敷地設定"), std::string::npos) << log;
    const std::filesystem::path folder = Files() / "山田家";
    const std::string record = (folder / "山田家.csv").string();
    const std::vector<BYTE> bytes = ReadFileBytes(record);
    // The record is in code page 932 and the literals here are UTF-8, so it is converted before
    // comparing.
    const std::string line = Utf8FromCp932(std::string(bytes.begin(), bytes.end()));
    ASSERT_FALSE(line.empty());
    // The end of the record is checked on the raw text, because a CSV reader would hide whether a
    // line break follows the last comma.
    EXPECT_EQ(line.back(), ',');
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    ReaderRun python;
    const std::vector<std::vector<std::string>> rows = ReadCsvWithPython(record, "cp932", false, &python);
    ASSERT_TRUE(python.pythonFound) << "python3 is missing";
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string>& fields = rows[0];
    // A comma after the last field makes a reader see one more, empty field: "a,b," splits into
    // three.
    ASSERT_EQ(fields.size(), 16u) << "fifteen fields, each ended by its comma";
    EXPECT_EQ(fields[15], "");
    // The first field is the model's name, while the folder and the record file are named after
    // the project.
    EXPECT_EQ(fields[0], "model");
    EXPECT_EQ(fields[1], "山田太郎");
    EXPECT_EQ(fields[2], "中央霊園");
    EXPECT_EQ(fields[4], "1800.000000");
    EXPECT_EQ(fields[5], "2400.000000");
    EXPECT_EQ(fields[7], "白御影");
    // The document now lives in the project folder under its old file name.
    EXPECT_EQ(m_document->GetPathName(), CString((folder / "model.wjl").string()));
    EXPECT_EQ(m_document->GetInfModel()->projectName, CString("山田家"));
    // Read again from the model, so the items show what the kernel holds and not what the dialog
    // was given.
    m_document->GetInfModel()->ReadFromModel();
    EXPECT_EQ(Item("間口"), CString("1800.000000")) << "the site frame carries the typed size";
    EXPECT_EQ(Item("奥行"), CString("2400.000000"));
}

// Names that cannot serve as a folder or file turn OK off silently; a comma in the other fields
// also shows a message.
TEST_F(ProjectInfoCommandTest, RefusedNamesAndCommasKeepOkOff)
{
    const struct {
        int control;
        const char* text;
        bool message;
    } cases[] = {{4101, "山田:家", false}, {4101, "a\\b", false}, {4101, "..", false}, {4101, ".", false},
                 {4101, "山田家.", false}, {4101, "山田家 ", false}, {4102, "..", false},
                 {4103, "山田,太郎", true}, {4104, "中央,霊園", true}, {4112, "東京都,港区", true}};
    for (const auto& c : cases) {
        m_messages.Clear();
        m_responder.Then(1523, [&](CDialogDriver& d) {
            d.Type(4113, "1800");
            d.Type(4114, "2400");
            // The sizes alone are enough for OK, so what turns it off next is the text under test.
            EXPECT_TRUE(d.IsEnabled(IDOK)) << c.text;
            d.Type(c.control, c.text);
            EXPECT_FALSE(d.IsEnabled(IDOK)) << c.text;
            d.Click(IDCANCEL);
        });
        CCommandManager::Execute(30040);
        EXPECT_EQ(!m_messages.Texts().empty(), c.message) << c.text;
        if (c.message) EXPECT_EQ(m_messages.Texts().back(), CString("入力項目中にカンマは使用できません。"));
    }
    EXPECT_EQ(m_document->GetPathName(), CString(m_path)) << "cancel keeps the document as it was";
}

// Texts a spreadsheet would run or split keep their columns: python's csv module and LibreOffice see the fields
// in their places, the formula as text, and the shared reader gives back what was typed.
TEST_F(ProjectInfoCommandTest, TheRecordKeepsFormulasAsTextAndQuotesInTheirColumns)
{
    // The three texts cover a leading "=", a quote inside a field and a leading "@".
    const char* donor = "=cmd|' /C calc'!A0";
    const char* cemetery = "12\"霊園";
    const char* material = "@白御影";
    m_responder.Then(1523, [&](CDialogDriver& d) {
        d.Type(4101, "山田家");
        d.Type(4103, donor);
        d.Type(4104, cemetery);
        d.Type(4113, "1800");
        d.Type(4114, "2400");
        d.Type(4122, material);
        d.Click(IDOK);
    });
    CCommandManager::Execute(30040);
    EXPECT_EQ(m_responder.Pending(), 0);
    const std::string record = (Files() / "山田家" / "山田家.csv").string();
    const std::vector<BYTE> bytes = ReadFileBytes(record);
    const std::string text = Utf8FromCp932(std::string(bytes.begin(), bytes.end()));
    // A leading "=" or "@" gets an apostrophe in front, and a field with a quote is enclosed with
    // the quote doubled, so 12"霊園 becomes "12""霊園". Empty fields keep their commas. Searching
    // backwards from position 0 can match at the very start and nowhere else.
    EXPECT_EQ(text.rfind("model,'=cmd|' /C calc'!A0,\"12\"\"霊園\",,1800.000000,2400.000000,,'@白御影,", 0), 0u) << text;
    const std::vector<std::string> read = CsvRecordFields(text);
    ASSERT_EQ(read.size(), 16u);
    // The shared reader takes the added apostrophe off again, whereas the spreadsheet below shows
    // it.
    EXPECT_EQ(read[1], donor);
    EXPECT_EQ(read[2], cemetery);
    EXPECT_EQ(read[7], material);

    ReaderRun python;
    const std::vector<std::vector<std::string>> rows = ReadCsvWithPython(record, "cp932", false, &python);
    ASSERT_TRUE(python.pythonFound) << "python3 is missing";
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 16u);
    EXPECT_EQ(rows[0][2], cemetery);
    EXPECT_EQ(rows[0][4], "1800.000000");
    ReaderRun office;
    const std::vector<std::vector<std::string>> cells =
        ReadCsvWithLibreOffice(record, (Files() / "office").string(), &office);
    ASSERT_TRUE(office.readerFound) << "soffice is missing (libreoffice-calc-nogui, scripts/setup)";
    ASSERT_TRUE(office.ran) << office.output;
    ASSERT_EQ(cells.size(), 1u);
    // The checks reach cell 7, so eight cells are needed; how many empty ones follow is left open.
    ASSERT_GE(cells[0].size(), 8u);
    EXPECT_EQ(cells[0][1], "'=cmd|' /C calc'!A0") << "the formula stays text";
    EXPECT_EQ(cells[0][2], cemetery);
    // The spreadsheet reads this field as a number and so shows it without the decimals.
    EXPECT_EQ(cells[0][4], "1800");
    EXPECT_EQ(cells[0][7], "'@白御影");
}

TEST_F(ProjectInfoCommandTest, UnitMenuShowsTheSiteInTheNewUnitAndKeepsMillimetres)
{
    CPopupMenuChooser chooser;
    // The menu opens inside the click on 4202, so its choice is queued beforehand.
    chooser.Then(37322);
    m_responder.Then(1523, [](CDialogDriver& d) {
        d.Type(4113, "1800");
        d.Type(4114, "2400");
        d.Click(4202);
        d.Pump();
        EXPECT_EQ(d.Text(4202), "単位[寸]");
        EXPECT_EQ(d.Text(4005), "間口[寸]");
        // One 寸 counts as 30.3 mm here: 1800 / 30.3 = 59.4059.
        EXPECT_EQ(d.Text(4113), "59.4059");
        d.Click(IDOK);
    });
    CCommandManager::Execute(30040);
    EXPECT_EQ(g_cSystemSettings.m_nUnitType, 1);
    // Turning the shown text back would give 59.4059 * 30.3 = 1799.9988, so exactly 1800 means the
    // millimetre value was kept and not worked out from the rounded field.
    m_document->GetInfModel()->ReadFromModel();
    EXPECT_EQ(Item("間口"), CString("1800.000000"));
}

// Runs the dialog directly on the document instead of through the command, and in this call the
// model name field 4102 is open for typing.
TEST_F(ProjectInfoCommandTest, ModelNameEndingInDotDWritesNoFolder)
{
    CDlgProjectInfo dialog;
    m_responder.Then(1523, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4102));
        d.Type(4101, "佐藤家");
        d.Type(4102, "x.D");
        d.Type(4113, "1800");
        d.Type(4114, "2400");
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.RunForDocument(m_document, 57601), IDOK);
    EXPECT_FALSE(std::filesystem::exists(Files() / "佐藤家"));
    // The path is still set inside the project folder, with ".wjl" added after the typed ".D".
    EXPECT_EQ(m_document->GetPathName(), CString((Files() / "佐藤家" / "x.D.wjl").string()));
}

}  // namespace
