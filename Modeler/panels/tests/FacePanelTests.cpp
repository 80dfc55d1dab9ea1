// The panels of the face and surface commands: the skin-trajectory panel's picture buttons.
#include "panels/DlgSkinTrajectory.h"
#include "PanelFixture.h"

namespace {

// A click on a picture button both stores the choice and closes the panel with IDOK, so the
// answers press no separate OK.
TEST_F(PanelTest, SkinTrajectoryButtonsChooseTheInputAndClose)
{
    const struct {
        int button, choice;
    } cases[] = {{4201, 1}, {4202, 2}, {4203, 3}};
    for (const auto& c : cases) {
        CDlgSkinTrajectory panel;
        // Starting from 0, which no button gives, shows that the click itself wrote m_nChoice.
        panel.m_nChoice = 0;
        responder.Then(1083, [&](CDialogDriver& d) {
            CRect place;
            d.Dialog().GetDlgItem(c.button)->GetClientRect(&place);
            EXPECT_EQ(place.Width(), 64) << "sized to its picture";
            d.Click(c.button);
        });
        EXPECT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(panel.m_nChoice, c.choice);
    }
    CDlgSkinTrajectory cancelled;
    responder.Then(1083, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // The panel holds 1 without being given a choice, the same value button 4201 gives, so the
    // return value is what tells a cancel from that choice.
    EXPECT_EQ(cancelled.m_nChoice, 1);
}

}  // namespace
