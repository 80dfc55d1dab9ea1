// The element base: defaults, state bits and colours, owned primitives and how they draw, the
// display override, copies, the stored form, picking names, and the display flags kept in the
// kernel attributes "DISP" and "LOCK".
#include "Lib/Edge.h"
#include "ElementFixture.h"
#include "Lib/PrimitivePoint.h"

namespace {

// A point primitive at (x, y) with its own red attribute.
CPointPrimitive* RedPoint(double x, double y)
{
    // The pointer is handed straight to AddPrimitive by the tests, and the element owns it from
    // then on.
    auto* point = new CPointPrimitive();
    point->point = CCoord(x, y, 0);
    point->SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
    return point;
}

}  // namespace

TEST(ElementBase, ANewElementHasTheDefaults)
{
    // Kind comes first and number second. Layer and key start at -1, so 0 remains usable as a real
    // layer, as the edge tests do with layer 0.
    CElement element(4, 7);
    EXPECT_EQ(element.kind, 4);
    EXPECT_EQ(element.number, 7);
    EXPECT_EQ(element.layer, -1);
    EXPECT_EQ(element.visible, 1);
    EXPECT_EQ(element.lock, 0);
    EXPECT_EQ(element.key, -1);
    EXPECT_EQ(element.state, 0);
    EXPECT_EQ(element.GetPrimitiveCount(), 0);
    EXPECT_FALSE(element.attribute);
    EXPECT_TRUE(element.GetName().empty());
    EXPECT_EQ(element.GetOwner(), nullptr);
    CElement parent;
    // The base Build accepts null tables, records the parent as owner and reports success.
    EXPECT_EQ(element.Build(nullptr, &parent, 1), 1);
    EXPECT_EQ(element.GetOwner(), &parent);
}

TEST(ElementBase, ClearStateTreatsOneAsTargetAndCandidate)
{
    const struct {
        int state, clear, left;
    } cases[] = {{7, 1, 4}, {7, 2, 5}, {7, 4, 3}, {15, 8, 7}, {0, 1, 0}};
    for (const auto& c : cases) {
        CElement element;
        element.SetState(c.state);
        element.ClearState(c.clear);
        EXPECT_EQ(element.state, c.left) << c.state << " clear " << c.clear;
        EXPECT_EQ(element.IsStateSet(), c.left != 0);
    }
}

TEST(ElementBase, SettersReturnThePreviousValue)
{
    CElement element;
    // Each second call returns what the first one stored, which shows that the value was kept as
    // well as the old one returned.
    EXPECT_EQ(element.SetDisplayStyle(2), 0);
    EXPECT_EQ(element.SetDisplayStyle(1), 2);
    EXPECT_EQ(element.SetVisible(0, 1), 1);
    EXPECT_EQ(element.SetVisible(1, 0), 0);
    EXPECT_EQ(element.SetLock(1), 0);
    EXPECT_EQ(element.SetLock(0), 1);
    EXPECT_EQ(element.GetDisplayStyle(), 1);
}

TEST(ElementBase, ApplyStateColourLetsTargetWinOverCandidateOverSelectOverReference)
{
    CDisplayTables tables;
    // Four different colours are set so that a wrong choice cannot pass by having the same colour
    // as the right one.
    tables.Attribute(DA_TARGET).material.color = CColor(1.0f, 0.0f, 0.0f, 1.0f);
    tables.Attribute(DA_CANDIDATE).material.color = CColor(0.0f, 1.0f, 0.0f, 1.0f);
    tables.Attribute(DA_SELECT).material.color = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    tables.Attribute(DA_REFERENCE).material.color = CColor(1.0f, 1.0f, 0.0f, 1.0f);
    const CColor untouched(0.3f, 0.3f, 0.3f, 1.0f);
    // Combined flags show the order: 9 is target with reference, 12 select with reference, 3
    // target with candidate and 6 candidate with select. With 0 the attribute keeps the colour it
    // came in with.
    const struct {
        int flags;
        CColor expected;
    } cases[] = {
        {0, untouched}, {1, tables.Colour(DA_TARGET)}, {2, tables.Colour(DA_CANDIDATE)},
        {4, tables.Colour(DA_SELECT)}, {8, tables.Colour(DA_REFERENCE)}, {9, tables.Colour(DA_TARGET)},
        {12, tables.Colour(DA_SELECT)}, {3, tables.Colour(DA_TARGET)}, {6, tables.Colour(DA_CANDIDATE)},
    };
    CElement element;
    for (const auto& c : cases) {
        CAttribute attribute;
        attribute.material.color = untouched;
        element.ApplyStateColour(&tables, attribute, c.flags);
        EXPECT_TRUE(attribute.material.color.IsEqual(c.expected)) << "flags " << c.flags;
    }
}

TEST(ElementBase, GetAttributeCopiesTheOverrideAndKeepsCodesOfMinusOne)
{
    CElement element;
    CAttribute out;
    // Non-default codes are placed in the output first, so a value that GetAttribute leaves alone
    // can be told from one it writes.
    out.lineStyle = 3;
    out.lineWidth = 4;
    EXPECT_FALSE(element.GetAttribute(out));
    EXPECT_EQ(out.lineStyle, 3);

    CAttribute override(CColor(0.0f, 1.0f, 0.0f, 1.0f), -1, 2, 1);
    // A code of -1 in an override means "keep the caller's". Style 3 therefore survives, while
    // width 4 is replaced by 2.
    override.lineStyle = -1;
    element.SetAttribute(override);
    EXPECT_TRUE(element.GetAttribute(out));
    EXPECT_EQ(out.lineStyle, 3) << "-1 leaves the style";
    EXPECT_EQ(out.lineWidth, 2);
    EXPECT_TRUE(out.material.color.IsEqual(CColor(0.0f, 1.0f, 0.0f, 1.0f)));
    element.DeleteAttribute();
    EXPECT_FALSE(element.attribute);
}

TEST(ElementBase, CopyElementTakesAnIndependentOverrideAndKeepsOwnPrimitivesAndParent)
{
    CElement parent;
    auto source = std::make_unique<CElement>(4, 3);
    source->name = "稜線 1-3";
    source->layer = 2;
    source->key = 3;
    source->boxMax = CCoord(1, 2, 3);
    source->displayStyle = 8;
    source->SetAttribute(CAttribute(CColor(0.0f, 0.0f, 1.0f, 1.0f), 1, 1, 1));
    source->AddPrimitive(RedPoint(0, 0));

    CElement copy;
    copy.Build(nullptr, &parent, 1);
    // The copy holds two primitives and the source one, so a final count of 2 shows that the list
    // was neither replaced nor extended.
    copy.AddPrimitive(RedPoint(1, 1));
    copy.AddPrimitive(RedPoint(2, 2));
    copy.CopyElement(*source);
    // The source is destroyed before the checks, so an override shared with it would no longer be
    // valid when the copy's colour is read.
    source.reset();

    EXPECT_EQ(copy.kind, 4);
    EXPECT_EQ(copy.number, 3);
    EXPECT_EQ(copy.name, "稜線 1-3");
    EXPECT_EQ(copy.layer, 2);
    EXPECT_EQ(copy.key, 3);
    EXPECT_TRUE(copy.boxMax.IsEqual(CCoord(1, 2, 3)));
    EXPECT_EQ(copy.displayStyle, 0) << "not copied";
    ASSERT_TRUE(copy.attribute);
    EXPECT_TRUE(copy.attribute->material.color.IsEqual(CColor(0.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_EQ(copy.GetPrimitiveCount(), 2);
    EXPECT_EQ(copy.GetOwner(), &parent);
}

TEST(ElementBase, StoresKindAndNumberOnlyAndALoadKeepsTheMatrix)
{
    CElement element(9, 12);
    element.name = "R12";
    element.matrix = std::make_unique<CMatrix>();
    // Name and matrix are set to show that they stay out of the stored form, which is just the two
    // integers, kind then number.
    const Bytes bytes = Stored([&](CArchive& ar) { element.Serialize(ar); });
    EXPECT_EQ(bytes, Ints({9, 12}));

    CElement loaded;
    loaded.matrix = std::make_unique<CMatrix>();
    // One changed cell marks this matrix, so the check after loading can tell it from a newly made
    // one.
    loaded.matrix->m[3][0] = 5.0;
    Load(Ints({4, 2}), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.kind, 4);
    EXPECT_EQ(loaded.number, 2);
    ASSERT_TRUE(loaded.matrix);
    EXPECT_EQ(loaded.matrix->m[3][0], 5.0);
}

TEST(ElementBase, PrimitiveStorageGrowsByTheFrameworkRule)
{
    CElement element;
    std::vector<int> capacities;
    for (int i = 0; i < 10; ++i) {
        element.AddPrimitive(new CPointPrimitive());
        capacities.push_back(element.GetPrimitiveCapacity());
    }
    // Storage starts at 1 and then grows by 4 whenever it is full. The 2nd primitive takes it to
    // 5, the 6th to 9 and the 10th to 13. Deleting the primitives releases the storage too, so the
    // capacity returns to 0.
    EXPECT_EQ(capacities, (std::vector<int>{1, 5, 5, 5, 5, 9, 9, 9, 9, 13}));
    element.DeletePrimitives();
    EXPECT_EQ(element.GetPrimitiveCount(), 0);
    EXPECT_EQ(element.GetPrimitiveCapacity(), 0);
}

TEST(ElementBase, GetIdNamesKindAndNumberInTheBodyWord)
{
    CElement element(2, 5);
    CId id;
    // The id starts with a hit point so that the test can see GetId clear the hit flag along with
    // filling in the words.
    id.SetHitPoint(CCoord(1, 1, 1));
    element.GetId(id);
    EXPECT_TRUE(id.IsEqual(CId(2, 0, 5, 0, 0)));
    EXPECT_FALSE(id.hit);
}

TEST_F(ElementTest, DrawPrimitivesColoursByStateAndRestoresTheOwnFlags)
{
    CElement element;
    element.AddPrimitive(RedPoint(0, 0));
    element.AddPrimitive(RedPoint(10, 0));
    // Target and candidate colours replace the primitives' red, whereas select does not.
    const struct {
        int flags;
        CColor expected;
    } cases[] = {
        {0, CColor(1.0f, 0.0f, 0.0f, 1.0f)},
        {4, CColor(1.0f, 0.0f, 0.0f, 1.0f)},   // on screen "Select" leaves the primitives their own colour
        {2, tables.Colour(DA_CANDIDATE)},
        {1, tables.Colour(DA_TARGET)},
    };
    for (const auto& c : cases) {
        const auto items = Drawn([&] { element.DrawPrimitives(&tables, &view, c.flags); });
        ASSERT_EQ(items.size(), 2u) << "flags " << c.flags;
        for (const ColouredItem& item : items)
            EXPECT_TRUE(SameColour(item, c.expected)) << "flags " << c.flags;
        // The own-attribute flag must be back at 1 after each draw, because the same two
        // primitives are used again by the next case and a lost flag would change their normal
        // colour for good.
        for (int i = 0; i < element.GetPrimitiveCount(); ++i)
            EXPECT_EQ(element.GetPrimitive(i)->ownAttribute, 1);
    }
}

TEST_F(ElementTest, PrintingInBlackOnAColouredBackgroundDrawsPrimitivesBlack)
{
    CElement element;
    element.AddPrimitive(RedPoint(0, 0));
    // Printing and the background option are both switched on. The primitive's own red must then
    // give way to black although no state flag is passed.
    view.m_bPrinting = 1;
    view.m_bPrintWithBackground = 1;
    view.m_printBackgroundColor = CColor(1.0f, 1.0f, 1.0f, 1.0f);
    const auto items = Drawn([&] { element.DrawPrimitives(&tables, &view, 0); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(SameColour(items[0], CColor(0.0f, 0.0f, 0.0f, 1.0f)));
}

TEST_F(ElementTest, DrawWithColourErasesInTheBackgroundColour)
{
    CElement element;
    element.AddPrimitive(RedPoint(0, 0));
    // Erasing paints the primitive over in the background colour, so its own red must be ignored
    // for this draw and its flag restored afterwards.
    const auto items = Drawn([&] { element.DrawWithColour(&tables, &view); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_BACKGROUND)));
    EXPECT_EQ(element.GetPrimitive(0)->ownAttribute, 1);
}

TEST_F(ElementTest, DrawForPickNamesNumberThenKind)
{
    CElement element(9, 6);
    element.AddPrimitive(RedPoint(0, 0));
    const auto hits = Pick(100, 100, [&] { element.DrawForPick(&tables, &view); });
    ASSERT_EQ(hits.size(), 1u);
    // The number is followed by the kind, the same order in which edges and vertices report their
    // picks.
    EXPECT_EQ(hits[0], (std::vector<unsigned>{6, 9}));
}

TEST_F(ElementTest, DisplayFlagsFollowTheKernelAttributes)
{
    const int body = makeBlock();
    const int one = 1, zero = 0;
    struct Case {
        const char* name;
        bool disp, lock;
        int loaded, visible, locked;
    };
    // Both flags start at visible 0, locked 1, so what is read shows.
    const Case cases[] = {
        {"both", true, true, 1, 1, 0},
        {"lock without DISP reads neither", false, true, 1, 0, 1},
        {"DISP without LOCK fails", true, false, 0, 1, 1},
        {"neither", false, false, 1, 0, 1},
    };
    // Each case uses its own edge, 1 to 4, so attributes written for one case cannot be found by
    // another.
    int edge = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.disp) {
            ASSERT_EQ(atFSet(body, edge, 4, "DISP", 4, &one), 1);
        }
        if (c.lock) {
            ASSERT_EQ(atFSet(body, edge, 4, "LOCK", 4, &zero), 1);
        }
        CEdge mirror(body, edge);
        mirror.visible = 0;
        mirror.lock = 1;
        EXPECT_EQ(mirror.LoadDisplayAttributes(), c.loaded);
        EXPECT_EQ(mirror.visible, c.visible);
        EXPECT_EQ(mirror.lock, c.locked);
        // The error code must be clear in every case, including the one where the load returns 0.
        EXPECT_EQ(dbErrCode, 0);
        ++edge;
    }
}

TEST_F(ElementTest, SavedDisplayFlagsLoadBackAndDeadEntitiesAreLeftAlone)
{
    const int body = makeBlock();
    CEdge saved(body, 3);
    saved.visible = 0;
    saved.lock = 1;
    EXPECT_EQ(saved.SaveDisplayAttributes(), 1);
    // A second mirror of the same edge starts with the defaults, visible 1 and lock 0, so the
    // values read can only have come from the kernel.
    CEdge loaded(body, 3);
    EXPECT_EQ(loaded.LoadDisplayAttributes(), 1);
    EXPECT_EQ(loaded.visible, 0);
    EXPECT_EQ(loaded.lock, 1);

    // Edge 999 does not exist on the block. Saving and loading both report success, and the save
    // must not create a DISP attribute.
    CEdge dead(body, 999);
    EXPECT_EQ(dead.SaveDisplayAttributes(), 1);
    EXPECT_EQ(dead.LoadDisplayAttributes(), 1);
    EXPECT_EQ(atFIsName(body, 999, 4, "DISP"), 0);
    // The kernel's error code outlasts this test, so it is cleared after the query on the missing
    // edge.
    dbErrCode = 0;
}
