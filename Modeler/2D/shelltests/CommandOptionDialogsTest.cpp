// The option dialogs: overlap flags shown by their radio pairs and rebuilt from them, and the selection
// mode written on OK, greyed out when it may only be shown.
#include "CommandOptionDialogs.h"
#include "SettingsSheetFixture.h"

namespace {

using CommandOptionDialogsTest = SettingsSheetTest;

// Each pair stands for one bit, with the lower id checked when the bit is clear. 6 is 2 + 4, so
// 4401, 4404 and 4406 are checked. 9 is 8 + 1: bit 8 has no pair here, and OK rebuilds the value
// from the radios alone, so 1 comes back. Clicking 4404 on 0 sets bit 2.
TEST_F(CommandOptionDialogsTest, OverlapFlagsFromTheirPairs)
{
    const struct {
        int flags;
        std::vector<int> checked;
        int click;
        int result;
    } cases[] = {{6, {4401, 4404, 4406}, 0, 6}, {9, {4402, 4403, 4405}, 0, 1}, {0, {4401, 4403, 4405}, 4404, 2}};
    for (const auto& c : cases) {
        responder.Then(1547, [&](CDialogDriver& d) {
            for (int id : c.checked) EXPECT_EQ(d.Check(id), 1) << c.flags << " " << id;
            if (c.click) d.Click(c.click);
            d.Click(IDOK);
        });
        int flags = c.flags;
        CDlg2DOverlapOptions dialog;
        EXPECT_EQ(dialog.Run(0, flags), 1);
        EXPECT_EQ(flags, c.result) << c.flags;
    }
    // Cancel returns 0 and leaves the caller's variable untouched, bit 8 included, which OK would
    // have dropped.
    responder.Then(1547, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    int flags = 9;
    CDlg2DOverlapOptions dialog;
    EXPECT_EQ(dialog.Run(0, flags), 0);
    EXPECT_EQ(flags, 9);
}

TEST_F(CommandOptionDialogsTest, SelectionMode)
{
    const int savedMode = g_cDr2dObj.m_nSelectionMethod;
    const int savedGroups = g_cDr2dObj.m_bSelectionGroups;
    // Mode 3 has no lasting place: OK without a click turns it into 0. In the shown-only row the
    // click on 4401 has no effect and mode 2 survives OK. 4404 clears the group switch and leaves
    // the mode at 1.
    const struct {
        int mode;
        int enabled;
        int click;
        int modeAfter;
        int groupsAfter;
    } cases[] = {{3, 1, 0, 0, 1}, {2, 0, 4401, 2, 1}, {1, 1, 4404, 1, 0}};
    for (const auto& c : cases) {
        g_cDr2dObj.m_nSelectionMethod = c.mode;
        g_cDr2dObj.m_bSelectionGroups = 1;
        responder.Then(1332, [&](CDialogDriver& d) {
            for (int id = 4401; id <= 4405; ++id) EXPECT_EQ(d.IsEnabled(id) != 0, c.enabled == 1) << id;
            if (c.click) d.Click(c.click);
            d.Click(IDOK);
        });
        CDlg2DSelectMode dialog;
        EXPECT_EQ(dialog.Run(0, c.enabled), IDOK);
        EXPECT_EQ(g_cDr2dObj.m_nSelectionMethod, c.modeAfter) << c.mode;
        EXPECT_EQ(g_cDr2dObj.m_bSelectionGroups, c.groupsAfter) << c.mode;
    }
    // The dialog writes into the global settings object, which outlives this test.
    g_cDr2dObj.m_nSelectionMethod = savedMode;
    g_cDr2dObj.m_bSelectionGroups = savedGroups;
}

}  // namespace
