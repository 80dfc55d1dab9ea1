// The information block of a part on a processing sheet: its bands, the separator lines between them and the
// field texts in each band.
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "DocumentFixture.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class PartInfoBlockTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The settings part of the global parts list is moved aside so a test can set its fields
        // at will. TearDown moves it back, which keeps one test's unit and text size out of the
        // next.
        m_settings = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList)));
        m_doc = std::make_unique<CDr2dDoc>();
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_part.m_nNumber = 7;
        m_part.m_strName = "竿石";
        m_part.m_strMaterial = "白御影";
        m_part.m_strFinish = "本磨き";
        m_part.m_strWidth = "300", m_part.m_strDepth = "250", m_part.m_strHeight = "600";
        m_part.m_strSize = "300×250×600";
        m_part.m_dCutVolume = 1.25;
        m_part.m_nQuantity = 2;
    }
    void TearDown() override
    {
        // The drawing is taken off its project before the reset destroys it: the project is
        // reached through the drawing and is given its raw pointer.
        if (CModelerDoc* pProject = m_doc->GetModelerDoc()) pProject->RemoveDr2dDoc(m_doc.get());
        m_doc.reset();
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_settings);
        DocumentFixture::TearDown();
    }

    struct Block {
        std::vector<double> separators;             // y of each line
        std::vector<std::pair<double, CString>> texts;   // baseline y, text
    };
    // Draws the block afresh in the frame x 10 to 190, y 100 to 150, and returns what is live
    // afterwards. Earlier entities are marked dead first, so a test can call it repeatedly without
    // counting an older block.
    Block Write(int perSheet, int dir)
    {
        CDR2D_Kernel& kernel = m_doc->GetKernel();
        // Loops over a copy of the entity list, so marking entities dead cannot disturb the
        // iteration.
        for (CDR2D_Entity* pEntity : std::vector<CDR2D_Entity*>(kernel.GetEntities().begin(), kernel.GetEntities().end()))
            pEntity->SetLive(0);
        m_doc->BeginOperation(0);
        WritePartsTableRow(m_doc.get(), m_part, 10, 190, 100, 150, perSheet, dir);
        m_doc->EndOperation();
        Block block;
        for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
            if (!pEntity->IsLive()) continue;
            if (auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity)) {
                Geo2dPoint a, b;
                pLine->GetStartPoint(&a);
                pLine->GetEndPoint(&b);
                EXPECT_NEAR(a.y, b.y, 1e-9);
                EXPECT_NEAR(std::min(a.x, b.x), 10, 1e-9);
                EXPECT_NEAR(std::max(a.x, b.x), 190, 1e-9);
                block.separators.push_back(a.y);
            } else if (auto* pText = dynamic_cast<const CDR2D_Text*>(pEntity)) {
                block.texts.emplace_back(pText->GetOrigin()->y, *pText->GetString());
            }
        }
        // Sorting through reverse iterators gives descending order, so separators[0] is the line
        // nearest the top.
        std::sort(block.separators.rbegin(), block.separators.rend());
        return block;
    }
    static std::vector<CString> TextsOnBand(const Block& block, double top, double bottom)
    {
        // Both limits are exclusive: a baseline lying exactly on a separator belongs to neither
        // band. The texts keep the order of the kernel's entities.
        std::vector<CString> texts;
        for (const auto& [y, text] : block.texts)
            if (y < top && y > bottom) texts.push_back(text);
        return texts;
    }

    std::unique_ptr<CStoneSettings> m_settings;
    std::unique_ptr<CDr2dDoc> m_doc;
    CStoneAttr m_part;
};

TEST_F(PartInfoBlockTest, BandsBySheetLayout)
{
    g_cPartsList.m_strUnit = "";
    g_cPartsList.dTxtSize = 4;
    // One part a sheet: two bands of 25, one separator.
    Block block = Write(1, 1);
    ASSERT_EQ(block.separators, std::vector<double>{125});
    EXPECT_EQ(TextsOnBand(block, 150, 125),
              (std::vector<CString>{"番号： 7", "名称： 竿石", "材質： 白御影", "磨き・仕上げ： 本磨き "}));

    // Three parts on a lying sheet are laid out as nine, on an upright one as the other sheets.
    block = Write(3, 1);
    // Two separators mean three bands of 50/3, so the lowest band reaches from 116.67 down to 100.
    EXPECT_EQ(block.separators.size(), 2u);
    EXPECT_EQ(TextsOnBand(block, 150 - 2 * 50.0 / 3, 100), std::vector<CString>{"磨き・仕上げ： 本磨き "});
    // Quantity 2 times the cut volume 1.25 gives the total 2.500, which joins the finish in the
    // lowest band.
    block = Write(3, 0);
    EXPECT_EQ(TextsOnBand(block, 150 - 2 * 50.0 / 3, 100), (std::vector<CString>{"磨き・仕上げ： 本磨き", "切数計： 2.500"}));

    // A user text and the remarks make five bands; 才 words in the fields.
    m_part.m_strUser1 = "彫刻あり";
    g_cPartsList.bDetailComment = 1;
    g_cPartsList.nSaisuu = 1;
    block = Write(4, 0);
    ASSERT_EQ(block.separators.size(), 4u);
    // Five bands of 10 in the height of 50 put the lines at 140, 130, 120 and 110.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(block.separators[std::size_t(k)], 150 - (k + 1) * 10.0, 1e-9);
    EXPECT_EQ(TextsOnBand(block, 110, 100), std::vector<CString>{"備考："});
    const std::vector<CString> sizes = TextsOnBand(block, 140, 130);
    EXPECT_EQ(sizes.back(), CString("才　数： 1.250"));
}

}  // namespace
