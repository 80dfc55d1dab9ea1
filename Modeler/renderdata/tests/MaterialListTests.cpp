// The document's material list and environment list: their defaults, use counts and purges, the sharing of
// changed aspects, and the decal chains that materials edit.
#include "RenderDataFixture.h"

#include "Registry.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "testing/ArchiveBytes.h"

namespace {

class MaterialListTest : public RenderDataTest {
protected:
    // The trace lines written while action runs, without their time stamps.
    std::vector<std::string> Traced(const std::function<void()>& action)
    {
        // The folder is passed with its trailing slash, and the trace is then read back from
        // log.txt inside it.
        SetLogFolder((folder.string() + "/").c_str());
        action();
        std::vector<std::string> lines;
        std::istringstream log(ReadText((folder / "log.txt").string()));
        // Keeps the text from the first "((" up to the carriage return that getline leaves: "time
        // ((X:1)) M 1\r" gives "((X:1)) M 1". A line without "((" makes substr throw, so the
        // action may write marked lines only.
        for (std::string line; std::getline(log, line);)
            lines.push_back(line.substr(line.find("(("), line.find('\r') - line.find("((")));
        return lines;
    }
};

TEST_F(MaterialListTest, ResetGivesEveryMapItsDefaultAndAMatteMaterial)
{
    CRenderMaterialPropertyList list;
    list.Reset();
    for (CRenderPropertyMapBase* map : {list.GetMaterialMap(), list.GetColorMap(), list.GetBumpMap(), list.GetReflectanceMap(),
                                        list.GetTransparencyMap(), list.GetTextureSpaceMap(), list.GetDecalMap()}) {
        // Asserted, because the next two checks go through this pointer.
        ASSERT_NE(map->Find(-1), nullptr);
        EXPECT_EQ(map->Find(-1)->id, -1);
        EXPECT_EQ(map->Find(-1)->owner, &list);
    }
    const CRenderProperty* matte = list.GetReflectanceMap()->Find(0);
    // The id is compared, not just the pointer: a lookup of a missing id from 0 up returns the
    // default entry, whose id is -1.
    ASSERT_EQ(matte->id, 0);
    EXPECT_EQ(matte->GetType(), CRenderMaterialPropertyReflectance::kMatte);
    const CRenderMaterialProperty* first = list.FindMaterial(0);
    ASSERT_EQ(first->id, 0);
    EXPECT_EQ(first->reflectanceId, 0);
    EXPECT_EQ(first->colorId, -1);
    // The two negative ids differ: -1 names the default entry, while -2 means no decal at all.
    EXPECT_EQ(first->decalId, -2);
}

TEST_F(MaterialListTest, PurgesKeepWhatIsCountedAndTraceTheirCounts)
{
    CRenderMaterialPropertyList materials;
    materials.Reset();
    CRenderEnvironmentList environments;
    environments.Reset();
    // Nothing counts this environment. It gets id 0, yet the trace taken while storing reports a
    // single environment.
    CRenderEnvironment unused(&environments);
    unused.page = 1;
    EXPECT_EQ(environments.Add(unused), 0);
    const std::vector<std::string> lines = Traced([&] {
        Stored([&](CArchive& ar) { materials.Serialize(ar); });
        Stored([&](CArchive& ar) { environments.Serialize(ar); });
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "((Modeler\\LwRender\\RenderMaterialPropertyList:2042)) M   1: C   1 R   1 B   1 T   1 D   1 Tex   1",
                         "((Modeler\\LwRender\\RenderEnvironmentList:111)) E   1: B   1 F   1 "}));

    // Reset is needed again. The trace above counts one material and one reflectance, which leaves
    // no room for material 0 and its matte reflectance beside the defaults.
    materials.Reset();
    // Counting a material also counts the aspects it names, so the purge that follows has to keep
    // reflectance 0 as well as material 0.
    EXPECT_EQ(materials.AddRef(0), 1) << "material 0 counts its reflectance 0 too";
    materials.RemoveUnused();
    EXPECT_EQ(materials.FindMaterial(0)->id, 0);
    EXPECT_EQ(materials.GetReflectanceMap()->Find(0)->id, 0);
    // Release takes back the counts on the material and on its reflectance, so the next purge
    // drops both and lookups of id 0 fall back to -1.
    EXPECT_EQ(materials.Release(0), 1);
    materials.RemoveUnused();
    EXPECT_EQ(materials.FindMaterial(0)->id, -1);
    EXPECT_EQ(materials.GetReflectanceMap()->Find(0)->id, -1);
}

TEST_F(MaterialListTest, AChangedAspectIsSharedWithAnEqualOne)
{
    CRenderMaterialPropertyList list;
    list.Reset();
    // The material gets the list as its owner, and changed aspects are stored in that list's maps.
    CRenderMaterialProperty material(&list);
    CRenderMaterialPropertyColor white;
    material.ChangeColorProperty(white);
    EXPECT_EQ(material.colorId, -1) << "equal to the current one: nothing stored";
    CRenderMaterialPropertyColor red;
    red.colour = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    material.ChangeColorProperty(red);
    EXPECT_EQ(material.colorId, 0);
    CRenderMaterialProperty other(&list);
    CRenderMaterialPropertyColor sameRed;
    sameRed.colour = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    other.ChangeColorProperty(sameRed);
    // The second red is a separate object with equal values. It resolves to entry 0, so the colour
    // map holds two entries: the default and one red.
    EXPECT_EQ(other.colorId, 0);
    EXPECT_EQ(list.GetColorMap()->GetCount(), 2);

    // The two materials differ in previewSize alone, so IsSame must tell them apart although their
    // stored bytes match. A comparison of stored forms therefore cannot replace IsSame.
    CRenderMaterialProperty a(&list), b(&list);
    b.previewSize = 2.0f;
    EXPECT_FALSE(a.IsSame(b)) << "the preview size is compared";
    EXPECT_EQ(Stored([&](CArchive& ar) { a.Serialize(ar); }), Stored([&](CArchive& ar) { b.Serialize(ar); }))
        << "but not stored";
}

TEST_F(MaterialListTest, ALookupOfAMissingAspectGivesADefault)
{
    // Reset is left out on purpose of the case: without default entries, colour id 5 has nothing
    // in the map to fall back to.
    CRenderMaterialPropertyList list;
    CRenderMaterialProperty material(&list);
    material.colorId = 5;
    ASSERT_NE(material.GetColorProperty(), nullptr);
    EXPECT_EQ(material.GetColorProperty()->type, CRenderMaterialPropertyColor::kPlain);
    CRenderMaterialProperty orphan;
    EXPECT_NE(orphan.GetTextureSpaceProperty(), nullptr) << "without an owner too";
    EXPECT_EQ(orphan.GetColorProperty(), material.GetColorProperty())
        << "one stand-in, so a pointer handed out earlier stays valid";
    CRenderMaterialPropertyDecal decal;
    decal.CreateShaderDeep(7);
    EXPECT_NE(decal.shader, nullptr) << "base and decal colour both fall back to the stand-in";
}

// Gives each test a reset list and a material without decals. The tests edit the chain through the
// material and read it back as a row of marks, top first.
class DecalTest : public MaterialListTest {
protected:
    void SetUp() override
    {
        MaterialListTest::SetUp();
        list.Reset();
        material = std::make_unique<CRenderMaterialProperty>(&list);
    }

    // A decal that tells its place in the chain by its type.
    static CRenderMaterialPropertyDecal Decal(int mark)
    {
        CRenderMaterialPropertyDecal decal;
        decal.type = mark;
        return decal;
    }

    // The marks down the base chain from the material's top decal.
    std::vector<int> BaseChain() const
    {
        std::vector<int> marks;
        // Follows base links from the top down. The limit of ten ends the walk if a faulty edit
        // links the chain back on itself, so the test fails instead of hanging.
        for (const CRenderMaterialPropertyDecal* d = material->GetDecalProperty(); d && marks.size() < 10; d = d->GetBaseDecal())
            marks.push_back(d->type);
        return marks;
    }

    // Declared before the material, which points to it as owner: members are destroyed in reverse
    // order, so the list outlives the material.
    CRenderMaterialPropertyList list;
    std::unique_ptr<CRenderMaterialProperty> material;
};

TEST_F(DecalTest, InsertingBuildsANewTopAndLeavesTheOldChain)
{
    CRenderMaterialPropertyDecal first = Decal(1), second = Decal(2), third = Decal(3);
    // A null place puts the decal at the bottom of the chain, so adding 1 and then 2 reads as 1, 2
    // from the top.
    material->SetDecalProperty(first, nullptr, 0);
    const int oldTop = material->decalId;
    material->SetDecalProperty(second, nullptr, 0);
    // Decal 1 must now name decal 2 as its base. It is stored as a new entry with that link, and
    // the material moves to the new id while the old entry keeps its old link.
    EXPECT_NE(material->decalId, oldTop);
    EXPECT_EQ(BaseChain(), (std::vector<int>{1, 2}));
    // Comparing the id matters here, since a purged entry would still give a pointer, to the
    // default with id -1.
    EXPECT_EQ(list.GetDecalMap()->Find(oldTop)->id, oldTop) << "the old chain stays until the purge";

    const CRenderMaterialPropertyDecal* bottom = material->GetDecalProperty()->GetBaseDecal();
    // With a decal given as the place, the new one goes directly beneath it: 3 lands under 2.
    material->SetDecalProperty(third, bottom, 0);
    EXPECT_EQ(BaseChain(), (std::vector<int>{1, 2, 3}));

    CRenderMaterialPropertyDecal stranger = Decal(9), fourth = Decal(4);
    const int top = material->decalId;
    // The stranger was never stored in the list, so the walk down the chain cannot meet it and the
    // material keeps its top.
    material->SetDecalProperty(fourth, &stranger, 0);
    EXPECT_EQ(material->decalId, top) << "a decal outside the chain changes nothing";
}

TEST_F(DecalTest, RemovingTakesADecalOutWholeOrKeepingItsBase)
{
    // With whole set to 1 a decal goes together with everything below it: taking 2 out of 1, 2, 3
    // leaves 1. With 0 its base moves up into the gap, which leaves 1, 3.
    for (int whole : {0, 1}) {
        // An id of -2 empties the chain, so the second round starts afresh although the list still
        // holds the decals of the first.
        material->decalId = -2;
        CRenderMaterialPropertyDecal first = Decal(1), second = Decal(2), third = Decal(3);
        material->SetDecalProperty(first, nullptr, 0);
        material->SetDecalProperty(second, nullptr, 0);
        material->SetDecalProperty(third, nullptr, 0);
        // The starting values differ from the 0 and -1 expected below, so a call that fails to
        // write them is noticed.
        int outId = -3, branch = -1;
        material->RemoveDecalProperty(material->GetDecalProperty()->GetBaseDecal(), whole, outId, branch);
        EXPECT_EQ(BaseChain(), (whole ? std::vector<int>{1} : std::vector<int>{1, 3})) << whole;
        EXPECT_EQ(branch, 0);
        // Now the top itself goes. Nothing is left when it is taken whole; otherwise decal 3
        // becomes the top.
        material->RemoveDecalProperty(material->GetDecalProperty(), whole, outId, branch);
        EXPECT_EQ(outId, -1);
        EXPECT_EQ(BaseChain(), (whole ? std::vector<int>{} : std::vector<int>{3})) << whole;
    }
}

TEST_F(DecalTest, ASubstitutedDecalTakesTheOldOnesPlaceInTheChain)
{
    CRenderMaterialPropertyDecal first = Decal(1), second = Decal(2), third = Decal(3);
    material->SetDecalProperty(first, nullptr, 0);
    material->SetDecalProperty(second, nullptr, 0);
    material->SetDecalProperty(third, nullptr, 0);
    // The cases build on one another: each starts from the chain the previous one left, so their
    // order matters. The marks go from 1, 2, 3 to 7, 2, 3, then 7, 8, 3, then 7, 8, 9.
    const struct {
        const char* what;
        int at;   // the place in the base chain
        std::vector<int> after;
    } cases[] = {{"the top", 0, {7, 2, 3}}, {"the middle", 1, {7, 8, 3}}, {"the bottom", 2, {7, 8, 9}}};
    int mark = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The walk begins at the material's present top in each round, because a substitution
        // changes the chain and a pointer from an earlier round may lead to a replaced decal.
        const CRenderMaterialPropertyDecal* old = material->GetDecalProperty();
        for (int step = 0; step < c.at; ++step) old = old->GetBaseDecal();
        // The copy carries the old decal's links along, so the decals below stay attached; only
        // the mark changes.
        CRenderMaterialPropertyDecal edited(*old);
        edited.type = mark++;
        material->SubstituteDecalProperty(old, edited);
        EXPECT_EQ(BaseChain(), c.after);
    }
    CRenderMaterialPropertyDecal stranger = Decal(5), replacement = Decal(6);
    const int top = material->decalId;
    material->SubstituteDecalProperty(&stranger, replacement);
    EXPECT_EQ(material->decalId, top) << "a decal outside the chain changes nothing";
}

TEST_F(DecalTest, ATreeRowTellsTheDecalsColourMappingAndTransparency)
{
    using Colour = CRenderMaterialPropertyColor;
    using Space = CRenderMaterialPropertyTextureSpace;
    using Transparency = CRenderMaterialPropertyTransparency;
    // A transparency of kPlain has no wording and leaves an empty <>, while a mask and an image
    // share one word. The last row's colour is plain, yet the text says decal, since a linked
    // colour decal takes precedence.
    const struct {
        int colour, mapping, transparency;
        bool colourDecal;
        const char* text;
    } cases[] = {
        {Colour::kPlain, Space::kAutoAxis, Transparency::kNone, false,
         "ﾃﾞｶｰﾙ( <模様・色 : 単一色>,<ﾏｯﾋﾟﾝｸﾞ方法 : 立方体>,<透過 : なし> )"},
        {Colour::kWrappedImage, Space::kArbitraryPlane, Transparency::kWrappedMask, false,
         "ﾃﾞｶｰﾙ( <模様・色 : イメージ>,<ﾏｯﾋﾟﾝｸﾞ方法 : 平面>,<透過 : イメージ> )"},
        {Colour::kSimpleWood, Space::kCylindrical, Transparency::kWrappedImage, false,
         "ﾃﾞｶｰﾙ( <模様・色 : 木目>,<ﾏｯﾋﾟﾝｸﾞ方法 : 円柱>,<透過 : イメージ> )"},
        {Colour::kPlain, Space::kSpherical, Transparency::kPlain, false, "ﾃﾞｶｰﾙ( <模様・色 : 単一色>,<ﾏｯﾋﾟﾝｸﾞ方法 : 球>,<> )"},
        {Colour::kPlain, Space::kParent, Transparency::kNone, true, "ﾃﾞｶｰﾙ( <模様・色 : ﾃﾞｶｰﾙ>, <ﾏｯﾋﾟﾝｸﾞ方法 : 親>,<透過 : なし> )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CRenderMaterialPropertyDecal decal;
        // The owner comes first, because the decal refers to its aspects by ids that belong to the
        // list's maps.
        decal.owner = &list;
        CRenderMaterialPropertyColor colour;
        colour.type = c.colour;
        decal.ChangeDecalColour(colour);
        CRenderMaterialPropertyTextureSpace space;
        space.m_nType = c.mapping;
        decal.ChangeTextureSpace(space);
        CRenderMaterialPropertyTransparency transparency;
        transparency.type = c.transparency;
        decal.ChangeTransparency(transparency);
        if (c.colourDecal) {
            CRenderMaterialPropertyDecal inner = Decal(1);
            // Links the inner decal by its id in the same list, which is where the outer decal
            // looks it up.
            decal.colourDecalId = list.GetDecalMap()->Add(inner, 0);
        }
        EXPECT_EQ(decal.TreeText(), c.text);
    }
}

TEST_F(DecalTest, AChainThatLeadsBackStopsAtTheRepeat)
{
    // The decal names id 0 as both its base and its colour decal. After Reset the next free decal
    // id is 0, so once stored it refers to itself twice; the assertion guards that assumption.
    CRenderMaterialPropertyDecal looped = Decal(1);
    looped.baseDecalId = 0;
    looped.colourDecalId = 0;
    ASSERT_EQ(list.GetDecalMap()->Add(looped, 1), 0);
    // This decal went straight into the map and was given no owner, so its owner is set before
    // anything follows its links.
    list.GetDecalMap()->SetOwner(&list);
    material->decalId = 0;
    const int id = list.Add(*material, 1);
    EXPECT_EQ(list.AddRef(id), 1);
    // The count is one for the material, one for the base link and one for the colour link. Each
    // link counts, but a decal already met is not entered again.
    EXPECT_EQ(list.GetDecalMap()->Find(0)->useCount, 3) << "the material and the decal's own two links";
    EXPECT_EQ(list.Release(id), 1);
    // Release has to walk the same links as AddRef, or the three counts would not come back to 0.
    EXPECT_EQ(list.GetDecalMap()->Find(0)->useCount, 0);
    // No result is compared: the check is that building the shaders returns at all instead of
    // recursing through the loop.
    list.FindMaterial(id)->CreateShaderDeep();
    CRenderMaterialPropertyDecal added = Decal(2);
    auto* top = static_cast<CRenderMaterialPropertyDecal*>(list.GetDecalMap()->Find(0));
    // A null place asks for the bottom of the chain, which a loop does not have, so the result is
    // -2, the id for no decal.
    EXPECT_EQ(top->InsertDecal(added, nullptr, 0), -2) << "the base chain has no end";
    top->DestroyShader();
    EXPECT_EQ(top->shader, nullptr);
}

}  // namespace
