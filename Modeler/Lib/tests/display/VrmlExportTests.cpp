// The VRML 1.0 export of a display list's model: the file's frame, the blocks of a cube, and files
// that cannot be written.
#include "DisplayListFixture.h"
#include "testing/FileSizeLimit.h"

#include "MessageService.h"
#include "Lib/MirrorBody.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class VrmlExportTest : public DisplayListTest {
protected:
    void SetUp() override
    {
        DisplayListTest::SetUp();
        // The process id in the folder name keeps test programs that run side by side from writing
        // over each other's model.wrl.
        m_folder = fs::temp_directory_path() / ("kiravel-vrml-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        path = (m_folder / "model.wrl").string();
    }
    void TearDown() override
    {
        fs::remove_all(m_folder);
        DisplayListTest::TearDown();
    }

    // Binary mode keeps the bytes as they are, so comparisons cover the line ends too. A file that
    // can't be opened reads as an empty string.
    static std::string Read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path;

private:
    fs::path m_folder;
};

TEST_F(VrmlExportTest, AModelWithoutVisibleBodiesGivesTheFrameOnly)
{
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    // With its one body hidden, the model block stays empty, yet the export still reports success
    // with 1.
    displayList->FindElement(ELEM_BODY, body, 0)->SetVisible(0, 0);
    EXPECT_EQ(displayList->ExportVrml(path), 1);
    EXPECT_EQ(Read(path), "#VRML V1.0 ascii\n\nSeparator {\n\tSeparator {\t#Model 1\n\t}\t#Model 1\n}\n");
}

// One face of a cube as the export writes it: a loop block with the default layer material (white,
// ambient 0.2, diffuse 1, specular 0) and one surface of four points and two triangles.
struct CubeFace {
    int loop;
    double points[4][3];
    // Corner indices into points, 0 to 3, counterclockwise seen from outside the cube. On face x =
    // 0, 1-2-0 runs (0,0,10), (0,10,0), (0,0,0), whose normal points to -x; swapping two indices
    // would turn the triangle over.
    int triangles[2][3];
};

std::string FaceBlock(const CubeFace& face)
{
    char line[128];
    std::string text;
    std::snprintf(line, sizeof line, "\t\t\tSeparator {\t#Loop %d\n", face.loop);
    text += line;
    text += "\t\t\t\tMaterial {\n"
            "\t\t\t\t\tambientColor 0.200000 0.200000 0.200000\n"
            "\t\t\t\t\tdiffuseColor 1.000000 1.000000 1.000000\n"
            "\t\t\t\t\tspecularColor 0.000000 0.000000 0.000000\n"
            "\t\t\t\t}\n"
            "\t\t\t\tSeparator {\t#Surface 0\n"
            "\t\t\t\t\tCoordinate3 {\n"
            "\t\t\t\t\t\tpoint [\n";
    // Commas separate the points and the last one closes the list, so (0, 10, 10) as fourth point
    // becomes "0.00 10.00 10.00]".
    for (int i = 0; i < 4; ++i) {
        std::snprintf(line, sizeof line, "\t\t\t\t\t\t\t%.2f %.2f %.2f%s", face.points[i][0], face.points[i][1],
                      face.points[i][2], i < 3 ? ",\n" : "]\n");
        text += line;
    }
    text += "\t\t\t\t\t}\t#Coordinate3\n"
            "\t\t\t\t\tIndexedFaceSet {\n"
            "\t\t\t\t\t\tcoordIndex [\n";
    // In a VRML coordIndex list -1 ends a polygon: triangle {1, 2, 0} is written as "1, 2, 0, -1".
    for (int t = 0; t < 2; ++t) {
        std::snprintf(line, sizeof line, "\t\t\t\t\t\t\t%d, %d, %d, -1%s", face.triangles[t][0], face.triangles[t][1],
                      face.triangles[t][2], t == 0 ? ",\n" : "]\n");
        text += line;
    }
    text += "\t\t\t\t\t}\t#IndexedFaceset\n"
            "\t\t\t\t}\t#Surface 0\n";
    std::snprintf(line, sizeof line, "\t\t\t}\t#Loop %d\n", face.loop);
    return text + line;
}

// A 10 mm cube with its lowest corner at the origin: its six faces in loop order (x = 0, x = 10, y = 0,
// y = 10, z = 0, z = 10), each with the points and triangles its tessellation gives.
const CubeFace kCubeFaces[] = {
    {1, {{0, 0, 0}, {0, 0, 10}, {0, 10, 0}, {0, 10, 10}}, {{1, 2, 0}, {1, 3, 2}}},
    {2, {{10, 0, 0}, {10, 0, 10}, {10, 10, 0}, {10, 10, 10}}, {{1, 0, 2}, {1, 2, 3}}},
    {3, {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {{3, 0, 1}, {3, 2, 0}}},
    {4, {{0, 10, 0}, {10, 10, 0}, {0, 10, 10}, {10, 10, 10}}, {{3, 1, 0}, {3, 0, 2}}},
    {5, {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}}, {{3, 0, 1}, {3, 2, 0}}},
    {6, {{0, 0, 10}, {0, 10, 10}, {10, 0, 10}, {10, 10, 10}}, {{3, 1, 0}, {3, 0, 2}}},
};

TEST_F(VrmlExportTest, ACubeIsWrittenBlockByBlock)
{
    blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    // The Shell block stands at the same two-tab depth as the Body block around it. The comparison
    // is byte for byte, so this text has to keep that.
    std::string expected = "#VRML V1.0 ascii\n\nSeparator {\n\tSeparator {\t#Model 1\n\t\tSeparator {\t#Body 1\n"
                           "\t\tSeparator {\t#Shell 1\n";
    for (const CubeFace& face : kCubeFaces)
        expected += FaceBlock(face);
    expected += "\t\t}\t#Shell 1\n\t\t}\t#Body 1\n\t}\t#Model 1\n}\n";
    ASSERT_EQ(displayList->ExportVrml(path), 1);
    EXPECT_EQ(Read(path), expected);
}

TEST_F(VrmlExportTest, AFileThatCannotBeWrittenIsReportedAndTheOldFileKept)
{
    blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Read fetches it.
    std::ofstream(path, std::ios::binary) << "#VRML V1.0 ascii\n\nSeparator {\n}\n";
    const std::string old = Read(path);
    // path is an ordinary file here, so nothing can be opened beneath it.
    const std::string missing = path + "/missing/model.wrl";
    const struct {
        const char* what;
        std::string file;
        // In bytes. 64 lies above the 32 bytes of the old file but far below a cube's export, so
        // the write starts and fails partway.
        rlim_t sizeLimit;
        const char* cause;
    } cases[] = {
        {"no such folder", missing, RLIM_INFINITY, "のパスの全部または一部が正しくありません。"},
        {"a full disk", path, 64, "ディスクがいっぱいのため"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMessageRecorder recorder;
        // Starts at neither result, so the 0 expected below must come from WriteVrml.
        int written = -1;
        WithFileSizeLimit(c.sizeLimit, [&] { written = displayList->WriteVrml(c.file); });
        EXPECT_EQ(written, 0);
        ASSERT_EQ(recorder.Texts().size(), 1u);
        const CString text = recorder.Texts().front();
        // rfind from position 0 can match only at the start, which makes this a "begins with"
        // test.
        EXPECT_EQ(text.rfind("ファイル「" + c.file + "」に書き込めません。\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.cause), std::string::npos) << text;
        // Checked against path in both cases, even where the failed write went to the other name.
        EXPECT_EQ(Read(path), old) << "the previous export is kept";
    }
}

}  // namespace
