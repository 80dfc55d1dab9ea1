// The option panels of single commands: the view rotation's rules in its two modes, the section
// plane's options, the draft height in the display unit with its corner mode, the catalogue placement's
// size and rotation, a catalogue item's name and kind.
#include "panels/DlgCatalogItemName.h"
#include "panels/DlgCatalogPlacement.h"
#include "panels/DlgDraftHeight.h"
#include "panels/DlgView35028.h"
#include "panels/DlgViewRotation.h"
#include "PanelFixture.h"
#include "shell/PanelSupport.h"

#include <cmath>
#include <string>

namespace {

// Runs each option panel through one full round: fields set, dialog opened, controls checked and
// changed, then the fields or the caller's record compared. The lambda given to responder.Then is
// queued under the dialog's id and runs inside the following DoModal or DoModalWith, so its checks
// come before those after the call. Tables of cases use a new panel per case, so nothing typed
// earlier remains. Lengths pass through the display unit held in g_cSystemSettings, so those tests
// set it first or count on millimetres.
TEST_F(PanelTest, ViewRotationTestModeRules)
{
    struct Case {
        int first, second;
        const char* angle1;
        const char* angle2;
        const char* ratio;
        bool enabled;
    };
    // Only the values of an option that is on are judged. Angles go from 0 to 360 and must not
    // both be 0, so 360 with 0 passes and 361 fails. The ratio must be above 0 and at most 1, yet
    // a ratio of 5 does no harm while the second option is off.
    const Case cases[] = {
        {1, 1, "5", "5", "0.01", true},
        {0, 0, "5", "5", "0.01", false},   // no option on
        {1, 0, "0", "0", "5", false},      // both angles 0
        {1, 0, "361", "5", "5", false},
        {1, 0, "360", "0", "5", true},
        {1, 0, "-1", "5", "5", false},
        {0, 1, "0", "0", "1", true},
        {0, 1, "0", "0", "1.01", false},
        {0, 1, "0", "0", "0", false},
    };
    for (const Case& c : cases) {
        CDlgViewRotation panel;
        responder.Then(1082, [&](CDialogDriver& d) {
            d.Type(4101, c.angle1);
            d.Type(4102, c.angle2);
            d.Type(4103, c.ratio);
            // A click toggles the box, so it is given only where the state differs from the wanted
            // one.
            if (d.Check(4301) != c.first) d.Click(4301);
            if (d.Check(4302) != c.second) d.Click(4302);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.angle1 << " " << c.angle2 << " " << c.ratio;
            EXPECT_EQ(bool(d.IsEnabled(4101)), bool(c.first));
            EXPECT_EQ(bool(d.IsEnabled(4103)), bool(c.second));
            d.Click(IDCANCEL);
        });
        panel.DoModal();
    }
}

TEST_F(PanelTest, ViewRotationShowsZeroAnglesEmpty)
{
    CDlgViewRotation panel;
    panel.m_nFirstAngle = 0;
    panel.m_nSecondAngle = 30;
    panel.m_dRatio = 0.5;
    responder.Then(1082, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "");
        EXPECT_EQ(d.Text(4102), "30");
        EXPECT_EQ(d.Text(4103), "0.50");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    // The angle shown as an empty text reads back as 0, so confirming without typing changes
    // nothing.
    EXPECT_EQ(panel.m_nFirstAngle, 0);
    EXPECT_EQ(panel.m_nSecondAngle, 30);
    EXPECT_DOUBLE_EQ(panel.m_dRatio, 0.5);
}

TEST_F(PanelTest, ViewRotationSpinModeKeepsOkAndNamesAndReadsTheInterval)
{
    CDlgViewRotation panel;
    // Mode 0 is the spinning one; the two tests above leave the mode as constructed.
    panel.m_nMode = 0;
    panel.m_bFirst = 0;
    panel.m_nCount = 250;
    responder.Then(1082, [](CDialogDriver& d) {
        // The third edit is shared by both modes: here it holds the interval from m_nCount, where
        // the other mode shows m_dRatio.
        EXPECT_EQ(d.Text(4103), "250");
        EXPECT_FALSE(d.IsVisible(4302)) << "spinning has no zoom";
        EXPECT_EQ(d.Text(4001), "間隔(ms):");
        d.Type(4101, "999");
        d.Type(4102, "");
        // 999 is over the other mode's limit of 360 and the first option is still off, yet OK
        // stays available.
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(4301);
        d.Type(4103, "40");
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_bFirst, 1);
    EXPECT_EQ(panel.m_nFirstAngle, 999);
    // The emptied second angle is read as 0.
    EXPECT_EQ(panel.m_nSecondAngle, 0);
    EXPECT_EQ(panel.m_nCount, 40);
}

TEST_F(PanelTest, SectionOptionsOfferTheFrameForItsPlanesAndKeepReverse)
{
    CDlgView35028 panel;
    responder.Then(1541, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5210), 1);
        // The frame option is off limits for the plane the panel opens with, and opens up once
        // 5209 is chosen.
        EXPECT_FALSE(d.IsEnabled(5220));
        EXPECT_TRUE(d.IsVisible(5219));
        EXPECT_EQ(d.Check(4401), 1);
        d.Click(5209);
        EXPECT_TRUE(d.IsEnabled(5220));
        d.Click(5220);
        d.Click(5219);
        d.Click(4402);
        d.Click(IDOK);
    });
    // The first argument is the plane's position: 3 checks radio 5210, and choosing 5209 brings
    // back 2. The remaining zeros leave the options off and the mode at its first radio, so each 1
    // read below comes from a click.
    ASSERT_EQ(panel.DoModalWith(3, 0, 0, 0), IDOK);
    EXPECT_EQ(panel.m_nPosition, 2);
    EXPECT_EQ(panel.m_bReverse, 1);
    EXPECT_EQ(panel.m_bSelectFrame, 1);
    EXPECT_EQ(panel.m_nMode, 1);
}

TEST_F(PanelTest, DraftHeightRunsInTheDisplayUnitAndStoresTheCornerMode)
{
    struct Case {
        int unit;
        double height;
        int mode;
        const char* shown;
        int shownRadio;
        const char* typed;
        int clicked;
        int result;
        double after;
        int afterMode;
    };
    // The stored height is in millimetres. In unit 2 a height of 100 shows as 10.00, and a typed
    // 25 is stored as 250. Typed text and radio reach the fields even when the dialog is
    // cancelled, so an owner must look at the result before using them.
    const Case cases[] = {
        {0, 100.0, 0, "100.00", 4401, "250", 4402, IDOK, 250.0, 1},
        {2, 100.0, 1, "10.00", 4402, "25", 4401, IDOK, 250.0, 0},   // centimetres
        {0, 100.0, 0, "100.00", 4401, "30", 4402, IDCANCEL, 30.0, 1},  // the owner reads nothing on Cancel
        {0, 100.0, 0, "100.00", 4401, "abc", 4402, IDCANCEL, 0.0, 1},  // no number: OK refuses it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g_cSystemSettings.SetUnit(c.unit);
        CDlgDraftHeight panel;
        panel.m_dHeight = c.height;
        panel.m_nMode = c.mode;
        // Only the messages of this case may be in the list when it is compared.
        messages.Clear();
        responder.Then(1093, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4101), c.shown);
            EXPECT_EQ(d.Check(c.shownRadio), 1);
            d.Type(4101, c.typed);
            d.Click(c.clicked);
            EXPECT_TRUE(d.IsEnabled(IDOK));
            // OK stays enabled for text that is no number; the check comes on the click. The
            // refused dialog remains open with the focus in the edit, so the Cancel below still
            // has something to close.
            if (CString(c.typed) == "abc") {
                d.Click(IDOK);
                EXPECT_EQ(messages.Texts(), std::vector<CString>{"「高さ」に数値を入力してください。"});
                EXPECT_EQ(d.FocusId(), 4101);
            }
            d.Click(c.result);
        });
        EXPECT_EQ(panel.DoModalWith(), c.result);
        EXPECT_DOUBLE_EQ(panel.m_dHeight, c.after);
        EXPECT_EQ(panel.m_nMode, c.afterMode);
    }
}

TEST_F(PanelTest, CatalogPlacementShowsOneSizeAndDegrees)
{
    struct Case {
        double sizeX, sizeY, sizeZ;
        const char* shownSize;
        double typedSize;  // 0: confirmed as shown
    };
    // The record has three sizes but the panel shows one. Confirming 2000, 1000, 500 unchanged
    // therefore makes all three 2000 and loses the other two.
    const Case cases[] = {
        {2000.0, 1000.0, 500.0, "2000.00", 0},      // the first size shown becomes all three
        {-1500.0, 300.0, 300.0, "1500.00", 0},      // a negative size shown as its absolute value
        {1000.0, 1000.0, 1000.0, "1000.00", 750.0}, // a typed size sets all three
    };
    for (const Case& c : cases) {
        CRenderTreeProperty tree;
        tree.size = CCoord(c.sizeX, c.sizeY, c.sizeZ);
        // The record keeps the rotation in radians and the panel shows degrees: half of pi appears
        // as 90.00.
        tree.rotation = float(3.14159265358979 / 2);
        CDlgCatalogPlacement panel;
        responder.Then(1569, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(4104), c.shownSize);
            EXPECT_EQ(d.Text(4105), "90.00");
            if (c.typedSize > 0) d.Type(4104, std::to_string(c.typedSize).c_str());
            d.Type(4105, "45");
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModalWith(tree), IDOK);
        const double expected = c.typedSize > 0 ? c.typedSize : std::fabs(c.sizeX);
        EXPECT_DOUBLE_EQ(tree.size.x, expected);
        EXPECT_DOUBLE_EQ(tree.size.y, expected);
        EXPECT_DOUBLE_EQ(tree.size.z, expected);
        // The typed 45 degrees comes back as a quarter of pi. The tolerance is for the float that
        // stores it.
        EXPECT_NEAR(tree.rotation, 3.14159265358979 / 4, 1e-6);
    }
}

TEST_F(PanelTest, CatalogPlacementNeedsAPositiveSizeAndCancelKeepsTheRecord)
{
    CRenderTreeProperty tree;
    tree.size = CCoord(800.0, 400.0, 200.0);
    tree.rotation = 1.0f;
    CDlgCatalogPlacement panel;
    responder.Then(1569, [](CDialogDriver& d) {
        // The test is on the value, not on the text being filled: 0, a negative number and letters
        // all disable OK, and the smallest amount with two decimals enables it.
        const std::pair<const char*, bool> cases[] = {{"0", false}, {"-5", false}, {"abc", false}, {"0.01", true}};
        for (auto [typed, enabled] : cases) {
            d.Type(4104, typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), enabled) << typed;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModalWith(tree), IDCANCEL);
    // None of the typed values, not even the valid 0.01, may reach the record after Cancel.
    EXPECT_DOUBLE_EQ(tree.size.x, 800.0);
    EXPECT_DOUBLE_EQ(tree.size.z, 200.0);
    EXPECT_FLOAT_EQ(tree.rotation, 1.0f);
}

TEST_F(PanelTest, CatalogPlacementSizeInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(1);
    CRenderTreeProperty tree;
    tree.size = CCoord(1000.0, 1000.0, 1000.0);
    CDlgCatalogPlacement panel;
    CString shown;
    responder.Then(1569, [&](CDialogDriver& d) {
        shown = d.Text(4104);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(tree), IDOK);
    // The shown text is rounded, so the size expected after OK is that text converted back, not
    // the original 1000.
    double back = ReadDouble(shown);
    FromDisplayUnit(back);
    // Another text than in millimetres proves that the unit was applied; without this the round
    // trip would also pass with no conversion at all.
    EXPECT_NE(shown, "1000.00");
    EXPECT_NEAR(tree.size.x, back, 1e-9);
}

TEST_F(PanelTest, CatalogItemNameChecksTheKindsRadioAndReadsTheNameAndTheKind)
{
    struct Case {
        int kind;
        int shownRadio;
        int clicked;   // 0: none
        int afterKind;
    };
    // Radios and kinds do not run in the same order: 4401 stands for 3, 4402 for 5 and 4403 for 4.
    // Computing the kind from the radio's id would swap the last two.
    const Case cases[] = {
        {4, 4403, 4402, 5},
        {3, 4401, 4403, 4},
        {5, 4402, 4401, 3},
        {7, 4402, 0, 7},   // an unknown kind shows as the middle one and stays unless clicked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CDlgCatalogItemName panel;
        panel.m_nKind = c.kind;
        responder.Then(1101, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "光源セットの登録");
            EXPECT_EQ(d.Text(4101), "");
            EXPECT_EQ(d.Check(c.shownRadio), 1);
            d.Type(4101, "山田家 夕景");
            // Without a click the kind must come back as it was given, so 7 is not turned into the
            // 5 of the radio that is shown checked.
            if (c.clicked) d.Click(c.clicked);
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Click(IDOK);
        });
        EXPECT_EQ(panel.DoModal(), IDOK);
        EXPECT_EQ(panel.m_strName, "山田家 夕景");
        EXPECT_EQ(panel.m_nKind, c.afterKind);
    }
}

}  // namespace
