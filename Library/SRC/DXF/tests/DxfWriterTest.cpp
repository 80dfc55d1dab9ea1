/*
 * Checks the text CDxfWriter builds, through exact fragments of Data() and by reading the drawing
 * back. Two tests save the text with WriteTemp and give it to RunEzdxf with a short Python script,
 * whose printed lines they compare. The fragment checks come before that step, so they still count
 * on a machine where the reader is not installed and the test ends as skipped. Output accumulates
 * in a writer, so every test or table row builds its own.
 */
#include "DxfWriter.h"

#include "EzdxfAudit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string WriteTemp(const std::string& data, const char* name)
{
    // The process id keeps test runs going on at the same time from sharing a file; name keeps the
    // tests of one run apart.
    const std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".dxf";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a reader opens it.
    std::ofstream(path, std::ios::binary) << data;
    return path;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(DxfWriter, EmptyDrawingHasAllSectionsAndAuditsClean)
{
    CDxfWriter writer;
    writer.BeginDrawing(3);
    writer.EndDrawing();
    const std::string& data = writer.Data();
    // With a start position of 0, rfind can match at index 0 or not at all, so this is a prefix
    // test.
    EXPECT_EQ(data.rfind("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n", 0), 0u);
    EXPECT_TRUE(Contains(data, "  9\n$EXTMIN\n 10\n-500.000000\n 20\n-500.000000\n"));
    EXPECT_TRUE(Contains(data, "  9\n$CECOLOR\n 62\n   256\n"));
    EXPECT_TRUE(Contains(data, "  9\n$DIMBLK\n  1\n\n"));
    EXPECT_TRUE(Contains(data, "  9\n$VIEWDIR\n 10\n0.000000\n 20\n0.000000\n 30\n1.000000\n"));
    EXPECT_TRUE(Contains(data, "  9\n$USERR5\n 40\n0.000000\n  0\nENDSEC\n"));
    // ENDTAB directly after layer 3 shows that BeginDrawing(3) makes 3 the last layer of the
    // table.
    EXPECT_TRUE(Contains(data, "  0\nLAYER\n  2\n3\n 70\n    64\n 62\n     7\n  6\nCONTINUOUS\n  0\nENDTAB\n"));
    EXPECT_TRUE(Contains(data, "  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n"));
    EXPECT_EQ(data.substr(data.size() - 8), "  0\nEOF\n");
    // The dotted line types' descriptions are CP932 bytes (half-width middle dot 0xA5).
    EXPECT_TRUE(Contains(data, "  2\nDOT\n 70\n    64\n  3\n" + std::string(24, '\xA5') + "\n 72\n    65\n 73\n     2\n"
                               " 40\n8.0\n 49\n6.0\n 49\n-2.0\n"));

    const std::string path = WriteTemp(data, "empty");
    const EzdxfReport report = RunEzdxf(path, "print('layers', sorted(l.dxf.name for l in doc.layers))\n"
                                              "print('entities', len(doc.modelspace()))");
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_TRUE(report.ran) << report.output;
    EXPECT_TRUE(Contains(report.output, "errors 0\n")) << report.output;
    // Only this run of names is required; the list may hold other layers before or after it.
    EXPECT_TRUE(Contains(report.output, "'1', '2', '3'")) << report.output;
    EXPECT_TRUE(Contains(report.output, "entities 0\n")) << report.output;
    std::remove(path.c_str());
}

TEST(DxfWriter, DegenerateFacesAndLinesAreLeftOut)
{
    const DxfPoint a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
    // The first three corners must differ, while the fourth may repeat the third and so give a
    // triangle. The corner at z = 1e-9 counts as equal to the origin, so the comparison has a
    // tolerance.
    struct Case {
        const char* what;
        DxfPoint corners[4];
        bool written;
    } cases[] = {
        {"square", {a, b, c, d}, true},
        {"triangle with the third corner repeated", {a, b, c, c}, true},
        {"first two corners equal", {a, a, c, d}, false},
        {"second and third equal", {a, b, b, d}, false},
        {"third equals first", {a, b, {0, 0, 1e-9}, d}, false},
    };
    for (const Case& item : cases) {
        CDxfWriter writer;
        EXPECT_EQ(writer.Face(1, item.corners), item.written) << item.what;
        // BeginDrawing is not called here, so the data holds nothing but what Face added.
        EXPECT_EQ(writer.Data().empty(), !item.written) << item.what;
    }
    // Lines: equal ends are skipped; in 2D only x and y count.
    struct LineCase {
        bool twoD;
        DxfPoint end;
        bool written;
    } lines[] = {{false, {0, 0, 0}, false}, {false, {0, 0, 5}, true}, {true, {0, 0, 5}, false}, {true, {2, 0, 5}, true}};
    for (const LineCase& item : lines) {
        CDxfWriter writer(item.twoD);
        EXPECT_EQ(writer.Line(1, a, item.end), item.written) << item.twoD << " " << item.end.z;
    }
}

TEST(DxfWriter, EntitiesCarryTheBodyLayerAndReadBack)
{
    CDxfWriter writer;
    writer.BeginDrawing(130);
    const DxfPoint face[4] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
    // Body 130 is expected on layer 2, while the bodies 1 to 4 below keep their own number as
    // layer.
    writer.Face(130, face);
    writer.Line(1, {0, 0, 0}, {0, 0, 30});
    // The negative start angle must come out as -90, not turned into 270.
    writer.Arc(2, {1, 2, 3}, 4.5, -90.0, 180.0);
    writer.Polyline(3, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 1);
    // Same points as above, but the last argument 0 reads back as six vertices instead of three.
    writer.Polyline(3, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 0);
    writer.Mesh(4, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}});
    writer.EndDrawing();
    const std::string& data = writer.Data();
    EXPECT_TRUE(Contains(data, "  0\n3DFACE\n  8\n2\n 62\n0\n  6\nCONTINUOUS\n 10\n0.000000\n"));
    EXPECT_TRUE(Contains(data, " 40\n4.500000\n 50\n-90.000000\n 51\n180.000000\n"));
    // In a DXF polyline, flags 12 are 8 (3D) plus 4 (spline-fit), and curve type 5 is a quadratic
    // B-spline.
    EXPECT_TRUE(Contains(data, " 70\n     12\n 75\n     5\n"));
    EXPECT_TRUE(Contains(data, "  71\n      2\n  72\n      2\n"));

    const std::string path = WriteTemp(data, "entities");
    const EzdxfReport report = RunEzdxf(
        path,
        "for e in doc.modelspace():\n"
        "    n = len(list(e.vertices)) if e.dxftype() == 'POLYLINE' else 0\n"
        "    print(e.dxftype(), e.dxf.layer, n)\n");
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_TRUE(report.ran) << report.output;
    // The whole output is compared, so the entities must also come back in the order of the calls.
    // The mesh is stored as a polyline with its 2 x 2 = 4 points.
    EXPECT_EQ(report.output,
              "errors 0\n3DFACE 2 0\nLINE 1 0\nARC 2 0\nPOLYLINE 3 3\nPOLYLINE 3 6\nPOLYLINE 4 4\n");
    std::remove(path.c_str());
}

TEST(DxfWriter, TwoDimensionalPointsHaveNoZ)
{
    CDxfWriter writer(true);
    // Every z is 7, a value that would show up in the text if a z were written.
    const DxfPoint face[4] = {{0, 0, 7}, {1, 0, 7}, {1, 1, 7}, {0, 1, 7}};
    writer.Face(1, face);
    writer.Line(1, {0, 0, 7}, {1, 1, 7});
    writer.Polyline(1, {{0, 0, 7}, {1, 0, 7}}, 1);
    const std::string& data = writer.Data();
    // Code 30 is searched together with the 7 because the polyline header writes a 30 of its own;
    // codes 31 to 33 must not occur at all.
    for (const char* code : {"\n 30\n7", "\n 31\n", "\n 32\n", "\n 33\n"}) EXPECT_FALSE(Contains(data, code)) << code;
    EXPECT_TRUE(Contains(data, " 30\n0.0\n"));  // the polyline header keeps its elevation
}

}  // namespace
