/*
 * Calls the editing operations on a view or document directly, without commands, prompts or mouse,
 * and checks the resulting geometry, layers, groups and history. A test builds entities with the
 * fixture's helpers, puts their display primitives in a CObList and passes that list to the
 * operation, which may empty it or fill it with the results. Many tests then undo, because an
 * operation must be one step that brings back the same entity objects. The larger part covers the
 * overlap clean-up: what it joins or erases, how the outcome follows the selection order, and how
 * its work grows.
 */
#include "CommandIds.h"
#include "EditingFixture.h"
#include "OverlapRun.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace editing_test;
using EditingOperationsTest = EditingFixture;

TEST_F(EditingOperationsTest, MovedEntitiesLandAtTheTransformedPlaceInOneStep)
{
    // Worked for the last row: the ends lie 5 and 10 right of the base, scale 0.5 makes that 2.5
    // and 5, the half turn points it left, and from (105, 5) this gives x = 102.5 and 100.
    struct Case {
        double scale, degrees;
        Ends expected;
    };
    // Base (5, 5), destination (105, 5): p goes to base + R(angle)(scale (p - base)) + (100, 0).
    const Case cases[] = {
        {1.0, 0.0, {110, 5, 115, 5}},
        {2.0, 90.0, {105, 15, 105, 25}},
        {0.5, 180.0, {102.5, 5, 100, 5}},
    };
    for (const Case& c : cases) {
        CDR2D_Line* pLine = Line(10, 5, 15, 5);
        CObList selection;
        Select(selection, {pLine});
        // The mark under the step is an ordinary one, not DR2D_HISTORY_SAVE, so the undo below
        // returns 1; arriving at the save mark gives 0.
        m_doc->GetKernel().SetHistoryMark("base");
        m_doc->GetKernel().CloseHistoryMark();
        ASSERT_TRUE(m_view->MoveEntities(ID_2D_MOVE, selection, c.scale, c.degrees * kPi / 180, D(5, 5), D(105, 5)));
        ASSERT_EQ(selection.GetCount(), 1);
        // A move puts a new entity in place of the old one and swaps it into the selection.
        // Pointers held from before refer to the entity that is no longer live, until undo revives
        // it.
        CDR2D_Entity* pMoved = static_cast<CDR2D_DisplayPrim*>(selection.GetHead())->GetEntity();
        EXPECT_TRUE(SameSegment(EndsOf(pMoved), c.expected)) << c.scale << " " << c.degrees;
        EXPECT_FALSE(pLine->IsLive());
        EXPECT_EQ(m_doc->Undo(&m_view->GetDisplayList()), 1);
        EXPECT_TRUE(pLine->IsLive());
        EXPECT_FALSE(pMoved->IsLive());
        // Undo brought the original line back, so it has to be removed before the next case adds
        // its own.
        Drop(pLine);
    }
    CDR2D_Line* pLine = Line(0, 0, 1, 0);
    CObList selection;
        Select(selection, {pLine});
    // The scale 1e-7 is refused before anything changes: the call returns false and the line stays
    // live.
    EXPECT_FALSE(m_view->MoveEntities(ID_2D_MOVE, selection, 1e-7, 0, D(0, 0), D(1, 1))) << "a scale below 1e-6";
    EXPECT_TRUE(pLine->IsLive());
}

TEST_F(EditingOperationsTest, AMovedGroupMemberStaysInItsGroup)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(0, 5, 10, 5);
    CDR2D_Group* pGroup = Group({pA, pB});
    CObList selection;
        Select(selection, {pGroup});
    ASSERT_TRUE(m_view->MoveEntities(ID_2D_MOVE, selection, 1.0, 0.0, D(0, 0), D(0, 100)));
    ASSERT_EQ(pGroup->GetChildren().size(), 2u);
    // The children are read from the group again, because a move replaces entities and pA and pB
    // may no longer be its members.
    for (CDR2D_Entity* pChild : pGroup->GetChildren()) {
        EXPECT_EQ(pChild->GetOwnerGroup(), pGroup);
        EXPECT_TRUE(pChild->IsLive());
        // A shift of 100 in y takes the lines from 0 and 5 to 100 and 105.
        EXPECT_GE(EndsOf(pChild).y0, 100.0);
    }
}

TEST_F(EditingOperationsTest, CopiesAreOneStepEachAndAGroupWithItsChildIsCopiedOnce)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(0, 5, 10, 5);
    CDR2D_Group* pGroup = Group({pA, pB});
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    CObList selection;
        // pA is selected twice over, by itself and through its group. It must be copied just once,
        // as part of the group.
        Select(selection, {pGroup, pA});
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(m_view->CopyEntities(ID_2D_COPY, selection, 1.0, 0.0, D(0, 0), D(20.0 * i, 0), FALSE));
    // Three rounds add one group and two lines each: 1 + 3 = 4 groups and 2 + 3 * 2 = 8 lines.
    // Copying pA separately as well would give 11 lines.
    EXPECT_EQ(Count(DR2D_TYPE_GROUP), 4) << "the group once a copy";
    EXPECT_EQ(Count(DR2D_TYPE_LINE), 8);
    EXPECT_EQ(selection.GetCount(), 2) << "the selection stays without the replace flag";
    for (CDR2D_Entity* pCopy : Live(DR2D_TYPE_GROUP))
        EXPECT_EQ(static_cast<CDR2D_Group*>(pCopy)->GetChildren().size(), 2u);
    // Each CopyEntities call is a step of its own, so three undos lead back to the two original
    // lines.
    EXPECT_EQ(UndoSteps(), 3);
    EXPECT_EQ(Count(DR2D_TYPE_LINE), 2);

    CObList replaced;
        Select(replaced, {pA});
    // With TRUE as the last argument the selection is changed to hold the copy, so the list's head
    // is the new entity and no longer pA.
    ASSERT_TRUE(m_view->CopyEntities(ID_2D_COPY, replaced, 1.0, 0.0, D(0, 0), D(0, 50), TRUE));
    ASSERT_EQ(replaced.GetCount(), 1);
    CDR2D_Entity* pCopy = static_cast<CDR2D_DisplayPrim*>(replaced.GetHead())->GetEntity();
    EXPECT_NE(pCopy, pA);
    EXPECT_EQ(pCopy->GetOwnerGroup(), pGroup) << "a copied member joins the member's group";
}

TEST_F(EditingOperationsTest, ATransferMakesTheLayerOfTheSameNumberInTheOtherDrawing)
{
    CDR2D_Layer* pSource = Layer(*m_doc, 5);
    ASSERT_NE(pSource, nullptr);
    // An unusual colour shows below that the made layer took it from the source layer rather than
    // from a default.
    pSource->SetColor(RGB(1, 2, 3));
    CDR2D_Line* pLine = Line(0, 0, 10, 0, pSource);
    CObList selection;
        Select(selection, {pLine});

    CDr2dView* pOther = NewDrawing();
    ASSERT_NE(pOther, nullptr);
    CDr2dDoc* pOtherDoc = pOther->GetDocument();
    // A new drawing may already have a layer 5. It is removed, so that the transfer must make one.
    if (CDR2D_Layer* pFive = Layer(*pOtherDoc, 5)) pOtherDoc->GetKernel().RemoveDrawLayer(pFive, 0);
    pOtherDoc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    pOtherDoc->GetKernel().CloseHistoryMark();
    std::vector<CDR2D_Entity*> groups, others;
    // The selection is first split into groups and other entities; the transfer takes the two
    // vectors, not the list, and is called on the receiving view.
    ASSERT_TRUE(CDr2dView::SplitForTransfer(selection, groups, others));
    ASSERT_TRUE(pOther->TransferEntities(ID_2D_COPY, groups, others, 2.0, 0.0, D(0, 0), D(100, 100)));
    CDR2D_Layer* pMade = Layer(*pOtherDoc, 5);
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(pMade->GetName(), "");
    EXPECT_EQ(pMade->GetColor(), RGB(1, 2, 3));
    ASSERT_EQ(pOtherDoc->GetKernel().GetEntities().size(), 1u);
    CDR2D_Entity* pCopy = pOtherDoc->GetKernel().GetEntities().front();
    EXPECT_EQ(pCopy->GetLayer(), pMade);
    EXPECT_TRUE(SameSegment(EndsOf(pCopy), {100, 100, 120, 100}));
    EXPECT_TRUE(pLine->IsLive()) << "the source drawing keeps its entity";
    EXPECT_EQ(pLine->GetLayer(), pSource);
    // One undo takes back both the copied line and the layer made for it, and 0 tells that the
    // save mark is reached.
    EXPECT_EQ(pOtherDoc->Undo(&pOther->GetDisplayList()), 0);
    EXPECT_EQ(Layer(*pOtherDoc, 5), nullptr) << "the layer came in the same step";
}

TEST_F(EditingOperationsTest, AMirroredTextIsItsMirrorImageNotAHalfTurn)
{
    auto* pText = new CDR2D_Text(m_layer);
    const Geo2dPoint at {10, 0, 0};
    pText->Set("AB", 5, 5, 0, 0, 0, 0, 0, &at, CDR2D_Text::kStrokeFontFace);
    Add(pText);
    // The text's length depends on its font, so it is measured here instead of being written as a
    // number.
    const double length = pText->GetBaselineEnd()->x - 10;
    ASSERT_GT(length, 0);
    CObList selection;
        Select(selection, {pText});
    // The line x = 0.
    ASSERT_TRUE(m_view->MirrorEntities(37590, selection, D(0, 0), D(0, 1)));
    const auto texts = Live(DR2D_TYPE_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    const auto* pMirrored = static_cast<CDR2D_Text*>(texts.front());
    // The text covers x from 10 to 10 + length. Mirrored at x = 0 it covers -10 - length to -10,
    // and as it still reads to the right, its origin is at the left end.
    EXPECT_NEAR(pMirrored->GetOrigin()->x, -10 - length, 1e-6);
    EXPECT_NEAR(pMirrored->GetAngle(), 0.0, 1e-9) << "still read from left to right";

    CDR2D_Line* pLine = Line(1, 1, 4, 2);
    CObList lines;
        Select(lines, {pLine});
    ASSERT_TRUE(m_view->MirrorCopyEntities(37591, lines, D(0, 0), D(1, 0)));
    EXPECT_TRUE(pLine->IsLive());
    const auto all = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(all.size(), 2u);
    // The mirror line is the x axis here, so the y values change sign: (1, 1) to (4, 2) becomes
    // (1, -1) to (4, -2). The copy comes after its original in the drawing's order.
    EXPECT_TRUE(SameSegment(EndsOf(all.back()), {1, -1, 4, -2}));
}

TEST_F(EditingOperationsTest, EraseIsOneStepAndTheSelectionEmpties)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(0, 5, 10, 5);
    CObList selection;
        Select(selection, {pA, pB});
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    ASSERT_TRUE(m_view->EraseEntities(ID_2D_ERASE, selection));
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_EQ(Count(DR2D_TYPE_LINE), 0);
    CString name;
    EXPECT_TRUE(m_doc->GetKernel().GetUndoName(name));
    EXPECT_EQ(UndoSteps(), 1) << "one step, back at the save mark";
    EXPECT_EQ(Count(DR2D_TYPE_LINE), 2);
    CObList empty;
    // An empty selection is refused with false.
    EXPECT_FALSE(m_view->EraseEntities(ID_2D_ERASE, empty));
}

TEST_F(EditingOperationsTest, ChangedLayerScalesByTheOldFactorOverTheNew)
{
    CDR2D_Layer* pTwo = Layer(*m_doc, 2);
    ASSERT_NE(pTwo, nullptr);
    // The two layers differ in the denominator alone, 1 against 2, so moving a line from the first
    // to the second halves its coordinates: (10, 10) to (20, 10) becomes (5, 5) to (10, 5).
    m_layer->m_nScaleNumerator = pTwo->m_nScaleNumerator = 1;
    m_layer->m_nScaleDenominator = 1;
    pTwo->m_nScaleDenominator = 2;
    struct Case {
        int flags;
        CDR2D_Layer* expectedLayer;
        Ends expected;
        int penType, penWidth;
    };
    // Flag 1 changes the layer, and 6 the pen type and width without the layer, so the coordinates
    // stay as they are. 7 does both.
    const Case cases[] = {
        {1, pTwo, {5, 5, 10, 5}, 0, 1},
        {6, m_layer, {10, 10, 20, 10}, 3, 4},
        {7, pTwo, {5, 5, 10, 5}, 3, 4},
    };
    for (const Case& c : cases) {
        CDR2D_Line* pLine = Line(10, 10, 20, 10);
        CObList selection;
        Select(selection, {pLine});
        // The values after the flags are the layer number 2, the pen type 3 and the pen width 4;
        // those whose flag is not set are ignored.
        ASSERT_TRUE(m_view->ChangeProperties(37586, selection, c.flags, 2, 3, 4));
        const auto lines = Live(DR2D_TYPE_LINE);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->GetLayer(), c.expectedLayer) << c.flags;
        EXPECT_TRUE(SameSegment(EndsOf(lines[0]), c.expected)) << c.flags;
        EXPECT_EQ(lines[0]->GetCurveAttribute(), c.penType);
        EXPECT_EQ(lines[0]->GetPenWidth(), c.penWidth);
        Drop(lines[0]);
    }
}

TEST_F(EditingOperationsTest, GroupsAreMadeAndDissolvedInUndoableSteps)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(0, 5, 10, 5);
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    CObList selection;
        Select(selection, {pA, pB});
    ASSERT_TRUE(m_view->MakeGroup(37600, selection));
    ASSERT_EQ(Count(DR2D_TYPE_GROUP), 1);
    CDR2D_Group* pGroup = static_cast<CDR2D_Group*>(Live(DR2D_TYPE_GROUP).front());
    EXPECT_EQ(pA->GetOwnerGroup(), pGroup);
    // Ownership is kept in two places, on the entity and on its display primitive, and both have
    // to follow the group.
    EXPECT_EQ(pA->GetDisplayPrim()->GetOwnerGroup(), pGroup);

    ASSERT_TRUE(m_view->DissolveGroup(37601, pGroup->GetDisplayPrim()));
    EXPECT_EQ(Count(DR2D_TYPE_GROUP), 0);
    EXPECT_EQ(pA->GetOwnerGroup(), nullptr);
    EXPECT_EQ(pB->GetDisplayPrim()->GetOwnerGroup(), nullptr);
    EXPECT_TRUE(pA->IsLive());
    // The first undo takes back the dissolving and leaves the grouping below it, hence 1; the
    // second arrives at the save mark, hence 0.
    EXPECT_EQ(m_doc->Undo(&m_view->GetDisplayList()), 1);
    EXPECT_EQ(pA->GetOwnerGroup(), pGroup) << "undo gives the group back its children";
    EXPECT_EQ(m_doc->Undo(&m_view->GetDisplayList()), 0);
    EXPECT_EQ(Count(DR2D_TYPE_GROUP), 0);
    EXPECT_EQ(pA->GetOwnerGroup(), nullptr);

    // A group is put on the current layer, so without one MakeGroup must refuse and leave the line
    // ungrouped.
    m_doc->GetKernel().SetCurrentLayer(nullptr);
    CObList again;
        Select(again, {pA});
    EXPECT_FALSE(m_view->MakeGroup(37600, again)) << "no group without a current layer";
    EXPECT_EQ(pA->GetOwnerGroup(), nullptr);
}

TEST_F(EditingOperationsTest, OverlapErasesDuplicatesAndJoinsLinesAndArcs)
{
    struct Segment {
        double x0, y0, x1, y1;
        int layer, penType;
    };
    struct Case {
        const char* what;
        std::vector<Segment> lines;
        int flags;
        std::vector<Ends> expected;
    };
    // In the first row 0 to 10 and 5 to 20 join to 0 to 20, and 2 to 3 is covered by them. The
    // second row has the same line in the opposite direction with another pen type, and the piece
    // with pen type 0 must remain.
    const std::vector<Case> cases = {
        {"joined and covered", {{0, 0, 10, 0, 1, 0}, {5, 0, 20, 0, 1, 0}, {2, 0, 3, 0, 1, 0}}, 0, {{0, 0, 20, 0}}},
        {"the solid duplicate stays", {{0, 0, 10, 0, 1, 2}, {10, 0, 0, 0, 1, 0}}, 0, {{0, 0, 10, 0}}},
        {"two layers kept with flag 1", {{0, 0, 10, 0, 1, 0}, {5, 0, 20, 0, 2, 0}}, 1, {{0, 0, 10, 0}, {5, 0, 20, 0}}},
        {"two layers joined without", {{0, 0, 10, 0, 1, 0}, {5, 0, 20, 0, 2, 0}}, 0, {{0, 0, 20, 0}}},
        {"apart on one line", {{0, 0, 10, 0, 1, 0}, {15, 0, 20, 0, 1, 0}}, 0, {{0, 0, 10, 0}, {15, 0, 20, 0}}},
    };
    for (const Case& c : cases) {
        CObList selection;
        for (const Segment& s : c.lines) {
            CDR2D_Line* pLine = Line(s.x0, s.y0, s.x1, s.y1, Layer(*m_doc, s.layer), s.penType);
            selection.AddTail(pLine->GetDisplayPrim());
        }
        ASSERT_TRUE(m_view->Overlap(37634, selection, c.flags));
        EXPECT_TRUE(selection.IsEmpty());
        const auto lines = Live(DR2D_TYPE_LINE);
        ASSERT_EQ(lines.size(), c.expected.size()) << c.what;
        // Compared without regard to order, since this test asks which pieces remain; the order is
        // left to OverlapFollowsTheSelectionOrder.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bool found = false;
            for (const Ends& e : c.expected) found = found || SameSegment(EndsOf(lines[i]), e);
            EXPECT_TRUE(found) << c.what;
        }
        if (std::string(c.what) == "the solid duplicate stays") EXPECT_EQ(lines[0]->GetCurveAttribute(), 0);
        for (CDR2D_Entity* pLine : lines) Drop(pLine);
    }

    struct ArcCase {
        double s1, e1, s2, e2;
        double start, end;   // degrees of the joined arc; equal for a circle
    };
    // The second row closes the circle: 0 to 270 and 180 to 360 together leave no gap, so start
    // and end are both at 0 degrees. The third is the first row with the arcs exchanged, and in
    // the fourth one arc lies within the other.
    const ArcCase arcs[] = {{0, 90, 60, 180, 0, 180}, {0, 270, 180, 360, 0, 0}, {60, 180, 0, 90, 0, 180},
                            {0, 180, 30, 60, 0, 180}};
    for (const ArcCase& a : arcs) {
        CObList selection;
        // Braced lists are evaluated from left to right, so the first arc is also the first in the
        // drawing and in the selection.
        Select(selection, {Arc(a.s1, a.e1), Arc(a.s2, a.e2)});
        ASSERT_TRUE(m_view->Overlap(37634, selection, 0));
        const auto found = Live(DR2D_TYPE_ARC);
        ASSERT_EQ(found.size(), 1u) << a.s1 << "-" << a.e1 << " " << a.s2 << "-" << a.e2;
        Geo2dPoint start, end;
        found[0]->GetStartPoint(&start);
        found[0]->GetEndPoint(&end);
        EXPECT_NEAR(start.x, 10 * std::cos(a.start * kPi / 180), 1e-6);
        EXPECT_NEAR(start.y, 10 * std::sin(a.start * kPi / 180), 1e-6);
        EXPECT_NEAR(end.x, 10 * std::cos(a.end * kPi / 180), 1e-6);
        EXPECT_NEAR(end.y, 10 * std::sin(a.end * kPi / 180), 1e-6);
        Drop(found[0]);
    }
}

// What the clean-up leaves depends on the order it meets the pieces in: which piece a join copies, which of two
// a covering one erases, which pairs join first. Each case gives the pieces in selection order and what the
// clean-up gave for them: the pieces left in the drawing's order, and the selection's pieces in the drawing's
// order once the step is undone.
TEST_F(EditingOperationsTest, OverlapFollowsTheSelectionOrder)
{
    struct Piece {
        char kind;           // 'l' a line from (a, b) to (c, d), 'a' an arc of radius c from a to b degrees
        double a, b, c, d = 0;
        int layer = 1, penType = 0;
        int group = 0;       // pieces of one number above 0 make a group
    };
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        int flags;
        const char* left;
        const char* removed;
    };
    // Forty pieces in a shuffled order on three lines, overlapping, touching, covered and apart.
    std::vector<Piece> forty;
    for (int i = 0; i < 40; ++i) {
        // 17 and 40 have no common factor, so k takes every value from 0 to 39 once, in a
        // scattered order. For i = 1, k is 17: the piece starts at 17, is 17 % 5 + 0.5 = 2.5 long,
        // and as 17 % 3 is 2 it lies on the diagonal up to (19.5, 19.5).
        const int k = i * 17 % 40;
        const double from = k, to = from + k % 5 + 0.5;
        if (k % 3 == 2)
            forty.push_back({'l', from, from, to, to});
        else
            forty.push_back({'l', from, 5.0 * (k % 3), to, 5.0 * (k % 3), 1, k % 4 == 0 ? 2 : 0});
    }
    // In "left" a piece reads as its kind, its start and end, p with the pen type and L with the
    // layer number. In "removed" a number is the piece's place in the selection and + a group.
    // Example, the shuffled chain: piece 0 (6 to 9) joins 3 (2 to 7), then 1 (0 to 3) and 5 (8 to
    // 10) extend it to 0 to 10, while 2 and 4 make 14 to 20; so the order is 0 3 1 5 2 4.
    const std::vector<Case> cases = {
        {"forty pieces on three lines", forty, 0,
         " l0,0 0.5,0 p2 L1 l5,5 5.5,5.5 p0 L1 l39,0 43.5,0 p0 L1 l10,5 10.5,5 p0 L1 l38,38 41.5,41.5 p0 L1"
         " l15,0 15.5,0 p0 L1 l20,20 20.5,20.5 p0 L1 l25,5 25.5,5 p0 L1 l2,2 4.5,4.5 p0 L1 l30,0 30.5,0 p0 L1"
         " l1,5 2.5,5 p0 L1 l35,35 35.5,35.5 p0 L1 l14,14 19.5,19.5 p0 L1 l34,5 39.5,5 p0 L1 l8,8 12.5,12.5 p0 L1"
         " l28,5 32.5,5 p0 L1 l19,5 24.5,5 p0 L1 l13,5 17.5,5 p0 L1 l33,0 37.5,0 p0 L1 l24,0 29.5,0 p0 L1"
         " l4,5 9.5,5 p0 L1 l18,0 22.5,0 p0 L1 l29,29 34.5,34.5 p0 L1 l9,0 14.5,0 p0 L1 l23,23 27.5,27.5 p0 L1"
         " l3,0 7.5,0 p0 L1",
         " 0 5 7 10 14 15 20 25 26 30 33 35 1 22 2 21 3 24 4 23 6 27 8 29 9 28 11 32 12 31 13 34 16 37 17 36 18 39 19"
         " 38"},
        {"a shuffled chain in two runs",
         {{'l', 6, 0, 9, 0}, {'l', 0, 0, 3, 0}, {'l', 14, 0, 16, 0}, {'l', 2, 0, 7, 0}, {'l', 15, 0, 20, 0},
          {'l', 8, 0, 10, 0}},
         0, " l0,0 10,0 p0 L1 l14,0 20,0 p0 L1", " 0 3 1 5 2 4"},
        {"covered, equal and reversed pieces with pens",
         {{'l', 0, 0, 10, 0, 1, 2}, {'l', 10, 0, 0, 0}, {'l', 2, 0, 4, 0, 1, 3}, {'l', 8, 0, 14, 0, 1, 3},
          {'l', 0, 0, 10, 0, 1, 2}},
         0, " l0,0 14,0 p0 L1", " 0 2 1 3 4"},
        {"parallel, crossing and vertical lines",
         {{'l', 0, 0, 10, 0}, {'l', 0, 5, 10, 5}, {'l', 5, 0, 15, 0}, {'l', 0, 0, 10, 10}, {'l', 5, 5, 20, 5},
          {'l', 3, -5, 3, 5}, {'l', 3, 4, 3, 9}, {'l', 5, 5, 8, 8}},
         0, " l0,0 10,10 p0 L1 l0,0 15,0 p0 L1 l0,5 20,5 p0 L1 l3,-5 3,9 p0 L1", " 3 0 2 1 4 7 5 6"},
        {"layers kept apart by flag 1",
         {{'l', 0, 0, 10, 0, 1}, {'l', 5, 0, 20, 0, 2}, {'l', 15, 0, 30, 0, 1}, {'l', 18, 0, 40, 0, 2}},
         1, " l0,0 10,0 p0 L1 l15,0 30,0 p0 L1 l5,0 40,0 p0 L2", " 0 2 1 3"},
        {"arcs of one circle and another",
         {{'a', 0, 90, 10}, {'a', 200, 300, 10}, {'a', 60, 210, 10}, {'a', 0, 90, 20}, {'a', 80, 100, 20},
          {'a', 290, 350, 10}},
         0, " a10,0 9.8481,-1.7365 p0 L1 a20,0 -3.473,19.6962 p0 L1", " 0 2 1 5 3 4"},
        {"a piece with a coordinate that is not a number meets none",
         {{'l', 0, 0, 10, 0}, {'l', std::nan(""), 0, 5, 0}, {'l', 5, 0, 20, 0}}, 0, " lnan,0 5,0 p0 L1 l0,0 20,0 p0 L1",
         " 1 0 2"},
        {"pieces across zero and below it",
         {{'l', 3, 0, 8, 0}, {'l', -7, 0, -2, 0}, {'l', -0.0, 0, 4, 0}, {'l', -3, 0, 0, 0, 1, 3}, {'l', -12, 0, -9, 0},
          {'l', -9.5, 0, -6.5, 0}, {'l', 1, -8, 1, -3}, {'l', 1, -4, 1, -1e-3}, {'l', -20, 0, -15, 0}},
         0, " l-20,0 -15,0 p0 L1 l-12,0 8,0 p0 L1 l1,-8 1,-0.001 p0 L1", " 8 0 2 3 1 5 4 6 7"},
        {"a full circle covers its arcs",
         {{'a', 10, 40, 10}, {'a', 0, 360, 10}, {'a', 100, 200, 10}}, 0, " a10,0 10,0 p0 L1", " 1 0 2"},
        {"a joined piece keeps its group until it is joined again",
         {{'l', 0, 0, 10, 0, 1, 0, 1}, {'l', 5, 0, 20, 0, 1, 0, 2}, {'l', 12, 0, 14, 0, 1, 0, 2}, {'l', 18, 0, 30, 0}},
         0, " l0,0 30,0 p0 L1", " 0 1 + 2 3 +"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CDR2D_Entity*> pieces;
        CObList selection;
        for (const Piece& p : c.pieces) {
            CDR2D_Entity* pEntity = nullptr;
            if (p.kind == 'l') {
                pEntity = Line(p.a, p.b, p.c, p.d, Layer(*m_doc, p.layer), p.penType);
            } else {
                // Arcs are made on layer 1 with pen type 0; a layer or pen type given in an arc's
                // row would have no effect.
                pEntity = Arc(p.a, p.b, p.c);
            }
            pieces.push_back(pEntity);
            selection.AddTail(pEntity->GetDisplayPrim());
        }
        // Groups are made after the pieces, which must be in the drawing first, and the map makes
        // them in ascending order of their number.
        std::map<int, std::vector<CDR2D_Entity*>> groups;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
            if (c.pieces[i].group > 0) groups[c.pieces[i].group].push_back(pieces[i]);
        for (const auto& [number, members] : groups) Group(members);
        const auto drawn = [&] {
            std::string left;
            char text[160];
            for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
                if (pEntity->GetType() == DR2D_TYPE_GROUP) {
                    left += " g";
                    continue;
                }
                const Ends e = EndsOf(pEntity);
                // Rounding to four places hides the noise of the sines and cosines, so -1.73648
                // prints as -1.7365. Adding 0.0 turns a negative zero into a plain one, which
                // would otherwise print as "-0".
                std::snprintf(text, sizeof text, " %c%g,%g %g,%g p%d L%d",
                              pEntity->GetType() == DR2D_TYPE_ARC ? 'a' : 'l', std::round(e.x0 * 1e4) / 1e4 + 0.0,
                              std::round(e.y0 * 1e4) / 1e4 + 0.0, std::round(e.x1 * 1e4) / 1e4 + 0.0,
                              std::round(e.y1 * 1e4) / 1e4 + 0.0, pEntity->GetCurveAttribute(),
                              pEntity->GetLayer() ? pEntity->GetLayer()->GetNumber() : 0);
                left += text;
            }
            return left;
        };
        // The view lists the primitive of every entity in the drawing and nothing else.
        const auto listedAsDrawn = [&] {
            // Both lists are sorted by address because the order is of no interest here. They stay
            // vectors, not sets, so a primitive listed twice is noticed too.
            std::vector<const CDR2D_DisplayPrim*> drawnPrims, listed(m_view->GetDisplayList().GetPrims().begin(),
                                                                     m_view->GetDisplayList().GetPrims().end());
            for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) drawnPrims.push_back(pEntity->GetDisplayPrim());
            std::sort(drawnPrims.begin(), drawnPrims.end());
            std::sort(listed.begin(), listed.end());
            return drawnPrims == listed;
        };
        // The document's own function is called here, so the test opens and closes the operation
        // itself; that makes all the joins and erasures one step for the undo below.
        m_doc->BeginOperation(37634);
        m_doc->Overlap(selection, c.flags, &m_view->GetDisplayList());
        m_doc->EndOperation();
        EXPECT_EQ(drawn(), c.left);
        EXPECT_TRUE(listedAsDrawn());
        // Undo gives the removed pieces back after the untouched ones, in the order the step took them out.
        ASSERT_GE(m_doc->Undo(&m_view->GetDisplayList()), 0);
        std::string removed;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
            // An entity that is not among the pieces can only be a group made above, since the
            // joined copies are gone after the undo.
            const auto at = std::find(pieces.begin(), pieces.end(), pEntity);
            removed += at == pieces.end() ? std::string(" +") : " " + std::to_string(at - pieces.begin());
        }
        EXPECT_EQ(removed, c.removed);
        EXPECT_TRUE(listedAsDrawn());
        // Redo takes them out again and gives back the same pieces left.
        ASSERT_GE(m_doc->Redo(&m_view->GetDisplayList()), 0);
        EXPECT_EQ(drawn(), c.left);
        EXPECT_TRUE(listedAsDrawn());
        // Runs over a copy, because Drop takes entities out of the kernel's own list; this clears
        // the drawing for the next case.
        for (CDR2D_Entity* pEntity : std::vector<CDR2D_Entity*>(m_doc->GetKernel().GetEntities().begin(),
                                                                 m_doc->GetKernel().GetEntities().end()))
            Drop(pEntity);
    }
}

// Overlapping pieces on one line in a shuffled order, as a long edge drawn in pieces leaves them: the pieces the
// clean-up looks at beside another grow as n log n, not with every pair.
TEST_F(EditingOperationsTest, OverlapWorkGrowsWithTheSortedPieces)
{
    // Cleans up n overlapping pieces and returns how many neighbours were looked at. That count,
    // unlike a time, is the same on any machine.
    const auto examined = [&](int n) {
        CObList selection;
        for (int i = 0; i < n; ++i) {
            // 7919 is prime and divides neither 500 nor 4000, so k takes each value below n once.
            // Pieces are 3 long and start 2 apart, so each overlaps the next by 1; for n = 500
            // they form one line from 0 to 1001.
            const int k = int(long(i) * 7919 % n);
            selection.AddTail(Line(2.0 * k, 0, 2.0 * k + 3.0, 0)->GetDisplayPrim());
        }
        std::vector<CDR2D_Entity*> work;
        for (POSITION position = selection.GetHeadPosition(); position;)
            work.push_back(static_cast<CDR2D_DisplayPrim*>(selection.GetNext(position))->GetEntity());
        m_doc->BeginOperation(37634);
        // The run is used directly instead of through the view because its Examined count is
        // needed afterwards. It takes entities, so the primitives are resolved to them above.
        COverlapRun run(*m_doc, &m_view->GetDisplayList(), 0);
        run.Run(work);
        m_doc->EndOperation();
        const auto lines = Live(DR2D_TYPE_LINE);
        EXPECT_EQ(lines.size(), 1u);
        for (CDR2D_Entity* pLine : lines) Drop(pLine);
        return double(run.Examined());
    };
    const double small = examined(500), large = examined(4000);
    // Also guards the ratio below: a count of zero would make it meaningless.
    EXPECT_GT(small, 0);
    // Eight times the pieces: about eleven times the work for n log n, sixty-four for every pair.
    EXPECT_LT(large / small, 16.0) << small << " and " << large;
}

// A piece whose primitive the selection holds more than once is cleaned up once: it is neither its own
// duplicate nor erased twice, and undo gives it back once.
TEST_F(EditingOperationsTest, OverlapTakesAPieceSelectedTwiceOnce)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(5, 0, 20, 0);
    CDR2D_Line* pC = Line(0, 5, 10, 5);
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    CObList selection;
    // Repeats lie both before and after the pieces they could join with, so a repeat must be
    // recognised wherever it stands in the list.
    Select(selection, {pA, pB, pA, pC, pB, pC});
    ASSERT_TRUE(m_view->Overlap(37634, selection, 0));
    const auto lines = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(pC->IsLive()) << "a piece that meets only itself stays";
    // The test does not fix which of the two lines comes first, so it takes the one that is not
    // pC.
    EXPECT_TRUE(SameSegment(EndsOf(lines[0] == pC ? lines[1] : lines[0]), Ends {0, 0, 20, 0}));
    EXPECT_EQ(UndoSteps(), 1);
    // pC never left the drawing and therefore stands first; pA and pB were taken out and are put
    // back behind it, once each.
    EXPECT_EQ(m_doc->GetKernel().GetEntities(), (std::vector<CDR2D_Entity*> {pC, pA, pB}));
}

TEST_F(EditingOperationsTest, AGroupEmptiedByAJoinLeavesTheDrawingAndComesBackWithUndo)
{
    CDR2D_Line* pA = Line(0, 0, 10, 0);
    CDR2D_Line* pB = Line(5, 0, 20, 0);
    // Each group has a single child, so losing that child to the join empties it.
    CDR2D_Group* pFirst = Group({pA});
    CDR2D_Group* pSecond = Group({pB});
    m_doc->GetKernel().SetHistoryMark(DR2D_HISTORY_SAVE);
    m_doc->GetKernel().CloseHistoryMark();
    CObList selection;
        Select(selection, {pA, pB});
    ASSERT_TRUE(m_view->Overlap(37634, selection, 0));
    const auto lines = Live(DR2D_TYPE_LINE);
    ASSERT_EQ(lines.size(), 1u);
    // The joined line takes the place of pB in its group, while pA is erased without a successor,
    // so pFirst is the group left empty.
    EXPECT_EQ(lines[0]->GetOwnerGroup(), pSecond) << "the joined line is a copy of the second";
    EXPECT_EQ(Count(DR2D_TYPE_GROUP), 1) << "the emptied group left the drawing";
    EXPECT_FALSE(pFirst->IsLive());
    EXPECT_EQ(UndoSteps(), 1);
    // The same group object must come back with its child and the ownership link, not a new group
    // that merely looks alike.
    EXPECT_TRUE(pFirst->IsLive());
    EXPECT_EQ(pA->GetOwnerGroup(), pFirst);
    ASSERT_EQ(pFirst->GetChildren().size(), 1u);
    EXPECT_EQ(Count(DR2D_TYPE_GROUP), 2);
    EXPECT_EQ(Count(DR2D_TYPE_LINE), 2);
}

}  // namespace
