// The copy-along-a-path panel: OK for more than one copy, the fit checks that exclude each other under the
// both-ends check, and the picture of the arrangement.
#include "panels/DlgCopyAlongPath.h"
#include "PanelFixture.h"

namespace {

TEST_F(PanelTest, CopyAlongPathPanelShowsItsArrangementAndWantsTwoCopies)
{
    CDlgCopyAlongPath panel;
    panel.m_bFitInSide = 1;
    panel.m_dOffsetS = 5;
    responder.Then(1552, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "2");
        EXPECT_FALSE(d.IsEnabled(4302)) << "the fits need both ends";
        EXPECT_EQ(panel.PictureId(), 12050u) << "both ends off whatever the fits";
        d.Type(4101, "1");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(4101, "x");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(4101, "3");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(4301);
        EXPECT_TRUE(d.IsEnabled(4302));
        EXPECT_EQ(panel.PictureId(), 12052u);
        d.Click(4303);
        EXPECT_EQ(d.Check(4302), 0) << "outside turns inside off";
        EXPECT_EQ(panel.PictureId(), 12053u);
        d.Click(4303);
        EXPECT_EQ(panel.PictureId(), 12051u);
        d.Type(4103, "7");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_nDivideNum, 3);
    EXPECT_EQ(panel.m_bBothEnds, 1);
    EXPECT_EQ(panel.m_bFitInSide, 0);
    EXPECT_EQ(panel.m_bFitOutSide, 0);
    EXPECT_DOUBLE_EQ(panel.m_dOffsetS, 5);
    EXPECT_DOUBLE_EQ(panel.m_dOffsetE, 7);
}

}  // namespace
