// The hatch settings sheet: the page showing at OK decides the hatch, the line page's checks, labels and
// refusals, the angle in radians, the pen type dialog's index mapped to a pen type, the pattern list's
// pictures, the remembered values and the "Hatch" keys each page recalls and registers.
#include "CSheet2DHatch.h"
#include "CommandIds.h"
#include "Controls.h"
#include "Gdi.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"

#include <cfloat>
#include <cstdint>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// The sheet reads and writes its remembered values in the global g_cDr2dObj, so the fixture swaps
// in default settings for each test and puts the former ones back afterwards. Without that, one
// test's OK would decide what the next test's sheet opens with.
class HatchSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_live = g_cDr2dObj.m_hatch;
        g_cDr2dObj.m_hatch = HatchSettings();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_hatch = m_live;
        SettingsSheetTest::TearDown();
    }

    // The sheet run once with the answer given; its result.
    int Run(CDialogResponder::Answer answer, HatchChoice& choice)
    {
        // The answer has to be queued before the sheet is run, because EditHatchSettings comes
        // back only once the sheet has been closed. The result is 1 after OK and 2 after Cancel,
        // the values of IDOK and IDCANCEL.
        responder.Then(ID_2D_HATCH_BY_POINTS, std::move(answer));
        CSheet2DHatch sheet(ID_2D_HATCH_BY_POINTS);
        return sheet.EditHatchSettings(choice);
    }

private:
    HatchSettings m_live;
};

CPropertySheet& Sheet(CDialogDriver& d)
{
    // The cast to a reference throws std::bad_cast if the dialog being driven is not a property
    // sheet, so a caller never goes on with a null sheet.
    return dynamic_cast<CPropertySheet&>(d.Dialog());
}

TEST_F(HatchSheetTest, ThePageShowingAtOkDecidesTheHatch)
{
    HatchChoice choice;
    ASSERT_EQ(Run(
                  [](CDialogDriver& d) {
                      EXPECT_EQ(d.Caption(), "ハッチング");
                      EXPECT_EQ(d.Text(4101), "0") << "the remembered values start at zero";
                      // Pages count from 0: the lines are page 0 and the patterns page 1. Both
                      // have a control 4101, so a driver is made on the active page after the
                      // switch to reach the one that is showing.
                      Sheet(d).SetActivePage(1);
                      CDialogDriver page(*Sheet(d).GetActivePage());
                      page.Choose(4501, 10);
                      page.Type(4101, "5");
                      d.Click(IDOK);
                  },
                  choice),
              1);
    // The line page still holds spacing 0, which it would refuse if it were checked. OK therefore
    // validates just the page that is showing.
    EXPECT_EQ(choice.page, 1) << "the untouched line page does not hold the pattern back";
    EXPECT_EQ(choice.patternIndex, 10);
    EXPECT_EQ(choice.patternSize, 5.0);
    EXPECT_EQ(g_cDr2dObj.m_hatch.page, 1);

    // The second run builds a new sheet, so page 1 and the size 5 can only come from
    // g_cDr2dObj.m_hatch as the first run left it.
    ASSERT_EQ(Run(
                  [](CDialogDriver& d) {
                      CDialogDriver pattern(*Sheet(d).GetActivePage());
                      EXPECT_EQ(pattern.Text(4101), "5") << "the sheet opens on the remembered page";
                      Sheet(d).SetActivePage(0);
                      CDialogDriver page(*Sheet(d).GetActivePage());
                      page.Type(4101, "2");
                      d.Click(IDOK);
                  },
                  choice),
              1);
    EXPECT_EQ(choice.page, 0);
    EXPECT_EQ(choice.spacing1, 2.0);
    EXPECT_EQ(g_cDr2dObj.m_hatch.page, 0);
    EXPECT_EQ(g_cDr2dObj.m_hatch.patternIndex, 10) << "the pattern page's values stay remembered";

    EXPECT_EQ(Run([](CDialogDriver& d) { d.Click(IDCANCEL); }, choice), 2);
}

TEST_F(HatchSheetTest, LineSpacingsAreCheckedByKind)
{
    // check is the control clicked before typing, focus the control that must hold the focus after
    // a refusal, and passed the second spacing handed back. The triple rule is inclusive: 0.5 is
    // below 3 × 0.2 = 0.6 and refused, 0.7 passes, and 3 against 1 passes at exactly three times.
    // With single lines the second spacing comes back as DBL_MIN, the smallest positive normal
    // double.
    const struct {
        const char* name;
        int check;   // 0 single
        const char* spacing1;
        const char* spacing2;
        const char* message;   // null: accepted
        int focus;
        double passed;
    } cases[] = {
        {"triple 0.5 / 0.2", 4303, "0.5", "0.2", "間隔1 には間隔2 の 3 倍以上の数値を入力してください。", 4101, 0},
        {"triple 0.7 / 0.2", 4303, "0.7", "0.2", nullptr, 0, 0.2},
        {"triple 3 / 1", 4303, "3", "1", nullptr, 0, 1.0},
        {"cross, second 0", 4301, "1", "0", "0 より大きい数値を入力してください。", 4102, 0},
        {"brick", 4302, "1", "0.5", nullptr, 0, 0.5},
        {"first 0", 0, "0", "1", "0 より大きい数値を入力してください。", 4101, 0},
        {"first just above the tolerance", 0, "0.000002", "1", nullptr, 0, DBL_MIN},
        {"single ignores the second", 0, "1", "-5", nullptr, 0, DBL_MIN},
    };
    for (const auto& c : cases) {
        messages.Clear();
        // An accepted case is remembered, its check included, and clicking a set check clears it.
        // Without this reset the second triple case in a row would untick 4303 and run as single
        // lines.
        g_cDr2dObj.m_hatch = HatchSettings();
        HatchChoice choice;
        const int result = Run(
            [&](CDialogDriver& d) {
                if (c.check) d.Click(c.check);
                EXPECT_EQ(d.IsEnabled(4102), c.check != 0) << c.name;
                d.Type(4101, c.spacing1);
                // The second spacing is typed only with a check set, since its box is disabled for
                // single lines.
                if (c.check) d.Type(4102, c.spacing2);
                d.Click(IDOK);
                // A refused OK leaves the sheet open. The answer then looks at the focus and
                // cancels, which is why the refused cases end with result 2.
                if (!c.message) return;
                EXPECT_EQ(CDialogDriver(*Sheet(d).GetActivePage()).FocusId(), c.focus) << c.name;
                d.Click(IDCANCEL);
            },
            choice);
        if (c.message) {
            EXPECT_EQ(result, 2) << c.name;
            ASSERT_EQ(messages.Texts().size(), 1u) << c.name;
            EXPECT_EQ(messages.Texts()[0], c.message) << c.name;
            continue;
        }
        ASSERT_EQ(result, 1) << c.name;
        EXPECT_TRUE(messages.Texts().empty()) << c.name;
        // The kind follows from the control number: 4301 gives 1, 4302 gives 2, 4303 gives 3, and
        // no check gives 0.
        EXPECT_EQ(choice.kind, c.check ? int(c.check) - 4300 : 0) << c.name;
        EXPECT_EQ(choice.spacing2, c.passed) << c.name;
    }
}

TEST_F(HatchSheetTest, ChecksExcludeEachOtherAndNameTheSpacings)
{
    HatchChoice choice;
    Run(
        [](CDialogDriver& d) {
            d.Click(4301);
            d.Click(4302);
            EXPECT_EQ(d.Check(4301), 0);
            EXPECT_EQ(d.Check(4302), 1);
            EXPECT_EQ(d.Text(4001), "縦間隔(&Y)");
            d.Click(4303);
            EXPECT_EQ(d.Check(4302), 0);
            EXPECT_EQ(d.Text(4001), "間隔1(&Y)");
            EXPECT_EQ(d.Text(4002), "間隔2(&X)");
            EXPECT_TRUE(d.IsEnabled(4102));
            // The checks behave as toggles, not as radio buttons: a second click on 4303 clears it
            // and leaves none set, which brings back the first label and disables the second
            // spacing.
            d.Click(4303);
            EXPECT_EQ(d.Text(4001), "縦間隔(&Y)");
            EXPECT_FALSE(d.IsEnabled(4102)) << "no check left: single lines";
            d.Click(IDCANCEL);
        },
        choice);
}

TEST_F(HatchSheetTest, AnglesPassInRadiansWithinAFullTurn)
{
    // Negative angles are wrapped by a full turn, so -45 becomes 315 degrees, or 7π/4. The upper
    // end is kept as it is: 360 gives 2π and not 0.
    const struct {
        const char* typed;
        int preset;   // the button clicked instead, 0 none
        double radians;
    } cases[] = {
        {"-45", 0, 7 * kPi / 4}, {"0", 0, 0.0}, {"360", 0, 2 * kPi}, {nullptr, 4402, kPi / 2}, {nullptr, 4403, 7 * kPi / 4},
    };
    for (const auto& c : cases) {
        HatchChoice choice;
        ASSERT_EQ(Run(
                      [&](CDialogDriver& d) {
                          d.Type(4101, "1");
                          if (c.typed) d.Type(4103, c.typed);
                          if (c.preset) d.Click(c.preset);
                          d.Click(IDOK);
                      },
                      choice),
                  1);
        EXPECT_NEAR(choice.angle, c.radians, 1e-12) << (c.typed ? c.typed : "preset");
    }
    // The settings are not reset between the cases, so this sees the last one, preset 4403. It
    // stores -45 over the 360 typed earlier, while the caller receives the wrapped 7π/4. The
    // preset counts from 4401, so 4403 is 2.
    EXPECT_EQ(g_cDr2dObj.m_hatch.angle, -45.0) << "the remembered angle stays in degrees";
    EXPECT_EQ(g_cDr2dObj.m_hatch.anglePreset, 2);

    HatchChoice choice;
    EXPECT_EQ(Run(
                  [](CDialogDriver& d) {
                      // The spacing of 1 is still remembered from the runs above, so the angle is
                      // the only value that can hold the sheet back. 361 lies just past the
                      // accepted 360.
                      d.Type(4103, "361");
                      d.Click(IDOK);
                      d.Click(IDCANCEL);
                  },
                  choice),
              2)
        << "an angle beyond a turn keeps the sheet";
}

TEST_F(HatchSheetTest, PenTypeDialogIndexGivesThePenType)
{
    // Index 3 must show as button 4404, as the buttons count from 4401. The spacing is set so that
    // OK on the line page is not refused for a zero.
    g_cDr2dObj.m_hatch.penTypeIndex = 3;
    g_cDr2dObj.m_hatch.spacing1 = 1.0;
    responder.Then(ID_2D_HATCH_BY_POINTS, [](CDialogDriver& d) {
        d.Click(4201);
        d.Click(IDOK);
    });
    // The pen type dialog opens while the sheet's own answer is still running, at the click on
    // 4201, so both answers must be queued before the sheet starts.
    responder.Then(1331, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4404), 1) << "preset with the remembered index";
        d.Click(4402);
        d.Click(IDOK);
    });
    HatchChoice choice;
    CSheet2DHatch sheet(ID_2D_HATCH_BY_POINTS);
    ASSERT_EQ(sheet.EditHatchSettings(choice), 1);
    EXPECT_EQ(choice.penType, 2);
    EXPECT_EQ(g_cDr2dObj.m_hatch.penTypeIndex, 1);
    // The dialog's order differs from the pen type numbers. Button 4402 is index 1 and gives pen
    // type 2, while index 2 gives 1; the eight entries use each number from 0 to 7 once.
    const int expected[8] = {0, 2, 1, 5, 3, 4, 6, 7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(HatchPenTypeOf(i), expected[i]) << i;
}

TEST_F(HatchSheetTest, PatternListShowsThePictureOfTheSelection)
{
    g_cDr2dObj.m_hatch.page = 1;
    HatchChoice choice;
    Run(
        [](CDialogDriver& d) {
            // Control 4001 is a picture on this page but a label on the line page, so it is
            // fetched from the active page and its type checked.
            auto* picture = dynamic_cast<CStatic*>(Sheet(d).GetActivePage()->GetDlgItem(4001));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GetBitmapSize().cx, 100);
            EXPECT_EQ(picture->GetBitmapSize().cy, 40);
            CDialogDriver page(*Sheet(d).GetActivePage());
            EXPECT_EQ(page.Text(4501), "ビシャン１");
            // Index 14 is the highest the list accepts: a registered 15 falls back to 0.
            page.Choose(4501, 14);
            EXPECT_EQ(page.Text(4501), "左下がり斜線（短破線）");
            EXPECT_EQ(picture->GetBitmapSize().cx, 100);
            page.Type(4101, "0");
            d.Click(IDOK);
            EXPECT_EQ(page.FocusId(), 4101) << "a size of 0 is refused";
            d.Click(IDCANCEL);
        },
        choice);
    // The one message comes from the refused size; Cancel adds none.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(HatchSheetTest, PatternListItemsShowTheirPictureBesideTheName)
{
    g_cDr2dObj.m_hatch.page = 1;
    HatchChoice choice;
    Run(
        [](CDialogDriver& d) {
            auto* list = dynamic_cast<CComboBox*>(Sheet(d).GetActivePage()->GetDlgItem(4501));
            ASSERT_NE(list, nullptr);
            // An item is 44 pixels high: the 40 of the picture and a margin of 2 above and below.
            EXPECT_EQ(list->GetItemHeight(0), 44);
            list->ShowDropDown();
            ASSERT_TRUE(list->GetDroppedState());
            int width = 0, height = 0;
            // The pixels must be taken while the list is dropped down; it is closed again before
            // they are examined. They lie row by row, so (x, y) is found at y * width + x.
            const std::vector<COLORREF> shown = AfxGrabDroppedListPixels(list->m_hWnd, &width, &height);
            list->ShowDropDown(FALSE);
            ASSERT_GE(width, 200);
            const auto at = [&](int x, int y) { return shown[std::size_t(y * width + x)]; };
            const COLORREF window = GetSysColor(COLOR_WINDOW);

            // The first shown rows, 44 pixels apart: the picture inside a 2-pixel margin, the name after it.
            ASSERT_GE(height, 3 * 44);
            // The integer division leaves out a last row that is only partly visible.
            for (int item = 0; item < height / 44; ++item) {
                SCOPED_TRACE(item);
                const int top = item * 44;
                CBitmap picture;
                // The pictures are numbered in list order from 12081, so item 2 is compared with
                // bitmap 12083.
                ASSERT_TRUE(picture.LoadBitmap(12081 + UINT(item)));
                std::vector<std::uint8_t> bits(100 * 40 * 4);
                ASSERT_EQ(picture.GetBitmapBits(DWORD(bits.size()), bits.data()), bits.size());
                int differing = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 100; ++x) {
                        // Each pixel takes four bytes in the order blue, green, red and one unused
                        // here, hence p[2] for red. Picture pixel (0, 0) must appear at (2, top +
                        // 2).
                        const std::uint8_t* p = &bits[std::size_t(y * 100 + x) * 4];
                        differing += at(2 + x, top + 2 + y) != RGB(p[2], p[1], p[0]) ? 1 : 0;
                    }
                EXPECT_EQ(differing, 0) << "the pattern's own picture";
                int margin = 0;
                for (int x = 0; x < 102; ++x) margin += at(x, top) != window || at(x, top + 43) != window ? 1 : 0;
                EXPECT_EQ(margin, 0) << "the item's margin above and below the picture";
                int text = 0;
                // The name is looked for from x = 106, four pixels after the picture's right edge
                // at 102. Counting pixels shows that something is drawn there without tying the
                // test to a font's exact shapes.
                for (int y = top + 2; y < top + 42; ++y)
                    for (int x = 106; x < width; ++x) text += at(x, y) != window ? 1 : 0;
                EXPECT_GT(text, 30) << "the name beside the picture";
            }
            d.Click(IDCANCEL);
        },
        choice);
}

TEST_F(HatchSheetTest, EachPageRecallsAndRegistersItsOwnKeys)
{
    WriteFile("[Hatch]\nVspace=2.5\nHspace=-1\nAngle=30\nType=9\nPattern=3\nLineType=4\nPattern2=15\nSize=7\n");
    HatchChoice choice;
    Run(
        [](CDialogDriver& d) {
            // Button 5141 recalls and 5142 registers, both for the page that is showing. They
            // belong to the sheet, so they are clicked through d even when the pattern page is
            // active.
            d.Click(5141);
            EXPECT_EQ(d.Text(4101), "2.5");
            EXPECT_EQ(d.Text(4102), "0.1") << "a spacing not above zero recalls the default";
            EXPECT_EQ(d.Text(4103), "30");
            EXPECT_EQ(d.Check(4303), 1);
            EXPECT_EQ(d.Check(4401), 1) << "a preset out of range recalls 0";
            EXPECT_EQ(d.Text(4001), "間隔1(&Y)");
            d.Type(4101, "4");
            d.Click(5142);
            Sheet(d).SetActivePage(1);
            CDialogDriver page(*Sheet(d).GetActivePage());
            d.Click(5141);
            EXPECT_EQ(page.Text(4501), "ビシャン１") << "\"Pattern2\" 15 recalls 0";
            EXPECT_EQ(page.Text(4101), "7");
            page.Choose(4501, 4);
            d.Click(5142);
            d.Click(IDCANCEL);
        },
        choice);
    EXPECT_EQ(Key("Hatch", "Vspace"), "4");
    // Registering writes what the page holds after recall, so the unusable -1 is replaced by the
    // default 0.1, and Type 9 likewise becomes 0.
    EXPECT_EQ(Key("Hatch", "Hspace"), "0.1");
    EXPECT_EQ(Key("Hatch", "Type"), "0");
    EXPECT_EQ(Key("Hatch", "Pattern"), "3");
    EXPECT_EQ(Key("Hatch", "LineType"), "4");
    EXPECT_EQ(Key("Hatch", "Pattern2"), "4");
    EXPECT_EQ(Key("Hatch", "Size"), "7");
    // The keys and the remembered values are separate stores: registering reaches the file at
    // once, while m_hatch would change only through OK.
    EXPECT_EQ(g_cDr2dObj.m_hatch.spacing1, 0.0) << "Cancel leaves the remembered values";
}

}   // namespace
