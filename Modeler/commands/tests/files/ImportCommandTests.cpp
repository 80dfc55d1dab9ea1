// Files of other programs opened as new documents: DXF through the DXF library, Wavefront OBJ through the
// kit's reader, the exchanges whose libraries are not there, and the older documents' scaling.
#include "Clipboard.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "DxfReader.h"
#include "FileDialog.h"
#include "GeneratedDxf.h"
#include "ImageBitmap.h"
#include "KitFileExchange.h"
#include "KitModel.h"
#include "MessageService.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"
#include "RecordingCmdUI.h"
#include "Resources.h"
#include "shell/SystemSettings.h"
#include "testing/WaitingPipe.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes each pair as the two lines of a DXF group, the code and then its value: {0, "LINE"}
// becomes "0\nLINE\n". The order of the pairs is the order in the file, so results can be joined
// with + to build up sections.
std::string Groups(std::initializer_list<std::pair<int, std::string>> groups)
{
    std::string text;
    for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// The faces of the 100 x 50 x 30 block as 3DFACEs on layer "1", a line on layer "2".
std::string BlockDxf(const char* version = "AC1009")
{
    std::string text = Groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {0, "ENDSEC"},
                               {0, "SECTION"}, {2, "ENTITIES"}});
    const double x = 100, y = 50, z = 30;
    const double corners[8][3] = {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0},
                                  {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}};
    // Each row indexes corners and runs counter-clockwise seen from outside, so the six normals
    // point outwards: 0, 3, 2, 1 goes round the bottom with its normal along -z.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& face : faces) {
        text += Groups({{0, "3DFACE"}, {8, "1"}});
        // The group code tells both axis and corner, 10 * (axis + 1) + i: corner 0 gets 10, 20, 30
        // and corner 3 gets 13, 23, 33.
        for (int i = 0; i < 4; ++i)
            for (int axis = 0; axis < 3; ++axis)
                text += Groups({{10 * (axis + 1) + i, std::to_string(corners[face[i]][axis])}});
    }
    // Lies at z = 40, above the block's top at 30, so the line touches no face and can only come
    // in as a body apart from the solid.
    text += Groups({{0, "LINE"}, {8, "2"}, {10, "0"}, {20, "0"}, {30, "40"}, {11, "100"}, {21, "0"}, {31, "40"}});
    return text + Groups({{0, "ENDSEC"}, {0, "EOF"}});
}

class ImportTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    }
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // the path is returned. Binary mode keeps bytes such as "\r\n" as given.
    std::string Write(const char* name, const std::string& text)
    {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Looks for the text inside each message recorded since the last Clear, so a test that repeats
    // an expected text has to clear first.
    bool Told(const char* text) const
    {
        for (const RecordedMessage& m : m_messages.Messages())
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    CModelerApp* App() { return dynamic_cast<CModelerApp*>(AfxGetApp()); }
    // Answers the dialogs a command opens. Steps are queued with Then before Execute, because the
    // dialog runs inside that call.
    CDialogResponder m_responder;
};

TEST_F(ImportTest, DxfCommandOpensTheLayersAsBodiesAndTheClosedFacesAsASolid)
{
    const std::string path = Write("block.dxf", BlockDxf());
    const int model = rbMCurrent();
    m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(30083);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    ASSERT_NE(rbMCurrent(), model) << "the file opens in a model of its own";
    const std::vector<double> volumes = LiveBodyVolumes();
    ASSERT_EQ(volumes.size(), 2u);
    // 100 * 50 * 30 = 150000. Dividing and taking 1 off makes the tolerance relative: 1e-6 allows
    // a difference of 0.15 in volume.
    EXPECT_NEAR(volumes[0] / 150000 - 1, 0, 1e-6);
    // The line on layer "2" encloses nothing, so its body is there with a volume of exactly zero.
    EXPECT_EQ(volumes[1], 0.0);
    // Opening left the file's own model current; this goes back to the one the test started in.
    m_document->SelectModel(model);
}

TEST_F(ImportTest, FilesThatCannotBeOpenedSaySoAndOpenNothing)
{
    std::string broken = BlockDxf();
    // find gives the "3" of the first "3DFACE"; two characters before it starts its group code
    // "0\n". The "x" thus stands where a code is expected and shifts the code and value lines
    // after it by one.
    broken.insert(broken.find("3DFACE") - 2, "x\n");
    // The OBJ cases fail in different ways: bad.obj has a face naming vertices 2 and 3 when there
    // is only one, torn.obj has an index that is no number, and empty.obj holds just a comment,
    // which gets a message of its own.
    const struct {
        const char* name;
        // A std::string with a given length, not a C string, because the binary case ends in a
        // zero byte: 18 characters of text, "\r\n", \x1a and \0 make 22.
        std::string text;
        const char* message;
    } cases[] = {
        {"old.dxf", BlockDxf("AC1006"), "対応していないバージョンのファイルです。"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "対応していないバージョンのファイルです。"},
        {"broken.dxf", broken, "DXFファイルの読み込みに失敗しました。"},
        {"bad.obj", "v 0 0 0\nf 1 2 3\n", "ﾌｧｲﾙﾌｫｰﾏｯﾄが異常です。"},
        {"torn.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 three\n", "ﾌｧｲﾙﾌｫｰﾏｯﾄが異常です。"},
        {"empty.obj", "# nothing\n", "ﾌｧｲﾙ中に面データはありません。または、WAVEFRONTﾌｧｲﾙではありません。"},
        {"model.xv3", "xvl", "現在この機能は利用できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.text);
        const int model = rbMCurrent();
        // The first two cases expect the same text, so a message left from one would satisfy the
        // next.
        m_messages.Clear();
        EXPECT_EQ(App()->OpenDocumentFile(path.c_str()), nullptr);
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_TRUE(Told(c.message));
    }
}

// Neither the DXF library, nor the kit's OBJ or IGES reader waits on a pipe; a link to a file reads the file.
TEST_F(ImportTest, PathsThatAreNoFilesAreRefusedByNameWithoutWaiting)
{
    std::filesystem::create_directory(PathOf("folder.dxf"));
    // Opening a named pipe for reading normally blocks until a writer appears, so a reader that
    // simply opened these paths would hang the test instead of failing it. The objects live to the
    // end of the test, past the last open.
    const CWaitingPipe dxfPipe(PathOf("pipe.dxf")), objPipe(PathOf("pipe.obj")), igesPipe(PathOf("pipe.igs"));
    std::filesystem::create_symlink(PathOf("pipe.dxf"), PathOf("to-pipe.dxf"));
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"folder.dxf", "はフォルダです。"},
        {"pipe.dxf", "は通常のファイルではありません"},
        {"to-pipe.dxf", "は通常のファイルではありません"},
        {"pipe.obj", "ファイルがオープン出来ません。"},
        {"pipe.igs", "IGES ファイルを読み込めませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int model = rbMCurrent();
        m_messages.Clear();
        EXPECT_EQ(App()->OpenDocumentFile(PathOf(c.name).c_str()), nullptr);
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_TRUE(Told(c.message));
        // For the link this is the path of to-pipe.dxf as it was asked for, not the pipe it leads
        // to.
        EXPECT_TRUE(Told(PathOf(c.name).c_str())) << "the message names the file";
    }

    // The counterpart to to-pipe.dxf: a link is judged by its target, so this one has to open and
    // bring a model of its own.
    std::filesystem::create_symlink(Write("block.dxf", BlockDxf()), PathOf("to-block.dxf"));
    const int model = rbMCurrent();
    EXPECT_NE(App()->OpenDocumentFile(PathOf("to-block.dxf").c_str()), nullptr);
    EXPECT_NE(rbMCurrent(), model);
    m_document->SelectModel(model);
}

TEST_F(ImportTest, DxfLibraryAnswersAFolderOrPipeWithItsOpenError)
{
    // Calls the library directly, without the application's own handling of the path, so the
    // refusal seen here is the library's.
    CQpDXF* dxf = g_pPlugInManager->GetDXF();
    ASSERT_TRUE(dxf && dxf->IsLoaded());
    std::filesystem::create_directory(PathOf("x.dxf"));
    const CWaitingPipe pipe(PathOf("pipe.dxf"));
    for (const char* name : {"x.dxf", "pipe.dxf"}) {
        SCOPED_TRACE(name);
        // Starts at 0 for each name, so the 1 expected below must have been written by this call.
        // The return value 0 is the failure.
        int error = 0;
        EXPECT_EQ(dxf->DoTranslate(0, PathOf(name).c_str(), PathOf("out.D").c_str(), &error), 0);
        EXPECT_EQ(error, 1);
    }
}

// A small file whose block inserts itself is refused by the reader's bounds before the model is built: one
// message naming the file and the bounds, no model.
TEST_F(ImportTest, DxfWhoseBlocksMultiplyIsRefusedWithTheBounds)
{
    const std::string path = Write("blocks.dxf", SelfInsertingBlockDxf());
    const int model = rbMCurrent();
    m_messages.Clear();
    m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(30083);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    EXPECT_EQ(rbMCurrent(), model);
    // Compares the whole list, so a second message would fail the test as well. The Clear above
    // keeps earlier messages out.
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{path + "\n" + DxfBoundsMessage()});
}

// The OBJ import command: its open dialog, then the file as a new document.
TEST_F(ImportTest, WavefrontFileOfTheBlockOpensAsOneSolid)
{
    int count = 0;
    rbMBodyNumber(rbMCurrent(), &count);
    const int block = AddStone(0, 100, 50, 30);
    ASSERT_GT(block, 0);
    const std::string path = PathOf("block.obj");
    const int models[] = {rbMCurrent()};
    // The kit itself writes the file from a live block, so the import can be checked against a
    // known volume: the same 150000 has to come back.
    ifwWriteData(path.c_str(), 1, &block, models, 8, 3.03, 1);
    // Only the low two bits of dbErrCode decide whether the write counts as failed.
    ASSERT_EQ(dbErrCode & 3, 0);
    const int model = rbMCurrent();
    // Emptied first, so that a folder found after the command must have been stored by it.
    g_cSystemSettings.m_strWavefrontFolder.clear();
    m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(30084);
    // Nothing left pending means the open dialog really came up and was answered.
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    ASSERT_NE(rbMCurrent(), model) << "the file opens in a model of its own";
    EXPECT_FALSE(g_cSystemSettings.m_strWavefrontFolder.empty()) << "the folder is remembered";
    const std::vector<double> volumes = LiveBodyVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_NEAR(volumes[0] / 150000 - 1, 0, 1e-6);
    CModelerView* view = GetModelerApp()->GetActiveModelerView();
    ASSERT_NE(view, nullptr) << "the opened document's view is the active one";
    EXPECT_EQ(view->GetDocument()->GetKernelModel(), rbMCurrent());
    EXPECT_EQ(UpdateOf(m_app->m_pMainWnd, 57603).enabled, 1) << "the opened document can be saved";
    m_document->SelectModel(model);
}

TEST_F(ImportTest, OlderModelsAreScaledOnlyWithTheSetting)
{
    const int block = AddStone(0, 10, 10, 10);
    ASSERT_GT(block, 0);
    // back() is the block just added. Its volume is measured here so the checks below compare
    // against the kit's own figure.
    const double before = LiveBodyVolumes().back();
    // The settings are global and outlive the test. Only EXPECT checks stand between here and the
    // restoring line, so a failed one does not skip it.
    const int saved = g_cSystemSettings.m_bQ3dScale;
    g_cSystemSettings.m_bQ3dScale = 0;
    EXPECT_EQ(m_document->ScaleOlderModel(), 1);
    EXPECT_DOUBLE_EQ(LiveBodyVolumes().back(), before);
    g_cSystemSettings.m_bQ3dScale = 1;
    EXPECT_NE(m_document->ScaleOlderModel(), 0);
    // Each length grows by 30.3, so the volume grows by its cube, about 27818: the edge of 10
    // becomes 303 and the volume of 1000 about 27.8 million.
    EXPECT_NEAR(LiveBodyVolumes().back() / (before * 30.3 * 30.3 * 30.3) - 1, 0, 1e-6);
    g_cSystemSettings.m_bQ3dScale = saved;
}

}  // namespace

namespace {

TEST_F(ImportTest, ConsoleLogsTheTextsRunAndRunsATypedText)
{
    CQpCONSOLE* console = g_pPlugInManager->GetConsole();
    ASSERT_EQ(g_pPlugInManager->IsAvailable(0), 1);
    CWnd* frame = App()->m_pMainWnd;
    ASSERT_EQ(console->Create(frame, 122), 1);
    EXPECT_EQ(console->IsVisible(), 0);
    console->Show(1);
    EXPECT_EQ(console->IsVisible(), 1);

    const char* frameText = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;";
    // Run through the document, not typed in the console, to show that the log also receives texts
    // started elsewhere.
    ASSERT_NE(m_document->ExecuteCommand(frameText, 1, 0), 0);
    CWnd* log = frame->GetDescendantWindow(7911);
    ASSERT_NE(log, nullptr);
    CString shown;
    log->GetWindowText(shown);
    EXPECT_NE(shown.find(frameText), std::string::npos) << shown;

    // A block text typed in the input line and sent with Enter runs in the active document.
    const size_t before = LiveBodies().size();
    CWnd* input = frame->GetDescendantWindow(7912);
    ASSERT_NE(input, nullptr);
    input->SetWindowText((std::string(frameText) + " #c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;").c_str());
    // Sends the command that Enter gives in a dialog. SendMessage returns only after it is
    // handled, so the bodies can be counted at once.
    input->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(LiveBodies().size(), before + 1);
    log->GetWindowText(shown);
    // The first text has no "$Block" in it, so finding it proves that the typed text was logged
    // too.
    EXPECT_NE(shown.find("$Block"), std::string::npos);
    console->Show(0);
}

}  // namespace

namespace {

TEST_F(ImportTest, CaptureSavesOrCopiesTheActiveViewsPicture)
{
    ASSERT_EQ(g_pPlugInManager->IsAvailable(kScreenCaptureFeature), 1);
    const std::string path = PathOf("capture.png");
    // The steps are queued in the order the dialogs open: the capture dialog first, then the file
    // dialog its button 7922 leads to. IDCANCEL then closes the capture dialog.
    m_responder.Then(7921, [](CDialogDriver& d) {
        d.Click(7922);
        d.Click(IDCANCEL);
    });
    m_responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(39003);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    CImageBitmap saved;
    // Reading the file back shows that a whole PNG was written, not merely that a file exists.
    ASSERT_TRUE(saved.LoadPng(path.c_str()));
    // The picture's size follows the view's, so only a lower bound is checked.
    EXPECT_GT(saved.GetWidth(), 100);
    EXPECT_GT(saved.GetHeight(), 100);

    // Copied: the clipboard holds the view's picture.
    m_responder.Then(7921, [](CDialogDriver& d) { d.Click(7923); });
    CCommandManager::Execute(39003);
    std::vector<BYTE> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(AfxGetClipboardImage(rgb, width, height));
    EXPECT_GT(width, 100);
    EXPECT_GT(height, 100);
}

}  // namespace
