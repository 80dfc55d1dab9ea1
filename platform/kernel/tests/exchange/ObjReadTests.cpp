// OBJ files read into a new model: bodies per object, polygons sewn into solids or sheets, and the
// refusals of ifaRead.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "KitErrors.h"
#include "KitFileExchange.h"
#include "KitFixture.h"
#include "Model.h"

namespace fs = std::filesystem;

namespace {

// The six faces of an axis-aligned box as OBJ text, corners counted from `first`.
std::string boxObject(const char* name, double x, double y, double z, int first = 1)
{
    // Eight corners and six faces follow the object line. The bits of i choose the coordinates:
    // bit 0 for x, bit 1 for y, bit 2 for z. Corner 4 is i = 3, so it lies at (x, y, 0).
    std::string text = std::string("o ") + name + "\n";
    for (int i = 0; i < 8; ++i)
        text += "v " + std::to_string(i & 1 ? x : 0) + " " + std::to_string(i & 2 ? y : 0) + " " +
                std::to_string(i & 4 ? z : 0) + "\n";
    // Corners run counterclockwise seen from outside, so the normals point outward. 1, 3, 4, 2
    // goes (0,0,0), (0,y,0), (x,y,0), (x,0,0) and faces down.
    const int faces[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5}, {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    // Each face mixes the corner forms a/b/c, a and a//c, although no texture or normal lines are
    // written, so a reader has to use the position index alone. OBJ counts vertices through the
    // whole file: with first = 9, corner 1 is written as 9.
    for (const auto& face : faces)
        text += "f " + std::to_string(face[0] + first - 1) + "/1/1 " + std::to_string(face[1] + first - 1) + " " +
                std::to_string(face[2] + first - 1) + "//2 " + std::to_string(face[3] + first - 1) + "\n";
    return text;
}

class ObjReadTest : public KitTest {
protected:
    fs::path folder = fs::temp_directory_path() / ("kiravel-objread-" + std::to_string(getpid()));

    void SetUp() override
    {
        KitTest::SetUp();
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        KitTest::TearDown();
    }
    fs::path write(const std::string& text)
    {
        const fs::path path = folder / "in.obj";
        // Binary mode keeps the bytes as given. The unnamed stream is closed at the end of the
        // statement, so the text is on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // What one call of ifaRead produced. The three vectors run in parallel, with one entry per
    // live body in order of body number; they stay empty when no model came back.
    struct Read {
        int model = 0;
        int error = 0;
        std::vector<double> volumes;   // per live body
        std::vector<int> shells;
        std::vector<int> frames;   // each live body's first frame
        int currentFrame = 0;
    };
    // Loads the file, takes the error, then looks into the new model by making it current for a
    // while. Calling ifaRead itself must leave the current model as it was, which is checked for
    // successes and refusals alike.
    static Read read(const fs::path& path)
    {
        Read result;
        const int before = rbMCurrent();
        dbErrCode = 0;
        ifaRead(path.c_str(), &result.model);
        // Taken before the queries below, because they may set dbErrCode themselves and it is
        // cleared at the end.
        result.error = (dbErrCode >> 10) & 0xFFF;
        EXPECT_EQ(rbMCurrent(), before);
        // Leaving before prPushModel keeps push and pop in balance when there is no model.
        if (result.model <= 0) return result;
        // Queries such as rbBInStatus and raBVolume take only a body number, so the new model has
        // to be current while they run.
        prPushModel(result.model);
        int count = 0;
        rbMBodyNumber(result.model, &count);
        // Body numbers start at 1 and count is the last one tried; numbers whose status isn't 1
        // are passed over.
        for (int body = 1; body <= count; ++body) {
            if (rbBInStatus(body) != 1) continue;
            double volume[4] = {};
            raBVolume(body, 5, nullptr, volume);
            result.volumes.push_back(volume[0]);
            int shells = 0;
            // Only the count matters here; the returned list belongs to the caller and is freed at
            // once.
            db_Free(rbBShell(body, &shells));
            result.shells.push_back(shells);
            result.frames.push_back(rbBFirstFrame(body));
        }
        result.currentFrame = rbFCurrent();
        dbErrCode = 0;
        prPopModel();
        return result;
    }
};

TEST_F(ObjReadTest, ObjectsBecomeBodiesAndClosedOnesSolids)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<double> volumes;
    };
    // An open box: its five faces are one sheet without volume.
    std::string open = boxObject("open", 10, 10, 10);
    // The last face line is 2 4 8 6, the side at x = 10. Removing it leaves five joined faces with
    // an open rim.
    open.erase(open.rfind("f "));
    // The second box starts at vertex 9 because the first used eight. In the last row substr(4)
    // cuts off the four characters of the line "o x" with its line end, so the vertices come first
    // and a body must still be made.
    const Case cases[] = {
        {"block", boxObject("block", 100, 50, 30), {150000}},
        {"two objects", boxObject("a", 100, 50, 30) + boxObject("b", 10, 10, 10, 9), {150000, 1000}},
        {"open sheet", open, {0}},
        {"no object line", boxObject("x", 2, 2, 2).substr(4), {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(write(c.text));
        ASSERT_GT(r.model, 0) << r.error;
        ASSERT_EQ(r.volumes.size(), c.volumes.size());
        for (size_t i = 0; i < c.volumes.size(); ++i) {
            // The added 1 keeps a margin for the sheet of volume 0: 1e-6 there, about 0.15 for
            // 150000.
            EXPECT_NEAR(r.volumes[i], c.volumes[i], 1e-6 * (1 + c.volumes[i]));
            EXPECT_EQ(r.shells[i], 1);
            EXPECT_GT(r.frames[i], 1) << "a body's own work frame";
        }
        EXPECT_EQ(r.currentFrame, r.frames.front()) << "the first body's frame is current";
    }
}

TEST_F(ObjReadTest, CornersCountedBackFromTheLastVertex)
{
    // A negative corner counts back from the latest vertex, which is -1. With four vertices read,
    // -4 is vertex 1, so the first face is 1 3 2. The result is a tetrahedron with three edges of
    // 10 meeting at right angles, volume 10 * 10 * 10 / 6.
    std::string text = "o tri\nv 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\nf -4 -2 -3\nf -4 -3 -1\nf -4 -1 -2\nf -3 -2 -1\n";
    const Read r = read(write(text));
    ASSERT_GT(r.model, 0) << r.error;
    ASSERT_EQ(r.volumes.size(), 1u);
    EXPECT_NEAR(r.volumes[0], 1000.0 / 6, 1e-6);
}

TEST_F(ObjReadTest, RefusesWhatItCannotRead)
{
    struct Case {
        const char* what;
        std::string text;
        int error;
    };
    // Two kinds of refusal: a vertex or face line that can't be understood gives kErrObjFormat,
    // while text that yields no usable face gives kErrObjNoFaces. Unknown lines such as the PK one
    // aren't format errors. Of the faces without area, one has its corners on a line and the other
    // repeats a corner.
    const Case cases[] = {
        {"corner beyond the vertices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", kErrObjFormat},
        {"corner zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", kErrObjFormat},
        {"vertex without a number", "v 0 zero 0\n", kErrObjFormat},
        {"vertex short of a coordinate", "v 0 0\n", kErrObjFormat},
        {"face of two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n", kErrObjFormat},
        {"corner not a number", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 x\n", kErrObjFormat},
        {"vertices only", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", kErrObjNoFaces},
        {"not an OBJ file", "PK\x03\x04 some bytes\n", kErrObjNoFaces},
        {"faces without area", "v 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\nf 1 1 1\n", kErrObjNoFaces},
        {"empty", "", kErrObjNoFaces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(write(c.text));
        EXPECT_EQ(r.model, 0);
        EXPECT_EQ(r.error, c.error);
    }
    const Read missing = read(folder / "missing.obj");
    EXPECT_EQ(missing.model, 0);
    EXPECT_EQ(missing.error, kErrObjCannotOpen);
}

TEST_F(ObjReadTest, PolygonModelKeepsPolylinesAsWires)
{
    // The counts are nested and the coordinates run on without gaps. Body 1 has one face of 4
    // corners, taking the 12 numbers of xyz, and no wire; body 2 has no face and one wire of 3
    // points, taking the 9 numbers of wireXyz.
    const int faceCounts[] = {1, 0};
    const int cornerCounts[] = {4};
    const double xyz[] = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    const int wireCounts[] = {0, 1};
    const int pointCounts[] = {3};
    const double wireXyz[] = {0, 0, 5, 10, 0, 5, 10, 10, 5};
    int model = 0;
    dbErrCode = 0;
    ifaPolygonModel(2, faceCounts, cornerCounts, xyz, wireCounts, pointCounts, wireXyz, &model);
    ASSERT_GT(model, 0) << number();
    prPushModel(model);
    int count = 0;
    rbMBodyNumber(model, &count);
    int live = 0;
    for (int body = 1; body <= count; ++body) live += rbBInStatus(body) == 1;
    prPopModel();
    // A body made of a polyline alone counts as live just like the one with a face.
    EXPECT_EQ(live, 2);

    const int negative[] = {-1};
    ifaPolygonModel(1, negative, cornerCounts, xyz, nullptr, nullptr, nullptr, &model);
    // model still held the number from the call above, so a 0 here was written by the refused
    // call.
    EXPECT_EQ(model, 0);
    EXPECT_EQ(number(), kErrOutOfRange);
}

}  // namespace
