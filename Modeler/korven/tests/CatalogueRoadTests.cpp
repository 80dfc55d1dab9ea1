// A base stone saved into the parts catalogue and placed from it in the running program: the block saved as a part
// by 32811 into the catalogue's folder "基礎", whose tab shows its thumbnail; a double click on it opens the
// placement panel, a click in the view puts the stone there, a drag of the same item onto another point a second
// one; the program's end keeps it as the recent part, and the pane dragged off its dock turns into the catalogue's
// own window with its folder tree.
#include "CommandIds.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "framework/ElementRef.h"
#include "ListView.h"
#include "framework/ModelCommand.h"
#include "OleDataSource.h"
#include "PartsCatalogFrame.h"
#include "PartsCatalogTree.h"
#include "framework/PickArgument.h"
#include "ResourceIds.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"
#include "StoneRoad.h"
#include "Thumbnails.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class CatalogueRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        StoneRoad::SetUp();
        // Free points: the snaps of the pick filter are a road of their own.
        m_filter = m_app->GetPickFilter(0);
        m_app->SetPickFilter(0, 0);
    }
    void TearDown() override
    {
        AfxSetDragCatcher({});
        m_app->SetPickFilter(m_filter, 0);
        StoneRoad::TearDown();
    }

    std::array<double, 6> Box(int body) const
    {
        std::array<double, 6> box{};
        m_document->QueryModelGeometry(CId(2, rbMCurrent(), body, 0, 0), box.data(), 1);
        return box;
    }
    // The middle of the row.
    static CPoint RowMiddle(CListCtrl& list, int row)
    {
        CRect rect;
        EXPECT_TRUE(list.GetItemRect(row, &rect, LVIR_BOUNDS));
        return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    int m_filter = 0;
};

TEST_F(CatalogueRoad, ABaseStoneSavedIntoTheCatalogueIsPlacedByDoubleClickAndByDrag)
{
    const std::filesystem::path root = WithoutTrailingSeparators(m_shelfbook.GetRootPath()).c_str();
    const std::filesystem::path folder = root / "基礎";
    std::filesystem::create_directories(folder);
    const std::filesystem::path part = folder / "台石.wjf";

    // The base stone, saved as a part with its base point at the origin.
    const int stone = AddStone(0, 600, 300, 200);
    ASSERT_GT(stone, 0);
    Command(ID_PART_REGISTER_FIXED);
    CModelCommand* save = CCommandManager::GetCommand(0);
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_PART_REGISTER_FIXED);
    {
        CPickArgument& bodies = *save->GetArgument(0);
        CElementRef pick(CId(2, rbMCurrent(), stone, 0, 0), m_document);
        pick.m_nPickType = bodies.GetPickType();
        bodies.AddPick(pick);
        bodies.SetInputState(kInputFinished);
        CDialogResponder responder;
        responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, part.string().c_str());
            d.Click(IDOK);
        });
        save->NextStep(kEventLButtonUp);
        CPickArgument& base = *save->GetArgument(1);
        base.AddPoint(CCoord(0, 0, 0));
        base.SetInputState(kInputClicked);
        save->NextStep(kEventLButtonUp);
        EXPECT_EQ(responder.Pending(), 0);
    }
    CCommandManager::DeleteAll();
    ASSERT_TRUE(std::filesystem::exists(part));
    ASSERT_TRUE(std::filesystem::exists(folder / "台石.BMP"));

    // The docked pane: the folder's tab lists the stone with its thumbnail, no stand-by cross.
    m_shelfbook.ShowShelfbook(TRUE);
    const int tab = m_shelfbook.m_wndBar.FindViewIndex(folder.string().c_str());
    ASSERT_GE(tab, 0);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetTab(tab)->label, "基礎");
    m_shelfbook.m_wndBar.SetActiveView(tab);
    auto* list = dynamic_cast<CShelfbookView*>(m_shelfbook.m_wndBar.GetView(tab));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItem(0)->name, "台石");
    CListCtrl& rows = list->GetListCtrl();
    {
        const Picture shown = Grab(&rows);
        CRect rect;
        ASSERT_TRUE(rows.GetItemRect(0, &rect, LVIR_BOUNDS));
        int red = 0;
        int drawn = 0;
        for (int y = std::max(0, int(rect.top)); y < std::min(shown.height, int(rect.bottom)); ++y)
            for (int x = std::max(0, int(rect.left)); x < std::min(shown.width, int(rect.right)); ++x) {
                const COLORREF c = shown.At(x, y);
                red += GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80 ? 1 : 0;
                drawn += c != shown.At(0, 0) ? 1 : 0;
            }
        // The stand-by cross at the row's size, for the count of its red pixels.
        const ThumbnailImage cross = ThumbnailOfFile("", 64, 64);
        int crossRed = 0;
        for (std::size_t i = 0; i + 3 < cross.pixels.size(); i += 4)
            crossRed += cross.pixels[i + 2] > 200 && cross.pixels[i + 1] < 80 && cross.pixels[i] < 80 ? 1 : 0;
        EXPECT_GT(drawn, 400) << "the thumbnail is drawn";
        EXPECT_LT(red, crossRed / 2) << "the stone's own picture, not the cross";
    }

    // A double click starts the placement; its panel's OK, then a click in the view puts the stone there.
    m_view->FitToModel();
    Pump();
    const std::vector<int> before = LiveBodies();
    {
        CDialogResponder responder;
        responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDOK), "配  置");
            d.Click(IDOK);
        });
        const CPoint at = RowMiddle(rows, 0);
        for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            AfxUserMouseOnRows(rows, message, at);
        Pump();
        EXPECT_EQ(responder.Pending(), 0);
    }
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_PART_PLACE_ROTATE);
    ZoomOutUntilSeen({CCoord(1500, 0, 0), CCoord(-1500, 0, 0)});
    ClickOn(CCoord(1500, 0, 0));
    std::vector<int> made = BodiesMadeSince(before);
    ASSERT_EQ(made.size(), 1u);
    std::array<double, 6> box = Box(made[0]);
    // The point under the clicked pixel: within a pixel's width of the model point.
    const double pixel = 2 * m_view->GetViewport()->ScreenExtentToModel(1, 1);
    EXPECT_NEAR((box[0] + box[3]) / 2, 1500, pixel);
    EXPECT_NEAR(box[3] - box[0], 600, 1e-3);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(CCoord(1500, 0, 100));
        const Picture seen = Grab(m_view);
        ASSERT_TRUE(at.x > 0 && at.x < seen.width && at.y > 0 && at.y < seen.height);
        EXPECT_NE(seen.At(at.x, at.y), seen.At(2, 2)) << "the placed stone is seen where the click put it";
    }
    CCommandManager::DeleteAll();

    // The same item dragged onto another point of the view: a second stone there.
    std::vector<COleDataObject> offered;
    AfxSetDragCatcher([&](const COleDataObject& data, DROPEFFECT) {
        offered.push_back(data);
        return DROPEFFECT_COPY;
    });
    AfxUserDragRow(rows, RowMiddle(rows, 0));
    AfxSetDragCatcher({});
    ASSERT_EQ(offered.size(), 1u);
    const std::vector<int> beforeDrop = LiveBodies();
    const CPoint drop = m_view->GetViewport()->ModelToScreen(CCoord(-1500, 0, 0));
    EXPECT_NE(m_view->OnDragEnter(&offered[0], 0, drop), DROPEFFECT_NONE);
    EXPECT_NE(m_view->OnDragOver(&offered[0], 0, drop), DROPEFFECT_NONE);
    EXPECT_TRUE(m_view->OnDrop(&offered[0], DROPEFFECT_COPY, drop));
    Pump();
    made = BodiesMadeSince(beforeDrop);
    ASSERT_EQ(made.size(), 1u);
    box = Box(made[0]);
    EXPECT_NEAR((box[0] + box[3]) / 2, -1500, pixel);
    EXPECT_NEAR(box[3] - box[0], 600, 1e-3);

    // Dragged off its dock, the pane is the catalogue's window with its tree.
    m_frame->FloatControlBar(&m_shelfbook.m_wndBar, CPoint(200, 200));
    m_frame->RecalcLayout();
    ASSERT_NE(m_shelfbook.m_pCatalogFrame, nullptr);
    EXPECT_TRUE(m_shelfbook.m_pCatalogFrame->GetStyle() & WS_VISIBLE);
    CMultiTreeCtrl& tree = m_shelfbook.m_pCatalogFrame->GetTree()->GetTreeCtrl();
    std::vector<CString> texts;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    EXPECT_EQ(texts, (std::vector<CString>{"最近使った部品", "部品カタログ", "ごみ箱"}));

    // The program's end writes the part as the recent one into the "Shelfbook" section.
    Finish();
    bool kept = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The configuration file is written in CP932.
        kept = kept || text.find("RecentItem0=" + Cp932FromUtf8(part.string()) + "\r\n") != std::string::npos;
    }
    EXPECT_TRUE(kept);
}

}  // namespace
