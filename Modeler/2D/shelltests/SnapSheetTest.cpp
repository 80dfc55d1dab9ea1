// The object snap sheet: the lasting modes shown after a one-shot choice, the once button, the recall and
// register of page 1 with the "Search" section, the aperture's range and the preview delay's slider.
#include "CSheet2DSerch.h"
#include "PropertySheet.h"
#include "SettingsSheetFixture.h"

namespace {

using SnapSheetTest = SettingsSheetTest;

// Every test sets or inherits the snap fields of g_cDr2dObj, queues a script for sheet 37520,
// calls this function and reads the fields back. The script must be queued first, because the call
// returns only once the sheet is closed. A one-shot choice is held as the flag m_bSnapOverride
// beside the saved lasting values, and EndSnapOverride, or opening the sheet, brings those back.
int RunSnapSheet()
{
    CSheet2DSerch sheet(37520);
    sheet.EditCurrentSettings();
    return 0;
}

TEST_F(SnapSheetTest, OpeningEndsAOneShotChoiceAndShowsTheLastingModes)
{
    CDr2dObj& obj = g_cDr2dObj;
    obj.m_snap.mode = 0x005;   // what the end point choice set over 0x304
    obj.m_nSavedSnapMode = 0x304;
    obj.m_bSnapOverride = 1;
    responder.Then(37520, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "サーチ設定");
        EXPECT_EQ(d.Text(IDOK), "了　解");
        EXPECT_EQ(d.Dialog().GetDlgItem(ID_APPLY_NOW), nullptr) << "no Apply";
        EXPECT_EQ(d.Check(5190), 1);
        EXPECT_EQ(d.Check(5192), 1);
        EXPECT_EQ(d.Check(5193), 1);
        // Box 5195 stands for bit 0x001, which is set in the one-shot's 0x005 but not in the
        // lasting 0x304.
        EXPECT_EQ(d.Check(5195), 0) << "the one-shot's refusal of free points is not shown";
        d.Click(IDCANCEL);
    });
    RunSnapSheet();
    // The lasting modes return on opening, so even Cancel leaves the one-shot choice ended.
    EXPECT_EQ(obj.m_snap.mode, 0x304);
    EXPECT_EQ(obj.m_bSnapOverride, 0);
}

TEST_F(SnapSheetTest, ConfirmedModesLastOrServeTheNextPointOnly)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;   // after all off
        int ending;
        // Sum of the bits of the boxes left on: 5196 is 0x002, 5190 is 0x100 and 5194 is 0x010, so
        // centres and crossings give 0x110. All six boxes together give 0x317.
        int mode;
        int once;
    };
    const Case cases[] = {
        {"grid once", {5196}, 4201, 0x002, 1},
        {"all on", {5139}, IDOK, 0x317, 0},
        {"centres and crossings", {5194, 5190}, IDOK, 0x110, 0},
        {"all off", {}, IDOK, 0x000, 0},
    };
    for (const Case& c : cases) {
        CDr2dObj& obj = g_cDr2dObj;
        obj.m_snap.mode = 0x304;
        obj.m_bSnapOverride = 0;
        responder.Then(37520, [&](CDialogDriver& d) {
            // Button 5140 clears all the boxes first, so the clicks that follow switch on exactly
            // the ones listed.
            d.Click(5140);
            for (int id : c.clicks) d.Click(id);
            d.Click(c.ending);
        });
        RunSnapSheet();
        EXPECT_EQ(obj.m_snap.mode, c.mode) << c.name;
        EXPECT_EQ(obj.m_bSnapOverride, c.once) << c.name;
        // Does what taking the next point would do. Only the "once" row has an override to end and
        // falls back to 0x304; the others keep their modes.
        obj.EndSnapOverride();
        EXPECT_EQ(obj.m_snap.mode, c.once ? 0x304 : c.mode) << c.name << ": after the next point";
    }
}

TEST_F(SnapSheetTest, OnceTakesTheApertureTyped)
{
    responder.Then(37520, [](CDialogDriver& d) {
        d.Type(4101, "20");
        d.Click(4201);
    });
    RunSnapSheet();
    EXPECT_EQ(g_cDr2dObj.m_snap.aperture, 20);
    g_cDr2dObj.EndSnapOverride();
    // The aperture is saved along with the modes; 8 is the default the fixture set before the
    // sheet opened.
    EXPECT_EQ(g_cDr2dObj.m_snap.aperture, 8);
}

TEST_F(SnapSheetTest, ApertureOutOfRangeKeepsTheSheet)
{
    // 1000 lies just above the largest value accepted, 999, which the script types afterwards to
    // close the sheet that the refusal kept open.
    for (const char* typed : {"1000", "-1", "abc"}) {
        messages.Clear();
        responder.Then(37520, [&](CDialogDriver& d) {
            d.Type(4101, typed);
            d.Click(IDOK);
            EXPECT_EQ(messages.Texts().size(), 1u) << typed;
            d.Type(4101, "999");
            d.Click(IDOK);
        });
        RunSnapSheet();
        EXPECT_EQ(g_cDr2dObj.m_snap.aperture, 999) << typed;
    }
}

TEST_F(SnapSheetTest, RecallAndRegisterOfTheFirstPage)
{
    // The key is written "cross" here and registered as "Cross" below; the recall has to find it
    // whatever its case, or box 5190 would stay on.
    WriteFile("[Search]\nGrid=1\ncross=0\nOnLine=0\nArea=5\n");
    responder.Then(37520, [](CDialogDriver& d) {
        d.Click(5141);
        EXPECT_EQ(d.Check(5196), 1);
        EXPECT_EQ(d.Check(5190), 0);
        EXPECT_EQ(d.Check(5193), 0);
        EXPECT_EQ(d.Check(5192), 1) << "a key missing keeps the bit";
        EXPECT_EQ(d.Text(4101), "5");
        d.Type(4101, "12");
        // Register writes the page's values to the file at once, so they remain there although the
        // sheet is then cancelled.
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    RunSnapSheet();
    EXPECT_EQ(g_cDr2dObj.m_snap.mode, 0x304) << "Cancel leaves the live modes";
    const struct {
        const char* key;
        // "-" is what Key returns for a missing key: registering the first page must not write
        // Origin, CurType or Speed.
        const char* value;
    } keys[] = {{"Cross", "0"}, {"Edge", "1"}, {"OnLine", "0"}, {"Grid", "1"}, {"Center", "0"},
                {"DisableFree", "0"}, {"Area", "12"}, {"Origin", "-"}, {"CurType", "-"}, {"Speed", "-"}};
    for (const auto& k : keys) EXPECT_EQ(Key("Search", k.key), k.value) << k.key;
}

TEST_F(SnapSheetTest, TargetsCursorAndPreview)
{
    responder.Then(37520, [](CDialogDriver& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
        ASSERT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(d.Check(4302), 1);
        d.Click(4302);
        ASSERT_TRUE(sheet.SetActivePage(2));
        CDialogDriver page(*sheet.GetActivePage());   // pages 2 and 3 share the ids of their boxes
        EXPECT_TRUE(page.IsEnabled(4701));
        page.Click(4402);
        page.Click(4301);
        // Has to come before the next click, which switches the preview off and disables this
        // slider.
        page.Slide(4701, 600);
        page.Click(4302);
        EXPECT_FALSE(page.IsEnabled(4701)) << "no preview, no delay";
        EXPECT_FALSE(page.IsEnabled(4001));
        d.Click(IDOK);
    });
    RunSnapSheet();
    const SnapSettings& snap = g_cDr2dObj.m_snap;
    EXPECT_EQ(snap.targets, 0x1400);
    EXPECT_EQ(snap.cursorType, 9);
    EXPECT_EQ(snap.preview, 0);
    EXPECT_EQ(snap.previewDelay, 0) << "the slider's right end is no delay";
}

}  // namespace
