// The 2D print settings: the scale that fits the usable paper, turned or not, a drawing side that is no
// length leaving it, a scale that is not above 0 or not finite refused, and the preview's result.
#include "CDlg2DPrint.h"
#include "PrintDialog.h"
#include "SettingsSheetFixture.h"

namespace {

class PrintDialogTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        if (!AfxPrinterNames().empty()) GTEST_SKIP() << "the paper comes from the system's printer";
    }
};

TEST_F(PrintDialogTest, FitToTheUsablePaper)
{
    const struct {
        double width;
        double height;
        bool rotate;
        const char* scale;
    } cases[] = {{420, 297, false, "47.619"}, {420, 297, true, "67.3401"}, {420, 0, false, "100"}};
    for (const auto& c : cases) {
        responder.Then(1349, [&](CDialogDriver& d) {
            if (c.rotate) d.Click(7087);
            d.Click(4301);
            EXPECT_EQ(d.Text(7080), c.scale) << c.width << " " << c.height << " " << c.rotate;
            EXPECT_FALSE(d.IsEnabled(7080));
            d.Click(4301);
            EXPECT_TRUE(d.IsEnabled(7080));
            EXPECT_EQ(d.Text(7080), c.scale) << "switching fit off keeps the scale";
            d.Click(IDCANCEL);
        });
        CDlg2DPrint dialog(c.width, c.height);
        dialog.m_dPaperWidth = 200.0;
        dialog.m_dPaperHeight = 287.0;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST_F(PrintDialogTest, ScaleAboveZeroAndThePreview)
{
    for (const char* typed : {"0", "-5", "inf", "nan"}) {
        messages.Clear();
        responder.Then(1349, [&](CDialogDriver& d) {
            d.Type(7080, typed);
            d.Click(IDOK);
            ASSERT_EQ(messages.Texts().size(), 1u) << typed;
            d.Type(7080, "50");
            d.Type(7081, "10");
            d.Click(7089);
        });
        CDlg2DPrint dialog(420, 297);
        EXPECT_EQ(dialog.DoModal(), kPrintPreviewResult);
        EXPECT_EQ(dialog.m_dScale, 50.0);
        EXPECT_EQ(dialog.m_dMarginX, 10.0);
    }
}

}  // namespace
