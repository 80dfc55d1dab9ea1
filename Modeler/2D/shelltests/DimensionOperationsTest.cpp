/*
 * Checks building, exploding, editing, re-pointing and formatting of dimensions by driving a real
 * document and reading the result back from its kernel. The fixture sets up a layer, scale and
 * history mark; a test then adds or changes dimensions through the document or the free operations
 * and looks at the kernel's entity list through small filters. Dimension settings and the input
 * unit live in a global object, so the fixture saves them first and puts them back afterwards. A
 * current layer has to be set before anything can be added, and a change that a test undoes runs
 * inside its own history step.
 */
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "DimensionAttributeMerge.h"
#include "DimensionChainEdit.h"
#include "DimensionOperations.h"
#include "2D/DimensionValueText.h"
#include "MessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

CDR2D_DisplayPoint D(double x, double y) { return CDR2D_DisplayPoint(x, y); }

CDR2D_DisplayPointArray Points(std::initializer_list<std::pair<double, double>> points)
{
    CDR2D_DisplayPointArray array;
    for (const auto& point : points) array.Add(D(point.first, point.second));
    return array;
}

// A chain of n points takes n - 1 texts, one for each gap: points 0, 10, 25 go with "10" and "15".
// The operation that may add an overall dimension takes one text more.
CDR2D_PtrArray Texts(std::initializer_list<const char*> texts)
{
    CDR2D_PtrArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

const int kMarks[3] = {5, 5, 5};
const int kPicks[3] = {1, 1, 1};

// A drawing with one current layer and the mark of a new drawing, without the program around it.
class DimensionOperationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything below changes it, because the global object outlives the fixture
        // and would carry a test's settings into the next one.
        m_saved = g_cDr2dObj.GetDimensionSettings();
        m_savedUnit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);   // millimetres
        m_layer = new CDR2D_Layer(1, "レイヤ_1", 0);
        Kernel().AddDrawLayer(m_layer, 1);
        // Adding depends on this: with no current layer the document returns null instead of a
        // dimension.
        Kernel().SetCurrentLayer(m_layer);
        Kernel().SetScale(1, 1);
        // A mark opened and closed here gives the history a starting point before the test's own
        // steps.
        Kernel().SetHistoryMark(DR2D_HISTORY_NEW);
        Kernel().CloseHistoryMark();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when an ASSERT ends the test body early, so the global
        // settings come back after a failed test too.
        g_cDr2dObj.SetDimensionSettings(m_saved);
        g_cDr2dObj.SetInputUnit(m_savedUnit);
    }

    CDR2D_Kernel& Kernel() { return m_doc.GetKernel(); }
    template <class Kind>
    std::vector<Kind*> Entities()
    {
        // The kernel's list is flat: parts owned by a dimension or a group stand in it beside
        // their owners. The cast also accepts classes derived from Kind, and the pointers are
        // borrowed from the drawing.
        std::vector<Kind*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* p = dynamic_cast<Kind*>(pEntity)) found.push_back(p);
        return found;
    }
    // Top-level dimensions: those not owned by another dimension.
    std::vector<CDR2D_Dimension*> Dimensions()
    {
        // Keeps the drawing's order, which the comparisons with whole vectors rely on. A dimension
        // without an owner or inside a plain group counts; a chain with two members yields one
        // entry, since the members are owned by the chain.
        std::vector<CDR2D_Dimension*> found;
        for (CDR2D_Dimension* p : Entities<CDR2D_Dimension>())
            if (!dynamic_cast<CDR2D_Dimension*>(p->GetOwnerGroup())) found.push_back(p);
        return found;
    }
    CDR2D_Dimension* Linear(double x1 = 30, double y1 = 10)
    {
        // The angles 0 and kPi / 2 give a horizontal dimension line with upright legs, so (0,0) to
        // (30,10) measures 30 despite the height difference. The text is fixed: Linear(100, 0)
        // still reads "30". The two 5s are the end marks, drawn as filled arrow heads.
        return m_doc.AddLinearDimension(D(0, 0), D(x1, y1), D(15, 40), D(15, 40), "30", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
    }
    void Step(const std::function<void()>& change)
    {
        // Whatever the callback does falls between one mark and its closing, so a single Undo
        // takes it back as a whole. The callback runs before Step returns, so capturing locals by
        // reference is fine.
        Kernel().SetHistoryMark("寸法");
        change();
        Kernel().CloseHistoryMark();
    }

    // Members are built in the order declared and destroyed in reverse, so the recorder exists for
    // the whole life of the document below it.
    CMessageRecorder m_messages;
    CDr2dDoc m_doc;
    CDR2D_Layer* m_layer = nullptr;
    tagDimAttr m_saved;
    int m_savedUnit = 0;
};

TEST_F(DimensionOperationsTest, EachKindIsBuiltOnTheCurrentLayer)
{
    const Geo2dPoint o {0, 0, 0}, x {10, 0, 0}, y {0, 10, 0};
    // The same three points serve both chain kinds. Continued texts are the gaps between
    // neighbours, 10 and 15; parallel texts are the distances from the first point, 10 and 25.
    const CDR2D_DisplayPointArray chain = Points({{0, 0}, {10, 0}, {25, 0}});
    const struct {
        const char* name;
        std::function<CDR2D_Dimension*(CDr2dDoc&)> add;
        BYTE kind;
    } cases[] = {
        {"linear", [](CDr2dDoc& d) { return d.AddLinearDimension(D(0, 0), D(30, 10), D(15, 40), D(15, 40), "30", 0, kPi / 2, 0, 5, 5, 1, 1, 0); }, CDR2D_Dimension::kLinear},
        {"diameter", [](CDr2dDoc& d) { return d.AddDiameterDimension(D(-5, 0), D(5, 0), D(0, 0), D(0, 0), "φ10", 0, kPi / 2, 0, 5, 5, 0, 0, 0); }, CDR2D_Dimension::kDiameter},
        {"radius", [](CDr2dDoc& d) { return d.AddRadiusDimension(D(0, 0), D(12.5, 0), D(6, 0), D(6, 0), "R12.5", 0, 5, 0); }, CDR2D_Dimension::kRadius},
        {"round", [](CDr2dDoc& d) { return d.AddRoundingDimension(D(0, 0), D(5, 5), D(20, 20), D(20, 20), "R7", kPi / 4, 0, 5, 0); }, CDR2D_Dimension::kRound},
        {"angle", [&](CDr2dDoc& d) { return d.AddAngleDimension(o, x, y, D(5, 5), D(5, 5), "90°", 0, 0, 5, 5, 1, 1, 0); }, CDR2D_Dimension::kAngular},
        {"chamfer", [](CDr2dDoc& d) { return d.AddChamferDimension({5, 5, 0}, {20, 20, 0}, {20, 20, 0}, "C10", 0, 5); }, CDR2D_Dimension::kChamfer},
        {"continued", [&](CDr2dDoc& d) { return d.AddContinuedDimension(chain, D(0, 20), Texts({"10", "15"}), 0, kPi / 2, kMarks, kPicks); }, CDR2D_Dimension::kContinuous},
        {"parallel", [&](CDr2dDoc& d) { return d.AddParallelDimension(chain, D(0, 20), Texts({"10", "25"}), 0, kPi / 2, 10, kMarks, kPicks); }, CDR2D_Dimension::kParallel},
    };
    for (const auto& test : cases) {
        CDR2D_Dimension* pDim = test.add(m_doc);
        // Ends the whole test on null, because the lines below dereference the pointer.
        ASSERT_NE(pDim, nullptr) << test.name;
        EXPECT_EQ(pDim->GetDimKind(), test.kind) << test.name;
        EXPECT_EQ(pDim->GetLayer(), m_layer) << test.name;
        // A dimension that was built but not entered into the drawing would fail here.
        EXPECT_EQ(pDim->GetStore(), &Kernel()) << test.name;
    }
}

TEST_F(DimensionOperationsTest, NothingIsAddedWithoutALayerOrABuildableLayout)
{
    // Both angles are 0 here, so the legs run parallel to the dimension line and cannot reach it.
    EXPECT_EQ(m_doc.AddLinearDimension(D(0, 0), D(30, 0), D(15, 40), D(15, 40), "30", 0, 0, 0, 5, 5, 1, 1, 0), nullptr)
        << "legs along the dimension line";
    EXPECT_EQ(m_doc.AddContinuedDimension(Points({{0, 0}}), D(0, 20), Texts({}), 0, kPi / 2, kMarks, kPicks), nullptr)
        << "one point";
    // Cleared after the two layout cases; done earlier, they would be refused for lack of a layer
    // and prove nothing about their layouts.
    Kernel().SetCurrentLayer(nullptr);
    EXPECT_EQ(Linear(), nullptr) << "no current layer";
    // A refused call must also leave nothing half built behind, which holds as a check because no
    // call in this test succeeds.
    EXPECT_TRUE(Kernel().GetEntities().empty());
}

TEST_F(DimensionOperationsTest, AChainWithItsOverallDimension)
{
    const CDR2D_DisplayPointArray chain = Points({{0, 0}, {10, 0}, {25, 0}});
    for (int parentChild : {0, 1}) {
        // Starts from the saved settings and changes one field, so the pitch used further down is
        // the one the operation works with.
        tagDimAttr attr = m_saved;
        attr.ParentChild = parentChild;
        g_cDr2dObj.SetDimensionSettings(attr);
        // The third text belongs to the overall dimension and is passed in both rounds. The chain
        // must ignore it, and the overall dimension shows it without its prefix, as "25".
        const auto made = ContinuedDimensionOperation(m_doc, 37576, chain, D(0, 20), Texts({"10", "15", "親：25"}), 0,
                                                      kPi / 2, kMarks, kPicks);
        // The chain comes first and the overall dimension, if wanted, second. The size is asserted
        // because made[1] is indexed below.
        ASSERT_EQ(made.size(), parentChild ? 2u : 1u);
        CDR2D_PtrArray texts;
        made[0]->GetTexts(&texts);
        ASSERT_EQ(texts.GetSize(), 2);
        EXPECT_EQ(texts.GetAt(1), "15");
        if (parentChild) {
            EXPECT_EQ(made[1]->GetDimKind(), CDR2D_Dimension::kLinear);
            EXPECT_EQ(*made[1]->GetText(), "25");
            // The chain's line lies at y = 20, so the overall line belongs at 20 plus the pitch
            // from the settings.
            EXPECT_NEAR(made[1]->GetArrowPoint(0).y, 20 + attr.DimPitch, 1e-9) << "one pitch further out";
        }
    }
}

TEST_F(DimensionOperationsTest, ExplodedDimensionsLeaveTheirPartsInTheDrawingAndGroup)
{
    CDR2D_Dimension* pDim = nullptr;
    Step([&] { pDim = Linear(); });
    ASSERT_NE(pDim, nullptr);
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(m_layer);
    pGroup->AddChild(pDim);
    Kernel().AddEntity(pGroup, 1);
    // Counted while the dimension is still whole, for comparison with what the group holds
    // afterwards.
    const std::size_t partCount = pDim->GetChildren().size();

    int exploded = 0;
    Step([&] { exploded = m_doc.ExplodeDimension(pDim, nullptr); });
    EXPECT_EQ(exploded, 1);
    EXPECT_TRUE(Dimensions().empty());
    EXPECT_TRUE(Entities<CDR2D_Solid>().empty()) << "filled arrows as their outlines";
    EXPECT_EQ(Entities<CDR2D_Text>().size(), 1u);
    std::size_t inGroup = 0;
    // The dimension itself is left out of the count, so that just the loose parts that took its
    // place in the group are compared.
    for (CDR2D_Entity* pEntity : Kernel().GetEntities())
        if (pEntity->GetOwnerGroup() == pGroup && pEntity != pDim) ++inGroup;
    // Replacing one filled part by three lines raises the number, so "greater than" is enough and
    // the test does not depend on an exact part count.
    EXPECT_GT(inGroup, partCount) << "each arrow head became three lines";

    EXPECT_EQ(Kernel().Undo(nullptr), 1);
    ASSERT_EQ(Dimensions().size(), 1u);
    // Two texts here would mean that the loose copy left by exploding had survived the undo.
    EXPECT_EQ(Entities<CDR2D_Text>().size(), 1u) << "only the dimension's own text is back";
    // The group holds a dimension but is not one itself, and exploding does not search inside it.
    EXPECT_EQ(m_doc.ExplodeDimension(pGroup, nullptr), 0) << "not a dimension";
}

TEST_F(DimensionOperationsTest, ExplodedChainsAndDotsBecomeMembersAndCircles)
{
    CDR2D_Dimension* pChain = m_doc.AddContinuedDimension(Points({{0, 0}, {10, 0}, {25, 0}}), D(0, 20),
                                                          Texts({"10", "15"}), 0, kPi / 2, kMarks, kPicks);
    // Exploding goes one level deep: the chain dissolves, while its members stay whole dimensions
    // with texts and legs of their own.
    ASSERT_EQ(m_doc.ExplodeDimension(pChain, nullptr), 1);
    const auto members = Dimensions();
    ASSERT_EQ(members.size(), 2u) << "the members stand alone";
    for (CDR2D_Dimension* pMember : members) EXPECT_EQ(pMember->GetDimKind(), CDR2D_Dimension::kLinear);

    CDR2D_Dimension* pDotted =
        m_doc.AddLinearDimension(D(0, 50), D(30, 50), D(15, 70), D(15, 70), "30", 0, kPi / 2, 0, 2, 2, 1, 1, 0);
    ASSERT_NE(pDotted, nullptr);
    // Taken just before exploding, so the check below measures the increase and does not depend on
    // what the chain left behind.
    const std::size_t arcsBefore = Entities<CDR2D_Arc>().size();
    ASSERT_EQ(m_doc.ExplodeDimension(pDotted, nullptr), 1);
    EXPECT_EQ(Entities<CDR2D_Arc>().size(), arcsBefore + 2) << "a circle for each dot";
}

TEST_F(DimensionOperationsTest, EditedDimensionsTakeTheOldOnesPlace)
{
    CDR2D_Dimension* pDim = nullptr;
    Step([&] { pDim = Linear(); });
    tagDimAttr attr;
    // Reading the dimension's own attributes first means that the edit differs from them in the
    // text height alone.
    pDim->GetAttributes(&attr);
    attr.StrHeight = 6;
    CDR2D_Dimension* pEdited = nullptr;
    Step([&] { pEdited = m_doc.EditDimension(pDim, attr, D(15, 60), D(15, 60), "31", 0, kPi / 2, 0, 0, 0, nullptr); });
    ASSERT_NE(pEdited, nullptr);
    // The old dimension must be gone as well as the new one present; editing replaces the object
    // and does not alter it in place.
    ASSERT_EQ(Dimensions(), std::vector<CDR2D_Dimension*> {pEdited});
    EXPECT_EQ(*pEdited->GetText(), "31");
    EXPECT_NEAR(pEdited->GetArrowPoint(0).y, 60, 1e-9);
    tagDimAttr edited;
    pEdited->GetAttributes(&edited);
    EXPECT_DOUBLE_EQ(edited.StrHeight, 6);
    EXPECT_EQ(Kernel().Undo(nullptr), 1);
    // Compares pointers: undo brings back the same object, so a replaced dimension must stay alive
    // while the history can still restore it.
    EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*> {pDim});
    EXPECT_EQ(*pDim->GetText(), "30");

    CDR2D_Dimension* pChain = m_doc.AddContinuedDimension(Points({{0, 0}, {10, 0}, {25, 0}}), D(0, 20),
                                                          Texts({"10", "15"}), 0, kPi / 2, kMarks, kPicks);
    // Single and chain dimensions have separate edit calls, and each returns null for the other's
    // kind. The last check of this test covers the opposite direction.
    EXPECT_EQ(m_doc.EditDimension(pChain, attr, D(0, 30), D(0, 30), "x", 0, kPi / 2, 0, 0, 0, nullptr), nullptr) << "a chain";
    CDR2D_Dimension* pMoved = m_doc.EditChainDimension(pChain, attr, D(0, 30), 0, kPi / 2, Texts({"10", "15"}), nullptr);
    ASSERT_NE(pMoved, nullptr);
    CDR2D_PtrArray texts;
    pMoved->GetTexts(&texts);
    ASSERT_EQ(texts.GetSize(), 2);
    EXPECT_EQ(texts.GetAt(0), "10");
    EXPECT_EQ(m_doc.EditChainDimension(pDim, attr, D(0, 30), 0, kPi / 2, Texts({"31"}), nullptr), nullptr) << "a single dimension";
}

TEST_F(DimensionOperationsTest, NewPointsAndReplacements)
{
    CDR2D_Dimension* pDim = Linear(100, 0);
    CDR2D_Dimension* pChain = m_doc.EditDimensionPoints(pDim, Points({{0, 0}, {40, 0}, {100, 0}}), D(0, 40),
                                                        Texts({"40", "60"}), nullptr);
    // Success shows as a pointer different from the one passed in. On failure the old dimension is
    // returned, not null, so a null check would miss it.
    ASSERT_NE(pChain, pDim);
    EXPECT_EQ(pChain->GetDimKind(), CDR2D_Dimension::kContinuous);
    EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*> {pChain});
    EXPECT_EQ(m_doc.EditDimensionPoints(pChain, Points({{0, 0}}), D(0, 40), Texts({}), nullptr), pChain)
        << "the old one when the new one cannot be made";

    // Constructing a dimension on a layer does not enter it into the drawing; the list two lines
    // down still holds the chain alone.
    auto* pOther = new CDR2D_Dimension(m_layer);
    // With no replacements the call reports 0 and must keep the old dimension, or the user's work
    // would vanish with nothing in its place.
    EXPECT_EQ(ReplaceDimensionsOperation(m_doc, 37595, {pChain}, {}, nullptr), 0);
    EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*> {pChain});
    ASSERT_EQ(pOther->CreateLinear({0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {0, 5, 0}, "5", 0, kPi / 2, 0, 5, 5, 1, 1, 0), 1);
    EXPECT_EQ(ReplaceDimensionsOperation(m_doc, 37595, {pChain}, {pOther}, nullptr), 1);
    EXPECT_EQ(Dimensions(), std::vector<CDR2D_Dimension*> {pOther});
}

std::vector<double> Xs(const DimensionChainPoints& chain)
{
    // The x values are enough, since the chains compared here run horizontally.
    std::vector<double> xs;
    for (const Geo2dPoint& p : chain.points) xs.push_back(p.x);
    return xs;
}
std::vector<CString> MemberTexts(const CDR2D_Dimension& dimension)
{
    CDR2D_PtrArray texts;
    dimension.GetTexts(&texts);
    std::vector<CString> out;
    for (int i = 0; i < texts.GetSize(); ++i) out.push_back(texts.GetAt(i));
    return out;
}

TEST_F(DimensionOperationsTest, PointsAddedToALinearDimensionMakeASeries)
{
    // A point inside splits the length: 40 within 0 to 100 gives 40 and 60. A point outside adds a
    // member at that end: -30 gives 30 and 100, 130 gives 100 and 30. The differing y values do
    // not affect the lengths.
    const struct {
        double x, y;
        std::vector<double> xs;
        std::vector<CString> texts;
    } cases[] = {
        {40, 20, {0, 40, 100}, {"40", "60"}},
        {-30, 5, {-30, 0, 100}, {"30", "100"}},
        {130, 0, {0, 100, 130}, {"100", "30"}},
    };
    for (const auto& test : cases) {
        CDR2D_Dimension* pDim =
            m_doc.AddLinearDimension(D(0, 0), D(100, 0), D(50, 20), D(50, 20), "100", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
        ASSERT_NE(pDim, nullptr);
        DimensionChainPoints chain;
        ASSERT_TRUE(ReadDimensionChain(*pDim, &chain));
        // The chain is changed in place: the point goes in by its position along the line, and the
        // formatter made from the dimension writes the texts for the new lengths.
        AddChainPoint(chain, {test.x, test.y, 0}, DimensionChainValueText(*pDim, 1.0));
        EXPECT_EQ(Xs(chain), test.xs) << test.x;
        EXPECT_EQ(chain.texts, test.texts) << test.x;

        CDR2D_DisplayPointArray points;
        for (const Geo2dPoint& p : chain.points) points.Add(D(p.x, p.y));
        CDR2D_PtrArray texts;
        for (const CString& text : chain.texts) texts.Add(text);
        CDR2D_Dimension* pSeries =
            m_doc.EditDimensionPoints(pDim, points, D(chain.linePoint.x, chain.linePoint.y), texts, nullptr);
        ASSERT_NE(pSeries, pDim);
        EXPECT_EQ(pSeries->GetDimKind(), CDR2D_Dimension::kContinuous);
        EXPECT_EQ(MemberTexts(*pSeries), test.texts);
        // Takes the series out again before the next case adds its own dimension.
        Kernel().RemoveEntity(pSeries, 1);
    }
}

TEST_F(DimensionOperationsTest, RemovedMembersMergeOrDropAtTheEnds)
{
    CDR2D_Dimension* pChain = m_doc.AddContinuedDimension(Points({{0, 0}, {10, 0}, {25, 0}, {40, 0}}), D(0, 20),
                                                          Texts({"10", "15", "15"}), 0, kPi / 2, kMarks, kPicks);
    ASSERT_NE(pChain, nullptr);
    // Members count from 0. In these cases removal drops the member's start point if nearStart is
    // set, otherwise its end point. Member 1 loses 25, leaving 10 to 40, so "15" and "15" become
    // "30". Member 0 loses 10 and grows to 25, or loses 0 and simply disappears.
    const struct {
        const char* name;
        int member;
        bool nearStart;
        std::vector<double> xs;
        std::vector<CString> texts;
    } cases[] = {
        {"the second merges with the third", 1, false, {0, 10, 40}, {"10", "30"}},
        {"the last", 2, false, {0, 10, 25}, {"10", "15"}},
        {"the first near its start", 0, true, {10, 25, 40}, {"15", "15"}},
        {"the first near its end merges", 0, false, {0, 25, 40}, {"25", "15"}},
    };
    for (const auto& test : cases) {
        DimensionChainPoints chain;
        // Read afresh for each case, because removal alters this copy of the chain; the dimension
        // in the drawing stays as it was.
        ASSERT_TRUE(ReadDimensionChain(*pChain, &chain));
        RemoveChainMember(chain, test.member, test.nearStart, DimensionChainValueText(*pChain, 1.0));
        EXPECT_EQ(Xs(chain), test.xs) << test.name;
        EXPECT_EQ(chain.texts, test.texts) << test.name;
    }

    // The lines of the members tell their places; a line of another dimension none.
    std::vector<int> places;
    bool nearStart = false;
    for (CDR2D_Entity* pChild : pChain->GetChildren()) {
        auto* pMember = dynamic_cast<CDR2D_Dimension*>(pChild);
        ASSERT_NE(pMember, nullptr);
        // Finds the member from a line belonging to it, and reports through the flag which end
        // that line is nearer to. These are the two inputs that RemoveChainMember needs.
        places.push_back(ChainMemberOfLine(*pChain, *pMember->GetStartLeg(), &nearStart));
        EXPECT_TRUE(nearStart) << "the start leg ends at the member's start";
    }
    EXPECT_EQ(places, (std::vector<int> {0, 1, 2}));
    CDR2D_Dimension* pOther = Linear();
    EXPECT_EQ(ChainMemberOfLine(*pChain, *pOther->GetDimLine(), &nearStart), -1);
    DimensionChainPoints chain;
    EXPECT_FALSE(ReadDimensionChain(*m_doc.AddRadiusDimension(D(0, 0), D(5, 0), D(3, 0), D(3, 0), "R5", 0, 5, 0), &chain))
        << "a radius has no chain";
}

TEST(DimensionAttributeMerge, MixedFieldsAndWhatEachDimensionKeeps)
{
    // Plain attribute records are enough here, so no drawing or fixture is involved. "live" stands
    // for the current settings, which the sheet shows where the dimensions disagree.
    tagDimAttr live, first, second;
    live.StrHeight = 5.0;
    first.StrHeight = 3.0;
    second.StrHeight = 3.0000005;
    second.Bold = 1;
    second.EndMarkType = 2;
    tagDimAttr sheet;
    DimAttrApply apply;
    // A flag of 1 means the dimensions agree and the sheet's value will be applied; 0 means mixed.
    // The heights differ by 0.0000005, which counts as equal, and the sheet takes the first one's
    // 3.0.
    MarkMixedAttributes(first, {second}, live, &sheet, &apply);
    EXPECT_EQ(apply.StrHeight, 1) << "within 1e-6";
    EXPECT_DOUBLE_EQ(sheet.StrHeight, 3.0);
    // Bold shows its mixed state in the value itself: 2 stands beside the plain 0 and 1.
    EXPECT_EQ(sheet.Bold, 2);
    EXPECT_EQ(apply.EndMarkType, 0);
    EXPECT_EQ(sheet.EndMarkType, live.EndMarkType);

    // A difference of 0.1 is well past the tolerance, so the height becomes mixed.
    second.StrHeight = 3.1;
    MarkMixedAttributes(first, {second}, live, &sheet, &apply);
    EXPECT_EQ(apply.StrHeight, 0);
    EXPECT_DOUBLE_EQ(sheet.StrHeight, 5.0) << "the live height shown";

    // Confirmed as opened, with the width changed: each keeps its height, bold flag and end marks.
    sheet.StrWidth = 2.5;
    for (const tagDimAttr* own : {&first, &second}) {
        // The height shown is 5.0, yet each must keep its own 3.0 or 3.1, because the flag is 0.
        // The width was equal in both, so the edited 2.5 reaches both.
        const tagDimAttr merged = MergedAttributes(*own, sheet, apply);
        EXPECT_DOUBLE_EQ(merged.StrHeight, own->StrHeight);
        EXPECT_EQ(merged.Bold, own->Bold);
        EXPECT_EQ(merged.EndMarkType, own->EndMarkType);
        EXPECT_DOUBLE_EQ(merged.StrWidth, 2.5);
    }
    // The flags are the same as before; changing the sheet's value from 2 to 1 is what makes bold
    // apply.
    sheet.Bold = 1;
    EXPECT_EQ(MergedAttributes(first, sheet, apply).Bold, 1) << "set: all bold";
}

TEST_F(DimensionOperationsTest, AttributesOfTheDimensionsPickedAndInPickedGroupsChangeInOneStep)
{
    CDR2D_Dimension* pFirst = nullptr;
    CDR2D_Dimension* pSecond = nullptr;
    CDR2D_Group* pGroup = nullptr;
    CDR2D_Line* pLine = nullptr;
    Step([&] {
        pFirst = Linear();
        pSecond = Linear(60, 0);
        pLine = new CDR2D_Line(m_layer);
        const Geo2dPoint a {0, -10, 0}, b {10, -10, 0};
        pLine->Set(&a, &b, 0, 1);
        Kernel().AddEntity(pLine, 0);
        pGroup = new CDR2D_Group;
        // The list type is spelled out because the three pointers have different types, from which
        // the compiler could not deduce a common one.
        for (CDR2D_Entity* pChild : std::initializer_list<CDR2D_Entity*> {pFirst, pSecond, pLine}) pGroup->AddChild(pChild);
        Kernel().AddEntity(pGroup, 0);
    });
    // The group is searched for dimensions, and the line is met twice, inside the group and picked
    // directly, without becoming a target.
    const std::vector<CDR2D_Dimension*> targets = DimensionTargets({pGroup, pLine});
    ASSERT_EQ(targets, (std::vector<CDR2D_Dimension*> {pFirst, pSecond})) << "the line passed over";
    tagDimAttr edited;
    pFirst->GetAttributes(&edited);
    edited.StrHeight = 7;
    // Called outside Step: the operation makes its own history step. The default flags let the new
    // height through to both dimensions.
    ASSERT_EQ(ChangeDimensionAttributes(m_doc, 37595, targets, edited, DimAttrApply {}, nullptr), 1);
    // Listed again because the change puts new objects in place of pFirst and pSecond.
    const auto changed = Dimensions();
    ASSERT_EQ(changed.size(), 2u);
    for (CDR2D_Dimension* pDim : changed) {
        tagDimAttr attr;
        pDim->GetAttributes(&attr);
        EXPECT_DOUBLE_EQ(attr.StrHeight, 7);
        EXPECT_EQ(pDim->GetOwnerGroup(), pGroup) << "in the group the old one stood in";
    }
    // One Undo restores both dimensions, which shows that the two replacements share a single
    // step.
    EXPECT_EQ(Kernel().Undo(nullptr), 1);
    EXPECT_EQ(Dimensions(), (std::vector<CDR2D_Dimension*> {pFirst, pSecond}));
}

TEST(DimensionValueText, DecimalsZerosAndCommas)
{
    // Zero suppression drops trailing decimal zeros, and the point too if nothing follows it:
    // 30.00 becomes "30", 1234.50 becomes "1,234.5". It must leave whole digits alone, so 20 with
    // no decimals stays "20" and 0.13 keeps its leading zero. 0.126 shows rounding, not cutting
    // off.
    const struct {
        double value;
        int colPoint, zeroSuppress, comma;
        const char* text;
    } cases[] = {
        {30, 2, 1, 0, "30"},
        {1234.5, 2, 1, 1, "1,234.5"},
        {1234.5, 2, 0, 1, "1,234.50"},
        {1234.5, 2, 0, 0, "1234.50"},
        {0.126, 2, 1, 0, "0.13"},
        {8.66025, 2, 1, 0, "8.66"},
        {20, 0, 1, 1, "20"},
    };
    for (const auto& test : cases) {
        tagDimAttr attr;
        attr.ColPoint = test.colPoint;
        attr.ZeroSuppress = test.zeroSuppress;
        attr.Comma = test.comma;
        EXPECT_EQ(DimensionValueText(test.value, attr), test.text) << test.value;
    }
}

}   // namespace
