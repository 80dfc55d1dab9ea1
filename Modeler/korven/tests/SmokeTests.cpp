// The program as a user starts it: on Qt's offscreen platform with fresh settings and data folders,
// asked for a picture of its active view once the start is done, after which it closes its main
// window. The picture shows one empty 3D document; closing exits 0 and writes the configuration
// file, which the next start reads.
#include "IniFile.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kiravel-smoke-XXXXXX";
        m_root = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(m_root); }

    ProgramResult Start(const std::string& grab)
    {
        return RunProgram({{"QT_QPA_PLATFORM", "offscreen"},
                           {"XDG_CONFIG_HOME", (m_root / "config").string()},
                           {"XDG_DATA_HOME", (m_root / "data").string()},
                           {"KIRAVEL_TEST_GRAB", (m_root / grab).string()},
                           {"KIRAVEL_BATCH", "1"}});
    }

    fs::path ConfigurationFile() const { return m_root / "data" / "kiravel" / "Kiravel V5.1" / "korven.cfg"; }

    fs::path m_root;
};

TEST_F(ProgramRun, TheFirstStartShowsAnEmptyDocumentAndTheNextStartReadsItsSettings)
{
    const ProgramResult first = Start("first.png");
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.exitCode, 0);

    CImageBitmap picture;
    ASSERT_TRUE(picture.LoadPng((m_root / "first.png").c_str()));
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    ASSERT_GT(width, 100);
    ASSERT_GT(height, 100);
    std::map<Colour, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ++counts[PixelAt(picture, x, y)];
    Colour background{};
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    // Grid lines cross the middle of the view both ways.
    int across = 0;
    int down = 0;
    for (int x = 0; x < width; ++x) across += !(PixelAt(picture, x, height / 2) == background);
    for (int y = 0; y < height; ++y) down += !(PixelAt(picture, width / 2, y) == background);
    EXPECT_GT(across, 4);
    EXPECT_GT(down, 4);
    // The axis indicator draws in colours of its own in the lower-left corner.
    std::map<Colour, int> corner;
    for (int y = height - 70; y < height - 4; ++y)
        for (int x = 4; x < 70; ++x) ++corner[PixelAt(picture, x, y)];
    int axisColours = 0;
    for (const auto& [colour, count] : corner) axisColours += !(colour == background) && count >= 5;
    EXPECT_GE(axisColours, 2);

    ASSERT_TRUE(fs::exists(ConfigurationFile()));
    // A placement of our own in the configuration file comes back after the next run.
    WritePrivateProfileString("System", "Window Rect", "20 20 780 580", ConfigurationFile().c_str());
    WritePrivateProfileString("System", "Window Maximize", "0", ConfigurationFile().c_str());
    const ProgramResult second = Start("second.png");
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0);
    char rect[64] = {};
    GetPrivateProfileString("System", "Window Rect", "", rect, sizeof rect, ConfigurationFile().c_str());
    EXPECT_STREQ(rect, "20 20 780 580");
    CImageBitmap again;
    ASSERT_TRUE(again.LoadPng((m_root / "second.png").c_str()));
}

}  // namespace
