// The docked catalogue on a frame: its tabs from the root's folders and their labels, the parts each lists
// with their thumbnails or the stand-by cross, a double click handing a part to the host, a vanished recent part
// told and dropped, the bar shown, hidden and docked back.
#include "BCGFrame.h"
#include "DialogResponder.h"
#include "FolderDialog.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "ImageCodecs.h"
#include "OleDataSource.h"
#include "OleDropTarget.h"
#include "PartsDragData.h"
#include "PopupMenuChooser.h"
#include "ShelfbookResource.h"
#include "ShelfbookFixture.h"
#include "ShelfbookView.h"
#include "Thumbnails.h"
#include "testing/WaitingPipe.h"

#include <chrono>

namespace {


// A frame that notes the catalogue's messages.
class HostFrame : public CBCGMDIFrameWnd {
public:
    // The messages in the order they came, each with the path the catalogue gave at that moment.
    std::vector<std::pair<UINT, CString>> heard;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == SHELFBOOK_PUTPARTS || message == SHELFBOOK_SELPARTS)
            heard.emplace_back(message, g_pcShelfbook->GetPutPartsPath());
        return CBCGMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A 24-bit BMP of one colour.
std::string ColourBitmap(int size, BYTE red, BYTE green, BYTE blue)
{
    std::vector<BYTE> rgb;
    // One red, green, blue triple a pixel: a size of 96 makes 96 × 96 × 3 = 27648 bytes for the
    // encoder.
    for (int i = 0; i < size * size; ++i) rgb.insert(rgb.end(), {red, green, blue});
    std::vector<BYTE> file;
    EncodeBmpImage(rgb.data(), size, size, file);
    return std::string(file.begin(), file.end());
}

class CatalogBarTest : public HostedCatalogTest<HostFrame> {
protected:
    // The labels in tab order, so that one comparison checks both which tabs there are and where
    // they stand.
    std::vector<CString> Labels() const
    {
        std::vector<CString> labels;
        for (int i = 0; i < m_catalogue->m_wndBar.GetTabCount(); ++i)
            labels.push_back(m_catalogue->m_wndBar.GetTab(i)->label);
        return labels;
    }
    CShelfbookView* ViewOf(const fs::path& folder)
    {
        // The cast gives null when the tab holds a view of another kind.
        return dynamic_cast<CShelfbookView*>(
            m_catalogue->m_wndBar.GetView(m_catalogue->m_wndBar.FindViewIndex(folder.string().c_str())));
    }
};

TEST_F(CatalogBarTest, AnEmptyRootMakesNoTab)
{
    m_catalogue->SetRootPath("");
    m_catalogue->m_strRootPath.clear();
    // Making the bar succeeds here too; that there is nothing to show is told by IsHasFolder, not
    // by the result of Create.
    EXPECT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(m_catalogue->IsHasFolder(), 0);
}

TEST_F(CatalogBarTest, TabsAreRecentPartsTheFoldersInNameOrderAndTheTrash)
{
    // Made out of order on purpose of the check below: the tabs have to come out sorted by name,
    // with the trash after the folders wherever its name would sort.
    for (const char* folder : {"基礎", "ごみ箱", "b外柵", "A"}) fs::create_directories(m_root / folder);
    fs::create_directories(m_root / "A" / "B");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    // Create gives tabs only to the folders directly below the root. A deeper one gets its tab
    // when it is added, behind the trash, and its label joins the names of the levels: "A：B".
    m_catalogue->AddFolder((m_root / "A" / "B").string().c_str());
    EXPECT_EQ(Labels(), (std::vector<CString>{"最近使った部品", "A", "b外柵", "基礎", "ごみ箱", "A：B"}));
    // For the root the answer is 1 although no tab is made, and for the trash, which has its tab
    // already, it is 0; so the result does not say whether a tab was added.
    EXPECT_EQ(m_catalogue->AddFolder(m_root.string().c_str()), 1);
    EXPECT_EQ(Labels().size(), 6u) << "the root itself gets no tab";
    EXPECT_EQ(m_catalogue->AddFolder((m_root / "ごみ箱").string().c_str()), 0);
    EXPECT_EQ(m_catalogue->IsExistFolder((m_root / "基礎").string().c_str()), 1);
    // A separator at the end of the path makes no difference to the lookup.
    EXPECT_EQ(m_catalogue->IsExistFolder((m_root.string() + "/基礎/").c_str()), 1);
    EXPECT_EQ(m_catalogue->IsExistFolder((m_root / "無い").string().c_str()), 0);
    EXPECT_NE(m_catalogue->m_wndBar.m_pRecentView, nullptr);
}

TEST_F(CatalogBarTest, AFolderListsItsPartsWithTheirPictures)
{
    const fs::path folder = m_root / "基礎";
    // Two of these four files are parts: the extension is matched without regard to case, the text
    // file is left out, and the bitmap is the picture of a.wjf, not a part of its own.
    WriteFile(folder / "a.wjf", "part");
    WriteFile(folder / "b.WJP", "part");
    WriteFile(folder / "notes.txt", "notes");
    WriteFile(folder / "a.BMP", ColourBitmap(96, 0, 0, 255));
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    CShelfbookView* view = ViewOf(folder);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_bLoaded) << "listed when first shown";
    // Making a tab active is what fills its list; up to here the view has its folder's path but no
    // items.
    m_catalogue->m_wndBar.SetActiveView(m_catalogue->m_wndBar.FindViewIndex(folder.string().c_str()));
    ASSERT_TRUE(view->m_bLoaded);
    ASSERT_EQ(view->GetItemCount(), 2);
    EXPECT_EQ(view->GetItem(0)->name, "a");
    EXPECT_EQ(view->GetItem(1)->name, "b");

    // The thumbnails: a's bitmap, b's stand-by cross, at the medium size.
    const ThumbnailImage blue = ThumbnailOfFile((folder / "a.BMP").c_str(), 64, 64);
    // Asserted, not just expected, because the pixels read next exist only if the picture has its
    // size.
    ASSERT_EQ(blue.width, 64);
    EXPECT_EQ(blue.pixels[0], 255);   // blue
    EXPECT_EQ(blue.pixels[2], 0);
    // There is no b.BMP, so a missing file takes the same way as an unreadable one.
    const ThumbnailImage cross = ThumbnailOfFile((folder / "b.BMP").c_str(), 64, 64);
    // Pixel (32, 32) of 64 × 64 starts at byte 8320 and is taken from (64, 64) of the 128 × 128
    // stand-by picture, which lies on a diagonal of the cross.
    const BYTE* centre = cross.pixels.data() + (32 * 64 + 32) * 4;
    EXPECT_EQ(centre[2], 255) << "red cross";
    EXPECT_EQ(centre[0], 0);
    // The first pixel comes from the source's (0, 0), which is on a diagonal as well but in the
    // margin the cross leaves free.
    EXPECT_EQ(cross.pixels[0], 192) << "on light grey";
}

// A pipe or folder named as a part's picture gets the stand-by cross without waiting (the pipe answers only after
// seconds); a link to a picture gives the picture.
TEST_F(CatalogBarTest, ThumbnailsOfPipesAndFoldersAreTheCrossAndOfLinksThePicture)
{
    const fs::path folder = m_root / "基礎";
    fs::create_directories(folder);
    WriteFile(folder / "a.BMP", ColourBitmap(96, 0, 0, 255));
    fs::create_symlink(folder / "a.BMP", folder / "link.BMP");
    // The pipe has to last through the loop, since two of the cases lead to it, one by name and
    // one through a link.
    const CWaitingPipe pipe((folder / "pipe.BMP").string());
    fs::create_symlink(folder / "pipe.BMP", folder / "to-pipe.BMP");
    fs::create_directory(folder / "folder.BMP");
    const struct {
        const char* name;
        BYTE blue;   // the first pixel: the picture's blue, or the cross's light grey
    } cases[] = {{"link.BMP", 255}, {"pipe.BMP", 192}, {"to-pipe.BMP", 192}, {"folder.BMP", 192}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A steady clock, so that a change of the system time during the test cannot spoil the
        // measurement.
        const auto started = std::chrono::steady_clock::now();
        const ThumbnailImage image = ThumbnailOfFile((folder / c.name).c_str(), 64, 64);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        // Both outcomes have this size, so only the colour of the first pixel tells the picture
        // from the cross.
        ASSERT_EQ(image.width, 64);
        EXPECT_EQ(image.pixels[0], c.blue);
    }
}

TEST_F(CatalogBarTest, ClickTellsDoubleClickPutsAVanishedRecentPartIsDropped)
{
    const fs::path part = m_root / "基礎" / "台石.wjf";
    WriteFile(part, "part");
    WriteFile(m_root / "基礎" / "gone.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    // Both files are still on the disk when they enter the recent parts; one is removed
    // afterwards, which leaves a row whose file is gone.
    m_catalogue->AddRecentList((m_root / "基礎" / "gone.wjf").string().c_str());
    m_catalogue->AddRecentList(part.string().c_str());
    CShelfbookView* recent = m_catalogue->m_wndBar.m_pRecentView;
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->GetItemCount(), 2);
    fs::remove(m_root / "基礎" / "gone.wjf");

    CListCtrl& list = recent->GetListCtrl();
    // Rows are looked up by label, so the test does not depend on the order of the recent list; -1
    // means that there is no such row.
    const auto rowOf = [&](const char* name) {
        LVFINDINFO find;
        find.flags = LVFI_STRING;
        find.psz = name;
        return list.FindItem(&find);
    };
    // Builds the notification a list control gives its parent and sends it straight to the view.
    // SendMessage returns after the handling, so the results can be checked on the next line.
    const auto notify = [&](UINT code, int row) {
        NMLISTVIEW record;
        record.hdr.hwndFrom = list.m_hWnd;
        record.hdr.idFrom = CListView::kListId;
        record.hdr.code = code;
        record.iItem = row;
        recent->SendMessage(WM_NOTIFY, CListView::kListId, LPARAM(&record));
    };
    // A click reports the part as selected and a double click as put; both must name the same full
    // path, not the label.
    notify(NM_CLICK, rowOf("台石"));
    notify(NM_DBLCLK, rowOf("台石"));
    const std::vector<std::pair<UINT, CString>> expected = {{SHELFBOOK_SELPARTS, part.string().c_str()},
                                                            {SHELFBOOK_PUTPARTS, part.string().c_str()}};
    EXPECT_EQ(m_frame->heard, expected);

    // The double click on the vanished part tells the user and takes the row away, and the host
    // hears nothing: its messages stay at the two from before.
    notify(NM_DBLCLK, rowOf("gone"));
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"このアイテムは削除されたか、別の場所に移動しました。"}));
    EXPECT_EQ(rowOf("gone"), -1);
    EXPECT_EQ(recent->GetItemCount(), 1);
    EXPECT_EQ(m_frame->heard.size(), 2u);
}

TEST_F(CatalogBarTest, HidingDocksTheBarBack)
{
    fs::create_directories(m_root / "基礎");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    m_catalogue->ShowShelfbook(1);
    m_frame->RecalcLayout();
    EXPECT_EQ(m_catalogue->IsShowShelfbook(), 1);
    // Floated in between, because a bar that was docked all along would pass the checks below
    // without hiding having done anything.
    m_frame->FloatControlBar(&m_catalogue->m_wndBar, CPoint(100, 100));
    m_catalogue->ShowShelfbook(0);
    m_frame->RecalcLayout();
    EXPECT_EQ(m_catalogue->IsShowShelfbook(), 0);
    EXPECT_FALSE(m_catalogue->m_wndBar.IsFloating());
    EXPECT_EQ(m_catalogue->m_wndBar.GetDockBarID(), AFX_IDW_DOCKBAR_BOTTOM);
}

// Selects the row labelled name in the view.
void SelectRow(CShelfbookView& view, const char* name)
{
    LVFINDINFO find;
    // Compares with the whole label, which is the file's name without its extension.
    find.flags = LVFI_STRING;
    find.psz = name;
    const int row = view.GetListCtrl().FindItem(&find);
    // A failed ASSERT leaves only this helper; the calling test goes on, with no row selected by
    // it.
    ASSERT_GE(row, 0) << name;
    // Adds the row to the selection and does not clear the others, so a caller that wants one row
    // alone has to clear the rest first.
    view.GetListCtrl().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// A right click as the list takes it: the button's release on its rows.
void OpenMenu(CShelfbookView& view)
{
    // The popup is answered while this call runs, so the tests set up a CPopupMenuChooser with its
    // choice before they call it.
    AfxUserMouseOnRows(view.GetListCtrl(), WM_RBUTTONUP, CPoint(10, 10));
}

TEST_F(CatalogBarTest, ThePartsMenuDeletesIntoTheTrashAndGreysWhatItCannotDo)
{
    const fs::path folder = m_root / "基礎";
    WriteFile(folder / "台石.wjf", "part");
    WriteFile(folder / "柱.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    CShelfbookView* view = ViewOf(folder);
    ASSERT_NE(view, nullptr);
    // Fills the list without making its tab active; until then there would be no row to select.
    view->LoadItems();
    m_catalogue->AddRecentList((folder / "柱.wjf").string().c_str());

    {
        // The chooser lives in a block of its own so that it is gone before the next one is made.
        // A choice it could not make, here because the entry is greyed, is given back by Missed.
        CPopupMenuChooser chooser;
        chooser.Then(ID_SHELFBOOK_REMOVE_PART);
        OpenMenu(*view);
        EXPECT_EQ(chooser.Missed(), std::vector<UINT>{ID_SHELFBOOK_REMOVE_PART}) << "no row selected";
    }
    // In the recent parts these commands stay greyed even with a row selected, as that list does
    // not stand for a folder the part could be changed in.
    for (UINT id : {ID_SHELFBOOK_REMOVE_PART, ID_SHELFBOOK_RENAME_PART, ID_SHELFBOOK_ADD_PART}) {
        CShelfbookView& recent = *m_catalogue->m_wndBar.m_pRecentView;
        SelectRow(recent, "柱");
        CPopupMenuChooser chooser;
        chooser.Then(id);
        OpenMenu(recent);
        EXPECT_EQ(chooser.Missed(), std::vector<UINT>{id}) << "greyed in the recent parts: " << id;
    }

    SelectRow(*view, "台石");
    // The answer is queued first, because the question comes up while the command is being carried
    // out.
    m_messages.QueueAnswer(IDYES);
    CPopupMenuChooser chooser;
    chooser.Then(ID_SHELFBOOK_REMOVE_PART);
    OpenMenu(*view);
    // The chosen command arrives as a posted message, so nothing has happened to the file until
    // the messages are delivered.
    AfxDeliverPostedMessages();
    EXPECT_TRUE(chooser.Missed().empty());
    // The part is moved, not erased: it has to be in the trash and gone from its folder.
    EXPECT_TRUE(fs::exists(m_root / kTrashFolderName / "台石.wjf"));
    EXPECT_FALSE(fs::exists(folder / "台石.wjf"));
    ASSERT_EQ(view->GetItemCount(), 1) << "the folder is listed again";
    EXPECT_EQ(view->GetItem(0)->name, "柱");
}

TEST_F(CatalogBarTest, IconSizesReachEveryListAndRemovingAFolderTakesItsTab)
{
    // Two folders, so that after one is removed there is still a folder tab left to compare.
    for (const char* name : {"基礎", "外柵"}) WriteFile(m_root / name / "a.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    CShelfbookView* view = ViewOf(m_root / "基礎");
    ASSERT_NE(view, nullptr);
    {
        CPopupMenuChooser chooser;
        chooser.Then(ID_SHELFBOOK_ICON_LARGE);
        OpenMenu(*view);
        AfxDeliverPostedMessages();
    }
    EXPECT_EQ(m_catalogue->GetIconType(), 3);
    // The size is chosen in one view, yet every tab has to take it, including lists that have not
    // been filled.
    for (int i = 0; i < m_catalogue->m_wndBar.GetTabCount(); ++i)
        EXPECT_EQ(dynamic_cast<CShelfbookView*>(m_catalogue->m_wndBar.GetView(i))->m_nIconType, 3);

    m_messages.QueueAnswer(IDYES);
    // Sent directly, without the popup, so the folder is gone as soon as the call returns and no
    // posted messages need delivering.
    view->SendMessage(WM_COMMAND, ID_SHELFBOOK_REMOVE_FOLDER);
    EXPECT_FALSE(fs::exists(m_root / "基礎"));
    // The part lands directly in the trash; its folder's name is not kept there.
    EXPECT_TRUE(fs::exists(m_root / kTrashFolderName / "a.wjf"));
    EXPECT_EQ(Labels(), (std::vector<CString>{"最近使った部品", "外柵", "ごみ箱"}));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // Only this piece of the question is compared, so the rest of its wording is free to change.
    EXPECT_NE(m_messages.Texts()[0].Find("部品は 『ごみ箱』 に保管されます"), -1);
}

// The popup's move puts the part into the folder chosen and both lists show it where it is now; its add-folder copies
// a folder's parts in under the folder's name, one tab however often it is added.
TEST_F(CatalogBarTest, ThePartsMenuMovesAPartAndAddsAFolder)
{
    const fs::path base = m_root / "基礎";
    const fs::path fence = m_root / "外柵";
    WriteFile(base / "台石.wjf", "part");
    WriteFile(fence / "柱.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    CShelfbookView* from = ViewOf(base);
    CShelfbookView* to = ViewOf(fence);
    ASSERT_TRUE(from && to);
    // Both lists are filled before the move, so the counts further down show that the move itself
    // had them listed again.
    from->LoadItems();
    to->LoadItems();
    m_catalogue->AddRecentList((fence / "柱.wjf").string().c_str());
    m_catalogue->CreateRecentList();

    // Cases in which the entry must be greyed. A null row leaves the selection alone: the trash
    // takes no added folder in any case, and a move needs a selected part.
    const struct {
        CShelfbookView* view;
        const char* row;
        UINT id;
    } greyed[] = {
        {m_catalogue->m_wndBar.m_pRecentView, "柱", ID_SHELFBOOK_MOVE_PART},
        {m_catalogue->m_wndBar.m_pRecentView, "柱", ID_SHELFBOOK_ADD_FOLDER},
        {ViewOf(m_root / kTrashFolderName), nullptr, ID_SHELFBOOK_ADD_FOLDER},
        {from, nullptr, ID_SHELFBOOK_MOVE_PART},
    };
    for (const auto& g : greyed) {
        if (g.row) SelectRow(*g.view, g.row);
        CPopupMenuChooser chooser;
        chooser.Then(g.id);
        OpenMenu(*g.view);
        EXPECT_EQ(chooser.Missed(), std::vector<UINT>{g.id}) << g.id;
    }

    SelectRow(*from, "台石");
    // The dialog is modal and opens inside the command, so its answers are laid down before the
    // menu is used.
    m_responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
        d.Type(IDC_FOLDER_PATH, fence.string().c_str());
        d.Click(IDOK);
    });
    {
        CPopupMenuChooser chooser;
        chooser.Then(ID_SHELFBOOK_MOVE_PART);
        OpenMenu(*from);
        AfxDeliverPostedMessages();
        EXPECT_TRUE(chooser.Missed().empty());
    }
    EXPECT_TRUE(fs::exists(fence / "台石.wjf"));
    EXPECT_EQ(from->GetItemCount(), 0);
    // One part was there and one came in; the list is in name order, which puts the newcomer
    // first.
    ASSERT_EQ(to->GetItemCount(), 2) << "the target folder is listed again";
    EXPECT_EQ(to->GetItem(0)->name, "台石");

    // The dot is there for the name: the folder arrives below the root as "灯籠", without the part
    // from its last dot.
    const fs::path lanterns = m_folder / "elsewhere" / "灯籠.旧";
    WriteFile(lanterns / "灯籠.wjp", "new");
    // Three rounds with the same folder. The first finds nothing in the way and asks nothing; in
    // the others the copy exists already, No keeps the changed text and Yes puts "new" back.
    const struct {
        const char* name;
        int answer;   // to the question whether to copy over; 0: none asked
        const char* part;
    } adds[] = {{"first", 0, "new"}, {"again, no", IDNO, "changed"}, {"again, yes", IDYES, "new"}};
    for (const auto& a : adds) {
        SCOPED_TRACE(a.name);
        // Source and copy would otherwise hold the same text, and the file could not tell whether
        // it was copied over.
        if (a.answer) WriteFile(m_root / "灯籠" / "灯籠.wjp", "changed");
        // Cleared each round, so the number of messages below is that of this round alone.
        m_messages.Clear();
        if (a.answer) m_messages.QueueAnswer(a.answer);
        m_responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FOLDER_PATH), m_root.string()) << "starts at the root";
            d.Type(IDC_FOLDER_PATH, lanterns.string().c_str());
            d.Click(IDOK);
        });
        CPopupMenuChooser chooser;
        chooser.Then(ID_SHELFBOOK_ADD_FOLDER);
        OpenMenu(*from);
        AfxDeliverPostedMessages();
        EXPECT_EQ(ReadFile(m_root / "灯籠" / "灯籠.wjp"), a.part);
        EXPECT_EQ(m_messages.Texts().size(), a.answer ? 1u : 0u);
        // The list is the same in each round: the folder gets its tab in the first, behind the
        // trash, and no second one later.
        EXPECT_EQ(Labels(), (std::vector<CString>{"最近使った部品", "基礎", "外柵", "ごみ箱", "灯籠"}));
    }
    CShelfbookView* added = ViewOf(m_root / "灯籠");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetItemCount(), 1) << "the folder copied over is listed again";
}

// The popup's sort orders put the rows in the order of their names or of their files' dates, case ignored; the
// catalogue's sort type reaches every list.
TEST_F(CatalogBarTest, SortOrdersListByNameOrByDate)
{
    const fs::path folder = m_root / "基礎";
    const auto now = fs::file_time_type::clock::now();
    // The dates run against the names: by name the order is a, B, c, while from the oldest to the
    // newest it is c, a, B.
    const struct {
        const char* file;
        int daysAgo;
    } parts[] = {{"B.wjf", 1}, {"a.wjf", 2}, {"c.wjf", 3}};
    for (const auto& part : parts) {
        WriteFile(folder / part.file, "part");
        // Set after the file is written, because writing gives it the present time.
        fs::last_write_time(folder / part.file, now - std::chrono::hours(24 * part.daysAgo));
    }
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    CShelfbookView* view = ViewOf(folder);
    ASSERT_NE(view, nullptr);
    view->LoadItems();
    // Reads the labels from the control itself, row by row, so the check is on what the user sees
    // and not on the view's stored items.
    const auto rows = [view] {
        std::vector<CString> labels;
        for (int row = 0; row < view->GetListCtrl().GetItemCount(); ++row)
            labels.push_back(view->GetListCtrl().GetItemText(row, 0));
        return labels;
    };
    // Each order differs from the one before it, so a command without effect would fail its case.
    // "a" before "B" shows that case is ignored, since by character codes the capital would come
    // first.
    const struct {
        UINT command;
        std::vector<CString> order;
    } cases[] = {
        {ID_SHELFBOOK_SORT_NAME_UP + 1, {"c", "B", "a"}},
        {ID_SHELFBOOK_SORT_NAME_UP, {"a", "B", "c"}},
        {ID_SHELFBOOK_SORT_NAME_UP + 2, {"c", "a", "B"}},
        {ID_SHELFBOOK_SORT_DATE_DOWN, {"B", "a", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CPopupMenuChooser chooser;
        chooser.Then(c.command);
        OpenMenu(*view);
        AfxDeliverPostedMessages();
        EXPECT_TRUE(chooser.Missed().empty());
        EXPECT_EQ(rows(), c.order);
    }
    // Set on the catalogue, type 2 gives the rows the command ID_SHELFBOOK_SORT_NAME_UP + 1 gave:
    // names descending. The shown rows change at once, with no messages to deliver.
    m_catalogue->SetSortType(2);
    for (int i = 0; i < m_catalogue->m_wndBar.GetTabCount(); ++i)
        EXPECT_EQ(dynamic_cast<CShelfbookView*>(m_catalogue->m_wndBar.GetView(i))->m_nSortType, 2);
    EXPECT_EQ(rows(), (std::vector<CString>{"c", "B", "a"}));
}

// Finding a part: first one of that name, then one whose name holds it; each candidate is selected in its shown
// tab and offered, Yes ending the search, Cancel skipping the second walk; none found is said so.
TEST_F(CatalogBarTest, FindOffersAPartOfThatNameThenOneWhoseNameHoldsIt)
{
    WriteFile(m_root / "基礎" / "台石.wjf", "part");
    WriteFile(m_root / "外柵" / "墓柱.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    const CString offered = "候補が見つかりました。この部品でよろしいですか？";
    const CString none = "該当する部品が見つかりませんでした";
    // "墓柱" is found by its full name, and "柱" only by the second walk. With No twice "台石" is
    // offered in each of the two walks and then reported as not found; Cancel after the first
    // offer goes straight to that report.
    const struct {
        const char* typed;
        std::vector<int> answers;
        std::vector<CString> messages;
        const char* shown;   // the folder whose tab shows the last candidate; empty for none
    } cases[] = {
        {"墓柱", {IDYES}, {offered}, "外柵"},
        {"柱", {IDYES}, {offered}, "外柵"},
        {"台石", {IDNO, IDNO}, {offered, offered, none}, "基礎"},
        {"台石", {IDCANCEL}, {offered, none}, "基礎"},
        {"門", {}, {none}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.Clear();
        for (int answer : c.answers) m_messages.QueueAnswer(answer);
        // Laid down before the command is sent, as the dialog opens and closes within that call.
        m_responder.Then(IDD_SHELFBOOK_FIND, [&c](CDialogDriver& d) {
            d.Type(IDC_SHELFBOOK_NAME, c.typed);
            d.Click(IDOK);
        });
        // The search starts from the same view in each case, yet it finds parts in the other
        // folder: it covers the whole catalogue.
        CShelfbookView* view = ViewOf(m_root / "基礎");
        ASSERT_NE(view, nullptr);
        view->SendMessage(WM_COMMAND, ID_SHELFBOOK_FIND_PART);
        // Nothing pending means that the dialog really opened and took its answers.
        EXPECT_EQ(m_responder.Pending(), 0);
        EXPECT_EQ(m_messages.Texts(), c.messages);
        // Without a candidate no tab is brought forward, so there is no selection to check.
        if (!*c.shown) continue;
        auto* shown = dynamic_cast<CShelfbookView*>(m_catalogue->m_wndBar.GetActiveView());
        ASSERT_EQ(shown, ViewOf(m_root / c.shown));
        const int row = shown->GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
        ASSERT_GE(row, 0);
        // The std::string makes this a comparison of the text; two plain pointers would be
        // compared by address.
        EXPECT_EQ(shown->GetListCtrl().GetItemText(row, 0), CString(c.shown == std::string("外柵") ? "墓柱" : "台石"));
    }
}

}  // namespace

namespace {

// A part dragged out of its list is offered as the block of its path; a path the system code page cannot hold is
// not offered at all, only a beep tells of it.
TEST_F(CatalogBarTest, APartDraggedOutOfItsListOffersItsPath)
{
    const fs::path folder = m_root / "基礎";
    WriteFile(folder / "台石.wjf", "part");
    WriteFile(folder / "石😀.wjf", "part");
    ASSERT_TRUE(m_catalogue->Create(m_frame, 121, AFX_IDW_DOCKBAR_BOTTOM));
    m_catalogue->ShowShelfbook(TRUE);
    CShelfbookView* view = ViewOf(folder);
    ASSERT_NE(view, nullptr);
    m_catalogue->m_wndBar.SetActiveView(m_catalogue->m_wndBar.FindViewIndex(folder.string().c_str()));
    // The list shows both parts, also the one whose path cannot be offered; the difference appears
    // only when it is dragged.
    ASSERT_EQ(view->GetItemCount(), 2);

    std::vector<std::vector<CString>> offered;
    // The catcher takes the place of a drop target: it reads the block as a receiver would and
    // answers with a copy. Each drag adds one entry to offered, so the size counts the drags.
    AfxSetDragCatcher([&](const COleDataObject& data, DROPEFFECT allowed) {
        EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
        std::vector<BYTE> bytes;
        std::vector<CString> paths;
        EXPECT_TRUE(data.GetData(RegisterClipboardFormat(kPartsDragFormat), bytes));
        EXPECT_TRUE(ReadPartsDragBlock(bytes.data(), bytes.size(), paths));
        offered.push_back(paths);
        return DROPEFFECT_COPY;
    });
    const struct {
        const char* row;
        bool offered;
    } cases[] = {{"台石", true}, {"石😀", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        offered.clear();
        m_messages.Clear();
        CListCtrl& list = view->GetListCtrl();
        // SelectRow only adds to the selection; without this the row of the first case would still
        // be selected and be dragged along in the second.
        for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemState(row, 0, LVIS_SELECTED);
        SelectRow(*view, c.row);
        const int row = list.GetNextItem(-1, LVNI_SELECTED);
        CRect rect;
        ASSERT_TRUE(list.GetItemRect(row, &rect, LVIR_BOUNDS));
        // The drag starts in the middle of the row's rectangle, so it is sure to begin on the row
        // that was selected.
        AfxUserDragRow(list, CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        if (c.offered) {
            ASSERT_EQ(offered.size(), 1u);
            EXPECT_EQ(offered[0], std::vector<CString>{(folder.string() + "/" + c.row + ".wjf").c_str()});
        } else {
            // The drag must end before it reaches the catcher, and the beep has to be the single
            // message of this case.
            EXPECT_TRUE(offered.empty());
            ASSERT_EQ(m_messages.Messages().size(), 1u);
            EXPECT_TRUE(m_messages.Messages()[0].beep);
        }
    }
    // The catcher holds a reference to offered, which ends with this test; an empty function takes
    // it off.
    AfxSetDragCatcher({});
}

}  // namespace
