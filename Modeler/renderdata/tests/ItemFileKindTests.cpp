// Catalogue items of every kind: what each writes, that it reads back what it wrote, the tokens readers
// take, the pictures made beside items, and items that cannot be opened.
#include "RenderDataFixture.h"

#include "ImageBitmap.h"
#include "ImageDrivers.h"
#include "ImageFiles.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderTreeProperty.h"
#include "renderdata/TreeTypes.h"
#include "testing/ArchiveBytes.h"

#include <functional>

namespace {

class ItemFileKindTest : public RenderDataTest {
protected:
    // A 24-bit BMP file of width × height pixels, each pixel given by colour (x, y from the top).
    void WriteBmp(const std::string& path, int width, int height, const std::function<COLORREF(int, int)>& colour)
    {
        // Rows of a DIB are padded to four bytes: one pixel of 3 bytes takes 4, and four pixels
        // take 12 without padding.
        const std::size_t stride = DibStride(width);
        std::vector<BYTE> bits(stride * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The first row in memory is the bottom one, so y counted from the top goes to
                // height - 1 - y; with two rows, y = 0 is written into row 1.
                BYTE* pixel = &bits[stride * std::size_t(height - 1 - y) + std::size_t(x) * 3];
                const COLORREF c = colour(x, y);
                // A COLORREF is 0x00BBGGRR and the pixel's bytes run blue, green, red. Red,
                // 0x0000FF, thus becomes 00 00 FF.
                pixel[0] = BYTE((c >> 16) & 0xFF);
                pixel[1] = BYTE((c >> 8) & 0xFF);
                pixel[2] = BYTE(c & 0xFF);
            }
        CImageBitmap image;
        // A failed ASSERT returns from this helper alone, which is why it is void, and the calling
        // test goes on.
        ASSERT_TRUE(image.SetDib(width, height, bits));
        ASSERT_TRUE(image.SaveBmp(path.c_str()));
    }

    // The list set back to its defaults, with the item file loaded into its current environment; false when the
    // file is refused.
    static bool LoadEnvironment(CRenderEnvironmentList& list, const CString& item)
    {
        // Reset comes first because the item is read into the current environment, id -1, and
        // nothing from an earlier use may remain in it.
        list.Reset();
        return list.FindTyped(-1)->LoadItemFile(item) == 1;
    }
};

// The stored form: equal items store the same bytes (the item path and the preset mark aside).
template <class Kind>
Bytes Form(Kind& property)
{
    // Loading sets the item path, so a property just read would differ from the one that was
    // saved. The path is emptied for the store and put back, and the caller finds the property
    // unchanged.
    const CString item = property.itemPath;
    property.itemPath.Empty();
    const Bytes bytes = Stored([&](CArchive& ar) { property.Serialize(ar); });
    property.itemPath = item;
    return bytes;
}

TEST_F(ItemFileKindTest, AspectsReadBackWhatTheyWrote)
{
    const std::string outside = "/elsewhere/pictures/";
    CRenderMaterialPropertyColor image;
    image.name = "墨";
    image.type = CRenderMaterialPropertyColor::kWrappedImage;
    image.imagePath.SetFullPath(outside + "stone.bmp");
    image.reverseBlackAndWhite = 1;
    image.reversedImagePath.SetFullPath(outside + "stone.rev.bmp");
    CRenderMaterialPropertyColor wood;
    wood.type = CRenderMaterialPropertyColor::kSimpleWood;
    wood.firstAxisAngle = 90.0;
    wood.secondAxisAngle = 0.0;
    wood.scale = 3.0f;
    CRenderMaterialPropertyReflectance dielectric;
    dielectric.type = CRenderMaterialPropertyReflectance::kDielectric;
    dielectric.transmission = 0.5f;
    CRenderMaterialPropertyTransparency mask;
    mask.type = CRenderMaterialPropertyTransparency::kWrappedMask;
    mask.imagePath.SetFullPath(outside + "mask.bmp");
    CRenderMaterialPropertyBump rough;
    rough.type = CRenderMaterialPropertyBump::kRough;
    rough.dentedAmplitude = 0.75f;
    CRenderMaterialPropertyTextureSpace cylinder;
    cylinder.m_nType = CRenderMaterialPropertyTextureSpace::kCylindrical;
    cylinder.firstReferenceAngle = 90.0;
    cylinder.m_fScaleAround = 0.5f;
    CRenderEnvironment_Background picture;
    picture.type = CRenderEnvironment_Background::kImage;
    picture.image.SetFullPath(outside + "sky.jpg");
    picture.scaled = 0;
    CRenderEnvironment_Foreground fog;
    fog.type = CRenderEnvironment_Foreground::kGroundFog;
    fog.groundNormal = CVector3f(0.0f, 1.0f, 0.0f);

    const std::string path = Path("item.mat");
    // Items keep six decimals; a mapping converted on the way compares by value only.
    const auto check = [&](auto& written, auto& read, const char* what, bool converted = false) {
        ASSERT_EQ(written.Save(path), 1) << what;
        ASSERT_EQ(read.Load(path), 1) << what;
        EXPECT_EQ(read.itemPath, path) << what;
        EXPECT_TRUE(read.IsSame(written)) << what;
        if (!converted)
            EXPECT_EQ(Form(read), Form(written)) << what;
    };
    CRenderMaterialPropertyColor colourRead, woodRead;
    check(image, colourRead, "wrapped image, full paths");
    EXPECT_EQ(colourRead.reversedImagePath.GetFullPath(), outside + "stone.rev.bmp");
    check(wood, woodRead, "simple wood");
    // The archive form of wood has no scale, so comparing the forms says nothing about it and the
    // 3.0 is checked by itself.
    EXPECT_EQ(woodRead.scale, 3.0f);
    CRenderMaterialPropertyReflectance reflectanceRead;
    check(dielectric, reflectanceRead, "dielectric");
    CRenderMaterialPropertyTransparency maskRead;
    check(mask, maskRead, "mask outside the data folder");
    CRenderMaterialPropertyBump bumpRead;
    check(rough, bumpRead, "rough");
    // The text is read now, since the next check overwrites the file.
    EXPECT_NE(ReadText(path).find("dented-amplitude\t0.750000"), std::string::npos);
    CRenderMaterialPropertyTextureSpace cylinderRead;
    check(cylinder, cylinderRead, "cylinder", true);
    EXPECT_EQ(cylinderRead.m_nType, CRenderMaterialPropertyTextureSpace::kCylindrical);

    CRenderEnvironment_Background pictureRead;
    ASSERT_EQ(picture.SaveItemFile(path), 1);
    ASSERT_EQ(pictureRead.LoadItemFile(path), 1);
    EXPECT_TRUE(pictureRead.IsSame(picture));
    CRenderEnvironment_Foreground fogRead;
    ASSERT_EQ(fog.SaveItemFile(path), 1);
    ASSERT_EQ(fogRead.LoadItemFile(path), 1);
    EXPECT_TRUE(fogRead.IsSame(fog));
}

TEST_F(ItemFileKindTest, ReadersTakeTheTokensTheyKnow)
{
    const std::string path = Path("tokens.mat");
    CRenderMaterialPropertyReflectance mirror;
    // As with documents, a mirror turns into a conductor. The item has one roughness line and the
    // property four roughness fields, so 0.2 goes into each of them and is there whichever type is
    // chosen later.
    WriteText(path, "type\tMIRROR\nroughness\t0.2\n");
    ASSERT_EQ(mirror.Load(path), 1);
    EXPECT_EQ(mirror.type, CRenderMaterialPropertyReflectance::kConductor);
    for (float roughness : {mirror.plasticRoughness, mirror.mirrorRoughness, mirror.dielectricRoughness, mirror.conductorRoughness})
        EXPECT_EQ(roughness, 0.2f);

    // Items differ from documents here: plain, eroded and the wrapped image keep types 1, 2 and 5
    // instead of being turned into none or the mask.
    const struct {
        const char* token;
        int type;
    } transparencies[] = {{"NONE", 0}, {"PLAIN", 1}, {"ERODED", 2}, {"WRAPPED_MASK", 3}, {"WRAPPED_SQUARE", 4},
                          {"WRAPPED_IMAGE", 5}, {"OTHER", 0}};
    for (const auto& c : transparencies) {
        WriteText(path, std::string("type\t") + c.token + "\n");
        CRenderMaterialPropertyTransparency read;
        // Starting from type 3 shows that NONE and the unknown OTHER really set 0 and do not just
        // leave the type alone.
        read.type = 3;
        read.Load(path);
        EXPECT_EQ(read.type, c.type) << c.token;
    }
    // Tokens match by exact case: the lower-case cylindrical falls back to 0, as an unknown word
    // does, and point among the lights becomes undefined.
    const struct {
        const char* token;
        int type;
    } spaces[] = {{"AUTO_AXIS", 0}, {"ARBITRARY_PLANE", 1}, {"CYLINDRICAL", 2}, {"SPHERICAL", 3}, {"cylindrical", 0}};
    for (const auto& c : spaces) {
        WriteText(path, std::string("type\t") + c.token + "\n");
        CRenderMaterialPropertyTextureSpace read;
        read.Load(path);
        EXPECT_EQ(read.m_nType, c.type) << c.token;
    }
    const struct {
        const char* token;
        int type;
    } lights[] = {{"EYE", LIGHT_EYE}, {"point", LIGHT_UNDEFINED}, {"POINT", LIGHT_POINT}};
    for (const auto& c : lights) {
        WriteText(path, std::string("type\t") + c.token + "\n");
        CRenderLightProperty read;
        read.LoadItemFile(path);
        EXPECT_EQ(read.type, c.type) << c.token;
    }
    WriteText(path, "name\tsky\ntype\tFOGGY\npreset\t0\n");
    CRenderEnvironment_Background background;
    // Set to plain beforehand, so that none afterwards must come from the unknown token FOGGY.
    background.type = CRenderEnvironment_Background::kPlain;
    ASSERT_EQ(background.LoadItemFile(path), 1);
    EXPECT_EQ(background.type, CRenderEnvironment_Background::kNone);
    EXPECT_EQ(background.preset, 1) << "a preset line marks the item whatever its value";
    WriteText(path, "name\t晴天\nlight-begin\t1\ntype\tDISTANT\nlight-end\t1\npreset\t1\n");
    CRenderLightSet set;
    ASSERT_EQ(set.LoadItemFile(path), 1);
    EXPECT_EQ(set.lights.size(), 1u);
    EXPECT_EQ(set.preset, 1) << "a light set is marked as every kind is";
    set.DeleteLights();
}

TEST_F(ItemFileKindTest, AKeepAspectRealIsTruncatedAndOneOutsideTheIntegersReadsAsZero)
{
    const std::string path = Path("aspect.mat");
    const struct {
        const char* value;
        int keepAspect;
    } cases[] = {{"1.9", 1}, {"-2.5", -2}, {"1e300", 0}, {"-1e300", 0}, {"nan", 0}, {"2147483647.5", 2147483647}};
    // The range has to be tested before the conversion, because turning a double outside the int's
    // range into an int is undefined. The fraction is dropped towards zero, so -2.5 gives -2, and
    // 2147483647.5 still counts as inside and gives the largest int. A NaN fits no range and reads
    // as 0.
    for (const auto& c : cases) {
        WriteText(path, std::string("type\tIMAGE\nkeep-aspect\t") + c.value + "\n");
        CRenderEnvironment_Background read;
        ASSERT_EQ(read.LoadItemFile(path), 1) << c.value;
        EXPECT_EQ(read.keepAspect, c.keepAspect) << c.value;
    }
}

TEST_F(ItemFileKindTest, ASpotLightWritesItsFourteenLines)
{
    CRenderLightProperty spot;
    spot.type = LIGHT_SPOT;
    // Reset fills in the values that belong to the type, such as the name and the cone, so the
    // type is set before it and the location after it.
    spot.Reset();
    spot.location = CCoord(0, 0, 1000);
    const std::string path = Path("spot.mat");
    ASSERT_EQ(spot.SaveItemFile(path), 1);
    // The whole text is compared, which fixes the order of the lines, the tabs and the six
    // decimals of real values, while integers such as 256 stand bare. The file is in code page
    // 932, so the expected text, UTF-8 in the source, is converted first.
    EXPECT_EQ(ReadText(path), Utf8ToCp932Text("name\tスポットライト\n"
                                              "type\tSPOT\n"
                                              "intensity\t1.000000\n"
                                              "color\t1.000000\t1.000000\t1.000000\n"
                                              "location\t0.000000\t0.000000\t1000.000000\n"
                                              "to\t0.000000\t0.000000\t0.000000\n"
                                              "cone-angle\t60.000000\n"
                                              "cone-delta-angle\t5.000000\n"
                                              "beam\t2.000000\n"
                                              "fall-off\t1\n"
                                              "is-shadow\t1\n"
                                              "shadow-resolution\t256\n"
                                              "shadow-quality\t4\n"
                                              "shadow-softness\t1.000000\n"));
}

TEST_F(ItemFileKindTest, ALightSetNumbersItsLightsAndReadsThemInOrder)
{
    CRenderLightSet set;
    set.name = "夕方";
    CRenderLightProperty ambient, point;
    ambient.type = LIGHT_AMBIENT;
    ambient.Reset();
    point.type = LIGHT_POINT;
    point.Reset();
    point.location = CCoord(1, 2, 3);
    set.Append(&ambient);
    // The null takes place 2 and is not written, so the lights are numbered 1 and 3.
    set.Append(nullptr);
    set.Append(&point);
    const std::string path = Path("set.mat");
    ASSERT_EQ(set.SaveItemFile(path), 1);
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("light-begin\t1\n"), std::string::npos);
    EXPECT_NE(text.find("light-end\t3\n"), std::string::npos) << "numbers are the places in the array";
    EXPECT_EQ(text.find("light-begin\t2\n"), std::string::npos);

    CRenderLightSet read;
    ASSERT_EQ(read.LoadItemFile(path), 1);
    EXPECT_EQ(read.name, "夕方");
    // Reading packs the lights: the one written as number 3 becomes the second, and no empty place
    // is kept.
    ASSERT_EQ(read.lights.size(), 2u);
    EXPECT_EQ(read.lights[0]->type, LIGHT_AMBIENT);
    EXPECT_EQ(read.lights[1]->type, LIGHT_POINT);
    EXPECT_TRUE(read.lights[1]->location.IsEqual(CCoord(1, 2, 3)));
    read.DeleteLights();
}

TEST_F(ItemFileKindTest, AMaterialNamesAnItemOfEachAspect)
{
    CRenderMaterialPropertyList list;
    list.Reset();
    CRenderMaterialProperty material(&list);
    material.name = "黒御影";
    CRenderMaterialPropertyColor black;
    black.colour = CColor(0.1f, 0.1f, 0.1f, 1.0f);
    material.AddColorProperty(black);
    CRenderMaterialPropertyReflectance stone;
    stone.type = CRenderMaterialPropertyReflectance::kStone;
    material.AddReflectanceProperty(stone);
    const CString item = CatalogKindFolder("材質") + "/黒御影.mat";
    std::filesystem::create_directories(std::string(CatalogKindFolder("材質")));
    // The folder of each of the five kinds gets the four type folders, 20 in all, more than the
    // material needs. Its colour goes into 単一色 and its reflectance into 石材.
    for (const char* kind : {kCatalogColour, kCatalogReflectance, kCatalogTextureSpace, kCatalogBump, kCatalogTransparency})
        for (const char* type : {"単一色", "石材", "立方体", "なし"})
            std::filesystem::create_directories(std::string(CatalogKindFolder(kind)) + "/" + type);
    ASSERT_EQ(material.SaveItemFile(item), 1);
    const std::string text = ReadText(item);
    // A companion item is named by its type's folder and the material's name, relative to the
    // folder of its kind and without an ending.
    EXPECT_NE(text.find(Utf8ToCp932Text("material-color\t単一色/黒御影\n")), std::string::npos);
    EXPECT_NE(text.find(Utf8ToCp932Text("material-reflectance\t石材/黒御影\n")), std::string::npos);

    CRenderMaterialPropertyList other;
    other.Reset();
    CRenderMaterialProperty read(&other);
    ASSERT_EQ(read.LoadItemFile(item, 2.0f), 1);
    EXPECT_TRUE(read.GetColorProperty()->IsSame(black));
    EXPECT_TRUE(read.GetReflectanceProperty()->IsSame(stone));
    EXPECT_EQ(read.GetTextureSpaceProperty()->m_fScale, 600.0f) << "the scale reaches the texture space";

    // Name and path are given here, so the deletion does not depend on what the load left in them.
    // It takes the colour's companion item along with the material's own file.
    read.name = material.name;
    read.itemPath = item;
    EXPECT_EQ(read.DeleteCatalogFiles(), 1);
    EXPECT_FALSE(std::filesystem::exists(std::string(item)));
    EXPECT_FALSE(std::filesystem::exists(std::string(CatalogKindFolder(kCatalogColour)) + "/単一色/黒御影"));
}

TEST_F(ItemFileKindTest, AnEnvironmentWritesItsPartsBesideIt)
{
    CRenderEnvironmentList list;
    list.Reset();
    CRenderEnvironment* environment = list.FindTyped(-1);
    environment->name = "夕焼け";
    CRenderEnvironment_Background sunset;
    sunset.type = CRenderEnvironment_Background::kGraduated;
    sunset.topColour = CColor(1.0f, 0.5f, 0.0f, 1.0f);
    environment->SetCurrentBackground(sunset);
    std::filesystem::create_directories(std::string(CatalogKindFolder(kCatalogBackground)) + "/グラデーション");
    std::filesystem::create_directories(std::string(CatalogKindFolder(kCatalogForeground)) + "/なし");
    std::filesystem::create_directories(std::string(CatalogKindFolder(kCatalogEnvironment)));
    const CString item = CatalogKindFolder(kCatalogEnvironment) + "/夕焼け.mat";
    ASSERT_EQ(environment->SaveItemFile(item), 1);
    // A foreground of type none is written as なし/なし, without the environment's name, while the
    // background is a companion named 夕焼け.
    EXPECT_EQ(ReadText(item), Utf8ToCp932Text("name\t夕焼け\nenvironment-background\tグラデーション/夕焼け\n"
                                              "environment-foreground\tなし/なし\n"));

    CRenderEnvironmentList other;
    ASSERT_TRUE(LoadEnvironment(other, item));
    EXPECT_TRUE(other.GetCurrentBackground()->IsSame(sunset));
    EXPECT_EQ(other.GetCurrentForeground()->type, CRenderEnvironment_Foreground::kNone);

    // The companion has no .mat ending. With a wrong name here remove would do nothing and raise
    // nothing, and the background would load as graduated.
    std::filesystem::remove(std::string(CatalogKindFolder(kCatalogBackground)) + "/グラデーション/夕焼け");
    CRenderEnvironmentList missing;
    ASSERT_TRUE(LoadEnvironment(missing, item));
    EXPECT_EQ(missing.GetCurrentBackground()->type, CRenderEnvironment_Background::kNone)
        << "a companion item that is gone leaves a default";
}

TEST_F(ItemFileKindTest, AnEnvironmentSavedIntoANewCatalogueMakesTheFoldersOfItsParts)
{
    // A new catalogue: only the folder the save dialog chose for the environment exists.
    const std::string photo = (std::filesystem::path(std::string(CatalogKindFolder(kCatalogEnvironment))).parent_path() /
                               "site.bmp")
                                  .string();
    // The photo goes beside the kind folders, into a folder that this call also creates if needed,
    // so the BMP is written after it.
    std::filesystem::create_directories(std::string(CatalogKindFolder(kCatalogEnvironment)) + "/墓地");
    WriteBmp(photo, 4, 2, [](int, int) { return RGB(90, 140, 220); });
    CRenderEnvironmentList list;
    list.Reset();
    CRenderEnvironment* environment = list.FindTyped(-1);
    environment->name = "現場";
    CRenderEnvironment_Background site;
    site.type = CRenderEnvironment_Background::kImage;
    site.image.SetFullPath(photo.c_str());
    environment->SetCurrentBackground(site);
    const CString item = CatalogKindFolder(kCatalogEnvironment) + "/墓地/現場.mat";
    // The folder イメージ of the backgrounds does not exist yet, so the save has to create it;
    // otherwise the companion could not be written and the photo would be lost on loading.
    ASSERT_EQ(environment->SaveItemFile(item), 1);
    EXPECT_EQ(ReadText(item), Utf8ToCp932Text("name\t現場\nenvironment-background\tイメージ/現場\n"
                                              "environment-foreground\tなし/なし\n"));

    CRenderEnvironmentList other;
    ASSERT_TRUE(LoadEnvironment(other, item));
    EXPECT_EQ(other.GetCurrentBackground()->type, CRenderEnvironment_Background::kImage);
    EXPECT_EQ(other.GetCurrentBackground()->image.GetFullPath(), site.image.GetFullPath()) << "the photo comes back";
}

TEST_F(ItemFileKindTest, ItemsThatCannotBeOpenedChangeNothing)
{
    const std::string missing = Path("missing.mat");
    CRenderMaterialPropertyColor colour;
    colour.name = "kept";
    EXPECT_EQ(colour.Load(missing), 0);
    EXPECT_EQ(colour.name, "kept");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "CRenderMaterialPropertyColor::Load Error! : " + missing + "ファイル未定義");
    // Cleared so that the check for no messages below covers the other five kinds alone.
    messages.Clear();
    CRenderMaterialPropertyReflectance reflectance;
    CRenderMaterialPropertyTextureSpace space;
    CRenderLightProperty light;
    CRenderTreeCatalogEntry entry;
    CRenderEnvironment_Background background;
    EXPECT_EQ(reflectance.Load(missing), 0);
    EXPECT_EQ(space.Load(missing), 0);
    EXPECT_EQ(light.LoadItemFile(missing), 0);
    EXPECT_EQ(entry.LoadItemFile(missing), 0);
    EXPECT_EQ(background.LoadItemFile(missing), 0);
    // The path is recorded on success; a failed load leaves it empty.
    EXPECT_EQ(space.itemPath, "");
    EXPECT_TRUE(messages.Texts().empty()) << "only the colour says so";
    // Here the missing folders are not created, so the save answers 0 and the catalogue save an
    // empty name.
    EXPECT_EQ(colour.Save(Path("none") + "/x/y.mat"), 0);
    EXPECT_EQ(colour.SaveToCatalog(Path("none") + "/x", "y"), "");
}

TEST_F(ItemFileKindTest, AMissingMaskIsMadeFromItsPictureByItsKeyColour)
{
    WriteBmp(Path("stone.bmp"), 4, 2, [](int x, int) { return x == 1 ? COLORREF(0x0000FF) : COLORREF(0x00FF00); });
    CRenderMaterialPropertyTransparency mask;
    mask.type = CRenderMaterialPropertyTransparency::kWrappedMask;
    // The mask's name carries what is needed to make it: stone gives the picture stone.bmp, and
    // 0000ff is the key colour in COLORREF order, which is red. CreateShader finds no such file
    // and writes it.
    mask.imagePath.SetFullPath(Path("stone.trans0000ff.bmp"));
    mask.CreateShader();
    CImageBitmap made;
    ASSERT_TRUE(made.LoadBmp(Path("stone.trans0000ff.bmp").c_str()));
    // Row 0 is the bottom one, but both rows have the same colours. The first byte of a pixel is
    // enough, as black is 0 and white 255 in each channel.
    const std::vector<BYTE>& bits = made.DibBits();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(bits[std::size_t(x) * 3], x == 1 ? 0 : 255) << "red becomes black, the rest white: " << x;

    // There is no kept.bmp to make a mask from, and the pixel's blue byte 0x12 is neither 0 nor
    // 255, so finding it again shows that the file was not rewritten.
    WriteBmp(Path("kept.trans0000ff.bmp"), 1, 1, [](int, int) { return COLORREF(0x123456); });
    CRenderMaterialPropertyTransparency existing;
    existing.type = CRenderMaterialPropertyTransparency::kWrappedMask;
    existing.imagePath.SetFullPath(Path("kept.trans0000ff.bmp"));
    existing.CreateShader();
    CImageBitmap kept;
    ASSERT_TRUE(kept.LoadBmp(Path("kept.trans0000ff.bmp").c_str()));
    EXPECT_EQ(kept.DibBits()[0], 0x12) << "a mask that exists is used as it is";
}

TEST_F(ItemFileKindTest, ThumbnailsFitThePictureIntoOneHundredPixels)
{
    WriteBmp(Path("wide.bmp"), 200, 100, [](int, int) { return COLORREF(0xFFFFFF); });
    CRenderMaterialPropertyColor image;
    image.type = CRenderMaterialPropertyColor::kWrappedImage;
    image.imagePath.SetFullPath(Path("wide.bmp"));
    ASSERT_EQ(image.WriteThumbnail(Path("thumb.bmp")), 1);
    CImageBitmap thumbnail;
    ASSERT_TRUE(thumbnail.LoadBmp(Path("thumb.bmp").c_str()));
    ASSERT_EQ(thumbnail.GetWidth(), 100);
    ASSERT_EQ(thumbnail.GetHeight(), 100);
    // A picture of 200 by 100 is halved to 100 by 50 and centred, which leaves (100 - 50) / 2 = 25
    // black rows above and below: white runs from 25 to 74. Offset 150 is the first byte of pixel
    // 50, in the middle of the row.
    const std::size_t stride = DibStride(100);
    for (int row = 0; row < 100; ++row)
        EXPECT_EQ(thumbnail.DibBits()[stride * std::size_t(row) + 150], row >= 25 && row <= 74 ? 255 : 0) << row;
    // A plain colour has no picture to shrink, so the answer is 0.
    CRenderMaterialPropertyColor plain;
    EXPECT_EQ(plain.WriteThumbnail(Path("none.bmp")), 0);
}

TEST_F(ItemFileKindTest, TreeTemplatesRegisterByTheirPicturesEnding)
{
    // Endings match in lower or in upper case, not mixed, so a.Bmp has no driver; neither has
    // a.gif. The files need not exist, as the driver is chosen by the name alone.
    const struct {
        const char* ending;
        const char* driver;
    } cases[] = {{"a.bmp", "lidrvbmp"}, {"a.LWI", "lidrvlwi"}, {"a.tiff", "lidrvtif"},
                 {"a.JPEG", "lidrvjpg"}, {"a.jpg", "lidrvjpg"}, {"a.gif", nullptr}, {"a.Bmp", nullptr}};
    for (const auto& c : cases) {
        EXPECT_STREQ(ImageDriverFor(c.ending), c.driver) << c.ending;
        // Fresh for each case, because a failed registration does not write to it and an earlier
        // driver would remain.
        LtDriver driver = nullptr;
        EXPECT_EQ(RegisterTreeType("oak", c.ending, &driver), c.driver ? 1 : 0) << c.ending;
        EXPECT_EQ(driver, c.driver ? LiDriverFindFromName(c.driver) : nullptr) << c.ending;
    }

    WriteBmp(Path("oak.bmp"), 40, 80, [](int, int y) { return y < 40 ? COLORREF(0x00FF00) : COLORREF(0x224466); });
    CRenderTreeCatalogEntry oak;
    oak.name = "oak";
    oak.picture.SetFullPath(Path("oak.bmp"));
    const std::string templates = Path("F/x");
    // The call takes a folder and names the files after the entry. It also writes the item oak.mat
    // that is loaded below, as no save is called for it.
    ASSERT_EQ(oak.WriteThumbnail((folder / "F").string()), 1);
    CImageBitmap thumbnail;
    ASSERT_TRUE(thumbnail.LoadBmp((folder / "F/oak.bmp").c_str()));
    EXPECT_EQ(thumbnail.GetWidth(), 100);
    EXPECT_EQ(thumbnail.GetHeight(), 100);
    CRenderTreeCatalogEntry read;
    ASSERT_EQ(read.LoadItemFile((folder / "F/oak.mat").string()), 1);
    EXPECT_EQ(read.name, "oak");
    EXPECT_EQ(read.picture.GetFullPath(), Path("oak.bmp"));
    EXPECT_EQ(read.picture.GetMode(), 1) << "inside the data folder, read back as a full path";
}

}  // namespace
