/*
 * Edits are run as named steps on a small drawing, undone and redone, and the store and its
 * display list are compared with snapshots taken before and after. SetHistoryMark opens a step,
 * the edit fills it, and CloseHistoryMark ends it before Undo or Redo is called. Steps refer to
 * entities and layers by pointer, so an undone or deleted object has to stay alive while a step
 * could bring it back. Classes that count their destructions show when an object is really
 * deleted. The first step of a drawing is a marker that undo stops at.
 */
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "CDR2D_History.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A point that counts its destructions, to follow who deletes what.
int g_nPointsDeleted = 0;

class CountedPoint : public CDR2D_Point {
public:
    explicit CountedPoint(CDR2D_Layer* pLayer, double x = 0.0) : CDR2D_Point(pLayer)
    {
        // The x value tells several points of a test apart in a debugger, while the checks go by
        // the count of destructions.
        const Geo2dPoint at {x, 0.0, 0.0};
        SetPoint(&at);
    }
    ~CountedPoint() override { ++g_nPointsDeleted; }
};

// No test sets this back to 0. Its one user compares it with the value before each case, so the
// order in which the tests run does not matter.
int g_nLayersDeleted = 0;

class CountedLayer : public CDR2D_Layer {
public:
    // Number 5 is free in Drawing, whose draw layers are 0 and 1, so adding this layer does not
    // clash with them.
    CountedLayer() : CDR2D_Layer(5, "counted", 0) {}
    ~CountedLayer() override { ++g_nLayersDeleted; }
};

struct EntityState {
    int live = 0;
    CDR2D_Group* pOwner = nullptr;
    bool operator==(const EntityState&) const = default;
};

// Everything of a store that undo and redo must put back. Entities that come back are appended, so the
// entities and primitives are compared without their order.
struct StoreState {
    // The key is the address, so undo has to bring back the very same object. An equal copy at
    // another address would make two states differ.
    std::map<CDR2D_Entity*, EntityState> entities;
    std::vector<CDR2D_Layer*> drawLayers;
    std::vector<CDR2D_Layer*> guideLayers;
    // The flags and the colours follow the order of the draw layers and then the guide layers.
    // Together with the two layer lists, which are compared in order, each value is tied to its
    // layer.
    std::vector<int> inUse;
    std::vector<COLORREF> colors;
    CDR2D_Layer* pCurrent = nullptr;
    CDR2D_Layer* pCurrentGuide = nullptr;
    std::set<CDR2D_DisplayPrim*> prims;

    bool operator==(const StoreState&) const = default;
};

StoreState StateOf(const CDR2D_Kernel& kernel, const CDR2D_DisplayList& list)
{
    StoreState state;
    // The owner is recorded along with the live flag, so an undo that restores an entity but
    // leaves it tied to the wrong group is noticed.
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        state.entities[pEntity] = EntityState {pEntity->IsLive(), pEntity->GetOwnerGroup()};
    state.drawLayers = kernel.GetDrawLayers();
    state.guideLayers = kernel.GetGuideLayers();
    for (const auto* pList : {&state.drawLayers, &state.guideLayers}) {
        for (CDR2D_Layer* pLayer : *pList) {
            state.inUse.push_back(pLayer->IsInUse());
            state.colors.push_back(pLayer->GetColor());
        }
    }
    state.pCurrent = kernel.GetCurrentLayer();
    state.pCurrentGuide = kernel.GetCurrentGuideLayer();
    state.prims.insert(list.GetPrims().begin(), list.GetPrims().end());
    return state;
}

CDR2D_Line* MakeLine(CDR2D_Layer* pLayer, double x0, double y0, double x1, double y1)
{
    auto* pLine = new CDR2D_Line(pLayer);
    const Geo2dPoint start {x0, y0, 0.0};
    const Geo2dPoint end {x1, y1, 0.0};
    pLine->Set(&start, &end, 0, 1);
    return pLine;
}

// A drawing as the 2D document leaves it after creating it: draw layers 0 and 1, one guide layer, two
// lines on layer 0 in the store and the view, and the closed marker step "新規作成".
struct Drawing {
    Drawing()
    {
        m_pLayer0 = new CDR2D_Layer(0, "base", 0x000000);
        m_pLayer1 = new CDR2D_Layer(1, "detail", 0x0000FF);
        m_pGuide = new CDR2D_Layer(int(0x80000001u), "補助線1", 0xFF0000);
        // The marker step is opened before anything is added, so the whole set-up lies inside it.
        // Later steps can be undone down to this one, where Undo answers 0. A further Undo answers
        // -1.
        m_kernel.SetHistoryMark(DR2D_HISTORY_NEW);
        m_kernel.AddDrawLayer(m_pLayer0, 1);
        m_kernel.AddDrawLayer(m_pLayer1, 1);
        m_kernel.AddGuideLayer(m_pGuide, 1);
        m_kernel.SetCurrentLayer(m_pLayer0);
        m_kernel.SetCurrentGuideLayer(m_pGuide);
        m_pLineA = MakeLine(m_pLayer0, 0, 0, 10, 0);
        m_pLineB = MakeLine(m_pLayer0, 0, 5, 10, 5);
        // The layers are already in the store when the lines join it, and both lines are also
        // given primitives in the list, which the group tests below rely on.
        for (CDR2D_Line* pLine : {m_pLineA, m_pLineB}) {
            pLine->AddToKernel(&m_kernel, 1);
            pLine->AddToDisplayList(&m_list);
        }
        m_kernel.CloseHistoryMark();
    }

    // Runs an edit as one named step, as the 2D document does.
    void Step(const char* name, const std::function<void()>& edit)
    {
        // The edit runs between opening and closing, so it may call GetCurrentHistory to reach the
        // step it belongs to.
        m_kernel.SetHistoryMark(name);
        edit();
        m_kernel.CloseHistoryMark();
    }

    void Add(CDR2D_Entity* pEntity)
    {
        // With 0 as the second argument the open step lists the entity, which the checks on
        // GetAddedEntities need.
        pEntity->AddToKernel(&m_kernel, 0);
        pEntity->AddToDisplayList(&m_list);
    }

    void Remove(CDR2D_Entity* pEntity)
    {
        // The display list comes first, because leaving the store can delete the entity at once
        // when the same step added it. In the other order the second call could be made on a
        // deleted object.
        pEntity->RemoveFromDisplayList(&m_list);
        pEntity->RemoveFromKernel(&m_kernel, 0);
    }

    StoreState State() const { return StateOf(m_kernel, m_list); }

    CDR2D_DisplayList m_list;   // outlives the store, as the views do
    // Members are destroyed in reverse order of declaration, so the kernel goes before m_list.
    // Keep the two in this order.
    CDR2D_Kernel m_kernel;
    CDR2D_Layer* m_pLayer0 = nullptr;
    CDR2D_Layer* m_pLayer1 = nullptr;
    CDR2D_Layer* m_pGuide = nullptr;
    CDR2D_Line* m_pLineA = nullptr;
    CDR2D_Line* m_pLineB = nullptr;
};

// Each TEST_F gets a newly built drawing through the base class. The table tests use plain TEST
// and make a Drawing for each case instead.
class HistoryTest : public testing::Test, protected Drawing {};

TEST(History, UndoAndRedoRestoreTheStoreExactly)
{
    const struct {
        const char* name;
        std::function<void(Drawing&)> edit;
    } cases[] = {
        {"add", [](Drawing& d) { d.Add(MakeLine(d.m_pLayer1, 1, 1, 2, 2)); }},
        {"delete", [](Drawing& d) { d.Remove(d.m_pLineA); }},
        {"move",
         [](Drawing& d) {
             // An entity is not changed in place. A changed clone is added and the original is
             // removed, so the step can restore the old position just by exchanging the two
             // objects.
             CDR2D_Entity* pMoved = d.m_pLineB->Clone();
             const Geo2dVector offset {3.0, 4.0, 0.0};
             pMoved->Move(&offset);
             d.Remove(d.m_pLineB);
             d.Add(pMoved);
         }},
        {"move to another layer",
         [](Drawing& d) {
             CDR2D_Entity* pCopy = d.m_pLineA->Clone();
             pCopy->SetLayer(d.m_pLayer1);
             d.Remove(d.m_pLineA);
             d.Add(pCopy);
         }},
        {"new current layer",
         [](Drawing& d) {
             auto* pLayer = new CDR2D_Layer(4, "new", 0x00FF00);
             d.m_kernel.AddDrawLayer(pLayer, 0);
             // Undo has two things to put back here: the layer must leave the list, and the
             // current layer must be m_pLayer0 again and not the one taken out.
             d.m_kernel.SetCurrentLayer(pLayer);
         }},
        {"remove a layer with its entities",
         [](Drawing& d) {
             // Another layer becomes current before layer 0 goes, so the current layer is not a
             // removed one. The lines then leave the display list before
             // RemoveEntitiesOfRemovedLayers takes them out of the store.
             d.m_kernel.SetCurrentLayer(d.m_pLayer1);
             d.m_kernel.RemoveDrawLayer(d.m_pLayer0, 0);
             for (CDR2D_Line* pLine : {d.m_pLineA, d.m_pLineB}) pLine->RemoveFromDisplayList(&d.m_list);
             d.m_kernel.RemoveEntitiesOfRemovedLayers();
         }},
        {"remove the guide layer",
         [](Drawing& d) {
             d.m_kernel.RemoveGuideLayer(d.m_pGuide, 0);
             d.m_kernel.SetCurrentGuideLayer(nullptr);
         }},
        {"layer colour",
         [](Drawing& d) {
             // A layer is changed in place, so its address tells nothing about the change. The
             // step gets one copy from before the change and one from after it, which means
             // pBefore has to be filled before SetColor runs. The call has to happen inside the
             // step, as it goes to the current history.
             auto* pBefore = new CDR2D_Layer;
             pBefore->CopyFrom(*d.m_pLayer1);
             d.m_pLayer1->SetColor(0x123456);
             auto* pAfter = new CDR2D_Layer;
             pAfter->CopyFrom(*d.m_pLayer1);
             d.m_kernel.GetCurrentHistory()->SetChangedLayer(d.m_pLayer1, pBefore, pAfter);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        const StoreState before = d.State();
        d.Step(c.name, [&] { c.edit(d); });
        const StoreState after = d.State();
        // An edit that changed nothing would pass every comparison below, so such a case is
        // stopped here.
        ASSERT_NE(before, after);

        EXPECT_EQ(d.m_kernel.Undo(&d.m_list), 0) << "back at the marker step";
        EXPECT_EQ(d.State(), before);
        EXPECT_EQ(d.m_kernel.Redo(&d.m_list), 1);
        EXPECT_EQ(d.State(), after);
        // The second undo shows that a redone step can be taken back again and that the redo has
        // not altered what the step remembers.
        EXPECT_EQ(d.m_kernel.Undo(&d.m_list), 0);
        EXPECT_EQ(d.State(), before);
    }
}

TEST_F(HistoryTest, StepsAreTakenBackOneByOneInReverse)
{
    const StoreState start = State();
    Step("delete", [&] { Remove(m_pLineA); });
    const StoreState afterDelete = State();
    Step("add", [&] { Add(MakeLine(m_pLayer1, 1, 1, 2, 2)); });
    const StoreState afterAdd = State();

    CString name;
    ASSERT_EQ(m_kernel.GetUndoName(name), 1);
    EXPECT_EQ(name, "add");
    // Nothing has been undone yet, so there is no step to redo and the answer is 0.
    EXPECT_EQ(m_kernel.GetRedoName(name), 0);

    // After this undo the "delete" step is the last one done, and as it is no marker the answer is
    // 1. The next undo reaches the marker step and answers 0. A caller can use the value to tell
    // whether the drawing is back in its unchanged state.
    EXPECT_EQ(m_kernel.Undo(&m_list), 1);
    EXPECT_EQ(State(), afterDelete);
    ASSERT_EQ(m_kernel.GetUndoName(name), 1);
    EXPECT_EQ(name, "delete");
    ASSERT_EQ(m_kernel.GetRedoName(name), 1);
    EXPECT_EQ(name, "add");

    EXPECT_EQ(m_kernel.Undo(&m_list), 0);
    EXPECT_EQ(State(), start);
    EXPECT_EQ(m_kernel.GetUndoName(name), 0) << "the marker step is not offered";
    EXPECT_EQ(m_kernel.Undo(&m_list), -1) << "the first step cannot be undone";

    EXPECT_EQ(m_kernel.Redo(&m_list), 1);
    EXPECT_EQ(m_kernel.Redo(&m_list), 1);
    EXPECT_EQ(State(), afterAdd);
    EXPECT_EQ(m_kernel.Redo(&m_list), -1);
}

TEST(History, CloseAndUndoAnswerZeroAtMarkerSteps)
{
    // The names of the three marker steps make the close answer 0, and other names give 1. An
    // empty name counts as an ordinary step here, although it is not offered for undo.
    const struct {
        const char* name;
        int closeAnswer;
    } cases[] = {
        {DR2D_HISTORY_NEW, 0},
        {DR2D_HISTORY_READ, 0},
        {DR2D_HISTORY_SAVE, 0},
        {"線分", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        CDR2D_Kernel kernel;
        kernel.SetHistoryMark(c.name);
        EXPECT_EQ(kernel.CloseHistoryMark(), c.closeAnswer) << c.name;
        EXPECT_EQ(kernel.Undo(nullptr), -1) << "a single step cannot be undone: " << c.name;
        CString undoName = "unchanged";
        // A name is offered when the step is no marker and the name is not empty. For "" the close
        // answer is 1, but *c.name is the terminating zero, so 0 is expected.
        EXPECT_EQ(kernel.GetUndoName(undoName), c.closeAnswer == 1 && *c.name ? 1 : 0) << c.name;
    }
}

TEST(History, MarkerStepsDelimitTheUnchangedDrawing)
{
    CDR2D_Kernel kernel;
    auto* pLayer = new CDR2D_Layer(0, "", 0);
    kernel.SetHistoryMark(DR2D_HISTORY_READ);
    kernel.AddDrawLayer(pLayer, 0);
    kernel.CloseHistoryMark();
    EXPECT_EQ(kernel.Undo(nullptr), -1) << "undo right after reading a file";

    // The steps are now read, "first", save and "second", and each of these last three adds one
    // point. The save step holds a real change here, so undoing it has something to take back.
    for (const char* name : {"first", DR2D_HISTORY_SAVE, "second"}) {
        kernel.SetHistoryMark(name);
        (new CDR2D_Point(pLayer))->AddToKernel(&kernel, 0);
        kernel.CloseHistoryMark();
    }
    // Undo takes back "second" and stops at the save marker with 0. After the redo and the same
    // undo again, undoing the save itself lands on "first", an ordinary step, and gives 1. The
    // last undo reaches the read marker and gives 0, with the three points gone from the store.
    EXPECT_EQ(kernel.Undo(nullptr), 0) << "back at the saved drawing";
    CString name;
    EXPECT_EQ(kernel.GetUndoName(name), 0);
    ASSERT_EQ(kernel.GetRedoName(name), 1);
    EXPECT_EQ(name, "second");
    EXPECT_EQ(kernel.Redo(nullptr), 1);
    EXPECT_EQ(kernel.Undo(nullptr), 0);
    EXPECT_EQ(kernel.Undo(nullptr), 1) << "the save step itself is taken back";
    EXPECT_EQ(kernel.Undo(nullptr), 0) << "back at the read drawing";
    EXPECT_EQ(kernel.GetEntities().size(), 0u);
}

TEST_F(HistoryTest, EntityAddedAndRemovedInOneStepIsDeletedAtOnce)
{
    g_nPointsDeleted = 0;
    auto* pPoint = new CountedPoint(m_pLayer0);
    m_kernel.SetHistoryMark("temporary");
    Add(pPoint);
    Remove(pPoint);
    // The step cancels the addition against the removal, so neither list refers to the point and
    // no undo could need it. It is deleted during the step, before the step is closed, and pPoint
    // must not be used after this.
    EXPECT_EQ(g_nPointsDeleted, 1);
    CDR2D_History* pStep = m_kernel.GetCurrentHistory();
    EXPECT_TRUE(pStep->GetAddedEntities().empty());
    EXPECT_TRUE(pStep->GetRemovedEntities().empty());
    m_kernel.CloseHistoryMark();
}

TEST_F(HistoryTest, EntityRemovedAndAddedBackInOneStepIsUnchanged)
{
    m_kernel.SetHistoryMark("put back");
    Remove(m_pLineA);
    // The removed line is still owned by the open step, so the same object can be added again. The
    // two actions cancel and both lists are empty.
    Add(m_pLineA);
    CDR2D_History* pStep = m_kernel.GetCurrentHistory();
    EXPECT_TRUE(pStep->GetAddedEntities().empty());
    EXPECT_TRUE(pStep->GetRemovedEntities().empty());
    m_kernel.CloseHistoryMark();
    const StoreState after = State();
    // The step holds no entity change, so undoing it must leave line A in the store, live and
    // without an owner.
    m_kernel.Undo(&m_list);
    EXPECT_EQ(State().entities, after.entities);
}

TEST_F(HistoryTest, NewStepAfterUndoDeletesTheUndoneSteps)
{
    g_nPointsDeleted = 0;
    Step("one", [&] { Add(new CountedPoint(m_pLayer0, 1)); });
    Step("two", [&] { Add(new CountedPoint(m_pLayer0, 2)); });
    // Both added points leave the store but stay alive, since a redo would need the same objects.
    m_kernel.Undo(&m_list);
    m_kernel.Undo(&m_list);
    EXPECT_EQ(g_nPointsDeleted, 0) << "undone steps keep their entities for redo";

    // A new step ends the chance of redoing "one" and "two", so they are dropped together with the
    // points they own. That makes two deletions, and Redo answers -1 afterwards.
    Step("three", [&] { Remove(m_pLineA); });
    EXPECT_EQ(g_nPointsDeleted, 2);
    EXPECT_EQ(m_kernel.Redo(&m_list), -1);
    CString name;
    ASSERT_EQ(m_kernel.GetUndoName(name), 1);
    EXPECT_EQ(name, "three");
}

TEST_F(HistoryTest, UndoingAGroupReleasesItsMembersAndRedoTakesThemBack)
{
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(m_pLayer0);
    Step("group", [&] {
        pGroup->AddChild(m_pLineA);
        pGroup->AddChild(m_pLineB);
        // The lines are in the drawing already and are just tied to the new group, so the step
        // lists the group alone. Compare the next test, where a new child is listed as well.
        Add(pGroup);
    });
    EXPECT_EQ(m_pLineA->GetOwnerGroup(), pGroup);
    EXPECT_EQ(m_pLineA->GetDisplayPrim()->GetOwnerGroup(), pGroup);
    ASSERT_EQ(m_kernel.GetCurrentHistory()->GetAddedEntities(), CDR2D_EntityList {pGroup})
        << "members already in the drawing are not added again";

    m_kernel.Undo(&m_list);
    // The order can be checked exactly here, as the lines never left the store and the group stood
    // behind them.
    EXPECT_EQ(m_kernel.GetEntities(), (CDR2D_EntityList {m_pLineA, m_pLineB}));
    for (CDR2D_Line* pLine : {m_pLineA, m_pLineB}) {
        // Undo has to clear the owner on the entity and on its primitive, otherwise both would
        // still name a group that is no longer in the drawing.
        EXPECT_TRUE(pLine->IsLive());
        EXPECT_EQ(pLine->GetOwnerGroup(), nullptr);
        EXPECT_EQ(pLine->GetDisplayPrim()->GetOwnerGroup(), nullptr);
    }
    EXPECT_FALSE(m_list.HasPrim(pGroup->GetDisplayPrim()));

    m_kernel.Redo(&m_list);
    for (CDR2D_Line* pLine : {m_pLineA, m_pLineB}) {
        EXPECT_EQ(pLine->GetOwnerGroup(), pGroup);
        EXPECT_EQ(pLine->GetDisplayPrim()->GetOwnerGroup(), pGroup);
    }
    EXPECT_TRUE(m_list.HasPrim(pGroup->GetDisplayPrim()));
}

TEST_F(HistoryTest, UndoingTheDeletionOfAGroupPutsItsMembersBack)
{
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(m_pLayer1);
    auto* pChild = MakeLine(m_pLayer1, 0, 0, 1, 1);
    pGroup->AddChild(pChild);
    Step("make", [&] { Add(pGroup); });
    // The child was not in the drawing, so adding the group brings it in and the step lists it,
    // child before group.
    ASSERT_EQ(m_kernel.GetCurrentHistory()->GetAddedEntities(), (CDR2D_EntityList {pChild, pGroup}));
    const StoreState made = State();

    // Removing the group takes its child out of the store and the display list too. The undo has
    // to restore both entities, the owner link and the primitives, which the comparison with made
    // covers.
    Step("delete", [&] { Remove(pGroup); });
    EXPECT_FALSE(pChild->IsLive());
    EXPECT_FALSE(m_list.HasPrim(pChild->GetDisplayPrim()));

    m_kernel.Undo(&m_list);
    EXPECT_EQ(State(), made);
    EXPECT_EQ(pGroup->GetChildren(), CDR2D_EntityList {pChild});
}

TEST_F(HistoryTest, UndoAndRedoMoveTheCurrentLayers)
{
    auto* pGuide2 = new CDR2D_Layer(int(0x80000002u), "補助線2", 0xC00000);
    // The added guide layer also becomes the current one. Undo therefore has to move the current
    // guide layer back to m_pGuide besides taking pGuide2 out, and redo has to do both again.
    Step("layers", [&] {
        m_kernel.AddGuideLayer(pGuide2, 0);
        m_kernel.SetCurrentLayer(m_pLayer1);
        m_kernel.SetCurrentGuideLayer(pGuide2);
    });
    m_kernel.Undo(&m_list);
    EXPECT_EQ(m_kernel.GetCurrentLayer(), m_pLayer0);
    EXPECT_EQ(m_kernel.GetCurrentGuideLayer(), m_pGuide);
    EXPECT_EQ(m_kernel.GetGuideLayers(), CDR2D_LayerList {m_pGuide}) << "the added guide layer is taken out";
    // The layer has left the list but still exists for the redo, so it may be asked for its state.
    EXPECT_FALSE(pGuide2->IsInUse());
    m_kernel.Redo(&m_list);
    EXPECT_EQ(m_kernel.GetCurrentLayer(), m_pLayer1);
    EXPECT_EQ(m_kernel.GetCurrentGuideLayer(), pGuide2);
    EXPECT_EQ(m_kernel.GetGuideLayers(), (CDR2D_LayerList {m_pGuide, pGuide2}));
}

TEST_F(HistoryTest, LayerAddedAndRemovedInOneStepIsNotPutBack)
{
    auto* pLayer = new CDR2D_Layer(7, "passing", 0);
    Step("passing layer", [&] {
        m_kernel.AddDrawLayer(pLayer, 0);
        m_kernel.RemoveDrawLayer(pLayer, 0);
    });
    // The list is taken after the step, when the layer has already gone again. Neither undo nor
    // redo may bring it back, since it was not in the drawing on either side of the step.
    const CDR2D_LayerList layers = m_kernel.GetDrawLayers();
    m_kernel.Undo(&m_list);
    EXPECT_EQ(m_kernel.GetDrawLayers(), layers);
    m_kernel.Redo(&m_list);
    EXPECT_EQ(m_kernel.GetDrawLayers(), layers);
}

TEST(History, StoreDeletesEveryEntityExactlyOnce)
{
    g_nPointsDeleted = 0;
    int nMade = 0;
    {
        // The list is declared before the kernel, so the kernel is destroyed first at the end of
        // this block. The count is compared after the block, when both are gone.
        CDR2D_DisplayList list;
        CDR2D_Kernel kernel;
        auto* pLayer = new CDR2D_Layer(0, "", 0);
        kernel.SetHistoryMark(DR2D_HISTORY_NEW);
        kernel.AddDrawLayer(pLayer, 0);
        kernel.CloseHistoryMark();
        const auto add = [&](double x) {
            auto* pPoint = new CountedPoint(pLayer, x);
            ++nMade;
            pPoint->AddToKernel(&kernel, 0);
            pPoint->AddToDisplayList(&list);
            return pPoint;
        };
        const auto remove = [&](CDR2D_Entity* pEntity) {
            pEntity->RemoveFromDisplayList(&list);
            pEntity->RemoveFromKernel(&kernel, 0);
        };

        CountedPoint* pKept = nullptr;
        CountedPoint* pDeleted = nullptr;
        kernel.SetHistoryMark("add");
        pKept = add(1);
        pDeleted = add(2);
        add(3);
        kernel.CloseHistoryMark();
        kernel.SetHistoryMark("remove");   // done: owns the removed point
        remove(pDeleted);
        kernel.CloseHistoryMark();
        kernel.SetHistoryMark("remove and add");   // undone: owns the added point
        remove(pKept);
        add(4);
        kernel.CloseHistoryMark();
        // Undoing puts point 1 back into the store and leaves point 4 with the undone step.
        kernel.Undo(&list);
        // Opening a step after an undo drops the undone one, and point 4 goes with it. When the
        // kernel is destroyed, points 1 and 3 are in the store, point 2 belongs to the "remove"
        // step and point 5 to the step still open. Each of the five has one owner, so five
        // deletions are expected.
        kernel.SetHistoryMark("open");   // closed only by the destructor's rule
        add(5);
    }
    EXPECT_EQ(g_nPointsDeleted, nMade);
}

// One object moved in and out of the drawing by several steps: a point, or a draw layer.
struct Mover {
    const char* name;
    // Returns a new heap object that is not yet in the drawing. Its real type must match the casts
    // in the other functions of the same entry.
    std::function<CObject*(Drawing&)> make;
    std::function<void(Drawing&, CObject*)> add;
    std::function<void(Drawing&, CObject*)> remove;
    std::function<bool(const Drawing&, CObject*)> inDrawing;
    // Points at the counter instead of holding a value, so the test can read it before, during and
    // after a case.
    const int* pDeletions;
};

const Mover kMovers[] = {
    {"entity", [](Drawing& d) -> CObject* { return new CountedPoint(d.m_pLayer0); },
     [](Drawing& d, CObject* p) { d.Add(static_cast<CDR2D_Entity*>(p)); },
     [](Drawing& d, CObject* p) { d.Remove(static_cast<CDR2D_Entity*>(p)); },
     [](const Drawing& d, CObject* p) {
         // The list holds entity pointers and p is a CObject pointer. Each element is converted to
         // the base for the comparison, so the object is looked up by identity.
         const CDR2D_EntityList& list = d.m_kernel.GetEntities();
         return std::find(list.begin(), list.end(), p) != list.end();
     },
     &g_nPointsDeleted},
    {"layer", [](Drawing&) -> CObject* { return new CountedLayer; },
     [](Drawing& d, CObject* p) { d.m_kernel.AddDrawLayer(static_cast<CDR2D_Layer*>(p), 0); },
     [](Drawing& d, CObject* p) { d.m_kernel.RemoveDrawLayer(static_cast<CDR2D_Layer*>(p), 0); },
     [](const Drawing& d, CObject* p) {
         const CDR2D_LayerList& list = d.m_kernel.GetDrawLayers();
         return std::find(list.begin(), list.end(), p) != list.end();
     },
     &g_nLayersDeleted},
};

// An object added, deleted and put back by three steps is referred to by several steps at once; whatever
// undo, redo and new steps follow, it stays alive while a step may bring it back and is deleted once.
TEST(History, ObjectPutBackByALaterStepIsDeletedOnce)
{
    // After the three steps the object is listed as added by the first and third and as removed by
    // the second. In the case with "other", the undone "put back" step is dropped by the new step.
    // The object must survive this, because the next two undos take back "other" and then the
    // deletion, which puts it into the drawing again.
    const struct {
        const char* name;
        bool deleteAgain;   // the third step puts the object back and deletes it again
        std::function<void(Drawing&)> then;
        bool inDrawing;   // where the object is before the store goes
    } cases[] = {
        {"destroyed at once", false, [](Drawing&) {}, true},
        {"all undone", false,
         [](Drawing& d) {
             for (int i = 0; i < 3; ++i) d.m_kernel.Undo(&d.m_list);
         },
         false},
        {"all undone and redone", false,
         [](Drawing& d) {
             for (int i = 0; i < 3; ++i) d.m_kernel.Undo(&d.m_list);
             for (int i = 0; i < 3; ++i) d.m_kernel.Redo(&d.m_list);
         },
         true},
        {"put back undone, then a new step, then the deletion undone", false,
         [](Drawing& d) {
             d.m_kernel.Undo(&d.m_list);
             d.Step("other", [&] { d.Remove(d.m_pLineA); });
             d.m_kernel.Undo(&d.m_list);
             d.m_kernel.Undo(&d.m_list);
         },
         true},
        {"put back and deleted again in one step, then both deletions undone", true,
         [](Drawing& d) {
             // The third step starts and ends with the object outside the drawing, so undoing it
             // changes nothing about that. Undoing the "delete" step is what brings the object
             // back.
             d.m_kernel.Undo(&d.m_list);
             d.m_kernel.Undo(&d.m_list);
         },
         true},
        {"put back and deleted again in one step, all undone and redone", true,
         [](Drawing& d) {
             for (int i = 0; i < 3; ++i) d.m_kernel.Undo(&d.m_list);
             for (int i = 0; i < 3; ++i) d.m_kernel.Redo(&d.m_list);
         },
         false},
    };
    for (const Mover& mover : kMovers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mover.name) + ": " + c.name);
            // The counters carry over from case to case and from other tests, so each case
            // measures the difference from this value.
            const int nDeletionsBefore = *mover.pDeletions;
            {
                Drawing d;
                CObject* pObject = mover.make(d);
                d.Step("add", [&] { mover.add(d, pObject); });
                d.Step("delete", [&] { mover.remove(d, pObject); });
                d.Step("put back", [&] {
                    mover.add(d, pObject);
                    // Here, unlike for an entity added and removed in one step, the object must
                    // not be deleted, since the two earlier steps still refer to it.
                    if (c.deleteAgain) mover.remove(d, pObject);
                });
                c.then(d);
                EXPECT_EQ(mover.inDrawing(d, pObject), c.inDrawing);
                EXPECT_EQ(*mover.pDeletions, nDeletionsBefore) << "deleted while a step may bring it back";
            }
            // The drawing has been destroyed at the end of the block. One deletion is right
            // wherever the object stood: 0 would be a leak, and 2 would mean that two steps, or a
            // step and the store, both took it as their own.
            EXPECT_EQ(*mover.pDeletions, nDeletionsBefore + 1);
        }
    }
}

}  // namespace
