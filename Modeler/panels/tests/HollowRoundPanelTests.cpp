// The rounded hollow's panel: the OK rule by type, each type's own sizes kept across switches, the labels and the
// vertex stop check by type, and the exchange on OK leaving the other type's values as they were.
#include "panels/DlgHollowRound.h"
#include "PanelFixture.h"

namespace {

// Both sizes of types 1 and 2 must be above 0, and type 0 needs its one radius. In type 2 a
// rounding on one side is enough, as 0.5 and 0 show.
TEST_F(PanelTest, HollowRoundEnablesOkByTheSizesOfItsType)
{
    const struct {
        int type;
        const char* roundL;
        const char* roundR;
        const char* first;
        const char* second;
        bool ok;
    } cases[] = {
        {0, "0", "0", "1", "", true},        // roundings of 0 are allowed
        {0, "-1", "0", "1", "", false},
        {0, "2", "3", "0", "", false},       // a radius is needed
        {1, "2", "3", "1", "0", false},
        {1, "0", "0", "1", "1", true},
        {2, "0", "0", "1", "1", false},      // steps need a rounding
        {2, "0.5", "0", "1", "1", true},
        {2, "0.5", "0", "1", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.roundL << " " << c.roundR << " " << c.first);
        CDlgHollowRound panel;
        responder.Then(1511, [&](CDialogDriver& d) {
            // The type comes first, since switching refills 4103 and would overwrite a size typed
            // before it.
            d.Click(4401 + c.type);
            d.Type(4101, c.roundL);
            d.Type(4102, c.roundR);
            d.Type(4103, c.first);
            if (c.type != 0) d.Type(4104, c.second);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32708);
    }
}

// Edit 4103 shows m_dRad in type 0 and m_dRadL in types 1 and 2. The 1.5 typed in type 1 is
// therefore hidden behind 4.00 in type 0 and appears again in type 2.
TEST_F(PanelTest, HollowRoundKeepsEachTypesSizesAndShowsItsLabels)
{
    CDlgHollowRound panel;
    panel.m_dRad = 4;
    panel.m_dRadL = 1;
    panel.m_dRadR = 2;
    panel.m_nType = 1;
    responder.Then(1511, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        EXPECT_EQ(d.Text(4003), "左側半径(&C)");
        EXPECT_FALSE(d.IsVisible(4301));
        d.Type(4103, "1.5");
        d.Click(4401);
        EXPECT_EQ(d.Text(4103), "4.00");
        EXPECT_FALSE(d.IsVisible(4104));
        EXPECT_TRUE(d.IsVisible(4301));
        d.Click(4403);
        EXPECT_EQ(d.Text(4103), "1.50");
        EXPECT_EQ(d.Text(4104), "2.00");
        EXPECT_EQ(d.Text(4004), "右側段差(&D)");
        // Type 2 refuses two roundings of 0, so one is typed to make sure OK is enabled.
        d.Type(4101, "1");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32708), IDOK);
    EXPECT_EQ(panel.m_nType, 2);
    EXPECT_DOUBLE_EQ(panel.m_dRadL, 1.5);
    EXPECT_DOUBLE_EQ(panel.m_dRad, 4) << "OK in a type of two sizes leaves the one radius";
}

// The rule that enables OK and the exchange on OK read the text differently: the first takes "abc"
// as 0, an allowed rounding, while the second refuses it with a message and keeps the panel open.
TEST_F(PanelTest, HollowRoundRefusesATextThatIsNoNumberOnOk)
{
    CDlgHollowRound panel;
    panel.m_dRad = 1;
    responder.Then(1511, [](CDialogDriver& d) {
        d.Type(4101, "abc");
        EXPECT_TRUE(d.IsEnabled(IDOK)) << "read as 0 while typing";
        d.Click(IDOK);
        EXPECT_TRUE(d.IsVisible(IDOK)) << "the panel stays";
        // The refused OK did not close the panel, so the answer has to end it with Cancel.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModalWith(32708), IDCANCEL);
    // The one message comes from the OK; Cancel closes without complaining about the text still in
    // the edit.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

}  // namespace
