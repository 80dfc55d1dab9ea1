// Projections of the 3D model into a drawing: the layer each view makes, where its lines land, the view set's
// arrangement, the kernel model left as it was, and the outline as the drawing view shows it.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/CChildFrame2D.h"
#include "2D/CComKernel.h"
#include "Collections.h"
#include "CommandIds.h"
#include "DocumentFixture.h"
#include "shell/KernelTextObserver.h"
#include "Gdi.h"
#include "shell/MainFrame.h"
#include "drawings/ViewProjection.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Box2 {
    // Starts inside out, so the first point sets all four sides. A layer without lines leaves x0
    // above x1.
    double x0 = std::numeric_limits<double>::max(), y0 = std::numeric_limits<double>::max();
    double x1 = -std::numeric_limits<double>::max(), y1 = -std::numeric_limits<double>::max();
};

// What lies on one layer. The box takes in lines only, so an arc is counted among the others
// without widening it. The pointers refer to the kernel's own entities and are good while those
// live.
struct LayerLines {
    std::vector<const CDR2D_Line*> visible, hidden;
    Box2 box;
    int others = 0;
};

// Sorts a layer's lines by curve attribute: 0 is taken as a visible edge, any other value as a
// hidden one.
LayerLines LinesOn(const CDR2D_Kernel& kernel, const CDR2D_Layer* pLayer)
{
    LayerLines r;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
        if (pEntity->GetLayer() != pLayer) continue;
        const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
        if (!pLine) {
            ++r.others;
            continue;
        }
        (pLine->GetCurveAttribute() == 0 ? r.visible : r.hidden).push_back(pLine);
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        r.box.x0 = std::min({r.box.x0, a.x, b.x});
        r.box.y0 = std::min({r.box.y0, a.y, b.y});
        r.box.x1 = std::max({r.box.x1, a.x, b.x});
        r.box.y1 = std::max({r.box.y1, a.y, b.y});
    }
    return r;
}

// True if a single line runs from y0 to y1 at x, in either direction, within 1e-6. An edge left in
// two pieces does not count, so the tests also see whether collinear pieces were joined.
bool VerticalAt(const std::vector<const CDR2D_Line*>& lines, double x, double y0, double y1)
{
    return std::any_of(lines.begin(), lines.end(), [&](const CDR2D_Line* pLine) {
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        return std::abs(a.x - x) < 1e-6 && std::abs(b.x - x) < 1e-6 && std::abs(std::min(a.y, b.y) - y0) < 1e-6 &&
               std::abs(std::max(a.y, b.y) - y1) < 1e-6;
    });
}

// Gives each test default exchange settings, third-angle projection and a settings file path of
// its own, and restores the global values afterwards. Its helpers make drawings tied to the
// fixture's model and check that a projection leaves that model alone.
class ProjectionTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_settingsPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = PathOf("settings.wjx");
        m_exchange = g_cDr2dObj.m_exchange;
        m_projection = g_cDr2dObj.m_nProjectionMethod;
        g_cDr2dObj.m_exchange = ExchangeSettings {};
        g_cDr2dObj.m_nProjectionMethod = 3;
    }
    void TearDown() override
    {
        // A drawing is taken off its project before it is deleted, so the project keeps no pointer
        // to it; both happen before the base class tears down its part. A drawing made without a
        // model has nothing to be taken off.
        for (CDr2dDoc* pDoc : m_drawings) {
            if (CModelerDoc* pProject = pDoc->GetModelerDoc()) pProject->RemoveDr2dDoc(pDoc);
            delete pDoc;
        }
        g_cDr2dObj.m_exchange = m_exchange;
        g_cDr2dObj.m_nProjectionMethod = m_projection;
        g_cSystemSettings.m_strTemplateFile = m_settingsPath;
        DocumentFixture::TearDown();
    }

    // A new drawing takes the active model document as its model, so m_document is made active
    // just while the drawing is created. TearDown deletes the drawing.
    CDr2dDoc* NewDrawing()
    {
        CModelerDoc* active = m_app->SetActiveModelerDoc(m_document);
        auto* pDoc = new CDr2dDoc;
        EXPECT_TRUE(pDoc->OnNewDocument());
        m_app->SetActiveModelerDoc(active);
        m_drawings.push_back(pDoc);
        return pDoc;
    }

    // A block 100 x 60 x 40 on x -50..50, y -30..30, z 0..40 with a through hole in its middle: square 20 x 20, or
    // round of radius 10 cut by a cylinder of four faces as the cylinder command makes it.
    enum class Hole { square, round };
    void HoledBlock(Hole hole = Hole::square)
    {
        const int block = AddStone(0, 100, 60, 40);
        ASSERT_GT(block, 0);
        // The tool's frame lies 10 below the block and the tool is 60 long, so it reaches from z
        // -10 to 50 and passes the block's faces at 0 and 40. The ends of the tool thus never
        // coincide with a face of the block.
        ASSERT_TRUE(m_document->ExecuteCommand(
            "#h{Plane[[0,0,-10],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand(hole == Hole::square ? "#c{Coord[0,0,0]} #l{20} #l{20} #l{60} $Block;"
                                                                    : "#c{Coord[0,0,0]} #r{10} #l{60} #j{4} $Cylind;",
                                               1, 0));
        const int tool = rbBCurrent();
        const CString cut = FormatString("#S{SH[%d,%d]} #S{SH[%d,%d]} $Differ7 $pop;", block, ShellOf(block), tool,
                                         ShellOf(tool));
        ASSERT_TRUE(m_document->ExecuteCommand(cut, 1, 0));
        // The bore is as long as the block is high, 40, not 60 like the tool: 20 * 20 * 40 = 16000
        // leaves 224000, and the round hole leaves about 227433.63.
        const double bore = hole == Hole::square ? 20.0 * 20 * 40 : M_PI * 10 * 10 * 40;
        ASSERT_NEAR(VolumeAndCentre(block)[0], 100.0 * 60 * 40 - bore, 1e-3);
    }
    static int ShellOf(int body)
    {
        int n = 0;
        int* shells = rbBShell(body, &n);
        const int shell = n > 0 ? shells[0] : 0;
        db_Free(shells);
        return shell;
    }

    // Runs the projection and hands back the new layer (the last draw layer), checking that the kernel model and
    // its history are as before.
    CDR2D_Layer* Project(CDr2dDoc* pDoc, int view, double x = 10, double y = 20)
    {
        // Taken before the call as the measure of an unchanged model: body numbers, volumes and
        // the current node of the history. Equal numbers alone would not reveal a body altered in
        // place.
        const std::vector<int> bodies = LiveBodies();
        const std::vector<double> volumes = LiveBodyVolumes();
        void* node = trGetCurrentNode();
        const int layers = int(pDoc->GetKernel().GetDrawLayers().size());
        tagViewRequest request;
        request.first.Set(x, y);
        request.view = view;
        CObList* pMade = pDoc->ProjectModelView(request);
        EXPECT_NE(pMade, nullptr);
        delete pMade;
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(LiveBodyVolumes(), volumes);
        EXPECT_EQ(trGetCurrentNode(), node);
        EXPECT_EQ(int(pDoc->GetKernel().GetDrawLayers().size()), layers + 1);
        return pDoc->GetKernel().GetDrawLayers().back();
    }

    CString m_settingsPath;
    ExchangeSettings m_exchange;
    int m_projection = 3;
    std::vector<CDr2dDoc*> m_drawings;
};

// A block of 600 x 200 x 900 shows x and z from the front and back, x and y in plan, y and z from
// the right. With the corner at (10, 20) the right side view spans 10..210 and 20..920. The four
// views share a drawing, so the expected layer number is read anew before each.
TEST_F(ProjectionTest, EachViewOfAStoneLandsOnANewLayerFromTheFirstCorner)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    CDr2dDoc* pDoc = NewDrawing();
    struct Case {
        int view;
        const char* name;
        double width, height;
    };
    for (const Case& c : {Case {37605, "正面図", 600, 900}, Case {37604, "平面図", 600, 200},
                          Case {37609, "右側面図", 200, 900}, Case {37607, "背面図", 600, 900}}) {
        SCOPED_TRACE(c.name);
        const int expectedNumber = pDoc->GetKernel().GetLastUsedLayerNumber() + 1;
        CDR2D_Layer* pLayer = Project(pDoc, c.view);
        ASSERT_NE(pLayer, nullptr);
        EXPECT_EQ(pLayer->GetName(), CString(c.name));
        EXPECT_EQ(pLayer->GetNumber(), expectedNumber);
        const LayerLines lines = LinesOn(pDoc->GetKernel(), pLayer);
        EXPECT_EQ(lines.visible.size(), 4u);
        EXPECT_TRUE(lines.hidden.empty());
        EXPECT_EQ(lines.others, 0);
        EXPECT_NEAR(lines.box.x0, 10, 1e-6);
        EXPECT_NEAR(lines.box.y0, 20, 1e-6);
        EXPECT_NEAR(lines.box.x1, 10 + c.width, 1e-6);
        EXPECT_NEAR(lines.box.y1, 20 + c.height, 1e-6);
    }
}

// The hide type picks the curve attribute of the hidden edges, 0 giving 2 and 3 giving 4, while
// type 4 draws none. The setting is global, so each pass sets it before it calls Project().
TEST_F(ProjectionTest, HiddenEdgesFollowTheHiddenLineKind)
{
    HoledBlock();
    CDr2dDoc* pDoc = NewDrawing();
    struct Case {
        int hideType;
        int attribute;
        size_t hidden;
    };
    for (const Case& c : {Case {0, 2, 2}, Case {3, 4, 2}, Case {4, 0, 0}}) {
        SCOPED_TRACE(c.hideType);
        g_cDr2dObj.m_exchange.hideType = c.hideType;
        CDR2D_Layer* pLayer = Project(pDoc, 37605);
        const LayerLines lines = LinesOn(pDoc->GetKernel(), pLayer);
        EXPECT_EQ(lines.visible.size(), 4u);
        ASSERT_EQ(lines.hidden.size(), c.hidden);
        if (c.hidden) {
            // The block's corner at x -50, z 0 lands on (10, 20), a shift of 60 across and 20
            // upward: the hole's sides at x -10 and 10 come to 50 and 70 and run from 20 to 60.
            EXPECT_TRUE(VerticalAt(lines.hidden, 50, 20, 60));
            EXPECT_TRUE(VerticalAt(lines.hidden, 70, 20, 60));
            for (const CDR2D_Line* pLine : lines.hidden) EXPECT_EQ(pLine->GetCurveAttribute(), c.attribute);
        }
    }
    // The plan view shows the hole as its four sides.
    g_cDr2dObj.m_exchange.hideType = 4;
    // Four sides of the block and four of the hole, all visible from above although hidden lines
    // are off. The hole's y range -10..10 is shifted by 50 to 40..60.
    const LayerLines plan = LinesOn(pDoc->GetKernel(), Project(pDoc, 37604));
    EXPECT_EQ(plan.visible.size(), 8u);
    EXPECT_TRUE(VerticalAt(plan.visible, 50, 40, 60));
}

// The bore's wall consists of four faces, so its outline is made up of quarters. They must come
// out as one line per side in front and one closed circle in plan.
TEST_F(ProjectionTest, ARoundHoleIsTwoHiddenLinesInFrontAndOneCircleInPlan)
{
    HoledBlock(Hole::round);
    CDr2dDoc* pDoc = NewDrawing();
    g_cDr2dObj.m_exchange.hideType = 0;
    // The back edges and the rims seen edge-on merge into the outline; the quarters' splits draw nothing.
    const LayerLines front = LinesOn(pDoc->GetKernel(), Project(pDoc, 37605));
    EXPECT_EQ(front.visible.size(), 4u);
    EXPECT_EQ(front.others, 0);
    ASSERT_EQ(front.hidden.size(), 2u);
    EXPECT_TRUE(VerticalAt(front.hidden, 50, 20, 60));
    EXPECT_TRUE(VerticalAt(front.hidden, 70, 20, 60));

    const CDR2D_Layer* pPlan = Project(pDoc, 37604);
    const LayerLines plan = LinesOn(pDoc->GetKernel(), pPlan);
    EXPECT_EQ(plan.visible.size(), 4u);
    EXPECT_TRUE(plan.hidden.empty());
    std::vector<const CDR2D_Arc*> arcs;
    for (CDR2D_Entity* pEntity : pDoc->GetKernel().GetEntities())
        if (const auto* pArc = dynamic_cast<const CDR2D_Arc*>(pEntity); pArc && pEntity->GetLayer() == pPlan)
            arcs.push_back(pArc);
    // The four quarters are joined into one arc about the block's middle (0, 0), which the shift
    // of 60 and 50 puts at (60, 50).
    ASSERT_EQ(arcs.size(), 1u);
    Geo2dPoint centre;
    arcs[0]->GetCenter(&centre);
    EXPECT_NEAR(centre.x, 60, 1e-6);
    EXPECT_NEAR(centre.y, 50, 1e-6);
    EXPECT_NEAR(arcs[0]->GetRadius(), 10, 1e-6);
    EXPECT_EQ(arcs[0]->IsArc(), 0) << "a full circle";
}

// The texts the front view sends: the working body and the mark, a copy of each shell of the other bodies when hidden
// lines are worked out across bodies, the view frame, then back to the mark and its node pruned.
TEST_F(ProjectionTest, TheFrontViewSendsItsKernelTextsInOrderAndRollsThemBack)
{
    HoledBlock(Hole::round);
    ASSERT_GT(AddStone(300, 100, 100, 100), 0);
    CDr2dDoc* pDoc = NewDrawing();
    g_cDr2dObj.m_exchange.hideType = 0;
    // Mode 1 copies the shells before the view frame is made, mode 0 goes straight to the frame;
    // the texts before and after are the same.
    for (const int hideMode : {1, 0}) {
        SCOPED_TRACE(hideMode);
        g_cDr2dObj.m_exchange.hideMode = hideMode;
        // Built before the projection, from the bodies and shells as they stand now. Whole texts
        // are compared, so spacing counts, down to the blank in front of #F.
        std::vector<CString> expected = {"$getfrm2 #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;",
                                         "#m{1} $getnod $mark"};
        if (hideMode)
            for (const int body : LiveBodies()) {
                int n = 0;
                int* shells = rbBShell(body, &n);
                for (int i = 0; i < n; ++i)
                    expected.push_back(FormatString("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl;", body, shells[i]));
                db_Free(shells);
            }
        // The first text sets the view frame; the others go back to the marked node, undo and
        // prune, so that Project() finds the current node it started from.
        for (const char* text : {" #F{FID[1]} #m{1} $F2h $deffrm2 $rfnfrm3 $selfrm $pop;", "#m{2} $getnod $goto",
                                 "$undo;", "#m{2} $getnod #m{0} $prune;"})
            expected.push_back(text);
        std::vector<CString> sent;
        // Installed around Project() alone, so texts sent by the set-up are not recorded. The
        // lambda refers to the local list, so the previous observer is put back before that list
        // goes out of scope.
        const KernelTextObserver before =
            SetKernelTextObserver([&sent](const CString& text) { sent.push_back(text); });
        Project(pDoc, 37605);
        SetKernelTextObserver(before);
        EXPECT_EQ(sent, expected);
    }
}

// Calls ProjectModelView directly, because Project() expects a layer to be added. The failure
// shows as a null list and must leave nothing behind, neither bodies in the model nor a layer in
// the drawing.
TEST_F(ProjectionTest, AViewWhoseFrameCannotBeMadeLeavesModelAndDrawingAsTheyWere)
{
    ASSERT_GT(AddStone(0), 0);
    g_cDr2dObj.m_exchange.hideType = 0;
    CDr2dDoc* pDoc = NewDrawing();
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();
    const size_t layers = pDoc->GetKernel().GetDrawLayers().size();
    tagViewRequest request;
    request.view = 37600;   // no view
    EXPECT_EQ(pDoc->ProjectModelView(request), nullptr);
    EXPECT_EQ(pDoc->GetKernel().GetDrawLayers().size(), layers);
    EXPECT_EQ(LiveBodies(), bodies) << "the copied shells and the new body went";
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);
}

// The stone makes sure that there is something to project: what stops the view is the drawing's
// missing link to a model, not an empty model.
TEST_F(ProjectionTest, ADrawingWithoutItsModelSaysSoAndProjectsNothing)
{
    ASSERT_GT(AddStone(0), 0);
    CModelerDoc* active = m_app->SetActiveModelerDoc(nullptr);
    auto* pDoc = new CDr2dDoc;
    EXPECT_TRUE(pDoc->OnNewDocument());
    m_app->SetActiveModelerDoc(active);
    m_drawings.push_back(pDoc);
    ASSERT_EQ(pDoc->GetModelerDoc(), nullptr);
    const std::size_t layers = pDoc->GetKernel().GetDrawLayers().size();
    void* node = trGetCurrentNode();
    m_messages.Clear();
    tagViewRequest request;
    request.view = 37605;
    EXPECT_EQ(pDoc->ProjectModelView(request), nullptr);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString> {"3次元モデルが見つかりません。"});
    EXPECT_EQ(pDoc->GetKernel().GetDrawLayers().size(), layers);
    EXPECT_EQ(trGetCurrentNode(), node);
}

// Size 1 asks for a view fitted to the paper. The new layer gets a scale of its own for that,
// while the drawing's current layer stays the one it was.
TEST_F(ProjectionTest, AFittedViewTakesAScaleOfItsOwnAndLeavesTheCurrentLayer)
{
    ASSERT_GT(AddStone(0, 6000, 2000, 9000), 0);
    CDr2dDoc* pDoc = NewDrawing();
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    CDR2D_Layer* pCurrent = kernel.GetCurrentLayer();
    g_cDr2dObj.m_exchange.size = 1;
    CDR2D_Layer* pLayer = Project(pDoc, 37605, 0, 0);
    EXPECT_EQ(kernel.GetCurrentLayer(), pCurrent);
    EXPECT_EQ(pLayer->m_bOwnScale, 1);
    const LayerLines lines = LinesOn(kernel, pLayer);
    const double W = kernel.GetPaperWidth() * kernel.GetScale(), H = kernel.GetPaperHeight() * kernel.GetScale();
    // 85 % of the paper, give or take the rounding of the scale to a ratio of whole numbers.
    EXPECT_LE(lines.box.x1 - lines.box.x0, W * 0.85 * 1.001);
    EXPECT_LE(lines.box.y1 - lines.box.y0, H * 0.85 * 1.001);
    // One scale serves both directions, so the tighter one reaches 85 % and the other may stay
    // below it. The front is 6000 wide and 9000 high, so its width remains two thirds of its
    // height.
    EXPECT_GE(std::max((lines.box.x1 - lines.box.x0) / W, (lines.box.y1 - lines.box.y0) / H), 0.85 * 0.999);
    EXPECT_GE(lines.box.x0, 0);
    EXPECT_GE(lines.box.y0, 0);
    EXPECT_LE(lines.box.x1, W);
    EXPECT_LE(lines.box.y1, H);
}

// With no model box to fit, a fitted view keeps the drawing's scale and its current layer.
TEST_F(ProjectionTest, AFitWithoutAModelBoxKeepsTheDrawingsScale)
{
    // No stone is added, so there is no box to take a scale from. Project() still expects one new
    // layer, here an empty one.
    CDr2dDoc* pDoc = NewDrawing();
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    for (const int fitMode : {1, 2}) {
        SCOPED_TRACE(fitMode);
        g_cDr2dObj.m_exchange.size = fitMode;
        CDR2D_Layer* pCurrent = kernel.GetCurrentLayer();
        CDR2D_Layer* pLayer = Project(pDoc, 37605);
        EXPECT_EQ(pLayer->m_bOwnScale, 0);
        EXPECT_EQ(kernel.GetCurrentLayer(), pCurrent);
        const LayerLines lines = LinesOn(kernel, pLayer);
        EXPECT_TRUE(lines.visible.empty() && lines.hidden.empty() && lines.others == 0);
    }
}

// The front shows width and height, the plan width and depth, the isometric view all three. The
// input unit is fixed while the texts are compared and put back at the end.
TEST_F(ProjectionTest, OverallDimensionsMeasureTheExtentsEachViewShows)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    g_cDr2dObj.m_exchange.drawDimensions = 1;
    const int unit = g_cDr2dObj.GetInputUnit();
    g_cDr2dObj.SetInputUnit(0);
    CDr2dDoc* pDoc = NewDrawing();
    struct Case {
        int view;
        std::vector<CString> texts;
    };
    for (const Case& c : {Case {37605, {"600", "900"}}, Case {37604, {"600", "200"}}, Case {37609, {"200", "900"}},
                          Case {37610, {"600", "200", "900"}}}) {
        SCOPED_TRACE(c.view);
        // The views share a drawing, so dimensions of earlier passes are still in it. Entities
        // found in this snapshot are skipped, which leaves those of the current view.
        const std::vector<CDR2D_Entity*> before = pDoc->GetKernel().GetEntities();
        Project(pDoc, c.view);
        std::vector<CString> texts;
        for (CDR2D_Entity* pEntity : pDoc->GetKernel().GetEntities())
            if (auto* pDimension = dynamic_cast<CDR2D_Dimension*>(pEntity))
                if (std::find(before.begin(), before.end(), pEntity) == before.end())
                    texts.push_back(pDimension->GetText() ? *pDimension->GetText() : CString());
        std::sort(texts.begin(), texts.end());
        std::vector<CString> expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
    g_cDr2dObj.SetInputUnit(unit);
}

// Projects the set in third and then in first angle, each into a new drawing so that the layers
// found by name belong to the current pass. Plan and right side change sides of the front with the
// method; the isometric view stays at the upper right in both.
TEST_F(ProjectionTest, AViewSetStandsInTheArrangementOfTheSettings)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    struct Case {
        int method;
        const char* name;
    };
    for (const Case& c : {Case {3, "third angle"}, Case {1, "first angle"}}) {
        SCOPED_TRACE(c.name);
        g_cDr2dObj.m_nProjectionMethod = c.method;
        CDr2dDoc* pDoc = NewDrawing();
        const std::vector<int> bodies = LiveBodies();
        void* node = trGetCurrentNode();
        tagViewRequest request;
        request.first.Set(0, 0);
        request.view = 37612;
        delete pDoc->ProjectViewSet(request);
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(trGetCurrentNode(), node);
        auto layerNamed = [pDoc](const char* name) -> const CDR2D_Layer* {
            for (const CDR2D_Layer* pLayer : pDoc->GetKernel().GetDrawLayers())
                if (pLayer->GetName() == CString(name)) return pLayer;
            return nullptr;
        };
        const CDR2D_Layer *pFront = layerNamed("正面図"), *pPlan = layerNamed("平面図"), *pRight = layerNamed("右側面図");
        ASSERT_TRUE(pFront && pPlan && pRight && layerNamed("アイソメ図"));
        const Box2 front = LinesOn(pDoc->GetKernel(), pFront).box, plan = LinesOn(pDoc->GetKernel(), pPlan).box,
                   right = LinesOn(pDoc->GetKernel(), pRight).box;
        const Box2 iso = LinesOn(pDoc->GetKernel(), layerNamed("アイソメ図")).box;
        // Views are centred in their cells, so a neighbour stands at least one gap away.
        const double gap = g_cDr2dObj.m_exchange.layDx;
        if (c.method == 3) {
            EXPECT_GE(plan.y0, front.y1 + gap - 1e-6) << "plan above the front";
            EXPECT_GE(right.x0, front.x1 + gap - 1e-6) << "right side to its right";
        } else {
            EXPECT_LE(plan.y1, front.y0 - gap + 1e-6) << "plan below the front";
            EXPECT_LE(right.x1, front.x0 - gap + 1e-6) << "right side to its left";
        }
        EXPECT_GE(iso.x0, front.x1 + gap - 1e-6) << "isometric in the right column";
        EXPECT_GE(iso.y0, std::max(front.y1, right.y1) + gap - 1e-6) << "isometric in the top row";
        EXPECT_NEAR((right.y0 + right.y1) / 2, (front.y0 + front.y1) / 2, 1e-6) << "one row";
        EXPECT_NEAR((plan.x0 + plan.x1) / 2, (front.x0 + front.x1) / 2, 1e-6) << "one column";
    }
}

// With all seven views switched off the result is an empty list rather than the null of a failed
// projection, and the caller still has to delete it.
TEST_F(ProjectionTest, AViewSetWithoutViewsDrawsNothing)
{
    ASSERT_GT(AddStone(0), 0);
    ExchangeSettings& x = g_cDr2dObj.m_exchange;
    x.layFront = x.layTop = x.layUnder = x.layLeft = x.layRight = x.layBack = x.layIso = 0;
    CDr2dDoc* pDoc = NewDrawing();
    const size_t layers = pDoc->GetKernel().GetDrawLayers().size();
    void* node = trGetCurrentNode();
    tagViewRequest request;
    request.view = 37612;
    CObList* pMade = pDoc->ProjectViewSet(request);
    ASSERT_NE(pMade, nullptr);
    EXPECT_TRUE(pMade->IsEmpty());
    delete pMade;
    EXPECT_EQ(pDoc->GetKernel().GetDrawLayers().size(), layers);
    EXPECT_EQ(trGetCurrentNode(), node);
}

TEST(ViewSetLayoutTest, ColumnsAndRowsTakeTheirWidestViewAndOneGapBetweenNeighbours)
{
    const ExchangeSettings saved = g_cDr2dObj.m_exchange;
    const int method = g_cDr2dObj.m_nProjectionMethod;
    // Each box gives the least x, y, z and then the greatest: the model is 600 x 200 x 900, the
    // isometric view 700 wide and 800 high.
    const double box[6] = {0, 0, 0, 600, 200, 900}, iso[6] = {0, 0, 0, 700, 800, 0};
    struct Case {
        const char* name;
        int front, top, right, back, isoOn;
        double columns[4];
        double rows[3];
    };
    // An entry is the largest view in that column or row, plus the gap of 1500 if another used one
    // follows. In the third case the front gives 600 + 1500 and the next column the isometric
    // view's 700 over the right side's 200; the rows are 900 + 1500, then 800 over the plan's 200.
    // In the last case the unused third column stays 0 and adds no second gap.
    const Case cases[] = {
        {"front alone", 1, 0, 0, 0, 0, {0, 600, 0, 0}, {0, 900, 0}},
        {"front and plan", 1, 1, 0, 0, 0, {0, 600, 0, 0}, {0, 900 + 1500, 200}},
        {"front, plan, right, isometric", 1, 1, 1, 0, 1, {0, 600 + 1500, 700, 0}, {0, 900 + 1500, 800}},
        {"isometric beside the back view", 1, 0, 0, 1, 1, {0, 600 + 1500, 0, 700}, {0, 900 + 1500, 800}},
    };
    g_cDr2dObj.m_nProjectionMethod = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeSettings x;
        x.layFront = c.front, x.layTop = c.top, x.layRight = c.right, x.layBack = c.back, x.layIso = c.isoOn;
        x.layLeft = x.layUnder = 0;
        g_cDr2dObj.m_exchange = x;
        const ViewSetLayout layout = PlanViewSet(box, iso);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(layout.columns[i], c.columns[i], 1e-9) << "column " << i;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(layout.rows[i], c.rows[i], 1e-9) << "row " << i;
    }
    g_cDr2dObj.m_exchange = saved;
    g_cDr2dObj.m_nProjectionMethod = method;
}

// Adds the display settings to what is saved and restored, for tests that work in the real drawing
// window. They are put back before the base class restores its own values.
class ProjectionViewTest : public ProjectionTest {
protected:
    void SetUp() override
    {
        ProjectionTest::SetUp();
        m_display = g_cDr2dObj.m_display;
    }
    void TearDown() override
    {
        g_cDr2dObj.m_display = m_display;
        ProjectionTest::TearDown();
    }
    DisplaySettings m_display;
};

TEST_F(ProjectionViewTest, TheDrawingViewShowsTheProjectedOutline)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    // Grid and scale are switched off so that they cannot colour the pixels that should show the
    // background.
    g_cDr2dObj.m_display.gridDisp = 0;
    g_cDr2dObj.m_display.scaleDisp = 0;
    m_app->NewDrawingDocument();
    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CDr2dView* pView = frame->GetDrawingView();
    ASSERT_NE(pView, nullptr);
    CDr2dDoc* pDoc = pView->GetDocument();
    ASSERT_EQ(pDoc->GetModelerDoc(), m_document);
    tagViewRequest request;
    // From (100, 50) the 600 x 900 front reaches to (700, 950). The points tested below are the
    // middles of its sides, such as (400, 50), and its centre (400, 500).
    request.first.Set(100, 50);
    request.view = 37605;
    CObList* pMade = pDoc->ProjectModelView(request);
    ASSERT_NE(pMade, nullptr);
    while (!pMade->IsEmpty()) pView->ShowAddedPrimitive(dynamic_cast<CDR2D_DisplayPrim*>(pMade->RemoveHead()));
    delete pMade;
    pView->Invalidate();
    pView->UpdateWindow();
    AfxPumpMessage();
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(pView->m_hWnd, &width, &height);
    const COLORREF back = g_cDr2dObj.m_display.back;
    // Turns a world point into an index into the grabbed pixels, which lie row by row. A point
    // outside the picture gives CLR_INVALID instead of an index beyond the vector.
    auto pixel = [&](double x, double y) {
        const POINT p = pView->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height ? pixels[size_t(p.y) * size_t(width) + size_t(p.x)]
                                                                   : CLR_INVALID;
    };
    // The four sides of the front outline are drawn; its inside is not.
    for (const auto& [x, y] : {std::pair {400.0, 50.0}, {400.0, 950.0}, {100.0, 500.0}, {700.0, 500.0}})
        EXPECT_NE(pixel(x, y), back) << x << ", " << y;
    EXPECT_EQ(pixel(400, 500), back);
}

// Each placement is started through the command routing and ended by Esc sent to the view's
// window, with no point given in between. The passes share one drawing, so each must find the idle
// command current again.
TEST_F(ProjectionViewTest, EscEndsAViewPlacementBeforeItsPlaceIsGiven)
{
    ASSERT_GT(AddStone(0, 600, 200, 900), 0);
    m_app->NewDrawingDocument();
    auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CDr2dView* pView = frame->GetDrawingView();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(g_cDr2dObj.m_pActiveView, pView);
    const CDR2D_Kernel& kernel = pView->GetDocument()->GetKernel();
    const struct {
        const char* name;
        UINT id;
    } cases[] = {
        {"plan", ID_2D_VIEW_PLAN},
        {"front", ID_2D_VIEW_FRONT},
        {"isometric", ID_2D_VIEW_ISOMETRIC},
        {"section", ID_2D_VIEW_SECTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t layers = kernel.GetDrawLayers().size();
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id));
        // Shows that a command is really running; otherwise the check after Esc would hold even if
        // nothing had started.
        ASSERT_NE(g_cDr2dObj.GetCurrent(), g_cDr2dObj.GetIdleCommand());
        pView->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_EQ(g_cDr2dObj.GetCurrent(), g_cDr2dObj.GetIdleCommand()) << "the placement ends";
        EXPECT_EQ(kernel.GetDrawLayers().size(), layers) << "no view is placed";
    }
}

}  // namespace
