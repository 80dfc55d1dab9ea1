// The environment pages' panels inside a page's control 6002: RGB boxes and sliders with their range,
// a panel that has not loaded yet, number boxes that keep three decimals after a load and take only
// numbers, and the page told of each change.
#include "DialogResponder.h"
#include "LwRender/settings/EnvironmentPanels.h"
#include "SettingsFixture.h"
#include "FileDialog.h"
#include "MessageService.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "Resources.h"
#include "commands/StoneCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Each test makes a panel without its real page: the host stands in for it and counts the repaints
// the panel asks for. The command holds the background and foreground values that the panels edit
// directly.
class EnvironmentPanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // Makes the panel inside a page's control 6002 and runs the answer on it.
    void Run(CRenderEnvironmentCategory& panel, const std::function<void(CDialogDriver&, CountingHost&)>& answer)
    {
        RunInHost(responder, command, panel, 6002, answer);
    }

    int Beeps() const
    {
        // A refused channel value is told by a beep, so the beeps are counted apart from the
        // messages with text.
        int count = 0;
        for (const RecordedMessage& message : messages.Messages()) count += message.beep ? 1 : 0;
        return count;
    }

    EnvironmentCommand command;
    CDialogResponder responder;
    CMessageRecorder messages;
};

// A channel is stored from 0 to 1 and shown from 0 to 255: 0.2 times 255 shows as 51, and 128
// typed or slid is stored as 128/255.
TEST_F(EnvironmentPanelTest, AChannelBoxTakesZeroToTwoHundredFiftyFiveAndMovesItsSlider)
{
    command.background.plainColour = CColor(0.2f, 0.4f, 0.6f, 0.5f);
    CRenderEnvironmentCategory_Background_Plain panel;
    Run(panel, [&](CDialogDriver& d, CountingHost& page) {
        EXPECT_EQ(d.Text(5171), "51");
        // One above the range: the panel beeps, puts 51 back, keeps the colour and asks for no
        // repaint.
        d.Type(5171, "256");
        EXPECT_EQ(Beeps(), 1);
        EXPECT_EQ(d.Text(5171), "51");
        EXPECT_FLOAT_EQ(command.background.plainColour.r, 0.2f);
        EXPECT_EQ(page.repaints, 0);
        d.Type(5171, "255");
        EXPECT_EQ(static_cast<CSliderCtrl*>(panel.GetDlgItem(5501))->GetPos(), 255);
        EXPECT_FLOAT_EQ(command.background.plainColour.r, 1.0f);
        EXPECT_FLOAT_EQ(command.background.plainColour.a, 0.5f) << "alpha kept";
        // The swatch combines the new red with the untouched channels, 0.4 times 255 = 102 and 0.6
        // times 255 = 153.
        EXPECT_EQ(static_cast<CColorButton*>(panel.GetDlgItem(5103))->GetColor(), RGB(255, 102, 153));
        EXPECT_EQ(page.repaints, 1);
        d.Slide(5502, 128);
        EXPECT_EQ(d.Text(5172), "128");
        EXPECT_FLOAT_EQ(command.background.plainColour.g, 128.0f / 255.0f);
        // Still the single beep from 256, so neither the valid number nor the slider was refused.
        EXPECT_EQ(Beeps(), 1);
    });
}

TEST_F(EnvironmentPanelTest, APanelBeforeItsFirstLoadChangesBoxAndColourButNotSwatchOrPreview)
{
    command.background.topColour = CColor(0.0f, 0.0f, 0.0f, 1.0f);
    CRenderEnvironmentCategory_Background_Graduated panel;
    Run(panel, [&](CDialogDriver& d, CountingHost& page) {
        // Slid before any load: the box and the stored colour follow, while the swatch stays black
        // and the page is not told.
        d.Slide(5505, 200);
        EXPECT_EQ(d.Text(5468), "200");
        EXPECT_FLOAT_EQ(command.background.topColour.r, 200.0f / 255.0f);
        EXPECT_EQ(static_cast<CColorButton*>(panel.GetDlgItem(5466))->GetColor(), RGB(0, 0, 0));
        EXPECT_EQ(page.repaints, 0);
        // The first load opens the panel to edits; the next typed number then gives the first
        // repaint.
        panel.Exchange(FALSE);
        d.Type(5471, "10");
        EXPECT_EQ(page.repaints, 1) << "loaded: its boxes take edits";
    });
}

TEST_F(EnvironmentPanelTest, ForegroundBoxesAfterALoad)
{
    struct Case {
        const char* name;
        std::function<CRenderEnvironmentCategory*()> make;
        std::function<void(CDialogDriver&, CountingHost&)> act;
    };
    CRenderEnvironmentCategory_Foreground_Snow snow;
    CRenderEnvironmentCategory_Foreground_Fog fog;
    CRenderEnvironmentCategory_Foreground_GroundFog ground;
    // Five decimals, so that the rounding of the box can be seen in the stored value.
    command.foreground.flakeSize = 0.12345f;
    Run(snow, [&](CDialogDriver& d, CountingHost& page) {
        page.repaints = 0;
        // The load writes "0.123" into the box, and that change of text is stored like typing, so
        // the value itself drops from 0.12345 to 0.123.
        snow.Exchange(FALSE);
        EXPECT_EQ(d.Text(8050), "0.123");
        EXPECT_FLOAT_EQ(command.foreground.flakeSize, 0.123f) << "three decimals after the load";
        EXPECT_GT(page.repaints, 0) << "the load's own changes mark the previews";
    });
    Run(fog, [&](CDialogDriver& d, CountingHost& page) {
        d.Type(5171, "128");
        EXPECT_EQ(page.repaints, 0) << "not loaded yet";
        fog.Exchange(FALSE);
        // The same text as before the load, which is now stored and gives 128/255.
        d.Type(5171, "128");
        EXPECT_FLOAT_EQ(command.foreground.fogColour.r, 128.0f / 255.0f);
        d.Type(8045, "12");
        // The refused text leaves the 12 stored just before it.
        d.Type(8045, "abc");
        EXPECT_FLOAT_EQ(command.foreground.distance, 12.0f) << "text that is no number is not taken";
    });
    command.foreground.groundNormal = CVector3f(0.0f, 0.5f, 1.0f);
    Run(ground, [&](CDialogDriver& d, CountingHost&) {
        ground.Exchange(FALSE);
        EXPECT_EQ(d.Text(8042), "0.500");
        d.Type(8043, "2.5");
        // A component of the normal is stored as typed, even beyond 1.
        EXPECT_FLOAT_EQ(command.foreground.groundNormal.z, 2.5f);
    });
}

}  // namespace

namespace {

TEST_F(EnvironmentPanelTest, CloudsTakeAWholeDetailAndScaleOnceLoaded)
{
    command.background.detail = 3;
    CRenderEnvironmentCategory_Background_Clouds panel;
    Run(panel, [&](CDialogDriver& d, CountingHost& page) {
        EXPECT_EQ(d.Text(4102), "3");
        d.Type(4102, "5");
        EXPECT_EQ(command.background.detail, 3) << "not loaded yet";
        panel.Exchange(FALSE);
        // Of these three entries 5 and 2.5 are taken and 5.9 is refused whole, not cut to 5 or
        // rounded to 6.
        d.Type(4102, "5");
        d.Type(4102, "5.9");
        d.Type(4101, "2.5");
        EXPECT_EQ(command.background.detail, 5) << "a detail that is no whole number is not taken";
        EXPECT_FLOAT_EQ(command.background.scale, 2.5f);
        // One repaint each for 5 and 2.5. The edit before the load, the load itself and the
        // refused 5.9 add none.
        EXPECT_EQ(page.repaints, 2);
    });
}

TEST_F(EnvironmentPanelTest, AnImagePathIsTakenOnlyWhenTheFileExistsAndTheChoiceStartsWhereItWasTyped)
{
    namespace fs = std::filesystem;
    // The process number in the folder's name keeps two runs at the same time apart.
    const fs::path root = fs::temp_directory_path() / ("environment-image-" + std::to_string(::getpid()));
    fs::create_directories(root / "other");
    for (const char* name : {"sky.JPG", "dusk.jpeg", "moon.tiff", "sun.png", "other/sea.bmp"})
        std::ofstream((root / name).string()) << "x";
    command.background.image.SetFullPath((root / "other" / "sea.bmp").string().c_str());
    CRenderEnvironmentCategory_Background_Image panel;
    struct Case {
        std::string typed;
        const char* fileName;   // the dialog's file name box
        DWORD filterIndex;
    };
    // The filter follows the extension without regard to case: 2 for JPG and jpeg, 3 for tiff, 4
    // for png. The last path names no file, so the name box is empty and the filter is the first.
    const Case cases[] = {
        {(root / "sky.JPG").string(), "sky.JPG", 2},
        {(root / "dusk.jpeg").string(), "dusk.jpeg", 2},
        {(root / "moon.tiff").string(), "moon.tiff", 3},
        {(root / "sun.png").string(), "sun.png", 4},
        {(root / "nothing").string(), "", 1},
    };
    Run(panel, [&](CDialogDriver& d, CountingHost& page) {
        // The folder exists but the file does not, so the earlier picture stays.
        d.Type(4101, (root / "missing.bmp").string().c_str());
        EXPECT_EQ(fs::path(std::string(command.background.image.GetFullPath())), root / "other" / "sea.bmp");
        // This click turns the scaling off and disables the box that goes with it.
        d.Click(4401);
        EXPECT_FALSE(d.IsEnabled(4301));
        EXPECT_EQ(command.background.scaled, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            d.Type(4101, c.typed.c_str());
            responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& files) {
                auto& dialog = static_cast<CFileDialog&>(files.Dialog());
                // The folder comes from the typed text, also for the path whose file does not
                // exist.
                EXPECT_EQ(fs::path(std::string(dialog.m_ofn.lpstrInitialDir)), root);
                EXPECT_EQ(dialog.m_ofn.nFilterIndex, c.filterIndex);
                EXPECT_EQ(files.Text(IDC_FILE_NAME), c.fileName);
                // Cancelling keeps the typed path, so each round depends on its own text and not
                // on a choice in the dialog.
                files.Click(IDCANCEL);
            });
            d.Click(5309);
        }
        EXPECT_GT(page.repaints, 0);
    });
    fs::remove_all(root);
}

}  // namespace
