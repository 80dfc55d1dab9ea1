// The template manager (1633): what a folder lists and in which order, the thumbnails, the description, the
// folder moves, the deletion of a template with its companions and the choice of a template.
#include "Dialog.h"
#include "panels/DlgTemplateManager.h"
#include "PanelFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 24-bit BMP file of width × height in one colour.
void WriteBmp(const fs::path& path, int width, int height)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16,
    // while 400 needs 1200 and gets no padding.
    const int stride = (width * 3 + 3) & ~3;
    // The 54 bytes are the 14-byte file header and the 40-byte info header. A 400 × 300 picture
    // takes 54 + 1200 * 300 = 360054 bytes.
    const int size = 54 + stride * height;
    std::vector<unsigned char> file(std::size_t(size), 0);
    // Values are written lowest byte first, as BMP requires. The colour 0x2080C0 thus becomes C0,
    // 80, 20, which is the blue, green, red order of a 24-bit pixel.
    const auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[std::size_t(at + i)] = (unsigned char)(value >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    // The fields are file size, start of the pixels, info header size, width, height and planes.
    // Header bytes not written stay 0, which for the compression field means uncompressed.
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, width, 4), put(22, height, 4), put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(54 + y * stride + x * 3, 0x2080C0, 3);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), size);
}

class TemplateManagerTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // mkdtemp writes the generated name over the X characters, so the pattern has to be a
        // writable array. Each test gets a folder of its own.
        char pattern[] = "/tmp/templates-XXXXXX";
        m_folder = mkdtemp(pattern);
        fs::create_directories(m_folder / "B");
        fs::create_directories(m_folder / "A");
        // X has companions with extensions in both cases, Y stands alone, keep.dat is not a
        // template, and Z is only found inside the subfolder A.
        for (const char* name : {"X.str", "X.wjl", "X.WJP", "Y.str", "keep.dat", "A/Z.str"})
            std::ofstream(m_folder / name) << "@TYPE@\n";
        WriteBmp(m_folder / "X.BMP", 400, 300);
        std::ofstream(m_folder / "X.txt") << "first\nsecond\n";
    }
    void TearDown() override
    {
        // With an error code remove_all reports failure without throwing for it, so the base
        // class's TearDown still runs.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        PanelTest::TearDown();
    }

    // The result is null when 4601 is not a list control; Items then returns an empty vector, and
    // the comparison in the test fails.
    static CListCtrl* List(CDialogDriver& d) { return dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601)); }
    static std::vector<CString> Items(CDialogDriver& d)
    {
        std::vector<CString> items;
        CListCtrl* list = List(d);
        for (int i = 0; list && i < list->GetItemCount(); ++i) items.push_back(list->GetItemText(i, 0));
        return items;
    }

    // A click (or double click) on the item as the user gives it.
    static void ClickItem(CDialogDriver& d, int item, UINT message = WM_LBUTTONDOWN)
    {
        CListCtrl* list = List(d);
        // The item is scrolled into view first, because a click on a point outside the visible
        // list would not reach it.
        list->EnsureVisible(item, FALSE);
        RECT cell{};
        ASSERT_TRUE(list->GetItemRect(item, &cell, LVIR_BOUNDS));
        // The item's rectangle is relative to the list, whereas Mouse is called with a point
        // relative to the dialog, so it is converted by way of the screen.
        list->ClientToScreen(&cell);
        d.Dialog().ScreenToClient(&cell);
        const POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        d.Mouse(message, at);
        // A plain click needs its button-up to be complete. A double click sends only its own
        // message, so a test gives an ordinary click before it.
        if (message == WM_LBUTTONDOWN) d.Mouse(WM_LBUTTONUP, at);
    }

    INT_PTR Run(CTemplateManagerDlg& dialog)
    {
        dialog.m_strFolder = m_folder.string().c_str();
        return dialog.DoModal();
    }

    fs::path m_folder;
};

TEST_F(TemplateManagerTest, SubfoldersComeFirstThenTemplatesWithTheirThumbnailsAndDescriptions)
{
    responder.Then(1633, [&](CDialogDriver& d) {
        // The order fixes the indexes used below: 0 and 1 are the folders, 2 is X and 3 is Y.
        // Names appear without their extension, and keep.dat is absent.
        EXPECT_EQ(Items(d), (std::vector<CString>{"A", "B", "X", "Y"}));
        EXPECT_EQ(d.Text(4001), m_folder.filename().string());
        int cx = 0, cy = 0;
        ASSERT_TRUE(List(d)->GetImageList(LVSIL_NORMAL)->GetImageSize(cx, cy));
        EXPECT_EQ(cx, 128);
        EXPECT_EQ(cy, 128);
        EXPECT_EQ(List(d)->GetImageList(LVSIL_NORMAL)->GetImageCount(), 4) << "every item has its thumbnail";
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "nothing chosen yet";
        EXPECT_FALSE(d.IsEnabled(4207));
        ClickItem(d, 2);
        EXPECT_TRUE(d.IsEnabled(IDOK));
        // The file holds bare line feeds; a multi-line edit control needs carriage return and line
        // feed, so the text comes back converted.
        EXPECT_EQ(d.Text(4101), "first\r\nsecond\r\n");
        ClickItem(d, 3);
        EXPECT_EQ(d.Text(4101), "") << "a template without a description shows none";
        d.Click(IDCANCEL);
    });
    CTemplateManagerDlg dialog;
    EXPECT_EQ(Run(dialog), IDCANCEL);

    responder.Then(1633, [&](CDialogDriver& d) {
        EXPECT_EQ(Items(d), (std::vector<CString>{"A", "B", "Y"})) << "a template with a variable part is left out";
        d.Click(IDCANCEL);
    });
    CTemplateManagerDlg partsHidden;
    // With this off X disappears because of its companion files, while Y, which has none, stays.
    partsHidden.m_bShowAll = FALSE;
    Run(partsHidden);
    EXPECT_EQ(responder.Pending(), 0);
}

TEST_F(TemplateManagerTest, OkOpensASubfolderAndATemplateThereEndsTheDialogWithIt)
{
    responder.Then(1633, [&](CDialogDriver& d) {
        ClickItem(d, 0);
        d.Click(IDOK);
        EXPECT_EQ(d.Text(4001), "A");
        EXPECT_EQ(Items(d), (std::vector<CString>{"Z"}));
        d.Click(4202);
        EXPECT_EQ(Items(d).size(), 4u) << "up again";
        ClickItem(d, 0);
        d.Click(IDOK);
        // The list now shows the folder A, so index 0 is the template Z and no longer a folder.
        // The double click on it ends the dialog as OK would.
        ClickItem(d, 0);
        ClickItem(d, 0, WM_LBUTTONDBLCLK);
    });
    CTemplateManagerDlg dialog;
    EXPECT_EQ(Run(dialog), IDOK);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(dialog.m_strTemplate, CString((m_folder / "A" / "Z.str").string()));
}

TEST_F(TemplateManagerTest, DeletingATemplateRemovesItsCompanionsWhateverTheirCaseAndNothingElse)
{
    responder.Then(1633, [&](CDialogDriver& d) {
        ClickItem(d, 2);
        // The answer is queued before the click, since the question comes up while the click is
        // being handled.
        messages.QueueAnswer(IDNO);
        d.Click(4207);
        EXPECT_TRUE(fs::exists(m_folder / "X.str")) << "No keeps it";
        messages.QueueAnswer(IDYES);
        d.Click(4207);
        // The list is read again after the deletion and nothing is chosen any more, which is why
        // the delete button is disabled.
        EXPECT_EQ(Items(d), (std::vector<CString>{"A", "B", "Y"}));
        EXPECT_FALSE(d.IsEnabled(4207));
        d.Click(IDCANCEL);
    });
    CTemplateManagerDlg dialog;
    Run(dialog);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[0], "テンプレート：\n\nX\n\nを削除します。よろしいですか？");
    for (const char* gone : {"X.str", "X.wjl", "X.WJP", "X.BMP", "X.txt"}) EXPECT_FALSE(fs::exists(m_folder / gone)) << gone;
    for (const char* kept : {"Y.str", "keep.dat", "A/Z.str"}) EXPECT_TRUE(fs::exists(m_folder / kept)) << kept;
}

TEST_F(TemplateManagerTest, GoingUpStopsAtTheRootAndAJumpToAMissingFolderStays)
{
    responder.Then(1633, [&](CDialogDriver& d) {
        // What the root folder holds depends on the machine, so the test compares the count with
        // itself before and after instead of with a fixed number.
        const std::size_t rootItems = Items(d).size();
        d.Click(4202);
        EXPECT_EQ(d.Text(4001), "/");
        EXPECT_EQ(Items(d).size(), rootItems);
        g_cSystemSettings.m_strStoneTemplateFolder = (m_folder / "missing/").string();
        d.Click(4203);
        EXPECT_EQ(d.Text(4001), "/") << "a folder that does not exist is not opened";
        d.Click(IDCANCEL);
    });
    // The script overwrites this global setting while the dialog runs, so it is saved before
    // DoModal and put back after it.
    const CString templates = g_cSystemSettings.m_strStoneTemplateFolder;
    CTemplateManagerDlg dialog;
    // The folder is set here directly because Run would replace it with the test's own folder.
    dialog.m_strFolder = "/";
    dialog.DoModal();
    g_cSystemSettings.m_strStoneTemplateFolder = templates;
    EXPECT_EQ(responder.Pending(), 0);
}

}  // namespace
