// The material window on a material command that logs what the window asks of it: the panels' boxes,
// sliders and spins against the aspect they edit, the aspect pages' types and registration, the
// property page's tabs, and a material edited in the window reaching the preview's render.
#include "ColorDialog.h"
#include "DialogResponder.h"
#include "ImageFiles.h"
#include "LwStartup.h"
#include "MaterialHolder.h"
#include "MaterialPanels.h"
#include "MessageService.h"
#include "RenderDataSettings.h"
#include "RenderEnvironmentList.h"
#include "RenderMaterialPropertyBump.h"
#include "RenderMaterialPropertyColor.h"
#include "RenderMaterialPropertyList.h"
#include "RenderMaterialPropertyReflectance.h"
#include "RenderMaterialPropertyTransparency.h"
#include "SettingsFixture.h"
#include "StoneAttributeCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

class MaterialOwner : public CStoneAttributeCommand {
public:
    MaterialOwner() : CStoneAttributeCommand(37001)
    {
        environments.Reset();
        BindMaterials(&materials, nullptr);
    }
    CRenderMaterialPropertyList materials;
    CRenderEnvironmentList environments;
    std::vector<std::string> log;
    CRenderMaterialPropertyList* GetMaterialList() override { return &materials; }
    CRenderEnvironmentList* GetEnvironmentList() override { return &environments; }
    void Apply() override { log.push_back("Apply"); }
    void HideGuides() override { log.push_back("HideGuides"); }
    void HideGuideFeedback() override { log.push_back("HideGuideFeedback"); }
    void ShowGuideFeedback() override { log.push_back("ShowGuideFeedback"); }
    void OnHolderClosed() override
    {
        log.push_back("OnHolderClosed");
        m_pHolder = nullptr;
    }
};

class MaterialWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        ASSERT_EQ(InitializeLightWorks(), 0);
        m_root = FreshTestFolder("material-window");
        fs::create_directories(m_root / "Catalog" / kCatalogMaterial / "石材");
        fs::create_directories(m_root / "Catalog" / kCatalogReflectance / "石材");
        m_previousData = g_strDataFolder;
        g_strDataFolder = m_root.string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        TerminateLightWorks();
        fs::remove_all(m_root);
    }

    // The panel made in a host's place 6002 on the aspect, the answer run on it.
    void Run(CRenderMaterialCategory& panel, CRenderProperty& aspect,
             const std::function<void(CDialogDriver&, CountingHost&)>& answer)
    {
        panel.m_pAspect = &aspect;
        RunInHost(responder, owner, panel, 6002, answer);
    }

    // The box losing the focus.
    static void Leave(CDialogDriver& d, int box)
    {
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(box, EN_KILLFOCUS), LPARAM(d.Dialog().GetDlgItem(box)->m_hWnd));
    }

    CRenderMaterialHolder* Open()
    {
        auto* holder = new CRenderMaterialHolder(&owner);
        owner.m_pHolder = holder;
        EXPECT_TRUE(holder->Create(nullptr));
        holder->ShowWindow(SW_SHOW);
        return holder;
    }

    fs::path m_root;
    CString m_previousData;
    MaterialOwner owner;
    CDialogResponder responder;
    CMessageRecorder messages;
};

TEST_F(MaterialWindowTest, TypedNumbersInRangeStoreAtOnceAndStayAsTyped)
{
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Dielectric panel;
    Run(panel, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        d.Type(6051, "0.12345");
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.12345f);
        EXPECT_EQ(d.Text(6051), "0.12345");
        EXPECT_EQ(host.repaints, 1);
        panel.Exchange(FALSE);
        EXPECT_EQ(d.Text(6051), "0.123") << "a load shows three decimals";
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.12345f) << "a load changes nothing";

        const float plastic = reflectance.plasticRoughness, mirror = reflectance.mirrorRoughness,
                    conductor = reflectance.conductorRoughness;
        d.Type(6010, "0.4");
        EXPECT_FLOAT_EQ(reflectance.dielectricRoughness, 0.4f);
        EXPECT_FLOAT_EQ(reflectance.plasticRoughness, plastic);
        EXPECT_FLOAT_EQ(reflectance.mirrorRoughness, mirror);
        EXPECT_FLOAT_EQ(reflectance.conductorRoughness, conductor);

        d.Type(6199, "1.591");
        EXPECT_EQ(static_cast<CSliderCtrl*>(panel.GetDlgItem(6200))->GetPos(), 159);
        EXPECT_TRUE(messages.Texts().empty());
    });
}

TEST_F(MaterialWindowTest, RefusedEntriesAreToldWhenTheBoxIsLeftAndTheAspectKeepsItsValue)
{
    struct Case {
        const char* what;
        int box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"above the range", 6051, "1.5", "0 から 1 までの数値を入力してください。"},
        {"a lone minus", 6051, "-", "数値を入力してください。"},
        {"empty", 6005, "", "数値を入力してください。"},
    };
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Matte panel;
    Run(panel, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            messages.Clear();
            host.repaints = 0;
            const float ambient = reflectance.ambient, diffuse = reflectance.diffuse;
            d.Type(c.box, c.typed);
            EXPECT_TRUE(messages.Texts().empty()) << "nothing while typing";
            Leave(d, c.box);
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], c.message);
            EXPECT_FLOAT_EQ(reflectance.ambient, ambient);
            EXPECT_FLOAT_EQ(reflectance.diffuse, diffuse);
            EXPECT_EQ(d.Text(c.box), "1") << "the kept value shown again";
            EXPECT_EQ(host.repaints, 0);
        }
    });

    // The rough bump's detail below its range, its spins inside theirs.
    CRenderMaterialPropertyBump& bump = *owner.GetBumpCopy();
    bump.detail = 3;
    CRenderMaterialCategory_Bump_Rough rough;
    Run(rough, bump, [&](CDialogDriver& d, CountingHost&) {
        messages.Clear();
        d.Type(6031, "0");
        Leave(d, 6031);
        EXPECT_EQ(bump.detail, 3);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "1 から 10 までの整数を入力してください。");
        d.Spin(6032, 20);
        EXPECT_EQ(bump.detail, 10);
        d.Spin(6034, -20);
        EXPECT_EQ(bump.sharpness, 1);
    });
}

TEST_F(MaterialWindowTest, SlidersStoreAHundredthOfTheirPosition)
{
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Matte matte;
    Run(matte, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        d.Slide(6052, 35);
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.35f);
        EXPECT_EQ(d.Text(6051), "0.35");
        EXPECT_GE(host.repaints, 1);
        EXPECT_TRUE(owner.log.empty()) << "reflectance draws no guide";
    });

    // The casting bump brackets each change with the guide feedback.
    CRenderMaterialPropertyBump& bump = *owner.GetBumpCopy();
    CRenderMaterialCategory_Bump_Casting casting;
    Run(casting, bump, [&](CDialogDriver& d, CountingHost&) {
        EXPECT_EQ(d.Text(8223), "凹凸高さ");
        owner.log.clear();
        d.Slide(6057, 20);
        EXPECT_FLOAT_EQ(bump.castingAmplitude, 0.2f);
        EXPECT_EQ(d.Text(6022), "0.2");
        ASSERT_FALSE(owner.log.empty());
        for (std::size_t call = 0; call < owner.log.size(); ++call)
            EXPECT_EQ(owner.log[call], call % 2 ? "ShowGuideFeedback" : "HideGuideFeedback") << "each store bracketed";
        d.Spin(6032, -5);
        EXPECT_EQ(bump.detail, 1);
    });

    // The plain transparency's boxes take up to 100.
    CRenderMaterialPropertyTransparency& transparency = *owner.GetTransparencyCopy();
    CRenderMaterialCategory_Transparency_Plain plain;
    Run(plain, transparency, [&](CDialogDriver& d, CountingHost&) {
        d.Type(6063, "80");
        Leave(d, 6063);
        EXPECT_FLOAT_EQ(transparency.colour.r, 80.0f);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(static_cast<CSliderCtrl*>(plain.GetDlgItem(6070))->GetPos(), 100);
    });
}

TEST_F(MaterialWindowTest, TheColourDialogSetsTheColourAndKeepsItsAlpha)
{
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    colour.colour.a = 0.25f;
    CRenderMaterialCategory_Color_Plain panel;
    Run(panel, colour, [&](CDialogDriver& d, CountingHost& host) {
        responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& dialog) {
            dialog.Type(IDC_COLOR_RED, "255");
            dialog.Type(IDC_COLOR_GREEN, "128");
            dialog.Type(IDC_COLOR_BLUE, "0");
            dialog.Click(IDOK);
        });
        d.Click(6042);
        EXPECT_FLOAT_EQ(colour.colour.r, 1.0f);
        EXPECT_NEAR(colour.colour.g, 128.0f / 255.0f, 1e-6);
        EXPECT_FLOAT_EQ(colour.colour.b, 0.0f);
        EXPECT_FLOAT_EQ(colour.colour.a, 0.25f);
        EXPECT_EQ(host.repaints, 1);
    });
}

TEST_F(MaterialWindowTest, StoredTypesWithoutAnEntryStayUntilTheUserPicksOne)
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    using Transparency = CRenderMaterialPropertyTransparency;
    owner.GetReflectanceCopy()->type = Reflectance::kMirror;
    owner.GetTransparencyCopy()->type = Transparency::kPlain;
    owner.GetMaterial()->type = 1;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    CDialogDriver reflectancePage(*page.PageOf(1));
    EXPECT_EQ(reflectancePage.Text(6003), "金属");
    holder->ExchangePages(TRUE);
    EXPECT_EQ(owner.GetReflectanceCopy()->type, Reflectance::kMirror) << "a save keeps the mirror";

    // Conductor to stone keeps the hidden colours, rounded.
    owner.GetReflectanceCopy()->type = Reflectance::kConductor;
    holder->ExchangePages(FALSE);
    reflectancePage.Choose(6003, 4);
    EXPECT_EQ(owner.GetReflectanceCopy()->type, Reflectance::kStone);
    EXPECT_FLOAT_EQ(owner.GetReflectanceCopy()->refraction.r, 0.138f);

    CDialogDriver transparencyPage(*page.PageOf(4));
    EXPECT_EQ(transparencyPage.Text(6003), "なし");
    holder->ExchangePages(TRUE);
    EXPECT_EQ(owner.GetTransparencyCopy()->type, Transparency::kPlain);
    transparencyPage.Choose(6003, 1);
    EXPECT_EQ(owner.GetTransparencyCopy()->type, Transparency::kWrappedMask);
    CDialogDriver(*holder).Click(IDCANCEL);
}

TEST_F(MaterialWindowTest, TheTabsFollowThePageCodeAndEachEndTellsTheCommandInOrder)
{
    owner.GetMaterial()->type = 3;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    EXPECT_TRUE(page.PageOf(3)->IsWindowVisible());
    EXPECT_FALSE(page.PageOf(0)->IsWindowVisible());
    CDialogDriver d(*holder);
    EXPECT_EQ(d.Text(IDOK), "登録");
    EXPECT_FALSE(d.IsVisible(6092));
    EXPECT_FALSE(d.IsVisible(6025));
    owner.log.clear();
    d.Click(IDCANCEL);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"HideGuides", "OnHolderClosed"}));
    EXPECT_EQ(owner.m_pHolder, nullptr);

    // Registering writes the material's item and a render of it, then closes through OK.
    holder = Open();
    owner.GetColorCopy()->colour = CColor(0.7f, 0.2f, 0.2f, 1.0f);
    owner.log.clear();
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "赤御影石");
        save.Click(IDOK);
    });
    CDialogDriver(*holder).Click(IDOK);
    const fs::path item = m_root / "Catalog" / kCatalogMaterial / "石材" / "赤御影石.mat";
    EXPECT_TRUE(fs::exists(item));
    BmpFileImage picture;
    ASSERT_TRUE(ReadBmpFile((m_root / "Catalog" / kCatalogMaterial / "石材" / "赤御影石.bmp").string().c_str(), picture));
    BYTE rgb[100 * 3];
    BmpRowToRgb(picture, 45, rgb);
    EXPECT_GT(rgb[50 * 3], 2 * rgb[50 * 3 + 1]) << "the sample is red";
    EXPECT_EQ(owner.m_strCatalogItem, "赤御影石");
    // The item reads back whole, its colour written into the colour kind's own folder.
    CRenderMaterialPropertyList readList;
    CRenderMaterialProperty read(&readList);
    messages.Clear();
    EXPECT_EQ(read.LoadItemFile(item.string().c_str(), 0.0f), 1);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NEAR(read.GetColorProperty()->colour.r, 0.7f, 1e-6);
    EXPECT_NEAR(read.GetColorProperty()->colour.g, 0.2f, 1e-6);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Apply", "HideGuides", "OnHolderClosed"}));

    // The same name again: declining writes nothing and the window stays.
    holder = Open();
    const auto written = fs::last_write_time(item);
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "赤御影石");
        save.Click(IDOK);
    });
    messages.QueueAnswer(IDCANCEL);
    CDialogDriver(*holder).Click(IDOK);
    EXPECT_EQ(messages.Texts().back(), "すでに同じ名前のアイテムが存在します。\n上書きしますか？");
    EXPECT_EQ(fs::last_write_time(item), written);
    EXPECT_EQ(owner.m_pHolder, holder);
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

TEST_F(MaterialWindowTest, AColourChosenOnItsPageReachesThePreviewsRender)
{
    struct Case {
        const char* what;
        const char* red;
        const char* green;
        const char* blue;
        bool redDominant;
    };
    const Case cases[] = {{"red granite", "200", "40", "40", true}, {"grey granite", "60", "60", "200", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner.GetMaterial()->type = 0;
        CRenderMaterialHolder* holder = Open();
        CRenderMaterialAspectPage& colourPage = *holder->m_page.PageOf(0);
        CDialogDriver d(colourPage);
        EXPECT_EQ(d.Text(6003), "単一色");
        responder.Then(IDD_CHOOSE_COLOR, [&](CDialogDriver& dialog) {
            dialog.Type(IDC_COLOR_RED, c.red);
            dialog.Type(IDC_COLOR_GREEN, c.green);
            dialog.Type(IDC_COLOR_BLUE, c.blue);
            dialog.Click(IDOK);
        });
        CRenderBaseCategory* panel = colourPage.PanelOf(CRenderMaterialPropertyColor::kPlain);
        ASSERT_TRUE(panel->IsWindowVisible());
        CDialogDriver(*panel).Click(6042);
        const fs::path file = m_root / "preview.bmp";
        ASSERT_EQ(holder->m_page.m_pPreview->RenderToFile(file.string().c_str()), 1);
        BmpFileImage picture;
        ASSERT_TRUE(ReadBmpFile(file.string().c_str(), picture));
        BYTE rgb[100 * 3];
        BmpRowToRgb(picture, 45, rgb);
        const BYTE* middle = rgb + 50 * 3;
        EXPECT_EQ(middle[0] > 2 * middle[1], c.redDominant) << int(middle[0]) << " " << int(middle[1]) << " " << int(middle[2]);
        EXPECT_EQ(middle[2] > 2 * middle[1], !c.redDominant);
        CDialogDriver(holder->m_page).Click(IDCANCEL);
    }
}

}  // namespace
