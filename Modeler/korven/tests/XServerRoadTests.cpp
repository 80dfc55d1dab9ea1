// The program on a real display: started on a saved stone with Qt's X platform and a GLX window context,
// driven by the X server's keyboard and pointer, its window's picture read from the X server as the screen
// shows it. The stone is moved with the move command: its preview follows the pointer, the click puts it there;
// a colour pane's row dragged across the view's GL surface and let go on the stone colours it.
// A drawing opened from the file menu takes Esc in its view. An edge round pick's mark is drawn over the picture
// of a GLX window, by the program run in a child of the test's process on the X display.
// Runs only where DISPLAY names an X server (scripts/test starts one with xvfb-run).
#include "CommandIds.h"
#include "commands/EdgeRoundCommand.h"
#include "EdgeRoundWithQueuedPicks.h"
#include "framework/CommandManager.h"
#include "framework/ElementRef.h"
#include "ImageWindowContext.h"
#include "StoneRoad.h"

#include <fcntl.h>

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// A program run to its end, at most ten seconds, its standard output kept; nothing when it could not be
// started, failed or ran out of time.
std::optional<std::string> Output(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>("timeout"), const_cast<char*>("10")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while (started == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(got));
    close(out[0]);
    if (started != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

bool Succeeds(const std::vector<std::string>& arguments)
{
    return Output(arguments).has_value();
}

bool ProgramOnPath(const std::string& name)
{
    return Succeeds({"sh", "-c", "command -v " + name});
}

// Polls the test every 100 ms until it holds or the seconds have passed.
template <class Test>
bool WaitFor(int seconds, Test test)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!test()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The program started in the background on the X display, ended when the test ends.
class DisplayedProgram {
public:
    DisplayedProgram(const std::map<std::string, std::string>& settings, const std::string& file)
    {
        // The user's program: its panels wait for the user's keys.
        std::vector<std::string> texts = EnvironmentWith(settings, {"KIRAVEL_BATCH"});
        std::vector<char*> environment;
        for (std::string& text : texts) environment.push_back(text.data());
        environment.push_back(nullptr);
        std::string program = KORVEN_PROGRAM;
        std::string argument = file;
        char* argv[] = {program.data(), argument.data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) m_pid = 0;
    }
    ~DisplayedProgram()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        if (!WaitFor(5, [&] { return waitpid(m_pid, &status, WNOHANG) != 0; })) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    }
    DisplayedProgram(const DisplayedProgram&) = delete;
    DisplayedProgram& operator=(const DisplayedProgram&) = delete;

    pid_t Pid() const { return m_pid; }
    bool Running() const
    {
        int status = 0;
        return m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == 0;
    }

private:
    pid_t m_pid = 0;
};

struct XPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    Colour At(int x, int y) const
    {
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The window's picture as the X server holds it.
std::optional<XPicture> ReadWindow(const std::string& window, const std::string& keep)
{
    if (!Succeeds({"import", "-window", window, keep})) return std::nullopt;
    const std::optional<std::string> size = Output({"identify", "-format", "%w %h", keep});
    const std::optional<std::string> pixels = Output({"convert", keep, "-depth", "8", "rgb:-"});
    if (!size || !pixels) return std::nullopt;
    XPicture picture;
    if (std::sscanf(size->c_str(), "%d %d", &picture.width, &picture.height) != 2) return std::nullopt;
    if (pixels->size() != std::size_t(picture.width) * std::size_t(picture.height) * 3) return std::nullopt;
    picture.rgb.assign(pixels->begin(), pixels->end());
    return picture;
}

// Pixels of the stone's shaded faces: grey, and grey all round, so that the grid's thin lines are left out.
bool IsFace(const XPicture& picture, int x, int y, const Colour& background)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Colour c = picture.At(x + dx, y + dy);
            if (c == background || c.r != c.g || c.g != c.b || c.r <= 60) return false;
        }
    return true;
}

// The count and the middle of the pixels inside the window's middle part that pass the test.
struct Spot {
    int count = 0;
    double x = 0;
    double y = 0;
};

template <class Test>
Spot SpotOf(const XPicture& picture, Test test)
{
    Spot spot;
    for (int y = picture.height / 5; y < picture.height * 9 / 10; ++y)
        for (int x = picture.width / 5; x < picture.width * 9 / 10; ++x)
            if (test(x, y)) {
                ++spot.count;
                spot.x += x;
                spot.y += y;
            }
    if (spot.count) {
        spot.x /= spot.count;
        spot.y /= spot.count;
    }
    return spot;
}

// The screen as the X server holds it, and the stone's shaded faces on the view's background in it; true
// once more than 2000 face pixels are seen.
struct StoneSeen {
    XPicture picture;
    Colour background{};
    Spot stone;
};
bool SeeStone(const std::string& keep, StoneSeen& seen)
{
    const std::optional<XPicture> picture = ReadWindow("root", keep);
    if (!picture) return false;
    seen.picture = *picture;
    seen.background = seen.picture.At(seen.picture.width * 4 / 5, seen.picture.height * 4 / 5);
    seen.stone = SpotOf(seen.picture, [&](int x, int y) { return IsFace(seen.picture, x, y, seen.background); });
    return seen.stone.count > 2000;
}

constexpr const char* kStoneTitle = "^Kiravel - \\[stone\\.wjl\\]$";

// The program's settings and data folders under the run's own folder, on the X display with GLX.
std::map<std::string, std::string> DisplaySettings(const std::filesystem::path& run)
{
    return {{"QT_QPA_PLATFORM", "xcb"},
            {"QT_XCB_GL_INTEGRATION", "xcb_glx"},
            {"XDG_CONFIG_HOME", (run / "config").string()},
            {"XDG_DATA_HOME", (run / "data").string()}};
}

class XServerRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X display (DISPLAY is not set): scripts/test runs this under xvfb-run";
        for (const char* program : {"xdotool", "import", "convert", "identify"})
            if (!ProgramOnPath(program)) GTEST_SKIP() << program << " is not installed (scripts/setup installs it)";
        StoneRoad::SetUp();
    }

    // The keys typed into the window that has the keyboard.
    static bool Keys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            if (!Succeeds({"xdotool", "key", "--clearmodifiers", key})) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(600));   // a menu opens before the next key
        }
        return true;
    }
    static bool MoveTo(int x, int y)
    {
        const bool moved = Succeeds({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return moved;
    }
    static bool Click(int x, int y)
    {
        return MoveTo(x, y) && Succeeds({"xdotool", "click", "1"});
    }

    // The program's main window shown and the stone seen shaded in it, its picture kept in the file.
    static testing::AssertionResult ShowsStone(const DisplayedProgram& program, const std::string& keep, StoneSeen& seen)
    {
        if (program.Pid() <= 0) return testing::AssertionFailure() << "the program is not started";
        if (!WaitFor(40, [&] { return !ShownWindows(program.Pid(), kStoneTitle).empty(); }))
            return testing::AssertionFailure() << "the program's main window is not shown";
        if (!WaitFor(30, [&] { return SeeStone(keep, seen); }))
            return testing::AssertionFailure() << "the saved stone is not seen shaded in " << keep;
        return testing::AssertionSuccess();
    }

    // The program started on a saved shaded stone, in a run folder of its own that keeps its pictures.
    struct StoneRun {
        std::filesystem::path folder;
        std::unique_ptr<DisplayedProgram> program;
        std::string Keep(const char* name) const { return (folder / name).string(); }
    };
    StoneRun StartOnShadedStone(const char* name)
    {
        const std::string path = SaveShadedStone();
        StoneRun run{m_root / name, nullptr};
        std::filesystem::create_directories(run.folder);
        run.program = std::make_unique<DisplayedProgram>(DisplaySettings(run.folder), path);
        return run;
    }

    // A stone shown shaded, saved for the program to open; the file's path.
    std::string SaveShadedStone()
    {
        EXPECT_GT(AddStone(0), 0);
        ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
        const std::string path = PathOf("stone.wjl");
        EXPECT_TRUE(m_document->OnSaveDocument(path.c_str()));
        return path;
    }

    struct Shown {
        std::string id;
        long x = 0, y = 0, width = 0, height = 0;
    };
    // The program's shown windows whose title matches.
    static std::vector<Shown> ShownWindows(pid_t pid, const char* title)
    {
        std::vector<Shown> shown;
        std::istringstream lines(
            Output({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name", title}).value_or(""));
        std::string window;
        while (std::getline(lines, window)) {
            const std::string shell = Output({"xdotool", "getwindowgeometry", "--shell", window}).value_or("");
            Shown one{window};
            for (auto [key, value] : {std::pair{"X=", &one.x}, {"Y=", &one.y}, {"WIDTH=", &one.width},
                                      {"HEIGHT=", &one.height}}) {
                const std::size_t at = shell.find(std::string("\n") + key);
                if (at != std::string::npos) *value = std::atol(shell.c_str() + at + 1 + std::strlen(key));
            }
            shown.push_back(one);
        }
        return shown;
    }
};

TEST_F(XServerRoad, TheMovedStoneFollowsThePointerAndStaysWhereItWasClicked)
{
    const std::string path = SaveShadedStone();

    // "Simulation" 2 drags the stone's shaded faces, 1 the edges of its box.
    for (const int simulation : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "Simulation " << simulation);
        const std::filesystem::path run = m_root / ("run" + std::to_string(simulation));
        const std::filesystem::path user = run / "data" / "kiravel" / "Kiravel V5.1";
        std::filesystem::create_directories(user);
        std::ofstream(user / "korven.cfg") << "[System]\nSimulation=" << simulation << "\n";
        const auto keep = [&](const char* name) { return (run / name).string(); };

        DisplayedProgram program(DisplaySettings(run), path);
        ASSERT_GT(program.Pid(), 0);
        ASSERT_TRUE(WaitFor(40, [&] { return !ShownWindows(program.Pid(), kStoneTitle).empty(); }))
            << "the program's main window is shown";

        // The stone shaded on the view's background once the view has drawn. It opens filling the view; the
        // wheel turned towards the user zooms out, leaving room to the right.
        StoneSeen seen;
        const XPicture& before = seen.picture;
        const Colour& background = seen.background;
        const Spot& stone = seen.stone;
        // A reading counts once the stone's spot kept its size since the last one: the view has settled (the
        // window may still be taking its size after its first paint).
        int last = 0;
        const auto readSettledStone = [&] {
            const int previous = last;
            const bool read = SeeStone(keep("before.png"), seen);
            last = stone.count;
            return read && stone.count == previous;
        };
        ASSERT_TRUE(WaitFor(30, readSettledStone)) << "the saved stone is seen shaded in " << keep("before.png");
        const int opened = stone.count;
        ASSERT_TRUE(MoveTo(int(stone.x), int(stone.y)));
        ASSERT_TRUE(Succeeds({"xdotool", "click", "--repeat", "8", "--delay", "100", "5"}));
        ASSERT_TRUE(WaitFor(20, [&] { return readSettledStone() && stone.count < opened / 2; }))
            << "the zoomed-out stone is seen in " << keep("before.png");
        ASSERT_TRUE(program.Running());

        // Body picking from the edit menu's selection modes, then the move command from the transform menu.
        const int x = int(stone.x);
        const int y = int(stone.y);
        ASSERT_TRUE(MoveTo(x, y));
        ASSERT_TRUE(Keys({"alt+e", "m", "Return"}));
        ASSERT_TRUE(Keys({"alt+m", "t", "Return"}));
        std::set<std::string> windows;
        for (const Shown& shown : ShownWindows(program.Pid(), ".")) windows.insert(shown.id);
        ASSERT_TRUE(Click(x, y)) << "the stone picked";
        // Enter ends the list of picked stones; the rotation panel comes up and Enter confirms it without a turn.
        ASSERT_TRUE(Keys({"Return"}));
        Shown panel;
        ASSERT_TRUE(WaitFor(20, [&] {
            for (const Shown& shown : ShownWindows(program.Pid(), "."))
                if (!windows.count(shown.id) && shown.width > 150 && shown.height > 100) panel = shown;
            return !panel.id.empty();
        })) << "the move's panel opens";
        ASSERT_TRUE(MoveTo(int(panel.x + panel.width / 2), int(panel.y + 10)));
        ASSERT_TRUE(Keys({"Return"}));
        ASSERT_TRUE(WaitFor(20, [&] {
            const std::vector<Shown> shown = ShownWindows(program.Pid(), ".");
            return std::none_of(shown.begin(), shown.end(), [&](const Shown& w) { return w.id == panel.id; });
        }))
            << "the panel closes";
        const int groundY = y + before.height / 8;
        ASSERT_TRUE(Click(x, groundY)) << "the base point";

        // The pointer 200 pixels to the right: the preview is drawn there, the stone stays.
        ASSERT_TRUE(MoveTo(x + 100, groundY));
        ASSERT_TRUE(MoveTo(x + 200, groundY));
        XPicture dragged;
        ASSERT_TRUE(WaitFor(20, [&] {
            const std::optional<XPicture> picture = ReadWindow("root", keep("dragged.png"));
            if (!picture || picture->width != before.width || picture->height != before.height) return false;
            dragged = *picture;
            const Spot added = SpotOf(dragged, [&](int px, int py) {
                return dragged.At(px, py) != before.At(px, py) && px > x + 100;
            });
            return added.count > 200;
        })) << "the preview is seen right of the stone in " << keep("dragged.png");
        const Spot added = SpotOf(dragged, [&](int px, int py) { return dragged.At(px, py) != before.At(px, py); });
        EXPECT_NEAR(added.x - stone.x, 200, 60) << "the preview lies under the pointer";
        EXPECT_GT(SpotOf(dragged, [&](int px, int py) { return IsFace(dragged, px, py, background); }).count,
                  stone.count * 8 / 10)
            << "the stone itself stays until the click";

        // The click puts the stone there: its faces 200 pixels right, nothing left where it stood.
        ASSERT_TRUE(Click(x + 200, groundY));
        XPicture moved;
        Spot faces;
        ASSERT_TRUE(WaitFor(20, [&] {
            const std::optional<XPicture> picture = ReadWindow("root", keep("moved.png"));
            if (!picture || picture->width != before.width || picture->height != before.height) return false;
            moved = *picture;
            faces = SpotOf(moved, [&](int px, int py) { return IsFace(moved, px, py, background); });
            return faces.count > stone.count / 2 && faces.x - stone.x > 120;
        })) << "the moved stone is seen in " << keep("moved.png");
        EXPECT_NEAR(faces.x - stone.x, 200, 60);
        EXPECT_NEAR(faces.y, stone.y, 60);
        EXPECT_NEAR(double(faces.count) / stone.count, 1.0, 0.3) << "the same stone, no outline left";
        const auto stood = [&](int px, int py) { return px < stone.x && IsFace(before, px, py, background); };
        const Spot left = SpotOf(moved, [&](int px, int py) { return stood(px, py) && IsFace(moved, px, py, background); });
        EXPECT_LT(left.count, SpotOf(before, stood).count / 20) << "where the stone stood its faces are gone";
        EXPECT_TRUE(program.Running());
    }
}

TEST_F(XServerRoad, AColourRowDroppedOnTheStoneColoursIt)
{
    const StoneRun run = StartOnShadedStone("drop");
    const DisplayedProgram& program = *run.program;
    StoneSeen before;
    ASSERT_TRUE(ShowsStone(program, run.Keep("before.png"), before));
    const std::vector<Shown> main = ShownWindows(program.Pid(), kStoneTitle);   // where the window is now
    ASSERT_FALSE(main.empty());

    // The workspace's colour tab, the third at the foot of the docked pane, shows the layers with their
    // colours: the red one's swatch, a filled block (the model tab's current group is written in the same red,
    // in strokes too thin to hold one). The tab is clicked until the pane shows (the first click can come
    // before the tab bar takes input).
    Spot swatch;
    ASSERT_TRUE(WaitFor(20, [&] {
        if (!Click(int(main[0].x) + 175, int(main[0].y + main[0].height) - 66)) return false;
        const std::optional<XPicture> picture = ReadWindow("root", run.Keep("pane.png"));
        if (!picture) return false;
        const auto inBlock = [&](int x, int y) {
            constexpr int kSide = 4;
            if (x + kSide > picture->width || y + kSide > picture->height) return false;
            for (int dy = 0; dy < kSide; ++dy)
                for (int dx = 0; dx < kSide; ++dx)
                    if (!(picture->At(x + dx, y + dy) == Colour{255, 0, 0})) return false;
            return true;
        };
        swatch = Spot{};
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width / 6; ++x)
                if (inBlock(x, y)) {
                    ++swatch.count;
                    swatch.x += x;
                    swatch.y += y;
                }
        if (swatch.count) {
            swatch.x /= swatch.count;
            swatch.y /= swatch.count;
        }
        return swatch.count > 20;
    })) << "the red layer's row is seen in " << run.Keep("pane.png") << " (window " << main[0].x << "," << main[0].y << " " << main[0].width << "x" << main[0].height << ")";

    // The row pressed, dragged over the view and let go on the stone: the drag crosses the view's GL surface.
    ASSERT_TRUE(MoveTo(int(swatch.x) + 50, int(swatch.y)));
    ASSERT_TRUE(Succeeds({"xdotool", "mousedown", "1"}));
    for (int step = 1; step <= 6; ++step) {
        const double t = step / 6.0;
        ASSERT_TRUE(MoveTo(int(swatch.x + 50 + (before.stone.x - swatch.x - 50) * t),
                           int(swatch.y + (before.stone.y - swatch.y) * t)));
    }
    ASSERT_TRUE(Succeeds({"xdotool", "mouseup", "1"}));
    int red = 0;
    ASSERT_TRUE(WaitFor(20, [&] {
        const std::optional<XPicture> picture = ReadWindow("root", run.Keep("dropped.png"));
        if (!picture || picture->width != before.picture.width) return false;
        red = SpotOf(*picture, [&](int x, int y) {
                  const Colour c = picture->At(x, y);
                  return IsFace(before.picture, x, y, before.background) && c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b;
              }).count;
        return red > before.stone.count / 2;
    })) << "the stone's faces are red in " << run.Keep("dropped.png") << " (" << red << " of " << before.stone.count << ")";
    EXPECT_TRUE(program.Running());
}

// A drawing opened from the file menu takes the keys in its view: Esc ends a view of the model that waits for
// its place, so its outline no longer follows the pointer.
TEST_F(XServerRoad, EscInANewDrawingEndsTheViewWaitingForItsPlace)
{
    const StoneRun run = StartOnShadedStone("drawing");
    const DisplayedProgram& program = *run.program;
    StoneSeen stone;
    ASSERT_TRUE(ShowsStone(program, run.Keep("stone.png"), stone));

    // The file menu's sixth item makes a new drawing of the stone's model.
    ASSERT_TRUE(Keys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Return"}));
    std::vector<Shown> main;
    ASSERT_TRUE(WaitFor(20, [&] { return !(main = ShownWindows(program.Pid(), "qdw")).empty(); }))
        << "the drawing's window is shown";
    const int x = int(main[0].x + main[0].width * 3 / 5), y = int(main[0].y + main[0].height / 2);
    ASSERT_TRUE(MoveTo(x, y));
    std::optional<XPicture> empty;
    ASSERT_TRUE(WaitFor(10, [&] { return (empty = ReadWindow("root", run.Keep("empty.png"))).has_value(); }));
    // Pixels that differ from the empty drawing's within 150 pixels of the point.
    const auto changedAround = [&](const XPicture& picture, int cx, int cy) {
        int changed = 0;
        for (int py = std::max(0, cy - 150); py < std::min(picture.height, cy + 150); ++py)
            for (int px = std::max(0, cx - 150); px < std::min(picture.width, cx + 150); ++px)
                changed += picture.At(px, py) == empty->At(px, py) ? 0 : 1;
        return changed;
    };

    // The layout menu's second item, the front view: its outline follows the pointer.
    ASSERT_TRUE(Keys({"alt+l", "Down", "Return"}));
    ASSERT_TRUE(MoveTo(x + 10, y + 10));
    ASSERT_TRUE(WaitFor(10, [&] {
        const std::optional<XPicture> picture = ReadWindow("root", run.Keep("placing.png"));
        return picture && picture->width == empty->width && changedAround(*picture, x + 10, y + 10) > 50;
    })) << "the front view's outline is seen at the pointer in " << run.Keep("placing.png");

    ASSERT_TRUE(Keys({"Escape"}));
    ASSERT_TRUE(MoveTo(x - 120, y + 60));
    ASSERT_TRUE(MoveTo(x - 130, y + 70));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::optional<XPicture> ended = ReadWindow("root", run.Keep("ended.png"));
    ASSERT_TRUE(ended && ended->width == empty->width);
    EXPECT_LT(changedAround(*ended, x - 130, y + 70), 10) << "no outline follows the pointer in " << run.Keep("ended.png");
    EXPECT_TRUE(program.Running());
}

}  // namespace

namespace {

constexpr UINT kRoundPanel = 1069;
constexpr const char* kGlxWindowFilter = "GlxWindowRoad.*";

// The program of the test's own process on the X display with a GLX window context: started by XServerRoad in a
// child of the test's process, skipped elsewhere.
class GlxWindowRoad : public StoneRoad {
protected:
    void SetUp() override
    {
        if (!std::getenv("KIRAVEL_GLX_WINDOW_ROAD")) GTEST_SKIP() << "runs in a child that XServerRoad starts on the X display";
        StoneRoad::SetUp();
    }

    // The view's client area as the X server shows it, once the waiting messages have run.
    XPicture ShownView(const std::string& keep)
    {
        Pump();
        CRect client;
        m_view->GetClientRect(&client);
        m_view->ClientToScreen(&client);
        const std::optional<XPicture> screen = ReadWindow("root", keep);
        XPicture view;
        if (!screen) return view;
        view.width = client.Width();
        view.height = client.Height();
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x) {
                const std::size_t i = (std::size_t(y) * std::size_t(screen->width) + std::size_t(x)) * 3;
                view.rgb.insert(view.rgb.end(), screen->rgb.begin() + std::ptrdiff_t(i), screen->rgb.begin() + std::ptrdiff_t(i + 3));
            }
        return view;
    }

    // Pixels within two of the segment from a to b that differ between the pictures.
    static int ChangedAlong(const XPicture& before, const XPicture& after, CPoint a, CPoint b)
    {
        int changed = 0;
        const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
        for (int step = 0; step <= steps; ++step) {
            const int x = a.x + (b.x - a.x) * step / steps, y = a.y + (b.y - a.y) * step / steps;
            bool differs = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < before.width && y + dy < before.height)
                        differs = differs || !(before.At(x + dx, y + dy) == after.At(x + dx, y + dy));
            changed += differs ? 1 : 0;
        }
        return changed;
    }
};

TEST_F(GlxWindowRoad, AnEdgePicksMarkIsDrawnOverTheWindowsPictureAsARepaintDrawsIt)
{
    ASSERT_TRUE(GLWindowContextsAvailable()) << "the view draws through a GLX window context";
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    // The stone's top edge whose middle is at y, picked at its end vertex.
    const auto topEdge = [&](double y) {
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge) {
            int v1 = 0, v2 = 0;
            double a[3], b[3];
            rbEVertex(body, edge, &v1, &v2);
            rbVPosition(body, v1, a);
            rbVPosition(body, v2, b);
            if (rbEStatus(body, edge) == 1 && std::fabs(a[0] + b[0]) < 1e-6 && std::fabs((a[1] + b[1]) / 2 - y) < 1e-6 &&
                std::fabs((a[2] + b[2]) / 2 - 900) < 1e-6)
                return CElementRef(CId(4, rbMCurrent(), body, edge, v2), m_document);
        }
        return CElementRef(m_document);
    };
    QueuedRound command;
    CDialogResponder responder;
    responder.Then(kRoundPanel, [](CDialogDriver& d) {
        d.Type(4101, "20");
        d.Click(IDOK);
    });
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    ASSERT_EQ(responder.Pending(), 0);
    const auto pick = [&](double y) {
        command.picks.push_back(topEdge(y));
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    };

    // The first pick's mark has the view painted, which keeps that frame for the marks after it.
    pick(100);
    const XPicture before = ShownView((m_root / "before.png").string());
    ASSERT_GT(before.width, 100);
    const int paints = m_view->GetPaintCount();
    pick(-100);
    const XPicture picked = ShownView((m_root / "picked.png").string());
    EXPECT_EQ(m_view->GetPaintCount(), paints) << "the view is not painted again";
    CGLViewport* viewport = m_view->GetViewport();
    const CPoint a = viewport->ModelToScreen({-300, -100, 900}), b = viewport->ModelToScreen({300, -100, 900});
    EXPECT_GT(ChangedAlong(before, picked, a, b), std::max(std::abs(b.x - a.x), 1) * 3 / 4)
        << "the mark shows along the front edge in picked.png";

    m_view->RedrawNow();
    const XPicture repainted = ShownView((m_root / "repainted.png").string());
    EXPECT_EQ(m_view->GetPaintCount(), paints + 1);
    ASSERT_EQ(repainted.rgb.size(), picked.rgb.size());
    int differing = 0;
    for (std::size_t i = 0; i < picked.rgb.size(); i += 3)
        differing += std::equal(picked.rgb.begin() + std::ptrdiff_t(i), picked.rgb.begin() + std::ptrdiff_t(i + 3),
                                repainted.rgb.begin() + std::ptrdiff_t(i)) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "a repaint draws the same picture";
    command.HandleEvent(m_view, kEventCancel, 0, 0, 0);
}

// The round command's pick in the program of a child of this process, with Qt's X platform and GLX.
TEST_F(XServerRoad, AnEdgePicksMarkIsDrawnOverTheGlxWindowsPicture)
{
    std::map<std::string, std::string> settings = {{"QT_QPA_PLATFORM", "xcb"},
                                                   {"QT_XCB_GL_INTEGRATION", "xcb_glx"},
                                                   {"KIRAVEL_GLX_WINDOW_ROAD", "1"}};
    std::vector<std::string> texts = EnvironmentWith(settings);
    std::vector<char*> environment;
    for (std::string& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string log = PathOf("child.log");
    std::string filter = std::string("--gtest_filter=") + kGlxWindowFilter;
    std::string seconds = "120";
    std::string program = self;
    char* argv[] = {const_cast<char*>("timeout"), seconds.data(), program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(started, 0);
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
