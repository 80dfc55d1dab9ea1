// The program as a user starts it: on Qt's offscreen platform with fresh settings and data folders,
// asked for a picture of its active view once the start is done, after which it closes its main
// window. The picture shows one empty 3D document; closing exits 0 and writes the configuration
// file, which the next start reads.
#include "ImageBitmap.h"
#include "IniFile.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramResult {
    int exitCode = -1;
    bool finished = false;
};

// Runs the program with the given environment on top of ours; gives up after a minute.
ProgramResult RunProgram(const std::map<std::string, std::string>& settings)
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : settings) variables[name] = value;
    std::vector<std::string> texts;
    for (const auto& [name, value] : variables) texts.push_back(name + "=" + value);
    std::vector<char*> environment;
    for (std::string& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    std::string program = KORVEN_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    ProgramResult run;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.finished = true;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Colour {
    int r, g, b;
    bool operator<(const Colour& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

Colour PixelAt(const CImageBitmap& image, int x, int y)
{
    const int stride = (image.GetWidth() * 3 + 3) / 4 * 4;
    const BYTE* pixel = image.DibBits().data() + std::size_t(image.GetHeight() - 1 - y) * stride + std::size_t(x) * 3;
    return {pixel[2], pixel[1], pixel[0]};
}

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
    WritePrivateProfileString("System", "Window Rect", "40 30 700 500", ConfigurationFile().c_str());
    WritePrivateProfileString("System", "Window Maximize", "0", ConfigurationFile().c_str());
    const ProgramResult second = Start("second.png");
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0);
    char rect[64] = {};
    GetPrivateProfileString("System", "Window Rect", "", rect, sizeof rect, ConfigurationFile().c_str());
    EXPECT_STREQ(rect, "40 30 700 500");
    CImageBitmap again;
    ASSERT_TRUE(again.LoadPng((m_root / "second.png").c_str()));
}

}  // namespace
