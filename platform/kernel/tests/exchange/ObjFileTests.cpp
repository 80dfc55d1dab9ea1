// OBJ files of bodies: closed meshes per body, one object each, and the refusals of ifwWriteData.
#include <cmath>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "KitErrors.h"
#include "KitFixture.h"
#include "Model.h"
#include "testing/ObjMesh.h"

namespace fs = std::filesystem;

namespace {

// Fixture for writing OBJ files: each test gets an empty folder whose name ends in the process id,
// so test processes running side by side don't touch one another's files. A test makes bodies in
// the current model, writes them to target and reads the result back.
class ObjFileTest : public KitTest {
protected:
    fs::path folder = fs::temp_directory_path() / ("kiravel-obj-" + std::to_string(getpid()));
    fs::path target = folder / "stones.obj";

    void SetUp() override
    {
        KitTest::SetUp();
        // Tests of one process share the folder name, and RefusesWhatItCannotWrite relies on
        // target not existing, so leftovers go before the test starts.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        KitTest::TearDown();
    }
    static int model() { return kit::currentModel()->number; }
    // dbErrCode packs two values: the level in its lowest two bits and a 12-bit number from bit 10
    // up. A code of 5122 is 5 * 1024 + 2, so number 5 at level 2.
    static int errorNumber() { return (dbErrCode >> 10) & 0xFFF; }
};

TEST_F(ObjFileTest, BlockIsAClosedMeshOfItsVolumeAndArea)
{
    const int block = makeBox(100, 50, 30);
    const int models[] = {model()};
    // A block has only flat faces, so both modes must give the same volume and area.
    for (int adaptive : {0, 1}) {
        SCOPED_TRACE(adaptive);
        dbErrCode = 0;
        ifwWriteData(target.c_str(), 1, &block, models, 8, 3.03, adaptive);
        ASSERT_EQ(dbErrCode, 0) << errorNumber();
        const ObjFile file = ReadObjFile(target);
        ASSERT_TRUE(file.wellFormed);
        ASSERT_EQ(file.objects.size(), 1u);
        const ObjMeasures m = MeasureObject(file, file.objects[0]);
        EXPECT_TRUE(m.closed);
        // 100 * 50 * 30 = 150000 and 2 * (5000 + 3000 + 1500) = 19000; the margin is a millionth
        // of each.
        EXPECT_NEAR(m.volume, 150000.0, 150000.0 * 1e-6);
        EXPECT_NEAR(m.area, 19000.0, 19000.0 * 1e-6);
    }
}

TEST_F(ObjFileTest, TwoBodiesAreTwoObjects)
{
    const int first = makeBox(100, 50, 30);
    const int second = makeBox(10, 10, 10);
    const int bodies[] = {first, second}, models[] = {model(), 0};   // 0: the current model
    ifwWriteData(target.c_str(), 2, bodies, models, 8, 3.03, 1);
    ASSERT_EQ(dbErrCode, 0) << errorNumber();
    const ObjFile file = ReadObjFile(target);
        ASSERT_TRUE(file.wellFormed);
    ASSERT_EQ(file.objects.size(), 2u);
    EXPECT_NE(file.objects[0].name, file.objects[1].name);
    // Objects follow the order of the bodies array: the large block is object 0 and the small one,
    // 10 * 10 * 10, is object 1.
    EXPECT_NEAR(MeasureObject(file, file.objects[0]).volume, 150000.0, 0.15);
    EXPECT_NEAR(MeasureObject(file, file.objects[1]).volume, 1000.0, 1e-3);
    EXPECT_TRUE(MeasureObject(file, file.objects[1]).closed);
}

TEST_F(ObjFileTest, RefusesWhatItCannotWrite)
{
    const int block = makeBox(100, 50, 30);
    const fs::path fifo = folder / "pipe.obj";
    // A plain blocking open of a pipe for writing waits for a reader, and none comes here, so the
    // refusal has to happen without such a wait or the test hangs.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int live = model();
    struct Case {
        const char* what;
        std::string path;
        int body, model, count;
        double tolerance;
        int adaptive, error;
    };
    // A row spoils one argument and leaves the others usable, so the expected error can be traced
    // to that argument. The division rows run with adaptive 0 and the tolerance rows with adaptive
    // 1.
    const Case cases[] = {
        {"a pipe", fifo.string(), block, live, 8, 3.03, 1, kErrObjOpen},
        {"a device", "/dev/null", block, live, 8, 3.03, 1, kErrObjOpen},
        {"a folder", folder.string(), block, live, 8, 3.03, 1, kErrObjOpen},
        {"no file name", "", block, live, 8, 3.03, 1, kErrObjOpen},
        {"a missing folder", (folder / "none" / "a.obj").string(), block, live, 8, 3.03, 1, kErrObjOpen},
        {"a missing body", target.string(), block + 7, live, 8, 3.03, 1, kErrObjNoBody},
        {"a missing model", target.string(), block, live + 7, 8, 3.03, 1, kErrObjNoBody},
        {"no divisions", target.string(), block, live, 0, 3.03, 0, kErrObjDivisions},
        {"too many divisions", target.string(), block, live, 21, 3.03, 0, kErrObjDivisions},
        {"a mode of 2", target.string(), block, live, 8, 3.03, 2, kErrObjMode},
        {"a zero tolerance", target.string(), block, live, 8, 0.0, 1, kErrObjTolerance},
        {"a NaN tolerance", target.string(), block, live, 8, std::nan(""), 1, kErrObjTolerance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbErrCode = 0;
        ifwWriteData(c.path.c_str(), 1, &c.body, &c.model, c.count, c.tolerance, c.adaptive);
        EXPECT_EQ(dbErrCode & 3, 2);
        EXPECT_EQ(errorNumber(), c.error);
        // A refusal must come before the output is created: even the rows that name target may not
        // leave an empty file there.
        EXPECT_FALSE(fs::exists(target));
    }
    struct stat info {};
    // The refused pipe must still be a pipe, neither deleted nor replaced by a regular file.
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
