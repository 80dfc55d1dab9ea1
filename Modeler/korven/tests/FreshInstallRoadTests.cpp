// A fresh installation as the program meets it: the user data folder gets what the build installed beside
// the program (files the user has are kept), the attribute drop-downs offer the installed lists, File New starts
// from each installed stone template and, cancelled, leaves no project behind, the parts pane offers the standard
// accessories, which place, and the render catalogue holds preset materials that render, a light set and
// environments.
#include "Controls.h"
#include "DocTemplate.h"
#include "ImageBitmap.h"
#include "framework/LiveBodies.h"
#include "Lib/KitScopes.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "PreviewLists.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "korven/InstalledPresets.h"
#include "ResourceIds.h"
#include "shell/SettingsNeighbours.h"
#include "stone/PartsList.h"
#include "StoneRoad.h"
#include "TemplateChoice.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool Holds(const std::vector<CString>& list, const char* value)
{
    return std::find(list.begin(), list.end(), CString(value)) != list.end();
}

TEST(InstalledPresets, MissingFilesAreCopiedAndTheUsersOwnAreKept)
{
    char pattern[] = "/tmp/kiravel-presets-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path installed = root / "installed";
    const fs::path user = root / "user";
    WriteText(installed / "TEMPLATE" / "白紙.STR", "installed");
    WriteText(installed / "Catalog" / "光源" / "標準" / "太陽.mat", "installed");
    WriteText(installed / "墓石部品" / "標準付属品" / "水鉢.wjp", "installed");
    WriteText(user / "Catalog" / "光源" / "標準" / "太陽.mat", "changed by the user");

    InstallPresetsIn((installed.string() + "/").c_str(), (user.string() + "/").c_str());

    const struct {
        fs::path file;
        const char* text;
    } expected[] = {
        {user / "TEMPLATE" / "白紙.STR", "installed"},
        {user / "Catalog" / "光源" / "標準" / "太陽.mat", "changed by the user"},
        {user / "墓石部品" / "標準付属品" / "水鉢.wjp", "installed"},
    };
    for (const auto& [file, text] : expected) EXPECT_EQ(FileText(file), text) << file;
    fs::remove_all(root);
}

// Whether the body's first face, which File New takes the site's outline from, lies level.
bool OutlineFaceIsLevel(int body)
{
    const ModelCoordinates coordinates;
    int loops = 0;
    rbBLoopNumber(body, &loops);
    for (int loop = 0; loop <= loops; ++loop) {
        if (rbLStatus(body, loop) != 1) continue;
        double normal[3] = {};
        rbLNormal(body, loop, normal);
        return std::abs(normal[2]) > 0.999;
    }
    return false;
}

class FreshInstallRoad : public StoneRoad {
protected:
    // The settings object outlives the programs of earlier tests: its folders are a fresh installation's again.
    void BeforeStart() override
    {
        g_cSystemSettings.m_strPartsFolder.Empty();
        g_cSystemSettings.m_strStoneTemplateFolder.Empty();
    }
};

TEST_F(FreshInstallRoad, TheAttributeListsOfferWhatWasInstalled)
{
    // The user has no attribute format file of their own; the lists come from the program folder.
    EXPECT_FALSE(fs::exists(g_settingsNeighbours.StoneAttribute.c_str()));
    const CAttributeFormat& lists = g_cPartsList.m_attrFormat;
    for (const char* name : {"竿石", "上台", "中台", "台石", "芝台", "花立", "水鉢", "香炉", "塔婆立", "墓誌", "灯籠", "外柵"})
        EXPECT_TRUE(Holds(lists.m_partNames, name)) << name;
    for (const char* material : {"庵治石", "大島石", "稲田石", "万成石", "本小松石", "浮金石", "G603", "G623", "G654",
                                 "インド黒"})
        EXPECT_TRUE(Holds(lists.m_materials, material)) << material;
    for (const char* finish : {"本磨き", "水磨き", "小叩き", "ビシャン", "ジェットバーナー", "割肌"})
        EXPECT_TRUE(Holds(lists.m_finishes, finish)) << finish;
    EXPECT_FALSE(lists.m_bodyNames.empty());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(FreshInstallRoad, FileNewStartsFromEachInstalledTemplate)
{
    using Rows = std::vector<std::pair<CString, CString>>;
    const struct {
        const char* name;
        UINT panel;   // 0: none
        Rows rows;    // the deformed part's named dimensions with their values
        std::size_t stones;
        const char* siteSize;   // in the project record; null: not a site
    } cases[] = {
        {"白紙", 0, {}, 0, nullptr},
        {"敷地", IDD_VARIABLE_PART, {}, 0, ",1999.999980,2499.999980,"},
        {"和型三段", IDD_DEFORM_PART, {{"台石の高さ", "250.00"}, {"台石の幅", "800.00"}, {"竿石の高さ", "800.00"}}, 4,
         nullptr},
        {"洋型", IDD_DEFORM_PART, {{"台石の高さ", "250.00"}, {"台石の幅", "900.00"}}, 2, nullptr},
    };
    const fs::path folder = g_cSystemSettings.m_strStoneTemplateFolder.c_str();
    EXPECT_EQ(folder, UserFolder() / "TEMPLATE/");
    std::size_t empty = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const CString owner = FormatString("施主%zu", i);
        const std::string path = (folder / (std::string(c.name) + ".STR")).string();
        ASSERT_TRUE(fs::exists(path)) << path;
        CDialogResponder responder;
        responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
            .Then(1523, [&](CDialogDriver& d) {
                d.Type(4101, owner.c_str());
                d.Click(IDOK);
            })
            .Then(kTemplateManager, [&](CDialogDriver& d) { ChooseTemplateItem(d, path); });
        Rows shown;
        if (c.panel)
            responder.Then(c.panel, [&](CDialogDriver& d) {
                auto* list = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601));
                for (int row = 0; list && c.panel == IDD_DEFORM_PART && row < list->GetItemCount(); ++row)
                    shown.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1));
                if (c.siteSize) {
                    EXPECT_TRUE(OutlineFaceIsLevel(HighestLiveBody())) << "the site's outline is its plan";
                }
                d.Click(IDOK);
            });
        EXPECT_EQ(CCommandManager::Execute(57600), 1);
        Pump();
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(shown, c.rows);
        ASSERT_NE(m_app->GetActiveModelerDoc(), m_document);
        if (i == 0) empty = LiveBodies().size();
        EXPECT_EQ(LiveBodies().size(), empty + c.stones);
        if (c.siteSize) {
            const fs::path record = fs::path(g_cSystemSettings.m_strDataFolder.c_str()) / owner.c_str() /
                                    (std::string(owner.c_str()) + ".csv");
            EXPECT_NE(ReadCp932File(record).find(c.siteSize), std::string::npos) << ReadCp932File(record);
        }
        EXPECT_TRUE(m_messages.Texts().empty());
    }
}

// File New from a template, its project information confirmed, the template manager cancelled and then the
// project information: the project folder its OK made goes again and no new document stays open.
TEST_F(FreshInstallRoad, FileNewCancelledAfterTheProjectInformationLeavesNoProjectBehind)
{
    const fs::path project = fs::path(g_cSystemSettings.m_strDataFolder.c_str()) / "山田家";
    fs::remove_all(project);
    const auto documents = [&] {
        int count = 0;
        for (POSITION at = m_app->m_pTemplate3D->GetFirstDocPosition(); at; ++count) m_app->m_pTemplate3D->GetNextDoc(at);
        return count;
    };
    const int before = documents();
    bool recorded = false;
    CDialogResponder responder;
    responder.Then(IDD_NEW_DOCUMENT_CHOICE, [](CDialogDriver& d) { d.Click(4204); })
        .Then(1523, [](CDialogDriver& d) {
            d.Type(4101, "山田家");
            d.Click(IDOK);
        })
        .Then(kTemplateManager, [&](CDialogDriver& d) {
            recorded = fs::exists(project / "山田家.csv");
            d.Click(IDCANCEL);
        })
        .Then(1523, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    Command(ID_FILE_NEW);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_TRUE(recorded) << "the project information's OK made the project's record";
    EXPECT_FALSE(fs::exists(project));
    EXPECT_EQ(documents(), before);
    EXPECT_EQ(m_app->GetActiveModelerDoc(), m_document);
    EXPECT_TRUE(m_messages.Texts().empty());
}

// The catalogue's standard accessories: each part has its 96 x 96 thumbnail, its folder has its tab in the pane,
// and each part placed at a point adds its stone there.
TEST_F(FreshInstallRoad, TheStandardAccessoriesAreInTheCatalogueAndPlace)
{
    const fs::path folder = UserFolder() / "墓石部品" / "標準付属品";
    EXPECT_EQ(fs::path(m_shelfbook.GetRootPath().c_str()), folder.parent_path() / "");
    const int tab = m_shelfbook.m_wndBar.FindViewIndex(folder.string().c_str());
    ASSERT_GE(tab, 0);
    EXPECT_EQ(m_shelfbook.m_wndBar.GetTab(tab)->label, "標準付属品");
    double x = 0;
    for (const char* name : {"花立（対）", "水鉢", "香炉", "塔婆立", "墓誌", "外柵"}) {
        SCOPED_TRACE(name);
        const fs::path part = folder / (std::string(name) + ".wjp");
        ASSERT_TRUE(fs::exists(part));
        CImageBitmap thumbnail;
        ASSERT_TRUE(thumbnail.LoadBmp((folder / (std::string(name) + ".BMP")).c_str()));
        EXPECT_EQ(thumbnail.GetWidth(), 96);
        EXPECT_EQ(thumbnail.GetHeight(), 96);

        const std::size_t before = LiveBodies().size();
        const CCoord at(x += 2000, 0, 0);
        EXPECT_EQ(m_document->PutParts(part.string().c_str(), &at), 1);
        EXPECT_EQ(LiveBodies().size(), before + 1);
    }
    EXPECT_TRUE(m_messages.Texts().empty());

    // A preset the user deleted stays deleted when the program starts again; only the first start installs.
    fs::remove(folder / "水鉢.wjp");
    m_document->SetModifiedFlag(FALSE);
    Finish();
    ASSERT_TRUE(fs::exists(g_cSystemSettings.m_szConfigurationFile));
    m_app = std::make_unique<TestModelerApp>();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(folder / "水鉢.wjp"));
    EXPECT_TRUE(fs::exists(folder / "墓誌.wjp"));
}

// The mean brightness (0 to 255) of the middle of the preview of the material, rendered as a settings page
// renders it into its picture file.
double PreviewBrightness(PreviewLists& lists, CRenderMaterialProperty& material, CWnd* parent, const fs::path& file)
{
    CRenderPreviewMaterialWnd preview;
    preview.renderer.owner = &lists;
    preview.renderer.currentMaterial = &material;
    preview.noCaption = 1;
    preview.Create(nullptr, "", WS_CHILD, RECT{0, 0, 100, 100}, parent, 0);
    preview.RenderToFile(file.c_str());
    preview.DestroyWindow();
    material.DestroyShader();
    CImageBitmap picture;
    if (!picture.LoadBmp(file.c_str())) return -1.0;
    double sum = 0;
    int count = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x) {
            const Colour c = PixelAt(picture, x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++count;
        }
    return sum / count;
}

// The render catalogue: a preset material for each stone with its texture picture, which renders in the
// stone's shade; the light set of a clear day with the sun where a new distant light starts; the sky and the
// white environments. Every item is marked as installed, so the browser keeps it from deletion.
TEST_F(FreshInstallRoad, TheRenderCatalogueHoldsThePresetMaterialsLightsAndEnvironments)
{
    const fs::path catalogue = UserFolder() / "Catalog";
    PreviewLists lists;
    std::map<std::string, double> brightness;
    for (const char* stone : {"庵治石", "大島石", "稲田石", "万成石", "本小松石", "浮金石", "G603", "G623", "G654",
                              "インド黒"}) {
        SCOPED_TRACE(stone);
        CRenderMaterialProperty material(&lists.materials);
        ASSERT_EQ(material.LoadItemFile((catalogue / "質感" / "石材" / (std::string(stone) + ".mat")).c_str(), 0), 1);
        EXPECT_EQ(material.name, stone);
        EXPECT_EQ(material.preset, 1);
        const CRenderMaterialPropertyColor* colour = material.GetColorProperty();
        ASSERT_NE(colour, nullptr);
        EXPECT_TRUE(colour->IsWrappedImage());
        CImageBitmap texture;
        ASSERT_TRUE(texture.LoadBmp(colour->imagePath.GetFullPath().c_str())) << colour->imagePath.GetFullPath();
        EXPECT_EQ(texture.GetWidth(), 128);
        brightness[stone] = PreviewBrightness(lists, material, m_view, m_root / "preview.bmp");
    }
    EXPECT_GT(brightness["稲田石"], brightness["大島石"]) << "a white granite renders lighter than a blue-grey one";
    EXPECT_GT(brightness["大島石"], brightness["インド黒"] + 30) << "and a black one darkest";

    CRenderLightSet set;
    ASSERT_EQ(set.LoadItemFile((catalogue / "光源セット" / "標準" / "晴天.mat").c_str()), 1);
    EXPECT_EQ(set.preset, 1);
    ASSERT_EQ(set.lights.size(), 2u);
    EXPECT_EQ(set.lights[0]->type, LIGHT_DISTANT);
    EXPECT_EQ(set.lights[0]->location.z, DefaultSunLocation().z);
    EXPECT_EQ(set.lights[1]->type, LIGHT_DISTANT);
    set.DeleteLights();

    const struct {
        const char* name;
        int background;
    } environments[] = {{"空", CRenderEnvironment_Background::kGraduated}, {"白（印刷用）", CRenderEnvironment_Background::kPlain}};
    for (const auto& [name, background] : environments) {
        SCOPED_TRACE(name);
        CRenderEnvironment environment(&lists.environments);
        ASSERT_EQ(environment.LoadItemFile((catalogue / "環境" / "標準" / (std::string(name) + ".mat")).c_str()), 1);
        EXPECT_EQ(environment.preset, 1);
        ASSERT_NE(environment.GetBackground(), nullptr);
        EXPECT_EQ(environment.GetBackground()->type, background);
    }
}

}  // namespace
