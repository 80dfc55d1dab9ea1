// The option panels run alone: the DXF divide numbers and choices, the STL tolerance and segment
// count, the SCS folder that must exist and be enterable, leaving the program's current folder alone, and the
// model joint's picture of its choice.
#include "panels/DlgExportOptions.h"
#include "panels/DlgModelJoint.h"
#include "PanelFixture.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <unistd.h>

namespace {

// Each row opens its own panel, so no click or text carries over to the next row. The script is
// handed to the responder before DoModalWith, since the modal call comes back only once the script
// has closed the dialog. The divide number passes at 20 and fails at 21 and at 1.
TEST_F(PanelTest, DxfOptionsOkRule)
{
    const struct {
        const char* what;
        std::vector<int> clicks;
        // 0 means the row types nothing and only its clicks decide.
        int edit;
        const char* text;
        bool ok;
    } cases[] = {
        {"surface divide 20", {}, 5382, "20", true},
        {"surface divide 21", {}, 5382, "21", false},
        {"surface divide 1", {}, 5382, "1", false},
        {"chosen elements, neither", {5377}, 0, "", false},
        {"chosen curves only: surfaces not checked", {5377, 5380}, 5382, "99", true},
        {"curves by length 0", {5387}, 5384, "0", false},
        {"curves by number 10001", {}, 5386, "10001", false},
    };
    for (const auto& c : cases) {
        CDlgDxfExportOptions panel;
        responder.Then(1066, [&](CDialogDriver& d) {
            // OK has to be on at the start, so a disabled OK further down comes from the row's own
            // clicks or text.
            EXPECT_TRUE(d.IsEnabled(IDOK)) << c.what;
            // The clicks come before the typing because they decide which numbers count. With 5377
            // and 5380 clicked, 99 in field 5382 leaves OK on, although 21 alone turns it off.
            for (int id : c.clicks) d.Click(id);
            if (c.edit) d.Type(c.edit, c.text);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.what;
            // Cancel ends the rows in which OK is disabled as well as those in which it is
            // enabled.
            d.Click(IDCANCEL);
        });
        panel.DoModalWith(0);
    }
}

// Follows the mode through the check boxes both ways: 2 opens with 5377 and 5380 checked and 5378
// clear, and adding 5378 gives 3 on OK.
TEST_F(PanelTest, DxfOptionsStoreTheExportModeOfTheChecks)
{
    CDlgDxfExportOptions panel;
    panel.m_nExportMode = 2;
    panel.m_nSurfaceDivide = 0;
    responder.Then(1066, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(5377), 1);
        EXPECT_EQ(d.Check(5380), 1);
        EXPECT_EQ(d.Check(5378), 0);
        EXPECT_EQ(d.Text(5382), "") << "a count of 0 shows empty";
        d.Click(5378);
        d.Type(5382, "4");
        d.Click(IDOK);
    });
    // The members are compared only after a close by OK, as a cancelled panel would say nothing
    // about what OK stores.
    ASSERT_EQ(panel.DoModalWith(0), IDOK);
    EXPECT_EQ(panel.m_nExportMode, 3);
    EXPECT_EQ(panel.m_nSurfaceDivide, 4);
}

// Radio 5559 goes with the tolerance in 5558, and radio 5560 with the segment count in 5400. The
// tolerance passes at 0.01 and fails at 0.009; the count passes at 20 and fails at 1 and 21.
TEST_F(PanelTest, StlOptionsOkRule)
{
    const struct {
        int mode;
        int edit;
        const char* text;
        bool ok;
    } cases[] = {{5559, 5558, "0.01", true}, {5559, 5558, "0.009", false}, {5560, 5400, "1", false},
                 {5560, 5400, "20", true},   {5560, 5400, "21", false}};
    for (const auto& c : cases) {
        CDlgStlOptions panel;
        responder.Then(1067, [&](CDialogDriver& d) {
            // The mode is chosen first, so that the field typed into is the one the OK rule looks
            // at.
            d.Click(c.mode);
            EXPECT_EQ(d.IsEnabled(5558) != 0, c.mode == 5559);
            d.Type(c.edit, c.text);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.text;
            d.Click(IDCANCEL);
        });
        panel.DoModal();
    }
}

TEST_F(PanelTest, ScsFolderMustBeEnterableAndTheCurrentFolderStays)
{
    // Taken before the panel opens, to be compared after OK: choosing a folder must not move the
    // whole process there, or relative paths elsewhere would change their meaning.
    const std::filesystem::path here = std::filesystem::current_path();
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("scs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The parent is created but this last part is not, so OK starts disabled for the missing
    // folder alone; 10 and 0.01 are values the panel takes.
    CString target = (folder / "missing").string();
    double interval = 10.0;
    double tolerance = 0.01;
    CDlgSelectFolderPath panel;
    responder.Then(1071, [&](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the folder does not exist";
        d.Type(5360, folder.c_str());
        EXPECT_TRUE(d.IsEnabled(IDOK));
        // An interval of 0 disables OK even with a good folder, and 20 makes the panel acceptable
        // again before the click.
        d.Type(5361, "0");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.Type(5361, "20");
        d.Click(IDOK);
    });
    // All three arguments are also results: the call overwrites them with what the fields held at
    // OK.
    ASSERT_EQ(panel.DoModalWith(target, interval, tolerance), IDOK);
    EXPECT_EQ(target, CString(folder.string()));
    EXPECT_DOUBLE_EQ(interval, 20.0);
    EXPECT_EQ(std::filesystem::current_path(), here);
    std::filesystem::remove_all(folder);
}

// Confirms each panel without typing, so the stored values must already be fit for OK. Zero or
// negative values are replaced by 10 and 0.01 before they are shown.
TEST_F(PanelTest, ScsPanelStartsFromValuesItTakes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("scs0-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const struct {
        const char* what;
        double interval, tolerance;
        // Decimals for showing lengths. At 1 decimal a tolerance of 0.01 would round to 0.0, which
        // is no valid tolerance, so the row expects 0.01 to survive.
        int precision;
        double expectedInterval, expectedTolerance;
    } cases[] = {
        {"stored 0 and 0: the defaults", 0.0, 0.0, 2, 10.0, 0.01},
        {"stored negative: the defaults", -5.0, -1.0, 2, 10.0, 0.01},
        {"a tolerance finer than the precision keeps its digits", 10.0, 0.01, 1, 10.0, 0.01},
        {"stored values in range stay", 20.0, 0.05, 2, 20.0, 0.05},
    };
    for (const auto& c : cases) {
        // Set before the panel is opened; the fixture's TearDown puts the former precision back.
        g_cSystemSettings.m_nLengthPrecision = c.precision;
        CString target = folder.string();
        double interval = c.interval;
        double tolerance = c.tolerance;
        CDlgSelectFolderPath panel;
        responder.Then(1071, [&](CDialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(IDOK)) << c.what;
            d.Click(IDOK);
        });
        ASSERT_EQ(panel.DoModalWith(target, interval, tolerance), IDOK) << c.what;
        EXPECT_NEAR(interval, c.expectedInterval, 1e-9) << c.what;
        EXPECT_NEAR(tolerance, c.expectedTolerance, 1e-9) << c.what;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(PanelTest, ScsFolderWithHalfWidthKatakanaIsRefused)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ｶﾅ-" + std::to_string(getpid()));
    // The folder really exists, so the refusal can only come from the characters in its name.
    std::filesystem::create_directories(folder);
    CString target = folder.string();
    double interval = 10.0;
    double tolerance = 0.01;
    CDlgSelectFolderPath panel;
    responder.Then(1071, [](CDialogDriver& d) {
        // This click brings up the message and leaves the panel open, which is why a Cancel has to
        // follow and the result is IDCANCEL.
        d.Click(IDOK);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(panel.DoModalWith(target, interval, tolerance), IDCANCEL);
    // Comparing the whole list also proves that the message appeared just once.
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"半角カタカナが含まれています。"});
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// Choice 1 opens with radio 4402 checked and a picture of 120 x 80; clicking 4401 brings back
// choice 0.
TEST_F(PanelTest, ModelJointShowsThePictureOfItsChoice)
{
    CDlgModelJoint panel;
    panel.m_nChoice = 1;
    responder.Then(1604, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        // The size is read while the dialog is open, from the panel object itself, hence the
        // capture by reference.
        const SIZE shown = panel.m_picture.GetBitmapSize();
        EXPECT_EQ(shown.cx, 120);
        EXPECT_EQ(shown.cy, 80);
        d.Click(4401);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModal(), IDOK);
    EXPECT_EQ(panel.m_nChoice, 0);
}

}  // namespace
