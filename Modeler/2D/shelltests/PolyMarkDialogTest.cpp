// The point mark settings dialog: OK and register only for a size above 0, the "PoliMark" section's
// recall by its reading rules and the register's forms.
#include "CDlg2DPolyMark.h"
#include "SettingsSheetFixture.h"

namespace {

using PolyMarkDialogTest = SettingsSheetTest;

// Both directions of the dialog are covered by queuing a script for dialog 1556 with
// responder.Then and then opening it through EditCurrentSettings. The script runs while that call
// waits and has to close the dialog, so the checks after the call see what reached
// g_cDr2dObj.m_polyMark and the settings file. Scripts must be queued before the dialog opens. The
// base fixture gives each test its own file and puts the live mark settings back.
TEST_F(PolyMarkDialogTest, SizeAboveZeroEnablesOkAndRegister)
{
    const struct {
        const char* typed;
        // "12mm" counts as a size because its leading number is above 0, while "abc" and an empty
        // box give none.
        bool enabled;
    } cases[] = {{"0", false}, {"-1", false}, {"abc", false}, {"", false}, {"0.5", true}, {"12mm", true}};
    for (const auto& c : cases) {
        responder.Then(1556, [&](CDialogDriver& d) {
            d.Type(4101, c.typed);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.enabled) << c.typed;
            EXPECT_EQ(d.IsEnabled(5142) != 0, c.enabled) << c.typed;
            d.Click(IDCANCEL);
        });
        CDlg2DPolyMark dialog;
        EXPECT_EQ(dialog.EditCurrentSettings(), IDCANCEL);
    }
}

TEST_F(PolyMarkDialogTest, RecallByTheReadingRules)
{
    const struct {
        const char* file;
        int kind;
        const char* size;
        int leader;
    } cases[] = {
        {"", 0, "8.00", 0},
        {"[PoliMark]\nPoliMark=9\npMarkSize=-1\npMarkLeader=3\n", 0, "8.00", 0},
        {"[PoliMark]\nPoliMark=5\npMarkSize=2.5\npMarkLeader=1\n", 5, "2.50", 1},
    };
    for (const auto& c : cases) {
        WriteFile(c.file);
        // The live mark 3 checks radio 4401 + 3 = 4404 before the recall. Mark and size differ
        // from every expected row, so values merely left standing would fail.
        g_cDr2dObj.m_polyMark = PolyMarkSettings{3, 4.0, 1};
        responder.Then(1556, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Check(4404), 1);
            d.Click(5141);
            EXPECT_EQ(d.Check(4401 + c.kind), 1) << c.file;
            EXPECT_EQ(d.Text(4101), c.size) << c.file;
            EXPECT_EQ(d.Check(4301), c.leader) << c.file;
            d.Click(IDOK);
        });
        CDlg2DPolyMark dialog;
        EXPECT_EQ(dialog.EditCurrentSettings(), IDOK);
        EXPECT_EQ(g_cDr2dObj.m_polyMark.mark, c.kind) << c.file;
    }
}

TEST_F(PolyMarkDialogTest, RegisterWritesTheSectionAndCancelKeepsTheLiveValues)
{
    g_cDr2dObj.m_polyMark = PolyMarkSettings();
    responder.Then(1556, [](CDialogDriver& d) {
        // Radio 4407 is 4401 + 6, hence the 6 expected in the file.
        d.Click(4407);
        d.Type(4101, "8.5");
        d.Click(4301);
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    CDlg2DPolyMark dialog;
    EXPECT_EQ(dialog.EditCurrentSettings(), IDCANCEL);
    EXPECT_EQ(g_cDr2dObj.m_polyMark.mark, 0);
    EXPECT_EQ(g_cDr2dObj.m_polyMark.size, 8.0);
    EXPECT_EQ(Key("PoliMark", "PoliMark"), "6");
    EXPECT_NE(FileText().find("pMarkSize= 8.5"), std::string::npos) << "a blank before the size";
    EXPECT_EQ(Key("PoliMark", "pMarkLeader"), "1");
}

}  // namespace
