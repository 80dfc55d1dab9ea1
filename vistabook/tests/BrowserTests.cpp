// The browser window: a search by donor lists the project, its node fills the sheet with the
// project's files, the preview bitmap drawn for its document; field checks and the closing question.
#include "DialogResponder.h"
#include "DisplaySettingsDlg.h"
#include "PopupMenuChooser.h"
#include "FileDialog.h"
#include "PresentationWizard.h"
#include "ShellOpen.h"
#include "SplashForm.h"
#include "WindowPicture.h"
#include "VersionForm.h"
#include "FolderDialog.h"
#include "FileRoutines.h"
#include "InputHistory.h"
#include "ImageCodecs.h"
#include "MainForm.h"
#include "MessageService.h"
#include "SettingsFile.h"
#include "VistabookFixture.h"
#include "VistabookResource.h"
#include "WinApp.h"
#include "testing/WaitingPipe.h"

#include <chrono>

namespace {

// Drives a live CMainForm through control clicks, window messages and dialog responders, then
// reads back controls, AppState() and the ini file. A browsing case writes project folders,
// presses the search button, selects the first tree item and only then looks at the sheet, because
// the selection and not the search fills it. Dialogs and message boxes open inside the click or
// message that causes them, so their answers have to be queued beforehand. The splash test stands
// apart: it needs no project tree and no main form. The application object here is the one
// MFC-style code expects in a program.
CWinApp s_application("VistabookTests");

class BrowserTests : public VistabookFixture {
protected:
    // The ini defaults are written before the form exists, so whatever it reads while being
    // created is already in place. A failed ASSERT here skips the test body, but TearDown still
    // runs.
    void SetUp() override
    {
        VistabookFixture::SetUp();
        WriteStartupDefaults();
        ASSERT_TRUE(AfxWinInit());
        m_form = new CMainForm;
        ASSERT_TRUE(m_form->CreateForm());
        m_form->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // The form may be null or without a window if SetUp stopped early, hence both checks. The
        // window goes before the fixture is torn down beneath it.
        if (m_form && m_form->m_hWnd) m_form->DestroyWindow();
        VistabookFixture::TearDown();
    }

    // Builds one r, g, b triple per pixel, so a 60 by 90 picture hands 16,200 bytes to the
    // encoder. The ASSERT leaves only this helper; the calling test goes on. Files named .WJB are
    // written this way too, so the previews in these tests are plain BMP data.
    static void WriteBmp(const std::filesystem::path& path, int width, int height, BYTE r, BYTE g, BYTE b)
    {
        std::vector<BYTE> rgb;
        for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
        std::vector<BYTE> file;
        ASSERT_TRUE(EncodeBmpImage(rgb.data(), width, height, file));
        WriteFile(path, std::string(file.begin(), file.end()));
    }

    void MakeYamada()
    {
        // Four files in this folder make three thumbnails: A.WJB is the preview of A.WJL and gets
        // no cell, while B.WJB has no document and stands for itself. The second project, 田中家, is
        // there to show that a donor search leaves others out.
        MakeProject("2009/山田家", "山田家.wjl,山田 太郎,青山霊園,東京,1818,2424,和型,白御影,120万,2009,3,7,,,,");
        MakeProject("田中家", "田中家.wjl,田中 花子,,,909,909,,,,2005,5,1,,,,");
        const std::filesystem::path folder = Root() / "2009" / "山田家";
        WriteFile(folder / "A.WJL", "doc");
        // Twice as wide as high on purpose: fitted into a square cell it leaves white bands above
        // and below, which the pixel checks probe.
        WriteBmp(folder / "A.WJB", 200, 100, 255, 0, 0);
        WriteBmp(folder / "B.WJB", 60, 90, 0, 0, 255);
        WriteFile(folder / "memo.txt", "memo");
    }

    // The donor text may be a part of the name: "山田" finds the record of "山田 太郎".
    static void SearchDonor(CDialogDriver& driver, const char* donor)
    {
        driver.Type(IDC_CMB_REQUEST, donor);
        driver.Click(IDC_BTN_SEARCH);
    }

    CMainForm* m_form = nullptr;
};

// Walks the top level only and never descends, so a project in a nested folder must appear as a
// single item whose text is its path below the search root.
std::vector<CString> TreeTexts(CTreeCtrl& tree)
{
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    return texts;
}

TEST_F(BrowserTests, DonorSearchListsTheProjectAndItsFiles)
{
    MakeYamada();
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    SearchDonor(driver, "山田");
    ASSERT_EQ(TreeTexts(panel.Tree()), std::vector<CString>{"2009/山田家"});
    EXPECT_EQ(driver.Text(IDC_ST_BAR), "");
    // The search also stores the typed donor in the history, where it is looked up at index 9.
    EXPECT_EQ(LoadHistory("rDonor")[9], "山田");

    // The selection handler sets CurrentProjectFolder and fills the sheet; the checks below depend
    // on it having run.
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    EXPECT_EQ(AppState().CurrentProjectFolder, "2009/山田家");
    CThumbSheet& sheet = panel.Sheet();
    std::vector<CString> names;
    for (int k = 0; k < sheet.GetCount(); ++k) names.push_back(sheet.GetThumb(k).caption);
    // Captions come out in capitals here, so memo.txt is expected as MEMO.TXT.
    EXPECT_EQ(names, (std::vector<CString>{"A.WJL", "B.WJB", "MEMO.TXT"}));

    // The document's cell shows the red preview, the next one the blue picture.
    AfxPumpMessage();
    int width = 0, height = 0;
    // Grabbed after the message pump has run, so that the sheet has had its chance to paint. An
    // empty result must stop the test, since the lookups below index into it.
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(sheet.m_hWnd, &width, &height);
    ASSERT_FALSE(pixels.empty());
    // Pixels lie row by row, so (x, y) is at y * width + x. Nothing checks the range; callers have
    // to stay inside the grabbed window.
    auto at = [&](int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; };
    const SheetCell& first = sheet.GetArrangement().cells[0];
    // Cell positions and sizes are in twips. At 15 twips to the pixel 1920 gives 128, so the
    // middle of a cell is 64 pixels in.
    const int cell = 1920 / kTwipsPerPixel;
    EXPECT_EQ(at(first.left / 15 + cell / 2, 4 + cell / 2), RGB(255, 0, 0));
    // The 200 by 100 picture is at most 64 pixels high in a 128 pixel cell and sits in its middle,
    // so row 10 must still be white.
    EXPECT_EQ(at(first.left / 15 + cell / 2, 4 + 10), RGB(255, 255, 255));   // above the fitted picture
    const SheetCell& second = sheet.GetArrangement().cells[1];
    EXPECT_EQ(at(second.left / 15 + cell / 2, 4 + cell / 2), RGB(0, 0, 255));
    // memo.txt is no picture: the icon of its type stands small in the middle of its cell.
    const SheetCell& third = sheet.GetArrangement().cells[2];
    // Coloured pixels are sorted into those within 16 pixels of the cell's middle, where a small
    // icon belongs, and the rest. Two columns at either side are left out of the count.
    int inked = 0, far = 0;
    for (int y = 0; y < cell; ++y)
        for (int x = 2; x < cell - 2; ++x) {
            if (at(third.left / 15 + x, 4 + y) == RGB(255, 255, 255)) continue;
            const bool middle = std::abs(x - cell / 2) <= 16 && std::abs(y - cell / 2) <= 16;
            (middle ? inked : far) += 1;
        }
    EXPECT_GT(inked, 50);
    EXPECT_LT(far, 4 * cell);   // the cell's frame only

    // Selecting a thumbnail puts its path into the status line.
    sheet.Select(1);
    // SearchRoot ends in a slash, so the project folder can be appended directly.
    EXPECT_EQ(driver.Text(IDC_ST_BAR), AppState().SearchRoot + "2009/山田家/B.WJB");

    // The first thumbnail's popup opens its enlarged preview.
    CPopupMenuChooser chooser;
    // The choice is queued first because the menu is asked for while the right click is being
    // handled.
    chooser.Then(ID_MNU_THUMB1);
    // Mouse positions are client pixels, so the cell's left edge is converted from twips and the
    // point moved 20 pixels inside.
    sheet.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(first.left / 15 + 20, 20));
    AfxDeliverPostedMessages();
    EXPECT_EQ(chooser.Pending(), 0);
    // The right click also moves the selection, which was on thumbnail 1 until now.
    EXPECT_EQ(sheet.GetSelected(), 0);
    EXPECT_EQ(AppState().CurrentFilePath, AppState().SearchRoot + "2009/山田家/A.WJL");

    // Unticking "その他" hides memo.txt and the preview without a document.
    WriteIniValue("Vistabook", "DispExValue", "127");
    panel.ReloadDisplayKinds(true);
    ASSERT_EQ(sheet.GetCount(), 1);
    EXPECT_EQ(sheet.GetThumb(0).caption, "A.WJL");
}

// A pipe named as a picture is listed without waiting on it (the pipe answers only after seconds); a link to a
// picture shows the picture.
TEST_F(BrowserTests, APipeAmongTheProjectsFilesIsListedWithoutWaiting)
{
    MakeProject("佐藤家", "佐藤家.wjl,佐藤 一郎,,,909,909,,,,2005,5,1,,,,");
    const std::filesystem::path folder = Root() / "佐藤家";
    WriteBmp(folder / "red.bmp", 40, 40, 255, 0, 0);
    // The link's name sorts first, which puts it in cell 0, where the pixel check at the end
    // expects red.
    std::filesystem::create_symlink(folder / "red.bmp", folder / "a-link.bmp");
    const CWaitingPipe pipe((folder / "pipe.jpg").string());
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    SearchDonor(driver, "佐藤");
    ASSERT_EQ(TreeTexts(panel.Tree()), std::vector<CString>{"佐藤家"});

    // The clock covers both the selection, which lists the files, and the pump, which lets the
    // sheet paint. A wait on the pipe in either step would break the two second limit.
    const auto started = std::chrono::steady_clock::now();
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    AfxPumpMessage();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    CThumbSheet& sheet = panel.Sheet();
    std::vector<CString> names;
    for (int k = 0; k < sheet.GetCount(); ++k) names.push_back(sheet.GetThumb(k).caption);
    EXPECT_EQ(names, (std::vector<CString>{"A-LINK.BMP", "PIPE.JPG", "RED.BMP"}));
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(sheet.m_hWnd, &width, &height);
    ASSERT_FALSE(pixels.empty());
    const int cell = 1920 / kTwipsPerPixel;
    const SheetCell& first = sheet.GetArrangement().cells[0];
    EXPECT_EQ(pixels[size_t(4 + cell / 2) * size_t(width) + size_t(first.left / 15 + cell / 2)], RGB(255, 0, 0));
}

TEST_F(BrowserTests, AThumbnailDraggedOutOffersItsFileAndItsPicture)
{
    MakeYamada();
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    SearchDonor(driver, "山田");
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    CThumbSheet& sheet = panel.Sheet();
    ASSERT_EQ(sheet.GetCount(), 3);

    // Collects what a drag offers. The count tells a drag that happened once from none or several,
    // which the data alone would not show.
    struct Dragged {
        std::vector<BYTE> files;
        std::vector<BYTE> picture;
        DROPEFFECT allowed = DROPEFFECT_NONE;
        int count = 0;
    } dragged;
    // Takes the place of a drop target. It holds a reference to the local dragged, so it must be
    // removed before this test returns.
    AfxSetDragCatcher([&dragged](const COleDataObject& data, DROPEFFECT allowed) {
        data.GetData(CF_HDROP, dragged.files);
        data.GetData(CF_DIB, dragged.picture);
        dragged.allowed = allowed;
        ++dragged.count;
        return DROPEFFECT_COPY;
    });
    // Press, move and release all report the same point, so the drag is expected to start without
    // any distance covered.
    const auto dragFrom = [&sheet](int index) {
        const SheetCell& cell = sheet.GetArrangement().cells[size_t(index)];
        const LPARAM at = MAKELPARAM(cell.left / 15 + 20, cell.top / 15 + 20);
        sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        sheet.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at);
        sheet.SendMessage(WM_LBUTTONUP, 0, at);
    };

    dragFrom(1);
    // Removed before the next ASSERT, which could return from the test and leave the catcher
    // pointing at a dead local.
    AfxSetDragCatcher(nullptr);
    ASSERT_EQ(dragged.count, 1);
    // Copy and link are offered but not move, so a target is not invited to take the file away.
    EXPECT_EQ(dragged.allowed, DROPEFFECT_COPY | DROPEFFECT_LINK);
    const std::string path = AppState().SearchRoot + "2009/山田家/B.WJB";
    // The file list is compared as raw bytes: the path and one closing zero byte.
    EXPECT_EQ(std::string(dragged.files.begin(), dragged.files.end()), path + '\0');
    const std::filesystem::path bmp = Root() / "dragged.bmp";
    // The bytes are saved unchanged, so LoadBmp succeeds only if they form a complete BMP file.
    // The 60 by 90 size ties them to B.WJB and not to the 200 by 100 preview.
    WriteFile(bmp, std::string(dragged.picture.begin(), dragged.picture.end()));
    CImageBitmap picture;
    ASSERT_TRUE(picture.LoadBmp(bmp.c_str())) << "the file itself travels as the picture";
    EXPECT_EQ(picture.GetWidth(), 60);
    EXPECT_EQ(picture.GetHeight(), 90);
    EXPECT_TRUE(std::filesystem::exists(path)) << "nothing happens to the dragged file";

    // A document is no picture: its file list travels, its picture is empty.
    AfxSetDragCatcher([&dragged](const COleDataObject& data, DROPEFFECT) {
        // Both vectors still hold the bytes of the first drag. The checks below therefore also
        // need GetData to replace the list and to leave the picture empty when none is offered.
        data.GetData(CF_HDROP, dragged.files);
        data.GetData(CF_DIB, dragged.picture);
        return DROPEFFECT_COPY;
    });
    dragFrom(0);
    AfxSetDragCatcher(nullptr);
    EXPECT_EQ(std::string(dragged.files.begin(), dragged.files.end()),
              AppState().SearchRoot + "2009/山田家/A.WJL" + '\0');
    EXPECT_TRUE(dragged.picture.empty());
}

TEST_F(BrowserTests, SearchMessages)
{
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    CMessageRecorder recorder;

    // With a search root that holds no project, the result is told in the status line alone,
    // without a message box.
    driver.Click(IDC_BTN_SEARCH);
    EXPECT_EQ(driver.Text(IDC_ST_BAR), "該当物件は見つかりません。");
    EXPECT_TRUE(recorder.Messages().empty());

    // This folder is never created, so the root itself is missing. That case asks whether to set
    // the folder.
    AppState().SearchRoot = (Root() / "gone").string() + "/";
    // No declines the folder settings; no responder is waiting for that dialog here.
    recorder.QueueAnswer(IDNO);
    driver.Click(IDC_BTN_SEARCH);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, "物件データが見つかりません。\r\n物件フォルダの設定を行いますか？");
    EXPECT_EQ(recorder.Messages()[0].caption, "Vistabook");
}

TEST_F(BrowserTests, NumericFields)
{
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    CMessageRecorder recorder;
    struct Case {
        int id;
        const char* typed;
        bool accepted;
        const char* kept;
    };
    // Full-width digits are accepted and rewritten as "12", an empty field is accepted as it is,
    // and "1a" is refused but left in place for the user to correct.
    const Case cases[] = {
        {IDC_TXT_WIDTH, "１２", true, "12"},
        {IDC_TXT_HEIGHT + 1, "", true, ""},
        {IDC_TXT_APPEND, "1a", false, "1a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        driver.Type(c.id, c.typed);
        // The recorder collects across all cases, so each one compares with the count before its
        // own check.
        const size_t before = recorder.Messages().size();
        EXPECT_EQ(panel.CheckNumericField(c.id), c.accepted);
        EXPECT_EQ(driver.Text(c.id), c.kept);
        EXPECT_EQ(recorder.Messages().size(), before + (c.accepted ? 0 : 1));
    }
    EXPECT_EQ(recorder.Messages().back().text, "数値を指定してください。");
}

TEST_F(BrowserTests, ClosingAsksFirst)
{
    CMessageRecorder recorder;
    // After No the window has to stay. TearDown later calls DestroyWindow, which does not pass
    // through WM_CLOSE and so raises no second question.
    recorder.QueueAnswer(IDNO);
    m_form->SendMessage(WM_CLOSE);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, "Vistabookを終了しますか？");
    EXPECT_TRUE(m_form->IsWindowVisible());
}

}  // namespace

namespace {

TEST_F(BrowserTests, DisplaySettingsWriteTheTickedKindsOnOk)
{
    MakeYamada();
    CMainPanel& panel = m_form->Panel();
    // An empty request lists every project. The count of three below confirms that the first tree
    // item is 山田家.
    CDialogDriver(panel).Click(IDC_BTN_SEARCH);
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    ASSERT_EQ(panel.Sheet().GetCount(), 3);

    struct Case {
        int untick;        // entry whose box is cleared, -1 none
        UINT button;
        const char* mask;  // DispExValue afterwards
        int shown;         // thumbnails afterwards
        BYTE accepted;
    };
    // The cases share one form and one ini file, in this order. Cancel leaves 255; clearing entry
    // 7 gives 255 - 128 = 127 and keeps only the document; clearing entry 0 gives 255 - 1 = 254
    // and keeps the other two.
    const Case cases[] = {
        {7, IDCANCEL, "255", 3, 0},
        {7, IDOK, "127", 1, 1},
        {0, IDOK, "254", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        int height = 0;
        CDialogResponder responder;
        responder.Then(IDD_DISPSET, [&](CDialogDriver& d) {
            CRect window;
            d.Dialog().GetWindowRect(&window);
            // Taken while the dialog is open, since its window is gone once the command returns.
            height = window.Height();
            EXPECT_EQ(d.Text(IDC_CHK_DISP + 1), ".qdw");
            EXPECT_EQ(d.Text(IDC_LBL_DISP + 1), "(2D図面ファイル)");
            EXPECT_EQ(d.Text(IDC_CHK_DISP + 7), "その他");
            // Sets every box and not just the cleared one, so the mask does not depend on what the
            // previous case stored.
            for (int i = 0; i < 8; ++i) d.Dialog().CheckDlgButton(IDC_CHK_DISP + i, i == c.untick ? 0 : 1);
            d.Click(int(c.button));
        });
        m_form->SendMessage(WM_COMMAND, ID_MNU_SET2);
        // FormHeight works in twips, the window rectangle in pixels.
        EXPECT_EQ(height, CDisplaySettingsDlg::FormHeight(8) / kTwipsPerPixel);
        CString mask;
        ReadIniValue("Vistabook", "DispExValue", mask);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(AppState().DialogParameter, c.accepted);
        EXPECT_EQ(panel.Sheet().GetCount(), c.shown);
    }
}

TEST_F(BrowserTests, ProjectRootChosenInTheFolderDialog)
{
    const std::filesystem::path chosen = m_base / "projects";
    std::filesystem::create_directories(chosen);
    CDialogResponder responder;
    // The answers are used in the order queued: the first opening types a path and accepts, the
    // second cancels.
    responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
        d.Type(IDC_FOLDER_PATH, chosen.c_str());
        d.Click(IDOK);
    });
    responder.Then(IDD_BROWSE_FOLDER, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    m_form->SendMessage(WM_COMMAND, ID_MNU_SET1);
    // The path was typed without a closing slash; the program has to add it, as other code appends
    // folder names directly to SearchRoot.
    EXPECT_EQ(AppState().SearchRoot, chosen.string() + "/");
    CString written;
    ReadIniValue("Vistabook", "SearchRoot", written);
    EXPECT_EQ(written, chosen.string() + "/");
    m_form->SendMessage(WM_COMMAND, ID_MNU_SET1);
    // Cancelling the second dialog must keep the root chosen in the first.
    EXPECT_EQ(AppState().SearchRoot, chosen.string() + "/");
}

}  // namespace

namespace {

TEST_F(BrowserTests, AboutBoxShowsTheVersion)
{
    CDialogResponder responder;
    CString version, button;
    responder.Then(IDD_VERSION, [&](CDialogDriver& d) {
        // The texts are copied out here because the controls do not outlive the dialog; the checks
        // run after it has closed.
        version = d.Text(IDC_LBL_VER);
        button = d.Text(IDOK);
        d.Click(IDOK);
    });
    m_form->SendMessage(WM_COMMAND, ID_MNU_HELP1);
    EXPECT_EQ(version, "Version 1.0.0");
    EXPECT_EQ(button, "O K");
    EXPECT_EQ(responder.Pending(), 0);
}

}  // namespace

namespace {

TEST_F(BrowserTests, PresentationButtonOpensTheWorkbookMade)
{
    // The workbook and its pictures are put into the test's program folder before the wizard runs.
    // copy_file throws if one is absent, which fails the test at once.
    for (const char* name : {"base.xlsx", "base1.BMP", "base2.BMP", "base3.BMP", "base4.BMP"})
        std::filesystem::copy_file(std::filesystem::path(VISTABOOK_PROGRAM_DIR) / name, ProgramFolder() / name);
    MakeYamada();
    CMainPanel& panel = m_form->Panel();
    CDialogDriver driver(panel);
    // The output button stays disabled until a project is selected in the tree.
    EXPECT_FALSE(driver.IsEnabled(IDC_BTN_OUTPUT));
    driver.Type(IDC_CMB_REQUEST, "山田");
    driver.Click(IDC_BTN_SEARCH);
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    ASSERT_TRUE(driver.IsEnabled(IDC_BTN_OUTPUT));

    struct Case {
        int answer;               // to the offer to open the workbook
        size_t opened;
    };
    for (const Case c : {Case{IDNO, 0}, Case{IDYES, 1}}) {
        SCOPED_TRACE(c.answer);
        CDialogResponder responder;
        // Three steps forward and then the end button; the save dialog that follows is accepted
        // with the name it proposes.
        responder.Then(IDD_WIZ2, [](CDialogDriver& d) {
            for (int step = 0; step < 3; ++step) d.Click(IDC_WIZ_NEXT);
            d.Click(IDC_WIZ_END);
        });
        responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDOK); });
        CMessageRecorder recorder;
        recorder.QueueAnswer(c.answer);
        // Catches the request to open the workbook, so that the test can count it: none after No,
        // one after Yes.
        CShellOpenRecorder opened;
        driver.Click(IDC_BTN_OUTPUT);
        EXPECT_EQ(responder.Pending(), 0);
        ASSERT_EQ(opened.Opened().size(), c.opened);
        if (c.opened) EXPECT_EQ(LastPathPart(opened.Opened()[0]), "山田家2.xlsx");
        // The path must be cleared after either answer, so the next run starts without it.
        EXPECT_TRUE(AppState().CreatedWorkbookPath.empty());
    }
}

}  // namespace

namespace {

TEST(SplashTests, BrowserWindowShowsWhenTheSplashGoes)
{
    ASSERT_TRUE(AfxWinInit());
    bool done = false;
    auto* splash = new CSplashForm([&done] { done = true; });
    ASSERT_TRUE(splash->CreateSplash());
    // The handle is kept apart because the form is not touched again after the timer message; only
    // the handle is checked at the end.
    const HWND window = splash->m_hWnd;
    EXPECT_TRUE(AfxIsWindow(window));
    EXPECT_FALSE(done);
    CDialogDriver driver(*splash);
    EXPECT_EQ(driver.Text(IDC_SPLASH_VERSION), "Version 1.0.0");
    // The timer message is sent directly, so the test does not wait for the splash time to pass.
    splash->SendMessage(WM_TIMER, 1);
    // Destruction of the window is deferred to this call, so the callback and the dead handle are
    // checked after it.
    AfxDestroyPendingWindows();
    EXPECT_TRUE(done);
    EXPECT_FALSE(AfxIsWindow(window));
}

}  // namespace

namespace {

TEST_F(BrowserTests, SheetScrollsByRows)
{
    MakeProject("写真", "写真.wjl,佐藤,,,,,,,,,,,,,,");
    for (int i = 0; i < 9; ++i) WriteBmp(Root() / "写真" / ("p" + std::to_string(i) + ".bmp"), 8, 8, 0, 200, 0);
    CMainPanel& panel = m_form->Panel();
    CDialogDriver(panel).Click(IDC_BTN_SEARCH);
    panel.Tree().SelectItem(panel.Tree().GetRootItem());
    CThumbSheet& sheet = panel.Sheet();
    ASSERT_EQ(sheet.GetCount(), 9);
    ASSERT_TRUE(sheet.GetArrangement().scrollVisible);
    // Read from the arrangement and not written as a number, so the cases below hold for whatever
    // number of rows the sheet fits.
    const int maximum = sheet.GetArrangement().scrollMax;
    ASSERT_GT(maximum, 0);
    EXPECT_TRUE(sheet.GetArrangement().cells[0].visible);

    // The track below the thumb moves one row down; the first row leaves the sheet.
    const CRect bar = sheet.ScrollBarRect();
    sheet.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(bar.left + 5, bar.bottom - 3));
    EXPECT_EQ(sheet.GetScrollValue(), 1);
    EXPECT_FALSE(sheet.GetArrangement().cells[0].visible);

    struct Case {
        UINT key;
        int presses;
        int value;
    };
    // Page Down, Down, Up and Page Up, each starting where the last one stopped. Twenty presses
    // are more than nine thumbnails can have rows, so the value must stop at the maximum and at 0
    // and not run past them.
    const Case cases[] = {{0x22, 20, maximum}, {0x28, 1, maximum}, {0x26, 1, maximum - 1}, {0x21, 20, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) sheet.SendMessage(WM_KEYDOWN, c.key);
        EXPECT_EQ(sheet.GetScrollValue(), c.value) << c.key;
    }
}

}  // namespace
