// OBJ files of bodies: closed meshes per body, one object each, and the refusals of ifwWriteData.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "KitErrors.h"
#include "KitFixture.h"
#include "Model.h"

namespace fs = std::filesystem;

namespace {

struct ObjObject {
    std::string name;
    std::vector<std::array<int, 3>> faces;
};

struct ObjFile {
    std::vector<std::array<double, 3>> vertices;
    std::vector<ObjObject> objects;
};

ObjFile readObj(const fs::path& path)
{
    ObjFile file;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "o") {
            file.objects.push_back({});
            words >> file.objects.back().name;
        } else if (kind == "v") {
            std::array<double, 3> v{};
            words >> v[0] >> v[1] >> v[2];
            file.vertices.push_back(v);
        } else if (kind == "f") {
            std::array<int, 3> f{};
            words >> f[0] >> f[1] >> f[2];
            EXPECT_FALSE(file.objects.empty()) << "a face before any object";
            if (!file.objects.empty())
                file.objects.back().faces.push_back(f);
        }
    }
    return file;
}

struct Measures {
    double area = 0, volume = 0;
    bool closed = true;   // every directed edge is matched by its reverse
};

Measures measure(const ObjFile& file, const ObjObject& object)
{
    Measures m;
    std::map<std::pair<int, int>, int> edges;
    for (const auto& f : object.faces) {
        const auto& a = file.vertices.at(f[0] - 1);
        const auto& b = file.vertices.at(f[1] - 1);
        const auto& c = file.vertices.at(f[2] - 1);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        m.area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        m.volume += (a[0] * n[0] + a[1] * n[1] + a[2] * n[2]) / 6.0;
        for (int k = 0; k < 3; ++k)
            ++edges[{f[k], f[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges)
        if (count != 1 || edges.count({edge.second, edge.first}) == 0 || edges.at({edge.second, edge.first}) != 1)
            m.closed = false;
    return m;
}

class ObjFileTest : public KitTest {
protected:
    fs::path folder = fs::temp_directory_path() / ("kiravel-obj-" + std::to_string(getpid()));
    fs::path target = folder / "stones.obj";

    void SetUp() override
    {
        KitTest::SetUp();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        KitTest::TearDown();
    }
    static int model() { return kit::currentModel()->number; }
    static int errorNumber() { return (dbErrCode >> 10) & 0xFFF; }
};

TEST_F(ObjFileTest, BlockIsAClosedMeshOfItsVolumeAndArea)
{
    const int block = makeBox(100, 50, 30);
    const int models[] = {model()};
    for (int adaptive : {0, 1}) {
        SCOPED_TRACE(adaptive);
        dbErrCode = 0;
        ifwWriteData(target.c_str(), 1, &block, models, 8, 3.03, adaptive);
        ASSERT_EQ(dbErrCode, 0) << errorNumber();
        const ObjFile file = readObj(target);
        ASSERT_EQ(file.objects.size(), 1u);
        const Measures m = measure(file, file.objects[0]);
        EXPECT_TRUE(m.closed);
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
    const ObjFile file = readObj(target);
    ASSERT_EQ(file.objects.size(), 2u);
    EXPECT_NE(file.objects[0].name, file.objects[1].name);
    EXPECT_NEAR(measure(file, file.objects[0]).volume, 150000.0, 0.15);
    EXPECT_NEAR(measure(file, file.objects[1]).volume, 1000.0, 1e-3);
    EXPECT_TRUE(measure(file, file.objects[1]).closed);
}

TEST_F(ObjFileTest, RefusesWhatItCannotWrite)
{
    const int block = makeBox(100, 50, 30);
    const fs::path fifo = folder / "pipe.obj";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int live = model();
    struct Case {
        const char* what;
        std::string path;
        int body, model, count;
        double tolerance;
        int adaptive, error;
    };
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
        EXPECT_FALSE(fs::exists(target));
    }
    struct stat info {};
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
