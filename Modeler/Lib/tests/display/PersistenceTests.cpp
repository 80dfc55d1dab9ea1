// What a display list stores: its records in the 3D document (layers, render materials, environments,
// the model's dimensions, cameras), the kernel model's file attributes (old name tables, lights, trees),
// the colour translation, and the document's scene lists.
#include "DisplayListFixture.h"

#include "AfxException.h"
#include "Lib/Dimension3D.h"
#include "RecordStream.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "testing/ArchiveBytes.h"
#include "testing/RecordBytes.h"

#include <cstring>

using namespace recbytes;

namespace {

// Each test drives CDisplayList::Serialize over byte strings and compares bytes as well as fields,
// so a change to the stored layout fails here even when a load and a save still agree with each
// other.
class PersistenceTest : public DisplayListTest {
protected:
    // The read mode is set anew for each test, so a test that switches to RecReadBuffered leaves
    // nothing behind for the next one. The mode is chosen before the buffer is allocated, and the
    // same order must be kept when a test changes it.
    void SetUp() override
    {
        DisplayListTest::SetUp();
        RecSetReadMode(RecReadSeeking);
        ASSERT_TRUE(RecBufferAlloc());
    }
    // Undoes SetUp in reverse: the record buffer goes first, then the display list and document of
    // the base fixture.
    void TearDown() override
    {
        RecBufferFree();
        DisplayListTest::TearDown();
    }

    // Saving and loading run through the same Serialize; the direction of the archive decides
    // which half of it works.
    Bytes save(CDisplayList& list) { return Stored([&](CArchive& ar) { list.Serialize(ar); }); }
    void load(CDisplayList& list, const Bytes& bytes)
    {
        Load(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    }

    static Bytes CameraBytes(CCamera camera) { return Stored([&](CArchive& ar) { camera.Serialize(ar); }); }
    // The sample flag is not touched here. A camera made this way counts as the user's own, so it
    // is written to the file.
    static CCamera UserCamera(const char* name, double distance)
    {
        CCamera camera;
        camera.name = name;
        camera.distance = distance;
        return camera;
    }

    // The records of a stored display list: type and body.
    static std::vector<std::pair<unsigned, Bytes>> Records(const Bytes& bytes)
    {
        // A record is a 2-byte type, low byte first, a 4-byte length and then the body. The bytes
        // 05 01 give 5 + 256 = 261, and with a length of 4 the next record starts 10 bytes further
        // on. The length is taken as it stands, so pass only complete records such as those save
        // produces.
        std::vector<std::pair<unsigned, Bytes>> records;
        for (std::size_t at = 0; at + 6 <= bytes.size();) {
            const unsigned type = bytes[at] | (bytes[at + 1] << 8);
            std::uint32_t length = 0;
            // Copied rather than read through a pointer, because the length can start at an
            // address that is not aligned for a 32-bit value.
            std::memcpy(&length, &bytes[at + 2], 4);
            records.emplace_back(type, Bytes(bytes.begin() + long(at + 6), bytes.begin() + long(at + 6 + length)));
            at += 6 + length;
        }
        return records;
    }
};

// ---- Records of the document

TEST_F(PersistenceTest, RecordsAreWrittenInOrderAndSampleCamerasAreNotSaved)
{
    // No model is set and no camera added, so this is the smallest list: every record is still
    // written, with an empty count where there is nothing to keep. Tests further down pick records
    // by these positions, for example records[4] for the cameras, and depend on this order.
    const auto records = Records(save(*displayList));
    std::vector<unsigned> types;
    for (const auto& record : records)
        types.push_back(record.first);
    // Type 262, the display mode, is absent because the mode was not changed; once a mode is set
    // it is written too.
    EXPECT_EQ(types, (std::vector<unsigned>{257, 258, 259, 260, 261, 65535}));
    EXPECT_EQ(records[0].second, Stored([&](CArchive& ar) { displayList->layers.Serialize(ar); }));
    EXPECT_EQ(records[1].second, Stored([&](CArchive& ar) { displayList->GetRenderMaterials().Serialize(ar); }));
    EXPECT_EQ(records[2].second, Stored([&](CArchive& ar) { document.scene.environments.Serialize(ar); }));
    EXPECT_EQ(records[3].second, B({0, 0})) << "an empty dimension list";
    EXPECT_EQ(records[4].second, Le32(0)) << "only the five sample cameras";
    EXPECT_TRUE(records[5].second.empty());
}

// The file holds two cameras, yet seven are in the list afterwards: the samples come from the
// program and the stored ones are appended behind them. Saving again must drop the five samples
// and give back the same two, otherwise the samples would multiply with each save and load.
TEST_F(PersistenceTest, LoadedCamerasFollowTheFiveSamples)
{
    const Bytes bytes = Cat({Record(261, Cat({Le32(2), CameraBytes(UserCamera("front", 500)),
                                              CameraBytes(UserCamera("back", 700))})),
                             Record(65535, {})});
    load(*displayList, bytes);
    ASSERT_EQ(displayList->m_aCameras.size(), 7u);
    const char* names[7] = {"サンプル01", "サンプル02", "サンプル03", "サンプル04", "サンプル05", "front", "back"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(displayList->m_aCameras[std::size_t(i)].name, names[i]);
        EXPECT_EQ(displayList->m_aCameras[std::size_t(i)].sample, i < 5 ? 1 : 0);
    }
    EXPECT_EQ(displayList->m_aCameras[6].distance, 700);
    const auto records = Records(save(*displayList));
    EXPECT_EQ(records[4].second, Cat({Le32(2), CameraBytes(UserCamera("front", 500)), CameraBytes(UserCamera("back", 700))}));
}

// The comparisons are exact, also for the orbit angles. A change in how GetOrbit arrives at its
// values that alters even the last bit of a double shows up here.
TEST_F(PersistenceTest, TheSampleCamerasAreTheTabledOnes)
{
    const CCamera& first = displayList->m_aCameras[0];
    EXPECT_EQ(first.target.z, 1420);
    EXPECT_EQ(first.eye.y, -6200);
    EXPECT_EQ(first.projection, 1);
    EXPECT_EQ(first.nearClip, 606);
    EXPECT_EQ(first.farClip, 127896);
    EXPECT_EQ(first.zoom, 1.385);
    EXPECT_EQ(first.viewSize, 6394);
    double azimuth = 0, elevation = 0, distance = 0;
    displayList->m_aCameras[4].GetOrbit(azimuth, elevation, distance);
    EXPECT_EQ(azimuth, -63);
    EXPECT_EQ(elevation, 11);
    EXPECT_EQ(distance, 4084);
    EXPECT_EQ(displayList->m_aCameras[4].fieldOfView, 22.3);
}

// Each case starts from an emptied list, so a model exists only if record 260 was read, and a
// sixth camera only if record 261 was. These two facts show how far the reader got.
TEST_F(PersistenceTest, WhereReadingEndsDependsOnTheDocumentVersion)
{
    CDimension3D dimension;
    const Bytes model = Stored([&](CArchive& ar) {
        ar.WriteCount(1);
        dimension.Serialize(ar);
    });
    const Bytes cameras = Cat({Le32(1), CameraBytes(UserCamera("mine", 900))});
    const Bytes unknown = Record(300, B({1, 2, 3}));
    const Bytes environments = Stored([](CArchive& ar) {
        CRenderEnvironmentList list;
        list.Reset();
        list.Serialize(ar);
    });
    const struct {
        const char* name;
        int version;
        Bytes bytes;
        bool model;
        // Counts the five samples as well, so 5 means that no stored camera was read and 6 that
        // the one named "mine" was.
        std::size_t cameras;
    } cases[] = {
        {"all read", 1792, Cat({Record(259, environments), Record(260, model), Record(261, cameras), Record(65535, {})}), true, 6},
        {"version 769 ends after the environments", 769,
         Cat({Record(259, environments), Record(260, model), Record(261, cameras), Record(65535, {})}), false, 5},
        {"an unknown record ends a 1792 document", 1792, Cat({unknown, Record(260, model), Record(65535, {})}), false, 5},
        {"a later document skips it", 1800, Cat({unknown, Record(260, model), Record(261, cameras), Record(65535, {})}),
         true, 6},
        {"an empty record is passed over", 1792, Cat({Record(260, {}), Record(261, cameras), Record(65535, {})}), false, 6},
    };
    for (const auto& c : cases) {
        // The version is taken from the document and not from the records, so it has to be set
        // before the load. The first two cases hold identical bytes and differ in nothing but this
        // number.
        document.version = c.version;
        displayList->DeleteContents();
        load(*displayList, c.bytes);
        EXPECT_EQ(displayList->GetModel() != nullptr, c.model) << c.name;
        // The model is asked for its dimensions only where one is expected, since in the other
        // cases the pointer is null.
        if (c.model) {
            EXPECT_EQ(displayList->GetModel()->dimensions.size(), 1u) << c.name;
        }
        EXPECT_EQ(displayList->m_aCameras.size(), c.cameras) << c.name;
    }
}

// Records 258 and 259 are the document's render material list and environment list in their own forms.
TEST_F(PersistenceTest, RenderRecordsAreTheRenderLists)
{
    CRenderMaterialPropertyList& materials = displayList->GetRenderMaterials().Document();
    CRenderMaterialPropertyColor red;
    red.colour = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    CRenderMaterialProperty material(&materials);
    material.AddColorProperty(red);
    const int id = materials.Add(material);
    materials.AddRef(id);
    CRenderEnvironment_Background plain;
    plain.type = CRenderEnvironment_Background::kPlain;
    document.scene.environments.Reset();
    // The type -1 entry exists only after Reset has filled the list, so Reset must come before
    // this line.
    document.scene.environments.FindTyped(-1)->SetCurrentBackground(plain);

    const auto records = Records(save(*displayList));
    EXPECT_EQ(records[1].second, Stored([&](CArchive& ar) { displayList->GetRenderMaterials().Serialize(ar); }));
    EXPECT_EQ(records[2].second, Stored([&](CArchive& ar) { document.scene.environments.Serialize(ar); }));

    // Materials are reached through the display list, environments through the document's scene.
    // Both are emptied, so what is found after the load can only have come from the two records.
    displayList->DeleteContents();
    document.scene.environments.Clear();
    load(*displayList, Cat({Record(258, records[1].second), Record(259, records[2].second), Record(65535, {})}));
    const CRenderMaterialProperty* back = displayList->GetRenderMaterials().Document().FindMaterial(id);
    ASSERT_NE(back, nullptr);
    // The number survives the round trip, so whatever refers to a material by its id still finds
    // it after loading.
    EXPECT_EQ(back->id, id);
    EXPECT_TRUE(back->GetColorProperty()->colour.IsEqual(CColor(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(document.scene.environments.GetCurrentBackground()->type, CRenderEnvironment_Background::kPlain);
}

// A document of version 768 or older keeps one background in the older record form; the rest of its
// environment list starts from the defaults.
TEST_F(PersistenceTest, OldDocumentsReadTheirBackgroundRecord)
{
    CColor blue(0.0f, 0.0f, 1.0f, 1.0f);
    // The older body is three 32-bit ones followed by a colour. It sits under the same type 259 as
    // the newer list, so nothing but the document version tells the two forms apart.
    const Bytes legacy = Cat({Le32(1), Le32(1), Le32(1), Stored([&](CArchive& ar) { blue.Serialize(ar); })});
    document.version = 768;
    displayList->DeleteContents();
    document.scene.environments.Clear();
    load(*displayList, Cat({Record(259, legacy), Record(65535, {})}));
    const CRenderEnvironment_Background* background = document.scene.environments.GetCurrentBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->type, CRenderEnvironment_Background::kPlain);
    EXPECT_TRUE(background->plainColour.IsEqual(blue));
    // The record holds no foreground, so a foreground found here shows that the defaults were
    // filled in around the background.
    EXPECT_NE(document.scene.environments.GetCurrentForeground(), nullptr);
}

TEST_F(PersistenceTest, LayersAndDimensionsComeBack)
{
    blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CDimension3D dimension;
    dimension.m_dValue = 42;
    displayList->GetModel()->AddDimensionFor(displayList.get(), &dimension);
    displayList->GetLayer(3)->name = "STONE";
    displayList->m_aCameras.push_back(UserCamera("mine", 800));
    const Bytes saved = save(*displayList);

    // A second list on the same document, so layers, model and cameras start fresh and are filled
    // from the bytes.
    CDisplayList loaded(&document);
    load(loaded, saved);
    EXPECT_EQ(loaded.GetLayer(3)->name, "STONE");
    ASSERT_NE(loaded.GetModel(), nullptr);
    ASSERT_EQ(loaded.GetModel()->dimensions.size(), 1u);
    EXPECT_EQ(loaded.GetModel()->FindItem(0)->m_dValue, 42);
    // Five samples and one stored camera. Had the samples been saved as well, this would be
    // eleven.
    EXPECT_EQ(loaded.m_aCameras.size(), 6u);
    // Comparing the whole output also covers the fields that are not checked one by one above.
    EXPECT_EQ(save(loaded), saved);
}

TEST_F(PersistenceTest, TheKeptDisplayModeComesBackWithItsOptionsAndAnOlderRecordWithout)
{
    displayList->m_nViewDisplayMode = 1;
    displayList->m_nViewDisplayOptions[0] = 1;
    const Bytes saved = save(*displayList);
    CDisplayList loaded(&document);
    load(loaded, saved);
    EXPECT_EQ(loaded.m_nViewDisplayMode, 1);
    EXPECT_EQ(loaded.m_nViewDisplayOptions[0], 1);
    EXPECT_EQ(loaded.m_nViewDisplayOptions[1], 0);

    // A file of an earlier version keeps the mode alone in its last record.
    Bytes older;
    int viewRecords = 0;
    // Rebuilds the saved file record by record and replaces only the body of type 262 with a bare
    // 32-bit mode of 4. All other records stay byte for byte the same, so any difference after
    // loading is due to the shorter body.
    for (const auto& [type, body] : Records(saved)) {
        viewRecords += type == 262;
        older = Cat({older, Record(WORD(type), type == 262 ? Le32(4) : body)});
    }
    // Makes sure that a view record was there to be shortened; without one the rebuilt file would
    // be no older form at all.
    ASSERT_EQ(viewRecords, 1);
    CDisplayList earlier(&document);
    load(earlier, older);
    EXPECT_EQ(earlier.m_nViewDisplayMode, 4);
    // The saved list had this option at 1. Where the record ends after the mode, the options keep
    // the zeros of a new list.
    EXPECT_EQ(earlier.m_nViewDisplayOptions[0], 0);
}

// Each case breaks one rule: a length of 1000 with 4 bytes behind it, a count of 0xFFFFFFFF that
// is -1 when signed, three cameras announced and one present, a layer table with nothing but its
// first 4 bytes, and a file that stops without record 65535.
TEST_F(PersistenceTest, MalformedRecordsRaiseArchiveErrors)
{
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a record longer than the file", Cat({Header(261, 1000), Le32(0)})},
        {"a negative camera count", Cat({Record(261, Le32(0xFFFFFFFF)), Record(65535, {})})},
        {"more cameras than bytes", Cat({Record(261, Cat({Le32(3), CameraBytes(UserCamera("one", 1))})), Record(65535, {})})},
        {"a layer table cut short", Cat({Record(257, Le32(5)), Record(65535, {})})},
        {"no end record", Record(261, Le32(0))},
    };
    for (const auto& c : cases) {
        displayList->DeleteContents();
        // A result of -1 means that the load went through without an exception, so any other value
        // passes; which error was raised is not pinned down.
        EXPECT_NE(LoadFailure(c.bytes, [&](CArchive& ar) { displayList->Serialize(ar); }), -1) << c.name;
        // The load before was broken off by an exception, so the next case gets a newly allocated
        // buffer. TearDown frees the last one.
        RecBufferAlloc();
    }
}

TEST_F(PersistenceTest, RecordsReadTheSameThroughTheReadAhead)
{
    displayList->m_aCameras.push_back(UserCamera("mine", 800));
    const Bytes saved = save(*displayList);
    // The bytes were written beforehand, so only the reading side changes. The buffer is allocated
    // again after the switch, in the same order as in SetUp.
    RecSetReadMode(RecReadBuffered);
    ASSERT_TRUE(RecBufferAlloc());
    CDisplayList loaded(&document);
    load(loaded, saved);
    EXPECT_EQ(loaded.m_aCameras.size(), 6u);
    EXPECT_EQ(save(loaded), saved);
}

// ---- File attributes and scene lists

CRenderLightProperty* Light(int type)
{
    // Returned as a raw pointer that goes straight to AddLight; no test deletes a light after
    // handing it over.
    auto* light = new CRenderLightProperty;
    light->type = type;
    // Reset runs after the type is set and must leave it alone, since the tests later find lights
    // by their type.
    light->Reset();
    return light;
}

// AddLight returns the position, counted from 0, while the id counts from 1. The second ambient
// light takes over position 0 and id 1, so the count stays at 2 and the first point light gets
// position 2 and id 3.
TEST_F(PersistenceTest, LightsOfTypeOneAndTwoReplaceTheirTypeOthersAreNumbered)
{
    displayList->SetModel(1);
    EXPECT_EQ(displayList->AddLight(Light(LIGHT_AMBIENT)), 0);
    EXPECT_EQ(displayList->AddLight(Light(LIGHT_EYE)), 1);
    CRenderLightProperty* replacement = Light(LIGHT_AMBIENT);
    replacement->intensity = 0.7f;
    EXPECT_EQ(displayList->AddLight(replacement), 0);
    EXPECT_EQ(displayList->GetLightCount(), 2);
    EXPECT_EQ(displayList->GetLight(0)->id, 1) << "the number of the light it replaced";
    EXPECT_EQ(displayList->GetLight(0)->intensity, 0.7f);
    EXPECT_EQ(displayList->AddLight(Light(LIGHT_POINT)), 2);
    EXPECT_EQ(displayList->AddLight(Light(LIGHT_POINT)), 3);
    EXPECT_EQ(displayList->GetLight(2)->id, 3);
    EXPECT_EQ(displayList->GetLight(3)->id, 4);
    EXPECT_EQ(displayList->RemoveLight(3), 1);
    EXPECT_EQ(displayList->RemoveLight(3), 0);
    // Three lights are left at this point, so a number taken from the count would be 4. The 5
    // shows that numbering goes on past the ids already given.
    EXPECT_EQ(displayList->GetLight(displayList->AddLight(Light(LIGHT_SPOT)))->id, 5);
}

TEST_F(PersistenceTest, TreesAreNumberedByTheirCount)
{
    EXPECT_EQ(displayList->AddTree(new CRenderTreeProperty), 0);
    EXPECT_EQ(displayList->AddTree(new CRenderTreeProperty), 1);
    EXPECT_EQ(displayList->GetTreeCount(), 2);
    EXPECT_EQ(displayList->RemoveTree(1), 1);
    EXPECT_EQ(displayList->GetTreeCount(), 1);
    // RemoveTree takes the number, not the position. With tree 1 gone, tree 2 moves to position 0
    // but keeps its number, and position 1 is past the end and gives null.
    EXPECT_EQ(displayList->FindTree(2), displayList->GetTree(0));
    EXPECT_EQ(displayList->GetTree(1), nullptr);
}

TEST_F(PersistenceTest, FileAttributesCarryNamesLightsAndTrees)
{
    g_strDataFolder = "/data/kiravel/";
    displayList->SetModel(1);
    displayList->m_aMaterialNames.Add("御影石");
    displayList->m_aMaterialNames.Add("granite");
    displayList->m_aTextureNames.Add("grain.bmp");
    CRenderLightProperty* spot = Light(LIGHT_SPOT);
    spot->location = CCoord(0, 0, 1000);
    spot->coneAngle = 30.0f;
    spot->colour = CColor(1.0f, 0.5f, 0.0f, 1.0f);
    displayList->AddLight(Light(LIGHT_AMBIENT));
    displayList->AddLight(spot);
    auto* tree = new CRenderTreeProperty;
    tree->Reset();
    tree->size = CCoord(2, 3, 7);
    tree->templateName = "oak";
    tree->itemPath = "/data/kiravel/Catalog/樹木/oak.mat";
    displayList->AddTree(tree);
    EXPECT_EQ(displayList->WriteFileAttributes(), 1);

    // The second list belongs to another document and shares only the master with the first. No
    // archive is involved, so the names, lights and tree can reach it only through the kernel
    // model's attributes.
    TestDocument other;
    other.master = document.master;
    CDisplayList read(&other);
    read.SetModel(1);
    EXPECT_EQ(read.ReadFileAttributes(), 1);
    ASSERT_EQ(read.m_aMaterialNames.GetSize(), 2);
    EXPECT_EQ(read.m_aMaterialNames.GetAt(0), "御影石");
    EXPECT_EQ(read.m_aTextureNames.GetAt(0), "grain.bmp");
    ASSERT_EQ(read.GetLightCount(), 2);
    const CRenderLightProperty* back = read.GetLight(1);
    EXPECT_EQ(back->type, LIGHT_SPOT);
    // The test never gives the light a name, so this is the one that goes with a spot light.
    EXPECT_EQ(back->name, "スポットライト");
    EXPECT_EQ(back->location.z, 1000);
    EXPECT_EQ(back->coneAngle, 30.0f);
    EXPECT_FALSE(back->colour.IsDifferent(CColor(1.0f, 0.5f, 0.0f, 1.0f)));
    ASSERT_EQ(read.GetTreeCount(), 1);
    EXPECT_EQ(read.GetTree(0)->size.z, 7);
    EXPECT_EQ(read.GetTree(0)->templateName, "oak");
    EXPECT_EQ(read.GetTree(0)->itemPath, "/data/kiravel/Catalog/樹木/oak.mat");

    char text[512] = {};
    // The attribute name ends in the light's position, so 01 is the spot light added second. Its
    // colour is kept as text, three parts with six decimals separated by tabs, and the alpha value
    // is not among them.
    atFGet(0, 0, 0, "LICOL01", 512, text);
    EXPECT_STREQ(text, "1.000000\t0.500000\t0.000000");
    EXPECT_EQ(atFIsName(0, 0, 0, "LITO00"), 0) << "an ambient light has no target";
    EXPECT_EQ(atFIsName(0, 0, 0, "LITO01"), 1);
}

TEST_F(PersistenceTest, LightCountsOutsideTheirRangeOrZeroLeaveTheLights)
{
    displayList->SetModel(1);
    displayList->AddLight(Light(LIGHT_AMBIENT));
    displayList->AddLight(Light(LIGHT_EYE));
    // ReadFileAttributes still reports success for these counts; it just does not replace the
    // lights in memory. Each pass must therefore find the two lights added above.
    for (int count : {0, -1, 1000}) {
        atFSet(0, 0, 0, "LINUM", 4, &count);
        EXPECT_EQ(displayList->ReadFileAttributes(), 1) << count;
        EXPECT_EQ(displayList->GetLightCount(), 2) << count;
    }
}

TEST_F(PersistenceTest, ALightThatDoesNotReadIsLeftOutAndTheOthersRemain)
{
    displayList->SetModel(1);
    displayList->AddLight(Light(LIGHT_AMBIENT));
    displayList->AddLight(Light(LIGHT_POINT));
    displayList->AddLight(Light(LIGHT_EYE));
    displayList->WriteFileAttributes();
    // Type 0 is none of the light types, so the entry at position 1, the point light, is passed
    // over. The eye light then moves up from position 2 to position 1, and the call still returns
    // 1.
    const int broken = 0;
    atFSet(0, 0, 0, "LITYP01", 4, &broken);
    EXPECT_EQ(displayList->ReadFileAttributes(), 1);
    ASSERT_EQ(displayList->GetLightCount(), 2);
    EXPECT_EQ(displayList->GetLight(0)->type, LIGHT_AMBIENT);
    EXPECT_EQ(displayList->GetLight(1)->type, LIGHT_EYE);
    const int three = 3;
    atFSet(0, 0, 0, "LINUM", 4, &three);
    // Entry 02 was written as an eye light. Relabelled as a point light, it lacks attributes that
    // a point light has to read, and that makes the whole call return 0, unlike the unknown type
    // above.
    const int point = LIGHT_POINT;
    atFSet(0, 0, 0, "LITYP02", 4, &point);
    EXPECT_EQ(displayList->ReadFileAttributes(), 0) << "a point light without its values is a kit error";
    EXPECT_EQ(dbErrCode & 3, 0);
}

TEST_F(PersistenceTest, NamesWithoutATerminatorAreBounded)
{
    displayList->SetModel(1);
    char field[512];
    // Fills all 512 bytes and leaves no zero at the end. The name read back has 511 characters,
    // because the last byte is given up for the terminator.
    std::memset(field, 'A', sizeof field);
    const int one = 1;
    atFSet(0, 0, 0, "MATNUM", 4, &one);
    atFSet(0, 0, 0, "MAT0000", 512, field);
    EXPECT_EQ(displayList->ReadFileAttributes(), 1);
    ASSERT_EQ(displayList->m_aMaterialNames.GetSize(), 1);
    EXPECT_EQ(displayList->m_aMaterialNames.GetAt(0).size(), 511u);
}

TEST_F(PersistenceTest, LayerMaterialsBecomeTheKernelsColours)
{
    displayList->SetModel(1);
    // Layer 2 is the one whose colour the kernel knows as "RED".
    CMaterial& red = displayList->GetLayer(2)->attribute.material;
    red.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    red.diffuse = 0.5f;
    red.ambient = 0.25f;
    red.shininess = 64.0f;
    displayList->TranslateColors();
    // Zeroed first, so the non-zero values checked below must have come from the kernel.
    ColorRec record{};
    ASSERT_EQ(enGetNameColor("RED", &record), 0);
    // Diffuse is the colour times its factor: red 1.0 * 0.5 = 0.5 and green 0.0 * 0.5 = 0. Ambient
    // is not tinted by the colour, since its blue part is 0.25 although the material has no blue.
    // A shininess of 64 arrives as 0.5.
    EXPECT_EQ(record.diffuse[0], 0.5);
    EXPECT_EQ(record.diffuse[1], 0.0);
    EXPECT_EQ(record.ambient[2], 0.25);
    EXPECT_EQ(record.shininess, 0.5);
    EXPECT_EQ(record.one, 1);
    // This layer's material was not touched by the test, so finding its colour shows that the
    // translation does not stop at changed layers.
    EXPECT_EQ(enGetNameColor("YELLOW_GREEN", &record), 0) << "every layer";
}

}  // namespace
