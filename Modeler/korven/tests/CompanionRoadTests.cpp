// The character-image editor as the running program starts it: 37033 starts the real GlyphForge from the
// program's folder with "/3DCAD", as a process of its own. Started on the offscreen platform, it answers its
// image-size dialog with OK, shows the new picture, writes the picture of its window and closes; its
// profile, written as it exits, holds the picture size it was given.
#include "CommandIds.h"
#include "StoneRoad.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* kImageSizeAnswer = "130:1";   // the image-size dialog, OK

class CompanionRoad : public StoneRoad {};

// The first file under the folder whose name ends so, or an empty path once the time is up.
fs::path WaitForFile(const fs::path& folder, const std::string& ending, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        if (fs::exists(folder, error))
            for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
                const std::string name = entry.path().string();
                if (entry.is_regular_file() && name.size() >= ending.size() &&
                    name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                    return entry.path();
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

TEST_F(CompanionRoad, GlyphForgeStartsAsItsOwnProcessShowsANewPictureAndExits)
{
    const fs::path started = Files() / "glyphforge";
    fs::create_directories(started);
    const fs::path grab = started / "view.png";
    const fs::path config = started / "config";
    // What the started program inherits; gone again before this program's loop next runs.
    const std::pair<const char*, std::string> inherited[] = {
        {"KIRAVEL_TEST_ANSWERS", kImageSizeAnswer},
        {"KIRAVEL_TEST_GRAB", grab.string()},
        {"XDG_CONFIG_HOME", config.string()},
        {"XDG_DATA_HOME", (started / "data").string()},
    };
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [name, value] : inherited) {
        const char* before = std::getenv(name);
        kept.emplace_back(name, before ? before : "");
        setenv(name, value.c_str(), 1);
    }
    m_messages.Clear();
    CCommandManager::Execute(ID_TEXT_ENGRAVING);
    for (const auto& [name, value] : kept) {
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << "started";
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "not waited for";

    // Its window shows the new picture: a white area of 480 x 480 pixels, the checker around it.
    ASSERT_FALSE(WaitForFile(started, "view.png", std::chrono::seconds(60)).empty());
    CImageBitmap window;
    for (int i = 0; i < 100 && !window.LoadPng(grab.c_str()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GT(window.GetWidth(), 480);
    ASSERT_GT(window.GetHeight(), 480);
    const Colour white{255, 255, 255};
    const auto run = [&](int x, int y, int dx, int dy) {
        int length = 0;
        while (x < window.GetWidth() && y < window.GetHeight() && PixelAt(window, x, y) == white) {
            ++length;
            x += dx;
            y += dy;
        }
        return length;
    };
    int top = 0;
    while (top < window.GetHeight() && run(10, top, 1, 0) < 400) ++top;
    ASSERT_LT(top, window.GetHeight()) << "no picture shown";
    int left = 10;
    while (left > 0 && PixelAt(window, left - 1, top + 10) == white) --left;
    // The checker's light cells, at most 8 pixels, may lengthen the run.
    for (const int length : {run(left, top + 10, 1, 0), run(left + 10, top, 0, 1)}) {
        EXPECT_GE(length, 480);
        EXPECT_LT(length, 488);
    }

    // Closed, it has written its profile with the size the dialog took.
    const fs::path profile = WaitForFile(config, ".ini", std::chrono::seconds(30));
    ASSERT_FALSE(profile.empty());
    std::string text;
    for (int i = 0; i < 100; ++i) {
        std::ifstream in(profile);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        if (text.find("FaceName") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(text.find("Width=480"), std::string::npos) << text;
    EXPECT_NE(text.find("Height=480"), std::string::npos) << text;
}

}  // namespace
