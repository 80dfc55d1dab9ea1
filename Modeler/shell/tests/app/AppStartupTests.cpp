// The application's start-up and shut-down: the steps in their order, failures that end the start,
// a start for a client, the start-up kernel texts, the command line and the user data folder.
#include "AppFixture.h"
#include "korven/AppFolders.h"
#include "DocTemplate.h"
#include "KitCore.h"
#include "KitLanguage.h"
#include "KitStartCalls.h"
#include "korven/ModelerCommandLineInfo.h"
#include "Resources.h"

#include <set>

namespace {

namespace fs = std::filesystem;

// Walks the application's document templates and, inside each, the documents open under it. Both
// loops rely on the Next calls moving the POSITION on by reference until it is null. No templates,
// or templates without documents, give 0.
int CountDocuments(CModelerApp& app)
{
    int count = 0;
    for (POSITION templates = app.GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* docTemplate = app.GetNextDocTemplate(templates);
        for (POSITION documents = docTemplate->GetFirstDocPosition(); documents; docTemplate->GetNextDoc(documents))
            ++count;
    }
    return count;
}

// Takes one run from start to exit code, so the order matters: the window, document and report are
// checked while the application runs, the configuration file and the kernel count after Finish().
TEST_F(AppFixture, StartsInTwentyNineStepsWithOneEmptyDocumentAndShutsDownInNine)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetStartupSteps().StartupSteps(), StepsUpTo(29));
    EXPECT_TRUE(m_messages.Texts().empty());
    ASSERT_NE(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(m_app->m_pMainWnd->IsWindowVisible());
    EXPECT_EQ(CountDocuments(*m_app), 1);
    EXPECT_NE(m_app->GetActiveModelerView(), nullptr);
    EXPECT_EQ(g_cSystemSettings.m_strUserFolder, UserFolder().string() + "/");
    // With no registry key, MFC sends profile reads and writes to the file named by
    // m_pszProfileName, which the next check ties to the configuration file.
    EXPECT_EQ(m_app->m_pszRegistryKey, nullptr);   // every profile access goes to the configuration file
    EXPECT_EQ(CString(m_app->m_pszProfileName), g_cSystemSettings.m_szConfigurationFile);
    const std::string report = ReadCp932File(UserFolder() / "Korven.txt");
    // rfind with position 0 tests the beginning of the report alone, so text after the heading may
    // change freely.
    EXPECT_EQ(report.rfind("ＣＰＵ\n", 0), 0u);

    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(m_app->GetStartupSteps().ShutdownSteps(), StepsUpTo(9));
    EXPECT_TRUE(fs::exists(g_cSystemSettings.m_szConfigurationFile));
    // The per-version store names the configuration file.
    const std::string store = ReadCp932File(m_root / "config" / "kiravel" / "Kiravel" / "5.0.ini");
    EXPECT_NE(store.find("Configration file=" + std::string(g_cSystemSettings.m_szConfigurationFile)), std::string::npos);
    // The count is static and outlives the application object. A reference left here would carry
    // over into later tests of the same process.
    EXPECT_EQ(CFormcore::m_iRefCount, 0);
}

// Runs the application twice on the same fixture folders. The first run puts a table of one
// shortcut in place and closes the main frame; the second must load that table from what was
// stored.
TEST_F(AppFixture, KeyboardShortcutsTheMainFrameSavedAtItsCloseAreInPlaceAfterTheNextStart)
{
    // Looks the template up through m_app at each call, so the same lambda serves the second
    // application object after m_app is replaced. It takes the first template in the list.
    const auto modelTemplate = [this] {
        POSITION position = m_app->GetFirstDocTemplatePosition();
        return m_app->GetNextDocTemplate(position);
    };
    ASSERT_TRUE(Start());
    constexpr AfxAccelerator changed[] = {{FVIRTKEY | FCONTROL | FSHIFT, 'K', 32721}};
    modelTemplate()->m_hAccelTable = CreateAcceleratorTable(changed, 1);
    // The main frame is closed by message before Finish(), since its close is the moment under
    // test for saving the table.
    m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    Finish();

    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    AfxAccelerator loaded{};
    // With a null buffer CopyAcceleratorTable returns the number of entries. Exactly 1 shows that
    // the stored table replaced the default shortcuts and was not merged with them.
    ASSERT_EQ(CopyAcceleratorTable(modelTemplate()->m_hAccelTable, nullptr, 0), 1);
    CopyAcceleratorTable(modelTemplate()->m_hAccelTable, &loaded, 1);
    EXPECT_EQ(loaded.fVirt, FVIRTKEY | FCONTROL | FSHIFT);
    EXPECT_EQ(loaded.key, 'K');
    EXPECT_EQ(loaded.cmd, 32721);
}

// Stands in for the kernel's init call. The kernel case below shows that a result of 1 counts as
// failure.
int FailingKitStart(int)
{
    return 1;
}

// Makes one start-up stage fail per case and checks three things: the message shown, the last step
// reached, and that the shutdown still runs all nine steps however early the start ended.
TEST_F(AppFixture, FailuresEndTheStartUpWithTheirMessageAndStillShutDown)
{
    enum Failure { kernel, meshlane, resources, renderer };
    struct Case {
        Failure failure;
        std::vector<CString> messages;
        int lastStep;
        bool settingsSaved;
    };
    // The start stops at the failing stage, so lastStep grows from 4 to 16. The settings file is
    // expected only for the renderer case, which gets furthest and which also ends without a
    // message.
    const Case cases[] = {
        {kernel, {"カーネルの初期化に失敗しました。"}, 4, false},
        {meshlane, {"Meshlaneの初期化に失敗しました。"}, 5, false},
        {resources, {"システムに必要な DLL ファイルが見つかりません。"}, 8, false},
        {renderer, {}, 16, true},
    };
    for (const Case& c : cases) {
        // GoogleTest runs SetUp once per test, not per case. Repeating the pair by hand gives each
        // case a new application, an empty message list and a user folder without the previous
        // case's settings file.
        TearDown();
        SetUp();
        KitStartCalls& kit = CurrentKitStartCalls();
        // kit refers to shared calls, so a copy is kept and written back right after Start().
        // Otherwise the failing init would still be in place for the next case.
        const KitStartCalls saved = kit;
        if (c.failure == kernel) kit.init = FailingKitStart;
        m_app->failMeshlane = c.failure == meshlane;
        m_app->failResources = c.failure == resources;
        if (c.failure == renderer) LiRecorderFailCall("LaInitialiseCore", 1);

        EXPECT_FALSE(Start()) << c.lastStep;
        kit = saved;
        EXPECT_EQ(m_messages.Texts(), c.messages) << c.lastStep;
        EXPECT_EQ(m_app->GetStartupSteps().StartupSteps(), StepsUpTo(c.lastStep));
        // Finish() is called although Start() returned false: the shutdown has to release whatever
        // the completed steps had set up, which the reference count of 0 confirms for the kernel.
        Finish();
        EXPECT_EQ(m_app->GetStartupSteps().ShutdownSteps(), StepsUpTo(9)) << c.lastStep;
        EXPECT_EQ(CFormcore::m_iRefCount, 0) << c.lastStep;
        EXPECT_EQ(fs::exists(UserFolder() / "modeler_shell_tests.cfg"), c.settingsSaved) << c.lastStep;
    }
}

// A client's start ends after 20 steps instead of 29. The main window is created but stays hidden,
// and no document, splash or report file appears.
TEST_F(AppFixture, AStartForAClientShowsNoWindowNoSplashAndTouchesNoHelpFile)
{
    // The flags cover both switch characters, a different letter case and the second switch name.
    // All three must lead to the same kind of start.
    for (const char* flag : {"/Embedding", "-EMBEDDING", "/automation"}) {
        TearDown();
        SetUp();
        fs::create_directories(UserFolder());
        // The help file has to be there before the start, so that its presence afterwards shows
        // the start left it alone.
        std::ofstream(UserFolder() / "KOROPTV1.CHM") << "in use";
        ASSERT_TRUE(Start({flag})) << flag;
        EXPECT_EQ(m_app->GetStartupSteps().StartupSteps(), StepsUpTo(20)) << flag;
        EXPECT_EQ(m_app->m_bEmbedded, 1);
        ASSERT_NE(m_app->m_pMainWnd, nullptr);
        EXPECT_FALSE(m_app->m_pMainWnd->IsWindowVisible()) << flag;
        EXPECT_EQ(CSplashWnd::Current(), nullptr) << flag;
        EXPECT_EQ(CountDocuments(*m_app), 0) << flag;
        EXPECT_TRUE(fs::exists(UserFolder() / "KOROPTV1.CHM")) << flag;
        EXPECT_FALSE(fs::exists(UserFolder() / "Korven.txt")) << flag;
    }
}

TEST_F(AppFixture, UnknownFileKindsAreRefusedWithAMessage)
{
    ASSERT_TRUE(Start());
    // Drops anything recorded during the start, so the comparison below sees just the refusal's
    // message.
    m_messages.Clear();
    EXPECT_EQ(m_app->OpenDocumentFile("/tmp/model.xyz"), nullptr);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"サポートされていないファイルタイプです。"});
    // The one document is the one the start made; the refused file adds none.
    EXPECT_EQ(CountDocuments(*m_app), 1);
}

// Global because the kernel command takes a plain function, which cannot carry a test object. It
// has to be cleared before each recording.
std::vector<int> g_sentTexts;

// Handles $KvTestSent: args points to an array of ArgRecord, and the first record's value points
// to the integer written before the command in the text.
int RecordSentText(int, void* args)
{
    g_sentTexts.push_back(*static_cast<int*>(static_cast<ArgRecord*>(args)[0].value));
    return 0;
}

// Replaces the start-up texts by ones that report their own id, then compares the ids received
// with the expected order. Id 20450, for example, holds "#K{20450} $KvTestSent;", which pushes
// 20450 and records it.
TEST_F(AppFixture, TheKernelHearsTheThirtyStartUpTextsInTheirOrder)
{
    // The kernel is started directly instead of through Start(), so no start-up text is sent
    // before the recording command exists. The test must therefore also terminate it at the end.
    ASSERT_EQ(m_formcore.Initialize(), 1);
    ASSERT_EQ(ioDefineCommand("$KvTestSent <integer>", RecordSentText), 0);
    // Every id from 20450 to 20485 names a text that reports it, those never sent too.
    std::vector<std::string> texts;
    for (UINT id = 20450; id <= 20485; ++id) texts.push_back(FormatString("#K{%u} $KvTestSent;", id));
    // The entries keep pointers into the strings of texts. That vector must be complete before
    // this loop, because growing it could move the strings, and it must outlive the table.
    std::vector<AfxStringEntry> entries;
    for (UINT id = 20450; id <= 20485; ++id) entries.push_back({id, texts[id - 20450].c_str()});
    AfxStringTableRegistration table("StartupTextTest", entries);
    AfxSetResourceHandle("StartupTextTest");
    g_sentTexts.clear();
    m_app->SendStartupCommands();
    // Goes back to the program's own strings at once, since the resource handle is shared by the
    // whole process.
    AfxSetResourceHandle(kProgramResourceSet);
    std::vector<int> expected;
    // 22 ids in a row plus 8 single ones make the thirty. Ids 20472 and 20476 to 20480 have a text
    // too, so sending one of them by mistake would show up in the list.
    for (int id = 20450; id <= 20471; ++id) expected.push_back(id);
    for (int id : {20473, 20474, 20475, 20481, 20482, 20483, 20484, 20485}) expected.push_back(id);
    EXPECT_EQ(g_sentTexts, expected);
    m_formcore.Terminate();
}

// Print and embedding switches differ in how they treat letter case: "/p" prints while "/P" leaves
// FileNew, but "/EmBeDdInG" still counts. Unknown switches leave the default command.
TEST(ModelerCommandLine, SwitchesCountInTheirOwnCaseRules)
{
    struct Case {
        const char* argument;
        int command;
        int solid;
        int createPart;
        BOOL embedded;
    };
    const Case cases[] = {
        {"/p", CCommandLineInfo::FilePrint, 0, 0, FALSE},
        {"/P", CCommandLineInfo::FileNew, 0, 0, FALSE},
        {"-pt", CCommandLineInfo::FilePrintTo, 0, 0, FALSE},
        {"/PT", CCommandLineInfo::FileNew, 0, 0, FALSE},
        {"/unregserver", CCommandLineInfo::AppUnregister, 0, 0, FALSE},
        {"/DDE", CCommandLineInfo::FileNew, 0, 0, FALSE},
        {"/EmBeDdInG", CCommandLineInfo::FileNew, 0, 0, TRUE},
        {"/solid", CCommandLineInfo::FileNew, 1, 0, FALSE},
        {"/CreatePart", CCommandLineInfo::FileNew, 0, 1, FALSE},
        {"/log", CCommandLineInfo::FileNew, 0, 0, FALSE},
        {"/modifything", CCommandLineInfo::FileOpen, 0, 0, FALSE},
        {"/nonsense", CCommandLineInfo::FileNew, 0, 0, FALSE},
    };
    // A new application per case, because the parse sets m_bSolidLink and m_bCreatePart on it and
    // they would otherwise carry over.
    for (const Case& c : cases) {
        CModelerApp app;
        app.m_arguments.emplace_back(c.argument);
        CModelerCommandLineInfo info(app);
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.argument;
        EXPECT_EQ(app.m_bSolidLink, c.solid) << c.argument;
        EXPECT_EQ(app.m_bCreatePart, c.createPart) << c.argument;
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << c.argument;
        EXPECT_EQ(info.m_bShowSplash, !c.embedded) << c.argument;
        // In MFC the embedding switch turns the process-wide user control flag off. It is set
        // again here so that later cases and tests start with it on.
        AfxOleSetUserCtrl(TRUE);
    }
    // A file after the switches is opened, whatever came before, from the folder the parse ran in.
    CModelerApp app;
    app.m_arguments = {"/Solid", "/unknown", "model.wjl"};
    CModelerCommandLineInfo info(app);
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_strFileName, (fs::current_path() / "model.wjl").string());
}

TEST(UserDataFolder, VersionAndFolderRules)
{
    struct VersionCase {
        const char* product;
        const char* profile;
    };
    // Version 5.1 shares the profile of 5.0, while 5.2 and 6.1 keep their own number. The mapping
    // is thus a special case and not a rounding down to the major version.
    for (const VersionCase& c : {VersionCase{"5.1", "5.0"}, VersionCase{"5.0", "5.0"}, VersionCase{"5.2", "5.2"},
                                 VersionCase{"6.1", "6.1"}})
        EXPECT_EQ(ProfileVersionText(c.product), c.profile) << c.product;

    struct SeparatorCase {
        const char* path;
        const char* folder;
    };
    // Any run of trailing slashes or backslashes becomes one slash, and a path without one gains
    // it. The root "/" must stay a single slash and not become empty.
    for (const SeparatorCase& c : {SeparatorCase{"/a/b", "/a/b/"}, SeparatorCase{"/a/b///", "/a/b/"},
                                   SeparatorCase{"/a/b\\\\", "/a/b/"}, SeparatorCase{"/", "/"}})
        EXPECT_EQ(WithOneTrailingSeparator(c.path), c.folder) << c.path;

    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/kiravel-folders-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    fs::create_directories(root / "install" / "data");
    fs::create_directories(root / "common");
    struct FolderCase {
        std::string install;
        std::string common;
        int major;
        int minor;
        std::string folder;
        bool fromInstall;
    };
    // The order of choice: an existing install folder, then a folder named after product and
    // version below the common one, then the program folder. The "nothing" folder is not created
    // above, so its case falls through to "Kiravel V5.1" below common.
    const FolderCase cases[] = {
        {(root / "install" / "data").string() + "//", (root / "common").string(), 5, 1,
         (root / "install" / "data").string() + "/", true},
        {(root / "nothing").string(), (root / "common").string(), 5, 1, (root / "common" / "Kiravel V5.1").string() + "/",
         false},
        {"", (root / "common").string() + "/", 6, 2, (root / "common" / "Kiravel V6.2").string() + "/", false},
        {"", "", 5, 1, (root / "program").string() + "/", false},
    };
    for (const FolderCase& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool fromInstall = !c.fromInstall;
        EXPECT_EQ(ChooseUserDataFolder(c.install.c_str(), c.common.c_str(), "Kiravel", c.major, c.minor,
                                       (root / "program").c_str(), fromInstall),
                  c.folder);
        EXPECT_EQ(fromInstall, c.fromInstall) << c.folder;
    }
    // Nothing in this test made that folder, so choosing it must have created it.
    EXPECT_TRUE(fs::is_directory(root / "common" / "Kiravel V5.1"));
    fs::remove_all(root);
}

TEST_F(AppFixture, TheInstallKeyNamesTheUserDataFolderOnlyWhenItExists)
{
    const fs::path own = m_root / "own data";
    fs::create_directories(own);
    fs::create_directories(m_root / "config" / "kiravel");
    struct Case {
        std::string userPath;
        std::string folder;
        int fromKey;
    };
    const Case cases[] = {
        {(m_root / "missing").string(), UserFolder().string() + "/", 0},
        {own.string() + "///", own.string() + "/", 1},
    };
    // The start comes before the loop because it may write the install key itself. Each case then
    // replaces the whole file.
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the folder is asked for. The second case passes only if the key is read anew at
        // each call.
        std::ofstream(m_root / "config" / "kiravel" / "registry.ini")
            << "[HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL]\nUserPath=" << c.userPath << "\n";
        CString folder;
        EXPECT_EQ(m_app->GetUserDataFolder(folder), c.fromKey) << c.userPath;
        EXPECT_EQ(folder, c.folder) << c.userPath;
    }
}

}  // namespace

namespace {

// The companion programs read the user data folder from the install key: a first start names the folder it
// chose there, and a folder already named there stays, even while it is missing.
TEST_F(AppFixture, TheStartNamesItsUserDataFolderInTheInstallKeyUnlessOneIsNamed)
{
    const fs::path registry = m_root / "config" / "kiravel" / "registry.ini";
    const std::string section = "[HKLM\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\INSTALL]\n";
    struct Case {
        const char* what;
        std::string before;   // registry.ini before the start; empty for none
        std::string named;    // "UserPath" after it
        std::string folder;   // the user data folder the start chose
    };
    const std::string own = (m_root / "own data").string() + "/", missing = (m_root / "unplugged").string();
    fs::create_directories(own);
    // The missing folder's case separates the two results: the key keeps the user's path exactly
    // as written, without a trailing slash, while this run works in the default folder.
    const Case cases[] = {
        {"a first start", "", UserFolder().string() + "/", UserFolder().string() + "/"},
        {"an empty value", section + "UserPath=\n", UserFolder().string() + "/", UserFolder().string() + "/"},
        {"a missing folder", section + "UserPath=" + missing + "\n", missing, UserFolder().string() + "/"},
        {"a folder of the user's", section + "UserPath=" + own + "\n", own, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's start left a key behind. Without the removal the first-start case
        // would not be one if the table were reordered; removing a file that does not exist is no
        // error.
        fs::remove(registry);
        if (!c.before.empty()) {
            fs::create_directories(registry.parent_path());
            std::ofstream(registry) << c.before;
        }
        // Just the application is renewed. The fixture's folders stay, since the table's paths and
        // the "own data" folder made above belong to them.
        m_app = std::make_unique<TestModelerApp>();
        ASSERT_TRUE(Start());
        EXPECT_EQ(g_cSystemSettings.m_strUserFolder, c.folder);
        CString named;
        // The key is asked for by the long root name and as "Install", while the file's section
        // says HKLM and INSTALL. Both spellings must reach the same entry.
        EXPECT_TRUE(AfxReadSystemRegistryString("HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\Install",
                                                "UserPath", named));
        EXPECT_EQ(named, c.named);
        Finish();
    }
}

}  // namespace
