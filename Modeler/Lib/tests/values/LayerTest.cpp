/*
 * Checks the layer list and its layers through small tables and hand-built lists. MakeLayer builds
 * the inputs and Numbers turns a list into a plain vector, so a whole order is compared at once.
 * The cases cover finding or adding by material, lookup by number, copying, the stored form and
 * the position walk. Several tests put a layer in the target beforehand, so that a copy or load
 * which only appended would show.
 */
#include "Lib/Layer.h"

#include "Archive.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets number, name and colour only; visible stays 1 and locked 0, the defaults that the last test
// pins down. Tests that need other values set them on the result.
CLayer MakeLayer(int number, const char* name, const CColor& color)
{
    CLayer layer;
    layer.number = number;
    layer.name = name;
    layer.attribute.material.color = color;
    return layer;
}

const CColor kRed(255, 0, 0, 255);
const CColor kGreen(0, 255, 0, 255);
const CColor kBlue(0, 0, 255, 255);

// GetNext returns the layer at the position and moves the position on, so the loop needs no step
// of its own and ends when the position becomes 0.
std::vector<int> Numbers(const CLayerList& list)
{
    std::vector<int> numbers;
    for (CLayerList::POSITION position = list.GetHeadPosition(); position;)
        numbers.push_back(list.GetNext(position)->number);
    return numbers;
}

} // namespace

TEST(LayerList, FindOrAddByMaterialTakesTheMatchOrAppendsAboveTheNumbersMet)
{
    // Without a match, the wanted number rises to one above each layer whose number is at or above
    // it, in list order. From 0, the list {0, 3} gives 1 and then 4. The list {5, 2} gives 6 at
    // once, and 2 is then too low to raise it again.
    struct Case {
        const char* what;
        std::vector<std::pair<int, CColor>> layers;
        int number;
        CColor color;
        int expectedNumber;
        const char* expectedName;
        std::vector<int> expectedList;
    } cases[] = {
        {"no match, lower number", {{0, kRed}, {3, kGreen}}, 0, kBlue, 4, "given", {0, 3, 4}},
        {"no match, number above all", {{0, kRed}, {3, kGreen}}, 7, kBlue, 7, "given", {0, 3, 7}},
        {"raised only by layers at or above it", {{5, kRed}, {2, kGreen}}, 0, kBlue, 6, "given", {5, 2, 6}},
        {"raised in turn", {{2, kRed}, {5, kGreen}}, 0, kBlue, 6, "given", {2, 5, 6}},
        {"equal number counts", {{4, kRed}}, 4, kBlue, 5, "given", {4, 5}},
        {"empty list", {}, 4, kBlue, 4, "given", {4}},
        {"match takes the layer", {{0, kRed}, {3, kGreen}}, 9, kGreen, 3, "layer 3", {0, 3}},
        {"first match wins", {{1, kGreen}, {2, kGreen}}, 0, kGreen, 1, "layer 1", {1, 2}},
    };
    for (const Case& c : cases) {
        CLayerList list;
        for (const auto& [number, color] : c.layers)
            list.AddCopy(MakeLayer(number, ("layer " + std::to_string(number)).c_str(), color));
        CLayer layer = MakeLayer(c.number, "given", c.color);
        // The stored layers keep locked at 0, so this 1 tells the two outcomes apart: a match
        // overwrites it with the stored layer's 0, while an append leaves the argument as given.
        layer.locked = 1;

        // The result is 1 for a match and for an append alike; only the changed argument tells
        // which one happened.
        EXPECT_EQ(list.FindOrAddByMaterial(layer), 1) << c.what;
        EXPECT_EQ(layer.number, c.expectedNumber) << c.what;
        EXPECT_EQ(layer.name, c.expectedName) << c.what;
        EXPECT_EQ(layer.locked, layer.name == "given" ? 1 : 0) << c.what;
        EXPECT_EQ(Numbers(list), c.expectedList) << c.what;
        const CLayer* stored = list.FindByNumber(c.expectedNumber);
        ASSERT_NE(stored, nullptr) << c.what;
        // The list must hold a layer of its own, because the argument is a local that dies at the
        // end of each pass.
        EXPECT_NE(stored, &layer) << c.what;
    }
}

TEST(LayerList, FindByNumberGivesTheFirstLayerWithTheNumber)
{
    CLayerList list;
    list.AddCopy(MakeLayer(2, "first two", kRed));
    list.AddCopy(MakeLayer(5, "five", kRed));
    list.AddCopy(MakeLayer(2, "second two", kRed));
    // Number 2 occurs twice and must give the earlier layer. Neither 0 nor -1 is in the list, and
    // both must give null.
    struct Case {
        int number;
        const char* expectedName;   // null: no layer
    } cases[] = {{2, "first two"}, {5, "five"}, {0, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        const CLayer* layer = list.FindByNumber(c.number);
        if (!c.expectedName) {
            EXPECT_EQ(layer, nullptr) << c.number;
            continue;
        }
        ASSERT_NE(layer, nullptr) << c.number;
        EXPECT_EQ(layer->name, c.expectedName);
    }
}

TEST(LayerList, CopyReplacesTheLayersWithIndependentCopies)
{
    CLayerList source;
    source.current = 7;
    source.AddCopy(MakeLayer(7, "seven", kRed));
    source.AddCopy(MakeLayer(1, "one", kGreen));
    CLayerList target;
    target.AddCopy(MakeLayer(9, "old", kBlue));

    target.Copy(source);
    // Renaming the source layer after the copy shows that the target shares no layer objects with
    // it; the target must still say "seven".
    source.FindByNumber(7)->name = "changed";

    EXPECT_EQ(target.current, 7);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Numbers(target), (std::vector<int>{7, 1}));
    EXPECT_EQ(target.FindByNumber(7)->name, "seven");
    EXPECT_TRUE(target.FindByNumber(1)->attribute.material.color.IsEqual(kGreen));
    EXPECT_EQ(target.FindByNumber(9), nullptr);
}

TEST(LayerList, StoredFormLoadsBackAndReplacesTheLayers)
{
    CLayerList list;
    list.current = 3;
    CLayer hidden = MakeLayer(3, "地盤", kGreen);
    hidden.visible = 0;
    hidden.locked = 1;
    hidden.attribute.lineStyle = 4;
    list.AddCopy(MakeLayer(0, "", kRed));
    list.AddCopy(hidden);

    CMemFile file;
    {
        // The inner block ends the storing archive's life before the file is rewound and read.
        CArchive ar(&file, CArchive::store);
        list.Serialize(ar);
        ar.Close();
    }
    file.SeekToBegin();
    BYTE head[12] = {};
    ASSERT_EQ(file.Read(head, sizeof head), sizeof head);
    // count 2, current 3, then the first layer's number 0
    const BYTE expectedHead[12] = {2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<BYTE>(head, head + 12), std::vector<BYTE>(expectedHead, expectedHead + 12));

    file.SeekToBegin();
    CLayerList loaded;
    // This layer must be gone after loading, which shows that Serialize clears the list before it
    // fills it.
    loaded.AddCopy(MakeLayer(8, "dropped", kBlue));
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        // No byte may be left over: loading has to consume exactly what storing wrote.
        EXPECT_EQ(ar.Read(head, 1), 0u);
    }
    EXPECT_EQ(loaded.current, 3);
    EXPECT_EQ(Numbers(loaded), (std::vector<int>{0, 3}));
    const CLayer* layer = loaded.FindByNumber(3);
    EXPECT_EQ(layer->name, "地盤");
    EXPECT_EQ(layer->visible, 0);
    EXPECT_EQ(layer->locked, 1);
    EXPECT_EQ(layer->attribute.lineStyle, 4);
    EXPECT_TRUE(layer->attribute.material.color.IsEqual(kGreen));
}

TEST(LayerList, GetNextWalksInOrderAndEndsAtZero)
{
    CLayerList list;
    EXPECT_EQ(list.GetHeadPosition(), 0);
    list.AddCopy(MakeLayer(4, "a", kRed));
    list.AddCopy(MakeLayer(2, "b", kRed));
    CLayerList::POSITION position = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(position)->name, "a");
    // An assertion that stops the test, since the next GetNext needs a valid position.
    ASSERT_NE(position, 0);
    EXPECT_EQ(list.GetNext(position)->name, "b");
    EXPECT_EQ(position, 0);
}

TEST(Layer, CopyTakesEveryField)
{
    CLayer source = MakeLayer(6, "壁", kBlue);
    source.visible = 0;
    source.locked = 1;
    source.attribute.lineWidth = 3;
    CLayer copy;
    copy.Copy(source);
    EXPECT_EQ(copy.number, 6);
    EXPECT_EQ(copy.name, "壁");
    EXPECT_EQ(copy.visible, 0);
    EXPECT_EQ(copy.locked, 1);
    EXPECT_EQ(copy.attribute.lineWidth, 3);
    EXPECT_TRUE(copy.attribute.material.color.IsEqual(kBlue));

    // Copy started from a default layer, so these defaults show that visible 0 and locked 1 above
    // really came from the source.
    const CLayer fresh;
    EXPECT_EQ(fresh.visible, 1);
    EXPECT_EQ(fresh.locked, 0);
}
