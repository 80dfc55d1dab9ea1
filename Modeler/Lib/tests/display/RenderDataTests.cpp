// The display list with the render data: the kernel model's file attributes of lights and trees through a
// model file, the old documents' material conversions, the guides' numbers, and a render of the model with
// its materials.
#include "DisplayListFixture.h"

#include "Lib/GLRender.h"
#include "ImageBitmap.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "Lib/SphereMappingGuide.h"
#include "lw/LiRecorder.h"

#include <filesystem>
#include <fstream>

namespace {

// Runs the display list's render data against real files: each test gets its own data folder, and
// the global data folder points there while the test runs. Lights, trees and materials go in
// through the display list or as kernel attributes, and the checks read them back after a file
// round trip, a conversion in SetModel, a drawing or a render. Since the data folder is global, it
// is saved in SetUp and put back in TearDown.
class RenderDataTest : public DisplayListTest {
protected:
    void SetUp() override
    {
        DisplayListTest::SetUp();
        m_savedFolder = g_strDataFolder;
        // Process number and test name together keep test programs that run at the same time out
        // of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("kiravel-display-render-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left, so that a test
        // sees just the files it writes.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The slash at the end is needed because paths are made by plain joining, as in
        // g_strDataFolder + "Catalog/...".
        g_strDataFolder = folder.string() + "/";
    }

    void TearDown() override
    {
        // The global path is restored before the folder goes, so it doesn't name a deleted folder
        // during the inherited teardown.
        g_strDataFolder = m_savedFolder;
        std::filesystem::remove_all(folder);
        DisplayListTest::TearDown();
    }

    std::filesystem::path folder;

private:
    CString m_savedFolder;
};

// Makes a light with default values for its type. Reset runs with the type already set and must
// leave it standing; a test overwrites single values afterwards. The tests pass the pointer on to
// AddLight and don't delete it themselves.
CRenderLightProperty* Light(int type)
{
    auto* light = new CRenderLightProperty;
    light->type = type;
    light->Reset();
    return light;
}

TEST_F(RenderDataTest, LightsAndTreesTravelWithTheModelFile)
{
    blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CRenderLightProperty* spot = Light(LIGHT_SPOT);
    spot->location = CCoord(100, 0, 1100);
    spot->target = CCoord(100, 0, 100);
    // The three beam values differ from one another, so fields swapped in writing or reading would
    // show. Numbers such as 0.75, 2.5 and 1.5 are exact in binary, which lets the checks below
    // compare floats for plain equality.
    spot->coneAngle = 30.0f;
    spot->coneDeltaAngle = 7.0f;
    spot->beamDistribution = 3.0f;
    spot->fallOff = 2;
    spot->enabled = 0;
    spot->guideShown = 0;
    spot->intensity = 0.75f;
    spot->colour = CColor(1.0f, 0.5f, 0.25f, 1.0f);
    spot->shadows = 0;
    spot->shadowResolution = 0;
    spot->shadowQuality = 9;
    spot->shadowSoftness = 2.5f;
    // Names outside ASCII, here and for the tree and its path, check that the text survives the
    // file unchanged.
    spot->name = "正面";
    displayList->AddLight(Light(LIGHT_AMBIENT));
    displayList->AddLight(Light(LIGHT_DISTANT));
    // The spot goes in third, between lights with default values, and so is number 2 when the
    // reader is checked.
    displayList->AddLight(spot);
    displayList->AddLight(Light(LIGHT_POINT));
    auto* tree = new CRenderTreeProperty;
    tree->Reset();
    tree->name = "庭木";
    tree->location = CCoord(5, 6, 0);
    tree->size = CCoord(2, 3, 7);
    tree->rotation = 1.5f;
    tree->templateName = "oak";
    tree->itemPath = g_strDataFolder + "Catalog/樹木/庭/oak.mat";
    displayList->AddTree(tree);
    // The attributes have to be on the kernel model before utWriteModel saves it, since the file
    // is written from the kernel and not from the display list.
    ASSERT_EQ(displayList->WriteFileAttributes(), 1);
    const std::string file = (folder / "model.kvm").string();
    utWriteModel(file.c_str(), 1, 0);
    ASSERT_EQ(dbErrCode, 0);

    int read = 0;
    // Reading gives the model a new number beside model 1, so the original lights stay available
    // for the comparison.
    utReadModel(file.c_str(), &read, 0);
    ASSERT_NE(read, 0);
    // The second document must outlive the display list that points to it; being declared first,
    // it is destroyed last.
    TestDocument other;
    other.master = document.master;
    CDisplayList reader(&other);
    reader.SetModel(read);
    ASSERT_EQ(reader.ReadFileAttributes(), 1);
    ASSERT_EQ(reader.GetLightCount(), 4);
    // Lights are compared by position, so the file has to keep their order as well as their
    // values.
    for (int i = 0; i < 4; ++i) {
        const CRenderLightProperty* written = displayList->GetLight(i);
        const CRenderLightProperty* back = reader.GetLight(i);
        EXPECT_EQ(back->id, written->id) << i;
        EXPECT_EQ(back->type, written->type) << i;
        EXPECT_EQ(back->name, written->name) << i;
        EXPECT_EQ(back->enabled, written->enabled) << i;
        EXPECT_EQ(back->guideShown, written->guideShown) << i;
        EXPECT_EQ(back->intensity, written->intensity) << i;
        EXPECT_TRUE(back->colour.IsEqual(written->colour)) << i;
        EXPECT_TRUE(back->location.IsEqual(written->location)) << i;
        EXPECT_TRUE(back->target.IsEqual(written->target)) << i;
        EXPECT_EQ(back->fallOff, written->fallOff) << i;
        EXPECT_EQ(back->coneAngle, written->coneAngle) << i;
        EXPECT_EQ(back->coneDeltaAngle, written->coneDeltaAngle) << i;
        EXPECT_EQ(back->beamDistribution, written->beamDistribution) << i;
        EXPECT_EQ(back->shadows, written->shadows) << i;
        EXPECT_EQ(back->shadowResolution, written->shadowResolution) << i;
        EXPECT_EQ(back->shadowQuality, written->shadowQuality) << i;
        EXPECT_EQ(back->shadowSoftness, written->shadowSoftness) << i;
    }
    // The guide's position isn't set by the test: it has to follow from the light's location when
    // the light is read.
    EXPECT_TRUE(reader.GetLight(2)->spotGuide.position.IsEqual(CCoord(100, 0, 1100))) << "the guide stands at the light";
    ASSERT_EQ(reader.GetTreeCount(), 1);
    const CRenderTreeProperty* back = reader.GetTree(0);
    EXPECT_EQ(back->id, 1);
    EXPECT_EQ(back->name, "庭木");
    EXPECT_TRUE(back->location.IsEqual(CCoord(5, 6, 0)));
    EXPECT_TRUE(back->size.IsEqual(CCoord(2, 3, 7)));
    EXPECT_EQ(back->rotation, 1.5f);
    EXPECT_EQ(back->templateName, "oak");
    EXPECT_EQ(back->itemPath, tree->itemPath);
}

TEST_F(RenderDataTest, ATreeFindsItsPictureInItsTemplatesItem)
{
    const std::filesystem::path group = folder / "Catalog/樹木/庭";
    std::filesystem::create_directories(group);
    {
        CItemFileWriter item((group / "oak.mat").string());
        item.Text("name", "oak");
        // With this flag at 0 the path counts from the data folder. It is written with
        // backslashes, and the expected result has them turned into the separators of the
        // temporary folder's path.
        item.Integer("is-fullpath", 0);
        item.Text("path", "Catalog\\樹木\\庭\\oak.bmp");
        ASSERT_TRUE(item.Close());
    }
    // The item path may name the item file itself or the folder it lies in. In the second case the
    // template name has to lead to it: "oak" gives oak.mat. The picture oak.bmp is never created,
    // so finding its path doesn't depend on the file being there.
    for (const std::string& itemPath : {(group / "oak.mat").string(), group.string()}) {
        CRenderTreeProperty tree;
        tree.templateName = "oak";
        tree.itemPath = itemPath;
        tree.ResolveFromCatalogue();
        EXPECT_EQ(tree.imagePath, (group / "oak.bmp").string()) << itemPath;
    }
    CRenderTreeProperty lost;
    lost.templateName = "oak";
    // Nothing was created under this path, so there is neither an item file nor a folder holding
    // oak.mat to read.
    lost.itemPath = (folder / "elsewhere").string();
    lost.ResolveFromCatalogue();
    EXPECT_EQ(lost.imagePath, "");
}

TEST_F(RenderDataTest, OldDocumentsTurnTheirNameIndicesIntoMaterials)
{
    // The version, the name lists and the attributes must all stand before SetModel, because the
    // conversion happens there.
    document.version = 700;
    const std::filesystem::path materials = folder / "Material";
    std::filesystem::create_directories(materials);
    // The stream is a temporary, so it is closed and the text is on disk at the end of this
    // statement, in time for the conversion to read it.
    std::ofstream(materials / "granite") << "type\tSTONE\ncolor\t0.5\t0.5\t0.5\n";
    displayList->m_aMaterialNames.Add("granite");
    displayList->m_aTextureNames.Add("grain.bmp");
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    // Both lists hold a single name, so index 0 is valid and 7 is out of range. MAT and TEX count
    // separately: 0 means "granite" in one and "grain.bmp" in the other.
    const int first = 0, beyond = 7, texture = 0;
    const double scale = 250.0;
    atSet(body, 0, ELEM_BODY, "MAT", 4, &first);
    atSet(body, 0, ELEM_BODY, "TEX", 4, &texture);
    // The size passed is that of the stored value: 8 bytes for this double, 4 for the int indices.
    atSet(body, 0, ELEM_BODY, "TEX_S", 8, &scale);
    const int other = blockBody(20, 0, 0, 10, 10, 10);
    atSet(other, 0, ELEM_BODY, "MAT", 4, &beyond);
    displayList->SetModel(1);

    CRenderMaterialPropertyList& list = displayList->GetRenderMaterials().Document();
    const CBody* converted = displayList->GetModel()->FindBody(body);
    const CRenderMaterialProperty* material = list.FindMaterial(converted->renderMaterial);
    ASSERT_GE(material->id, 0);
    // The material joins two sources: the reflectance comes from the granite file, while the
    // texture name replaces that file's plain colour with an image in the Texture folder. The
    // scale of 250 arrives as a float.
    EXPECT_EQ(material->GetReflectanceProperty()->type, CRenderMaterialPropertyReflectance::kStone);
    EXPECT_EQ(material->GetColorProperty()->type, CRenderMaterialPropertyColor::kWrappedImage);
    EXPECT_EQ(material->GetColorProperty()->imagePath.GetFullPath(), (folder / "Texture/grain.bmp").string());
    EXPECT_EQ(material->GetTextureSpaceProperty()->m_fScale, 250.0f);
    EXPECT_GE(material->useCount, 1);
    EXPECT_EQ(displayList->GetModel()->FindBody(other)->renderMaterial, -1) << "an index beyond the names";

    document.version = kNewDocumentVersion;
    restart();
    const int kept = blockBody(0, 0, 0, 10, 10, 10);
    // Taken as an old name index, 5 would be out of range and end as -1, so getting 5 back shows
    // that the newer version skips the conversion.
    const int five = 5;
    atSet(kept, 0, ELEM_BODY, "MAT", 4, &five);
    displayList->SetModel(1);
    EXPECT_EQ(displayList->GetModel()->FindBody(kept)->renderMaterial, 5) << "new documents keep their ids";
}

TEST_F(RenderDataTest, GuidesTellWhichLightOrTreeTheyShow)
{
    blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CRenderLightProperty* spot = Light(LIGHT_SPOT);
    spot->location = CCoord(0, 0, 100);
    // The owner is set before the guide is shown, as for the tree below: the guide's annotation
    // ends up in that display list.
    spot->SetOwner(displayList.get());
    displayList->AddLight(Light(LIGHT_AMBIENT));
    displayList->AddLight(spot);
    auto* tree = new CRenderTreeProperty;
    tree->Reset();
    tree->SetOwner(displayList.get());
    displayList->AddTree(tree);
    // The guide is brought up to date with the light's new location before it is shown.
    spot->UpdateGuide();
    spot->ShowGuide();
    tree->ShowGuide();
    tree->ShowGuide();
    // One annotation is the spot's and one the tree's; the ambient light shows none.
    EXPECT_EQ(displayList->annotations.size(), 2u) << "a tree shown twice is one annotation";
    EXPECT_EQ(displayList->LightNumberOfGuide(spot->GetGuideNumber()), spot->id);
    EXPECT_EQ(displayList->FindTreeByGuideNumber(tree->GetGuideNumber()), tree->id);
    // Light and tree guides are numbered among the same annotations, so each lookup has to turn
    // down a number that belongs to the other kind.
    EXPECT_EQ(displayList->FindTreeByGuideNumber(spot->GetGuideNumber()), -1);
    spot->HideGuide();
    tree->HideGuide();
    EXPECT_TRUE(displayList->annotations.empty());
    // With the guides hidden, 0 must not be matched with a light merely because that light has no
    // guide.
    EXPECT_EQ(displayList->LightNumberOfGuide(0), -1);
}

TEST_F(RenderDataTest, AHighlightedHandleShowsOverTheViewUntilItIsDrawnAgain)
{
    // The reference picture is taken once. Both passes compare with it, so the first pass also has
    // to leave the view as it found it.
    const std::vector<BYTE> before = paintFrame();
    CSphereMappingGuide guide;
    // Rebuild comes after the radius, since the guide's shape is made from it.
    guide.radius = 50;
    guide.Rebuild();
    // The highlight must appear and disappear alike with the logic operation on and off.
    for (int logic : {1, 0}) {
        SCOPED_TRACE(logic);
        SetGLSetting(kGLLogicOperation, logic);
        guide.HighlightHandle(0, 1, nullptr, displayList.get(), CLine(), CCoord(0, 0, 0));
        EXPECT_EQ(guide.highlighting, 0);
        EXPECT_EQ(picture(), before) << "nothing is drawn outside the view's paint";
        EXPECT_NE(paintFrame(), before) << "the guide over the view";
        // This call passes (30, 30, 0), not the (0, 0, 0) of the first one. The picture can match
        // again only if the highlight is removed where it was drawn, whatever point comes in here.
        guide.HighlightHandle(0, 0, nullptr, displayList.get(), CLine(), CCoord(30, 30, 0));
        EXPECT_EQ(paintFrame(), before) << "the second drawing at the same drag point takes the first away";
    }
}

TEST_F(RenderDataTest, ABoxRendersInItsMaterialsColour)
{
    // The recorder's state outlasts a test. It is reset here as well as at the end, because a
    // failed ASSERT returns before the last line.
    LiRecorderReset();
    ASSERT_EQ(LaInitialiseCore(), 0);
    const int body = blockBody(0, 0, 0, 100, 100, 100);
    CRenderMaterialPropertyList& list = displayList->GetRenderMaterials().Document();
    CRenderMaterialProperty material(&list);
    CRenderMaterialPropertyColor red;
    red.colour = CColor(0.8f, 0.2f, 0.2f, 1.0f);
    material.AddColorProperty(red);
    // Add gives the id that the body's attribute needs, and SetModel then counts the use, so the
    // steps have to come in this order.
    const int id = list.Add(material);
    atSet(body, 0, ELEM_BODY, "MAT", 4, &id);
    displayList->SetModel(1);
    EXPECT_EQ(list.FindMaterial(id)->useCount, 1) << "the body; its faces have none of their own";

    LtPrimRef scene = nullptr;
    displayList->CollectRenderPrimitives(scene);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(LiPrimitiveListSet(scene), 0);
    // Ambient light reaches each face alike, whichever way it is turned, so the expected colour
    // doesn't depend on the light's position. The shader has to be created before its handle is
    // fetched.
    CRenderLightProperty ambient;
    ambient.type = LIGHT_AMBIENT;
    ambient.Reset();
    ambient.intensity = 1.0f;
    ambient.CreateShader();
    const LtShader light = ambient.GetShaderHandle();
    ASSERT_EQ(LiLightListSet(LiShaderListCreate(1, &light)), 0);
    const LtView view = LiViewCreate();
    // The camera aims at (50, 50, 50), the centre of the block, so the middle of the picture is
    // sure to show the box.
    const float target[3] = {50, 50, 50}, eye[3] = {300, -400, 500}, up[3] = {0, 0, 1};
    LiViewSet(view);
    LiViewSetResolution(view, 64, 64, 1.0f);
    LiViewSetPinhole(view, target, eye, up, 2, 30.0f);
    const std::string path = (folder / "box.bmp").string();
    const LtDriver driver = LiDriverFindFromName("lidrvbmp");
    const LtFile file = LiFileOpen(path.c_str(), 2);
    // The driver receives the open file as a handle value, and this must be set before the render
    // writes to it.
    LtValue output{};
    output.type = LI_VALUE_HANDLE;
    output.u.h = file;
    ASSERT_EQ(LiDriverSetControl(driver, LI_DRIVER_FILE, &output), 0);
    ASSERT_EQ(LiDriverSet(driver), 0);
    ASSERT_EQ(LiExecute(LI_STYLE_DIRECT), 0);
    // Closing comes before LoadBmp below, so that the whole picture is on disk when it is read.
    ASSERT_EQ(LiFileClose(file), 0);
    displayList->ReleaseRenderShaders();
    EXPECT_EQ(list.GetMaterialHandle(id), nullptr);

    CImageBitmap picture;
    ASSERT_TRUE(picture.LoadBmp(path.c_str()));
    // Pixels are three bytes in the order blue, green, red. A row of 64 takes 192 bytes, so row
    // 32, column 32 starts at 192 * 32 + 96 = 6240.
    const BYTE* centre = picture.DibBits().data() + DibStride(64) * 32 + 32 * 3;
    // Unaltered, the colour would give about 204 for red and 51 for green and blue. A factor of
    // two and a floor of 100 leave room for shading but still fail on a grey or black picture.
    EXPECT_GT(centre[2], 2 * centre[1]) << "red over green";
    EXPECT_GT(centre[2], 2 * centre[0]) << "red over blue";
    EXPECT_GT(centre[2], 100);
    LiRecorderReset();
}

}  // namespace
