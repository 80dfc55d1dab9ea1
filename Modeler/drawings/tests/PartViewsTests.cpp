// The per-part view generators on a real stone: the part turned to its front with its size texts exchanged, one
// layer per view when asked, the isometric view alone, and the kernel model and its history left as they were.
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Lib/DisplayList.h"
#include "DocumentFixture.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"
#include "Lib/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

class PartViewsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        m_exchange = g_cDr2dObj.m_exchange;
        g_cDr2dObj.m_exchange = ExchangeSettings {};
        m_doc = std::make_unique<CDr2dDoc>();
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_doc->BeginOperation(0);
        // As on a sheet, the numbers are free for the part's layers.
        CDR2D_Kernel& kernel = m_doc->GetKernel();
        const std::vector<CDR2D_Layer*> layers(kernel.GetDrawLayers().begin(), kernel.GetDrawLayers().end());
        for (CDR2D_Layer* pLayer : layers) kernel.RemoveDrawLayer(pLayer, 0);
    }
    void TearDown() override
    {
        m_doc->EndOperation();
        if (CModelerDoc* pProject = m_doc->GetModelerDoc()) pProject->RemoveDr2dDoc(m_doc.get());
        m_doc.reset();
        g_cDr2dObj.m_exchange = m_exchange;
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        DocumentFixture::TearDown();
    }

    // A 300 x 250 x 600 stone as a parts-list row.
    CStoneAttr Stone()
    {
        const int body = AddStone(0, 300, 250, 600);
        int n = 0;
        int* shells = rbBShell(body, &n);
        const int shell = n > 0 ? shells[0] : 0;
        db_Free(shells);
        CStoneAttr row;
        row.m_aShells.push_back(dynamic_cast<CShell*>(m_document->GetDisplayList()->FindElement(35, body, shell)));
        EXPECT_NE(row.m_aShells.front(), nullptr);
        row.m_strName = "竿石";
        row.m_strWidth = row.m_strDimWidth = "300";
        row.m_strDepth = row.m_strDimDepth = "250";
        row.m_strHeight = row.m_strDimHeight = "600";
        row.m_strSize = "300×250×600";
        row.m_nNumber = 3;
        row.m_nQuantity = 1;
        row.m_nDetailHideType = 4;
        return row;
    }

    using Generator = int (*)(CModelerView*, CModelerDoc*, void*, CDr2dDoc*, CStoneAttr*, double, double, double,
                              double, double, int*, int, int);
    int Run(Generator generate, CStoneAttr& row, double top = 200)
    {
        const std::vector<int> bodies = LiveBodies();
        const std::vector<double> volumes = LiveBodyVolumes();
        void* node = trGetCurrentNode();
        m_layerNo = 2;
        const int result = generate(m_view, m_document, nullptr, m_doc.get(), &row, 12, 200, 12, top - 20, top,
                                    &m_layerNo, 4, 1);
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(LiveBodyVolumes(), volumes);
        EXPECT_EQ(trGetCurrentNode(), node);
        return result;
    }

    std::map<CString, int> LinesByLayer() const
    {
        std::map<CString, int> lines;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities())
            if (dynamic_cast<const CDR2D_Line*>(pEntity) && !dynamic_cast<CDR2D_Dimension*>(pEntity->GetOwnerGroup()))
                ++lines[pEntity->GetLayer()->GetName()];
        return lines;
    }

    std::unique_ptr<CStoneSettings> m_settings;
    ExchangeSettings m_exchange;
    std::unique_ptr<CDr2dDoc> m_doc;
    int m_layerNo = 2;
};

TEST_F(PartViewsTest, ThreeViewsOnLayersOfTheirOwnWithTheFrontTurned)
{
    g_cPartsList.nDrawLayer = 1;
    CStoneAttr row = Stone();
    row.m_nDetailValue1 = 1;   // the front is the part's -X side
    ASSERT_EQ(Run(&MakePartThreeViews, row), 1);
    EXPECT_EQ(m_layerNo, 6);
    std::vector<CString> names;
    for (int number = 2; number <= 6; ++number)
        if (const CDR2D_Layer* pLayer = m_doc->GetKernel().SerchLayer(number)) names.push_back(pLayer->GetName());
    EXPECT_EQ(names, (std::vector<CString>{"竿石", "竿石-アイソメ", "竿石-平面図", "竿石-右側面図", "竿石-正面図"}));
    EXPECT_EQ(m_doc->GetKernel().GetCurrentLayer()->GetName(), CString("竿石"));
    // Width and depth change places, in the texts and in the dimensions.
    EXPECT_EQ(row.m_strSize, CString("250×300×600"));
    EXPECT_EQ(row.m_strDimWidth, CString("250"));
    const std::map<CString, int> lines = LinesByLayer();
    // Each orthographic view of the block is its four outline lines.
    for (const char* view : {"竿石-平面図", "竿石-右側面図", "竿石-正面図"}) EXPECT_EQ(lines.at(view), 4) << view;
    EXPECT_EQ(lines.at("竿石-アイソメ"), 9);
    int dimensions = 0;
    for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) dimensions += dynamic_cast<CDR2D_Dimension*>(pEntity) != nullptr;
    EXPECT_EQ(dimensions, 3 * 2 + 3);
}

// A vase with a hole of radius 40 down its middle: its front view draws the hole's sides as the two dotted lines
// of the hidden attribute, 80 apart at the view's scale, inside the four outline lines 150 apart.
TEST_F(PartViewsTest, ThreeViewsDrawTheHiddenHoleOfAVase)
{
    g_cPartsList.nDrawLayer = 1;
    CStoneAttr row = Stone();
    const int vase = AddStone(1000, 150, 150, 300);
    ASSERT_GT(vase, 0);
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop #h{Plane[[1000,0,0],[0,0,1],[1,0,0]]} $deffrm1 "
                                           "$selfrm $pop $defbd $bndfrm;",
                                           1, 0));
    // One cylindrical face: a cylinder split into faces has tangent edges between them, drawn as round boundaries.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,-10]} #r{40} #l{320} #j{1} $Cylind;", 1, 0));
    const int cylinder = rbBCurrent();
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} #B{BID[%d]} $differ2 $pop;", vase, cylinder), 1, 0));
    int n = 0;
    int* shells = rbBShell(vase, &n);
    ASSERT_EQ(n, 1);
    row.m_aShells = {dynamic_cast<CShell*>(m_document->GetDisplayList()->FindElement(35, vase, shells[0]))};
    db_Free(shells);
    ASSERT_NE(row.m_aShells.front(), nullptr);
    row.m_strName = "花立";
    row.m_strWidth = row.m_strDimWidth = row.m_strDepth = row.m_strDimDepth = "150";
    row.m_strHeight = row.m_strDimHeight = "300";
    row.m_nDetailHideType = 0;
    ASSERT_EQ(Run(&MakePartThreeViews, row), 1);
    std::vector<double> visibleX, hiddenX;
    for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
        const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
        if (!pLine || dynamic_cast<CDR2D_Dimension*>(pEntity->GetOwnerGroup()) ||
            pEntity->GetLayer()->GetName() != CString("花立-正面図"))
            continue;
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        if (std::abs(a.x - b.x) > 1e-6) continue;   // the vertical lines
        (pLine->GetCurveAttribute() == 0 ? visibleX : hiddenX).push_back(a.x);
    }
    ASSERT_EQ(hiddenX.size(), 2u) << "the hole's two sides, no seam: " << testing::PrintToString(hiddenX);
    ASSERT_EQ(visibleX.size(), 2u);
    const double outline = std::abs(visibleX[1] - visibleX[0]), hole = std::abs(hiddenX[1] - hiddenX[0]);
    EXPECT_NEAR(hole / outline, 80.0 / 150.0, 1e-6);
    EXPECT_NEAR((hiddenX[0] + hiddenX[1]) / 2, (visibleX[0] + visibleX[1]) / 2, 1e-6) << "in the middle";
}

TEST_F(PartViewsTest, IsometricAloneKeepsTheDimensionTextsAndFitsItsCell)
{
    CStoneAttr row = Stone();
    row.m_nDetailValue1 = 3;
    ASSERT_EQ(Run(&MakePartIsometricView, row), 1);
    EXPECT_EQ(m_layerNo, 2);
    EXPECT_EQ(row.m_strSize, CString("250×300×600"));
    EXPECT_EQ(row.m_strDimWidth, CString("300"));
    // All on the part's layer, within the views' area.
    for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
        auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
        if (!pLine) continue;
        EXPECT_EQ(pEntity->GetLayer()->GetName(), CString("竿石"));
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        for (const Geo2dPoint& p : {a, b}) {
            EXPECT_GE(p.x, 12 - 1e-6);
            EXPECT_LE(p.x, 200 + 1e-6);
            EXPECT_GE(p.y, 12 - 1e-6);
            EXPECT_LE(p.y, 200 + 1e-6);
        }
    }
    // A views' area without room draws nothing and leaves the kernel as it was.
    const std::size_t entities = m_doc->GetKernel().GetEntities().size();
    EXPECT_EQ(Run(&MakePartThreeViews, row, 0), 0);
    EXPECT_EQ(m_doc->GetKernel().GetEntities().size(), entities);
}

TEST_F(PartViewsTest, CustomLayoutDrawsItsCellsEachInItsOwnFrame)
{
    g_cPartsList.nDrawLayer = 1;
    g_cPartsList.nArrange = 0;
    CStoneLayout pattern;
    for (auto& cell : pattern.m_aPairs) cell = {37612, 4};
    pattern.m_aPairs[0] = {37605, 4};
    pattern.m_aPairs[1] = {37610, 4};
    pattern.m_aPairs[3] = {37604, 4};
    CStoneAttr row = Stone();
    row.m_nLayoutKind = 3;
    row.m_pLayout = &pattern;
    ASSERT_EQ(Run(&MakePartCustomViews, row), 1);
    EXPECT_EQ(m_layerNo, 5);
    const std::map<CString, int> lines = LinesByLayer();
    EXPECT_EQ(lines.at("竿石-正面図"), 4);
    EXPECT_EQ(lines.at("竿石-平面図"), 4);
    EXPECT_EQ(lines.at("竿石-アイソメ"), 9);
    // The front above the plan, both in the left column of the views' area.
    auto boxOf = [&](const char* name) {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) {
            auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
            if (!pLine || pEntity->GetLayer()->GetName() != name || pEntity->GetOwnerGroup()) continue;
            Geo2dPoint a, b;
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
            x0 = std::min({x0, a.x, b.x}), y0 = std::min({y0, a.y, b.y});
            x1 = std::max({x1, a.x, b.x}), y1 = std::max({y1, a.y, b.y});
        }
        return std::array<double, 4> {x0, y0, x1, y1};
    };
    const auto front = boxOf("竿石-正面図"), plan = boxOf("竿石-平面図");
    EXPECT_GT(front[1], plan[3]);
    EXPECT_LT(front[2], 106);
    EXPECT_LT(plan[2], 106);
    // Front 300 wide and 600 high, plan 300 x 250, at one scale.
    EXPECT_NEAR((front[2] - front[0]) / (plan[2] - plan[0]), 1.0, 1e-6);
    EXPECT_NEAR((front[3] - front[1]) / (plan[3] - plan[1]), 600.0 / 250, 1e-6);
}

}  // namespace
