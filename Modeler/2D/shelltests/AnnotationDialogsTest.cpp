// The annotation and change-of-properties dialogs: OK only with a text (but for the leader without text),
// a tip mark off the buttons kept, the leader's placement choice, and the property values through their
// entry tables; the balloon settings' recall and register.
#include "AnnotationDialogs.h"
#include "CDlg2DBalloonSettings.h"
#include "2D/CDR2D_Layer.h"
#include "ChangePropertiesDialog.h"
#include "SettingsSheetFixture.h"

namespace {

using AnnotationDialogsTest = SettingsSheetTest;

// A handler queued with Then has to be in place before DoModalWith, which returns only after the
// handler has closed the dialog; checks on the results therefore follow the modal call.
TEST_F(AnnotationDialogsTest, TextNeededForOk)
{
    responder.Then(1346, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Type(4101, "");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(4101, "1");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(4410);
        d.Click(IDOK);
    });
    CDlg2DBalloon balloon;
    // 7 goes in as the terminal kind and the handler clicks no terminal button, so an unchanged 7
    // shows that OK does not replace a kind it cannot display.
    ASSERT_EQ(balloon.DoModalWith(37581, 0, 7, "12"), IDOK);
    EXPECT_EQ(balloon.m_nTerminalKind, 7) << "a kind off the buttons stays";
    EXPECT_EQ(balloon.m_nFrameKind, 3);
    EXPECT_EQ(balloon.m_strText, "1");

    // Both commands open with an empty text: 37580 must keep OK disabled, while 37633 must offer
    // it at once.
    for (const UINT command : {37580u, 37633u}) {
        responder.Then(1347, [&](CDialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, command == 37633u) << command;
            d.Click(4402);
            d.Click(IDCANCEL);
        });
        CDlg2DLeader leader;
        EXPECT_EQ(leader.DoModalWith(command, 5, ""), IDCANCEL);
    }
}

TEST_F(AnnotationDialogsTest, PlacementChoiceOnlyForLeaders)
{
    // With balloon 1 the option 4401 is disabled and unchecked, and the choice comes back as 1
    // even after the click on 4402. With balloon 0 the same click moves the choice from 4401 and
    // returns 0.
    for (const int balloon : {1, 0}) {
        responder.Then(1348, [&](CDialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(4401) != 0, balloon == 0);
            EXPECT_EQ(d.Check(4401), balloon ? 0 : 1);
            d.Click(4402);
            d.Type(4101, "新");
            d.Click(IDOK);
        });
        CDlg2DLeaderEdit dialog;
        ASSERT_EQ(dialog.DoModalWith(37597, "旧", balloon), IDOK);
        EXPECT_EQ(dialog.m_nLeaderChoice, balloon ? 1 : 0);
        EXPECT_EQ(dialog.m_strText, "新");
    }
}

TEST_F(AnnotationDialogsTest, PropertiesThroughTheirEntries)
{
    CDR2D_Layer first;
    first.SetNumber(3);
    CDR2D_Layer second;
    second.SetNumber(8);
    const CDR2D_LayerList layers = {&first, &second};
    // Layer 5 is not in the list of 3 and 8, so OK turns it into 3, but Cancel leaves it at 5.
    // Type 9 and width 0 have no entry and come back as 0 and 1 even after Cancel. The last column
    // is the list position, which differs from the type: type 4 sits at entry 5.
    const struct {
        int layer;
        int type;
        int width;
        bool ok;
        int layerAfter;
        int typeAfter;
        int widthAfter;
        int typeEntry;
    } cases[] = {{5, 4, 2, true, 3, 4, 2, 5},  {8, 1, 5, true, 8, 1, 5, 2},
                 {5, 9, 0, false, 5, 0, 1, 0}, {8, 7, 3, false, 8, 7, 3, 7}};
    for (const auto& c : cases) {
        responder.Then(1352, [&](CDialogDriver& d) {
            EXPECT_EQ(dynamic_cast<CComboBox*>(d.Dialog().GetDlgItem(4502))->GetCurSel(), c.typeEntry) << c.type;
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        int flags = 7;
        int layer = c.layer;
        int type = c.type;
        int width = c.width;
        // Starting at 1 proves that the dialog clears pick itself when its pick button is not
        // used.
        int pick = 1;
        CDlg2DChangeProperties dialog;
        EXPECT_EQ(dialog.DoModalWith(37586, flags, layer, type, width, layers, pick), c.ok ? IDOK : IDCANCEL);
        EXPECT_EQ(flags, 7);
        EXPECT_EQ(layer, c.layerAfter) << c.layer;
        EXPECT_EQ(type, c.typeAfter) << c.type;
        EXPECT_EQ(width, c.widthAfter) << c.width;
        EXPECT_EQ(pick, 0);
    }
    // Button 4201 ends the dialog by itself with IDCANCEL; only pick tells this from a plain
    // Cancel.
    responder.Then(1352, [](CDialogDriver& d) { d.Click(4201); });
    int flags = 0, layer = 3, type = 0, width = 1, pick = 0;
    CDlg2DChangeProperties dialog;
    EXPECT_EQ(dialog.DoModalWith(37586, flags, layer, type, width, layers, pick), IDCANCEL);
    EXPECT_EQ(pick, 1);
}

TEST_F(AnnotationDialogsTest, BalloonSettingsRecallAndRegister)
{
    WriteFile("[Balloon]\nRadius=7.5\nLineWidth=9\nColor=00FF80\n");
    CDlg2DBalloonSettings dialog;
    // The width buttons are numbered 4401 plus the width: 4 checks 4405 on opening, the recalled 9
    // falls back to 2 and checks 4403, and the click on 4402 registers 1.
    dialog.m_nLineWidth = 4;
    dialog.m_bDrawCircle = 0;
    responder.Then(1375, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4405), 1);
        d.Click(5141);
        EXPECT_EQ(d.Text(4101), "7.50");
        EXPECT_EQ(d.Check(4403), 1) << "a line width out of range reads 2";
        EXPECT_EQ(d.Check(4301), 0) << "no circle key: the dialog's own";
        d.Click(4402);
        d.Type(4101, "2.25");
        // Registering writes to the file at once, so the later "x" and the final Cancel leave the
        // 2.25 there.
        d.Click(5142);
        d.Type(4101, "x");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), 4101) << "a box without a number keeps the dialog";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Key("Balloon", "Radius"), "2.25");
    EXPECT_EQ(Key("Balloon", "Color"), "00FF80");
    const std::string text = FileText();
    EXPECT_NE(text.find("LineWidth= 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Circle= 0"), std::string::npos) << text;
}

}  // namespace
