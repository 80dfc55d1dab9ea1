// The catalogue browser on catalogues the tests build under a fresh data folder, through the bump
// kind: groups from leaf folders, items by extension, thumbnails and pictures, the choice followed by
// clicks and keys alike, OK with its scale, deleting items and groups, and the files it cannot read.
#include "LwRender/settings/CatalogFolders.h"
#include "DialogResponder.h"
#include "Helper.h"
#include "ImageBitmap.h"
#include "MessageService.h"
#include "PopupMenuChooser.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderDataSettings.h"
#include "SettingsFixture.h"
#include "commands/StoneAttributeCommand.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Control ids in the panel's template: the list of items, which ListOf fetches as a CListCtrl, and
// the tree of groups, fetched as a CTreeCtrl.
constexpr int kList = 6089;
constexpr int kGroups = 6090;

// Gives each test a data folder of its own and drives the real panel through it. A test writes
// item files below Kind(), queues an answer for the dialog's template with the responder, and then
// calls DoModal, which runs that answer while the panel is open. So expectations inside an answer
// see the live controls, and those after Run see what the panel left in its members. The texts of
// message boxes collect in messages, which a test that loops over cases clears at the start of
// each round.
class CatalogPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_root = FreshTestFolder("catalog");
        // Both globals are kept before they are overwritten, because TearDown has to put them back
        // for the tests that follow in the same process.
        m_previousData = g_strDataFolder;
        g_strDataFolder = m_root.string().c_str();
        // The preview's picture file has a fixed name in the temporary folder: a folder of the test's own keeps
        // tests that run beside it off the file.
        m_previousTemp = GetTempFolder();
        SetTempFolder(m_root.string().c_str());
    }
    // Runs after a failed ASSERT too. The globals are put back before the folder goes, so they do
    // not end up naming a deleted folder.
    void TearDown() override
    {
        SetTempFolder(m_previousTemp.c_str());
        g_strDataFolder = m_previousData;
        fs::remove_all(m_root);
    }

    // Has to agree with what CatalogKindFolder gives while g_strDataFolder is m_root, since the
    // tests write here and the panel and the listing functions read there.
    fs::path Kind() const { return m_root / "Catalog" / kCatalogBump; }

    // A bump item of the scale in the group folder, with a grey picture.
    void AddItem(const fs::path& group, const std::string& file, float scale, int preset = 0)
    {
        AddItemFile(group, file, scale, preset);
        // The picture belongs to the item by its stem alone: "x.MAT" gets "x.bmp" beside it.
        AddPicture(group / (fs::path(file).stem().string() + ".bmp"), RGB(128, 128, 128));
    }
    // The item without a picture, for tests that supply their own or a broken one. It makes the
    // group folder when needed, and as a void helper its ASSERT leaves only the helper, so the
    // test goes on with the failure recorded.
    void AddItemFile(const fs::path& group, const std::string& file, float scale, int preset = 0)
    {
        fs::create_directories(group);
        CRenderMaterialPropertyBump bump;
        bump.type = CRenderMaterialPropertyBump::kRough;
        bump.scale = scale;
        // The stem also becomes the stored name, which lets a test tell from panel.m_property.name
        // which item was loaded last.
        bump.name = fs::path(file).stem().string().c_str();
        ASSERT_TRUE(bump.Save((group / file).string().c_str()));
        // Appended once Save has written the file, as one more key and value separated by a tab.
        // An item carrying it is one the panel refuses to delete.
        if (preset) std::ofstream((group / file).string(), std::ios::app) << "preset\t1\r\n";
    }

    // A picture of one colour, BMP, JPEG, PNG or TIFF by the name's extension.
    static void AddPicture(const fs::path& path, COLORREF colour, int size = 32)
    {
        // Rows of a DIB are padded to a multiple of four bytes: 32 pixels take 96 and need no
        // padding, while 5 pixels take 15 and get a stride of 16.
        const int stride = (size * 3 + 3) & ~3;
        std::vector<BYTE> bits(std::size_t(stride * size), 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                BYTE* pixel = bits.data() + y * stride + x * 3;
                // 24-bit DIB pixels are stored blue first, the reverse of the order in RGB().
                pixel[0] = GetBValue(colour);
                pixel[1] = GetGValue(colour);
                pixel[2] = GetRValue(colour);
            }
        CImageBitmap image;
        ASSERT_TRUE(image.SetDib(size, size, bits));
        // The extension is compared with its case, and any that is not listed here is written as a
        // BMP.
        if (path.extension() == ".jpg") ASSERT_TRUE(image.SaveJpeg(path.string().c_str(), 95, TRUE));
        else if (path.extension() == ".png") ASSERT_TRUE(image.SavePng(path.string().c_str()));
        else if (path.extension() == ".tif") ASSERT_TRUE(image.SaveTiff(path.string().c_str()));
        else ASSERT_TRUE(image.SaveBmp(path.string().c_str()));
    }

    // Runs a bump panel with the answer, which must end it; the panel's result.
    int Run(CRenderCatalogPanel_Bump& panel, const std::function<void(CDialogDriver&)>& answer)
    {
        // Queued before DoModal, which does not return until the answer has closed the panel. An
        // answer for any further dialog has to be queued before the click that opens it.
        responder.Then(1406, answer);
        return int(panel.DoModal());
    }

    // The texts in row order, so a comparison with the result checks the sorting as well as the
    // contents.
    static std::vector<std::string> Labels(CListCtrl& list)
    {
        std::vector<std::string> labels;
        for (int row = 0; row < list.GetItemCount(); ++row) labels.push_back(std::string(list.GetItemText(row, 0)));
        return labels;
    }

    // The colour at the middle of the row's thumbnail; white outside the list's picture.
    static COLORREF ThumbnailMiddle(CListCtrl& list, int row)
    {
        CRect icon;
        // No rectangle means there is no such row; white then makes the colour comparison fail
        // without reading outside the pixels.
        if (!list.GetItemRect(row, &icon, LVIR_ICON)) return RGB(255, 255, 255);
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(list.m_hWnd, &width, &height);
        // Pixels lie row after row from the top. An icon from (10,20) to (42,52) in a window 200
        // wide has its middle at (26,36), which is index 36 * 200 + 26 = 7226.
        const std::size_t at = std::size_t((icon.top + icon.bottom) / 2 * width + (icon.left + icon.right) / 2);
        // A middle below the window gives an index past the end. One above it is negative and
        // wraps to a huge value in the cast, so this one comparison catches both.
        return at < pixels.size() ? pixels[at] : RGB(255, 255, 255);
    }

    // Clicks the row's thumbnail.
    static void ClickRow(CDialogDriver& d, CListCtrl& list, int row)
    {
        // The rectangle is in the list's client coordinates and nothing is scrolled, so the row
        // has to be in view. Press and release go to the same point, which makes a click and not a
        // drag.
        CRect icon;
        ASSERT_TRUE(list.GetItemRect(row, &icon, LVIR_ICON));
        const CPoint at((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
        d.MouseOn(list, WM_LBUTTONDOWN, at);
        d.MouseOn(list, WM_LBUTTONUP, at);
    }

    fs::path m_root;
    CString m_previousData;
    CString m_previousTemp;
    // Each test has a fixture object of its own, so answers left over from one test cannot reach
    // the dialogs of the next.
    CDialogResponder responder;
    CMessageRecorder messages;
};

// The list control of the running panel.
CListCtrl& ListOf(CRenderCatalogPanel& panel)
{
    // Works only while the panel's window exists, so it is called from inside an answer and not
    // before or after DoModal.
    return *static_cast<CListCtrl*>(panel.GetDlgItem(kList));
}

// Only folders without subfolders become groups, named by their path below the kind folder with
// "-" between the parts. The kind folder and "a" both have subfolders, so neither is a group and
// root.mat is not listed.
TEST_F(CatalogPanelTest, LeafFoldersAreGroupsAndMatFilesAreItems)
{
    // The extension counts in either case, while x.mat.bak below ends in .bak and is no item.
    AddItem(Kind() / "a" / "b", "x.MAT", 1);
    AddItem(Kind() / "a" / "b", "Y.mat", 1);
    AddItem(Kind() / "a" / "b", "w.mat", 1);
    std::ofstream((Kind() / "a" / "b" / "x.mat.bak").string()) << "name\tx\r\n";
    AddItem(Kind() / "a" / "c", "z.mat", 1);
    AddItem(Kind(), "root.mat", 1);
    const std::vector<CatalogGroup> groups = ListCatalogGroups(CatalogKindFolder(kCatalogBump));
    std::vector<std::string> names;
    for (const CatalogGroup& group : groups) names.push_back(std::string(group.name));
    EXPECT_EQ(names, (std::vector<std::string>{"a-b", "a-c"}));
    ASSERT_EQ(groups.size(), 2u);
    // The empty last part gives the expected path a closing separator. Path comparison tells "b"
    // from "b/", so this also pins that a group's folder ends in one.
    EXPECT_EQ(fs::path(std::string(groups[0].folder)), Kind() / "a" / "b" / "");

    CRenderCatalogPanel_Bump panel;
    EXPECT_EQ(Run(panel, [&](CDialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "凹凸ｻﾝﾌﾟﾙ");
                  // Sorted without regard to case: by character codes "Y" would come before "w".
                  EXPECT_EQ(Labels(ListOf(panel)), (std::vector<std::string>{"w", "x", "Y"}));
                  // Opening the panel chooses no item, so there is nothing yet for OK to take.
                  EXPECT_FALSE(d.IsEnabled(IDOK));
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
}

// File names on disk are CP932 bytes, while the names shown are compared with the literals of this
// source. A folder whose bytes are not valid CP932 is left out without stopping the listing of the
// others.
TEST_F(CatalogPanelTest, NamesInCp932AreReadAndOthersSkipped)
{
    const std::string sjisGroup = "\x90\xCE";   // "石" in CP932
    AddItem(Kind() / sjisGroup, "\x8D\xBB.mat", 1);   // "砂"
    AddItem(Kind() / "\xFF\xFE", "lost.mat", 1);
    std::vector<std::string> names;
    std::vector<CatalogItem> items;
    for (const CatalogGroup& group : ListCatalogGroups(CatalogKindFolder(kCatalogBump))) {
        names.push_back(std::string(group.name));
        // Each round replaces the items of the one before, which is enough because the check below
        // allows one group only.
        items = ListCatalogItems(group.folder);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"石"}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].title, "砂");
    // The title is converted for display, but base has to keep a form that still opens the file;
    // adding the extension to it must name the item on disk.
    EXPECT_TRUE(fs::exists(std::string(items[0].base) + ".mat"));
}

// With two pictures of the same stem the colours tell which one is used: the red BMP in the list,
// the blue JPEG once the item is taken.
TEST_F(CatalogPanelTest, TheThumbnailIsTheBmpAndThePreviewAndOkTakeTheJpeg)
{
    const fs::path group = Kind() / "g";
    AddItemFile(group, "x.mat", 3);
    AddPicture(group / "x.bmp", RGB(255, 0, 0));
    AddPicture(group / "x.jpg", RGB(0, 0, 255));
    CRenderCatalogPanel_Bump panel;
    EXPECT_EQ(Run(panel, [&](CDialogDriver& d) {
                  CListCtrl& list = ListOf(panel);
                  EXPECT_EQ(ThumbnailMiddle(list, 0), RGB(255, 0, 0));
                  ClickRow(d, list, 0);
                  EXPECT_TRUE(d.IsEnabled(IDOK));
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(fs::path(std::string(panel.m_strSelectedPath)), group / "x.jpg");
    // The scale field is left as the panel filled it, so the item's own 3 comes through unchanged.
    EXPECT_EQ(panel.m_property.scale, 3.0f);
    EXPECT_EQ(panel.m_property.secondText, "g");
}

// The panel with its preview in reach.
class PanelWithPreview : public CRenderCatalogPanel_Bump {
public:
    using CRenderCatalogPanel_Bump::m_pPreview;
};

// The channels' differences added up (a JPEG is lossy).
int ColourDistance(COLORREF a, COLORREF b)
{
    // The channels are bytes that widen to int before the subtraction, so a negative difference
    // does not wrap. (20,40,220) against (22,39,216) gives 2 + 1 + 4 = 7, within the 12 the test
    // below allows.
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// An item whose only picture is a JPEG, PNG or TIFF shows it as its thumbnail and, chosen, in the preview;
// OK takes that picture.
TEST_F(CatalogPanelTest, APictureOfEachTextureKindIsTheThumbnailAndThePreview)
{
    // Red and blue lie far apart, so a reader that swaps them is caught: the distance would be 200
    // + 0 + 200 = 400.
    const COLORREF blue = RGB(20, 40, 220);
    for (const char* ending : {".jpg", ".png", ".tif"}) {
        SCOPED_TRACE(ending);
        // Without this the picture of the previous round would still lie beside the item and could
        // be the one that is shown.
        fs::remove_all(Kind());
        const fs::path group = Kind() / "g";
        AddItemFile(group, "x.mat", 1);
        AddPicture(group / (std::string("x") + ending), blue);
        messages.Clear();
        PanelWithPreview panel;
        EXPECT_EQ(Run(panel, [&](CDialogDriver& d) {
                      CListCtrl& list = ListOf(panel);
                      EXPECT_LE(ColourDistance(ThumbnailMiddle(list, 0), blue), 12) << "the thumbnail";
                      ClickRow(d, list, 0);
                      // The click only chooses the item; the preview gets its turn to draw when
                      // messages are handled, so they are pumped before its state and pixels are
                      // read.
                      for (int i = 0; i < 3; ++i) AfxPumpMessage();
                      EXPECT_EQ(panel.m_pPreview->upToDate, 1);
                      int width = 0, height = 0;
                      const std::vector<COLORREF> pixels = AfxGrabWindowPixels(panel.m_pPreview->m_hWnd, &width, &height);
                      // Makes sure the grab is complete, and with the width check that the middle
                      // pixel's index below lies inside it.
                      ASSERT_EQ(pixels.size(), std::size_t(width) * std::size_t(height));
                      ASSERT_GT(width, 0);
                      EXPECT_LE(ColourDistance(pixels[std::size_t(height / 2 * width + width / 2)], blue), 12)
                          << "the preview";
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(fs::path(std::string(panel.m_strSelectedPath)), group / (std::string("x") + ending));
    }
}

// The typed value multiplies the item's own scale of 3, so 2 gives 6 and 1e3 gives 3000. Text that
// is not a number as a whole, such as 1,5 or 12mm, gets a different message from a number that is
// zero or below.
TEST_F(CatalogPanelTest, OkTakesOnlyAScaleAboveZero)
{
    AddItem(Kind() / "g", "x.mat", 3);
    struct Case {
        const char* typed;
        const char* told;   // empty: the panel closes
        float scale;
    };
    const char* const aboveZero = "倍率に０より大きい値を指定してください。";
    const char* const noNumber = "「倍率」に数値を入力してください。";
    const Case cases[] = {
        {"0", aboveZero, 0},    {"-1", aboveZero, 0},   {"-3.5", aboveZero, 0}, {"abc", noNumber, 0},
        {"1,5", noNumber, 0},   {"12mm", noNumber, 0},  {"", noNumber, 0},      {"nan", noNumber, 0},
        {"2", "", 6.0f},        {"1e3", "", 3000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        // A new panel for each case, so that a scale taken in one round cannot be multiplied again
        // in the next.
        CRenderCatalogPanel_Bump panel;
        const bool closes = !*c.told;
        const int result = Run(panel, [&](CDialogDriver& d) {
            ClickRow(d, ListOf(panel), 0);
            d.Type(8030, c.typed);
            d.Click(IDOK);
            // A refused OK leaves the panel open, so the answer has to end it itself; an accepted
            // one has closed it already and must not be followed by another click.
            if (!closes) {
                EXPECT_EQ(messages.Texts(), std::vector<CString>{c.told});
                d.Click(IDCANCEL);
            }
        });
        EXPECT_EQ(result, closes ? IDOK : IDCANCEL);
        // Looked at only after an accepted OK. The products are whole numbers a float holds
        // exactly, so plain equality will do.
        if (closes) EXPECT_EQ(panel.m_property.scale, c.scale);
    }
}

// The keyboard has to move the panel's choice along with the list's selection. If it did not, the
// delete button would still act on "a", the item clicked, and not on "b", the one reached by key.
TEST_F(CatalogPanelTest, TheKeysChooseAsAClickDoesAndDeleteTakesTheItemChosenLast)
{
    const fs::path group = Kind() / "g";
    AddItem(group, "a.mat", 1);
    AddItem(group, "b.mat", 2);
    CRenderCatalogPanel_Bump panel;
    Run(panel, [&](CDialogDriver& d) {
        CListCtrl& list = ListOf(panel);
        ClickRow(d, list, 0);
        // Choosing an item loads it into m_property at once, before any OK, which is how the test
        // follows the choice.
        EXPECT_EQ(panel.m_property.name, "a");
        // The arrow key goes to the window with the focus, so the list must have it first.
        list.SetFocus();
        d.Key(VK_RIGHT);
        EXPECT_EQ(panel.m_property.name, "b");
        d.Click(6077);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(Labels(list), std::vector<std::string>{"a"});
        // After a deletion no item is chosen, so OK is off although "a" is still listed.
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(fs::exists(group / "a.mat"));
    EXPECT_FALSE(fs::exists(group / "b.mat"));
    // The picture goes with the item file; left behind, it would keep the folder from being empty.
    EXPECT_FALSE(fs::exists(group / "b.bmp"));
}

// Each refusal has its own message and leaves the disk as it was. Button 6077 deletes the chosen
// item and 6078 the chosen group.
TEST_F(CatalogPanelTest, DeletionsThatMayNotOrCannotHappenAreTold)
{
    struct Case {
        const char* name;
        int preset;
        bool blockFile;   // the item file becomes a folder with something in it after the choice
        int button;
        std::vector<CString> told;
        bool itemStays;
    };
    const Case cases[] = {
        {"a preset item", 1, false, 6077, {"プリセットされたアイテムは削除できません"}, true},
        {"an item file that will not go", 0, true, 6077, {"アイテムの削除に失敗しました"}, true},
        {"a group that still holds items", 0, false, 6078, {"アイテムの残っているグループは削除できません"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Kind());
        messages.Clear();
        const fs::path group = Kind() / "g";
        AddItem(group, "x.mat", 1, c.preset);
        CRenderCatalogPanel_Bump panel;
        Run(panel, [&](CDialogDriver& d) {
            ClickRow(d, ListOf(panel), 0);
            if (c.blockFile) {
                // Done after the click because choosing reads the item file. A folder that is not
                // empty cannot be removed as a file, so the deletion fails when the button is
                // pressed.
                fs::remove(group / "x.mat");
                fs::create_directories(group / "x.mat" / "inside");
            }
            d.Click(c.button);
            EXPECT_EQ(messages.Texts(), c.told);
            d.Click(IDCANCEL);
        });
        // Something of that name is enough here: in the blocked case it is the folder that is
        // found, not the item file.
        EXPECT_EQ(fs::exists(group / "x.mat"), c.itemStays);
    }
}

// "empty" sorts before "full", so it is the group the panel opens on and the one the button
// removes. The choice then passes to the group that is left and its items fill the list.
TEST_F(CatalogPanelTest, AnEmptyGroupIsRemoved)
{
    AddItem(Kind() / "full", "x.mat", 1);
    fs::create_directories(Kind() / "empty");
    CRenderCatalogPanel_Bump panel;
    Run(panel, [&](CDialogDriver& d) {
        auto* groups = static_cast<CTreeCtrl*>(panel.GetDlgItem(kGroups));
        ASSERT_EQ(groups->GetItemText(groups->GetRootItem()), "empty");
        EXPECT_EQ(ListOf(panel).GetItemCount(), 0);
        d.Click(6078);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(groups->GetCount(), 1u);
        EXPECT_EQ(Labels(ListOf(panel)), std::vector<std::string>{"x"});
        d.Click(IDCANCEL);
    });
    EXPECT_FALSE(fs::exists(Kind() / "empty"));
}

// A broken picture and a missing item file are treated differently. The first is told when the
// list is filled but leaves the item usable; the second stops the item from being chosen.
TEST_F(CatalogPanelTest, FilesThatCannotBeReadLeaveOkDisabledAndThePropertyAsItWas)
{
    const fs::path group = Kind() / "g";
    AddItem(group, "gone.mat", 5);
    AddItemFile(group, "garbled.mat", 1);
    std::ofstream((group / "garbled.bmp").string()) << "BM not a picture";
    CRenderCatalogPanel_Bump panel;
    Run(panel, [&](CDialogDriver& d) {
        EXPECT_EQ(messages.Texts(), std::vector<CString>{FormatString("LoadBitmapFile Error! : %s", (group / "garbled.bmp").c_str())});
        CListCtrl& list = ListOf(panel);
        // Rows are sorted by name, so garbled is row 0 and gone is row 1, though they were added
        // the other way round.
        ClickRow(d, list, 0);   // garbled
        EXPECT_TRUE(d.IsEnabled(IDOK));
        fs::remove(group / "gone.mat");   // taken away while the panel shows it
        ClickRow(d, list, 1);
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // The failed load must not leave a half-read property behind: the one chosen before stays,
        // and only OK is turned off.
        EXPECT_EQ(panel.m_property.name, "garbled");
        d.Click(IDCANCEL);
    });
}

// The check mark comes from the width alone: 60 still counts as small and 61 is already medium.
// The second half chooses small from the list's context menu and expects the icons to be made anew
// at that size.
TEST_F(CatalogPanelTest, TheThumbnailSizeMenuChecksBySizeAndRefillsAtTheChosenOne)
{
    struct Case {
        int width;
        UINT checked;
    };
    for (const Case& c : {Case{120, CRenderCatalogPanel::kLargeIcons}, Case{90, CRenderCatalogPanel::kMediumIcons},
                          Case{61, CRenderCatalogPanel::kMediumIcons}, Case{60, CRenderCatalogPanel::kSmallIcons}})
        EXPECT_EQ(CRenderCatalogPanel::SizeCommandOf(c.width), c.checked) << c.width;

    AddItem(Kind() / "g", "x.mat", 1);
    CRenderCatalogPanel_Bump panel;
    CPopupMenuChooser chooser;
    // Queued before the menu opens, because the menu waits for its choice while the message is
    // being sent.
    chooser.Then(CRenderCatalogPanel::kSmallIcons);
    Run(panel, [&](CDialogDriver& d) {
        CListCtrl& list = ListOf(panel);
        panel.SendMessage(WM_CONTEXTMENU, WPARAM(list.m_hWnd), MAKELPARAM(10, 10));
        d.Pump();
        // Nothing pending proves that the menu did open and took the choice; the sizes below could
        // otherwise be there for another reason.
        EXPECT_EQ(chooser.Pending(), 0);
        EXPECT_EQ(panel.m_nItemWidth, 60);
        EXPECT_EQ(panel.m_nSpaceHeight, 32);
        CRect icon;
        ASSERT_TRUE(list.GetItemRect(0, &icon, LVIR_ICON));
        EXPECT_EQ(icon.Width(), 60);
        d.Click(IDCANCEL);
    });
}

// ---- the colour kind's template mode ------------------------------------------------------------------------

class TemplateOwner : public CStoneAttributeCommand {
public:
    // The command with nothing added. The panel reaches it through m_pOwner, takes the mode from
    // m_nCatalogMode and leaves the name of a registered item in m_strCatalogItem.
    TemplateOwner() : CStoneAttributeCommand(37001) {}
};

// Runs the same panel twice, first in the plain mode and then as templates, where adding and
// editing both go through the registration dialog 1533. Neither ends the panel, so the whole
// exchange takes place inside one answer.
TEST_F(CatalogPanelTest, TheColourTemplatesRegisterTheWorkingColourOnAPictureAndEditAChosenOne)
{
    const fs::path group = m_root / "Catalog" / kCatalogColour / "家紋";
    // Registration stores into a group that exists, so the folder has to be there before the panel
    // lists the groups.
    fs::create_directories(group);
    const fs::path crest = m_root / "crest.bmp";
    AddPicture(crest, RGB(0, 0, 0));
    TemplateOwner owner;

    // Outside template mode the buttons are not offered.
    {
        CRenderCatalogPanel_Color panel;
        panel.m_pOwner = &owner;
        responder.Then(1406, [](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "模様・色サンプル");
            EXPECT_FALSE(d.IsVisible(8031));
            EXPECT_FALSE(d.IsVisible(8033));
            d.Click(IDCANCEL);
        });
        panel.DoModal();
    }

    // Set before DoModal, since the caption and the two buttons are already checked at the start
    // of the answer.
    owner.m_nCatalogMode = CRenderCatalogPanel_Color::kTemplateMode;
    CRenderCatalogPanel_Color panel;
    panel.m_pOwner = &owner;
    responder.Then(1406, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "文字／家紋テンプレート");
        EXPECT_EQ(d.Text(8033), "追加");
        EXPECT_EQ(d.Text(8031), "編集");
        // Nothing chosen: the edit does nothing.
        d.Click(8031);
        EXPECT_EQ(responder.Pending(), 0);

        // The click on 8033 opens a modal dialog and returns only when that has closed, so its
        // answer has to be waiting beforehand.
        responder.Then(1533, [&](CDialogDriver& entry) {
            EXPECT_EQ(entry.Caption(), "文字／家紋追加");
            entry.Type(8221, crest.string().c_str());
            entry.Type(8220, "丸に橘");
            entry.Click(IDOK);
        });
        d.Click(8033);
        EXPECT_EQ(responder.Pending(), 0);
        ASSERT_TRUE(fs::exists(group / "丸に橘.bmp"));
        CRenderMaterialPropertyColor read;
        ASSERT_TRUE(read.Load((group / "丸に橘.mat").string().c_str()));
        EXPECT_EQ(read.type, CRenderMaterialPropertyColor::kWrappedImage);
        EXPECT_EQ(read.name, "丸に橘");
        // The item must refer to the copy stored in the group and not to crest.bmp, or it would
        // lose its picture when the source is moved.
        EXPECT_EQ(fs::path(std::string(read.imagePath.GetFullPath())).filename(), "丸に橘.bmp") << "its own copy";
        EXPECT_EQ(owner.m_strCatalogItem, "丸に橘");
        ASSERT_EQ(static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList))->GetItemCount(), 1) << "the group shows it";

        // Editing it offers its name and picture; stored again in its place, its picture is left as it is.
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        // Chosen through the list's state and not by a click; the panel follows the change of
        // selection all the same.
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        const auto written = fs::last_write_time(group / "丸に橘.bmp");
        responder.Then(1533, [&](CDialogDriver& entry) {
            EXPECT_EQ(entry.Text(8220), "丸に橘");
            EXPECT_EQ(fs::path(std::string(entry.Text(8221))), group / "丸に橘.bmp");
            entry.Click(IDOK);
        });
        d.Click(8031);
        EXPECT_EQ(responder.Pending(), 0);
        // Source and target are the same file when an item is edited in place, so nothing may be
        // copied over it; an unchanged write time shows that.
        EXPECT_EQ(fs::last_write_time(group / "丸に橘.bmp"), written);
        EXPECT_TRUE(messages.Texts().empty());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModal(), IDCANCEL) << "the panel stays open through both";
}

}  // namespace
