// The common dialogs driven by the scripted responder: file open and save with their checks, the
// folder browser with its callback, colours and the print setup.
#include "ColorDialog.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "FolderDialog.h"
#include "MessageService.h"
#include "PrintDialog.h"
#include "WindowWidget.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test a real folder with one file and an empty subfolder, a recorder for message boxes
// and a responder that plays the user. A test queues its answer before calling DoModal, because
// the dialog is driven from inside that call.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("kiravel-common-dialogs-" + std::to_string(::getpid()));
        fs::create_directories(folder / "sub");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a dialog looks for it.
        std::ofstream(folder / "stone.kvm") << "x";
        printer = AfxGetPrinterSettings();
    }
    void TearDown() override
    {
        // The printer settings are the process's: the next print job must not inherit a test's paper.
        AfxGetPrinterSettings() = printer;
        fs::remove_all(folder);
    }

    // The paths an open dialog of several files in the folder returns, answered by answer; stone.kvm and b.kvm
    // are there to pick.
    std::vector<std::string> OpenSeveral(const std::function<void(CDialogDriver&)>& answer)
    {
        std::ofstream(folder / "b.kvm") << "y";
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR);
        dialog.m_ofn.lpstrInitialDir = folder.string();
        responder.Then(IDD_FILE_OPEN, answer);
        std::vector<std::string> paths;
        // A cancelled dialog yields an empty vector, which no caller's expected list matches.
        if (dialog.DoModal() != IDOK) return paths;
        // GetNextPathName returns the path at pos and moves pos on; it becomes null after the last
        // one.
        for (POSITION pos = dialog.GetStartPosition(); pos;) paths.push_back(dialog.GetNextPathName(pos));
        return paths;
    }

    fs::path folder;
    // Copy of the settings from before the test, put back in TearDown.
    DEVMODE printer{};
    // Collects the message texts and supplies queued answers, so a message box does not wait for a
    // person.
    CMessageRecorder messages;
    CDialogResponder responder;
};

TEST(FileFilter, SplitsIntoTextAndPatterns)
{
    // Text and pattern alternate between single bars and a double bar ends the list, so four parts
    // make two pairs. A pattern part with several patterns, such as "*.png;*.jpg", stays in one
    // piece.
    const auto pairs = AfxSplitFileFilter("BMPﾌｧｲﾙ(*.bmp)|*.bmp|画像|*.png;*.jpg||");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<CString, CString>{"BMPﾌｧｲﾙ(*.bmp)", "*.bmp"}));
    EXPECT_EQ(pairs[1], (std::pair<CString, CString>{"画像", "*.png;*.jpg"}));
    EXPECT_TRUE(AfxSplitFileFilter(nullptr).empty());
}

TEST_F(CommonDialogTest, OpenRefusesMissingFilesAndTakesNamesInTheBrowsedFolder)
{
    CFileDialog dialog(TRUE, "kvm", nullptr, OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR, "モデル(*.kvm)|*.kvm||");
    dialog.m_ofn.lpstrInitialDir = folder.string();
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, "missing");
        d.Click(IDOK);
        // The refusal leaves the dialog open with one message shown, so the same answer can go on
        // to type another name.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_NE(messages.Texts()[0].Find("ファイルが見つかりません。"), -1);
        d.Type(IDC_FILE_NAME, "stone");   // the default extension completes it
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), (folder / "stone.kvm").string());
    EXPECT_EQ(dialog.GetFileExt(), "kvm");
    EXPECT_EQ(dialog.GetFileTitle(), "stone");
    // The folder comes back without a trailing separator.
    EXPECT_EQ(dialog.GetFolderPath(), folder.string());
}

TEST_F(CommonDialogTest, ANameWithoutExtensionGetsTheChosenTypesElseTheDefaultOne)
{
    // One run of the save dialog: the default extension and filter it is built with, the type
    // picked, the name typed and the file name expected back.
    struct Case {
        const char* defExt;
        const char* filter;
        int type;   // chosen in the box; -1 leaves the first
        const char* typed;
        const char* saved;
    };
    // Types are chosen by zero-based index: 0 is the kvm type, 1 the images, 2 the wildcard.
    const char* const kTypes = "モデル(*.kvm)|*.kvm|画像|*.png;*.jpg|すべて|*.*||";
    const Case kCases[] = {
        {"kvm", kTypes, -1, "a", "a.kvm"},
        {"kvm", kTypes, 1, "b", "b.png"},     // the first pattern of the chosen type
        {"kvm", kTypes, 2, "c", "c.kvm"},     // a wildcard type names none: the default one
        {"kvm", kTypes, 1, "d.txt", "d.txt"}, // a typed extension stays
        {".str", nullptr, -1, "e", "e.str"},  // a default one given with its dot
        {nullptr, nullptr, -1, "f", "f"},
    };
    for (const Case& c : kCases) {
        // Built anew for each case, so a type or name chosen in one case cannot carry over to the
        // next.
        CFileDialog dialog(FALSE, c.defExt, nullptr, OFN_NOCHANGEDIR, c.filter);
        dialog.m_ofn.lpstrInitialDir = folder.string();
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            if (c.type >= 0) d.Choose(IDC_FILE_TYPE, c.type);
            d.Type(IDC_FILE_NAME, c.typed);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dialog.GetPathName(), (folder / c.saved).string()) << c.typed;
    }
}

TEST_F(CommonDialogTest, TheBrowsersShowInsideTheirDialogs)
{
    auto expectBrowserInside = [](CDialogDriver& d) {
        QWidget* window = AfxWidgetOf(d.Dialog().m_hWnd);
        const auto* browser = window->findChild<QFileDialog*>();
        ASSERT_NE(browser, nullptr);
        // A QFileDialog is normally a window of its own; here it has to be a plain child widget of
        // the dialog.
        EXPECT_FALSE(browser->isWindow());
        // Asks whether the browser would show if its window were shown, so the result does not
        // depend on the window being on screen.
        EXPECT_TRUE(browser->isVisibleTo(window));
        d.Click(IDCANCEL);
    };
    CFileDialog dialog(FALSE, "kvm", nullptr, OFN_NOCHANGEDIR, "モデル(*.kvm)|*.kvm||");
    responder.Then(IDD_FILE_SAVE, expectBrowserInside);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    BROWSEINFO info;
    info.lpszTitle = "フォルダを選択してください";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    responder.Then(IDD_BROWSE_FOLDER, expectBrowserInside);
    // Cancelling the folder browser returns no item, so there is nothing to free.
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
}

TEST_F(CommonDialogTest, SaveAsksBeforeOverwritingAndAFolderNameOpensTheFolder)
{
    // The dialog is given a full path but shows only the file name, having moved to the folder
    // that holds it.
    CFileDialog dialog(FALSE, "kvm", (folder / "stone.kvm").string().c_str(), OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                       "モデル(*.kvm)|*.kvm||");
    // Answers are used in the order queued: No goes to the first OK, Yes to the last. The OK on
    // "sub" opens a folder and asks nothing, which is why exactly two messages are expected.
    messages.QueueAnswer(IDNO);
    messages.QueueAnswer(IDYES);
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FILE_NAME), "stone.kvm");
        d.Click(IDOK);   // No: the dialog stays
        d.Type(IDC_FILE_NAME, "sub");
        d.Click(IDOK);   // into the folder
        EXPECT_EQ(d.Text(IDC_FILE_NAME), "");
        // Relative to the folder just opened, so ".." leads back to the file. The path returned is
        // the plain one, without "sub/.." in it.
        d.Type(IDC_FILE_NAME, "../stone.kvm");
        d.Click(IDOK);   // Yes
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(dialog.GetPathName(), (folder / "stone.kvm").string());
}

TEST_F(CommonDialogTest, MultipleQuotedNamesComeBackInOrder)
{
    const std::vector<std::string> paths = OpenSeveral([&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, "\"stone.kvm\" \"b.kvm\"");
        d.Click(IDOK);
    });
    // The order is the typed one; sorted by name, b.kvm would come first.
    EXPECT_EQ(paths, (std::vector<std::string>{(folder / "stone.kvm").string(), (folder / "b.kvm").string()}));
}

TEST_F(CommonDialogTest, FilesPickedTogetherInTheBrowserAreOpenedTogether)
{
    const std::vector<std::string> paths = OpenSeveral([&](CDialogDriver& d) {
        // Qt gives the file list inside its non-native file dialog this object name, so the lookup
        // depends on the browser being Qt's own widget.
        auto* list = AfxWidgetOf(d.Dialog().m_hWnd)->findChild<QAbstractItemView*>(u"listView"_qs);
        ASSERT_NE(list, nullptr);
        // The cast holds only if the view works directly on the file system model; pick needs that
        // model to turn a path into an index.
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Makes a file current and changes the selection in one step, as a mouse click does. Rows
        // extends the change to all columns of the file's row.
        const auto pick = [&](const char* name, QItemSelectionModel::SelectionFlags how) {
            list->selectionModel()->setCurrentIndex(model->index(QString::fromStdString((folder / name).string())),
                                                    how | QItemSelectionModel::Rows);
        };
        pick("stone.kvm", QItemSelectionModel::ClearAndSelect);
        EXPECT_EQ(d.Text(IDC_FILE_NAME), "stone.kvm");
        pick("b.kvm", QItemSelectionModel::Select);   // Ctrl+click
        // One file shows as a bare name; from two on, each name is quoted, the same form a user
        // can type.
        EXPECT_EQ(d.Text(IDC_FILE_NAME), "\"stone.kvm\" \"b.kvm\"");
        d.Click(IDOK);
    });
    EXPECT_EQ(paths, (std::vector<std::string>{(folder / "stone.kvm").string(), (folder / "b.kvm").string()}));
}

// Callback of the folder browser; data is the lParam of the BROWSEINFO. Once the browser reports
// that it is ready, it asks for the start folder to be selected. TRUE says that data points to a
// path string and not to an item list.
int SelectStart(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED) SendMessage(window, BFFM_SETSELECTION, TRUE, data);
    return 0;
}

TEST_F(CommonDialogTest, FolderBrowserSelectsTheStartFolderThroughItsCallback)
{
    // Must outlive both browser calls, since lParam carries only a pointer to its characters.
    const std::string start = (folder / "sub").string();
    BROWSEINFO info;
    info.lpszTitle = "フォルダを選択してください";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SelectStart;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
        // The path is already filled in when the answer runs, so the callback's selection took
        // effect before any input.
        EXPECT_EQ(d.Text(IDC_FOLDER_PATH), start);
        d.Click(IDOK);
    });
    LPITEMIDLIST item = SHBrowseForFolder(&info);
    ASSERT_NE(item, nullptr);
    char path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDList(item, path));
    EXPECT_EQ(std::string(path), start);
    // The caller owns the returned item and frees it with the COM allocator.
    CoTaskMemFree(item);

    // The same info serves again, callback included; only the answer differs.
    responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
}

// Starts from 10, 20, 30 and changes red and blue only. Green keeps its 20, and the 300 typed for
// blue ends up as 255.
TEST_F(CommonDialogTest, ColourComesFromTheThreeParts)
{
    CColorDialog dialog(RGB(10, 20, 30));
    responder.Then(IDD_CHOOSE_COLOR, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_COLOR_GREEN), "20");
        d.Type(IDC_COLOR_RED, "255");
        d.Type(IDC_COLOR_BLUE, "300");   // kept within 0-255
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(255, 20, 255));
}

TEST_F(CommonDialogTest, PrintSetupStoresThePaperAndOrientation)
{
    // Starts from blank settings, so the portrait check below does not depend on the printer set
    // up on the machine.
    AfxGetPrinterSettings() = DEVMODE{};
    CPrintDialog dialog(TRUE);
    responder.Then(IDD_PRINT_SETUP, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PORTRAIT), 1);
        d.Choose(IDC_PAPER_SIZE, 1);
        d.Click(IDC_LANDSCAPE);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The dialog writes its result into the process-wide settings, so the test reads them there
    // and not from the dialog. Entry 1 of the paper box is A3.
    EXPECT_EQ(AfxGetPrinterSettings().dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(AfxGetPrinterSettings().dmOrientation, DMORIENT_LANDSCAPE);
    CPrintDialog pages(FALSE);
    // Without the setup flag DoModal returns -1, which is neither IDOK nor IDCANCEL, and no answer
    // is queued for it.
    EXPECT_EQ(pages.DoModal(), -1);
}

}  // namespace
