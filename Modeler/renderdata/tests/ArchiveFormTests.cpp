// The stored forms of the render properties in 3D documents: their bytes, what older documents lack, the
// types that loading turns into others, round trips, and damaged forms.
#include "RenderDataFixture.h"

#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "testing/ArchiveBytes.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The int's own memory is copied, so on a little-endian machine 1 gives 01 00 00 00.
Bytes I32(int value)
{
    Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

Bytes F32(float value)
{
    Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// A string as the archive writes a short one: a length byte, then the characters, so COLOR gives
// 05 and five letters. The braces make a vector holding the size as its one element, not a vector
// of that size. The length has to stay below 255, where the archive's form changes.
Bytes Text(const std::string& ascii)
{
    Bytes bytes{BYTE(ascii.size())};
    bytes.insert(bytes.end(), ascii.begin(), ascii.end());
    return bytes;
}

template <class Kind>
Bytes StoredForm(Kind& property)
{
    return Stored([&](CArchive& ar) { property.Serialize(ar); });
}

// Loading starts from a new property, so a field that the bytes do not carry comes back with its
// default; the tests below use this to see what is not stored.
template <class Kind>
std::unique_ptr<Kind> Loaded(const Bytes& bytes)
{
    auto property = std::make_unique<Kind>();
    Load(bytes, [&](CArchive& ar) { property->Serialize(ar); });
    return property;
}

class ArchiveFormTest : public RenderDataTest {};

TEST_F(ArchiveFormTest, APlainColourIsTagTypeNameIdAndItsThreeChannels)
{
    CRenderMaterialPropertyColor colour;
    colour.colour = CColor(1.0f, 0.5f, 0.0f, 1.0f);
    colour.name = "x";
    colour.id = 0;
    // The parts are in stored order: the tag, type 0, the name, the id and three floats, 28 bytes
    // in all. The colour's fourth component, 1.0, is not written.
    EXPECT_EQ(StoredForm(colour), Cat({Text("COLOR"), I32(0), Text("x"), I32(0), F32(1.0f), F32(0.5f), F32(0.0f)}));
}

TEST_F(ArchiveFormTest, OlderDocumentsLackTheReverseFlagAndThePlaneSize)
{
    CRenderMaterialPropertyColor image;
    image.type = CRenderMaterialPropertyColor::kWrappedImage;
    image.imagePath.SetFullPath("/pictures/seal.bmp");
    image.reverseBlackAndWhite = 1;
    image.reversedImagePath.SetFullPath("/pictures/seal.rev.bmp");
    const Bytes withFlag = StoredForm(image);
    // One set of bytes is loaded under both versions. At 1071 the reader must not take the flag
    // and the reversed path, which stay 0 and empty; at 1072 it reads both.
    for (WORD version : {WORD(1071), WORD(1072)}) {
        SetArchiveVersion(version);
        const auto read = Loaded<CRenderMaterialPropertyColor>(withFlag);
        EXPECT_EQ(read->reverseBlackAndWhite, version >= 1072 ? 1 : 0) << version;
        EXPECT_EQ(read->reversedImagePath.GetFullPath(), version >= 1072 ? "/pictures/seal.rev.bmp" : "") << version;
    }

    CRenderMaterialPropertyTextureSpace plane;
    plane.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    plane.m_fWidth = 20.0f;
    plane.m_fHeight = 30.0f;
    Bytes old = StoredForm(plane);
    // Width, height and the keep-aspect flag end the form as two floats and an int, so cutting 12
    // bytes gives what an older document holds.
    old.resize(old.size() - 12);
    SetArchiveVersion(0x05FF);
    CRenderMaterialPropertyTextureSpace read;
    // Values off the defaults show that the loader leaves these three fields as they were, neither
    // reading past the end nor resetting them.
    read.m_fWidth = 33.0f;
    read.m_fHeight = 44.0f;
    read.m_bKeepAspect = 0;
    Load(old, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_fWidth, 33.0f);
    EXPECT_EQ(read.m_fHeight, 44.0f);
    EXPECT_EQ(read.m_bKeepAspect, 0);
    // The plane was given a width of 20 and no scale of its own, so 20 here means that storing
    // writes the width as the scale too, in the part that is still present.
    EXPECT_EQ(read.m_fScale, 20.0f) << "the shader side is read";
}

// Each case makes a property of one kind and type with values off their defaults.
struct RoundTrip {
    const char* name;
    std::function<Bytes()> store;                  // the first stored form
    std::function<Bytes(const Bytes&)> reload;     // read into a new property and stored again
};

// The kind is bound into the two functions, so one table can hold entries of differing kinds. The
// setter is captured by copy, because the functions run after Case has returned.
template <class Kind>
RoundTrip Case(const char* name, std::function<void(Kind&)> set)
{
    return {name,
            [set] {
                Kind property;
                property.name = "御影";
                property.id = 3;
                set(property);
                return StoredForm(property);
            },
            [](const Bytes& bytes) { return StoredForm(*Loaded<Kind>(bytes)); }};
}

TEST_F(ArchiveFormTest, EveryKindInTheTypesLoadingKeepsComesBackByteForByte)
{
    using Colour = CRenderMaterialPropertyColor;
    using Reflectance = CRenderMaterialPropertyReflectance;
    using Transparency = CRenderMaterialPropertyTransparency;
    using Bump = CRenderMaterialPropertyBump;
    using Space = CRenderMaterialPropertyTextureSpace;
    using Background = CRenderEnvironment_Background;
    using Foreground = CRenderEnvironment_Foreground;
    // The types here are those that loading leaves as they are. The reflectances mirror and
    // constant and the transparencies plain, eroded and wrapped image are absent because they come
    // back as another type, which the next test covers.
    const RoundTrip cases[] = {
        Case<Colour>("plain colour", [](Colour& c) { c.colour = CColor(0.8f, 0.2f, 0.2f, 1.0f); }),
        Case<Colour>("wrapped image",
                     [](Colour& c) {
                         c.type = Colour::kWrappedImage;
                         c.imagePath.SetFullPath(g_strDataFolder + "Texture/stone.bmp");
                     }),
        Case<Colour>("simple wood",
                     [](Colour& c) {
                         c.type = Colour::kSimpleWood;
                         c.secondAxisAngle = 90.0;
                         c.noise = 0.25f;
                         c.pointOnAxis = CVector3f(1.0f, 2.0f, 3.0f);
                     }),
        Case<Reflectance>("matte", [](Reflectance& r) { r.ambient = 0.5f; }),
        Case<Reflectance>("plastic", [](Reflectance& r) { r.type = Reflectance::kPlastic; r.plasticRoughness = 0.3f; }),
        Case<Reflectance>("conductor", [](Reflectance& r) { r.type = Reflectance::kConductor; r.mirror = 0.25f; }),
        Case<Reflectance>("dielectric", [](Reflectance& r) { r.type = Reflectance::kDielectric; r.transmission = 0.5f; }),
        Case<Reflectance>("stone", [](Reflectance& r) { r.type = Reflectance::kStone; r.specular = 0.5f; }),
        Case<Transparency>("none", [](Transparency&) {}),
        Case<Transparency>("wrapped mask",
                           [](Transparency& t) {
                               t.type = Transparency::kWrappedMask;
                               t.imagePath.SetFullPath("/elsewhere/mask.bmp");
                           }),
        Case<Transparency>("wrapped square", [](Transparency& t) { t.type = Transparency::kWrappedSquare; t.sMax = 0.5f; }),
        Case<Bump>("none", [](Bump&) {}),
        Case<Bump>("casting", [](Bump& b) { b.type = Bump::kCasting; b.detail = 5; }),
        Case<Bump>("rough", [](Bump& b) { b.type = Bump::kRough; b.dentedAmplitude = 0.75f; }),
        Case<Bump>("bump map", [](Bump& b) { b.type = Bump::kBumpMap; b.bumpMapPath.SetRelativePath("Bump/a.bmp"); }),
        Case<Space>("auto axis", [](Space& s) { s.m_fScale = 150.0f; }),
        Case<Space>("plane", [](Space& s) { s.m_nType = Space::kArbitraryPlane; s.m_fWidth = 20.0f; }),
        Case<Space>("cylinder", [](Space& s) { s.m_nType = Space::kCylindrical; s.m_dAxisOffset = 45.0; }),
        Case<Space>("sphere", [](Space& s) { s.m_nType = Space::kSpherical; s.m_vCenter = CVector3f(10.0f, 20.0f, 30.0f); }),
        Case<Space>("parent", [](Space& s) { s.m_nType = Space::kParent; }),
        Case<CRenderMaterialPropertyDecal>("decal", [](CRenderMaterialPropertyDecal& d) { d.baseDecalId = 4; }),
        Case<CRenderMaterialProperty>("material", [](CRenderMaterialProperty& m) { m.colorId = 2; m.decalId = 0; }),
        Case<Background>("plain background", [](Background& b) { b.type = Background::kPlain; }),
        Case<Background>("graduated", [](Background& b) { b.type = Background::kGraduated; }),
        Case<Background>("image", [](Background& b) { b.type = Background::kImage; b.rotation = 15.0f; }),
        Case<Background>("clouds", [](Background& b) { b.type = Background::kClouds; b.detail = 3; }),
        Case<Background>("two planes", [](Background& b) { b.type = Background::kTwoPlanes; b.frontId = 2; }),
        Case<Foreground>("depth cue", [](Foreground& f) { f.type = Foreground::kDepthCue; }),
        Case<Foreground>("fog", [](Foreground& f) { f.type = Foreground::kFog; }),
        Case<Foreground>("snow", [](Foreground& f) { f.type = Foreground::kSnow; }),
        Case<Foreground>("fog light", [](Foreground& f) { f.type = Foreground::kFogLight; }),
        Case<Foreground>("ground fog", [](Foreground& f) { f.type = Foreground::kGroundFog; }),
        Case<CRenderEnvironment>("environment", [](CRenderEnvironment& e) { e.page = 1; e.foregroundId = 2; }),
    };
    for (const RoundTrip& c : cases) {
        const Bytes first = c.store();
        // A field lost or changed by loading gives different bytes in the second store. A field
        // that is not stored at all goes unnoticed here, as both stores lack it.
        EXPECT_EQ(c.reload(first), first) << c.name;
    }
}

TEST_F(ArchiveFormTest, LoadingTurnsTheTypesDocumentsDoNotKeep)
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    // A mirror comes back as a conductor and keeps its ambient 0.5 and mirror 0.25. The mirror's
    // form gives no conductor roughness, so that field has a new property's 0.1.
    Reflectance mirror;
    mirror.type = Reflectance::kMirror;
    mirror.ambient = 0.5f;
    mirror.mirror = 0.25f;
    const auto conductor = Loaded<Reflectance>(StoredForm(mirror));
    EXPECT_EQ(conductor->type, Reflectance::kConductor);
    EXPECT_EQ(conductor->ambient, 0.5f);
    EXPECT_EQ(conductor->mirror, 0.25f);
    EXPECT_EQ(conductor->conductorRoughness, 0.1f) << "a new aspect's";
    Reflectance constant;
    constant.type = Reflectance::kConstant;
    EXPECT_EQ(Loaded<Reflectance>(StoredForm(constant))->type, Reflectance::kMatte);

    using Transparency = CRenderMaterialPropertyTransparency;
    const struct {
        int stored;
        int loaded;
    } transparencies[] = {{Transparency::kPlain, Transparency::kNone},
                          {Transparency::kEroded, Transparency::kNone},
                          {Transparency::kWrappedImage, Transparency::kWrappedMask}};
    for (const auto& c : transparencies) {
        Transparency transparency;
        transparency.type = c.stored;
        transparency.imagePath.SetFullPath("/x/mask.bmp");
        const auto read = Loaded<Transparency>(StoredForm(transparency));
        EXPECT_EQ(read->type, c.loaded) << c.stored;
    }

    // Types that are kept can lose fields as well. The wood's scale of 4 returns as 1, and the
    // casting's dented amplitude of 0.9 as 0.5, because their forms leave these out and a new
    // property's values remain.
    CRenderMaterialPropertyColor wood;
    wood.type = CRenderMaterialPropertyColor::kSimpleWood;
    wood.scale = 4.0f;
    EXPECT_EQ(Loaded<CRenderMaterialPropertyColor>(StoredForm(wood))->scale, 1.0f) << "the wood scale is not stored";
    CRenderMaterialPropertyBump casting;
    casting.type = CRenderMaterialPropertyBump::kCasting;
    casting.dentedAmplitude = 0.9f;
    EXPECT_EQ(Loaded<CRenderMaterialPropertyBump>(StoredForm(casting))->dentedAmplitude, 0.5f);
}

TEST_F(ArchiveFormTest, DamagedListsRaiseTheArchiveException)
{
    CRenderMaterialPropertyList materials;
    materials.Reset();
    materials.AddRef(0);
    const Bytes stored = Stored([&](CArchive& ar) { materials.Serialize(ar); });
    CRenderEnvironmentList environments;
    environments.Reset();
    const Bytes storedEnvironments = Stored([&](CArchive& ar) { environments.Serialize(ar); });
    // Every shorter prefix is tried, from no bytes to one byte less than the whole. A cut at a
    // field's border may not pass as a shorter form. The value -1 stands for a load that raised
    // nothing.
    for (std::size_t length = 0; length < stored.size(); ++length) {
        CRenderMaterialPropertyList read;
        EXPECT_NE(LoadFailure(Bytes(stored.begin(), stored.begin() + long(length)), [&](CArchive& ar) { read.Serialize(ar); }),
                  -1)
            << length;
    }
    for (std::size_t length = 0; length < storedEnvironments.size(); ++length) {
        CRenderEnvironmentList read;
        EXPECT_NE(LoadFailure(Bytes(storedEnvironments.begin(), storedEnvironments.begin() + long(length)),
                              [&](CArchive& ar) { read.Serialize(ar); }),
                  -1)
            << length;
    }
    // These eight bytes are complete, so the failure comes from a value and not from the end of
    // the data. The first int is 1 << 30, or 1073741824, and the reader has to refuse it as a bad
    // index.
    CRenderEnvironmentList legacy;
    EXPECT_EQ(LoadFailure(Cat({I32(1 << 30), I32(1)}), [&](CArchive& ar) { legacy.ReadLegacyBackground(ar); }),
              CArchiveException::badIndex);
}

}  // namespace

namespace {

using Background = CRenderEnvironment_Background;

// The default of -2 means no plane. It cannot be -1, as that is the id of the current background.
Background MakeBackground(int type, int frontId = -2, int backId = -2)
{
    Background background;
    background.type = type;
    background.frontId = frontId;
    background.backId = backId;
    return background;
}

std::vector<int> BackgroundIds(CRenderEnvironmentList& list)
{
    std::vector<int> ids;
    list.GetBackgroundMap()->ForEach([&](CRenderProperty* property) { ids.push_back(property->id); });
    return ids;
}

TEST_F(ArchiveFormTest, TwoPlanesBackgroundsKeepTheirPlanesThroughASave)
{
    CRenderEnvironmentList list;
    list.Reset();
    CRenderPropertyMapBase* backgrounds = list.GetBackgroundMap();
    Background red = MakeBackground(Background::kPlain), graduated = MakeBackground(Background::kGraduated);
    red.plainColour = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    Background clouds = MakeBackground(Background::kClouds), unused = MakeBackground(Background::kPlain);
    unused.plainColour = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    // The planes name ids before anything is added: front 2 here is the clouds, and in the next
    // line front 3 is this background and back 0 is red. The asserts on Add make sure that the
    // entries really receive those ids.
    Background innerPlanes = MakeBackground(Background::kTwoPlanes, 2);
    Background usedPlanes = MakeBackground(Background::kTwoPlanes, 3, 0);
    ASSERT_EQ(backgrounds->Add(red, 1), 0);
    ASSERT_EQ(backgrounds->Add(graduated, 1), 1);
    ASSERT_EQ(backgrounds->Add(clouds, 1), 2);
    ASSERT_EQ(backgrounds->Add(innerPlanes, 1), 3);
    ASSERT_EQ(backgrounds->Add(unused, 1), 4);
    ASSERT_EQ(backgrounds->Add(usedPlanes, 1), 5);
    // The current environment's background shows 0 and 1; a counted environment's shows 3 (whose front is
    // 2) and 0; nothing refers to 4.
    Background current = MakeBackground(Background::kTwoPlanes, 0, 1);
    list.FindTyped(-1)->SetCurrentBackground(current);
    CRenderEnvironment counted(&list);
    // From 5 the references run on to 3 and 0, and from 3 to 2, so the save has to follow planes
    // inside planes to keep the clouds.
    counted.backgroundId = 5;
    const int countedId = list.Add(counted, 1);
    list.AddRef(countedId);
    list.SetOwner(&list);

    const Bytes first = Stored([&](CArchive& ar) { list.Serialize(ar); });
    CRenderEnvironmentList loaded;
    Load(first, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Ids stay as they were when 4 is dropped: 5 does not move up, since the planes and the
    // environment hold these numbers.
    EXPECT_EQ(BackgroundIds(loaded), (std::vector<int>{-1, 0, 1, 2, 3, 5})) << "only the background nothing shows went";
    const struct {
        int id;
        int frontType, backType;   // -1: no plane
    } planes[] = {
        {-1, Background::kPlain, Background::kGraduated},
        {5, Background::kTwoPlanes, Background::kPlain},
        {3, Background::kClouds, -1},
    };
    CRenderPropertyMapBase* loadedBackgrounds = loaded.GetBackgroundMap();
    for (const auto& p : planes) {
        const auto* planesBackground = dynamic_cast<const Background*>(loadedBackgrounds->Find(p.id));
        ASSERT_NE(planesBackground, nullptr) << p.id;
        ASSERT_EQ(planesBackground->type, Background::kTwoPlanes) << p.id;
        const auto* front = dynamic_cast<const Background*>(loadedBackgrounds->Find(planesBackground->frontId));
        const auto* back = dynamic_cast<const Background*>(loadedBackgrounds->Find(planesBackground->backId));
        // The type cannot settle this for 5, whose front plane, 3, is also of the two-planes type;
        // comparing pointers can.
        EXPECT_NE(front, planesBackground) << p.id << ": the front plane is not the background itself";
        EXPECT_NE(back, planesBackground) << p.id << ": nor the back plane";
        EXPECT_EQ(front ? front->type : -1, p.frontType) << p.id;
        EXPECT_EQ(back ? back->type : -1, p.backType) << p.id;
    }
    // Red and the dropped blue background are both plain, so the colour has to tell which of them
    // is 0 now.
    EXPECT_TRUE(dynamic_cast<const Background*>(loadedBackgrounds->Find(0))->plainColour.IsEqual(red.plainColour));

    // The reopened document's current background makes both plane shaders.
    LiRecorderReset();
    loaded.GetCurrentBackground()->CreateShader();
    // Each matching call is cut at the comma after the argument's name. The search starts at
    // position 18, just behind the comma that follows S1, so the shader passed as the value is
    // left out of the comparison.
    std::vector<std::string> planeArguments;
    for (const std::string& call : ShaderCalls())
        if (call.rfind("LiShaderSetArg(S1,\"front shader\"", 0) == 0 || call.rfind("LiShaderSetArg(S1,\"back shader\"", 0) == 0)
            planeArguments.push_back(call.substr(0, call.find(',', 18)));
    EXPECT_EQ(planeArguments, (std::vector<std::string>{"LiShaderSetArg(S1,\"front shader\"", "LiShaderSetArg(S1,\"back shader\""}));

    // Saved again without edits, the environment counted again as the document counts its references: the
    // same bytes.
    loaded.AddRef(countedId);
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), first);
}

}  // namespace

namespace {

Bytes Vec(float x, float y, float z) { return Cat({F32(x), F32(y), F32(z)}); }

TEST_F(ArchiveFormTest, TexturePlanesSavedWithoutEditsKeepTheBytesTheyWereReadFrom)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    // The stored form holds scale and aspect ratio and, near the end, width and height: 123.4 and
    // 0.77, then 123.4 and about 95.02. Working one pair out anew from the other could change the
    // last bits, which the byte comparison would show.
    const Bytes front = Cat({Text("TEXTURESPACE"), I32(Space::kArbitraryPlane), Text("p"), I32(3), F32(123.4f), F32(0.77f),
                             Vec(-150.3f, -20.0f, 400.7f), Vec(0, -1, 0), Vec(0, 0, 1), F32(123.4f), F32(123.4f * 0.77f),
                             I32(1)});
    // The direction (0.6, -0.8, 0) has length 1, but neither part is exact in binary, so turning
    // it into angles and back could give other bytes. Width 80 and ratio 1.25 give the height of
    // 100.
    const Bytes tilted = Cat({Text("TEXTURESPACE"), I32(Space::kArbitraryPlane), Text("q"), I32(4), F32(80.0f), F32(1.25f),
                              Vec(10.1f, 20.2f, 30.3f), Vec(0.6f, -0.8f, 0), Vec(0, 0, 1), F32(80.0f), F32(100.0f), I32(0)});
    const struct {
        const char* what;
        Bytes stored;
    } cases[] = {{"plane facing the front", front}, {"tilted plane", tilted}};
    for (const auto& c : cases) {
        Bytes bytes = c.stored;
        // Each round reads what the round before wrote, so a small drift would add up, and the
        // comparison is with the first bytes throughout.
        for (int save = 1; save <= 3; ++save) {
            bytes = StoredForm(*Loaded<Space>(bytes));
            EXPECT_EQ(bytes, c.stored) << c.what << ", save " << save;
        }
        // A plane turned after reading is written as turned, and a clone of an unedited one as read.
        std::unique_ptr<Space> turned = Loaded<Space>(c.stored);
        // The bytes that were read must not outlive an edit, or a turn by 90 degrees would be lost
        // in the save.
        turned->firstAxisAngle += 90.0;
        EXPECT_NE(StoredForm(*turned), c.stored) << c.what;
        // The property cloned from is gone at the end of this statement, so the clone has to hold
        // whatever it needs to write the same bytes. Clone returns a new object that the pointer
        // here owns.
        std::unique_ptr<CRenderProperty> clone(Loaded<Space>(c.stored)->Clone());
        EXPECT_EQ(StoredForm(*static_cast<Space*>(clone.get())), c.stored) << c.what;
    }
}

}  // namespace
