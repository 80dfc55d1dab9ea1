// The body mirror: the map of its elements, its name and layer from the kernel, colours written back, flags
// reaching its children, re-keying, emptying and releasing, display attributes in the kernel, and picking.
#include "MirrorFixture.h"

#include "Lib/Edge.h"
#include "Lib/GuidePoint.h"
#include "Lib/GuideSeam.h"
#include "Lib/Loop.h"
#include "PickContext.h"
#include "CountedMaterials.h"
#include "Role.h"
#include "Lib/Shell.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace {

// The tests on this fixture build bodies in the kernel, call update() and then read the mirror.
// They address the kernel by body number and the mirror by pointer, so both are kept at hand.
class MirrorBodyTest : public ModelMirrorTest {
protected:
    // A body with a "$block" (a shell and three roles); its mirror after an update.
    CBody* blockBody(int& number)
    {
        number = newBody();
        run("#c{Coord[0,0,0]} #l{40} #l{20} #l{10} $block;");
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; a failure is recorded and the lookup still runs.
        EXPECT_EQ(update(), 1);
        return model->FindBody(number);
    }

    void setText(int body, const char* name, const std::string& text)
    {
        // The length counts bytes and takes the terminating zero along, so the two characters of
        // "台石" go in as 3 + 3 + 1 = 7 bytes. Entity 0 addresses the body itself.
        atSet(body, 0, ELEM_BODY, name, int(text.size()) + 1, text.c_str());
    }
};

// Every lookup answers what the map holds after each kind of change: the element stored last under a number, none
// for a number taken, removed or never stored, and the same elements that a walk of the map visits.
TEST(ElementMap, FindsWhatTheMapHoldsThroughStoresReplacementsAndRemovals)
{
    CElementMap map;
    for (int n : {-3, 0})
        map.Store(new CElement(ELEM_EDGE, n));
    for (int n = 1; n <= 200; ++n)
        map.Store(new CElement(ELEM_EDGE, n));

    // The second element stored under 17 takes the place of the first, and the test keeps no
    // pointer to the one replaced.
    auto* replacement = new CElement(ELEM_EDGE, 17);
    map.Store(replacement);
    EXPECT_EQ(map.Find(17), replacement);

    // Take unlinks the element and hands it to the caller, who has to delete it; here the
    // unique_ptr does.
    const std::unique_ptr<CElement> taken(map.Take(5));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->number, 5);
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_EQ(map.Take(5), nullptr);

    EXPECT_EQ(map.Remove(40), 1);
    EXPECT_EQ(map.Remove(40), 0);

    // The element is taken out before its number changes, because the map has it filed under 60.
    // Store then files it under the number it has at that moment and sets its key to match;
    // release() gives it back to the map.
    std::unique_ptr<CElement> moved(map.Take(60));
    ASSERT_TRUE(moved);
    moved->number = 999;
    map.Store(moved.release());
    EXPECT_EQ(map.Find(60), nullptr);
    ASSERT_NE(map.Find(999), nullptr);
    EXPECT_EQ(map.Find(999)->key, 999);

    const std::unique_ptr<CElement> negative(map.Take(-3));
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->number, -3);
    EXPECT_EQ(map.Find(-3), nullptr);

    // 202 elements went in (-3, 0 and 1 to 200). With 5, 40 and -3 gone and 60 living on as 999,
    // the walk should meet 199.
    std::set<int> walked;
    map.ForEach([&](CElement* e) {
        EXPECT_EQ(map.Find(e->number), e) << e->number;
        walked.insert(e->number);
    });
    EXPECT_EQ(int(walked.size()), map.GetCount());
    // The range passes both ends of what is held, 0 and 999, so misses below, between and above
    // the stored numbers are tried as well.
    for (int n = -5; n <= 1005; ++n)
        EXPECT_EQ(map.Find(n) != nullptr, walked.count(n) == 1) << n;

    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.Find(1), nullptr);
}

TEST_F(MirrorBodyTest, NameFromTheKernelAttributeOrTheDefault)
{
    const struct {
        const char* name;
        const char* attribute;   // "BDNAME", or null for none
        int loading;
        const char* expected;
    } cases[] = {
        {"BDNAME names the body", "台石", 0, "台石"},
        {"BDNAME while loading too", "竿石", 1, "竿石"},
        {"no BDNAME: the default", nullptr, 0, "グループ 1"},
        {"no BDNAME, loading, no kernel name: the default", nullptr, 1, "グループ 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const int body = newBody();
        block(0, 0, 0, 10, 10, 10);
        if (c.attribute)
            setText(body, "BDNAME", c.attribute);
        // The flag is on for the update alone, so the next case and the checks below run with
        // loading off.
        tables.loading = c.loading;
        EXPECT_EQ(update(), 1);
        tables.loading = 0;
        EXPECT_EQ(model->FindBody(body)->GetName(), c.expected);
        EXPECT_EQ(KitLevel(), 0);
    }
}

// The cases follow the order of precedence: the LAYER attribute, then the kernel colour while
// loading, then the current layer, or layer 0 while loading.
TEST_F(MirrorBodyTest, LayerFromTheKernelAttributeTheKernelColourOrTheCurrentLayer)
{
    ColorRec marble{};
    std::strcpy(marble.name, "MARBLE");
    marble.diffuse[0] = marble.diffuse[1] = marble.diffuse[2] = 0.75;
    const struct {
        const char* name;
        int layerAttribute;   // -1: none
        bool colour;
        int loading;
        int expected;         // -2: a new colour layer shared by both bodies
        int layerCount;       // the faces make colour layers of their own while loading
    } cases[] = {
        {"LAYER wins", 4, true, 1, 4, 2},
        {"a kernel colour while loading makes one layer for both", -1, true, 1, -2, 2},
        {"a kernel colour outside loading: the current layer", -1, true, 0, 3, 1},
        {"nothing while loading: layer 0", -1, false, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        tables.layers.DeleteAll();
        CLayer base;
        tables.layers.AddCopy(base);
        // The current layer is 3 and the attribute in the table above is 4, so a result of 0, 3 or
        // 4 tells which source the layer came from.
        tables.layers.current = 3;
        ASSERT_EQ(enRegColor(&marble), 0);
        std::vector<int> bodies;
        // Two bodies of one colour show that the second finds the layer made for the first instead
        // of adding another.
        for (int i = 0; i < 2; ++i) {
            bodies.push_back(newBody());
            block(20.0 * i, 0, 0, 10, 10, 10);
            if (c.layerAttribute >= 0)
                atSet(bodies.back(), 0, ELEM_BODY, "LAYER", 4, &c.layerAttribute);
            if (c.colour)
                enSetBodyColor(bodies.back(), &marble);
        }
        tables.loading = c.loading;
        EXPECT_EQ(update(), 1);
        tables.loading = 0;
        const int first = model->FindBody(bodies[0])->GetLayer();
        EXPECT_EQ(model->FindBody(bodies[1])->GetLayer(), first);
        EXPECT_EQ(tables.layers.GetCount(), c.layerCount);
        // The base layer is the only one before the update, so the colour layer gets number 1 and
        // takes its name and colour from the kernel's record.
        if (c.expected == -2) {
            EXPECT_EQ(first, 1);
            EXPECT_EQ(tables.layers.FindByNumber(first)->name, "MARBLE");
            EXPECT_FLOAT_EQ(tables.layers.FindByNumber(first)->attribute.material.color.r, 0.75f);
        } else {
            EXPECT_EQ(first, c.expected);
        }
    }
}

// The buffer has 16 bytes, one of them for the terminating zero. "A墓石の基礎" needs 1 + 5 * 3 = 16
// bytes in UTF-8, so it loses its last character and keeps 13; the five half-width characters kept
// from "ｶﾝﾊﾞﾝ石材" fill exactly 15.
TEST_F(MirrorBodyTest, ColoursGoBackToTheKernelAsLayerNamesOfFifteenBytesCutBetweenCharacters)
{
    int number = 0;
    CBody* body = blockBody(number);
    const struct {
        const char* layer;
        const char* colour;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMN墓", "ABCDEFGHIJKLMN"},    // the character's second CP932 byte would be the 16th
        {"A墓石の基礎", "A墓石の基"},               // its UTF-8 form would not fit
        {"ｶﾝﾊﾞﾝ石材", "ｶﾝﾊﾞﾝ"},                   // half-width: one CP932 byte, three UTF-8 bytes
        {"墓石", "墓石"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        tables.GetLayer(0)->name = c.layer;
        EXPECT_EQ(model->WriteBodyColours(&tables), 1);
        char name[16] = {};
        ASSERT_EQ(enGetBodyColor(number, name), 0);
        EXPECT_STREQ(name, c.colour);
        // The buffer still holds the body's colour here, so the check of the return code keeps a
        // failed read from passing on the old text.
        ASSERT_EQ(enGetLoopColor(number, body->FindLoop(1)->number, name), 0);
        EXPECT_STREQ(name, c.colour) << "the loops' colours follow";
    }
}

TEST_F(MirrorBodyTest, VisibilityAndDisplayStyleReachTheChildren)
{
    int number = 0;
    CBody* body = blockBody(number);
    CShell* shell = body->FindShell(1);
    CRole* role = body->FindRole(1);
    ASSERT_TRUE(shell && role);

    // SetVisible returns the flag as it was before the call: 1 here, 0 at the next call.
    EXPECT_EQ(body->SetVisible(0, 0), 1);
    EXPECT_EQ(shell->visible, 1) << "not recursive: the body alone";
    // The body is hidden already, yet the recursive call must still reach the shell and its loops;
    // an unchanged flag on the body may not cut the descent short.
    EXPECT_EQ(body->SetVisible(0, 1), 0);
    EXPECT_EQ(shell->visible, 0);
    EXPECT_EQ(shell->LoopAt(0)->visible, 0);
    EXPECT_EQ(role->visible, 1) << "roles keep their flag";

    EXPECT_EQ(body->SetDisplayStyle(8), 0);
    EXPECT_EQ(shell->GetDisplayStyle(), 8);
    EXPECT_EQ(shell->LoopAt(0)->GetDisplayStyle(), 8);
    EXPECT_EQ(body->SetDisplayStyle(0), 8);
}

TEST_F(MirrorBodyTest, RenumberReKeysOnlyElementsOfTheBody)
{
    int number = 0;
    CBody* body = blockBody(number);
    CElement* edge = body->FindEdge(3);
    // The block has twelve edges, so 40 is a free number.
    EXPECT_EQ(body->Renumber(edge, 40), 1);
    EXPECT_EQ(body->FindEdge(3), nullptr);
    EXPECT_EQ(body->FindEdge(40), edge);
    EXPECT_EQ(edge->number, 40);
    EXPECT_EQ(edge->key, 40);

    // It has the number of one of the body's three roles, so a check by number alone would accept
    // it; the refusal rests on the identity of the element.
    CRole stranger(number, 3);
    EXPECT_EQ(body->Renumber(&stranger, 50), 0) << "a role that is not the body's";
    EXPECT_EQ(body->Renumber(body, 50), 0) << "no map holds bodies";
}

// Loops and the body hold counted references on render materials; emptying gives the loops' back,
// releasing the body's too. The shells stay and are refilled by the next build.
TEST_F(MirrorBodyTest, ClearAndReleaseGiveBackMaterialReferences)
{
    // The materials live on this test's stack, so the pointer in the tables is reset at the end,
    // before they go.
    CountedMaterials materials;
    tables.renderMaterials = &materials;
    const int number = newBody();
    block(0, 0, 0, 10, 10, 10);
    const int stone = 7, face = 9;
    atSet(number, 0, ELEM_BODY, "MAT", 4, &stone);
    atSet(number, 1, ELEM_LOOP, "MAT", 4, &face);
    ASSERT_EQ(update(), 1);
    CBody* body = model->FindBody(number);
    EXPECT_EQ(body->renderMaterial, 7);
    EXPECT_EQ(materials.Count(7), 1);
    EXPECT_EQ(materials.Count(9), 1);

    body->Clear(&tables);
    EXPECT_EQ(materials.Count(9), 0);
    // Counts can't be negative, so a sum of 0 means that each of the four maps is empty.
    EXPECT_EQ(body->loops.GetCount() + body->edges.GetCount() + body->vertices.GetCount() + body->roles.GetCount(), 0);
    EXPECT_EQ(body->shells.GetCount(), 1);

    EXPECT_EQ(body->Release(&tables), 1);
    EXPECT_EQ(materials.Count(7), 0);
    EXPECT_EQ(body->renderMaterial, -1);
    tables.renderMaterials = nullptr;
}

TEST_F(MirrorBodyTest, DisplayAttributesLiveInTheKernel)
{
    int number = 0;
    CBody* body = blockBody(number);
    CShell* shell = body->FindShell(1);
    body->visible = 0;
    body->lock = 1;
    shell->visible = 0;
    EXPECT_EQ(model->SaveDisplayAttributes(), 1);
    // The values start at -1, which no expected flag has, so a read that finds nothing shows as a
    // failure.
    int disp = -1, lock = -1, shellDisp = -1;
    atFGet(number, 0, ELEM_BODY, "DISP", 4, &disp);
    atFGet(number, 0, ELEM_BODY, "LOCK", 4, &lock);
    // A shell's flag is kept on the loop that carries the shell's number, under a name of its own,
    // hence ELEM_LOOP with shell->number.
    atFGet(number, shell->number, ELEM_LOOP, "SHDISP", 4, &shellDisp);
    EXPECT_EQ((std::vector<int>{disp, lock, shellDisp}), (std::vector<int>{0, 1, 0}));

    // The flags are turned round in the mirror alone, so the values seen after loading must have
    // come from the kernel.
    body->visible = 1;
    body->lock = 0;
    shell->visible = 1;
    EXPECT_EQ(model->LoadDisplayAttributes(), 1);
    EXPECT_EQ(body->visible, 0);
    EXPECT_EQ(body->lock, 1);
    EXPECT_EQ(shell->visible, 0) << "the shells load theirs";
    EXPECT_EQ(KitLevel(), 0);
}

// Whole bodies when the filter takes none of the body's contents, faces under their names
// otherwise; a hidden or locked body is never hit.
TEST_F(MirrorBodyTest, PickingNamesTheModelTheBodyAndWhatTheFilterTakes)
{
    int number = 0;
    CBody* body = blockBody(number);
    view.SetDisplayMode(4);
    model->Draw(&tables, &view);   // the faces tessellate at their first drawing
    CPickContext pick;
    const double line[6] = {0, 0, 100, 0, 0, 0};
    std::copy(line, line + 6, pick.line);
    // Each call draws afresh for picking, so it sees the filter and the body's flags as they stand
    // at that moment.
    const auto hits = [&] {
        return Pick(100, 100, [&] { model->DrawPickFiltered(&tables, &view, &pick, 0); });
    };
    const unsigned b = unsigned(number);

    tables.pickFilter[PF_BODIES] = 1;
    EXPECT_EQ(hits(), (std::vector<std::vector<unsigned>>{{1, b}}));

    tables.pickFilter[PF_LOOPS] = 1;
    // A set, so that a face reported by more than one hit counts once.
    std::set<std::vector<unsigned>> faces;
    for (const auto& h : hits())
        faces.insert(h);
    EXPECT_EQ(faces.size(), 2u) << "the top and bottom faces under the cursor";
    for (const auto& h : faces) {
        // Three of the four names are equal for both faces, so the third is what tells the top
        // from the bottom.
        ASSERT_EQ(h.size(), 4u);
        EXPECT_EQ((std::vector<unsigned>{h[0], h[1], h[3]}), (std::vector<unsigned>{1, b, 3}));
    }

    tables.pickFilter[PF_LOOPS] = 0;
    // The body filter is still on, so the lock alone empties the result. It is cleared again
    // before the body is hidden, to try each flag by itself.
    body->lock = 1;
    EXPECT_TRUE(hits().empty());
    body->lock = 0;
    body->visible = 0;
    EXPECT_TRUE(hits().empty());
}

}  // namespace
