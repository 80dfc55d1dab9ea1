// Exchange files: STL and IGES written from bodies and shells, IGES read back into a new model, the model file and
// variable-part programs.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "BodyBoolean.h"
#include "BodyMeasures.h"
#include "KernelText.h"
#include "KitFixture.h"
#include "ShapeSetBytes.h"
#include "WordTextFixture.h"
#include "language/Interpreter.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for the test's files, removed afterwards.
struct TestFolder {
    // Built before the constructor body runs. The process id keeps test programs running side by
    // side apart, and the test's name keeps tests of one process apart. The name comes from the
    // running test, so a TestFolder can be made only while one runs, as a fixture member is.
    fs::path path = fs::temp_directory_path() /
                    ("kiravel-exchange-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());

    TestFolder()
    {
        // A run that was killed may have left a folder of the same name, and tests that count
        // directory entries would count its files too. Removing a path that does not exist is no
        // error.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TestFolder() { fs::remove_all(path); }
};

// Calls the exchange functions directly. The body number a helper returns goes into the writers,
// and the files come back as an StlMesh or as a new model whose volumes are compared with analytic
// ones.
class ExchangeTest : public KitTest {
protected:
    // Must stay declared before folder, which is a reference to this object's path and is
    // initialized right after it.
    TestFolder files;
    const fs::path& folder = files.path;

    // The 600 x 150 x 900 block less a cylinder of the radius (its side in that many faces) across its thickness,
    // its axis at the height.
    int blockLessCylinder(double axisHeight, double radius, int faces)
    {
        // Worked for the notch: with the axis at 1000 and radius 300 the cylinder reaches down to
        // 700 and meets the top at 900 in a chord of half width sqrt(300² - 100²) = 283. That is
        // less than half the block's 600, so the notch leaves both ends of the top standing.
        const int block = makeBox(600, 150, 900);
        // The frame's third axis is x cross y = (0, -1, 0), so the 200 long cylinder runs from y =
        // 100 to y = -100. It is 50 longer than the block is thick, which lets it stick out on
        // both sides and leaves no coincident end faces for the boolean.
        const double origin[3] = {0, 100, axisHeight}, x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
        const int tool = makeBody(origin, x, y);
        // Given in the tool's own frame; the offset and the direction come from makeBody above, so
        // the base stays at zero.
        double base[3] = {0, 0, 0};
        gmGenCyli(base, radius, 200, faces);
        kit::bodyBoolean(block, tool, kit::kBodyDifference);
        // The result is left in block, whose number the caller gets. The tool has served its
        // purpose and would otherwise remain as an extra body.
        gmDelBody(tool, 0);
        return block;
    }
    // The block with the segment of a 300-radius cylinder cut from its top.
    int notchedBlock() { return blockLessCylinder(1000, 300, 4); }
    // The block with a 60-radius hole across its thickness, 450 above its bottom.
    int holedBlock() { return blockLessCylinder(450, 60, 1); }
    // Analytic value: 81,000,000 for the block less about 1,696,460 for the hole, valid because
    // the hole goes through the whole thickness and stays inside the outline.
    static double holedBlockVolume() { return 600.0 * 150 * 900 - M_PI * 60 * 60 * 150; }

    // Tells whether a triangulation is attached to the model's own faces. Open CASCADE's mesher
    // stores its result in the shape it is given, so an exporter that meshed the model's shapes
    // directly would leave one behind. One such face is enough for true. The body must be live, as
    // the looked-up pointer is used unchecked.
    static bool anyFaceMeshed(int body)
    {
        for (const kit::Shell& shell : kit::bodyIfLive(kit::currentModel(), body)->shells)
            for (TopExp_Explorer f(shell.shape, TopAbs_FACE); f.More(); f.Next()) {
                // Triangulation demands this output argument; only the returned handle matters
                // here, which is null for a face without a mesh.
                TopLoc_Location location;
                if (!BRep_Tool::Triangulation(TopoDS::Face(f.Current()), location).IsNull())
                    return true;
            }
        return false;
    }

    // Taken before and after an operation, an equal number is the tests' evidence that the current
    // model was not changed.
    static std::uint64_t revision() { return kit::currentModel()->content.revision; }
    static size_t modelCount() { return kit::state().models.size(); }
};

// Covers both ways to set the fineness, a segment count with tolerance 0 and a tolerance with
// count 0, in text (format 0) and binary (format 1). The flat-sided box must come back nearly
// exactly; the notch is approximated by chords, so its permitted error is larger.
TEST_F(ExchangeTest, StlRoundTripKeepsTheVolume)
{
    const int box = makeBox(10, 20, 30);
    const int block = notchedBlock();
    // Spaces and both kinds of quotes in the name show that the path reaches the file system
    // unaltered.
    const std::string path = (folder / "a dir \"quoted\" it's.stl").string();
    const struct {
        int body, segments;
        double tolerance;
        int format;
        double volume, relative;
    } cases[] = {
        {box, 2, 0, 0, 6000, 1e-6},
        {box, 0, 0.1, 1, 6000, 1e-6},
        {block, 0, 0.01, 0, notchedBlockVolume(), 1e-4},
        {block, 0, 0.01, 1, notchedBlockVolume(), 1e-4},
        {block, 8, 0, 1, notchedBlockVolume(), 1e-2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.body << " " << c.segments << " " << c.format);
        const int shell = 0;
        utWriteStl(path.c_str(), 1, &c.body, &shell, c.segments, c.tolerance, c.format);
        ASSERT_EQ(level(), 0);
        const StlMesh mesh = readStl(path);
        EXPECT_EQ(mesh.binary, c.format == 1);
        EXPECT_GT(mesh.triangles(), 0u);
        // The ratio less one is the relative error, so one row's limit means the same for a volume
        // of 6000 and for one of many millions.
        EXPECT_NEAR(mesh.volume() / c.volume - 1, 0, c.relative);
        EXPECT_FALSE(anyFaceMeshed(c.body)) << "the model's shapes must not hold the mesh";
    }
}

// Starting previous at 0 makes the first pass also require a mesh that is not empty; after that
// each count must give strictly more triangles than the one before.
TEST_F(ExchangeTest, FinerSegmentsGiveMoreTriangles)
{
    const int cylinder = makeBody();
    double base[3] = {0, 0, 0};
    gmGenCyli(base, 10, 10, 1);
    const std::string path = (folder / "c.stl").string();
    const int shell = 0;
    size_t previous = 0;
    for (int segments : {1, 2, 8}) {
        utWriteStl(path.c_str(), 1, &cylinder, &shell, segments, 0, 1);
        const size_t triangles = readStl(path).triangles();
        EXPECT_GT(triangles, previous) << segments;
        previous = triangles;
    }
}

// The count divides the turns of curved faces whatever the model's size: a hole in a large block gets finer with
// every count and closes in on the analytic volume.
TEST_F(ExchangeTest, SegmentCountDividesCurvedFacesOfALargeModel)
{
    const int block = holedBlock();
    // Checks the solid itself first, so that a wrong boolean is not mistaken for a meshing error
    // below.
    ASSERT_NEAR(bodyVolume(block) / holedBlockVolume() - 1, 0, 1e-9);
    const std::string path = (folder / "holed.stl").string();
    const int shell = 0;
    std::size_t previous = 0;
    for (int segments : {1, 2, 8, 40, 100}) {
        SCOPED_TRACE(segments);
        // Text comes first for each count, and only that pass must beat the previous number of
        // triangles. The binary pass writes the same mesh fineness again, so a strict increase
        // cannot be asked of it.
        for (int format : {0, 1}) {
            utWriteStl(path.c_str(), 1, &block, &shell, segments, 0, format);
            ASSERT_EQ(level(), 0);
            const StlMesh mesh = readStl(path);
            // The volume comparisons below mean something only for a closed mesh, since an open
            // one encloses no definite volume.
            EXPECT_EQ(mesh.openSides(), 0u) << "a closed mesh";
            if (format == 0) {
                EXPECT_GT(mesh.triangles(), previous);
            }
            previous = mesh.triangles();
            // A polygon of 4n sides in a circle has n/(2 pi) sin(2 pi/n) of its area.
            const double sides = 4.0 * segments;
            // One segment gives 4 sides, a square with 2/pi = 0.637 of the circle's area; 40
            // segments give 160 sides and a share of about 0.9997.
            const double holeShare = sides / (2 * M_PI) * std::sin(2 * M_PI / sides);
            // The polygon lies inside the circle, so the meshed hole is too small and the meshed
            // block too large. With one segment the excess is about 616,000, or 0.8 percent of the
            // block, which is why the comparison with the true volume waits for the finer counts.
            const double expected = 600.0 * 150 * 900 - M_PI * 60 * 60 * 150 * holeShare;
            EXPECT_NEAR(mesh.volume() / expected - 1, 0, 1e-5);
            if (segments >= 40) {
                EXPECT_NEAR(mesh.volume() / holedBlockVolume() - 1, 0, 2e-4);
            }
        }
    }
}

// The second block goes into the same body but lies apart from the first, giving two shells of
// 1000 and 8000. Writing the second alone must yield 8000; 9000 would mean that the shell argument
// was ignored.
TEST_F(ExchangeTest, OneShellOfABody)
{
    const int body = makeBox(10, 10, 10);
    double far[3] = {100, 0, 0};
    gmGenBlock(far, 20, 20, 20);
    int n = 0;
    int* shells = rbBShell(body, &n);
    ASSERT_EQ(n, 2);
    // The shell number is copied out first because the array belongs to the caller and is freed on
    // the next line.
    const int second = shells[1];
    db_Free(shells);
    const std::string path = (folder / "one.stl").string();
    utWriteStl(path.c_str(), 1, &body, &second, 0, 0.1, 0);
    EXPECT_NEAR(readStl(path).volume(), 8000, 1e-3);
}

TEST_F(ExchangeTest, IgesRoundTripMakesANewModelWithTheBodies)
{
    const int box = makeBox(10, 20, 30);
    const int block = notchedBlock();
    // The arrays run in parallel: entry i of shells belongs to entry i of bodies, and the count
    // passed to the writer covers both.
    const int bodies[] = {box, block}, shells[] = {0, 0};
    const std::string path = (folder / "two parts \"x\".igs").string();
    utWriteIges(path.c_str(), 2, bodies, shells);
    ASSERT_EQ(level(), 0);

    const int current = rbMCurrent();
    int model = 0;
    utReadIges(path.c_str(), &model);
    ASSERT_EQ(level(), 0);
    ASSERT_NE(model, 0);
    EXPECT_NE(model, current);
    EXPECT_EQ(rbMCurrent(), current) << "reading leaves the current model";

    // Body numbers refer to the current model, and reading does not switch to the new one, so it
    // has to be pushed before bodies 1 and 2 can be measured. Only EXPECT checks stand between
    // push and pop: they do not return early, so the pop is reached even when one fails.
    prPushModel(model);
    EXPECT_EQ(rbMBodyNumber(model), 2);
    EXPECT_NEAR(bodyVolume(1) / 6000 - 1, 0, 1e-6);
    EXPECT_NEAR(bodyVolume(2) / notchedBlockVolume() - 1, 0, 1e-6);
    prPopModel();
}

// Damaged copies of a good file: the translator may follow empty handles or read past its tables in them, which
// must end as the kit's unreadable error (or a model of what could be read), the current model untouched.
TEST_F(ExchangeTest, DamagedIgesIsRefusedAndTheProcessGoesOn)
{
    // A braced list is evaluated from left to right, so the box is made before the holed block.
    const int bodies[] = {makeBox(10, 20, 30), holedBlock()}, shells[] = {0, 0};
    const std::string good = (folder / "good.igs").string();
    utWriteIges(good.c_str(), 2, bodies, shells);
    ASSERT_EQ(level(), 0);
    std::ifstream in(good, std::ios::binary);
    // The file is opened in binary mode and read through stream buffer iterators, which skip no
    // white space, so the damaged copies start from the exact bytes.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // Keeps the leading part of the file, rounded down to whole bytes: 35 percent of 1001 bytes
    // leaves 350.
    const auto cut = [&](int percent) { return bytes.substr(0, bytes.size() * percent / 100); };
    // Twenty bits flipped at places the seed picks.
    const auto flipped = [&](unsigned seed) {
        std::string copy = bytes;
        // Seeding a generator of its own makes each numbered case damage the same places whenever
        // the test is repeated with the same standard library, so a failing case can be run again.
        std::mt19937 pick(seed);
        for (int i = 0; i < 20; ++i) {
            // Picks a bit of the whole file: bit 19, for example, is bit 3 of byte 2, and the mask
            // below is 8. The same bit may be drawn twice, which turns it back, so twenty is the
            // upper limit of changed bits.
            const std::size_t bit = std::uniform_int_distribution<std::size_t>(0, copy.size() * 8 - 1)(pick);
            copy[bit / 8] = static_cast<char>(copy[bit / 8] ^ (1 << (bit % 8)));
        }
        return copy;
    };
    // With refused, a model must not come out. With either, the reader may fail or deliver a
    // partial model, but whichever happens must be consistent: an error and no model, or a model
    // with bodies and no error.
    enum Outcome { refused, either };
    const struct {
        std::string what, damaged;
        Outcome outcome;
    } cases[] = {
        {"cut at 20%", cut(20), refused}, {"cut at 35%", cut(35), refused}, {"cut at 50%", cut(50), refused},
        {"cut at 65%", cut(65), refused}, {"cut at 70%", cut(70), refused}, {"cut at 75%", cut(75), refused},
        {"cut at 80%", cut(80), either}, {"cut at 85%", cut(85), refused}, {"cut at 90%", cut(90), refused},
        {"cut at 95%", cut(95), either},  {"flipped 1", flipped(1), either},  {"flipped 2", flipped(2), either},
        {"flipped 3", flipped(3), either}, {"flipped 4", flipped(4), either}, {"flipped 5", flipped(5), either},
        {"flipped 6", flipped(6), either}, {"flipped 7", flipped(7), either}, {"flipped 8", flipped(8), either},
        {"flipped 9", flipped(9), either}, {"flipped 10", flipped(10), either}, {"flipped 11", flipped(11), either},
        {"flipped 12", flipped(12), either}, {"flipped 13", flipped(13), either}, {"flipped 14", flipped(14), either},
        {"flipped 15", flipped(15), either}, {"flipped 16", flipped(16), either},
    };
    const int current = rbMCurrent();
    const std::uint64_t before = revision();
    const std::string damaged = (folder / "damaged.igs").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the reader below sees the complete file.
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << c.damaged;
        // The error state outlives a call; without the reset, a successful read after a refused
        // one could be judged by the old error.
        dbErrCode = 0;
        int model = 0;
        utReadIges(damaged.c_str(), &model);
        // A case marked refused enters this branch even if a model did come out, and then fails on
        // the first check.
        if (model == 0 || c.outcome == refused) {
            EXPECT_EQ(model, 0);
            EXPECT_EQ(level(), 2);
            EXPECT_EQ(number(), 3820);
        } else {
            EXPECT_EQ(level(), 0);
            EXPECT_GT(rbMBodyNumber(model), 0);
            // Deletes the partial model, so that the models of earlier cases do not pile up while
            // later ones run.
            prDelModel(model);
        }
        EXPECT_EQ(rbMCurrent(), current);
        EXPECT_EQ(revision(), before);
    }
    // Reads the undamaged file in the same process after all the failures, which shows that they
    // left the translator usable.
    dbErrCode = 0;
    int model = 0;
    utReadIges(good.c_str(), &model);
    ASSERT_NE(model, 0) << "the good file still reads";
    EXPECT_EQ(rbMBodyNumber(model), 2);
}

namespace {

// Global because the message callback is a plain function pointer and cannot carry a reference to
// the test. It outlives a single test, so its user clears it first.
std::vector<std::string> g_messages;

// Copies the text into a string, so the caller's buffer need not last beyond the call.
void recordMessage(const char* text)
{
    g_messages.emplace_back(text);
}

}  // namespace

// Open CASCADE's messages reach the kit's message callback, for the trace log, and never the console.
TEST_F(ExchangeTest, ReadingIgesPrintsNothingAndTellsTheMessageCallback)
{
    const int box = makeBox(10, 20, 30);
    const int shell = 0;
    const std::string path = (folder / "box.igs").string();
    utWriteIges(path.c_str(), 1, &box, &shell);
    ASSERT_EQ(level(), 0);

    g_messages.clear();
    // Installed after the write, so that only messages from reading are collected. The cast fits
    // the callback's old-style parameter list; recordMessage must really be called with a single
    // text pointer.
    msFuncSet(nullptr, nullptr, reinterpret_cast<void (*)(...)>(recordMessage));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int model = 0;
    utReadIges(path.c_str(), &model);
    // Both captures end before the first check, because an ASSERT that returned earlier would
    // leave the output of later tests redirected.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The callback is taken out here for the same reason: a failed ASSERT below must not leave it
    // installed for the tests that follow.
    msFuncSet(nullptr, nullptr, nullptr);

    ASSERT_NE(model, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
    ASSERT_FALSE(g_messages.empty());
    EXPECT_NE(g_messages.front().find("loaded entities"), std::string::npos) << g_messages.front();
}

// Each row must raise its own error, while the model's revision, the number of models and the
// folder's contents are compared once after all rows. The rows with bad arguments aim at a file
// that already exists, so a writer that emptied its target before checking them would be noticed.
TEST_F(ExchangeTest, FailuresRaiseAndLeaveModelAndFilesAlone)
{
    const int box = makeBox();
    const int shell = 0;
    // A folder that is a plain file cannot take a new file, whoever runs the test.
    const fs::path locked = folder / "plain";
    std::ofstream(locked) << "x";
    const std::string existing = (folder / "old.stl").string();
    std::ofstream(existing) << "old";
    const std::string garbage = (folder / "garbage.igs").string();
    std::ofstream(garbage) << "this is no IGES file\n";
    const std::string pipe = (folder / "pipe.igs").string();
    const std::string piped = (folder / "piped.stl").string();
    // Opening a pipe for writing normally blocks until someone reads it, and nobody does here, so
    // a writer that simply opened it would hang the test instead of raising an error.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink(pipe, piped);

    const std::uint64_t before = revision();
    const int models = modelCount();
    const struct {
        const char* what;
        std::function<void()> run;
        int error;
    } cases[] = {
        {"STL into a folder that is a file",
         [&] { utWriteStl((locked / "x.stl").c_str(), 1, &box, &shell, 2, 0, 0); }, 3808},
        {"STL into a missing folder",
         [&] { utWriteStl((folder / "missing" / "x.stl").c_str(), 1, &box, &shell, 2, 0, 0); }, 3808},
        {"IGES into a folder that is a file",
         [&] { utWriteIges((locked / "x.igs").c_str(), 1, &box, &shell); }, 3808},
        {"STL to no file", [&] { utWriteStl("", 1, &box, &shell, 2, 0, 0); }, 3808},
        {"IGES to no file", [&] { utWriteIges("", 1, &box, &shell); }, 3808},
        {"STL through a link to a pipe", [&] { utWriteStl(piped.c_str(), 1, &box, &shell, 2, 0, 0); }, 3808},
        {"IGES into a pipe", [&] { utWriteIges(pipe.c_str(), 1, &box, &shell); }, 3808},
        {"STL of a dead body", [&] { const int dead = 9; utWriteStl(existing.c_str(), 1, &dead, &shell, 2, 0, 0); },
         2003},
        {"STL format 2", [&] { utWriteStl(existing.c_str(), 1, &box, &shell, 2, 0, 2); }, 2007},
        {"STL without tolerance", [&] { utWriteStl(existing.c_str(), 1, &box, &shell, 0, 0, 0); }, 2007},
        {"STL of no elements", [&] { utWriteStl(existing.c_str(), 0, nullptr, nullptr, 2, 0, 0); }, 2007},
        {"IGES from a missing file",
         [&] { int m = 0; utReadIges((folder / "none.igs").c_str(), &m); EXPECT_EQ(m, 0); }, 3808},
        {"IGES from a file that is none",
         [&] { int m = 0; utReadIges(garbage.c_str(), &m); EXPECT_EQ(m, 0); }, 3820},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row must raise the error itself; a leftover from the row before would let a silent
        // success pass.
        dbErrCode = 0;
        c.run();
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(number(), c.error);
    }
    EXPECT_EQ(revision(), before);
    EXPECT_EQ(modelCount(), models);
    std::ifstream old(existing);
    std::string text;
    old >> text;
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(fs::is_fifo(pipe)) << "the pipe is not replaced";
    // The five entries are plain, old.stl, garbage.igs, pipe.igs and the link piped.stl, which
    // counts as an entry of its own. A temporary file or a created folder named missing would make
    // six.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5) << "no temporary left";
}

// ---- Through command text -------------------------------------------------------------------------------------------

class ExchangeTextTest : public WordTextTest {
protected:
    TestFolder files;

    // Leaves body 1, a 10 x 20 x 30 block of volume 6000, and body 2, a cylinder of radius 5 and
    // height 10 on a frame at x = 100. The numbers are asserted because the command texts below
    // name the bodies by them; a fatal failure here keeps the test body from running.
    void SetUp() override
    {
        WordTextTest::SetUp();
        ASSERT_EQ(bodyOnFrame(), 1);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #l{10} #l{20} #l{30} $Block $pop;"), 0) << code;
        ASSERT_EQ(bodyOnFrame("#h{Plane[[100,0,0],[0,0,1],[1,0,0]]}"), 2);
        ASSERT_EQ(run("#c{Coord[0,0,0]} #r{5} #l{10} #j{4} $Cylind $pop;"), 0) << code;
    }

    // A path in the test folder as the composers quote it.
    std::string file(const std::string& name) const { return "#f{" + *KernelQuote((files.path / name).string()) + "}"; }
    // The same file without the quoting, for access from C++; file() and path() with one name must
    // lead to the same place.
    std::string path(const std::string& name) const { return (files.path / name).string(); }
};

TEST_F(ExchangeTextTest, StlTextsWriteTheListedBodiesAndShells)
{
    const double cylinder = M_PI * 25 * 10;
    // Looked up instead of assumed, since the number goes into a command text below.
    const int shell = shellsOf(2).at(0);
    // The first name holds a blank, a dollar sign, a semicolon and quotes, which have a meaning in
    // command text and must survive quoting. That row also writes both bodies into one file: 4
    // segments make the circle a polygon of 16 sides with 97.4 percent of its area, about 20
    // missing from 6785, well within the 1 percent allowed.
    const struct {
        std::string text, name;
        bool binary;
        double volume, relative;
    } cases[] = {
        {"[ #B{BID[1]} #B{BID[2]} ] #j{4} #m{1} $wrstl1", "two $;\"parts\".stl", true, 6000 + cylinder, 1e-2},
        {"#B{BID[1]} #j{2} #m{0} $wrstl1", "box.stl", false, 6000, 1e-6},
        {"[ #S{SH[2," + std::to_string(shell) + "]} ] #l{0.001} #m{0} $wrstl2", "shell.stl", false, cylinder, 5e-4},
        {"#B{BID[2]} #l{0.001} #m{1} $wrstl2", "cyl.stl", true, cylinder, 5e-4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(run(file(c.name) + " " + c.text + ";"), 0) << code;
        const StlMesh mesh = readStl(path(c.name));
        EXPECT_EQ(mesh.binary, c.binary);
        EXPECT_NEAR(mesh.volume() / c.volume - 1, 0, c.relative);
    }
    EXPECT_EQ(trGetDegree(trGetCurrentNode()), 0) << "exports add no history step";
}

TEST_F(ExchangeTextTest, IgesWrittenAndReadIntoANewModel)
{
    ASSERT_EQ(run(file("a b.igs") + " [ #B{BID[1]} #B{BID[2]} ] [ #m{1} #m{1} #m{1} #m{1} #m{1} ] $wriges9;"), 0)
        << code;
    // Here $selrmdl makes the model just read current, so the checks below address its bodies
    // directly without a push.
    ASSERT_EQ(run(file("a b.igs") + " [ #m{1} #m{1} #m{1} #m{1} #m{1} #m{1} #m{1} #m{1} #m{1} #m{0} #m{0} ] "
                                    "[ #q{0.01} #q{0.01} #q{0.01} ] [ #q{0.1} ] $rdiges4 $selrmdl;"),
              0)
        << code;
    EXPECT_NE(rbMCurrent(), 1);
    EXPECT_EQ(rbMBodyNumber(rbMCurrent()), 2);
    EXPECT_NEAR(bodyVolume(1), 6000, 1e-6);
    EXPECT_NEAR(bodyVolume(2) / (M_PI * 25 * 10) - 1, 0, 1e-6);

    // The current model is now the one read above, so BID[2] is the cylinder that already went
    // through IGES once. It goes out and in a second time and becomes body 1, the only one of its
    // model.
    ASSERT_EQ(run(file("one.igs") + " #B{BID[2]} #m{1} #m{0} #m{0} #m{0} #j{8} $wriges1;"), 0) << code;
    ASSERT_EQ(run(file("one.igs") + " $rdiges1 $selrmdl;"), 0) << code;
    EXPECT_EQ(rbMBodyNumber(rbMCurrent()), 1);
    EXPECT_NEAR(bodyVolume(1) / (M_PI * 25 * 10) - 1, 0, 1e-6);
}

TEST_F(ExchangeTextTest, ModelFileOfTheWholeModel)
{
    ASSERT_EQ(run(file("part.krv") + " $getrmdl2 $write1;"), 0) << code;
    int model = 0;
    utReadModel(path("part.krv").c_str(), &model, 0);
    ASSERT_NE(model, 0);
    // The model file, too, is read into a model that is not current, so it is pushed for the
    // measurements and popped afterwards.
    prPushModel(model);
    EXPECT_EQ(rbMBodyNumber(model), 2);
    EXPECT_NEAR(bodyVolume(1), 6000, 1e-6);
    prPopModel();
}

TEST_F(ExchangeTextTest, PartProgramRebuildsTheBodyWholeOnAnotherFrame)
{
    // Body 2: a 5-radius cylinder 10 high on frame 3 at (100, 0, 0); beside it in the same body a block with its
    // three size roles, one named, and a name on the body.
    ASSERT_EQ(run("#c{Coord[20,0,0]} #l{4} #l{4} #l{4} $block $pop $pop $pop $pop;"), 0) << code;
    // The program is saved from frame 3, so the test first makes sure that this is the frame
    // carrying body 2.
    ASSERT_EQ(rbFBody(3), 2);
    // Lengths are bytes including the closing zero: one character of three UTF-8 bytes makes 4,
    // and the two characters of the next name make 7. The same numbers must come back from atGet
    // at the end.
    ASSERT_EQ(atSet(2, 1, 9, "RTNAME", 4, "幅"), 1);
    ASSERT_EQ(atSet(2, 0, 2, "NAME", 7, "灯籠"), 1);
    const double volume = bodyVolume(2);
    ASSERT_EQ(run("#F{FID[3]} " + file("part program.txt") + " $save1;"), 0) << code;
    std::ifstream saved(path("part program.txt"));
    std::string program((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(program.rfind("#U{\"", 0), 0u) << program.substr(0, 40);
    EXPECT_NE(program.find("\"} $bodyrec1 $pop;"), std::string::npos);

    // Placed on a frame at (0, 0, 500) whose x axis is the model's y axis.
    rbSetMcMode(1);
    ASSERT_EQ(run("#h{Plane[[0,0,500],[0,0,1],[0,1,0]]} $deffrm2 $pop;"), 0) << code;
    // Frames are numbered upwards, so right after the definition the frame count is the new
    // frame's number.
    const int target = rbMFrameNumber(rbMCurrent());
    const int current = rbFCurrent();
    ASSERT_EQ(run("#F{FID[" + std::to_string(target) + "]} " + file("part program.txt") + " #m{0} $call1;"), 0)
        << code;
    EXPECT_EQ(rbGetMcMode(), 1) << "the caller's coordinate mode is back";
    EXPECT_EQ(rbFCurrent(), current) << "the caller's frame is current again";
    const int part = rbMBodyNumber(rbMCurrent());
    EXPECT_EQ(part, 3);
    EXPECT_NEAR(bodyVolume(part), volume, 1e-6);
    double box[6];
    raBBoundBox(part, box);
    // The cylinder covers -5 to 5 across the axis and 500 to 510 in height. The block, 4 wide
    // around local x = 20, reaches 22, and this must now appear in y.
    const double expected[6] = {-5, -5, 500, 5, 22, 510};  // the block's x becomes y
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-6) << i;

    const int frame = rbBFirstFrame(part);
    EXPECT_NE(frame, target) << "the part has a frame of its own";
    dbMatrix placed, wanted;
    rbFMatrix(frame, placed, nullptr);
    rbFMatrix(target, wanted, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(placed[i], wanted[i], 1e-9) << "the saved frame stands on the called one: " << i;
    int roles = 0;
    rbBRoleNumber(part, &roles);
    EXPECT_EQ(roles, 3) << "the block's dimensions come along";
    // Zeroed and larger than both names, so the texts compared below are terminated.
    char name[16] = {};
    EXPECT_EQ(atGet(part, 1, 9, "RTNAME", sizeof name, name), 4);
    EXPECT_STREQ(name, "幅");
    EXPECT_EQ(atGet(part, 0, 2, "NAME", sizeof name, name), 7);
    EXPECT_STREQ(name, "灯籠");
}

// Programs written before the body records: a new frame and body, then the shells as a shape set.
TEST_F(ExchangeTextTest, OlderPartProgramsOfShapeSetsStillRun)
{
    TopoDS_Compound box;
    BRep_Builder builder;
    // A compound has to be initialized by the builder before a shape can be added to it.
    builder.MakeCompound(box);
    builder.Add(box, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 20, 30).Shape());
    const std::string bytes = kit::writeShapeSet(box);
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    // Base64 by hand: three bytes form a 24-bit group, cut into four digits of six bits. A short
    // last group is filled with zero bits, and digits beyond n become '='. The single byte 0x41
    // gives the group 0x410000, digits 16 and 16, hence "QQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // The cast to an unsigned byte matters: where char is signed, a byte above 127 would be
        // widened with one bits and overwrite the bytes already in the group.
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0);
        for (std::size_t k = 0; k < 4; ++k) base64 += k <= n ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    std::ofstream(path("older.txt")) << "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;\n"
                                     << "#U{\"" << base64 << "\"} $shlset1 $pop;\n";
    ASSERT_EQ(run("#F{FID[3]} " + file("older.txt") + " #m{0} $call1;"), 0) << code;
    const int part = rbMBodyNumber(rbMCurrent());
    EXPECT_EQ(part, 3);
    EXPECT_NEAR(bodyVolume(part), 6000, 1e-6);
    // Set before measuring, because the expected box is in model coordinates and includes the
    // frame's offset of 100 in x.
    rbSetMcMode(1);
    double placed[6];
    raBBoundBox(part, placed);
    const double expected[6] = {100, 0, 0, 110, 20, 30};  // on frame 3 at (100, 0, 0)
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(placed[i], expected[i], 1e-6) << i;
}

// A called program may build a part, but undoing, writing a file or calling another program is
// refused. Whatever stops it, the model's revision, the history node and the list of bodies must
// be as they were.
TEST_F(ExchangeTextTest, PartProgramsRunRestricted)
{
    std::ofstream(path("undo.txt")) << "$undo;";
    std::ofstream(path("write.txt")) << file("out.krv") << " $getrmdl2 $write1;";
    std::ofstream(path("nested.txt")) << "#F{FID[1]} " << file("undo.txt") << " #m{0} $call1;";
    // This program makes its frame and body successfully and fails only at the shape set, so it
    // shows that work done before the error is taken back as well.
    std::ofstream(path("broken.txt")) << "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;\n"
                                         "#U{\"AAAA\"} $shlset1;";
    std::ofstream(path("syntax.txt")) << "#c{Coord[0,0 $Block;";
    std::ofstream(path("no record.txt")) << "#U{\"AAAA\"} $bodyrec1 $pop;";
    const std::uint64_t revision = kit::currentModel()->content.revision;
    void* node = trGetCurrentNode();
    const struct {
        std::string name;
        int status, code;
    } cases[] = {
        {"undo.txt", 3, -4},   {"write.txt", 3, -4},  {"nested.txt", 3, -4},
        {"broken.txt", 2, 3806}, {"syntax.txt", 3, -1}, {"missing.txt", 2, 3808}, {"no record.txt", 2, 3802},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run("#F{FID[2]} " + file(c.name) + " #m{0} $call1;"), c.status) << code;
        // With status 2 the code is packed and the error number sits in the 12 bits above the
        // lowest ten: 3806 << 10 gives 3806 back. With status 3 the code is compared as it is.
        EXPECT_EQ(c.status == 2 ? (code >> 10) & 0xFFF : code, c.code);
        run(";!");
        EXPECT_EQ(kit::currentModel()->content.revision, revision);
        EXPECT_EQ(trGetCurrentNode(), node);
        EXPECT_EQ(rbBInStatus(3), 0) << "no part body stays";
    }
    // The refusal has to come before the file is created, not merely before it is filled.
    EXPECT_FALSE(fs::exists(path("out.krv")));
}

TEST_F(ExchangeTextTest, FailuresAndPartPrograms)
{
    std::ofstream(path("plain")) << "x";
    const std::uint64_t revision = kit::currentModel()->content.revision;
    const int current = rbMCurrent();
    // Status 2 rows reach the kit, which raises a numbered error for a bad path, an unreadable
    // file or a count of 0. Status 3 rows are turned down with -4 for their operands: a format of
    // 2, or a frame where a body belongs.
    const struct {
        std::string text;
        int status, code;
    } cases[] = {
        {file("plain/x.stl") + " #B{BID[1]} #j{2} #m{0} $wrstl1;", 2, 3808},
        {file("none/x.igs") + " #B{BID[1]} [ #m{1} ] $wriges8;", 2, 3808},
        {file("plain/x.krv") + " $getrmdl2 $write1;", 2, 3808},
        {file("missing.igs") + " $rdiges1 $selrmdl;", 2, 3808},
        {file("plain") + " $rdiges1 $selrmdl;", 2, 3820},
        {file("x.stl") + " #B{BID[1]} #j{0} #m{0} $wrstl1;", 2, 2007},
        {file("x.stl") + " #B{BID[1]} #l{0.1} #m{2} $wrstl2;", 3, -4},
        {file("x.stl") + " #F{FID[2]} #l{0.1} #m{0} $wrstl2;", 3, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(run(c.text), c.status);
        EXPECT_EQ(c.status == 2 ? (code >> 10) & 0xFFF : code, c.code);
        run(";!");
        EXPECT_EQ(rbMCurrent(), current);
        EXPECT_EQ(kit::currentModel()->content.revision, revision);
    }
    // Only the file plain may exist: the failed exports must leave neither an empty target nor a
    // new folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(files.path), fs::directory_iterator()), 1);

    // Runs the exchange words straight through the interpreter's entry for programs, where each of
    // them must be refused, reading included. Most of these texts have the same form as ones that
    // work as ordinary commands above, so the refusal comes from the way they are run.
    kit::lang::Interpreter& in = kit::lang::interpreter();
    for (const std::string& text :
         {file("p.stl") + " #B{BID[1]} #j{2} #m{0} $wrstl1", file("p.igs") + " #B{BID[1]} [ #m{1} ] $wriges9",
          file("p.krv") + " $getrmdl2 $write1", file("p.igs") + " $rdiges1", "#F{FID[2]} " + file("p.txt") + " $save1",
          "#F{FID[2]} " + file("p.txt") + " #m{0} $call1"}) {
        EXPECT_EQ(in.runProgram(text), kit::lang::Outcome::ArgumentError) << text;
        // Empties the interpreter, so that operands of the refused text are not on hand for the
        // next one.
        in.clear();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(files.path), fs::directory_iterator()), 1);
}

}  // namespace
