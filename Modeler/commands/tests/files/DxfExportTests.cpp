/*
 * Checks the DXF export: what command 30053 writes, how its options panel and the settings act on
 * each other, and how curves are split into points. A typical test sets the global system
 * settings, adds a body and calls Export, which queues the dialog answers, runs the command and
 * returns the file's text. The file is then searched as text or read by a Python script through
 * ezdxf. Answers must be queued before the command runs, because the dialogs open inside its call.
 * Because the settings are global, the fixture copies them before a test and puts them back after.
 */
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "DxfModelWriter.h"
#include "commands/ExportDxfCommand.h"
#include "EzdxfAudit.h"
#include "FileDialog.h"
#include "framework/ElementRef.h"
#include "framework/PickArgument.h"
#include "KitCore.h"
#include "KitModel.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The DXF settings a test changes, put back after it.
struct DxfSettings {
    // Now fills these members by position, so their order here and the order of the values in its
    // braces must change together.
    int surfaceMode, surfaceDivide, exportMode, curveMode, curveMethod, curveDivide, twoD;
    double segment;
    static DxfSettings Now()
    {
        const CSystemSettings& s = g_cSystemSettings;
        // The values stand in the order surface mode, surface divide, export mode, curve mode,
        // curve method, curve divide, 2D flag and segment length. Two of the integers swapped
        // would still compile and would then be restored into each other's setting.
        return {s.m_nDxfSurfaceMode, s.m_nDxfSurfaceDivide, s.m_nDxfExportMode, s.m_nDxfCurveMode,
                s.m_nDxfCurveDivideMethod, s.m_nDxfCurveDivide, s.m_bDxfExport2D, s.m_dDxfSegmentLength};
    }
    void Restore() const
    {
        CSystemSettings& s = g_cSystemSettings;
        s.m_nDxfSurfaceMode = surfaceMode;
        s.m_nDxfSurfaceDivide = surfaceDivide;
        s.m_nDxfExportMode = exportMode;
        s.m_nDxfCurveMode = curveMode;
        s.m_nDxfCurveDivideMethod = curveMethod;
        s.m_nDxfCurveDivide = curveDivide;
        s.m_bDxfExport2D = twoD;
        s.m_dDxfSegmentLength = segment;
    }
};

// Binary mode keeps the line ends as they were written, which the searches for "\n" in the tests
// rely on. A file that cannot be opened gives an empty string, so a missing file shows up in the
// caller's checks.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr UINT kOptionsPanel = 1066;

class DxfExportTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The copy is taken after the base fixture has set up, so whatever it presets counts as
        // the state to return to.
        m_saved = DxfSettings::Now();
    }
    void TearDown() override
    {
        // gtest also runs TearDown after a failed ASSERT or a skip in the test body, so the
        // settings go back on those paths too. They are restored before the base fixture is taken
        // down, the reverse of SetUp.
        m_saved.Restore();
        CommandFixture::TearDown();
    }

    // Runs 30053 with the save dialog answered with name in the test's folder and the options panel with
    // its values as the settings preset them; the file's text. In 2D mode the command first waits for the
    // drawing plane's element: the loop of the body is picked.
    std::string Export(const char* name, int body = 0, int loop = 0)
    {
        // Both answers are queued before Execute. In 3D they are used inside that call; in 2D they
        // wait until the pick has been made.
        responder.Then(IDD_FILE_SAVE, [this, name](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, PathOf(name).c_str());
            d.Click(IDOK);
        });
        responder.Then(kOptionsPanel, [](CDialogDriver& d) { d.Click(IDOK); });
        // The responder lives as long as the test and keeps the dialogs of earlier Export calls,
        // so the check below compares with this count and not with zero.
        const size_t dialogsBefore = responder.Runs().size();
        EXPECT_EQ(CCommandManager::Execute(30053U), 1);
        if (g_cSystemSettings.m_bDxfExport2D) {
            EXPECT_EQ(responder.Runs().size(), dialogsBefore) << "no dialog before the pick";
            EXPECT_EQ(CCommandManager::GetCurrentId(), 30053u);
            // A missing command or argument is reported with ADD_FAILURE and an empty result,
            // because gtest's ASSERT macros can only be used in functions that return void.
            CModelCommand* command = CCommandManager::GetCommand(0);
            CPickArgument* plane = command ? command->GetArgument(0) : nullptr;
            if (!plane) {
                ADD_FAILURE() << "the command waits for a pick";
                return std::string();
            }
            CElementRef pick(CId(kKindLoop, rbMCurrent(), body, loop, 0), m_document);
            // The pick takes its type from the argument that is waiting for it, so the helper need
            // not know which type the command asks for.
            pick.m_nPickType = plane->GetPickType();
            pick.m_nSnapFlags = plane->GetSubKind();   // as the view's pick of a face sets it
            plane->AddPick(pick);
            plane->SetInputState(kInputClicked);
            // This has to come last: the command goes on with the pick added above, and the name
            // dialog and the options panel open and are answered within this call.
            command->NextStep(kEventLButtonUp);
        }
        // An answer left over means that a dialog did not open. It would also stay in the queue
        // and disturb the next Export of the same test.
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
        return ReadText(PathOf(name));
    }

    // The planar loop of the body whose normal is the one given; 0 when there is none.
    static int LoopWithNormal(int body, const double normal[3])
    {
        // Loops are numbered from 1, which leaves 0 free to mean that no loop fits.
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1) continue;
            double n[3];
            rbLPrNormal(body, loop, n);
            // The sum of the absolute differences respects direction: for the normal (0,0,1) a
            // loop facing (0,0,-1) gives 2 and is passed over, so the top of a block is not
            // mistaken for its bottom.
            if (std::fabs(n[0] - normal[0]) + std::fabs(n[1] - normal[1]) + std::fabs(n[2] - normal[2]) < 1e-6)
                return loop;
        }
        return 0;
    }

    static std::string Entities(const std::string& dxf)
    {
        // Everything before the section's name is dropped, since the header may use the same group
        // codes as the entities. Without the section the result is empty, which callers have to
        // check before they look for codes that should be absent.
        const size_t start = dxf.find("  2\nENTITIES\n");
        return start == std::string::npos ? std::string() : dxf.substr(start);
    }

    CDialogResponder responder;
    DxfSettings m_saved{};
};

TEST_F(DxfExportTest, BlockFacesCoverTheBlocksAreaOnItsLayer)
{
    // The block's surface is 2 * (100*50 + 100*30 + 50*30) = 19000, the area expected at the end
    // whichever surface mode is set.
    const int body = AddStone(0, 100, 50, 30);
    ASSERT_GT(body, 0);
    const struct {
        const char* what;
        int surfaceMode;
        const char* shape;  // the face count when known, and the distinct corners of the faces
    } cases[] = {
        {"planes with four lines as quadrilaterals", 0, "faces 6\ncorners [4]\n"},
        {"planes stay quadrilaterals when every face is tessellated", 1, "faces 6\ncorners [4]\n"},
    };
    g_cSystemSettings.m_nDxfExportMode = 1;
    g_cSystemSettings.m_bDxfExport2D = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_cSystemSettings.m_nDxfSurfaceMode = c.surfaceMode;
        Export("block.dxf");
        // Half the cross product of the diagonals is the area of a flat quadrilateral, and it also
        // holds for a triangle that repeats its third corner as the fourth. The face count is
        // printed only when it is 6, so another count makes the output differ from the expected
        // text. Corners are rounded before they are compared, so that equal corners fall together.
        const EzdxfReport report = RunEzdxf(
            PathOf("block.dxf"),
            "def area(f):\n"
            "    p = [f.dxf.vtx0, f.dxf.vtx1, f.dxf.vtx2, f.dxf.vtx3]\n"
            "    return (p[2] - p[0]).cross(p[3] - p[1]).magnitude / 2\n"
            "faces = doc.modelspace().query('3DFACE')\n"
            "if len(faces) == 6: print('faces', len(faces))\n"
            "print('corners', sorted(set(len(set((round(v.x, 6), round(v.y, 6), round(v.z, 6)) for v in "
            "[f.dxf.vtx0, f.dxf.vtx1, f.dxf.vtx2, f.dxf.vtx3])) for f in faces)))\n"
            "print('layers', sorted(set(e.dxf.layer for e in doc.modelspace())))\n"
            "print('area %.3f' % sum(area(f) for f in faces))\n");
        // The skip comes after the export, so without ezdxf the checks inside Export have still
        // run for the first case.
        if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_TRUE(report.ran) << report.output;
        // The layer name is the body number modulo 128: body 5 lies on layer "5", body 130 on
        // layer "2". The "errors 0" line is not printed by the script above but comes from the
        // ezdxf run itself.
        EXPECT_EQ(report.output, std::string("errors 0\n") + c.shape + "layers ['" + std::to_string(body % 128) +
                                     "']\narea 19000.000\n");
    }
}

TEST_F(DxfExportTest, EdgesAndTwoDimensionalOutput)
{
    const int body = AddStone(0, 100, 50, 30);
    ASSERT_GT(body, 0);
    const double up[3] = {0, 0, 1};
    const int top = LoopWithNormal(body, up);
    ASSERT_GT(top, 0);
    g_cSystemSettings.m_nDxfSurfaceMode = 0;
    // A block has 6 faces and 12 edges. On the top face's plane the 4 vertical edges shrink to
    // points, which leaves 12 - 4 = 8 lines. The last row still counts 6 faces, so the 4 side
    // faces seen edge on are written as well.
    const struct {
        const char* what;
        int exportMode;
        int twoD;
        const char* counts;  // what ezdxf counts
    } cases[] = {
        {"edges", 2, 0, "LINE 12\n"},
        {"faces and edges", 3, 0, "3DFACE 6\nLINE 12\n"},
        // The vertical edges project to points; faces are written only by shell type in 2D.
        {"edges in 2D", 2, 1, "LINE 8\n"},
        {"by shell type in 2D", 0, 1, "3DFACE 6\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_cSystemSettings.m_nDxfExportMode = c.exportMode;
        g_cSystemSettings.m_bDxfExport2D = c.twoD;
        // The body and loop matter only for the 2D rows; in 3D Export does not make a pick and
        // ignores them.
        const std::string dxf = Export("edges.dxf", body, top);
        const std::string entities = Entities(dxf);
        // An empty text would pass the checks for absent codes below, so the section has to be
        // there first.
        ASSERT_FALSE(entities.empty());
        if (c.twoD) {
            // Group codes 30 to 33 carry the z coordinates of an entity's first to fourth points.
            // A 2D file must have none of them, while a 3D file needs at least code 30.
            for (const char* code : {"\n 30\n", "\n 31\n", "\n 32\n", "\n 33\n"})
                EXPECT_EQ(entities.find(code), std::string::npos) << code;
        } else {
            EXPECT_NE(entities.find("\n 30\n"), std::string::npos);
        }
        // The kinds are printed in sorted order, so "3DFACE" comes before "LINE" in the expected
        // text, whatever the order in the file.
        const EzdxfReport report = RunEzdxf(
            PathOf("edges.dxf"), "from collections import Counter\n"
                                 "for kind, n in sorted(Counter(e.dxftype() for e in doc.modelspace()).items()):\n"
                                 "    print(kind, n)\n");
        if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(report.output, std::string("errors 0\n") + c.counts);
    }
}

// A 2D file of a block turned 30 degrees about the x axis within its body's frame, drawn on the plane of a
// picked slanted face: the edges in that plane keep their true lengths and those across it vanish, and the
// frame made for the drawing goes again with its step.
TEST_F(DxfExportTest, TwoDimensionalOutputLiesInThePickedFacesPlane)
{
    const int body = AddStone(0, 100, 50, 30);
    ASSERT_GT(body, 0);
    int shells = 0;
    int* shell = rbBShell(body, &shells);
    // The shell number is read before the array is freed, and the count is asserted only after
    // that, so a failed check does not leave the array allocated.
    const int firstShell = shells == 1 ? shell[0] : 0;
    db_Free(shell);
    ASSERT_EQ(shells, 1);
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#S{SH[%d,%d]} #d{Line[[0,0,0],[1,0,0]]} #a{30} #m{0} $rotshl $pop;", body, firstShell), 1, 0));
    // Turning by 30 degrees about x takes the top normal (0,0,1) to (0,-s,c) = (0,-0.5,0.866) and
    // the front normal (0,-1,0) to (0,-c,-s) = (0,-0.866,-0.5).
    const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6);
    // The block has four edges of each length 100, 50 and 30. Drawn on the top face the 30s vanish
    // and on the front face the 50s, which leaves eight lines in both cases. Lengths that were
    // foreshortened would show that the drawing lies in some other plane.
    const struct {
        const char* what;
        double normal[3];
        const char* lengths;   // of the LINE entities, as ezdxf measures them
    } cases[] = {
        {"the top face", {0, -s, c}, "[50.0, 50.0, 50.0, 50.0, 100.0, 100.0, 100.0, 100.0]"},
        {"the front face", {0, -c, -s}, "[30.0, 30.0, 30.0, 30.0, 100.0, 100.0, 100.0, 100.0]"},
    };
    g_cSystemSettings.m_nDxfSurfaceMode = 0;
    g_cSystemSettings.m_nDxfExportMode = 2;
    g_cSystemSettings.m_bDxfExport2D = 1;
    // The loop variable hides the cosine c from here on; the normals in the table were computed
    // before that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int loop = LoopWithNormal(body, c.normal);
        ASSERT_GT(loop, 0);
        // The current frame and step are noted anew for every face, so a frame left behind by one
        // export is reported in the round that left it.
        const int frame = rbFCurrent();
        void* step = trGetCurrentNode();
        Export("slanted.dxf", body, loop);
        EXPECT_EQ(rbFCurrent(), frame) << "the user's frame is current again";
        EXPECT_EQ(trGetCurrentNode(), step) << "the drawing frame's step is gone";
        // Lengths are rounded to three decimals, which keeps the rounding errors of the 30 degree
        // turn out of the compared text.
        const EzdxfReport report =
            RunEzdxf(PathOf("slanted.dxf"),
                     "lines = doc.modelspace().query('LINE')\n"
                     "print(sorted(round((l.dxf.end - l.dxf.start).magnitude, 3) for l in lines))\n");
        if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
        EXPECT_EQ(report.output, std::string("errors 0\n") + c.lengths + "\n");
    }
}

TEST_F(DxfExportTest, ModelWithoutBodiesGivesTheFixedSectionsOnly)
{
    const std::string dxf = Export("empty.dxf");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the header section.
    EXPECT_EQ(dxf.rfind("  0\nSECTION\n  2\nHEADER\n", 0), 0u);
    EXPECT_NE(dxf.find("  0\nSECTION\n  2\nTABLES\n"), std::string::npos);
    const std::string tail = "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    // Without this check a shorter file would make the subtraction below wrap around, and substr
    // would throw instead of the test failing.
    ASSERT_GE(dxf.size(), tail.size());
    // Comparing the whole end of the file proves that the BLOCKS and ENTITIES sections are empty
    // and that nothing follows EOF.
    EXPECT_EQ(dxf.substr(dxf.size() - tail.size()), tail);
}

TEST_F(DxfExportTest, FileThatCannotBeWrittenLeavesTheOldOneAndSaysSo)
{
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    // A folder standing where the file should go, and a path whose folder does not exist.
    std::filesystem::create_directories(PathOf("folder.dxf"));
    for (const std::string& path : {PathOf("folder.dxf"), PathOf("missing/a.dxf")}) {
        SCOPED_TRACE(path);
        // Cleared for every path, so the count of one below belongs to this attempt alone.
        m_messages.Clear();
        EXPECT_FALSE(CExportDxfCommand::WriteFile(path.c_str()));
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_EQ(std::string(m_messages.Texts()[0]), "ファイルがオープン出来ません。");
    }
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder.dxf")));
    // The writer must not create the missing folder in order to succeed.
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
    for (const auto& entry : std::filesystem::directory_iterator(Files()))
        EXPECT_EQ(entry.path().filename(), "folder.dxf") << "no temporary file is left behind";
}

TEST(DxfExportOptions, StoredValuesOutsideThePanelsRangesReadAsItsDefaults)
{
    // The rows probe the limits from both sides. Surface divisions 0 and 21 give the default while
    // 2 and 20 are kept; curve divisions 0 and 10001 give it while 1 and 10000 are kept; a segment
    // length must be above zero, however small; export modes -1 and 4 are refused, 2 and 3 kept.
    // In the filled rows the first, third, sixth and seventh values are the ones compared.
    const struct {
        int surfaceDivide;
        int curveDivide;
        double segment;
        int exportMode;
        DxfExportOptions expected;
    } cases[] = {
        {0, 0, 0.0, -1, {}},
        {21, 10001, -5.0, 4, {}},
        {2, 1, 1e-9, 3, {3, 1, 2, 1, 1, 1, 1e-9}},
        {20, 10000, 100.0, 2, {2, 1, 20, 1, 1, 10000, 100.0}},
    };
    // A settings object of its own leaves the global one alone, so the test needs no fixture to
    // restore anything.
    CSystemSettings settings;
    for (const auto& c : cases) {
        settings.m_nDxfSurfaceDivide = c.surfaceDivide;
        settings.m_nDxfCurveDivide = c.curveDivide;
        settings.m_dDxfSegmentLength = c.segment;
        settings.m_nDxfExportMode = c.exportMode;
        // The three modes stay at 1 in all rows and are not compared.
        settings.m_nDxfSurfaceMode = 1;
        settings.m_nDxfCurveMode = 1;
        settings.m_nDxfCurveDivideMethod = 1;
        const DxfExportOptions options = DxfOptionsFromSettings(settings);
        EXPECT_EQ(options.surfaceDivide, c.expected.surfaceDivide) << c.surfaceDivide;
        EXPECT_EQ(options.curveDivide, c.expected.curveDivide) << c.curveDivide;
        EXPECT_EQ(options.segmentLength, c.expected.segmentLength) << c.segment;
        EXPECT_EQ(options.exportMode, c.expected.exportMode) << c.exportMode;
    }
}

}  // namespace

namespace {

// A straight cubic Bézier curve (no line record) from the origin along x.
struct StraightBezier {
    // The constructor allocates the curve's data and the destructor frees it, so the object is
    // made in place and not copied.
    dbCurve curve{};
    explicit StraightBezier(double length)
    {
        cv_MallocCurve(&curve, 48, 3);
        auto* bezier = static_cast<dbCvBezier*>(curve.data);
        for (int i = 0; i <= 3; ++i) {
            // Four control points at equal distances, for length 10 at 0, 3.33, 6.67 and 10, make
            // the position along x grow evenly with the parameter. The curve's length is then
            // exactly the given one.
            bezier->points[i][0] = length * i / 3.0;
            bezier->points[i][1] = bezier->points[i][2] = 0.0;
        }
    }
    ~StraightBezier() { cv_FreeCurve(&curve); }
};

TEST_F(DxfExportTest, CurvesAreDividedByCountOrBySegmentLengthWithinBounds)
{
    // Method 1 takes the count as the number of points. Method 0 goes by length and rounds the
    // segments up: 12 mm by 5 mm needs 3 segments and so 4 points, and 3 mm still gets 1 segment
    // with 2 points. A segment of 1e-9 would ask for about ten thousand million points, so the
    // upper bound decides.
    const struct {
        const char* what;
        double length;
        int method;
        int count;
        double segment;
        size_t points;
    } cases[] = {
        {"a fixed number", 10.0, 1, 8, 5.0, 8},
        {"3 mm by 5 mm segments", 3.0, 0, 8, 5.0, 2},
        {"10 mm by 5 mm segments grows once", 10.0, 0, 8, 5.0, 3},
        {"12 mm by 5 mm segments", 12.0, 0, 8, 5.0, 4},
        {"a tiny segment stops at the most points", 10.0, 0, 8, 1e-9, kDxfMaxCurvePoints},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StraightBezier bezier(c.length);
        DxfExportOptions options;
        options.curveDivideMethod = c.method;
        options.curveDivide = c.count;
        options.segmentLength = c.segment;
        const std::vector<DxfPoint> points = DxfCurvePoints(bezier.curve, options);
        ASSERT_EQ(points.size(), c.points);
        // The last point must lie at the curve's end even when the number of points was cut down
        // to the bound.
        EXPECT_NEAR(points.back().x, c.length, 1e-9);
    }
}

}  // namespace

namespace {

TEST_F(DxfExportTest, CylinderSidesBecomeMeshesAndItsCirclesArcs)
{
    ASSERT_TRUE(m_document->ExecuteCommand(
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #r{10} #l{20} #j{4} $Cylind $pop;", 1, 0));
    // With 4 divisions a side face becomes a mesh of 5 by 5 points. The four meshes expected below
    // match the 4 in the cylinder's command text, and their points must satisfy x*x + y*y = 100
    // for the radius 10.
    g_cSystemSettings.m_nDxfSurfaceMode = 0;
    g_cSystemSettings.m_nDxfSurfaceDivide = 4;
    g_cSystemSettings.m_nDxfExportMode = 3;
    g_cSystemSettings.m_bDxfExport2D = 0;
    Export("cylinder.dxf");
    // More than two 3DFACE entities show that the two round caps were split up and not written as
    // one face each.
    const EzdxfReport report = RunEzdxf(
        PathOf("cylinder.dxf"),
        "from collections import Counter\n"
        "ms = doc.modelspace()\n"
        "kinds = Counter(e.dxftype() for e in ms)\n"
        "print('caps tessellated', kinds['3DFACE'] > 2)\n"
        "print('arc radii', sorted(set(round(a.dxf.radius, 6) for a in ms.query('ARC'))))\n"
        "meshes = [p for p in ms.query('POLYLINE') if p.is_polygon_mesh]\n"
        "print('meshes', len(meshes), sorted(set((p.dxf.m_count, p.dxf.n_count) for p in meshes)))\n"
        "print('on the side', all(abs(v.dxf.location.x ** 2 + v.dxf.location.y ** 2 - 100) < 1e-3 "
        "for p in meshes for v in p.vertices))\n");
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_TRUE(report.ran) << report.output;
    EXPECT_EQ(report.output, "errors 0\ncaps tessellated True\narc radii [10.0]\nmeshes 4 [(5, 5)]\non the side True\n");
}

// The options panel comes after the file's name, preset from the settings; Cancel asks for the name again,
// OK puts the panel's values into the settings the file is written with.
TEST_F(DxfExportTest, TheOptionsPanelFollowsTheNameAndGivesTheSettings)
{
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    g_cSystemSettings.m_nDxfSurfaceDivide = 6;
    const std::string path = PathOf("panel.dxf");
    const auto name = [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    };
    // The answers are used in this order, so the chain itself states the expected sequence of
    // dialogs, and Pending being 0 afterwards proves that all four were shown.
    responder.Then(IDD_FILE_SAVE, name)
        .Then(kOptionsPanel, [](CDialogDriver& d) { d.Click(IDCANCEL); })
        .Then(IDD_FILE_SAVE, name)
        .Then(kOptionsPanel, [](CDialogDriver& d) {
            // The panel still shows the preset 6 after the first one was cancelled. Typing 12
            // makes the value that comes back differ from it.
            EXPECT_EQ(d.Text(5382), "6");
            d.Type(5382, "12");
            d.Click(IDOK);
        });
    EXPECT_EQ(CCommandManager::Execute(30053U), 1);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(g_cSystemSettings.m_nDxfSurfaceDivide, 12);
    EXPECT_NE(ReadText(path).find("ENTITIES"), std::string::npos);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);

    // Cancelling the name ends the command without a file.
    std::filesystem::remove(path);
    responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(CCommandManager::Execute(30053U), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

namespace {

TEST_F(DxfExportTest, TheExportedBlockOpensAgainAsOneSolid)
{
    // The other DXF tests do without the plug-ins; here they are loaded before the written file is
    // opened again.
    g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    g_cSystemSettings.m_nDxfExportMode = 1;
    g_cSystemSettings.m_bDxfExport2D = 0;
    g_cSystemSettings.m_nDxfSurfaceMode = 0;
    Export("again.dxf");
    // Opening the file makes another model current. The number noted here proves that below and
    // leads back to the first model at the end.
    const int model = rbMCurrent();
    auto* app = dynamic_cast<CModelerApp*>(AfxGetApp());
    ASSERT_NE(app->OpenDocumentFile(PathOf("again.dxf").c_str()), nullptr);
    ASSERT_NE(rbMCurrent(), model);
    const std::vector<double> volumes = LiveBodyVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    // 100 * 50 * 30 = 150000. Dividing by it makes the tolerance relative, here 0.15 in volume.
    EXPECT_NEAR(volumes[0] / 150000 - 1, 0, 1e-6);
    m_document->SelectModel(model);
}

}  // namespace
