// The small render panels: the colour perspective's output with its paper sizes, count and options;
// a light's shadow with its enabling, range checks and sliders; a new light's kind and name; a tree's
// name.
#include "panels/DlgRenderPanels.h"
#include "PanelFixture.h"

#include <functional>
#include <string>

namespace {

class RenderPanelTest : public PanelTest {
protected:
    int Beeps() const
    {
        int count = 0;
        for (const RecordedMessage& message : messages.Messages()) count += message.beep ? 1 : 0;
        return count;
    }
};

TEST_F(RenderPanelTest, ThePictureSizeFollowsPaperResolutionAndOrientation)
{
    struct Case {
        int format, resolution, orientation;
        std::vector<int> clicks;
        int width, height, formatAfter;
    };
    const Case cases[] = {
        {3, 1, 1, {}, 3035, 4299, 3},
        {7, 0, 0, {}, 2105, 1488, 1},
        {1, 0, 0, {4402, 4403, 4411}, 4961, 3508, 0},
        {1, 5, 0, {4402, 4409}, 1488, 2105, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + "/" + std::to_string(c.resolution) + "/" + std::to_string(c.orientation));
        CDlgRenderCommand dialog;
        dialog.m_nPaperFormat = c.format;
        dialog.m_nResolution = c.resolution;
        dialog.m_nOrientation = c.orientation;
        responder.Then(1106, [&](CDialogDriver& d) {
            for (int id : c.clicks) d.Click(id);
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nWidth, c.width);
        EXPECT_EQ(dialog.m_nHeight, c.height);
        EXPECT_EQ(dialog.m_nPaperFormat, c.formatAfter);
    }
}

TEST_F(RenderPanelTest, TheOutputModeDecidesWhatCanBeChosen)
{
    CDlgRenderCommand dialog;
    responder.Then(1106, [&](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(4301));
        EXPECT_FALSE(d.IsEnabled(4403));
        EXPECT_FALSE(d.IsEnabled(4410));
        EXPECT_TRUE(d.IsEnabled(4408));
        d.Click(4402);
        EXPECT_FALSE(d.IsEnabled(4301));
        EXPECT_TRUE(d.IsEnabled(4403));
        EXPECT_TRUE(d.IsEnabled(4411));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nOutputMode, 96);
}

TEST_F(RenderPanelTest, TheCountTakesTwoToSixteenAndBeepsAtTheRest)
{
    CDlgRenderCommand dialog;
    dialog.m_bCountEnabled = 1;
    dialog.m_nCount = 4;
    responder.Then(1106, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "4");
        d.Type(4101, "17");
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(dialog.m_nCount, 4);
        d.Type(4101, "16");
        EXPECT_EQ(Beeps(), 1);
        d.Click(5499);
        EXPECT_FALSE(d.IsEnabled(4101));
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nCount, 16);
    EXPECT_EQ(dialog.m_bCountEnabled, 0);
}

TEST_F(RenderPanelTest, TheTwoLastOptionsExcludeEachOtherAndADisallowedOneIsOff)
{
    struct Case {
        int allowB;
        int optionB;
        std::vector<int> clicks;
        int b, c;
    };
    const Case cases[] = {
        {1, 1, {4303}, 0, 1},
        {1, 0, {4303, 4302}, 1, 0},
        {0, 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        CDlgRenderCommand dialog;
        dialog.m_bOptionBAllowed = c.allowB;
        dialog.m_bOptionCAllowed = 1;
        dialog.m_bOptionB = c.optionB;
        responder.Then(1106, [&](CDialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(4302), c.allowB != 0);
            if (!c.allowB) EXPECT_EQ(d.Check(4302), BST_UNCHECKED);
            for (int id : c.clicks) d.Click(id);
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_bOptionB, c.b);
        EXPECT_EQ(dialog.m_bOptionC, c.c);
    }
}

TEST_F(RenderPanelTest, TheShadowControlsNeedAResolutionAndKeepTheirRanges)
{
    CDlgRenderPageHelper dialog;
    dialog.m_nQuality = 4;
    dialog.m_nSoftness = 10;
    responder.Then(1105, [&](CDialogDriver& d) {
        for (int id : {5494, 5175, 5495, 5493}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Click(4402);
        for (int id : {5494, 5175, 5495, 5493}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        d.Type(5175, "0");
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(d.Text(5175), "4");
        d.Type(5175, "7");
        EXPECT_EQ(static_cast<CSliderCtrl*>(dialog.GetDlgItem(5494))->GetPos(), 7);
        d.Slide(5495, 25);
        EXPECT_EQ(d.Text(5493), "25");
        EXPECT_EQ(Beeps(), 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nResolution, 256);
    EXPECT_EQ(dialog.m_nQuality, 7);
    EXPECT_EQ(dialog.m_nSoftness * 0.1, 2.5);
}

TEST_F(RenderPanelTest, ANewLightsKindAndNameComeBack)
{
    struct Case {
        int typeIn;
        int shown;
        int chosen;
        int typeOut;
    };
    for (const Case& c : {Case{3, 4401, 4403, 4}, Case{4, 4403, 4402, 5}, Case{9, 4402, 4401, 3}}) {
        SCOPED_TRACE(c.typeIn);
        CDlgNewLight dialog;
        dialog.m_nType = c.typeIn;
        dialog.m_strName = "光源1";
        responder.Then(1101, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(c.shown), BST_CHECKED);
            EXPECT_EQ(d.Text(4101), "光源1");
            d.Click(c.chosen);
            d.Type(4101, "窓の光");
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nType, c.typeOut);
        EXPECT_EQ(dialog.m_strName, "窓の光");
    }
}

TEST_F(RenderPanelTest, ATreesNameIsWhatWasTyped)
{
    CDlgTreeName dialog;
    responder.Then(1532, [&](CDialogDriver& d) {
        d.Type(8218, "松");
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "松");
}

}  // namespace
