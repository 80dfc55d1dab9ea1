/*
 * Exercises the drawing store CDR2D_Kernel through its public calls: layer lists, current layers,
 * entities, history, scale and merging. Small builders make layers and lines on the heap and hand
 * them to a local kernel, and each case then reads the results back from the kernel, the layers or
 * the line ends. Calls from the store to the window side go through whichever Dr2dHost is
 * installed, so a case that checks them first creates a RecordingHost. That host is shared global
 * state, and so its scope must enclose the kernel or entity that uses it.
 */
#include "2D/CDR2D_Group.h"
#include "CDR2D_History.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "2D/Dr2dHost.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A 2D window side that records what the store tells it.
class RecordingHost : public Dr2dHost {
public:
    // Install hands back the host it replaces, and the destructor reinstalls that one, so
    // recorders must end in reverse order of creation. Plain scoping gives this. It also means a
    // kernel declared after the host is destroyed while the host is still installed.
    RecordingHost() { m_pPrevious = Install(this); }
    ~RecordingHost() override { Install(m_pPrevious); }

    int GetCurrentPenWidth() const override { return m_nPenWidth; }
    Dr2dDrawingDefaults ReadDrawingDefaults() const override { return m_defaults; }
    void OnCurrentLayerChanged(CDR2D_Kernel* pKernel) override { m_layerChanges.push_back(pKernel); }
    void OnKernelDestroyed(CDR2D_Kernel* pKernel) override { m_destroyed.push_back(pKernel); }

    int m_nPenWidth = 3;
    Dr2dDrawingDefaults m_defaults;
    std::vector<CDR2D_Kernel*> m_layerChanges;
    std::vector<CDR2D_Kernel*> m_destroyed;

private:
    Dr2dHost* m_pPrevious = nullptr;
};

// Keeps the list's own order and its duplicates, so comparing the result with a literal checks
// both sorting and repeated numbers.
std::vector<int> NumbersOf(const CDR2D_LayerList& layers)
{
    std::vector<int> numbers;
    for (const CDR2D_Layer* pLayer : layers) numbers.push_back(pLayer->GetNumber());
    return numbers;
}

// The scale fields are filled in before the layer reaches a kernel, because adding it is what
// settles m_bOwnScale. The caller holds a bare pointer and has to pass the layer to a kernel or
// delete it.
CDR2D_Layer* LayerWithScale(int nNumber, int nNumerator, int nDenominator)
{
    auto* pLayer = new CDR2D_Layer(nNumber, "", 0);
    pLayer->m_nScaleNumerator = nNumerator;
    pLayer->m_nScaleDenominator = nDenominator;
    return pLayer;
}

CDR2D_Line* AddLine(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer, double x0, double y0, double x1, double y1)
{
    auto* pLine = new CDR2D_Line(pLayer);
    const Geo2dPoint start {x0, y0, 0.0};
    const Geo2dPoint end {x1, y1, 0.0};
    pLine->Set(&start, &end, 0, 1);
    pLine->AddToKernel(&kernel, 1);
    return pLine;
}

// The lines measured here start at the origin, so scaling by a factor multiplies the end point by
// that same factor.
Geo2dPoint EndOf(const CDR2D_Entity* pEntity)
{
    Geo2dPoint end;
    pEntity->GetEndPoint(&end);
    return end;
}

// A composite of the annotation kinds, which scale their members themselves.
class AnnotationGroup : public CDR2D_Group {
public:
    // Setting the type code is enough to have a plain group treated as an annotation, with no real
    // dimension object to build.
    explicit AnnotationGroup(int nType) { m_nType = nType; }
};

TEST(CDR2D_Kernel, NewStoreTakesTheDrawingDefaults)
{
    // The expected factor is denominator over numerator: 50 / 1 = 50 and 5 / 2 = 2.5. A zero
    // numerator cannot be divided by, and the factor is then 1.0, while the numerator itself is
    // still reported as 0.
    const struct {
        Dr2dDrawingDefaults defaults;
        double scale;
    } cases[] = {
        {{1, 50, 4, 0, 297.0, 210.0}, 50.0},
        {{2, 5, 3, 1, 420.0, 297.0}, 2.5},
        {{0, 50, 4, 0, 297.0, 210.0}, 1.0},
    };
    for (const auto& c : cases) {
        // A fresh host for each row, with its defaults set before the kernel is constructed, since
        // the constructor is where they are read.
        RecordingHost host;
        host.m_defaults = c.defaults;
        CDR2D_Kernel kernel;
        EXPECT_EQ(kernel.GetScaleNumerator(), c.defaults.scaleNumerator);
        EXPECT_EQ(kernel.GetScaleDenominator(), c.defaults.scaleDenominator);
        EXPECT_DOUBLE_EQ(kernel.GetScale(), c.scale);
        EXPECT_EQ(kernel.GetPaperCode(), c.defaults.paperCode);
        EXPECT_EQ(kernel.GetOrientation(), c.defaults.orientation);
        EXPECT_DOUBLE_EQ(kernel.GetPaperWidth(), c.defaults.paperWidth);
        EXPECT_DOUBLE_EQ(kernel.GetPaperHeight(), c.defaults.paperHeight);
    }
}

TEST(CDR2D_Kernel, DrawLayersStaySortedByNumber)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pFive = LayerWithScale(5, 1, 50);
    // Added as 5, 2, 9, so the expected 2, 5, 9 can only come from sorting.
    for (CDR2D_Layer* pLayer : {pFive, LayerWithScale(2, 1, 50), LayerWithScale(9, 1, 50)})
        EXPECT_TRUE(kernel.AddDrawLayer(pLayer, 1));
    EXPECT_EQ(NumbersOf(kernel.GetDrawLayers()), (std::vector<int> {2, 5, 9}));
    // Adding the same object again counts as success but does not list it twice. Identity is the
    // pointer and not the number, as the second layer 5 below gets its own entry.
    EXPECT_TRUE(kernel.AddDrawLayer(pFive, 1)) << "a layer already there";
    EXPECT_EQ(NumbersOf(kernel.GetDrawLayers()), (std::vector<int> {2, 5, 9}));
    EXPECT_TRUE(kernel.AddDrawLayer(LayerWithScale(5, 1, 50), 1)) << "a second layer of the same number";
    EXPECT_EQ(NumbersOf(kernel.GetDrawLayers()), (std::vector<int> {2, 5, 5, 9}));
    // The newer layer 5 went in behind the older one, so the lookup still returns the object added
    // first.
    EXPECT_EQ(kernel.SerchLayer(5), pFive) << "the first of a number is found";
}

TEST(CDR2D_Kernel, LayerWithAnotherScaleGetsItsOwnScale)
{
    CDR2D_Kernel kernel;   // 1 : 50
    CDR2D_Layer* pSame = LayerWithScale(1, 1, 50);
    CDR2D_Layer* pOther = LayerWithScale(2, 1, 20);
    // A number with the top bit set marks a guide layer; as an int it is negative. The scale 2 :
    // 50 is a factor of 25 against the drawing's 50, so the layer counts as having its own.
    CDR2D_Layer* pGuide = LayerWithScale(int(0x80000001u), 2, 50);
    kernel.AddDrawLayer(pSame, 1);
    kernel.AddDrawLayer(pOther, 1);
    kernel.AddGuideLayer(pGuide, 1);
    EXPECT_EQ(pSame->m_bOwnScale, 0);
    EXPECT_EQ(pOther->m_bOwnScale, 1);
    EXPECT_EQ(pGuide->m_bOwnScale, 1);
}

TEST(CDR2D_Kernel, RemovedLayersLeaveUse)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pDraw = LayerWithScale(3, 1, 50);
    CDR2D_Layer* pGuide = LayerWithScale(int(0x80000003u), 1, 50);
    kernel.AddDrawLayer(pDraw, 1);
    kernel.AddGuideLayer(pGuide, 1);
    EXPECT_TRUE(kernel.RemoveDrawLayer(pDraw, 1));
    EXPECT_TRUE(kernel.RemoveGuideLayer(pGuide, 1));
    EXPECT_FALSE(pDraw->IsInUse());
    EXPECT_FALSE(pGuide->IsInUse());
    // Removing an absent layer also returns true, so the result does not tell whether anything was
    // taken out.
    EXPECT_TRUE(kernel.RemoveDrawLayer(pDraw, 1)) << "no longer there";
    EXPECT_EQ(kernel.SerchLayer(3), nullptr);
    EXPECT_EQ(kernel.SerchLayer(int(0x80000003u)), nullptr);
    // Removed with no history, they are the test's again.
    delete pDraw;
    delete pGuide;
}

TEST(CDR2D_Kernel, LastUsedLayerNumber)
{
    CDR2D_Kernel kernel;
    // Zero is a valid layer number, so an empty store answers -1.
    EXPECT_EQ(kernel.GetLastUsedLayerNumber(), -1);
    CDR2D_Layer* pFive = LayerWithScale(5, 1, 50);
    for (CDR2D_Layer* pLayer : {LayerWithScale(0, 1, 50), LayerWithScale(3, 1, 50), pFive})
        kernel.AddDrawLayer(pLayer, 1);
    // Layer 5 stays in the list but no longer counts, which leaves 3 as the highest number in use.
    pFive->SetInUse(0);
    EXPECT_EQ(kernel.GetLastUsedLayerNumber(), 3);
}

TEST(CDR2D_Kernel, CurrentLayersRefuseTheOtherKind)
{
    RecordingHost host;
    CDR2D_Kernel kernel;
    CDR2D_Layer* pDraw = LayerWithScale(1, 1, 50);
    CDR2D_Layer* pGuide = LayerWithScale(int(0x80000001u), 1, 50);
    kernel.AddDrawLayer(pDraw, 1);
    kernel.AddGuideLayer(pGuide, 1);

    EXPECT_EQ(kernel.SetCurrentLayer(pGuide), 0);
    EXPECT_EQ(kernel.GetCurrentLayer(), nullptr);
    EXPECT_TRUE(host.m_layerChanges.empty()) << "a refused layer changes nothing";
    EXPECT_EQ(kernel.SetCurrentLayer(pDraw), 1);
    EXPECT_EQ(kernel.GetCurrentLayer(), pDraw);
    // Exactly one notice: the accepted change is reported, and the refused guide layer before it
    // was not.
    EXPECT_EQ(host.m_layerChanges, std::vector<CDR2D_Kernel*> {&kernel});

    EXPECT_EQ(kernel.SetCurrentGuideLayer(pDraw), 0);
    EXPECT_EQ(kernel.GetCurrentGuideLayer(), nullptr);
    EXPECT_EQ(kernel.SetCurrentGuideLayer(pGuide), 1);
    EXPECT_EQ(kernel.GetCurrentGuideLayer(), pGuide);
}

TEST(CDR2D_Kernel, DestroyedStoreTellsTheHost)
{
    RecordingHost host;
    CDR2D_Kernel* pKernel = new CDR2D_Kernel;
    delete pKernel;
    // The pointer is only compared here, not followed, as the store is already gone.
    EXPECT_EQ(host.m_destroyed, std::vector<CDR2D_Kernel*> {pKernel});
}

TEST(CDR2D_Kernel, NewEntitiesTakeTheCurrentPenWidth)
{
    RecordingHost host;
    // Differs from the recorder's initial 3 and is set before the point exists, because the point
    // takes its width on construction without belonging to any kernel.
    host.m_nPenWidth = 4;
    CDR2D_Point point;
    EXPECT_EQ(point.GetPenWidth(), 4);
}

TEST(CDR2D_Kernel, EntitiesEnterAndLeaveTheStore)
{
    CDR2D_Kernel kernel;
    // Opens a history record, so that the added and removed lists below have somewhere to collect.
    kernel.SetHistoryMark("edit");
    auto* pPoint = new CDR2D_Point;
    // Cleared beforehand to show that entering the store is what makes the entity live.
    pPoint->SetLive(0);
    EXPECT_TRUE(kernel.AddEntity(pPoint, 0));
    EXPECT_TRUE(pPoint->IsLive());
    // The second argument 0 records the change and 1 leaves history out. A repeated add succeeds,
    // yet both the entity list and the record stay at one entry.
    EXPECT_TRUE(kernel.AddEntity(pPoint, 0));
    EXPECT_EQ(kernel.GetEntities().size(), 1u);
    EXPECT_EQ(kernel.GetCurrentHistory()->GetAddedEntities().size(), 1u);

    CDR2D_Point stranger;
    EXPECT_TRUE(kernel.RemoveEntity(&stranger, 0)) << "not in the list";
    EXPECT_TRUE(stranger.IsLive());
    EXPECT_TRUE(kernel.GetCurrentHistory()->GetRemovedEntities().empty()) << "nothing recorded";

    // Added and removed without history, so neither the store nor the record holds it and the
    // delete at the end falls to this test.
    auto* pKept = new CDR2D_Point;
    kernel.AddEntity(pKept, 1);
    EXPECT_TRUE(kernel.RemoveEntity(pKept, 1));
    EXPECT_FALSE(pKept->IsLive());
    EXPECT_EQ(kernel.GetCurrentHistory()->GetAddedEntities().size(), 1u) << "no-history changes are not recorded";
    kernel.CloseHistoryMark();
    delete pKept;
}

TEST(CDR2D_Kernel, SearchOfAnEmptyDrawLayerListIsTraced)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "dr2d_kernel_trace";
    std::filesystem::create_directories(folder);
    // A log left by an earlier run would defeat the check below that no file exists yet.
    std::filesystem::remove(folder / "log.txt");
    SetLogFolder((folder.string() + "/").c_str());

    CDR2D_Kernel kernel;
    kernel.AddGuideLayer(LayerWithScale(int(0x80000001u), 1, 50), 1);
    EXPECT_EQ(kernel.SerchLayer(int(0x80000001u)), kernel.GetGuideLayers().front());
    EXPECT_FALSE(std::filesystem::exists(folder / "log.txt")) << "guide layers are searched without a trace";
    // Number 0 lacks the top bit, so the search goes to the draw layers. That list is empty, and
    // this writes the trace.
    EXPECT_EQ(kernel.SerchLayer(0), nullptr);

    // Binary mode keeps the \r\n of the trace unchanged on Windows, where text mode would turn it
    // into \n.
    std::ifstream log(folder / "log.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("((Modeler\\2D\\DR2D_Entity:8498)) CDR2D_Kernel::SerchLayer - LayerList is Empty!\r\n"),
              std::string::npos)
        << text;
}

TEST(CDR2D_Kernel, SetScaleKeepsLayersOfTheirOwnScaleAtTheirSize)
{
    CDR2D_Kernel kernel;   // 1 : 50
    CDR2D_Layer* pFollowing = LayerWithScale(0, 1, 50);
    CDR2D_Layer* pOwn = LayerWithScale(1, 1, 20);
    CDR2D_Layer* pBecomingDrawingScale = LayerWithScale(2, 1, 100);
    for (CDR2D_Layer* pLayer : {pFollowing, pOwn, pBecomingDrawingScale}) kernel.AddDrawLayer(pLayer, 1);
    CDR2D_Line* pFollowingLine = AddLine(kernel, pFollowing, 0, 0, 10, 0);
    CDR2D_Line* pOwnLine = AddLine(kernel, pOwn, 0, 0, 10, 0);
    CDR2D_Line* pBecomingLine = AddLine(kernel, pBecomingDrawingScale, 0, 0, 10, 0);

    // The factor goes from 50 to 100, so geometry on layers with their own scale grows by 2 and 10
    // becomes 20. The 1 : 100 layer is scaled the same way, and only then matches the drawing and
    // loses its own-scale flag. The following layer keeps its coordinates and just takes the new
    // ratio.
    kernel.SetScale(1, 100);
    EXPECT_DOUBLE_EQ(kernel.GetScale(), 100.0);
    EXPECT_DOUBLE_EQ(EndOf(pFollowingLine).x, 10.0);
    EXPECT_DOUBLE_EQ(EndOf(pOwnLine).x, 20.0) << "scaled by 100 / 50";
    EXPECT_DOUBLE_EQ(EndOf(pBecomingLine).x, 20.0) << "now at the drawing's size";
    EXPECT_EQ(pFollowing->m_nScaleDenominator, 100);
    EXPECT_EQ(pOwn->m_bOwnScale, 1);
    EXPECT_EQ(pOwn->m_nScaleDenominator, 20);
    EXPECT_EQ(pBecomingDrawingScale->m_bOwnScale, 0);
    EXPECT_EQ(pBecomingDrawingScale->m_nScaleDenominator, 100);
}

TEST(CDR2D_Kernel, SetScaleWithZeroNumeratorKeepsTheFactor)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pLayer = LayerWithScale(0, 1, 50);
    kernel.AddDrawLayer(pLayer, 1);
    // The zero is stored and passed on to the following layer, but the factor stays at 50. This
    // differs from a new store, where a zero numerator gives 1.0.
    kernel.SetScale(0, 50);
    EXPECT_EQ(kernel.GetScaleNumerator(), 0);
    EXPECT_DOUBLE_EQ(kernel.GetScale(), 50.0);
    EXPECT_EQ(pLayer->m_nScaleNumerator, 0);
}

TEST(CDR2D_Kernel, ScaleLayerEntitiesScalesEachGeometryOnce)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pLayer = LayerWithScale(0, 1, 50);
    CDR2D_Layer* pOther = LayerWithScale(1, 1, 50);
    kernel.AddDrawLayer(pLayer, 1);
    kernel.AddDrawLayer(pOther, 1);

    CDR2D_Line* pLoose = AddLine(kernel, pLayer, 0, 0, 1, 1);
    CDR2D_Line* pElsewhere = AddLine(kernel, pOther, 0, 0, 1, 1);
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(pLayer);
    // The line is in the kernel's list and in the group as well, so it can be reached twice.
    // Scaling it both times would put its end at 9 instead of 3.
    CDR2D_Line* pGrouped = AddLine(kernel, pLayer, 0, 0, 1, 1);
    pGroup->AddChild(pGrouped);
    pGroup->AddToKernel(&kernel, 1);
    // A dimension scales its own members, so its line must not also be scaled as a separate entity
    // of the layer; the expected end is again 3.
    auto* pDimension = new AnnotationGroup(DR2D_TYPE_DIMENSION);
    pDimension->SetLayer(pLayer);
    CDR2D_Line* pDimensionLine = AddLine(kernel, pLayer, 0, 0, 1, 1);
    pDimension->AddChild(pDimensionLine);
    pDimension->AddToKernel(&kernel, 1);

    EXPECT_EQ(kernel.ScaleLayerEntities(pLayer, 3.0), 1);
    const struct {
        const char* what;
        CDR2D_Line* pLine;
        double end;
    } cases[] = {
        {"loose line", pLoose, 3.0},
        {"line of another layer", pElsewhere, 1.0},
        {"member of a plain group", pGrouped, 3.0},
        {"member of a dimension, scaled through its dimension", pDimensionLine, 3.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EndOf(c.pLine).x, c.end) << c.what;
        EXPECT_DOUBLE_EQ(EndOf(c.pLine).y, c.end) << c.what;
    }
}

TEST(CDR2D_Kernel, CountLayerEntities)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pDraw = LayerWithScale(0, 1, 50);
    CDR2D_Layer* pEmpty = LayerWithScale(1, 1, 50);
    CDR2D_Layer* pGuide = LayerWithScale(int(0x80000001u), 1, 50);
    kernel.AddDrawLayer(pDraw, 1);
    kernel.AddDrawLayer(pEmpty, 1);
    kernel.AddGuideLayer(pGuide, 1);
    // A stale count on a layer without entities shows that counting starts from zero and does not
    // add to the old value.
    pEmpty->m_nEntityCount = 9;
    // pDraw is listed twice to get two points, hence the expected count of 2.
    for (CDR2D_Layer* pLayer : {pDraw, pDraw, pGuide}) (new CDR2D_Point(pLayer))->AddToKernel(&kernel, 1);
    kernel.CountLayerEntities();
    EXPECT_EQ(pDraw->m_nEntityCount, 2);
    EXPECT_EQ(pEmpty->m_nEntityCount, 0);
    EXPECT_EQ(pGuide->m_nEntityCount, 1);
}

TEST(CDR2D_Kernel, MergeLayersCopiesSettingsAndAddsMissingLayers)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer* pTwo = LayerWithScale(2, 1, 50);
    kernel.AddDrawLayer(LayerWithScale(0, 1, 50), 1);
    kernel.AddDrawLayer(pTwo, 1);
    // Opened after the two starting layers went in, and those were added without history, so the
    // record holds only what the merge adds.
    kernel.SetHistoryMark("merge");

    // The sources are locals declared after the kernel and are destroyed before it, so the store
    // must not hold on to their addresses.
    CDR2D_Layer sourceTwo(2, "two", 0x112233);
    CDR2D_Layer sourceOne(1, "one", 0x445566);
    CDR2D_Layer sourceGuide(int(0x80000004u), "補助線4", 0x400000);
    kernel.MergeLayers({&sourceTwo, &sourceOne, &sourceGuide});

    // Layer 1 lands between 0 and 2 although the sources arrive as 2, 1, guide.
    EXPECT_EQ(NumbersOf(kernel.GetDrawLayers()), (std::vector<int> {0, 1, 2}));
    EXPECT_EQ(kernel.SerchLayer(2), pTwo) << "an existing layer keeps its object";
    EXPECT_EQ(pTwo->GetName(), "two");
    EXPECT_EQ(pTwo->GetColor(), 0x112233u);
    ASSERT_NE(kernel.SerchLayer(1), nullptr);
    EXPECT_EQ(kernel.SerchLayer(1)->GetName(), "one");
    ASSERT_NE(kernel.SerchLayer(int(0x80000004u)), nullptr) << "a guide layer goes to the guide layers";
    EXPECT_EQ(kernel.SerchLayer(int(0x80000004u))->GetColor(), 0x400000u);
    // Layer 1 and the guide layer are recorded as added. Layer 2 already existed and only had its
    // name and colour updated, so it is not among them.
    EXPECT_EQ(kernel.GetCurrentHistory()->GetAddedLayers().size(), 2u);
    kernel.CloseHistoryMark();
}

}  // namespace
