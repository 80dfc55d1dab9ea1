// The catalogue as a window of its own: its folder tree (the root level, the folders by their names, nested as on
// disk), the list a node shows, the folder popup of the node right-clicked, and the window hidden by its close
// button, docked back by its caption's double click and keeping its place in the settings.
#include "BCGFrame.h"
#include "DialogResponder.h"
#include "FolderDialog.h"
#include "FrameWnd.h"
#include "ImageList.h"
#include "PartsCatalogFrame.h"
#include "PartsCatalogTree.h"
#include "PopupMenuChooser.h"
#include "Registry.h"
#include "ShelfbookFixture.h"
#include "ShelfbookResource.h"
#include "ShelfbookView.h"

#include <algorithm>

namespace {

class CatalogFrameTest : public HostedCatalogTest<CBCGMDIFrameWnd> {
protected:
    // Tests make their folders on disk first and then call this, since the tree is expected to
    // show them right away. It returns void because the ASSERT macros need that.
    void Create()
    {
        // The bar starts docked at the bottom, and the last test expects it back there after the
        // frame is docked.
        ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
        ASSERT_NE(m_catalogue->m_pCatalogFrame, nullptr);
        ASSERT_NE(m_catalogue->m_pCatalogFrame->m_hWnd, nullptr);
        m_tree = m_catalogue->m_pCatalogFrame->GetTree();
        ASSERT_NE(m_tree, nullptr);
    }
    CMultiTreeCtrl& Tree() const { return m_tree->GetTreeCtrl(); }

    // A null parent stands for the root level. The texts come in the order of the siblings, so
    // callers that don't care about the order sort them.
    std::vector<CString> Texts(HTREEITEM parent) const
    {
        std::vector<CString> texts;
        for (HTREEITEM item = parent ? Tree().GetChildItem(parent) : Tree().GetRootItem(); item;
             item = Tree().GetNextSiblingItem(item))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }
    // The search starts at the catalogue root, so the recent parts and the trash are not found
    // this way. The result is null when the folder has no node, which the tests use to check that
    // one is gone.
    HTREEITEM NodeOf(const fs::path& folder) const
    {
        return m_tree->FindFolder(m_tree->GetCatalogRoot(), folder.string().c_str());
    }
    // The trash is taken to be the last node of the root level, as the first test checks by the
    // texts. Another node added after it would break this helper.
    HTREEITEM TrashNode() const
    {
        HTREEITEM last = nullptr;
        for (HTREEITEM item = Tree().GetRootItem(); item; item = Tree().GetNextSiblingItem(item)) last = item;
        return last;
    }
    // A right click on the node, as the user gives it.
    void RightClick(HTREEITEM item)
    {
        CRect rect;
        // TRUE asks for the rectangle of the text alone, so the middle computed from it falls on
        // the label and not on the empty part of the row.
        ASSERT_TRUE(Tree().GetItemRect(item, &rect, TRUE));
        const CPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        AfxUserMouseOnRows(Tree(), WM_RBUTTONDOWN, at);
        AfxUserMouseOnRows(Tree(), WM_RBUTTONUP, at);
        // Messages posted by the click are delivered before returning, so callers can check the
        // outcome at once.
        AfxDeliverPostedMessages();
    }

    // Null until Create has run; Tree and the helpers built on it need it set.
    CPartsCatalogTree* m_tree = nullptr;
};

TEST_F(CatalogFrameTest, TheTreeShowsTheRootLevelAndTheFoldersByTheirNames)
{
    fs::create_directories(m_root / "基礎");
    fs::create_directories(m_root / "外柵.旧");
    fs::create_directories(m_root / kTrashFolderName);
    Create();
    EXPECT_EQ(Texts(nullptr), (std::vector<CString>{"最近使った部品", "部品カタログ", "ごみ箱"}));
    // Both lists are sorted before they are compared, as the order in which the folders come is
    // left open.
    std::vector<CString> folders = Texts(m_tree->GetCatalogRoot());
    std::sort(folders.begin(), folders.end());
    std::vector<CString> expected{"基礎", "外柵"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folders, expected) << "a name's part from its last dot is not shown, the trash is no folder node";

    // A folder whose parent has a node nests below it; added before its parent, both sit below the catalogue root.
    m_catalogue->AddFolder((m_root / "基礎" / "小物").string().c_str());
    // The new node sits below 基礎 and not beside it, because the parent's node was there already.
    EXPECT_EQ(Texts(NodeOf(m_root / "基礎")), std::vector<CString>{"小物"});
    m_catalogue->AddFolder((m_root / "墓石" / "和型").string().c_str());
    m_catalogue->AddFolder((m_root / "墓石").string().c_str());
    EXPECT_EQ(Tree().GetParentItem(NodeOf(m_root / "墓石" / "和型")), m_tree->GetCatalogRoot());
    EXPECT_EQ(Tree().GetParentItem(NodeOf(m_root / "墓石")), m_tree->GetCatalogRoot());

    // Case and separators at the end do not matter when a folder's node is looked up.
    const CString upperCased = (m_root.string() + "/基礎/").c_str();
    EXPECT_EQ(m_tree->FindFolder(m_tree->GetCatalogRoot(), upperCased), NodeOf(m_root / "基礎"));

    // The strip of pictures: eight of 16 × 15.
    const CImageList* images = Tree().GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), 8);
}

TEST_F(CatalogFrameTest, ANodeShowsItsFolderAndTheCatalogueRootKeepsTheListShown)
{
    WriteFile(m_root / "基礎" / "台石.wjf", "part");
    WriteFile(m_root / "外柵" / "柱.wjf", "part");
    Create();
    CPartsCatalogFrame& frame = *m_catalogue->m_pCatalogFrame;
    m_tree->SelectFolder((m_root / "基礎").string().c_str());
    // The pointer is kept to tell later whether the very same list is shown again or a new one was
    // made.
    CShelfbookView* shown = frame.GetShownView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, frame.FindView((m_root / "基礎").string().c_str()));
    ASSERT_EQ(shown->GetItemCount(), 1) << "the folder is listed when first shown";
    EXPECT_EQ(shown->GetItem(0)->name, "台石");
    // The style bit of the list is read because the frame around it is still hidden, and a
    // visibility test that takes the parents into account would say no.
    EXPECT_TRUE(shown->GetStyle() & WS_VISIBLE);

    // The catalogue root has no list of its own to show, so selecting it must leave the last one
    // in place.
    Tree().SelectItem(m_tree->GetCatalogRoot());
    EXPECT_EQ(frame.GetShownView(), shown);

    m_tree->SelectFolder((m_root / "外柵").string().c_str());
    EXPECT_FALSE(shown->GetStyle() & WS_VISIBLE) << "the list shown before is hidden";

    // A part selected through the catalogue shows its folder in the tree and its row.
    m_catalogue->SelectItem((m_root / "基礎" / "台石.wjf").string().c_str());
    // Selecting by a file's path goes back from 外柵 to 基礎 and reuses the list made before. The
    // folder holds one part, hence row 0.
    EXPECT_EQ(frame.GetShownView(), shown);
    EXPECT_EQ(shown->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 0);

    // A folder gone from the disk loses its node and list; the recent parts stay.
    fs::remove_all(m_root / "外柵");
    // Deleting the folder on disk is not enough for this check; the nodes and lists are brought in
    // line by this call. The folder removed is not the one shown at this moment.
    frame.RemoveMissingFolders();
    EXPECT_EQ(NodeOf(m_root / "外柵"), nullptr);
    EXPECT_EQ(frame.FindView((m_root / "外柵").string().c_str()), nullptr);
    EXPECT_NE(frame.GetRecentView(), nullptr);
}

TEST_F(CatalogFrameTest, TheFolderPopupActsOnTheNodeRightClicked)
{
    fs::create_directories(m_root / "基礎");
    fs::create_directories(m_root / "外柵");
    Create();
    m_catalogue->m_pCatalogFrame->ShowWindow(SW_SHOW);

    // The root-level nodes are neither renamed, deleted nor given parts; a folder can be added anywhere.
    const struct {
        const char* node;
        // The handles are looked up while the table is built, so it has to come after Create. They
        // stay good through the loop, since no case changes the tree: the one dialog that opens is
        // cancelled.
        HTREEITEM item;
        UINT id;
        // True where the popup must let the command be chosen, false where it must not.
        bool offered;
    } cases[] = {
        {"trash", TrashNode(), ID_SHELFBOOK_RENAME_FOLDER, false},
        {"trash", TrashNode(), ID_SHELFBOOK_REMOVE_FOLDER, false},
        {"trash", TrashNode(), ID_SHELFBOOK_ADD_PART, false},
        {"catalogue root", m_tree->GetCatalogRoot(), ID_SHELFBOOK_RENAME_FOLDER, false},
        {"recent parts", Tree().GetRootItem(), ID_SHELFBOOK_ADD_PART, false},
        {"folder", NodeOf(m_root / "外柵"), ID_SHELFBOOK_ADD_FOLDER, true},
        {"trash", TrashNode(), ID_SHELFBOOK_ADD_FOLDER, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.node;
        // A new chooser for each case, so that a choice missed in one does not count in the next.
        CPopupMenuChooser chooser;
        chooser.Then(c.id);
        // Adding a folder asks for one; the dialog is cancelled.
        if (c.offered) m_responder.Then(IDD_BROWSE_FOLDER, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        RightClick(c.item);
        // A command that could not be chosen is listed as missed. For the trash and rename the
        // list is not empty, which gives false and matches offered; for adding a folder it is
        // empty, which gives true.
        EXPECT_EQ(chooser.Missed().empty(), c.offered) << c.node << " " << c.id;
        // The node is remembered by the click itself, even where the command was not offered.
        EXPECT_EQ(m_tree->m_hMenuItem, c.item);
    }

    // Rename reaches the folder clicked, not the one selected.
    m_tree->SelectFolder((m_root / "基礎").string().c_str());
    // The answer must be queued before the click, because the dialog opens and closes while
    // RightClick runs.
    m_responder.Then(IDD_SHELFBOOK_RENAME, [](CDialogDriver& driver) {
        driver.Type(IDC_SHELFBOOK_NEW_NAME, "石塀");
        driver.Click(IDOK);
    });
    CPopupMenuChooser chooser;
    chooser.Then(ID_SHELFBOOK_RENAME_FOLDER);
    // The click goes to 外柵 while 基礎 is selected. A command working on the selection would rename
    // 基礎, which the checks below would show.
    RightClick(NodeOf(m_root / "外柵"));
    EXPECT_TRUE(chooser.Missed().empty());
    EXPECT_TRUE(fs::is_directory(m_root / "石塀"));
    EXPECT_FALSE(fs::exists(m_root / "外柵"));
    EXPECT_TRUE(fs::is_directory(m_root / "基礎"));
    ASSERT_NE(NodeOf(m_root / "石塀"), nullptr);
    EXPECT_EQ(Tree().GetItemText(NodeOf(m_root / "石塀")), "石塀");
    EXPECT_EQ(NodeOf(m_root / "外柵"), nullptr);
    // The bar keeps its own list of folders, so the rename has to reach it as well as the tree. An
    // index of 0 or more means the new path was found.
    EXPECT_GE(m_catalogue->m_wndBar.FindViewIndex((m_root / "石塀").string().c_str()), 0) << "the bar's tab too";
}

TEST_F(CatalogFrameTest, RenamingAFolderOntoATakenNameIsToldAndChangesNothing)
{
    fs::create_directories(m_root / "基礎");
    fs::create_directories(m_root / "外柵");
    Create();
    m_responder.Then(IDD_SHELFBOOK_RENAME, [](CDialogDriver& driver) {
        driver.Type(IDC_SHELFBOOK_NEW_NAME, "外柵");
        driver.Click(IDOK);
    });
    // The rename is called directly, without the popup. The dialog is confirmed with the name of
    // the folder beside it, so the refusal comes after OK.
    m_catalogue->RenameFolder((m_root / "基礎").string().c_str());
    // Exactly one message is expected, and the count is asserted first because the next line reads
    // entry 0.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], "既に同じ名前のフォルダが存在しています。");
    EXPECT_TRUE(fs::is_directory(m_root / "基礎"));
    EXPECT_NE(NodeOf(m_root / "基礎"), nullptr);
}

// Both popups of menu 2000 show their commands under their captions with the tool tips of the library's own
// strings, also where the program's strings use the same ids.
TEST_F(CatalogFrameTest, ThePopupsShowTheirCommandsWithTheLibrarysToolTips)
{
    // The part after the line break is the tool tip. If the program's string won, removing a part
    // would show 削除 instead of 部品の削除. The registration is held by a named object so that it lasts
    // through both popups.
    const AfxStringTableRegistration program(kProgramResourceSet, {{ID_SHELFBOOK_REMOVE_PART, "削除\n削除"},
                                                                  {ID_SHELFBOOK_ADD_FOLDER, "追加\n追加"}});
    fs::create_directories(m_root / "基礎");
    Create();
    m_catalogue->m_pCatalogFrame->ShowWindow(SW_SHOW);
    // Both tables share this unnamed type, which is why they are declared in one statement. The
    // texts are compared character by character, with any & in them.
    const struct {
        UINT id;
        const char* text;
        const char* toolTip;
    } folderItems[] = {
        {ID_SHELFBOOK_RENAME_FOLDER, "名前の変更(R)...", "名前の変更"},
        {ID_SHELFBOOK_REMOVE_FOLDER, "削除(&D)", "フォルダの削除"},
        {ID_SHELFBOOK_ADD_PART, "部品の追加(P)...", "部品の追加"},
        {ID_SHELFBOOK_ADD_FOLDER, "フォルダの追加(&A)...", "フォルダの追加"},
    },
      partItems[] = {
        {ID_SHELFBOOK_RENAME_PART, "名前の変更(R)...", "名前の変更"},
        {ID_SHELFBOOK_REMOVE_PART, "削除(D)", "部品の削除"},
        {ID_SHELFBOOK_MOVE_PART, "他のフォルダに移動(M)...", "部品の移動"},
        {ID_SHELFBOOK_ICON_LARGE, "アイコンサイズ－大", "アイコンサイズを大に設定します"},
        {ID_SHELFBOOK_ICON_SMALL, "アイコンサイズ－小", "アイコンサイズを小に設定します"},
        {ID_SHELFBOOK_SORT_NAME_UP + 1, "名前で降順に並べ替え", "名前で降順に並べ替え"},
        {ID_SHELFBOOK_SORT_DATE_DOWN, "日付で降順に並べ替え", "日付で降順に並べ替え"},
    };
    // The items are taken as auto because the two tables differ in length. Commands are looked up
    // by id, so neither their order nor further commands in the popup matter.
    const auto expectShown = [](const CPopupMenuChooser& chooser, const auto& items) {
        for (const auto& item : items) {
            const auto& shown = chooser.Shown();
            const auto found = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.id == item.id; });
            ASSERT_NE(found, shown.end()) << item.id;
            EXPECT_EQ(found->text, item.text) << item.id;
            EXPECT_EQ(found->toolTip, item.toolTip) << item.id;
        }
    };
    {
        // Nothing is queued in this chooser, so it only records what was shown. The block ends its
        // life before the second one is made.
        CPopupMenuChooser chooser;
        RightClick(NodeOf(m_root / "基礎"));
        expectShown(chooser, folderItems);
    }
    CShelfbookView* view = m_catalogue->m_pCatalogFrame->FindView((m_root / "基礎").string().c_str());
    ASSERT_NE(view, nullptr);
    CPopupMenuChooser chooser;
    // The folder is empty, so this click hits no part; the popup must list the commands for parts
    // all the same.
    AfxUserMouseOnRows(view->GetListCtrl(), WM_RBUTTONUP, CPoint(10, 10));
    expectShown(chooser, partItems);
}

TEST_F(CatalogFrameTest, TheFrameHidesOnCloseDocksBackOnItsCaptionAndKeepsItsPlace)
{
    fs::create_directories(m_root / "基礎");
    Create();
    CPartsCatalogFrame& frame = *m_catalogue->m_pCatalogFrame;
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, "パーツブラウザ");
    EXPECT_FALSE(frame.GetStyle() & WS_VISIBLE) << "made hidden";

    // The mode is set before showing, so that the frame comes up and not the bar.
    m_catalogue->SetCatalogMode(TRUE);
    m_catalogue->ShowShelfbook(TRUE);
    EXPECT_TRUE(frame.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m_catalogue->m_wndBar.GetStyle() & WS_VISIBLE) << "the bar hides in catalogue mode";
    EXPECT_EQ(m_catalogue->IsShowShelfbook(), 1);

    // This is the message a window's close button sends. The frame must survive it, since the
    // catalogue keeps the pointer and shows the same window again.
    frame.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_NE(m_catalogue->m_pCatalogFrame, nullptr) << "closing only hides it";
    EXPECT_FALSE(frame.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_catalogue->IsShowShelfbook(), 0);
    m_catalogue->ShowShelfbook(TRUE);
    EXPECT_TRUE(frame.GetStyle() & WS_VISIBLE) << "the same frame again";

    frame.MoveWindow(310, 220, 500, 400);
    // Moving the window must update the remembered rectangle at once, before anything is written
    // to the settings.
    EXPECT_EQ(m_catalogue->m_rectCatalog.width, 500);
    EXPECT_EQ(m_catalogue->m_rectCatalog.height, 400);
    // The position is read back rather than taken as 310, so the check is that the settings hold
    // what the catalogue remembers.
    const int x = m_catalogue->m_rectCatalog.x;
    m_catalogue->WriteProfile();
    int stored = -1;
    CRegistry().ReadInt(kShelfbookSection, "Catalog PosX", &stored);
    EXPECT_EQ(stored, x);

    // 2 is the hit test code for the caption. The double click there must hide the frame, end the
    // catalogue mode and bring the bar back to the bottom, where Create had docked it.
    frame.SendMessage(WM_NCLBUTTONDBLCLK, 2, 0);
    EXPECT_FALSE(frame.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_catalogue->IsCatalogMode(), 0);
    EXPECT_TRUE(m_catalogue->m_wndBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_catalogue->m_wndBar.GetDockBarID(), AFX_IDW_DOCKBAR_BOTTOM);
}

}  // namespace
