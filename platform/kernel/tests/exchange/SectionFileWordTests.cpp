// Section files through $wrscs1: one file per plane meeting the elements, outlines divided within the tolerance.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "KitError.h"
#include "ModelFile.h"
#include "WordTextFixture.h"

namespace fs = std::filesystem;

namespace {

// One outline of a section. A closed chain doesn't repeat its first point at the end, so its last
// side runs from the last point back to the first.
struct Chain {
    bool closed = false;
    std::vector<std::pair<double, double>> points;
};

struct SectionFile {
    double height = 0;
    std::vector<Chain> chains;
};

// Reads a section file word by word: SCS, one word that is skipped, the word height and its value,
// then the chains. Each chain has a leading word, a point count and a closed mark, followed by
// that many x y pairs.
SectionFile readSection(const fs::path& path)
{
    std::ifstream in(path);
    SectionFile file;
    std::string word;
    in >> word;
    EXPECT_EQ(word, "SCS");
    in >> word >> word >> file.height;
    EXPECT_EQ(word, "height") << path;
    size_t count = 0;
    std::string closed;
    // The loop ends when no full chain heading can be read, which is the normal way out at the end
    // of the file.
    while (in >> word >> count >> closed) {
        Chain chain;
        chain.closed = closed == "closed";
        for (size_t i = 0; i < count; ++i) {
            double x = 0, y = 0;
            in >> x >> y;
            chain.points.emplace_back(x, y);
        }
        file.chains.push_back(chain);
    }
    return file;
}

// Fixture that writes the sections of one body into a folder of its own. SetUp removes the folder
// without making it again, so a successful write has to create it. Tests first run a word that
// makes a solid, then write, and then look at files.
class SectionFileTest : public WordTextTest {
protected:
    void SetUp() override
    {
        WordTextTest::SetUp();
        folder = fs::temp_directory_path() / ("scs-" + std::to_string(getpid()));
        fs::remove_all(folder);
        body = bodyOnFrame();
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        WordTextTest::TearDown();
    }
    // Puts together the text for $wrscs1: folder, list of elements, origin of the planes, interval
    // between them, tolerance. With body 3 it ends in [ #B{BID[3]} ] #c{Coord[0,0,0]} #l{10}
    // #l{0.01} $wrscs1; and the result of run is 0 on success and 2 on a refusal.
    int write(const std::string& origin, double interval, double tolerance)
    {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, " #l{%g} #l{%g} $wrscs1;", interval, tolerance);
        return run("#i{\"" + folder.string() + "\"} [ #B{BID[" + std::to_string(body) + "]} ] #c{Coord[" + origin +
                   "]}" + numbers);
    }
    std::vector<fs::path> files() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path());
        // A directory is listed in no fixed order. Sorted by name, section_001 comes before
        // section_002, so the index follows the height.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
    int body = 0;
};

TEST_F(SectionFileTest, ABlockEveryTenGivesItsOutlineAtTenAndTwenty)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;"), 0) << code;
    ASSERT_EQ(write("0,0,0", 10, 0.01), 0) << code;
    const std::vector<fs::path> written = files();
    ASSERT_EQ(written.size(), 2u) << "the planes at 0 and 30 only touch the block";
    EXPECT_EQ(written[0].filename(), "section_001.scs");
    for (size_t i = 0; i < written.size(); ++i) {
        const SectionFile file = readSection(written[i]);
        // The numbering of the files starts at the first plane that cuts: index 0 is height 10 and
        // index 1 is height 20.
        EXPECT_NEAR(file.height, 10.0 * (i + 1), 1e-9);
        ASSERT_EQ(file.chains.size(), 1u);
        EXPECT_TRUE(file.chains[0].closed);
        ASSERT_EQ(file.chains[0].points.size(), 4u) << "straight sides need no points between the corners";
        for (const auto& [x, y] : file.chains[0].points) {
            // The block is 100 by 50 about the origin, so each corner has |x| = 50 and |y| = 25.
            EXPECT_NEAR(std::abs(x), 50, 1e-6);
            EXPECT_NEAR(std::abs(y), 25, 1e-6);
        }
    }
}

TEST_F(SectionFileTest, CurvedOutlinesAreDividedWithinTheTolerance)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #l{20} #j{1} $Cylind;"), 0) << code;
    // The cylinder stands from 0 to 20. Planes go up from 5 in steps of 10, so 5 and 15 cut it and
    // 25 is above it.
    ASSERT_EQ(write("0,0,5", 10, 0.01), 0) << code;
    const std::vector<fs::path> written = files();
    ASSERT_EQ(written.size(), 2u) << "planes at 5 and 15";
    const SectionFile file = readSection(written[1]);
    EXPECT_NEAR(file.height, 15, 1e-9);
    ASSERT_EQ(file.chains.size(), 1u);
    const std::vector<std::pair<double, double>>& points = file.chains[0].points;
    ASSERT_GT(points.size(), 8u);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [x, y] = points[i];
        // The remainder pairs the last point with the first, so the closing side is tested too.
        const auto [nx, ny] = points[(i + 1) % points.size()];
        EXPECT_NEAR(std::hypot(x, y), 10, 1e-6);
        // Points lie on the circle, so a chord is farthest from it at its middle. That gap is 10 *
        // (1 - cos(pi / n)) for n equal chords; to stay within 0.01 it takes at least 71 of them.
        EXPECT_GE(std::hypot((x + nx) / 2, (y + ny) / 2), 10 - 0.01 - 1e-9) << "a chord within the tolerance";
    }
}

TEST_F(SectionFileTest, RefusedArgumentsWriteNothing)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block;"), 0) << code;
    EXPECT_EQ(write("0,0,0", 0, 0.01), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrOutOfRange);
    EXPECT_EQ(write("0,0,0", 10, 0), 2);
    // Both outcomes are accepted: the folder was never made, or it was made and left empty.
    EXPECT_FALSE(fs::exists(folder) && !fs::is_empty(folder));

    fs::remove_all(folder);
    // With a plain file in its place the folder can't be created. The arguments are those that
    // succeed in the first test, so the failure comes from the path alone.
    std::ofstream(folder.string()) << "a file where the folder should be\n";
    EXPECT_EQ(write("0,0,0", 10, 0.01), 2);
    EXPECT_EQ((code >> 10) & 0xFFF, kit::kErrFileOpen);
}

}  // namespace
