/*
 * Exercises a table that keeps two kinds of layers in one list: plain layers, kind 0, and guide
 * layers, kind 1, whose numbers have the top bit set. The methods ending in 2 walk, count or find
 * layers, mostly by kind, while those ending in 3 pass over layers marked through m_nExtra. Walks
 * carry a POSITION that each step moves on and that becomes null after the last layer.
 */
#include "LayerDataBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<DWORD> Numbers(const CLayerDataBase& table)
{
    std::vector<DWORD> numbers;
    // The number goes through DWORD because a guide number is negative as a LONG; 0x80000001 would
    // otherwise not compare equal to the expected value.
    for (POSITION position = table.GetHeadPosition(); position;)
        numbers.push_back(DWORD(static_cast<CLayerData*>(table.GetNext(position))->m_nLayerNo));
    return numbers;
}

CLayerData Layer(DWORD number, const char* name = "", LONG numerator = 0, LONG denominator = 0)
{
    CLayerData layer;
    layer.m_nLayerNo = LONG(number);
    layer.m_strName = name;
    layer.m_nScaleNumerator = numerator;
    layer.m_nScaleDenominator = denominator;
    return layer;
}

}  // namespace

TEST(LayerTable, DefaultLayersAreNumberedNamedAndColouredInTurn)
{
    CLayerDataBase table;
    table.SetSystemLayer(0);
    // Stops the test on a wrong count, since the lines below use the returned pointers without a
    // null check.
    ASSERT_EQ(table.GetCount2(0), 64);
    EXPECT_EQ(table.GetHeadLayer()->m_strName, "LAYER01");
    EXPECT_EQ(table.GetTailLayer()->m_strName, "LAYER64");
    EXPECT_EQ(table.GetTailLayer()->m_nLayerNo, 64);
    EXPECT_EQ(table.GetAt2(16)->m_crColor, 0xFFFFFFu);   // white
    // Sixteen colours are used in turn, so layer 17 gets the colour of layer 1.
    EXPECT_EQ(table.GetAt2(17)->m_crColor, 0x000000u);   // black again
    EXPECT_EQ(table.GetAt2(12)->m_crColor, 0x0000FFu);
    EXPECT_EQ(table.GetAt2(1)->m_nBoxFlag, 1);
    EXPECT_EQ(table.GetBoxCount(0), 64);

    table.SetSystemLayer(1);
    EXPECT_EQ(table.GetAt2(LONG(0x80000001u))->m_strName, "GUIDE_01");
    // The guide layers exist by now but carry no box flag, unlike the 64 plain ones.
    EXPECT_EQ(table.GetBoxCount(1), 0);
    EXPECT_EQ(CLayerDataBase::StandardColor(200), 200u);
}

TEST(LayerTable, DefaultLayersAreMadeOnlyForAnEmptyKind)
{
    CLayerDataBase table;
    table.InsertList(Layer(0x80000005u));
    table.SetSystemLayer(1);
    // One guide layer is enough to keep the defaults of that kind out. The count without an
    // argument covers both kinds.
    EXPECT_EQ(table.GetCount2(), 1);
    // Layer 0 is not among the defaults: they are made, and still nothing is found.
    EXPECT_EQ(table.GetSystemLayer(0), nullptr);
    EXPECT_EQ(table.GetCount2(0), 64);
    EXPECT_EQ(table.GetSystemLayer(1), nullptr);
}

TEST(LayerTable, EachKindIsSortedWithinThePlacesItHolds)
{
    CLayerDataBase table;
    // Kinds alternate in the order of insertion: plain, guide, plain, guide. Sorting moves layers
    // only between places of their own kind, so 3 and 5 share the first and third place and the
    // two guides the second and fourth.
    for (DWORD number : {5u, 0x80000002u, 3u, 0x80000001u}) table.InsertList(Layer(number));
    EXPECT_EQ(Numbers(table), (std::vector<DWORD>{3, 0x80000001u, 5, 0x80000002u}));

    POSITION position = table.GetHeadPosition2(1);
    EXPECT_EQ(DWORD(table.GetNext2(position, 1)->m_nLayerNo), 0x80000001u);
    EXPECT_EQ(DWORD(table.GetNext2(position, 1)->m_nLayerNo), 0x80000002u);
    // The walk by kind skips the plain layer between the guides and leaves null after the second
    // one, which is what ends a loop.
    EXPECT_EQ(position, nullptr);
    position = table.GetTailPosition2(0);
    EXPECT_EQ(table.GetPrev2(position, 0)->m_nLayerNo, 5);
    EXPECT_EQ(table.GetPrev2(position, 0)->m_nLayerNo, 3);
    EXPECT_EQ(position, nullptr);
    // Given a layer number instead of a position and a kind, the step goes to the neighbour in the
    // whole list, so a guide layer follows plain layer 3.
    EXPECT_EQ(table.GetNext2(LONG(3))->m_nLayerNo, LONG(0x80000001u));
    EXPECT_EQ(table.GetPrev2(LONG(3)), nullptr);
    EXPECT_EQ(table.GetHeadLayer(1)->m_nLayerNo, LONG(0x80000001u));
    EXPECT_EQ(table.GetTailLayer(0)->m_nLayerNo, 5);
}

TEST(LayerTable, UpdatesReplaceOrInsert)
{
    CLayerDataBase table;
    // The result tells the two outcomes apart: 0 when the number was new and the layer was
    // inserted, 1 when an existing layer was replaced.
    EXPECT_EQ(table.UpdateList(LONG(4), Layer(4, "new")), 0);
    EXPECT_EQ(table.UpdateList(LONG(4), Layer(4, "renamed")), 1);
    EXPECT_EQ(table.GetAt2(4)->m_strName, "renamed");
    EXPECT_EQ(table.RemoveList(LONG(4)), 1);
    EXPECT_EQ(table.RemoveList(LONG(4)), 0);
    EXPECT_EQ(table.GetAt2(4), nullptr);

    CLayerDataBase source, destination;
    source.SetSystemLayer(0);
    source.SetSystemLayer(1);
    // Only the 64 guide layers are copied although the source holds 128.
    EXPECT_EQ(source.CopyLayer(destination, 1), 64);
    EXPECT_EQ(destination.GetCount2(), 64);
    source.RemoveLayer(0);
    EXPECT_EQ(source.GetCount2(), 64);
    EXPECT_EQ(source.GetCount2(0), 0);
}

TEST(LayerTable, ScalesAndSameScaleLookup)
{
    CLayerData scaled = Layer(1, "", 1, 50);
    scaled.m_nScaleMode = 1;
    EXPECT_DOUBLE_EQ(scaled.GetLayerScale(), 0.02);
    // The fraction counts only with the scale mode on; with mode 0 the same 1 over 50 is ignored
    // and the scale is 1.
    scaled.m_nScaleMode = 0;
    EXPECT_DOUBLE_EQ(scaled.GetLayerScale(), 1.0);

    CLayerDataBase table;
    table.InsertList(Layer(1, "", 1, 100));
    table.InsertList(Layer(2, "", 100, 1));
    table.InsertList(Layer(3, "", 7, 0));
    EXPECT_EQ(table.GetHeadSameScaleLayer(100, 1, 0)->m_nLayerNo, 2);
    EXPECT_EQ(table.GetHeadSameScaleLayer(1, 100, 0), nullptr);
}

TEST(LayerTable, NamesAreFoundExactlyOrWithoutCase)
{
    CLayerDataBase table;
    table.InsertList(Layer(1, "Outline"));
    table.InsertList(Layer(2, "寸法"));
    // The second argument is the kind to search and the third asks for an exact match, so
    // "outline" misses "Outline" until it is 0.
    EXPECT_EQ(table.FindComment("outline", 0, 1), nullptr);
    EXPECT_EQ(table.FindComment("outline", 0, 0)->m_nLayerNo, 1);
    EXPECT_EQ(table.FindComment("寸法", 0, 1)->m_nLayerNo, 2);
    EXPECT_EQ(table.FindComment("寸法", 1, 1), nullptr);
}

TEST(LayerTable, LayersAddedForTheThirdFamilyAreHiddenFromIt)
{
    CLayerDataBase table;
    table.InsertList(Layer(1));
    // Layer 2 is stored like the others but hidden from the methods ending in 3, hence the counts
    // 3 and 2 below.
    EXPECT_EQ(table.InsertList3(Layer(2)), 1);
    table.InsertList(Layer(3));
    EXPECT_EQ(table.GetCount2(0), 3);
    EXPECT_EQ(table.GetCount3(0), 2);
    EXPECT_EQ(table.GetAt3(LONG(2)), nullptr);
    POSITION position = table.GetHeadPosition3();
    EXPECT_EQ(table.GetNext3(position)->m_nLayerNo, 1);
    EXPECT_EQ(table.GetNext3(position)->m_nLayerNo, 3);
    EXPECT_EQ(position, nullptr);

    CLayerData changed = Layer(2, "changed");
    // The 1 says that number 2 is taken, yet the hidden layer keeps its empty name.
    EXPECT_EQ(table.UpdateList3(2, changed), 1);
    EXPECT_EQ(table.GetAt2(2)->m_strName, "");
    // A number not yet in the table is inserted and the result is 0. The new layer is marked
    // through m_nExtra, as InsertList3 would hide it.
    EXPECT_EQ(table.UpdateList3(9, Layer(9)), 0);
    ASSERT_NE(table.GetAt2(9), nullptr);
    EXPECT_EQ(table.GetAt2(9)->m_nExtra, 1);
}

TEST(LayerTable, LookupByNumberTriesTheCurrentLayerFirst)
{
    CLayerDataBase table;
    table.SetSystemLayer(0);
    CLayerData* layer = table.GetAt2(LONG(10));
    ASSERT_NE(layer, nullptr);
    // A repeated lookup must give the same element, not a copy.
    EXPECT_EQ(table.GetAt2(LONG(10)), layer);
    // Removal must also drop any remembered reference to this layer, or the next lookup would
    // return an element that is gone.
    table.RemoveList(LONG(10));
    EXPECT_EQ(table.GetAt2(LONG(10)), nullptr);
}
