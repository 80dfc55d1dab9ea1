// A drawing with a dimension of every kind, a leader and balloons through the drawing file and the native
// archive; what a save leaves out; annotations rebuilt in a store, with undo and redo.
#include "AnnotationTesting.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Dimension.h"
#include "CDR2D_History.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "2D/DrawingFile.h"
#include "EntityTesting.h"
#include "2D/NativeArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace entitytest;
using namespace annotationtest;

namespace {

// The annotation has to be built before it comes here. From AddToKernel on the kernel holds it and
// deletes it in its destructor, so the tests don't.
template <class Annotation>
Annotation* Add(CDR2D_Kernel& kernel, Annotation* pAnnotation)
{
    EXPECT_FALSE(pAnnotation->GetChildren().empty());
    pAnnotation->AddToKernel(&kernel, 1);
    return pAnnotation;
}

// A build that doesn't answer 1 is reported, yet the dimension is still returned, so the caller's
// loop goes on to the other kinds.
CDR2D_Dimension* NewDimension(CDR2D_Layer* pLayer, const std::function<int(CDR2D_Dimension&)>& build)
{
    auto* pDimension = new CDR2D_Dimension(pLayer);
    EXPECT_EQ(build(*pDimension), 1);
    return pDimension;
}

// Puts nine dimensions, a leader and two balloons on layer 3, which makes 12 entities without an
// owner group; their members come on top. ExpectSameAnnotations depends on that: it expects layer
// 3 and no other kinds at the top level.
void FillAnnotations(Store& store)
{
    CDR2D_Kernel& kernel = store.kernel;
    CDR2D_Layer* pLayer = store.pLayer3;
    // The texts are given by hand and match the points: 0 to 30 reads "30", -10 to 10 reads "φ20".
    // Of the two CreateRound calls, the first has its third point 20 away from its first, beyond
    // the 10 to the second point; the other has it about 4.5 away, within that distance.
    const std::vector<std::function<int(CDR2D_Dimension&)>> builds = {
        [](CDR2D_Dimension& d) {
            return d.CreateLinear(P(0, 0), P(30, 0), P(10, 10), {}, "30", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
        },
        [](CDR2D_Dimension& d) {
            return d.CreateDiameter(P(-10, 40), P(10, 40), P(0, 60), {}, "φ20", 0, kPi / 2, 0, 4, 4, 1, 1, 0);
        },
        [](CDR2D_Dimension& d) { return d.CreateRadius(P(50, 0), P(60, 0), P(54, 3), {}, "R10", 0, 5, 0); },
        [](CDR2D_Dimension& d) { return d.CreateRound(P(80, 0), P(90, 0), P(100, 0), {}, "R10", 0, 0, 3, 0); },
        [](CDR2D_Dimension& d) { return d.CreateRound(P(80, 40), P(90, 40), P(84, 42), {}, "R10", 0, 0, 3, 0); },
        [](CDR2D_Dimension& d) { return d.CreateChamfer(P(0, 80), P(10, 90), {}, "C2", 0, 2); },
        [](CDR2D_Dimension& d) {
            return d.CreateAngular(P(50, 50), P(60, 50), P(50, 60), P(70, 70), {}, "90°", 0, 0, 5, 5, 1, 1, 0);
        },
        [](CDR2D_Dimension& d) {
            CDR2D_PointArray points;
            for (double x : {0.0, 10.0, 30.0}) points.Add(P(x, -40));
            CDR2D_PtrArray texts;
            // Three points make two texts, each the distance between neighbours: 10 - 0 and 30 -
            // 10.
            texts.Add("10");
            texts.Add("20");
            return d.CreateContinuous(&points, P(0, -30), &texts, 0, kPi / 2, 5, 5, 7, 1, 1, 1);
        },
        [](CDR2D_Dimension& d) {
            CDR2D_PointArray points;
            for (double x : {0.0, 10.0, 30.0}) points.Add(P(x, -80));
            CDR2D_PtrArray texts;
            // The spacing is that of the continuous chain, but both texts are measured from the
            // first point: 10 - 0 and 30 - 0.
            texts.Add("10");
            texts.Add("30");
            return d.CreateParallel(&points, P(0, -70), &texts, 0, kPi / 2, 10, 5, 5, 5, 1, 1, 1);
        },
    };
    for (const auto& build : builds) Add(kernel, NewDimension(pLayer, build));
    auto* pLeader = new CDR2D_Leader(pLayer);
    pLeader->Build(P(100, 100), P(110, 110), P(130, 110), P(112, 111), "御影石", 4);
    Add(kernel, pLeader);
    auto* pCircle = new CDR2D_Balloon(pLayer);
    pCircle->Build(P(150, 100), P(163, 100), 5, "1", 5, CDR2D_Balloon::kCircle);
    Add(kernel, pCircle);
    auto* pHexagon = new CDR2D_Balloon(pLayer);
    pHexagon->Build(P(150, 150), P(170, 160), 5, "2", 1, CDR2D_Balloon::kLongHexagon);
    Add(kernel, pHexagon);
}

// The store lists group members beside their groups. Leaving out those with an owner keeps the
// annotations in store order, so two drawings can be compared index by index.
std::vector<const CDR2D_Entity*> TopLevel(const CDR2D_Kernel& kernel)
{
    std::vector<const CDR2D_Entity*> entities;
    for (const CDR2D_Entity* pEntity : kernel.GetEntities())
        if (!pEntity->GetOwnerGroup()) entities.push_back(pEntity);
    return entities;
}

// Counts members at every depth: a group holding three lines and a subgroup of two lines gives 3 +
// (1 + 2) = 6. An entity that isn't a group gives 0.
int Descendants(const CDR2D_Entity& entity)
{
    const auto* pGroup = dynamic_cast<const CDR2D_Group*>(&entity);
    if (!pGroup) return 0;
    int n = 0;
    for (const CDR2D_Entity* pChild : pGroup->GetChildren()) n += 1 + Descendants(*pChild);
    return n;
}

// The kinds, points, texts and members of the annotations read back are those written.
void ExpectSameAnnotations(const CDR2D_Kernel& written, const CDR2D_Kernel& read, double tol)
{
    const auto before = TopLevel(written);
    const auto after = TopLevel(read);
    // The sizes must agree before the loop, which uses one index for both lists. ASSERT leaves
    // this function at once, where EXPECT would go on and could read past the shorter list.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(read.GetEntities().size(), written.GetEntities().size()) << "every member is in the store";
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("entity " + std::to_string(i));
        ASSERT_EQ(after[i]->GetType(), before[i]->GetType());
        EXPECT_EQ(Descendants(*after[i]), Descendants(*before[i]));
        EXPECT_EQ(after[i]->GetLayer()->GetNumber(), 3);
        for (const CDR2D_Entity* pMember : static_cast<const CDR2D_Group*>(after[i])->GetChildren())
            EXPECT_EQ(pMember->GetStore(), &read);
        if (before[i]->GetType() == DR2D_TYPE_DIMENSION) {
            const auto& a = static_cast<const CDR2D_Dimension&>(*before[i]);
            const auto& b = static_cast<const CDR2D_Dimension&>(*after[i]);
            EXPECT_EQ(b.GetDimKind(), a.GetDimKind());
            for (int p = 0; p < 2; ++p) ExpectPoint(b.GetPointAt(p), a.GetPointAt(p).x, a.GetPointAt(p).y, "def", tol);
            CDR2D_PtrArray ta, tb;
            a.GetTexts(&ta);
            b.GetTexts(&tb);
            ASSERT_EQ(tb.GetSize(), ta.GetSize());
            for (int t = 0; t < ta.GetSize(); ++t) EXPECT_EQ(tb.GetAt(t), ta.GetAt(t));
        } else if (before[i]->GetType() == DR2D_TYPE_LEADER) {
            const auto& a = static_cast<const CDR2D_Leader&>(*before[i]);
            const auto& b = static_cast<const CDR2D_Leader&>(*after[i]);
            ExpectPoint(b.GetEndPoint(), a.GetEndPoint().x, a.GetEndPoint().y, "shoulder end", tol);
            EXPECT_EQ(b.GetLeaderText(), a.GetLeaderText());
            EXPECT_EQ(b.GetAttributeBlock().PickUpType, a.GetAttributeBlock().PickUpType);
        } else {
            const auto& a = static_cast<const CDR2D_Balloon&>(*before[i]);
            const auto& b = static_cast<const CDR2D_Balloon&>(*after[i]);
            EXPECT_EQ(b.GetShape(), a.GetShape());
            EXPECT_EQ(b.GetNumber(), a.GetNumber());
            ExpectPoint(b.GetLeaderEnd(), a.GetLeaderEnd().x, a.GetLeaderEnd().y, "leader end", tol);
        }
    }
}

using AnnotationFiles = TempFolderTest;

TEST_F(AnnotationFiles, EveryKindThroughTheDrawingFile)
{
    // Locals are destroyed in reverse order, so the host outlives both stores; the kernel's
    // constructor and destructor each call the current Dr2dHost.
    AnnotationHost host;
    Store store;
    FillAnnotations(store);
    const std::string path = Path("annotations.qdw");
    CString message;
    ASSERT_EQ(WriteQdwFile(path.c_str(), store.kernel, QdwFileForm::compound, {}, message), QdwWriteResult::written)
        << message;
    Store read;
    ASSERT_TRUE(ReadQdwFile(path.c_str(), read.kernel, message)) << message;
    ExpectSameAnnotations(store.kernel, read.kernel, 1e-9);
}

TEST_F(AnnotationFiles, EveryKindThroughTheNativeArchive)
{
    AnnotationHost host;
    Store store;
    FillAnnotations(store);
    const std::string path = Path("annotations.native");
    CString error;
    ASSERT_TRUE(WriteDrawingArchiveFile(path.c_str(), store.kernel, error)) << error;
    // A kernel made here has no layers from a Store, so layer 3, which the comparison looks for,
    // has to come out of the archive. The tolerance of 0.0 below asks for the very same
    // coordinates, where the drawing file is allowed 1e-9.
    CDR2D_Kernel read;
    ASSERT_TRUE(ReadDrawingArchiveFile(path.c_str(), read, error)) << error;
    ExpectSameAnnotations(store.kernel, read, 0.0);
    for (const CDR2D_Entity* pEntity : TopLevel(read)) {
        if (pEntity->GetType() == DR2D_TYPE_DIMENSION) {
            // ExpectSameAnnotations doesn't compare the attribute blocks of dimensions, so one
            // value is checked here.
            EXPECT_EQ(static_cast<const CDR2D_Dimension*>(pEntity)->GetAttributeBlock().MarkArrow, 4.0);
        }
    }
}

// The chain is put together by hand with a line as its only child, without the points and texts
// that CreateContinuous takes. The save still writes a file, leaves out the chain and its line
// together, and names one of each kind in the message.
TEST_F(AnnotationFiles, SaveNamesAChainItCannotWrite)
{
    AnnotationHost host;
    Store store;
    auto* pChain = new CDR2D_Dimension(store.pLayer0);
    pChain->SetDimKind(CDR2D_Dimension::kContinuous);
    auto* pLine = new CDR2D_Line(store.pLayer0);
    const Geo2dPoint a = P(0, 0), b = P(1, 0);
    pLine->Set(&a, &b, 0, 1);
    pChain->AddChild(pLine);
    pChain->AddToKernel(&store.kernel, 1);
    EXPECT_EQ(EntitiesLeftOutOfQdw(store.kernel), (CDR2D_EntityList {pLine, pChain}));
    const std::string path = Path("chain.qdw");
    CString message;
    EXPECT_EQ(WriteQdwFile(path.c_str(), store.kernel, QdwFileForm::plain, {}, message),
              QdwWriteResult::writtenLeavingOut);
    EXPECT_EQ(message, "図面ファイル「" + path + "」を保存しましたが、次の要素は保存できませんでした。\n線分 1、寸法 1");
}

// A rebuild of an annotation in a store replaces its children through the store: the step keeps the old ones,
// undo and redo swap them back and forth, and the store deletes each once.
TEST(AnnotationInAStore, RebuildUndoRedoAndTheStoreGoes)
{
    AnnotationHost host;
    Store store;
    CDR2D_Kernel& kernel = store.kernel;
    // This first step gets index 0, which Undo refuses to go below. The balloon then becomes step
    // 1 and the attribute change step 2.
    kernel.SetHistoryMark(DR2D_HISTORY_NEW);
    kernel.CloseHistoryMark();
    kernel.SetHistoryMark("バルーン");
    auto* pBalloon = new CDR2D_Balloon(store.pLayer0);
    pBalloon->Build(P(0, 0), P(13, 0), 5, "1", 5, CDR2D_Balloon::kCircle);
    pBalloon->AddToKernel(&kernel, 0);
    kernel.CloseHistoryMark();
    // This is a copy, because Rebuild replaces the balloon's own list. The step that removes the
    // old entities keeps them alive, so these pointers stay good after the rebuild.
    const CDR2D_EntityList before = pBalloon->GetChildren();
    const CDR2D_Text* pOldNumber = pBalloon->GetNumberText();

    kernel.SetHistoryMark("属性変更");
    tagBalloonAttr attr;
    pBalloon->GetAttributes(&attr);
    attr.PickUpType = 1;
    pBalloon->SetAttributes(attr);
    pBalloon->Rebuild();
    kernel.CloseHistoryMark();
    const CDR2D_EntityList after = pBalloon->GetChildren();
    const auto listed = [&kernel](const CDR2D_Entity* p) {
        const auto& all = kernel.GetEntities();
        return std::find(all.begin(), all.end(), p) != all.end();
    };
    ASSERT_EQ(after.size(), 4u);
    for (const CDR2D_Entity* pChild : after) EXPECT_TRUE(listed(pChild));
    for (const CDR2D_Entity* pChild : before) EXPECT_FALSE(listed(pChild)) << "the old children left the store";
    // These are the balloon and its four new children; the four old ones are held by the step
    // alone.
    EXPECT_EQ(kernel.GetEntities().size(), 5u);

    EXPECT_EQ(kernel.Undo(nullptr), 1);
    EXPECT_EQ(pBalloon->GetChildren().size(), 4u);
    for (const CDR2D_Entity* pChild : before) EXPECT_TRUE(listed(pChild));
    EXPECT_EQ(pBalloon->GetNumberText(), pOldNumber) << "the old number plays its part again";
    // The kind of mark tells the two states apart: a solid before the change, an arc with
    // PickUpType 1.
    EXPECT_EQ(pBalloon->GetMarkEntities().at(0)->GetType(), DR2D_TYPE_SOLID);
    EXPECT_EQ(kernel.Redo(nullptr), 1);
    EXPECT_EQ(pBalloon->GetMarkEntities().at(0)->GetType(), DR2D_TYPE_ARC);
    for (const CDR2D_Entity* pChild : after) EXPECT_TRUE(listed(pChild));
    EXPECT_EQ(kernel.Undo(nullptr), 1);
    // A new step drops the undone one, and with it the children it made.
    kernel.SetHistoryMark("移動");
    kernel.CloseHistoryMark();
    // Neither the store nor a remaining step refers to the entities in after, so they are deleted
    // by now and only before may be used.
    EXPECT_EQ(pBalloon->GetChildren(), before);
}

TEST(AnnotationInAStore, DimensionAndLeaderRebuildsGoThroughTheStore)
{
    AnnotationHost host;
    Store store;
    CDR2D_Kernel& kernel = store.kernel;
    auto* pDimension = new CDR2D_Dimension(store.pLayer0);
    pDimension->CreateLinear(P(0, 0), P(30, 0), P(10, 10), {}, "30", 0, kPi / 2, 0, 5, 5, 1, 1, 0);
    pDimension->AddToKernel(&kernel, 1);
    auto* pLeader = new CDR2D_Leader(store.pLayer0);
    pLeader->Build(P(0, 50), P(10, 60), P(30, 60), P(12, 61), "AB", 5);
    pLeader->AddToKernel(&kernel, 1);

    // Without a step the replaced children are simply deleted.
    tagDimAttr attr;
    pDimension->GetAttributes(&attr);
    attr.StartMarkType = attr.EndMarkType = 2;
    attr.StartPickLine = 0;
    pDimension->ChangeAttributes(attr);
    // Mark type 2 gives a dot at each end, and switching off StartPickLine takes away the start
    // leg.
    EXPECT_EQ(CountOfType(*pDimension, DR2D_TYPE_DOT), 2);
    EXPECT_EQ(pDimension->GetStartLeg(), nullptr);
    // The 2 stands for the dimension and the leader themselves; a replaced child left behind in
    // the store would make the real count larger than this sum.
    EXPECT_EQ(kernel.GetEntities().size(), 2u + pDimension->GetChildren().size() + pLeader->GetChildren().size());

    kernel.SetHistoryMark("引出線");
    pLeader->Rebuild();
    kernel.CloseHistoryMark();
    for (const CDR2D_Entity* pChild : pLeader->GetChildren()) EXPECT_EQ(pChild->GetStore(), &kernel);
    // A closed step stays current, so its lists can still be read here: four entities went out and
    // four came in.
    EXPECT_EQ(kernel.GetCurrentHistory()->GetRemovedEntities().size(), 4u);
    EXPECT_EQ(kernel.GetCurrentHistory()->GetAddedEntities().size(), 4u);
}

}  // namespace
