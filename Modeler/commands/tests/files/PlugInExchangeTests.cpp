// The exchanges through translator libraries: the CraftMILL and TORVIX exports and the XVL export and import,
// driven against stand-in libraries that copy the kernel file they are given, and greyed without their libraries.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "KitModel.h"
#include "MessageService.h"
#include "plugins/PlugInManager.h"
#include "RecordingCmdUI.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kBlockVolume = 100.0 * 50 * 30;

class PlugInExchangeTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
        m_xvlFolder = g_cSystemSettings.m_strXvlFolder;
    }
    void TearDown() override
    {
        for (CPlugIn* library : std::initializer_list<CPlugIn*>{g_pPlugInManager->GetCraftMill(),
                                                                g_pPlugInManager->GetTorvix(),
                                                                g_pPlugInManager->GetLoadedXVL()})
            if (library) library->Unload();
        g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
        // The XVL export changes this setting, so the value noted in SetUp is put back.
        g_cSystemSettings.m_strXvlFolder = m_xvlFolder;
        CommandFixture::TearDown();
    }

    // The stand-ins join the program's own libraries, which stay loaded.
    static void LoadStandIns()
    {
        // The fatal assertions below need a function that returns void, and a failing one leaves
        // just this helper.
        g_pPlugInManager->LoadAll(KIRAVEL_EXCHANGE_TEST_PLUGIN_DIR);
        ASSERT_TRUE(g_pPlugInManager->GetCraftMill()->IsLoaded());
        ASSERT_TRUE(g_pPlugInManager->GetTorvix()->IsLoaded());
        ASSERT_NE(g_pPlugInManager->GetLoadedXVL(), nullptr);
    }

    // What the stand-in library was handed last, and its answer from now on.
    static std::string Given(const CPlugIn* library)
    {
        using Entry = const char* (*)();
        // The entry is found by name and cast to its signature. The compiler cannot check that
        // cast, so it must agree with the function the library exports. The returned text is
        // copied into a string of the test's own.
        return reinterpret_cast<Entry>(library->GetEntry("Test_Given"))();
    }
    static void SetResult(const CPlugIn* library, int result)
    {
        using Entry = void (*)(int);
        // Result 0 makes the translation count as failed, and it stays set for later calls to the
        // same library.
        reinterpret_cast<Entry>(library->GetEntry("Test_SetResult"))(result);
    }

    // The save or open dialog answered with the path, its title checked.
    void Answer(UINT dialog, const std::string& title, const std::string& path)
    {
        // The title and path are captured by value because the answer runs later, when the command
        // opens the dialog and the caller's temporary strings are gone.
        m_responder.Then(dialog, [title, path](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), CString(title));
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
    }

    // The volumes of the live bodies of the kernel file, the current model kept.
    std::vector<double> VolumesInKernelFile(const std::string& path)
    {
        const int current = rbMCurrent();
        const int model = m_document->ReadKernelModel(path.c_str());
        // A number of zero or less means no model was read; the empty list then fails the caller's
        // size comparison.
        if (model <= 0) return {};
        // The volumes are taken from the current model, so the file's model is made current to be
        // measured and the earlier one is selected again.
        m_document->SelectModel(model);
        std::vector<double> volumes = LiveBodyVolumes();
        m_document->SelectModel(current);
        return volumes;
    }

    // The texts keep the order of the boxes, and comparing the whole list also shows a box too
    // many.
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (const RecordedMessage& m : Boxes()) texts.push_back(m.text);
        return texts;
    }

    CDialogResponder m_responder;
    CString m_xvlFolder;
};

// Each library goes through two passes, first with its success answer and then with result 0. The
// failing pass has to come second because the result stays set in the library.
TEST_F(PlugInExchangeTest, MachineExportsHandTheModelAsAKernelFileBesideTheTargetAndRemoveIt)
{
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    LoadStandIns();
    const struct {
        UINT id;
        CPlugIn* library;
        const char* name;
        const char* title;
        const char* written;   // the stand-in's copy of the kernel file it was given
    } cases[] = {
        {30063, g_pPlugInManager->GetCraftMill(), "part", "CraftMILL ファイルの出力", "part.crm"},
        {30064, g_pPlugInManager->GetTorvix(), "part", "TORVIX ファイルの出力", "part.sp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A copy left from before is removed, so the volumes read below come from this export.
        std::filesystem::remove(PathOf(c.written));
        m_messages.Clear();
        Answer(IDD_FILE_SAVE, c.title, PathOf(c.name));
        CCommandManager::Execute(c.id);
        EXPECT_EQ(m_responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_EQ(Texts(), std::vector<CString>{"出力を正常に終了しました。"});
        EXPECT_EQ(Given(c.library), PathOf("part.D")) << "the kernel file sits beside the target, named after it";
        EXPECT_FALSE(std::filesystem::exists(PathOf("part.D")));
        const std::vector<double> volumes = VolumesInKernelFile(PathOf(c.written));
        ASSERT_EQ(volumes.size(), LiveBodyVolumes().size()) << "the library was given the model";
        // Dividing by the block's volume makes the tolerance relative: 1e-6 allows 0.15 on 150000.
        EXPECT_NEAR(volumes.back() / kBlockVolume - 1, 0, 1e-6);

        // A library that reports failure: the other message, and the kernel file is still removed.
        std::filesystem::remove(PathOf(c.written));
        SetResult(c.library, 0);
        m_messages.Clear();
        Answer(IDD_FILE_SAVE, c.title, PathOf(c.name));
        CCommandManager::Execute(c.id);
        EXPECT_EQ(Texts(), std::vector<CString>{"出力を正常に終了できませんでした。"});
        EXPECT_FALSE(std::filesystem::exists(PathOf("part.D")));
    }
}

// The import opens the file that the export has just written, so the two halves must stay in this
// order.
TEST_F(PlugInExchangeTest, XvlExportWritesTheFileAndItsImportOpensIt)
{
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    LoadStandIns();
    CPlugIn* xvl = g_pPlugInManager->GetLoadedXVL();
    const CString title = m_document->GetTitle();
    const std::string path = PathOf("model.xv3");
    // Emptied first, so that a folder found afterwards was put there by the export.
    g_cSystemSettings.m_strXvlFolder.clear();
    Answer(IDD_FILE_SAVE, "XVL ファイルの出力", path);
    CCommandManager::Execute(30051);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    // Unlike the machine exports, a successful XVL export shows no box.
    EXPECT_TRUE(Texts().empty());
    const auto reduce = reinterpret_cast<int (*)()>(xvl->GetEntry("Test_Reduce"));
    // The mode tells which way the library was last called: 1 after the export, 2 after the
    // import.
    const auto mode = reinterpret_cast<int (*)()>(xvl->GetEntry("Test_Mode"));
    EXPECT_EQ(reduce(), 1);
    EXPECT_EQ(mode(), 1);
    EXPECT_FALSE(std::filesystem::exists(Given(xvl))) << "the temporary kernel file is removed";
    EXPECT_EQ(m_document->GetTitle(), title) << "the document keeps its own name";
    EXPECT_FALSE(g_cSystemSettings.m_strXvlFolder.empty()) << "the folder is remembered";
    // Counted before the import, which makes another model current.
    const size_t bodies = LiveBodyVolumes().size();
    EXPECT_EQ(VolumesInKernelFile(path).size(), bodies);

    const int model = rbMCurrent();
    Answer(IDD_FILE_OPEN, "XVL ファイルの入力", path);
    CCommandManager::Execute(30081);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(mode(), 2);
    EXPECT_FALSE(std::filesystem::exists(Given(xvl)));
    // If the exported model were still current, the volume checks below would pass on the original
    // block.
    ASSERT_NE(rbMCurrent(), model) << "the file opens in a model of its own";
    const std::vector<double> volumes = LiveBodyVolumes();
    ASSERT_EQ(volumes.size(), bodies);
    EXPECT_NEAR(volumes.back() / kBlockVolume - 1, 0, 1e-6);
    m_document->SelectModel(model);
}

// The failing result is set once and serves both directions, since export and import use the same
// library.
TEST_F(PlugInExchangeTest, XvlTranslationsThatFailSaySoAndNameTheFile)
{
    LoadStandIns();
    CPlugIn* xvl = g_pPlugInManager->GetLoadedXVL();
    SetResult(xvl, 0);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import opens it.
    std::ofstream(PathOf("in.xv3")) << "xvl";
    const int model = rbMCurrent();
    const struct {
        UINT id;
        UINT dialog;
        const char* title;
        const char* name;
        const char* message;
    } cases[] = {
        {30051, IDD_FILE_SAVE, "XVL ファイルの出力", "out.xv3", "XVLファイルの書き込みに失敗しました。"},
        {30081, IDD_FILE_OPEN, "XVL ファイルの入力", "in.xv3", "XVLファイルの読み込みに失敗しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string path = PathOf(c.name);
        m_messages.Clear();
        Answer(c.dialog, c.title, path);
        CCommandManager::Execute(c.id);
        // The box holds the full path, a line break and then the sentence for the direction that
        // failed.
        EXPECT_EQ(Texts(), std::vector<CString>{CString(path + "\n" + c.message)});
        // A failed import must not leave another model current.
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_FALSE(std::filesystem::exists(Given(xvl)));
    }
}

// Without their libraries the exchanges are greyed, and a key that names one runs nothing.
TEST_F(PlugInExchangeTest, ExchangesAreGreyedWithoutTheirLibraries)
{
    CWnd* frame = m_app->m_pMainWnd;
    for (UINT id : {30051u, 30063u, 30064u, 30081u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(UpdateOf(frame, id).enabled, 0);
        m_messages.Clear();
        // A high word of 1 marks the command as coming from an accelerator key, which can arrive
        // even though the menu item is grey.
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 1), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_TRUE(Boxes().empty());
    }
    // The same items on the same frame turn enabled once the libraries are loaded, so it is the
    // libraries that decide.
    LoadStandIns();
    for (UINT id : {30051u, 30063u, 30064u, 30081u}) EXPECT_EQ(UpdateOf(frame, id).enabled, 1) << id;
}

}  // namespace
