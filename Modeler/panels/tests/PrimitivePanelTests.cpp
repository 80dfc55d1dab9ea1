// The primitive-solid panels: the typed character in the field of the command step, the change
// flags, the OK rules, what goes back to the command, the polygons' radius mode and the hold button.
#include "panels/DlgPolygonPanels.h"
#include "panels/DlgPolyhedron.h"
#include "panels/DlgSolidPanels.h"
#include "panels/DlgSpring.h"
#include "PanelFixture.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Bundles the attribute arguments the DoModalWith calls take besides the shape. Declaring a new
// one gives a test or a table row fresh values, so change flags from an earlier panel cannot leak
// in.
struct Attributes {
    CStoneAttr own;
    int ownLayer = 0;
    CStoneAttr source;
    int changed = 0;
};

// Step 1 puts the focus on 4104, where the typed text replaces the 10.00 of size.x. OK then stores
// 7, while 4105 still shows size.y as 20.00.
TEST_F(PanelTest, TypedDigitLandsInTheFieldOfTheStepWithTheCaretBehindIt)
{
    CDlgBlock panel;
    panel.m_strTypedText = "7";
    CBoxPrimitive box;
    // Six different numbers, so a field wired to the wrong member would show.
    box.baseCentre = CCoord(1, 2, 3);
    box.size = CCoord(10, 20, 30);
    Attributes a;
    responder.Then(1051, [&](CDialogDriver& d) {
        EXPECT_EQ(d.FocusId(), 4104);
        EXPECT_EQ(d.Text(4104), "7");
        int start = 0;
        int end = 0;
        static_cast<CEdit*>(d.Dialog().GetDlgItem(4104))->GetSel(start, end);
        // Start and end both at 1 mean a caret after the 7 with nothing selected. If the text were
        // selected, the next key would overwrite the first digit.
        EXPECT_EQ(start, 1);
        EXPECT_EQ(end, 1);
        EXPECT_EQ(d.Text(4105), "20.00");
        EXPECT_EQ(panel.IsGroupChanged(0), 0);
        // Filling in the typed character already counts as a change of group 1; groups 0 and 2
        // stay unchanged.
        EXPECT_EQ(panel.IsGroupChanged(1), 1);
        EXPECT_EQ(panel.IsGroupChanged(2), 0);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32501, 1, box, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDOK);
    EXPECT_DOUBLE_EQ(box.size.x, 7.0);
}

// Steps 0 and 2 lead to fields 4101 and 4106; steps 3 and 7, which have no field of their own,
// fall back to 4101.
TEST_F(PanelTest, FocusFollowsTheCommandStep)
{
    struct Case {
        UINT step;
        int focus;
    };
    for (const Case c : {Case{0, 4101}, Case{2, 4106}, Case{3, 4101}, Case{7, 4101}}) {
        CDlgBlock panel;
        CBoxPrimitive box;
        Attributes a;
        responder.Then(1051, [&](CDialogDriver& d) {
            EXPECT_EQ(d.FocusId(), c.focus) << c.step;
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(32501, c.step, box, a.own, a.ownLayer, a.source, 0, 0, a.changed);
    }
}

// A lone minus is the start of a number and not yet one, so the panel must keep the text but not
// accept it.
TEST_F(PanelTest, AMinusSignAloneKeepsTheCylindersOkOff)
{
    CDlgCylinder panel;
    panel.m_strTypedText = "-";
    CShape768A cylinder;
    cylinder.radius = 5;
    cylinder.height = 10;
    Attributes a;
    responder.Then(1053, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4105), "-");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // TypeChars adds to what is there, so "-" becomes "-4". The height may be negative, and OK
        // stores -4.
        d.TypeChars(4105, "4");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32504, 2, cylinder, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDOK);
    EXPECT_DOUBLE_EQ(cylinder.height, -4.0);
}

// Checks the state of OK together with the reason line, which is empty when OK is on. The block's
// height in 4106 may be negative but not 0, whereas its length in 4104 must be positive.
TEST_F(PanelTest, OkRulesOfTheSolids)
{
    struct Case {
        UINT templateId;
        int field;
        const char* typed;
        bool enabled;
        const char* reason;   // the panel's line under its buttons
    };
    constexpr const char* kPositive = "0より大きい値を入力してください。";
    constexpr const char* kNonZero = "0以外の値を入力してください。";
    // Shown when each value is valid alone but not with the others: the tube's second radius must
    // stay below the first, so 9.99 passes against 10 while 10 and 12 fail. The torus with 0 gets
    // the positive-value reason instead, so that rule goes first.
    constexpr const char* kCombination = "寸法の組み合わせが正しくありません。";
    // Block 10 x 10 x 10, tube 10/5 high 10, torus 10/5.
    const Case cases[] = {
        {1051, 4106, "-10", true, ""},
        {1051, 4106, "0", false, kNonZero},
        {1051, 4106, "abc", false, kNonZero},
        {1051, 4104, "-10", false, kPositive},
        {1051, 4104, "abc", false, kPositive},
        {1051, 4104, "0.0000005", false, kPositive},
        {1059, 4105, "10", false, kCombination},
        {1059, 4105, "12", false, kCombination},
        {1059, 4105, "9.99", true, ""},
        {1060, 4105, "10", false, kCombination},
        {1060, 4105, "0", false, kPositive},
    };
    for (const Case& c : cases) {
        Attributes a;
        // Queued under the template id of the panel that the branches below open; the two must
        // agree for the script to meet its dialog.
        responder.Then(c.templateId, [&](CDialogDriver& d) {
            d.Type(c.field, c.typed);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.templateId << " " << c.field << " " << c.typed;
            EXPECT_EQ(d.Text(IDC_PANEL_REASON), c.reason) << c.templateId << " " << c.field << " " << c.typed;
            d.Click(IDCANCEL);
        });
        // The three shapes are different types with their own DoModalWith, so each needs its own
        // branch.
        if (c.templateId == 1051) {
            CDlgBlock panel;
            CBoxPrimitive box;
            box.size = CCoord(10, 10, 10);
            panel.DoModalWith(0, 0, box, a.own, a.ownLayer, a.source, 0, 0, a.changed);
        } else if (c.templateId == 1059) {
            CDlgTube panel;
            CShape2048 tube;
            tube.radius1 = 10;
            tube.radius2 = 5;
            tube.height = 10;
            panel.DoModalWith(0, 0, tube, a.own, a.ownLayer, a.source, 0, 0, a.changed);
        } else {
            CDlgTorus panel;
            CShape2304 torus;
            torus.radius1 = 10;
            torus.radius2 = 5;
            panel.DoModalWith(0, 0, torus, a.own, a.ownLayer, a.source, 0, 0, a.changed);
        }
    }
}

// The limit applies to the size regardless of sign and after conversion to millimetres: 90900
// passes and -90901 fails. In centimetres 9090 is 90900 mm and passes, while 9091 is 90910 mm and
// fails. OK stays clickable, and the refusal comes on the click.
TEST_F(PanelTest, LengthsBeyondTheModelExtentAreRefusedWithAMessageAndThePanelStays)
{
    const struct {
        int unit;
        int field;
        const char* typed;
        bool refused;
    } cases[] = {
        {0, 4104, "1000000000", true},   // a block 1,000 km long
        {0, 4101, "-90901", true},       // its centre beyond the extent
        {0, 4106, "90900", false},
        {2, 4104, "9091", true},         // in centimetres
        {2, 4104, "9090", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g_cSystemSettings.SetUnit(c.unit);
        CDlgBlock panel;
        CBoxPrimitive box;
        box.size = CCoord(10, 10, 10);
        Attributes a;
        // The recorder belongs to the fixture and gathers messages over the rows, so it is emptied
        // before each one.
        messages.Clear();
        responder.Then(1051, [&](CDialogDriver& d) {
            d.Type(c.field, c.typed);
            d.Click(IDOK);
            // An accepted value has closed the panel by now, so the script must not touch the
            // dialog again.
            if (!c.refused) return;
            // Guards the index in the next check.
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_NE(messages.Texts()[0].find("を超える寸法は指定できません。"), CString::npos);
            // The focus goes to the offending field, so the user can correct it at once.
            EXPECT_EQ(d.FocusId(), c.field);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(panel.DoModalWith(0, 0, box, a.own, a.ownLayer, a.source, 0, 0, a.changed),
                  c.refused ? IDCANCEL : IDOK);
        if (!c.refused) {
            EXPECT_TRUE(messages.Texts().empty());
        }
    }
}

TEST_F(PanelTest, FieldsThatHoldNoNumberAreRefusedByNameAndThePanelStaysWithTheTextSelected)
{
    // The centre takes any length, so OK stays on for what reads as 0; the block's length must be above 0.
    constexpr const char* kCentre = "「中心 X」に数値を入力してください。";
    constexpr const char* kLength = "「長さ X」に数値を入力してください。";
    const struct {
        int field;
        const char* typed;
        // It also picks the path through the script: with a message the panel stays open and needs
        // a Cancel.
        const char* message;   // empty: taken
        double value;
    } cases[] = {
        {4101, "abc", kCentre, 0},
        {4101, "", kCentre, 0},
        {4101, "-0", "", 0},
        {4104, "1,5", kLength, 0},
        {4104, "12abc", kLength, 0},
        {4104, " 12 ", "", 12},
        {4104, "1e3", "", 1000},
        {4104, "12.5", "", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CDlgBlock panel;
        CBoxPrimitive box;
        box.size = CCoord(10, 10, 10);
        Attributes a;
        messages.Clear();
        responder.Then(1051, [&](CDialogDriver& d) {
            d.Type(c.field, c.typed);
            // Return takes the place of a click on OK, so the check of the fields has to work from
            // the keyboard too.
            d.Key(VK_RETURN);
            if (!*c.message) return;
            EXPECT_EQ(messages.Texts(), std::vector<CString>{c.message});
            EXPECT_EQ(d.FocusId(), c.field);
            int start = -1;
            int end = -1;
            static_cast<CEdit*>(d.Dialog().GetDlgItem(c.field))->GetSel(start, end);
            // From 0 to the text's length is the whole text, so the next key replaces the bad
            // entry. For the empty entry both ends are 0.
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, int(CString(c.typed).GetLength()));
            d.Click(IDCANCEL);
        });
        const INT_PTR result = panel.DoModalWith(0, 0, box, a.own, a.ownLayer, a.source, 0, 0, a.changed);
        if (*c.message) {
            EXPECT_EQ(result, IDCANCEL);
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(messages.Texts().empty());
        // Field 4104 feeds size.x and 4101 the centre's x. The row with "-0" passes because
        // negative and positive zero compare equal.
        EXPECT_DOUBLE_EQ(c.field == 4104 ? box.size.x : box.baseCentre.x, c.value);
    }
}

// Unit 2 is centimetres: the radius of 100 mm shows as 10.00, and the 3 typed as height comes back
// as 30 mm although the panel was cancelled. A caller therefore cannot take IDCANCEL to mean that
// the shape is untouched.
TEST_F(PanelTest, CancelStillWritesTheTypedValuesBackInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);
    CDlgCone1 panel;
    CShape1024A cone;
    cone.radius1 = 100;
    cone.radius2 = 40;   // no field: converted and carried through
    cone.divideNumber = 12;
    Attributes a;
    responder.Then(1055, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4104), "10.00");
        d.Type(4105, "3");
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(panel.DoModalWith(0, 0, cone, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDCANCEL);
    EXPECT_DOUBLE_EQ(cone.height, 30.0);
    EXPECT_DOUBLE_EQ(cone.radius2, 40.0);
    EXPECT_EQ(cone.divideNumber, 12);
}

// In mode 1 the field shows the distance from the centre to a side: 100 * cos(180° / 6) = 86.60.
TEST_F(PanelTest, PrismInModeOneShowsTheSideDistance)
{
    CDlgPrism panel;
    CShape1280 prism;
    prism.radius = 100;
    prism.height = 50;
    prism.divideNumber = 6;
    int mode = 1;
    Attributes a;
    responder.Then(1054, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4104), "86.60");
        EXPECT_EQ(d.Check(4402), 1);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32505, 0, prism, mode, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDOK);
    // Reading the rounded 86.60 back would give about 99.997. The tight tolerance therefore
    // demands that an unedited field returns the stored radius and not its text.
    EXPECT_NEAR(prism.radius, 100, 1e-9) << "the side distance left as shown is the prism's own";
    EXPECT_EQ(mode, 1);
}

// The 50 is typed in mode 0 but counts by the mode in force at OK. As a side distance with four
// sides it gives a corner radius of 50 / cos(45°), about 70.71.
TEST_F(PanelTest, PrismSwitchedToModeOneOnOkStoresTheCornerRadius)
{
    CDlgPrism panel;
    CShape1280 prism;
    prism.height = 50;
    prism.divideNumber = 4;
    int mode = 0;
    Attributes a;
    responder.Then(1054, [](CDialogDriver& d) {
        d.Type(4104, "50");
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32505, 2, prism, mode, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDOK);
    EXPECT_EQ(mode, 1);
    EXPECT_NEAR(prism.radius, 50 / std::cos(std::numbers::pi / 4), 1e-9);
    EXPECT_EQ(panel.IsGroupChanged(1), 1);
}

// Tries the counts just outside the range, and -3, whose size alone would be in range. Button 5374
// must follow OK, or a count that OK refuses could still be held.
TEST_F(PanelTest, SideCountsOutsideThreeToThreeHundredSixtyStopOkAndHold)
{
    for (const char* sides : {"2", "361", "-3"}) {
        CDlgPyramid1 panel;
        CShape1536 pyramid;
        pyramid.radius1 = 10;
        pyramid.height = 10;
        int mode = 0;
        Attributes a;
        responder.Then(1057, [&](CDialogDriver& d) {
            // The button is on before the typing, so the later check shows that the count turned
            // it off.
            EXPECT_TRUE(d.IsEnabled(5374));
            d.Type(4106, sides);
            EXPECT_FALSE(d.IsEnabled(IDOK)) << sides;
            EXPECT_FALSE(d.IsEnabled(5374)) << sides;
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0, 0, pyramid, mode, a.own, a.ownLayer, a.source, 0, 0, a.changed);
    }
}

// Once settings have been held, Cancel on this panel returns 4 in place of IDCANCEL, telling the
// caller that there is something to take over. That 4 is a result code and not the starting side
// count, which becomes 6.
TEST_F(PanelTest, PyramidCancelledAfterHoldingNewSidesReturnsFour)
{
    CDlgPyramid3 panel;
    CShape1536 pyramid;
    pyramid.radius1 = 100;
    pyramid.radius2 = 50;
    pyramid.height = 30;
    pyramid.divideNumber = 4;
    int mode = 1;
    Attributes a;
    responder.Then(1058, [&](CDialogDriver& d) {
        d.Type(4107, "6.5");
        d.Click(5374);   // no whole number: refused, nothing held
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「分割数」に整数を入力してください。"});
        EXPECT_EQ(d.FocusId(), 4107);
        // A second hold, now with a whole number, succeeds; the refused 6.5 left nothing behind
        // that could block it.
        d.Type(4107, "6");
        d.Click(5374);
        d.Type(4104, "0");   // lengths not valid: only the held settings can go back
        d.Click(IDCANCEL);
    });
    // Mode 1 and step 2 both matter: the first radius has been given and is converted, the second
    // has not and keeps its 50. The distance 100 * cos(45°) = 70.71 divided by cos(30°) makes the
    // new first radius about 81.65.
    ASSERT_EQ(panel.DoModalWith(32509, 2, pyramid, mode, a.own, a.ownLayer, a.source, 0, 0, a.changed), 4);
    EXPECT_EQ(pyramid.divideNumber, 6);
    // The first radius was given (step 2) as the side distance 100 cos 45°: it is that distance for six sides.
    EXPECT_NEAR(pyramid.radius1, 100 * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 6), 1e-9);
    EXPECT_DOUBLE_EQ(pyramid.radius2, 50.0);   // not given yet at step 2
    EXPECT_EQ(panel.IsGroupChanged(1), 1);
    EXPECT_EQ(panel.IsGroupChanged(2), 1);
}

// With a count of 4 and a section radius of 2 the smallest height is 20, which fits (4 + 1) * 2 *
// 2, and 19.99 fails. A height of -20 passes, so its size counts and not its sign. A section of
// 0.001 is refused although there is plenty of room, so the section has a lower bound as well.
TEST_F(PanelTest, SpringNeedsRoomForEveryTurn)
{
    struct Case {
        const char* height;
        const char* section;
        bool enabled;
    };
    const Case cases[] = {{"20", "2", true}, {"19.99", "2", false}, {"-20", "2", true},
                          {"100", "0.001", false}, {"100", "25", false}, {"100", "20", false}};
    for (const Case& c : cases) {
        CDlgSpring panel;
        CShape2560 spring;
        spring.radius = 20;
        // The smallest height depends on this count, so changing it shifts the limits in the
        // table.
        spring.divideNumber1 = 4;
        Attributes a;
        responder.Then(1062, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsEnabled(4108));   // a round section has no corners
            d.Type(4105, c.height);
            d.Type(4107, c.section);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.enabled) << c.height << " " << c.section;
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0, 0, spring, a.own, a.ownLayer, a.source, 0, 0, a.changed);
    }
}

// Unlike the cone, which writes typed values back on Cancel, this panel returns only what was held
// with button 5374, and its result stays IDCANCEL.
TEST_F(PanelTest, SpringCancelledKeepsOnlyHeldSectionSettings)
{
    g_cSystemSettings.SetUnit(2);
    CShape2560 spring;
    spring.radius = 200;
    spring.height = 300;
    Attributes a;
    CDlgSpring held;
    responder.Then(1062, [](CDialogDriver& d) {
        d.Type(4106, "7");
        d.Type(4107, "1.5");
        d.Click(5462);
        d.Click(5374);
        // Typed after the hold, and a length outside the held section settings, so the radius must
        // still be 200 at the end.
        d.Type(4104, "1");
        d.Click(IDCANCEL);
    });
    ASSERT_EQ(held.DoModalWith(0, 0, spring, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDCANCEL);
    EXPECT_EQ(spring.divideNumber1, 7);
    // Held in centimetres, returned in millimetres: 1.5 becomes 15.
    EXPECT_DOUBLE_EQ(spring.sectionRadius, 15.0);
    EXPECT_EQ(spring.rotateDirection, 1);
    EXPECT_DOUBLE_EQ(spring.radius, 200.0);

    // The second panel starts from the shape the first one left. Its 9 is never held, so Cancel
    // leaves the 7 in place.
    CDlgSpring notHeld;
    responder.Then(1062, [](CDialogDriver& d) {
        d.Type(4106, "9");
        d.Click(IDCANCEL);
    });
    notHeld.DoModalWith(0, 0, spring, a.own, a.ownLayer, a.source, 0, 0, a.changed);
    EXPECT_EQ(spring.divideNumber1, 7);
}

// A number typed for 900 mm reads as 900 寸 under the default unit: the unit stands beside every length field
// (the centre too) and beside no count.
TEST_F(PanelTest, EveryLengthFieldShowsTheCurrentUnitAndNoCountDoes)
{
    const int kept = g_cSystemSettings.m_nUnitType;
    for (const auto& [unit, mark] : {std::pair{1, "寸"}, std::pair{0, "mm"}}) {
        g_cSystemSettings.SetUnit(unit);
        CDlgSpring panel;
        CShape2560 spring;
        Attributes a;
        responder.Then(1062, [&](CDialogDriver& d) {
            for (int field : {4101, 4102, 4103, 4104, 4105, 4107}) {
                // The label ids run parallel to the field ids: 4101 has offset 0 and 4107 offset
                // 6. Offsets 5 and 7 would belong to the counts 4106 and 4108 and must stay
                // unused, so a new field has to keep to this numbering.
                EXPECT_EQ(d.Text(IDC_PANEL_UNIT_FIRST + field - 4101), mark) << field;
                CRect edit, label;
                d.Dialog().GetDlgItem(field)->GetWindowRect(&edit);
                d.Dialog().GetDlgItem(IDC_PANEL_UNIT_FIRST + field - 4101)->GetWindowRect(&label);
                // The label must start at or beyond the field's right edge, so it covers no
                // digits.
                EXPECT_GE(label.left, edit.right) << field;
                // The label's top lies above the field's bottom edge, so it cannot have slipped to
                // the row below.
                EXPECT_LT(label.top, edit.bottom) << field;
            }
            for (int count : {4106, 4108}) EXPECT_EQ(d.Dialog().GetDlgItem(IDC_PANEL_UNIT_FIRST + count - 4101), nullptr);
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0, 0, spring, a.own, a.ownLayer, a.source, 0, 0, a.changed);
    }
    g_cSystemSettings.SetUnit(kept);
}

// The test sets no kind, so the list opens on the one CShape1792 starts with. Choosing entry 4
// stores 4 in divideNumber, and radio 4402 stores 0 in inside.
TEST_F(PanelTest, PolyhedronKindComesFromItsList)
{
    CDlgPolyhedron panel;
    CShape1792 solid;
    solid.radius = 10;
    Attributes a;
    responder.Then(1061, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(5023), "正12面体");
        EXPECT_EQ(d.Check(4401), 1);
        d.Choose(5023, 4);
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(0, 0, solid, a.own, a.ownLayer, a.source, 0, 0, a.changed), IDOK);
    EXPECT_EQ(solid.divideNumber, 4);
    EXPECT_EQ(solid.inside, 0);
}

}  // namespace
