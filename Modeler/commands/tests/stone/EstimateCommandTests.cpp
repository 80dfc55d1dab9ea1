// The estimate hand-overs on real stones: the output dialog's rows and files read back by their bytes and by
// python's csv module, a file that cannot be written keeping the dialog, and both launch commands starting a
// stub program that records its arguments; the association of a document setting through the desktop's MIME
// database.
#include "CommandFixture.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "panels/DlgEstimate.h"
#include "EstimateCommands.h"
#include "FileDialog.h"
#include "Lib/InfModel.h"
#include "KernelText.h"
#include "stone/PartsList.h"
#include "testing/IndependentReaders.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Checks the two files the estimate output dialog writes, a key-line file and a parts file, and
// the commands that hand a file to an outside program. The fixture points global settings at a
// scratch folder, provides a shell script that records its arguments, and puts the globals back
// afterwards. Tests build stones with kernel text, run the dialog through queued answers and
// compare the files line by line as UTF-8 and field by field through python's csv reader. Answers
// must be queued before the dialog or command that consumes them, since those block.
std::vector<std::string> Lines(const std::string& path)
{
    const std::vector<BYTE> bytes = ReadFileBytes(path);
    const std::string text = Utf8FromCp932(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only CR LF ends a line; a bare LF stays inside it and so shows up as a difference. A rest
    // without an ending is marked, so "a\r\nb" gives "a" and "(unended) b".
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start != text.size()) lines.push_back("(unended) " + text.substr(start));
    return lines;
}

class EstimateTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The settings and the parts list are globals that outlive the test. TearDown puts these
        // strings back by index, so the order here and there must agree.
        m_saved = {g_cSystemSettings.m_strDataFolder, g_cSystemSettings.m_strEstimateProgram,
                   g_cPartsList.m_strEstFileName, g_cPartsList.m_strEstCsvPath};
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_strDataFolder = Files().string() + "/";
        g_cPartsList.m_strEstCsvPath = PathOf("handover.csv");
        m_stub = PathOf("stub.sh");
        // The script writes to a .part file and renames it when done, so a test that waits for
        // args.txt cannot read half of it. The stream is a temporary and closes at the end of this
        // statement, before the script can be run.
        std::ofstream(m_stub) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << PathOf("args.txt")
                              << ".part\"\nmv \"" << PathOf("args.txt") << ".part\" \"" << PathOf("args.txt") << "\"\n";
        fs::permissions(m_stub, fs::perms::owner_all);
    }
    void TearDown() override
    {
        g_cSystemSettings.m_strDataFolder = m_saved[0];
        g_cSystemSettings.m_strEstimateProgram = m_saved[1];
        g_cPartsList.m_strEstFileName = m_saved[2];
        g_cPartsList.m_strEstCsvPath = m_saved[3];
        g_cSystemSettings.SetUnit(m_savedUnit);
        g_cPartsList.ClearRows();
        CommandFixture::TearDown();
    }

    int NamedBody(double x, const char* name, double width = 600, double depth = 300, double height = 200)
    {
        const int body = AddStone(x, width, depth, height);
        const CString text =
            FormatString("#B{BID[%d]} #U{\"%s\"} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} #K{0} $SetBStoneAtter;", body, name);
        EXPECT_TRUE(m_document->ExecuteCommand(text, 1, 0));
        return body;
    }
    void NumberFirstShell(int body, int number)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        // The text is formatted before the list is freed, as it reads the first shell from it. The
        // body must therefore have at least one shell.
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"竿石\"} #K{%d} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} "
                                          "#U{\"\"} #K{0} $SetSStoneAtter;",
                                          body, shells[0], number);
        db_Free(shells);
        EXPECT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }
    // The stub's arguments, one a line, once it has run.
    std::vector<std::string> StubArguments() const
    {
        // The started program runs on its own, so the file is awaited for up to 100 * 50 ms = 5 s.
        // If it never comes, the list is empty and the callers' comparisons fail.
        const std::string path = PathOf("args.txt");
        for (int i = 0; i < 100 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    struct HandOver {
        CString m_strKeyFile;
        CString m_strPartsFile;
    };
    // Runs the output dialog and answers it with OK.
    HandOver RunOutput()
    {
        CDlgEstimateOutput dialog;
        dialog.m_pDocument = m_document;
        m_responder.Then(1611, [](CDialogDriver& d) { d.Click(IDOK); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return {dialog.m_strKeyFile, dialog.m_strPartsFile};
    }

    CDialogResponder m_responder;
    std::vector<CString> m_saved;
    int m_savedUnit = 0;
    std::string m_stub;
};

TEST_F(EstimateTest, OutputGroupsBodiesAndLeavesTheGroundOut)
{
    const std::vector<std::string> header{"名称", "材質", "加工", "数量", "切数"};
    // Bodies named as ground give no row, so the first case leaves the header alone. Equal stones
    // share one row: each 606 x 303 x 303 block counts 2, a cube of 303 being 1, so three give
    // quantity 3 and a total of 6.000.
    const struct {
        std::vector<const char*> names;
        std::vector<std::string> parts;
        std::vector<std::vector<std::string>> read;   // by python's csv module
    } cases[] = {
        {{"土盛り", "敷地"}, {"名称, 材質, 加工, 数量, 切数"}, {header}},
        {{"竿石", "竿石", "竿石", "土"},
         {"名称, 材質, 加工, 数量, 切数", "竿石, 白御影, 本磨き, 3, 6.000"},
         {header, {"竿石", "白御影", "本磨き", "3", "6.000"}}},
    };
    for (const auto& c : cases) {
        double x = 0;
        std::vector<int> bodies;
        for (const char* name : c.names) bodies.push_back(NamedBody(x += 1000, name, 606, 303, 303));
        const HandOver dialog = RunOutput();
        EXPECT_EQ(Lines(dialog.m_strPartsFile), c.parts);
        ReaderRun python;
        EXPECT_EQ(ReadCsvWithPython(dialog.m_strPartsFile, "cp932", true, &python), c.read);
        ASSERT_TRUE(python.pythonFound) << "python3 is missing";
        EXPECT_EQ(fs::path(dialog.m_strKeyFile.c_str()).parent_path(), Files()) << "no project: the DATA folder";
        const std::string base = dialog.m_strKeyFile.substr(0, dialog.m_strKeyFile.size() - 4);
        EXPECT_EQ(dialog.m_strPartsFile, CString(base + "_m.csv"));
        // The dialog counts what stands in the document, so the bodies go before the next case.
        for (int body : bodies) ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0));
    }
}

TEST_F(EstimateTest, CutCountOfAStoneOfTenByTenByOneSun)
{
    const int body = NamedBody(0, "台石", 303, 303, 30.3);
    // 303 x 303 x 30.3 is a tenth of the 303 cube that counts 1; the file prints it with three
    // decimals as 0.100.
    EXPECT_NEAR(BodyCutCount(*m_document, body), 0.1, 1e-9);
    const HandOver dialog = RunOutput();
    EXPECT_EQ(Lines(dialog.m_strPartsFile).at(1), "台石, 白御影, 本磨き, 1, 0.100");
}

TEST_F(EstimateTest, KeyLinesCarryTheProjectInTheDisplayUnitAndKeepFiveLines)
{
    CInfModel& information = *m_document->GetInfModel();
    information.text3 = "山田\n太郎";
    information.text2 = "中央霊園";
    information.items.Add(CItemText("施工場所住所", "東京都"));
    // Item values are stored as text in millimetres. In unit 1 the output divides by 30.3, and
    // 1800 / 30.3 = 59.4059; in unit 0 it prints 1800 without the stored zeros.
    information.items.Add(CItemText("間口", "1800.000000"));
    information.items.Add(CItemText("奥行", "2400.000000"));
    const struct {
        int unit;
        std::string frontage;
    } cases[] = {{1, "EST_墓地情報_間口, 59.4059"}, {0, "EST_墓地情報_間口, 1800"}};
    for (const auto& c : cases) {
        g_cSystemSettings.SetUnit(c.unit);
        const HandOver dialog = RunOutput();
        const std::vector<std::string> lines = Lines(dialog.m_strKeyFile);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "EST_顧客情報_施主名, 山田 太郎");
        EXPECT_EQ(lines[1], "EST_墓地情報_墓地名, 中央霊園");
        EXPECT_EQ(lines[2], "EST_墓地情報_住所, 東京都");
        EXPECT_EQ(lines[3], c.frontage);
        const std::vector<std::vector<std::string>> read = ReadCsvWithPython(dialog.m_strKeyFile, "cp932", true);
        ASSERT_EQ(read.size(), 5u) << "python3 reads five lines";
        EXPECT_EQ(read[3], (std::vector<std::string>{"EST_墓地情報_間口", c.frontage.substr(c.frontage.find(' ') + 1)}));
    }
}

TEST_F(EstimateTest, ValuesCannotSplitALineOrRunAsAFormula)
{
    // A value with a comma or a quote is quoted and its inner quotes are doubled. After a
    // separator the blank sits inside the quotes, because a csv reader recognises an opening quote
    // only as a field's first character. CR and LF become one blank each, so the pair leaves two.
    // A leading = or @ gets an apostrophe so that a spreadsheet takes it as text, while -12.5 and
    // +1 are numbers and stay as they are.
    const struct {
        const char* value;
        const char* first;   // the value as a line's first field
        const char* later;   // the value after a ", " separator, the separator's comma left out
    } cases[] = {
        {"山田 太郎", "山田 太郎", " 山田 太郎"},
        {"a,b", "\"a,b\"", "\" a,b\""},
        {"12\"", "\"12\"\"\"", "\" 12\"\"\""},
        {"山田\r\n太郎", "山田  太郎", " 山田  太郎"},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0", " '=cmd|' /C calc'!A0"},
        {"-12.5", "-12.5", " -12.5"},
        {"+1", "+1", " +1"},
        {"@x", "'@x", " '@x"},
    };
    CInfModel& information = *m_document->GetInfModel();
    information.text2 = "中央霊園";
    information.items.Add(CItemText("施工場所住所", "東京都"));
    for (const auto& c : cases) {
        // One value is tried in three places: as the customer's name after a label, as the body's
        // name in the first column, and as its material in the second.
        information.text3 = c.value;
        const int body = AddStone(0, 606, 303, 303);
        // KernelQuote is needed because some of these values hold quotes themselves. The pointers
        // come from temporaries that live to the end of this full expression, long enough for
        // FormatString to read them.
        const CString attributes = FormatString("#B{BID[%d]} #U{%s} #U{%s} #U{\"本磨き\"} #U{\"\"} #K{0} $SetBStoneAtter;",
                                                body, KernelQuote(c.value).value().c_str(), KernelQuote(c.value).value().c_str());
        ASSERT_TRUE(m_document->ExecuteCommand(attributes, 1, 0));
        const HandOver dialog = RunOutput();
        const std::vector<std::string> keys = Lines(dialog.m_strKeyFile);
        ASSERT_EQ(keys.size(), 5u) << c.value;
        EXPECT_EQ(keys[0], std::string("EST_顧客情報_施主名,") + c.later);
        EXPECT_EQ(keys[1], "EST_墓地情報_墓地名, 中央霊園") << "a safe value keeps its bytes";
        EXPECT_EQ(Lines(dialog.m_strPartsFile),
                  (std::vector<std::string>{"名称, 材質, 加工, 数量, 切数",
                                            std::string(c.first) + "," + c.later + ", 本磨き, 1, 2.000"}));
        // A spreadsheet that keeps the blank after the comma, and one that skips it, read every row whole.
        for (const bool skip : {false, true}) {
            const std::vector<std::vector<std::string>> read = ReadCsvWithPython(dialog.m_strPartsFile, "cp932", skip);
            ASSERT_EQ(read.size(), 2u) << c.value;
            EXPECT_EQ(read[1].size(), 5u) << c.value;
            EXPECT_EQ(ReadCsvWithPython(dialog.m_strKeyFile, "cp932", skip).at(0).size(), 2u) << c.value;
        }
        ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0));
    }
}

TEST_F(EstimateTest, AFileThatCannotBeWrittenKeepsTheDialog)
{
    g_cSystemSettings.m_strDataFolder = PathOf("missing/");
    CDlgEstimateOutput dialog;
    dialog.m_pDocument = m_document;
    // OK must leave the dialog running, so the same answer goes on to cancel it; otherwise DoModal
    // would not return.
    m_responder.Then(1611, [](CDialogDriver& d) {
        d.Click(IDOK);
        EXPECT_TRUE(d.Dialog().IsWindowVisible()) << "the dialog stays";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].find("ファイル"), 0u);
    EXPECT_NE(m_messages.Texts()[0].find("がオープンできません。"), std::string::npos);
}

TEST_F(EstimateTest, QuotewellStartsOnTheKeyLineFileOrReportsAndRemovesBoth)
{
    NumberFirstShell(NamedBody(0, "竿石"), 1);
    // Three outcomes: an empty setting is reported before any dialog; a plain text file gets as
    // far as the dialog and then fails to start; the stub runs.
    const struct {
        const char* program;
        std::vector<CString> messages;
    } cases[] = {
        {"", {"Quotewellが見つかりません。\n正しくインストールされているか確認してください。"}},
        {"handover.csv", {"Quotewellの起動に失敗しました。"}},
        {"stub.sh", {}},
    };
    for (const auto& c : cases) {
        m_messages.Clear();
        g_cSystemSettings.m_strEstimateProgram = *c.program ? PathOf(c.program) : "";
        std::ofstream(PathOf("handover.csv")) << "x";
        const bool dialogRuns = *c.program != 0;
        if (dialogRuns) m_responder.Then(1611, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(37326);
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.program;
    }
    const std::vector<std::string> arguments = StubArguments();
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(fs::path(arguments[0]).filename().string().substr(0, 3), "EST");
    EXPECT_EQ(Lines(arguments[0]).size(), 5u);
    // The search at position 0 is a starts-with test whose result adds 1 or 0. Leftovers of the
    // failed start would raise the count to 4.
    int handOvers = 0;
    for (const auto& entry : fs::directory_iterator(Files()))
        handOvers += entry.path().filename().string().rfind("EST", 0) == 0;
    EXPECT_EQ(handOvers, 2) << "the failed start left no files, the started one two";
}

TEST_F(EstimateTest, LaunchWritesThePartsFormAndStartsTheProgramStayingOpen)
{
    NumberFirstShell(NamedBody(0, "和型"), 1);
    g_cPartsList.m_strEstFileName = "";
    CCommandManager::Execute(37302);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"見積もり作成ソフトが設定されていません。"});

    // No keeps the changes while this program stays open; Yes saves the document (here asking for its name)
    // and the hand-over goes on.
    g_cPartsList.m_strEstFileName = m_stub;
    const std::string saved = PathOf("saved.wjl");
    // No comes first, because Yes saves the document and creates the file whose absence the No
    // pass checks.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        m_messages.Clear();
        // Without this the wait would find the arguments of the previous pass.
        fs::remove(PathOf("args.txt"));
        m_document->SetModifiedFlag(TRUE);
        m_messages.QueueAnswer(answer);
        if (answer == IDYES)
            m_responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
                d.Type(IDC_FILE_NAME, saved.c_str());
                d.Click(IDOK);
            });
        m_responder.Then(1535, [](CDialogDriver& d) {
            d.Click(4402);
            d.Click(IDOK);
        });
        CCommandManager::Execute(37302);
        EXPECT_EQ(m_responder.Pending(), 0);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Texts()[0].find("への変更を保存しますか？"), std::string::npos);
        EXPECT_EQ(m_document->IsModified() != 0, answer == IDNO);
        EXPECT_EQ(fs::exists(saved), answer == IDYES);
        EXPECT_NE(AfxGetApp()->m_pMainWnd, nullptr);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "the command has ended";
        const std::vector<std::string> arguments = StubArguments();
        ASSERT_EQ(arguments, std::vector<std::string>{PathOf("handover.csv")});
        const std::vector<std::vector<std::string>> rows = ReadCsvWithPython(arguments[0], "cp932", false);
        ASSERT_EQ(rows.size(), 2u) << "python3 reads the parts form";
        std::vector<std::string> first(15);
        first[0] = "0";
        EXPECT_EQ(rows[0], first) << "\"0\" and fourteen commas";
        ASSERT_EQ(rows[1].size(), 15u);
        // The name comes from the numbered shell, not from its body, which is called 和型.
        EXPECT_EQ(rows[1][3], "竿石");
    }
    m_document->SetModifiedFlag(FALSE);
}

TEST_F(EstimateTest, ADocumentSettingIsOpenedByItsAssociatedProgramWithTheHandOverBesideIt)
{
    const fs::path config = Files() / "config";
    const fs::path data = Files() / "data";
    fs::create_directories(config);
    fs::create_directories(data / "applications");
    // Files of type text/csv are assigned to sheet.desktop, whose Exec line runs the stub with the
    // file in place of %f.
    std::ofstream(config / "mimeapps.list") << "[Default Applications]\ntext/csv=sheet.desktop;\n";
    std::ofstream(data / "applications" / "sheet.desktop")
        << "[Desktop Entry]\nType=Application\nName=Sheet\nExec=" << m_stub << " %f\n";
    const char* names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};
    // An optional keeps a variable that was unset apart from one set to an empty text, so the end
    // of the test can restore either.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) saved.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
    // The environment belongs to the whole process. From here to the restoring loop only EXPECT is
    // used, since a failed ASSERT would return early and leave later tests with these folders.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", config.c_str(), 1);
    // /usr/share stays in the path so that the system's MIME database can still tell that .csv is
    // text/csv; the scratch folders decide which program opens it.
    setenv("XDG_DATA_DIRS", (data.string() + ":/usr/share").c_str(), 1);
    fs::create_directories(Files() / "book");
    const std::string book = (Files() / "book" / "estimate.csv").string();
    std::ofstream(book) << "sheet";
    std::ofstream(PathOf("handover.csv")) << "rows";

    // An .EXE path counts as a program although no such file exists here; like the stub it gets
    // the hand-over as its argument. The csv book is opened by the program from sheet.desktop and
    // is itself the argument. A kind without an associated program gives an empty command and a
    // message.
    const struct {
        std::string setting;
        std::vector<CString> command;
        std::vector<CString> messages;
    } cases[] = {
        {PathOf("QUOTE.EXE"), {PathOf("QUOTE.EXE"), PathOf("handover.csv")}, {}},
        {m_stub, {m_stub, PathOf("handover.csv")}, {}},
        {book, {m_stub, book}, {}},
        {PathOf("notes.unknownkind"), {}, {"見積もり作成ソフトが見つかりません。"}},
    };
    for (const auto& c : cases) {
        m_messages.Clear();
        EXPECT_EQ(CEstimateLaunchCommand::CommandLine(c.setting, PathOf("handover.csv")), c.command) << c.setting;
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.setting;
    }
    EXPECT_EQ(ReadFileBytes((Files() / "book" / "handover.csv").string()).size(), 4u) << "copied beside the book";
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

}  // namespace
