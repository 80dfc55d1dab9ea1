// The light setup command on a light-set catalogue the tests build under a fresh data folder: the
// browser keeps to the "石材" group, OK puts copies of the chosen set's lights in place of the user's
// lights, Cancel leaves the lights as they were, and deleting a set deletes
// only its files. The render of the view takes the chosen lights, shadows too.
#include "CommandFixture.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "LwRender/settings/LightHolder.h"
#include "LightSetupCommand.h"
#include "ListClicks.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderDataSettings.h"
#include "LwRender/RenderOutput.h"
#include "renderdata/RenderLightProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The item list inside the catalogue dialog 1406.
constexpr int kList = 6089;

// The part of a light that the tests compare. Equality is exact on type, name and x, so a change
// in y, z, target or intensity does not show here and is checked on the light itself where it
// matters.
struct LightRow {
    int type;
    std::string name;
    double x;
    bool operator==(const LightRow&) const = default;
};

// The command as the view runs it, its holder in sight.
class OpenLightCommand : public CLightSetupCommand {
public:
    // Null once the command has closed its holder, which is how the tests tell a closed holder
    // from one still open.
    CRenderLightHolder* Holder() { return m_pLightHolder; }
};

// The row of the light of the name, -1 when none shows it.
int RowOf(CListCtrl& list, const char* name)
{
    // The first match wins, so the lights a test looks up by name need names of their own.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == name) return row;
    return -1;
}

// The user's click (or double-click) on the row of the sheet's light list.
void ClickRow(CRenderLightSheet_Big& sheet, int row, UINT code = NM_CLICK)
{
    ClickListRow(sheet, sheet.m_list, 6008, row, code);
}

// Builds two groups on disk, "石材" with the set "晴天" and "庭" with the set "夕方", and gives the
// document one light of its own, "手元". Tests either run the command through the manager with
// Execute(37000), or call OnCommand on an OpenLightCommand of their own to reach its holder. In
// both cases the answers to the dialogs are queued beforehand.
class LightSetupCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        m_kind = m_root / "data" / "Catalog" / kCatalogLightSet;
        // A sunny set: a distant light and a spot light.
        AddSet(m_kind / "石材", "晴天", {{LIGHT_DISTANT, "太陽", 1000.0}, {LIGHT_SPOT, "照明", -500.0}});
        // The second group exists to be left out: a browser that lists one item and not two has
        // kept to "石材".
        AddSet(m_kind / "庭", "夕方", {{LIGHT_POINT, "灯籠", 10.0}});
        // The user's own light beside the document's ambient and eye lights.
        auto* own = new CRenderLightProperty;
        // The type is set before Reset and survives it; the name and location come after, so that
        // the defaults do not replace them. The other lights in these tests are built in the same
        // order.
        own->type = LIGHT_POINT;
        own->Reset();
        own->name = "手元";
        own->location = CCoord(1.0, 2.0, 3.0);
        // The list is handed the raw pointer and keeps the light; nothing in the fixture deletes
        // it.
        List().AddLight(own);
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // Writes one set the way the catalogue stores it, a .mat file with the lights and a .bmp
    // picture beside it under the same name. The lights are placed at the row's x with y 0 and z
    // 2000.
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
        // The set's lights were made with new above, and they are let go only after the file has
        // been written from them.
        set.DeleteLights();
        CImageBitmap picture;
        ASSERT_TRUE(picture.SetDib(4, 4, std::vector<BYTE>(4 * 12, 0x80)));
        ASSERT_TRUE(picture.SaveBmp((group / (name + ".bmp")).string().c_str()));
    }

    CDisplayList& List() { return *m_document->GetDisplayList(); }

    // Copies the lights in list order, so the result stays valid when the command replaces the
    // lights themselves. Tests lean on that order: the user's own light, added last in SetUp, is
    // the back element.
    std::vector<LightRow> Lights()
    {
        std::vector<LightRow> rows;
        for (int i = 0; i < List().GetLightCount(); ++i) {
            const CRenderLightProperty* light = List().GetLight(i);
            rows.push_back({light->type, std::string(light->name), light->location.x});
        }
        return rows;
    }

    // A 2000 × 2000 × 50 slab and a 300 × 200 × 800 stone standing on it.
    void BuildStoneOnSlab()
    {
        // Starting at z -50 with a height of 50, the slab has its top at z 0, which is where the
        // stone starts; the stone reaches up to z 800.
        for (const char* block : {"#c{Coord[0,0,-50]} #l{2000} #l{2000} #l{50} $Block;",
                                  "#c{Coord[0,0,0]} #l{300} #l{200} #l{800} $Block;"}) {
            ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
            ASSERT_TRUE(m_document->ExecuteCommand(block, 1, 0));
        }
    }
    void AimAtTheStone()
    {
        // This is a copy, so the new target and orbit reach the view only through SetCamera. The
        // eye is worked out after both are set, and the fit comes last so that it is made from the
        // new direction.
        CCamera camera = m_view->GetCamera();
        camera.SetTarget(CCoord(0.0, 0.0, 0.0));
        camera.SetOrbit(-90, 60, camera.GetDistance());
        camera.UpdateEye();
        m_view->SetCamera(camera);
        ASSERT_TRUE(m_view->FitToModel());
        m_view->GetLwRender()->SetDispMode(80);
    }
    // Renders through a file and reads it back, 160 × 120 or 19200 pixels. The image comes back
    // through a parameter because the ASSERT macros need a function that returns void.
    void RenderView(const char* name, CImageBitmap& image)
    {
        const std::string path = PathOf((std::string(name) + ".bmp").c_str());
        ASSERT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, path.c_str(), 160, 120), 1);
        ASSERT_TRUE(image.LoadBmp(path.c_str()));
    }
    static double luminance(const CImageBitmap& image, int x, int y)
    {
        // Pixels are stored blue, green, red, so p[2] is the red value. In a 160 pixel wide image
        // a row takes 480 bytes, and the pixel at x 2, y 1 starts at byte 480 + 6 = 486. The three
        // weights add up to 1, so the result stays between 0 and 255.
        const BYTE* p = &image.DibBits()[std::size_t(y) * DibStride(image.GetWidth()) + std::size_t(x) * 3];
        return 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
    }
    static double MeanLuminance(const CImageBitmap& image)
    {
        double sum = 0.0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) sum += luminance(image, x, y);
        return sum / (double(image.GetWidth()) * image.GetHeight());
    }

    // The command started, the first set of the catalogue chosen and its edit pressed: the holder.
    CRenderLightHolder* EditFirstSet(OpenLightCommand& command)
    {
        responder.Then(1406, [&](CDialogDriver& d) {
            ChooseFirst(d);
            d.Click(8031);
        });
        command.OnCommand();
        return command.Holder();
    }

    // The first set's holder with the sun its current light; null when the holder did not open.
    CRenderLightHolder* EditTheSun(OpenLightCommand& command)
    {
        CRenderLightHolder* holder = EditFirstSet(command);
        if (!holder || !holder->m_hWnd) return nullptr;
        ClickRow(holder->Sheet(), RowOf(holder->Sheet().m_list, "太陽"));
        return holder;
    }

    // Selects through the item state, with the same flags as value and mask so that both selection
    // and focus change. A failed ASSERT leaves only this helper, and the response that called it
    // goes on.
    static void ChooseFirst(CDialogDriver& d)
    {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        ASSERT_GE(list.GetItemCount(), 1);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    CString m_previousData;
    fs::path m_kind;
    CDialogResponder responder;
    // Collects the texts of the messages put up and gives the queued answers to those that ask, so
    // tests can check that nothing was said as well as what was said.
    CMessageRecorder messages;
};

TEST_F(LightSetupCommandTest, TheBrowserKeepsToTheStoneGroupAndOffersOnlyTheChoice)
{
    struct Case {
        const char* lastGroup;   // what the owner's last run left behind
        const char* lastItem;
        int selected;            // the row selected at opening
    };
    // The remembered group never counts, the remembered item does. "庭" with "夕方" selects nothing
    // because that set is not in the stone group, while "庭" with "晴天" selects row 0 because the
    // name is found there although the group is wrong.
    for (const Case& c : {Case{"", "", -1}, Case{"庭", "", -1}, Case{"庭", "夕方", -1}, Case{"庭", "晴天", 0}}) {
        SCOPED_TRACE(std::string(c.lastGroup) + "/" + c.lastItem);
        CLightSetupCommand owner;
        owner.m_strCatalogGroup = c.lastGroup;
        owner.m_strCatalogItem = c.lastItem;
        CRenderCatalogPanel_LightSet panel;
        panel.m_pOwner = &owner;
        // Goes with the seven controls checked as hidden below, which leaves the list with OK and
        // Cancel to choose by.
        panel.m_bHideButtons = 1;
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
        // The group is written back to the owner even though each run ends with Cancel.
        EXPECT_EQ(owner.m_strCatalogGroup, "石材");
    }
}

TEST_F(LightSetupCommandTest, OkReplacesTheUsersLightsAndCancelLeavesThem)
{
    const std::vector<LightRow> before = Lights();
    ASSERT_EQ(before.back(), (LightRow{LIGHT_POINT, "手元", 1.0}));
    // OK keeps the document's ambient and eye lights, as the set holds none of these types, and
    // drops the user's point light. The expected list is therefore the fixed lights followed by
    // the set's two in the order they were stored.
    std::vector<LightRow> fixed;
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
    // Cancel has to run first: the OK pass replaces the user's lights, after which the comparison
    // with the lights before the choice would no longer hold.
    for (const Case& c : {Case{"cancel after a choice", IDCANCEL, before},
                          Case{"ok on a set", IDOK, sunny}}) {
        SCOPED_TRACE(c.what);
        // Cleared in each pass so that the flag read at the end speaks for this run alone.
        m_document->SetModifiedFlag(FALSE);
        responder.Then(1406, [&](CDialogDriver& d) {
            ChooseFirst(d);
            EXPECT_EQ(Lights(), before) << "the choice alone changes nothing";
            d.Click(c.button);
        });
        EXPECT_EQ(CCommandManager::Execute(37000), 1);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_EQ(Lights(), c.after);
        // The document counts as modified exactly when its lights changed. After Cancel the two
        // lists are equal and the flag must still be clear; after OK they differ and it must be
        // set.
        EXPECT_EQ(m_document->IsModified() != FALSE, c.after != before);
    }
    // The set's lights are the document's own copies, switched on, the last one current.
    const int count = List().GetLightCount();
    // The set's lights were appended in order, so with two fixed lights the count is 4, the sun is
    // at index 2 and the spot at index 3.
    const CRenderLightProperty* sun = List().GetLight(count - 2);
    const CRenderLightProperty* spot = List().GetLight(count - 1);
    EXPECT_TRUE(sun->enabled && spot->enabled);
    EXPECT_EQ(sun->selected, 0);
    EXPECT_EQ(spot->selected, 1);
    EXPECT_NE(sun->id, spot->id);
    // The light points back to the list that now holds it.
    EXPECT_EQ(spot->displayList, &List());
}

TEST_F(LightSetupCommandTest, DeletingASetDeletesItsFilesAndNoLight)
{
    const std::vector<LightRow> before = Lights();
    responder.Then(1406, [&](CDialogDriver& d) {
        ChooseFirst(d);
        d.Click(6077);
        // Read while the dialog is still open: the deleted row has to go at once and not only when
        // the catalogue is opened again.
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        EXPECT_EQ(list.GetItemCount(), 0);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(CCommandManager::Execute(37000), 1);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(fs::exists(m_kind / "石材" / "晴天.mat"));
    EXPECT_FALSE(fs::exists(m_kind / "石材" / "晴天.bmp"));
    EXPECT_EQ(Lights(), before);
}

TEST_F(LightSetupCommandTest, AnItemWithoutLightsCannotBeTaken)
{
    const fs::path item = m_kind / "石材" / "晴天.mat";
    const std::vector<LightRow> before = Lights();
    // An empty file, bytes that are no set, and a well-formed name line with no light after it.
    // The item stays in the list each time, as ChooseFirst needs a row, but OK stays disabled.
    for (const char* content : {"", "garbled\x01\x02", "name\t晴天\r\n"}) {
        SCOPED_TRACE(content);
        // The stream is a temporary, so it is closed and its content is on file at the end of this
        // statement, before the catalogue reads it.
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

TEST_F(LightSetupCommandTest, TheViewRendersWithTheChosenLightsShadowsAndAll)
{
    BuildStoneOnSlab();
    // The sun from (1, -1, 2), with its shadows and without, the eye light off and a faint ambient.
    for (int shadows : {1, 0}) {
        const fs::path group = m_kind / "石材";
        CRenderLightSet set;
        set.name = shadows ? "影あり" : "影なし";
        // The set brings its own ambient and eye lights. With the eye light at full strength the
        // shadowed slab would still be lit from the viewer's side and the drop in brightness
        // counted below could be lost.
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
        sun->location = CCoord(1000.0, -1000.0, 2000.0);
        sun->target = CCoord();
        sun->shadows = shadows;
        set.Append(sun);
        ASSERT_TRUE(set.SaveItemFile((group / (std::string(set.name) + ".mat")).string().c_str()));
        set.DeleteLights();
    }
    AimAtTheStone();
    // Takes a set by its title and renders the view with it. The group now holds three sets, so
    // the row is looked up by text instead of being taken from an assumed order.
    const auto renderWith = [&](const char* item, CImageBitmap& image) {
        responder.Then(1406, [&](CDialogDriver& d) {
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
            LVFINDINFO find{};
            find.flags = LVFI_STRING;
            find.psz = item;
            const int row = list.FindItem(&find);
            ASSERT_GE(row, 0);
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(IDOK);
        });
        ASSERT_EQ(CCommandManager::Execute(37000), 1);
        RenderView(item, image);
    };
    CImageBitmap shaded, plain;
    renderWith("影あり", shaded);
    renderWith("影なし", plain);
    ASSERT_EQ(shaded.GetWidth(), plain.GetWidth());
    int darker = 0, lighter = 0;
    for (int y = 0; y < shaded.GetHeight(); ++y)
        for (int x = 0; x < shaded.GetWidth(); ++x) {
            const double lit = luminance(plain, x, y), shadow = luminance(shaded, x, y);
            // A pixel counts as shadowed when it loses more than half its brightness: 120 falling
            // to 50 counts, 120 falling to 70 does not. Pixels at 40 or below without shadows are
            // left out, because there a few levels of difference would already be half.
            if (lit > 40.0 && shadow < 0.5 * lit) ++darker;
            // Eight levels of tolerance take up small differences between two renders, so 100
            // rising to 108 passes and 100 rising to 109 is counted.
            if (shadow > lit + 8.0) ++lighter;
        }
    EXPECT_GT(darker, 100) << "the stone's shadow on the slab";
    EXPECT_EQ(lighter, 0) << "a shadow only darkens";
}

TEST_F(LightSetupCommandTest, EditOpensTheHolderWhosePagesReachTheLightsAndTheRender)
{
    BuildStoneOnSlab();
    AimAtTheStone();
    OpenLightCommand command;
    CRenderLightHolder* holder = EditFirstSet(command);
    ASSERT_TRUE(holder && holder->m_hWnd) << "the edit choice opens the holder";
    CString caption;
    holder->GetWindowText(caption);
    EXPECT_EQ(caption, "光源詳細設定");
    CRenderLightSheet_Big& sheet = holder->Sheet();
    // The sheet's list has one row for each light of the document, and the item data of a row is
    // the light's id. The loops below go from row to light through that id and never through the
    // row number.
    ASSERT_EQ(sheet.m_list.GetItemCount(), List().GetLightCount());
    EXPECT_LT(RowOf(sheet.m_list, "手元"), 0) << "the chosen set took the user's light's place";

    struct Row {
        int type;
        bool deletable;
        int location;   // the page's location box, 0 when it has none
    };
    // One row for each kind of light in the opened set. The fixed ambient and eye lights can be
    // neither deleted nor moved, so their delete button is disabled and their page has no location
    // box.
    for (const Row& r : {Row{LIGHT_AMBIENT, false, 0}, Row{LIGHT_EYE, false, 0}, Row{LIGHT_DISTANT, true, 6015},
                         Row{LIGHT_SPOT, true, 6015}}) {
        SCOPED_TRACE(r.type);
        int row = -1;
        for (int i = 0; i < sheet.m_list.GetItemCount(); ++i)
            if (List().FindLight(int(sheet.m_list.GetItemData(i)))->type == r.type) row = i;
        ASSERT_GE(row, 0);
        ClickRow(sheet, row);
        CRenderLightProperty* current = command.GetCurrentItem();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->id, int(sheet.m_list.GetItemData(row)));
        EXPECT_EQ(CDialogDriver(sheet).IsEnabled(6098) != FALSE, r.deletable);
        CRenderLightPage* page = sheet.CurrentPage();
        ASSERT_TRUE(page && page->IsWindowVisible());
        EXPECT_EQ(page->GetDlgItem(6015) != nullptr, r.location != 0);
        // The eye and spot lights go dark and the ambient faint, so that the sun lights the stone.
        CDialogDriver d(*page);
        if (r.type != LIGHT_DISTANT) d.Type(6012, r.type == LIGHT_AMBIENT ? "0.05" : "0");
    }

    ClickRow(sheet, RowOf(sheet.m_list, "照明"));
    CRenderLightProperty* spot = command.GetCurrentItem();
    // The box counts its entries from 0 and the light stores values from 1, so entry 2 gives a
    // fall-off of 3.
    CDialogDriver(*sheet.CurrentPage()).Choose(6014, 2);
    EXPECT_EQ(spot->fallOff, 3) << "距離の２乗に反比例";

    ClickRow(sheet, RowOf(sheet.m_list, "太陽"));
    CRenderLightProperty* sun = command.GetCurrentItem();
    ASSERT_EQ(sun->type, LIGHT_DISTANT);
    CDialogDriver page(*sheet.CurrentPage());
    // The boxes show the settings' length unit.
    const auto shown = [](double millimetres) {
        ToDisplayUnit(millimetres);
        return millimetres;
    };
    EXPECT_NEAR(ReadDouble(page.Text(6015)), shown(1000.0), 1e-3);
    auto* slider = static_cast<CSliderCtrl*>(sheet.CurrentPage()->GetDlgItem(5514));
    page.Type(6012, "2.5");
    EXPECT_FLOAT_EQ(sun->intensity, 2.5f);
    // Position 37 stands for 0.37, so 2.5 would be position 250 and the slider stays at 100. The
    // light still keeps the typed 2.5: the slider's end does not limit the box.
    EXPECT_EQ(slider->GetPos(), 100) << "the slider stops at its end";
    page.Slide(5514, 37);
    EXPECT_NEAR(sun->intensity, 0.37f, 1e-6);
    EXPECT_EQ(page.Text(6012), "0.370");
    page.Type(6012, "2000000");
    EXPECT_NEAR(sun->intensity, 0.37f, 1e-6) << "beyond the range the light keeps its value";
    // A lone minus sign is a number half typed. The light keeps 25 while it stands there, and
    // takes the new value once the text reads -12.5.
    for (const auto& [typed, x] : {std::pair{"25", 25.0}, std::pair{"-", 25.0}, std::pair{"-12.5", -12.5}}) {
        page.Type(6015, typed);
        EXPECT_NEAR(shown(sun->location.x), x, 1e-4) << typed;
    }

    // The sun bright, then dim: the render of the view follows the page.
    CImageBitmap bright, dim;
    page.Type(6012, "1.0");
    RenderView("bright", bright);
    page.Type(6012, "0.2");
    RenderView("dim", dim);
    // The sun drops to a fifth, but the limit is 0.6 and not 0.2, because the faint ambient light
    // adds the same amount to both renders.
    EXPECT_LT(MeanLuminance(dim), 0.6 * MeanLuminance(bright));

    // A double-click switches the light off and on, its icon with it.
    const int row = RowOf(sheet.m_list, "太陽");
    // The first double-click finds the light on and switches it off, the second brings it back, so
    // the test ends with the light as it began.
    for (const auto& [enabled, image] : {std::pair{0, 6}, std::pair{1, 2}}) {
        ClickRow(sheet, row, NM_DBLCLK);
        EXPECT_EQ(sun->enabled, enabled);
        EXPECT_EQ(ImageOf(sheet.m_list, row), image);
    }
}

TEST_F(LightSetupCommandTest, ALocationThatHoldsNoNumberIsNotTakenAndRegisteringRefusesItByName)
{
    OpenLightCommand command;
    CRenderLightHolder* holder = EditTheSun(command);
    ASSERT_TRUE(holder);
    CRenderLightSheet_Big& sheet = holder->Sheet();
    CRenderLightProperty* sun = command.GetCurrentItem();
    // The text must be a number from its first character to its last: "12mm" and "1,5" are refused
    // whole and not read as 12 or 1, and "nan" is refused too. An exponent is accepted, so "1e3"
    // gives 1000.
    const struct {
        const char* typed;
        bool taken;
        double shown;
    } cases[] = {
        {"abc", false, 7}, {"1,5", false, 7}, {"12mm", false, 7}, {"", false, 7}, {"nan", false, 7},
        {"-3.5", true, -3.5}, {"1e3", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        CDialogDriver page(*sheet.CurrentPage());
        // Typing 7 first gives a known value to fall back on. After a refused text the light must
        // still be at 7, which also shows that no part of the text was taken.
        page.Type(6015, "7");
        page.Type(6015, c.typed);
        // Converted on a copy, so that the light itself is not changed by the check. The box is
        // typed in display units and the light holds millimetres.
        double x = sun->location.x;
        ToDisplayUnit(x);
        EXPECT_NEAR(x, c.shown, 1e-4);
        if (c.taken) {
            EXPECT_TRUE(sheet.CurrentPage()->UpdateData(TRUE));
            EXPECT_TRUE(messages.Texts().empty());
            continue;
        }
        // Registering has to stop at the page's check: the message names the field, the focus goes
        // to its box and the holder stays. No response for the name dialog is queued, as none is
        // expected.
        CDialogDriver(sheet).Click(IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「位置」に数値を入力してください。"});
        EXPECT_EQ(page.FocusId(), 6015);
        EXPECT_EQ(command.Holder(), holder) << "no save dialog, the holder open";
    }
}

TEST_F(LightSetupCommandTest, RegisteringStoresTheLightsAsASetAndClosesTheHolder)
{
    OpenLightCommand command;
    CRenderLightHolder* holder = EditTheSun(command);
    ASSERT_TRUE(holder);
    CRenderLightSheet_Big& sheet = holder->Sheet();
    CDialogDriver(*sheet.CurrentPage()).Type(6012, "0.5");
    const fs::path item = m_kind / "石材" / "晴天.mat";
    // The file's time tells whether the refused overwrite touched the set, and the stored
    // intensity later tells whether the agreed one did.
    const auto before = fs::last_write_time(item);

    // The name starts empty and the kind at spot; naming the set last picked writes over it, asking first.
    int browserRuns = 0;
    // Queues all that one press of OK will meet: the name dialog, the question about overwriting
    // and, only when the answer is OK, the catalogue that opens after the holder closes. On a
    // refusal no catalogue comes, so a response queued for it would be left over for the next run.
    const auto registerAs = [&](int answer) {
        responder.Then(1101, [](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), "");
            EXPECT_EQ(d.Check(4403), 1);
            d.Type(4101, "晴天");
            d.Click(IDOK);
        });
        if (answer == IDOK)
            responder.Then(1406, [&](CDialogDriver& d) {
                ++browserRuns;
                d.Click(IDCANCEL);
            });
        messages.QueueAnswer(answer);
        CDialogDriver(sheet).Click(IDOK);
    };
    registerAs(IDCANCEL);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "すでに同じ名前のアイテムが存在します。\n上書きしますか？");
    EXPECT_EQ(command.Holder(), holder) << "refusing keeps the holder open";
    EXPECT_EQ(fs::last_write_time(item), before);

    // Agreeing writes the set and closes the holder; the catalogue opens again.
    registerAs(IDOK);
    // The same name as before, now agreed to, ends the holder and runs the catalogue once.
    EXPECT_EQ(command.Holder(), nullptr);
    EXPECT_EQ(browserRuns, 1);
    CRenderLightSet stored;
    ASSERT_TRUE(stored.LoadItemFile(item.string().c_str()));
    std::vector<std::pair<int, float>> lights;
    for (const CRenderLightProperty* light : stored.lights) lights.push_back({light->type, light->intensity});
    // The stored set holds more than the catalogue's two lights: registering writes the document's
    // ambient and eye lights as well, in front of the others. That puts the distant light at index
    // 2 and the spot at index 3.
    ASSERT_EQ(lights.size(), 4u);
    // 0.5 has an exact binary form, so the intensity can be compared for equality after the round
    // trip through the box and the file.
    EXPECT_EQ(lights[2], (std::pair{int(LIGHT_DISTANT), 0.5f}));
    EXPECT_EQ(lights[3].first, LIGHT_SPOT);
    stored.DeleteLights();
    CImageBitmap picture;
    EXPECT_TRUE(picture.LoadBmp((m_kind / "石材" / "晴天.bmp").string().c_str()));
    // SetUp wrote a picture 4 pixels wide, so a greater width can only come from a new one.
    EXPECT_GT(picture.GetWidth(), 4) << "the preview's render replaced the old picture";
    // Cancelling the catalogue put back the user's own light.
    EXPECT_EQ(Lights().back(), (LightRow{LIGHT_POINT, "手元", 1.0}));
}

// A new user's first set: the catalogue has no group yet, the set made from a new distant light and
// registered under a name is in the browser's list when the program starts again, and taking it gives
// the document its lights.
TEST_F(LightSetupCommandTest, ASetRegisteredUnderANameIsListedAndChosenAfterARestart)
{
    g_strDataFolder = m_previousData;   // the program's own data folder, as a restart finds it again
    const fs::path kind = CatalogKindFolder(kCatalogLightSet).c_str();
    // Empties the whole kind folder, groups included, so the registered set has to create its
    // group folder itself.
    fs::remove_all(kind);
    // Copies the titles out while the dialog is open, since the list control is gone once it
    // closes.
    const auto listed = [](CDialogDriver& d) {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        std::vector<std::string> titles;
        for (int row = 0; row < list.GetItemCount(); ++row) titles.emplace_back(list.GetItemText(row, 0));
        return titles;
    };

    responder.Then(1406, [&](CDialogDriver& d) {
        EXPECT_TRUE(listed(d).empty());
        // Needs no chosen item: the holder opens on the lights the document already has.
        d.Click(8033);
    });
    ASSERT_EQ(CCommandManager::Execute(37000), 1);
    // Execute made the command here, so it is fetched from the manager by the current mode and not
    // held by the test.
    auto* command = static_cast<CLightSetupCommand*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode()));
    ASSERT_TRUE(command);
    auto* holder = static_cast<CRenderLightHolder*>(command->m_pHolder);
    ASSERT_TRUE(holder && holder->m_hWnd);
    // Answers the dialog for the new light, with the distant kind checked before the name is
    // typed. The same dialog number comes up again for the set's name, so the order of the queued
    // responses decides which one each answers.
    responder.Then(1101, [](CDialogDriver& d) {
        d.Click(4401);
        d.Type(4101, "朝日");
        d.Click(IDOK);
    });
    CDialogDriver(holder->Sheet()).Click(6094);
    responder.Then(1101, [](CDialogDriver& d) {
        d.Type(4101, "朝の光");
        d.Click(IDOK);
    });
    // Queued together with the name before OK is pressed, because that single press registers the
    // set, closes the holder and opens the catalogue again.
    responder.Then(1406, [&](CDialogDriver& d) {
        EXPECT_EQ(listed(d), std::vector<std::string>{"朝の光"});
        d.Click(IDCANCEL);
    });
    CDialogDriver(holder->Sheet()).Click(IDOK);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(fs::is_regular_file(kind / "石材" / "朝の光.mat"));
    EXPECT_TRUE(fs::is_regular_file(kind / "石材" / "朝の光.bmp"));
    EXPECT_EQ(Lights().back(), (LightRow{LIGHT_POINT, "手元", 1.0})) << "the catalogue left with Cancel";

    // Closing a modified document asks whether to save it, so the flag is cleared before the
    // program ends.
    m_document->SetModifiedFlag(FALSE);
    Finish();
    // The document and the view belong to the ended program, so both pointers are fetched again
    // from the new one before anything uses them.
    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    m_document = m_app->GetActiveModelerDoc();
    m_view = m_app->GetActiveModelerView();
    ASSERT_TRUE(m_document && m_view);
    const auto morning = [](const LightRow& row) { return row.type == LIGHT_DISTANT && row.name == "朝日"; };
    const std::vector<LightRow> fresh = Lights();
    // The new document must not have the light yet; otherwise finding it at the end would not
    // prove that the set brought it.
    ASSERT_TRUE(std::none_of(fresh.begin(), fresh.end(), morning));
    responder.Then(1406, [&](CDialogDriver& d) {
        ASSERT_EQ(listed(d), std::vector<std::string>{"朝の光"});
        ChooseFirst(d);
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    ASSERT_EQ(CCommandManager::Execute(37000), 1);
    EXPECT_EQ(responder.Pending(), 0);
    const std::vector<LightRow> lights = Lights();
    ASSERT_FALSE(lights.empty());
    EXPECT_TRUE(morning(lights.back())) << "the set's distant light is the document's, for the next render";
}

TEST_F(LightSetupCommandTest, AHandleUnderThePointerIsLitAndDraggingItMovesTheLightAndItsPageShowsIt)
{
    BuildStoneOnSlab();
    // Switched off beforehand, so that finding it on proves the holder did it, and finding it off
    // after Cancel proves the earlier state was put back.
    m_view->SetDisplaySwitch(19, 0);
    OpenLightCommand command;
    CRenderLightHolder* holder = EditFirstSet(command);
    ASSERT_TRUE(holder && holder->m_hWnd);
    EXPECT_EQ(m_view->GetDisplaySwitch(19), 1) << "the light guides' switch is on while the holder is open";
    CRenderLightSheet_Big& sheet = holder->Sheet();
    const auto light = [&](const char* name) { return List().FindLight(int(sheet.m_list.GetItemData(RowOf(sheet.m_list, name)))); };
    // The lights above the slab, apart from each other.
    CRenderLightProperty* sun = light("太陽");
    CRenderLightProperty* spot = light("照明");
    sun->location = CCoord(400.0, 300.0, 1500.0);
    sun->target = CCoord(-300.0, -300.0, 0.0);
    spot->location = CCoord(-500.0, 400.0, 1200.0);
    spot->target = CCoord(300.0, -400.0, 0.0);
    // The fields were written directly, so each guide has to be worked out again and shown before
    // the pointer or the drawing can find it at the new place.
    for (CRenderLightProperty* placed : {sun, spot}) {
        placed->UpdateGuide();
        placed->ShowGuide();
    }
    holder->UpdateFromLight(FALSE);   // the current light's page shows what was set
    LookAt(CCoord(0.0, 0.0, 600.0), 50);
    CGLViewport* viewport = m_view->GetViewport();
    const CCoord offset(100.0, 0.0, 0.0);
    const auto shown = [](double millimetres) {
        ToDisplayUnit(millimetres);
        return millimetres;
    };
    // Pixels of the display list's colour (the guides' selection colour unless told) around a model point.
    const auto colourOf = [&](int attribute) {
        const CColor& c = List().Colour(attribute);
        // Turns a component between 0 and 1 into the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
        // The pixels are compared for equality, so the rounding has to match what is drawn.
        return RGB(int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5));
    };
    const auto marked = [&](const CCoord& at, int attribute = DA_SELECT) {
        m_view->Redraw();
        // Lets the waiting paint messages through before the pixels are taken; otherwise the grab
        // could show the picture from before the change.
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        const CPoint centre = viewport->ModelToScreen(at);
        const COLORREF wanted = colourOf(attribute);
        int count = 0;
        // Looks at a square of 7 × 7 pixels, at most 49, and skips those outside the window.
        for (int y = centre.y - 3; y <= centre.y + 3; ++y)
            for (int x = centre.x - 3; x <= centre.x + 3; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && pixels[std::size_t(y) * width + x] == wanted) ++count;
        return count;
    };
    // If the two colours were the same, a lit handle could not be told from one that is merely
    // drawn, and the counts below would prove nothing.
    ASSERT_NE(colourOf(DA_CANDIDATE), colourOf(DA_SELECT));
    // The cursors the pointer shows over a handle and elsewhere.
    const auto cursorOfKind = [](int kind) {
        GetModelerApp()->SetCursorKind(kind);
        return GetCursor();
    };
    // The arrow is asked for last, so the loop starts with the arrow showing.
    const HCURSOR handleCursor = cursorOfKind(4);
    const HCURSOR arrowCursor = cursorOfKind(1);
    ASSERT_NE(handleCursor, arrowCursor);

    struct Case {
        const char* name;
        CRenderLightProperty* light;
        bool position;   // the position handle, else the target's
        int box;         // the page's box of the moved x
    };
    for (const Case& c : {Case{"distant, position", sun, true, 6015}, Case{"spot, target", spot, false, 6021}}) {
        SCOPED_TRACE(c.name);
        // A reference into the light, so it follows the drag; from and to are copies and keep the
        // places the drag starts and ends.
        CCoord& handle = c.position ? c.light->location : c.light->target;
        const CCoord from = handle;
        const CCoord to = from.Plus(offset);
        const CPoint press = viewport->ModelToScreen(from);
        const CPoint release = viewport->ModelToScreen(to);
        // Millimetres to one pixel along the move: 100 mm over 25 pixels gives 4, and the
        // tolerance of 1.5 pixels is then 6 mm. The limit of 20 means the move must cover more
        // than 5 pixels.
        const double pixel = offset.x / std::hypot(double(release.x - press.x), double(release.y - press.y));
        ASSERT_LT(pixel, 20.0) << "the view shows the move over several pixels";
        const CCoord otherBefore = c.position ? c.light->target : c.light->location;

        // The free pointer over the handle lights it in the candidate colour and changes the cursor;
        // away from every guide neither.
        for (const auto& [at, over] : {std::pair{CPoint(2, 2), false}, std::pair{press, true}, std::pair{CPoint(2, 2), false},
                                       std::pair{press, true}}) {
            SCOPED_TRACE(over);
            command.HandleEvent(m_view, kEventMouseMove, 0, at.x, at.y);
            // Group 1 is the position handle, group 2 the target handle, and 0 means that none is
            // lit.
            EXPECT_EQ(c.light->GetGuide()->litGroup, over ? (c.position ? 1 : 2) : 0);
            EXPECT_EQ(marked(from, DA_CANDIDATE) > 0, over);
            EXPECT_EQ(GetCursor(), over ? handleCursor : arrowCursor);
        }
        EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, press.x, press.y), 1);
        EXPECT_EQ(c.light->GetGuide()->litGroup, 0) << "the drag takes the light off";
        EXPECT_EQ(GetCursor(), handleCursor) << "the cursor stays the handle's while dragging";
        EXPECT_EQ(command.GetCurrentItem(), c.light) << "the grabbed light becomes current";
        // The drag stops halfway first. The handle must end 100 mm from its start and not 150, so
        // each move is measured from the press and not added to the one before.
        command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, (press.x + release.x) / 2, (press.y + release.y) / 2);
        command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, release.x, release.y);
        command.HandleEvent(m_view, kEventLButtonUp, 0, release.x, release.y);

        // The pointer only has whole pixels, so the end place is right to about a pixel in x and
        // y. The height does not depend on the pointer and is held much closer.
        EXPECT_NEAR(handle.x - from.x, 100.0, 1.5 * pixel);
        EXPECT_NEAR(handle.y, from.y, 1.5 * pixel);
        EXPECT_NEAR(handle.z, from.z, 1e-6) << "on the work plane through the handle";
        EXPECT_TRUE((c.position ? c.light->target : c.light->location).IsEqual(otherBefore)) << "the other end stays";
        CDialogDriver page(*sheet.CurrentPage());
        EXPECT_NEAR(ReadDouble(page.Text(c.box)), shown(handle.x), 1e-3) << "the page shows the light's new place";
        // The drawn guide left its old place for the new one.
        EXPECT_GT(marked(handle), 0);
        EXPECT_EQ(marked(from), 0);
        // A press beside every guide grabs nothing.
        const CCoord placed = handle;
        // The press is taken with 1 even where it hits nothing, but the move and release after it
        // must leave the handle exactly where the drag put it.
        EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, 2, 2), 1);
        command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, press.x, press.y);
        command.HandleEvent(m_view, kEventLButtonUp, 0, press.x, press.y);
        EXPECT_TRUE(handle.IsEqual(placed));
    }

    // Cancel hides the guides and puts the switch back.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // OnCancel brings the catalogue back, so its own Cancel is queued beforehand; only after both
    // are the switch and the guides checked.
    command.OnCancel();
    EXPECT_EQ(m_view->GetDisplaySwitch(19), 0);
    for (int i = 0; i < List().GetLightCount(); ++i) EXPECT_LE(List().GetLight(i)->GetGuideNumber(), 0);
}

TEST_F(LightSetupCommandTest, TheStonesStayInTheViewWhileTheHolderIsOpen)
{
    BuildStoneOnSlab();
    // Wireframe, shaded, shaded with edges; the lights as they are or the first set's.
    for (int mode : {1, 4, 8}) for (int button : {8033, 8031}) {
        SCOPED_TRACE(mode);
        SCOPED_TRACE(button);
        // Set before the first picture is taken, as the comparison holds only when both pictures
        // share the mode and the camera.
        m_view->GetViewport()->SetDisplayMode(mode);
        LookAt(CCoord(0.0, 0.0, 400.0), 30);
        int width = 0, height = 0;
        const std::vector<COLORREF> before = Grab(m_view, width, height);
        ASSERT_GT(width * height, 0);
        // The middle of the stone's front face.
        const CPoint middle = m_view->GetViewport()->ModelToScreen(CCoord(0.0, -100.0, 400.0));
        ASSERT_TRUE(middle.x > 0 && middle.y > 0 && middle.x < width && middle.y < height);
        const COLORREF stone = before[std::size_t(middle.y) * width + middle.x];
        // The corner pixel stands for the background. In wireframe the face is not filled and may
        // show the background colour, so that mode is left out of this check.
        if (mode != 1) EXPECT_NE(stone, before[0]) << "the shaded stone is drawn";

        // The command from the menu, its holder made from the lights as they are, a new light added.
        responder.Then(1406, [&](CDialogDriver& d) {
            ChooseFirst(d);
            d.Click(button);
        });
        ASSERT_EQ(CCommandManager::Execute(37000), 1);
        ASSERT_EQ(CCommandManager::GetCurrentId(), 37000u);
        auto* command = static_cast<CLightSetupCommand*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode()));
        auto* holder = static_cast<CRenderLightHolder*>(command->m_pHolder);
        ASSERT_TRUE(holder && holder->m_hWnd);
        // Accepts the new light's dialog as it opens. It has to be queued before the press on the
        // button that shows it.
        responder.Then(1101, [](CDialogDriver& d) { d.Click(IDOK); });
        CDialogDriver(holder->Sheet()).Click(6094);
        m_view->Redraw();
        int openWidth = 0, openHeight = 0;
        const std::vector<COLORREF> open = Grab(m_view, openWidth, openHeight);
        ASSERT_EQ(openWidth, width);
        EXPECT_EQ(open[std::size_t(middle.y) * width + middle.x], stone) << "the stone's colour is seen";
        // Only the light guides differ from the picture without the holder.
        std::size_t same = 0;
        for (std::size_t i = 0; i < before.size() && i < open.size(); ++i) same += before[i] == open[i] ? 1 : 0;
        // Up to 3 pixels in 100 may differ, which leaves room for the guides' thin lines but not
        // for a stone or slab that is no longer drawn.
        EXPECT_GT(double(same), 0.97 * double(before.size()));
        responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        // Ends the command through the sheet's Cancel and the catalogue's, so that the next pass
        // starts with no command running and with the user's lights back.
        CDialogDriver(holder->Sheet()).Click(IDCANCEL);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

TEST_F(LightSetupCommandTest, TheCompactSheetAddsACatalogueLightAndGivesTheFullSheetBack)
{
    // A street lamp in the light catalogue.
    const fs::path lamps = m_root / "data" / "Catalog" / kCatalogLight / "庭";
    // A single light is stored under another kind than the sets, so it does not turn up in the set
    // catalogue that opens first.
    fs::create_directories(lamps);
    CRenderLightProperty lamp;
    lamp.type = LIGHT_POINT;
    lamp.Reset();
    lamp.name = "街灯";
    lamp.location = CCoord(10.0, 20.0, 30.0);
    ASSERT_TRUE(lamp.SaveItemFile((lamps / "街灯.mat").string().c_str()));

    OpenLightCommand command;
    CRenderLightHolder* holder = EditFirstSet(command);
    ASSERT_TRUE(holder && holder->m_hWnd);
    CRenderLightSheet_Big& sheet = holder->Sheet();
    CRenderLightSheet_Small& compact = holder->SmallSheet();
    EXPECT_FALSE(holder->IsCollapsed());
    EXPECT_TRUE(sheet.IsWindowVisible());
    EXPECT_FALSE(compact.IsWindowVisible());
    EXPECT_FALSE(CDialogDriver(sheet).IsVisible(6033)) << "the full sheet offers no switch";

    holder->SetPageMode(1);
    EXPECT_TRUE(holder->IsCollapsed());
    EXPECT_TRUE(compact.IsWindowVisible());
    EXPECT_FALSE(sheet.IsWindowVisible());
    CRect window;
    holder->GetWindowRect(&window);
    // The compact form changes only the height; the window keeps the width of the full sheet.
    EXPECT_EQ(window.Width(), holder->m_rcBig.Width());
    EXPECT_EQ(window.Height(), holder->m_rcSmall.Height());
    ASSERT_EQ(compact.m_list.GetItemCount(), List().GetLightCount());

    // Its list makes a light current, the delete button following the light's type.
    for (const auto& [name, deletable] : {std::pair{"環境光", false}, std::pair{"太陽", true}}) {
        SCOPED_TRACE(name);
        const int row = RowOf(compact.m_list, name);
        ASSERT_GE(row, 0);
        ClickListRow(compact, compact.m_list, 6008, row, NM_CLICK);
        EXPECT_EQ(command.GetCurrentItem()->id, int(compact.m_list.GetItemData(row)));
        EXPECT_EQ(CDialogDriver(compact).IsEnabled(6098) != FALSE, deletable);
    }

    // A light from the catalogue joins the document, current, its preview to be rendered again.
    const int before = List().GetLightCount();
    // Both catalogues use dialog 1406, so the caption tells which one opened. This one offers no
    // way to edit or make an item.
    responder.Then(1406, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "光源ﾃﾝﾌﾟﾚｰﾄ");
        for (int hidden : {8030, 8031, 8033}) EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        ChooseFirst(d);
        d.Click(IDOK);
    });
    CDialogDriver(compact).Click(6097);
    ASSERT_EQ(List().GetLightCount(), before + 1);
    CRenderLightProperty* added = command.GetCurrentItem();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name, "街灯");
    EXPECT_TRUE(added->location.IsEqual(CCoord(10.0, 20.0, 30.0)));
    EXPECT_GE(RowOf(compact.m_list, "街灯"), 0);
    // Adding a light marks the preview as out of date; nothing has rendered it again yet.
    EXPECT_EQ(compact.m_pPreview->upToDate, 0);
    // A catalogue left with Cancel adds nothing.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CDialogDriver(compact).Click(6097);
    EXPECT_EQ(List().GetLightCount(), before + 1);

    // The full sheet back, on the page of the new light.
    CDialogDriver(compact).Click(6009);
    EXPECT_FALSE(holder->IsCollapsed());
    EXPECT_TRUE(sheet.IsWindowVisible());
    holder->GetWindowRect(&window);
    EXPECT_EQ(window.Height(), holder->m_rcBig.Height());
    CRenderLightPage* page = sheet.CurrentPage();
    ASSERT_TRUE(page && page->IsWindowVisible());
    // The page shows the added light's x of 10 mm in display units, which proves that the full
    // sheet followed a light made current while it was hidden.
    double shownX = 10.0;
    ToDisplayUnit(shownX);
    EXPECT_NEAR(ReadDouble(CDialogDriver(*page).Text(6015)), shownX, 1e-3);

    // OK on the compact sheet closes the holder without registering a set.
    holder->SetPageMode(1);
    int browserRuns = 0;
    // Only the catalogue is answered and no name dialog, since the compact sheet's OK goes
    // straight back to the catalogue.
    responder.Then(1406, [&](CDialogDriver& d) {
        ++browserRuns;
        d.Click(IDCANCEL);
    });
    CDialogDriver(compact).Click(IDOK);
    EXPECT_EQ(command.Holder(), nullptr);
    EXPECT_EQ(browserRuns, 1) << "no save dialog came before the catalogue";
}

// A new light of each kind: a distant one shines from the sun's place to the origin, never from the origin onto
// itself; the others start where their defaults put them.
TEST_F(LightSetupCommandTest, ANewDistantLightHasTheSunsDirection)
{
    OpenLightCommand command;
    const struct {
        int type;
        CCoord location;
    } cases[] = {
        {LIGHT_DISTANT, DefaultSunLocation()},
        {LIGHT_SPOT, CCoord()},
        {LIGHT_POINT, CCoord()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // AddItem returns the id of the new light, which leads back to the light in the document's
        // list. No holder is open here, so adding does not depend on one.
        const CRenderLightProperty* light = List().FindLight(command.AddItem(c.type, ""));
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type, c.type);
        // Compared exactly, since the defaults are expected to arrive unchanged and no unit
        // conversion lies between.
        EXPECT_EQ(light->location.x, c.location.x);
        EXPECT_EQ(light->location.y, c.location.y);
        EXPECT_EQ(light->location.z, c.location.z);
        EXPECT_EQ(light->target.x, 0.0);
        EXPECT_EQ(light->target.z, 0.0);
    }
}

TEST_F(LightSetupCommandTest, TheParameterSheetShowsTheHolderAgain)
{
    OpenLightCommand command;
    CRenderLightHolder* holder = EditFirstSet(command);
    ASSERT_TRUE(holder && holder->m_hWnd);
    holder->ShowWindow(SW_HIDE);
    // The event shows the hidden holder again. The pointer checked next must be the same, so the
    // edited lights and pages are kept and no second holder is made.
    EXPECT_EQ(command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0), 0);
    EXPECT_EQ(command.Holder(), holder);
    EXPECT_TRUE(holder->IsWindowVisible());
}

}  // namespace
