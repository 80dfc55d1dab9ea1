// The light setup command on a light-set catalogue the tests build under a fresh data folder: the
// browser keeps to the "石材" group, OK puts copies of the chosen set's lights in place of the user's
// lights, Cancel leaves the lights as they were, and deleting a set deletes
// only its files. The render of the view takes the chosen lights, shadows too.
#include "CommandFixture.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "DisplayList.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender.h"
#include "LightSetupCommand.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "RenderCatalogKinds.h"
#include "RenderDataSettings.h"
#include "RenderOutput.h"
#include "RenderLightProperty.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kList = 6089;

// The part of a light the tests compare, enough to tell the fixture's lights apart. Equality is
// exact, x included, so the sets use whole numbers that come back unchanged from the saved file.
struct LightRow {
    int type;
    std::string name;
    double x;
    bool operator==(const LightRow&) const = default;
};

// Each test starts with two catalogue groups of one set each on disk and with one user light at
// the end of the document's list. The responder answers the dialogs a command opens.
class LightSetupCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_previousData = g_strDataFolder;
        // The data folder is program-wide, so it is turned to the test's own root before a set is
        // written, and TearDown puts the old one back.
        g_strDataFolder = (m_root / "data").string().c_str();
        m_kind = m_root / "data" / "Catalog" / kCatalogLightSet;
        // A sunny set: a distant light and a spot light.
        AddSet(m_kind / "石材", "晴天", {{LIGHT_DISTANT, "太陽", 1000.0}, {LIGHT_SPOT, "照明", -500.0}});
        // A set in another group, which the browser must leave out: were it listed, the item count
        // of 1 expected below would be 2.
        AddSet(m_kind / "庭", "夕方", {{LIGHT_POINT, "灯籠", 10.0}});
        // The user's own light beside the document's ambient and eye lights.
        auto* own = new CRenderLightProperty;
        // The order used for the lights in these tests: type first, then Reset, then the other
        // fields, so that Reset cannot overwrite the values given here.
        own->type = LIGHT_POINT;
        own->Reset();
        own->name = "手元";
        own->location = CCoord(1.0, 2.0, 3.0);
        List().AddLight(own);
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // Writes one catalogue item as a pair of files in the group's folder: the lights in name.mat
    // and the picture in name.bmp. A failed ASSERT leaves only this function, and the caller goes
    // on.
    static void AddSet(const fs::path& group, const std::string& name, const std::vector<LightRow>& rows)
    {
        fs::create_directories(group);
        CRenderLightSet set;
        set.name = name.c_str();
        for (const LightRow& row : rows) {
            auto* light = new CRenderLightProperty;
            light->type = row.type;
            light->Reset();
            light->name = row.name.c_str();
            light->location = CCoord(row.x, 0.0, 2000.0);
            set.Append(light);
        }
        ASSERT_TRUE(set.SaveItemFile((group / (name + ".mat")).string().c_str()));
        // The lights were made with new above and are released only now, once the file has been
        // written from them.
        set.DeleteLights();
        CImageBitmap picture;
        // 4 x 4 pixels of three bytes: a row takes 12 bytes, already a multiple of four and so
        // without padding, and the four rows take 48 bytes of mid grey.
        ASSERT_TRUE(picture.SetDib(4, 4, std::vector<BYTE>(4 * 12, 0x80)));
        ASSERT_TRUE(picture.SaveBmp((group / (name + ".bmp")).string().c_str()));
    }

    CDisplayList& List() { return *m_document->GetDisplayList(); }

    // A snapshot by value, which stays usable after a command has replaced the lights it was read
    // from.
    std::vector<LightRow> Lights()
    {
        std::vector<LightRow> rows;
        for (int i = 0; i < List().GetLightCount(); ++i) {
            const CRenderLightProperty* light = List().GetLight(i);
            rows.push_back({light->type, std::string(light->name), light->location.x});
        }
        return rows;
    }

    // Selects and focuses the first row as a click would. The tests that use this have a single
    // item in the stone group, so the first row is that item.
    static void ChooseFirst(CDialogDriver& d)
    {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        ASSERT_GE(list.GetItemCount(), 1);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    CString m_previousData;
    // The light-set catalogue's folder; its groups are the subfolders.
    fs::path m_kind;
    CDialogResponder responder;
    CMessageRecorder messages;
};

TEST_F(LightSetupCommandTest, TheBrowserKeepsToTheStoneGroupAndOffersOnlyTheChoice)
{
    struct Case {
        const char* lastGroup;   // what the owner's last run left behind
        const char* lastItem;
        int selected;            // the row selected at opening
    };
    // A remembered item is looked up by name within the stone group, whatever group was remembered
    // with it. So "晴天" is selected although "庭" stands beside it, while "夕方", which exists only in
    // "庭", selects nothing.
    for (const Case& c : {Case{"", "", -1}, Case{"庭", "", -1}, Case{"庭", "夕方", -1}, Case{"庭", "晴天", 0}}) {
        SCOPED_TRACE(std::string(c.lastGroup) + "/" + c.lastItem);
        CLightSetupCommand owner;
        owner.m_strCatalogGroup = c.lastGroup;
        owner.m_strCatalogItem = c.lastItem;
        CRenderCatalogPanel_LightSet panel;
        // The panel runs without its command, on a local owner, so that each case can set the
        // remembered names beforehand and read the group back afterwards.
        panel.m_pOwner = &owner;
        panel.m_bHideButtons = 1;
        // Queued before DoModal, which returns only when the dialog closes; the handler therefore
        // has to end with a click that closes it.
        responder.Then(1406, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "光源設定");
            for (int hidden : {4001, 6090, 6078, 8030, 8032, 8031, 8033}) EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
            ASSERT_EQ(list.GetItemCount(), 1);
            EXPECT_EQ(list.GetItemText(0, 0), "晴天");
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), c.selected);
            EXPECT_EQ(d.IsEnabled(IDOK), c.selected >= 0) << "a remembered item is chosen as by a click";
            d.Click(IDCANCEL);
        });
        panel.DoModal();
        // The owner's group is turned to the stone group even though the dialog was cancelled.
        EXPECT_EQ(owner.m_strCatalogGroup, "石材");
    }
}

TEST_F(LightSetupCommandTest, OkReplacesTheUsersLightsAndCancelLeavesThem)
{
    const std::vector<LightRow> before = Lights();
    ASSERT_EQ(before.back(), (LightRow{LIGHT_POINT, "手元", 1.0}));
    std::vector<LightRow> fixed;
    // The chosen set has no ambient or eye light, and the document's own must stay. The expected
    // list is therefore these, then the set's two lights in their saved order, with the user's
    // light gone.
    for (const LightRow& row : before)
        if (row.type == LIGHT_AMBIENT || row.type == LIGHT_EYE) fixed.push_back(row);
    std::vector<LightRow> sunny = fixed;
    sunny.push_back({LIGHT_DISTANT, "太陽", 1000.0});
    sunny.push_back({LIGHT_SPOT, "照明", -500.0});

    struct Case {
        const char* what;
        int button;
        std::vector<LightRow> after;
    };
    // Cancel has to come first: both passes expect the untouched lights while the dialog is open,
    // and after OK the user's light no longer exists.
    for (const Case& c : {Case{"cancel after a choice", IDCANCEL, before},
                          Case{"ok on a set", IDOK, sunny}}) {
        SCOPED_TRACE(c.what);
        // Cleared in each pass, so that the flag afterwards tells about this run alone: still
        // clear after Cancel, set after OK.
        m_document->SetModifiedFlag(FALSE);
        responder.Then(1406, [&](CDialogDriver& d) {
            ChooseFirst(d);
            EXPECT_EQ(Lights(), before) << "the choice alone changes nothing";
            d.Click(c.button);
        });
        EXPECT_EQ(CCommandManager::Execute(37000), 1);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_EQ(Lights(), c.after);
        EXPECT_EQ(m_document->IsModified() != FALSE, c.after != before);
    }
    // The set's lights are the document's own copies, switched on, the last one current.
    const int count = List().GetLightCount();
    // Reads what the OK pass, the loop's last, left behind. The set's lights stand at the end of
    // the list, the distant light at count - 2 and the spot at count - 1.
    const CRenderLightProperty* sun = List().GetLight(count - 2);
    const CRenderLightProperty* spot = List().GetLight(count - 1);
    EXPECT_TRUE(sun->enabled && spot->enabled);
    EXPECT_EQ(sun->selected, 0);
    EXPECT_EQ(spot->selected, 1);
    EXPECT_NE(sun->id, spot->id);
    EXPECT_EQ(spot->displayList, &List());
}

TEST_F(LightSetupCommandTest, DeletingASetDeletesItsFilesAndNoLight)
{
    const std::vector<LightRow> before = Lights();
    responder.Then(1406, [&](CDialogDriver& d) {
        ChooseFirst(d);
        // Deletes the selected set. The list is empty at once, and the Cancel that follows does
        // not bring the files back.
        d.Click(6077);
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        EXPECT_EQ(list.GetItemCount(), 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(CCommandManager::Execute(37000), 1);
    // The deletion runs without a message box.
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(fs::exists(m_kind / "石材" / "晴天.mat"));
    EXPECT_FALSE(fs::exists(m_kind / "石材" / "晴天.bmp"));
    EXPECT_EQ(Lights(), before);
}

TEST_F(LightSetupCommandTest, AnItemWithoutLightsCannotBeTaken)
{
    const fs::path item = m_kind / "石材" / "晴天.mat";
    const std::vector<LightRow> before = Lights();
    // An empty file, one that is not a light set, and one with a name but no lights. The item can
    // still be selected each time, but OK has to stay disabled.
    for (const char* content : {"", "garbled\x01\x02", "name\t晴天\r\n"}) {
        SCOPED_TRACE(content);
        // The temporary stream closes at the end of the statement, so the new content is on disk
        // before the dialog opens; trunc discards the valid set.
        std::ofstream(item.string(), std::ios::binary | std::ios::trunc) << content;
        responder.Then(1406, [&](CDialogDriver& d) {
            ChooseFirst(d);
            EXPECT_FALSE(d.IsEnabled(IDOK));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(CCommandManager::Execute(37000), 1);
        EXPECT_EQ(Lights(), before);
    }
}

// Renders one scene twice, with sets that differ only in their name and the sun's shadows, and
// compares the pictures pixel by pixel. The slab starts at z = -50 and is 50 high, so the stone
// stands on its top at z = 0.
TEST_F(LightSetupCommandTest, TheViewRendersWithTheChosenLightsShadowsAndAll)
{
    // A 2000 × 2000 × 50 slab and a 300 × 200 × 800 stone standing on it.
    for (const char* block : {"#c{Coord[0,0,-50]} #l{2000} #l{2000} #l{50} $Block;",
                              "#c{Coord[0,0,0]} #l{300} #l{200} #l{800} $Block;"}) {
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand(block, 1, 0));
    }
    // The sun from (1, -1, 2), with its shadows and without, the eye light off and a faint ambient.
    for (int shadows : {1, 0}) {
        const fs::path group = m_kind / "石材";
        CRenderLightSet set;
        set.name = shadows ? "影あり" : "影なし";
        // The set brings its own ambient and eye lights, so that these cannot brighten the shadow:
        // with the eye light at 0 and the ambient at 0.1, a pixel the sun does not reach turns
        // clearly dark.
        for (const auto& [type, intensity] : {std::pair{LIGHT_AMBIENT, 0.1f}, std::pair{LIGHT_EYE, 0.0f}}) {
            auto* fixed = new CRenderLightProperty;
            fixed->type = type;
            fixed->Reset();
            fixed->intensity = intensity;
            set.Append(fixed);
        }
        auto* sun = new CRenderLightProperty;
        sun->type = LIGHT_DISTANT;
        sun->Reset();
        // The light travels along (-1, 1, -2), so the stone's top at z = 800 throws its shadow 400
        // towards -x and 400 towards +y on the slab.
        sun->location = CCoord(1000.0, -1000.0, 2000.0);
        sun->target = CCoord();
        sun->shadows = shadows;
        set.Append(sun);
        ASSERT_TRUE(set.SaveItemFile((group / (std::string(set.name) + ".mat")).string().c_str()));
        set.DeleteLights();
    }
    CCamera camera = m_view->GetCamera();
    camera.SetTarget(CCoord(0.0, 0.0, 0.0));
    camera.SetOrbit(-90, 60, camera.GetDistance());
    camera.UpdateEye();
    m_view->SetCamera(camera);
    ASSERT_TRUE(m_view->FitToModel());
    m_view->GetLwRender()->SetDispMode(80);
    // Takes the named set through the dialog, renders to a file and reads it back, so that each
    // picture depends on the whole way from the choice to the output.
    const auto renderWith = [&](const char* item, CImageBitmap& image) {
        responder.Then(1406, [&](CDialogDriver& d) {
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
            LVFINDINFO find{};
            find.flags = LVFI_STRING;
            find.psz = item;
            // Found by name, because the group now holds three sets: the fixture's own and the two
            // written above.
            const int row = list.FindItem(&find);
            ASSERT_GE(row, 0);
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(IDOK);
        });
        ASSERT_EQ(CCommandManager::Execute(37000), 1);
        const std::string path = PathOf((std::string(item) + ".bmp").c_str());
        ASSERT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, path.c_str(), 160, 120), 1);
        ASSERT_TRUE(image.LoadBmp(path.c_str()));
    };
    CImageBitmap shaded, plain;
    renderWith("影あり", shaded);
    renderWith("影なし", plain);
    ASSERT_EQ(shaded.GetWidth(), plain.GetWidth());
    const auto luminance = [](const CImageBitmap& image, int x, int y) {
        // A pixel is stored as blue, green, red, so p[2] is red, and DibStride counts the padding
        // at a row's end. Whether rows run up or down does not matter, as both pictures are read
        // alike.
        const BYTE* p = &image.DibBits()[std::size_t(y) * DibStride(image.GetWidth()) + std::size_t(x) * 3];
        return 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
    };
    int darker = 0, lighter = 0;
    for (int y = 0; y < shaded.GetHeight(); ++y)
        for (int x = 0; x < shaded.GetWidth(); ++x) {
            const double lit = luminance(plain, x, y), shadow = luminance(shaded, x, y);
            // Counts a pixel only if it is well lit without shadows and loses more than half of
            // that: lit 100 counts at 49 but not at 50. Pixels at 40 or below are too dark to
            // judge.
            if (lit > 40.0 && shadow < 0.5 * lit) ++darker;
            // The margin of 8 leaves room for small differences between the renders: against a lit
            // 100, a value of 108 passes and 109 counts.
            if (shadow > lit + 8.0) ++lighter;
        }
    EXPECT_GT(darker, 100) << "the stone's shadow on the slab";
    EXPECT_EQ(lighter, 0) << "a shadow only darkens";
}

}  // namespace
