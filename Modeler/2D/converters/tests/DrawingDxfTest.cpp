// The drawing's DXF forms: what a drawing is written as and read back as, the DXF kinds read into drawing
// entities, and the converter programs' exit codes and targets.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "2D/ConverterFiles.h"
#include "Cp932.h"
#include "2D/DrawingDxf.h"
#include "2D/DrawingFile.h"
#include "DxfReader.h"
#include "EzdxfAudit.h"
#include "GeneratedDxf.h"
#include "2D/Geo2d.h"
#include "Gdi.h"
#include "Lib/PrimitivePolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Geo2dPoint P(double x, double y)
{
    Geo2dPoint p;
    Geo2dMakePointZ0(p, x, y);
    return p;
}

// Takes the entity into the kernel first and hands back its own type, so that a Set call can
// follow on the same line. The geometry is therefore filled in after the entity has been added.
template <class Entity>
Entity* Add(CDR2D_Kernel& kernel, Entity* pEntity)
{
    kernel.AddEntity(pEntity, 1);
    return pEntity;
}

// Lines, an arc, a circle, an ellipse and a text on two named layers, two of the lines in a group, and a
// line on a guide layer.
struct SampleDrawing {
    // The kernel and the three layers are made by their member initializers before this body runs,
    // so they can be used here although they are declared below it.
    SampleDrawing()
    {
        kernel.AddDrawLayer(pFirst, 1);
        kernel.AddDrawLayer(pSecond, 1);
        kernel.AddGuideLayer(pGuide, 1);
        // The arc points give round figures to check: s lies 10 to the right of the centre and e
        // lies 10 above it, so the arc has radius 10 and runs from 0 to a quarter turn. The
        // guide's ends at -1e10 and 1e10 are far outside everything else, so they are easy to find
        // in the output if they leak into it.
        const Geo2dPoint a = P(0, 0), b = P(100, 0), c = P(100, 50), centre = P(50, 25), s = P(60, 25),
                         e = P(50, 35), g1 = P(-1e10, 5), g2 = P(1e10, 5);
        // The two lines reach the kernel through their group and not through Add. The DXF is
        // expected to hold them as two plain LINE entities.
        auto* pGroup = new CDR2D_Group();
        auto* pLine1 = new CDR2D_Line(pFirst);
        pLine1->Set(&a, &b, 0, 1);
        auto* pLine2 = new CDR2D_Line(pFirst);
        // Pen type 3, where the other entities have 0, is there so that a line type other than the
        // plain one must be written.
        pLine2->Set(&b, &c, 3, 1);
        pGroup->AddChild(pLine1);
        pGroup->AddChild(pLine2);
        pGroup->AddToKernel(&kernel, 1);
        Add(kernel, new CDR2D_Arc(pSecond))->Set(&centre, &s, &e, 0, 1);
        // Start and end are the same point, which stands for a full turn and not for an empty arc:
        // it has to come out as a CIRCLE of radius 10.
        Add(kernel, new CDR2D_Arc(pSecond))->Set(&centre, &s, &s, 0, 1);
        // Half axes of 20 and 10, turned by 0.5 radians about the centre. The DXF holds it as a
        // closed polyline, so the reading test turns its points back by the same angle.
        Add(kernel, new CDR2D_Ellipse(pSecond))->Set(0, &centre, 0.5, 20, 10, 0, 0, 0, 1);
        // Height 5 and character width 4 give the width factor 4 / 5 = 0.8 that is expected on
        // reading back.
        Add(kernel, new CDR2D_Text(pFirst))->Set("墓石", 5, 4, 0, std::numbers::pi / 6, 0, 0, 0, &a, "");
        Add(kernel, new CDR2D_Line(pGuide))->Set(&g1, &g2, 0, 1);
    }
    CDR2D_Kernel kernel;
    CDR2D_Layer* pFirst = new CDR2D_Layer(1, "レイヤ_1", RGB(255, 0, 0));
    CDR2D_Layer* pSecond = new CDR2D_Layer(2, "レイヤ_2", RGB(0, 0, 255));
    // The number has its top bit set, which as an int is -2147483647. The draw layers have the
    // small positive numbers 1 and 2.
    CDR2D_Layer* pGuide = new CDR2D_Layer(int(0x80000001u), "補助線1", 0);
};

// A kind that does not occur gets no entry, so comparing the result with an expected map also
// fails on a kind that should not be there.
std::map<DxfEntityKind, int> Kinds(const DxfDrawing& drawing)
{
    std::map<DxfEntityKind, int> kinds;
    for (const DxfDrawingEntity& e : drawing.entities) ++kinds[e.kind];
    return kinds;
}

TEST(DrawingToDxf, WritesLayersEntitiesAndTextOfRelease12InCp932)
{
    SampleDrawing sample;
    const std::string dxf = DrawingToDxf(sample.kernel);
    // DXF is made of pairs of lines, a group code and then its value. The writer pads the code to
    // three characters, so the searched strings must carry the same blanks.
    EXPECT_NE(dxf.find("$ACADVER\n  1\nAC1009\n"), std::string::npos);
    EXPECT_NE(dxf.find("$DWGCODEPAGE\n  3\nANSI_932\n"), std::string::npos);
    EXPECT_NE(dxf.find(Cp932FromUtf8("墓石")), std::string::npos);
    // Group 62 is the colour index: the layer's RGB red has become 1, and the blue of the second
    // layer becomes 5.
    EXPECT_NE(dxf.find("LAYER\n  2\n" + Cp932FromUtf8("レイヤ_1") + "\n 70\n    64\n 62\n     1\n"), std::string::npos);
    EXPECT_NE(dxf.find("LAYER\n  2\n" + Cp932FromUtf8("レイヤ_2") + "\n 70\n    64\n 62\n     5\n"), std::string::npos);
    // Both the name of the guide layer and the coordinates of its line must be absent, since
    // either one alone could be left behind.
    EXPECT_EQ(dxf.find(Cp932FromUtf8("補助線1")), std::string::npos);
    EXPECT_EQ(dxf.find("10000000000"), std::string::npos) << "the guide line is left out";
    EXPECT_NE(dxf.find("  6\nQDW_S1CHAIN\n"), std::string::npos) << "pen type 3 has its line type";

    DxfDrawing back;
    ASSERT_EQ(ReadDxfDrawing(dxf, back), DxfReadResult::ok);
    // An assertion that ends the test, because the lines below index the first two layers.
    ASSERT_GE(back.layers.size(), 2u);
    EXPECT_EQ(back.layers[0].name, "レイヤ_1");
    EXPECT_EQ(back.layers[1].name, "レイヤ_2");
    // Two lines from the group, the arc, the full-turn arc as a circle, the ellipse as a polyline
    // and the text. The guide line would make three lines.
    const std::map<DxfEntityKind, int> expected = {{DxfEntityKind::line, 2},     {DxfEntityKind::arc, 1},
                                                   {DxfEntityKind::circle, 1},   {DxfEntityKind::polyline, 1},
                                                   {DxfEntityKind::text, 1}};
    EXPECT_EQ(Kinds(back), expected);
    for (const DxfDrawingEntity& e : back.entities) {
        switch (e.kind) {
        case DxfEntityKind::arc:
            EXPECT_NEAR(e.centre.x, 50, 1e-6);
            EXPECT_NEAR(e.radius, 10, 1e-6);
            // Angles are in radians once read, although DXF stores those of arcs and texts in
            // degrees.
            EXPECT_NEAR(e.start, 0, 1e-6);
            EXPECT_NEAR(e.end, std::numbers::pi / 2, 1e-6);
            break;
        case DxfEntityKind::text:
            EXPECT_EQ(e.text, "墓石");
            EXPECT_EQ(back.layers[e.layer].name, "レイヤ_1");
            EXPECT_NEAR(e.points[0].x, 0, 1e-6);
            EXPECT_NEAR(e.height, 5, 1e-6);
            EXPECT_NEAR(e.rotation, std::numbers::pi / 6, 1e-6);
            EXPECT_NEAR(e.widthFactor, 0.8, 1e-6);
            break;
        case DxfEntityKind::polyline: {
            // Every point of the ellipse's polyline lies on it within the tolerance.
            EXPECT_TRUE(e.closed);
            // Points lying on the ellipse would not be enough: a handful of them would pass the
            // check below and still draw a coarse polygon.
            EXPECT_GT(e.points.size(), 16u);
            for (const DxfPoint& p : e.points) {
                // The point is moved to the ellipse's centre and turned back by 0.5 radians, so u
                // and v run along the axes. On the ellipse (u / 20, v / 10) has length 1. A
                // distance t off the curve at the short axis changes that by t / 10, hence the
                // tolerance divided by 10.
                const double dx = p.x - 50, dy = p.y - 25;
                const double u = dx * std::cos(0.5) + dy * std::sin(0.5), v = -dx * std::sin(0.5) + dy * std::cos(0.5);
                EXPECT_NEAR(std::hypot(u / 20, v / 10), 1.0, kDxfCurveTolerance / 10);
            }
            break;
        }
        // Lines and the circle are checked by their number alone.
        default: break;
        }
    }
}

TEST(DrawingToDxf, AnIndependentReaderAuditsItCleanAndFindsTheEntities)
{
    SampleDrawing sample;
    // The process number keeps test programs that run at the same time from writing each other's
    // file.
    const std::string path = "/tmp/drawing-dxf-" + std::to_string(getpid()) + ".dxf";
    ASSERT_TRUE(WriteBeside(path, DrawingToDxf(sample.kernel)));
    // The lists are sorted inside the script, so the comparison does not depend on the order in
    // which the entities or layers were written.
    const EzdxfReport report = RunEzdxf(path, "print('layers', sorted(l.dxf.name for l in doc.layers))\n"
                                              "print('kinds', sorted(e.dxftype() for e in doc.modelspace()))\n"
                                              "print('text', [e.dxf.text for e in doc.modelspace().query('TEXT')])");
    // Removed before the skip below, since GTEST_SKIP returns from the test at once.
    std::remove(path.c_str());
    std::remove((path + ".py").c_str());
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_NE(report.output.find("errors 0\n"), std::string::npos) << report.output;
    // Matched as a part of the list, because the reader adds layers of its own.
    EXPECT_NE(report.output.find("'レイヤ_1', 'レイヤ_2'"), std::string::npos) << report.output;
    EXPECT_NE(report.output.find("['ARC', 'CIRCLE', 'LINE', 'LINE', 'POLYLINE', 'TEXT']"), std::string::npos)
        << report.output;
    EXPECT_NE(report.output.find("['墓石']"), std::string::npos) << report.output;
}

TEST(DrawingToDxf, LeavesOutEntitiesThatAreNotFinite)
{
    CDR2D_Kernel kernel;
    auto* pLayer = new CDR2D_Layer(1, "", 0);
    kernel.AddDrawLayer(pLayer, 1);
    // One coordinate that is not a number is enough to drop the line from a to b. The line from a
    // to c is sound and shows that the rest of the drawing is still written.
    const Geo2dPoint a = P(0, 0), b = P(std::nan(""), 1), c = P(1, 1);
    Add(kernel, new CDR2D_Line(pLayer))->Set(&a, &b, 0, 1);
    Add(kernel, new CDR2D_Line(pLayer))->Set(&a, &c, 0, 1);
    DxfDrawing back;
    ASSERT_EQ(ReadDxfDrawing(DrawingToDxf(kernel), back), DxfReadResult::ok);
    EXPECT_EQ(back.entities.size(), 1u);
    EXPECT_EQ(back.layers[0].name, "LAYER1") << "an empty name gets one";
}

// A hidden layer is written off, and the header's extents are those of what is drawn, as an independent
// reader finds them: the guide's frame spans 10..422 x 16..284, an arc rises above it to 300.
TEST(DrawingToDxf, HiddenLayersAreOffAndTheExtentsAreThoseOfTheEntities)
{
    CDR2D_Kernel kernel;
    auto* pOutline = new CDR2D_Layer(1, "外形", RGB(0, 0, 0));
    auto* pGuide = new CDR2D_Layer(2, "バルーンガイド", RGB(255, 0, 0));
    // This is a draw layer that is switched off, despite its name. Unlike the layers added with
    // AddGuideLayer it is written, and its entities count for the extents.
    pGuide->SetVisible(0);
    kernel.AddDrawLayer(pOutline, 1);
    kernel.AddDrawLayer(pGuide, 1);
    const Geo2dPoint corners[4] = {P(10, 16), P(422, 16), P(422, 284), P(10, 284)};
    // The remainder joins the last corner to the first, which closes the frame.
    for (int i = 0; i < 4; ++i) Add(kernel, new CDR2D_Line(pGuide))->Set(&corners[i], &corners[(i + 1) % 4], 0, 1);
    // The arc has radius 50 and runs counter-clockwise from (250, 250) over the top to (150, 250),
    // so its highest point is y = 250 + 50 = 300, although neither end is above 250. Extents taken
    // from the end points alone would stop at the frame's 284.
    const Geo2dPoint centre = P(200, 250), right = P(250, 250), left = P(150, 250), at = P(100, 100);
    Add(kernel, new CDR2D_Arc(pOutline))->Set(&centre, &right, &left, 0, 1);
    // The text starts at (100, 100), well inside the frame, so the size of its letters has no part
    // in the expected extents.
    Add(kernel, new CDR2D_Text(pOutline))->Set("山田家之墓", 10, 10, 0, 0, 0, 0, 0, &at, "ＭＳ 明朝");
    const std::string dxf = DrawingToDxf(kernel);
    EXPECT_NE(dxf.find("  9\n$EXTMIN\n 10\n10.000000\n 20\n16.000000\n"), std::string::npos);
    EXPECT_NE(dxf.find("  9\n$EXTMAX\n 10\n422.000000\n 20\n300.000000\n"), std::string::npos);
    // Red is colour 1. DXF marks a layer that is off by a negative colour number, so it becomes
    // -1.
    EXPECT_NE(dxf.find("LAYER\n  2\n" + Cp932FromUtf8("バルーンガイド") + "\n 70\n    64\n 62\n    -1\n"), std::string::npos);

    const std::string path = "/tmp/drawing-dxf-hidden-" + std::to_string(getpid()) + ".dxf";
    ASSERT_TRUE(WriteBeside(path, dxf));
    // The box is worked out by the reader from the lines and the arc, then printed beside the
    // header's values in the same format, so that one search can compare both. Texts are left out
    // of the query because their width depends on the font.
    const EzdxfReport report = RunEzdxf(path, "from ezdxf import bbox\n"
                                              "print('off', sorted(l.dxf.name for l in doc.layers if l.is_off()))\n"
                                              "print('on', sorted(l.dxf.name for l in doc.layers if l.is_on()))\n"
                                              "box = bbox.extents(doc.modelspace().query('LINE ARC'))\n"
                                              "print('drawn %.3f %.3f %.3f %.3f' % (box.extmin.x, box.extmin.y, "
                                              "box.extmax.x, box.extmax.y))\n"
                                              "lo, hi = doc.header['$EXTMIN'], doc.header['$EXTMAX']\n"
                                              "print('header %.3f %.3f %.3f %.3f' % (lo[0], lo[1], hi[0], hi[1]))");
    std::remove(path.c_str());
    if (!report.readerFound) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_NE(report.output.find("errors 0\n"), std::string::npos) << report.output;
    EXPECT_NE(report.output.find("off ['バルーンガイド']\n"), std::string::npos) << report.output;
    EXPECT_NE(report.output.find("on ['0', 'Defpoints', '外形']\n"), std::string::npos)   // the reader's own two
        << report.output;
    EXPECT_NE(report.output.find("drawn 10.000 16.000 422.000 300.000\nheader 10.000 16.000 422.000 300.000\n"),
              std::string::npos)
        << report.output;
}

// ---- DXF files made elsewhere

std::string Header(const char* version, const char* codePage = nullptr)
{
    // The group codes are written without padding here, unlike those of DrawingToDxf, so the
    // reader has to accept both. Without a code page the file has no $DWGCODEPAGE entry.
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + std::string(version) + "\n";
    if (codePage) text += "9\n$DWGCODEPAGE\n3\n" + std::string(codePage) + "\n";
    return text + "0\nENDSEC\n";
}

std::string Layers(std::initializer_list<const char*> names)
{
    // Colours count up from 1 in the order of the names, so the second layer has colour 2. The
    // names go in as raw bytes: a Japanese one must be passed in the encoding that the file is to
    // have.
    std::string text = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    int colour = 1;
    for (const char* name : names) text += "0\nLAYER\n2\n" + std::string(name) + "\n70\n0\n62\n" + std::to_string(colour++) + "\n";
    return text + "0\nENDTAB\n0\nENDSEC\n";
}

std::string Section(const char* name, const std::string& body)
{
    // The body must consist of whole pairs and end with a line break, or the ENDSEC after it would
    // be read as part of its last value.
    return "0\nSECTION\n2\n" + std::string(name) + "\n" + body + "0\nENDSEC\n";
}

// An open polyline through (0, 0), (10, 0) and (10, 10). The bulge in group 42 follows the first
// vertex and belongs to the segment that starts there, so the result is one half circle and one
// straight line.
const std::string kLwBulged = "0\nLWPOLYLINE\n8\nB\n90\n3\n70\n0\n10\n0\n20\n0\n42\n1\n10\n10\n20\n0\n10\n10\n20\n10\n";
// Degree 3 with 4 control points needs 4 + 3 + 1 = 8 knots. Four zeros and four ones make it a
// single cubic piece from (0, 0) to (4, 0).
const std::string kSpline =
    "0\nSPLINE\n8\nB\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
    "10\n0\n20\n0\n10\n1\n20\n2\n10\n3\n20\n2\n10\n4\n20\n0\n";
// The braces and \L are formatting that must not show up in the text, and \P starts a new
// paragraph. One MTEXT therefore becomes two texts, "first" and "second".
const std::string kMtext = "0\nMTEXT\n8\nA\n10\n5\n20\n5\n40\n2\n1\n{\\Lfirst}\\Psecond\n";
// Both members lie on layer "0", which in a block means the layer of the INSERT that uses it.
const std::string kBlock = "0\nBLOCK\n2\nBOX\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n0\nENDBLK\n";
const std::string kInsert = "0\nINSERT\n8\nA\n2\nBOX\n10\n100\n20\n0\n41\n2\n42\n2\n";

TEST(ReadDxfDrawing, ReadsKindsAndCountsOfRelease12And2000)
{
    // The same content in the forms of two releases. In release 12 the vertices are records of
    // their own up to SEQEND and still count as one polyline. The 3DSOLID in the second file has
    // no entry in the expected kinds: it is passed over without making the file unreadable.
    struct Case {
        const char* what;
        std::string file;
        std::map<DxfEntityKind, int> kinds;
    } cases[] = {
        {"R12 2D polyline with a bulge, SPLINE, TEXT, INSERT",
         Header("AC1009", "ANSI_932") + Layers({"A", "B"}) + Section("BLOCKS", kBlock) +
             Section("ENTITIES", "0\nPOLYLINE\n8\nB\n66\n1\n70\n0\n0\nVERTEX\n8\nB\n10\n0\n20\n0\n42\n1\n0\nVERTEX\n8\nB\n10\n10\n20\n0\n0\nSEQEND\n" +
                                     kSpline + "0\nTEXT\n8\nA\n10\n1\n20\n2\n40\n3\n1\n" + Cp932FromUtf8("墓石") + "\n" + kInsert),
         {{DxfEntityKind::polyline, 1}, {DxfEntityKind::spline, 1}, {DxfEntityKind::text, 1},
          {DxfEntityKind::line, 1}, {DxfEntityKind::circle, 1}}},
        {"R2000 LWPOLYLINE with a bulge, SPLINE, MTEXT of two paragraphs, INSERT",
         Header("AC1015", "ANSI_1252") + Layers({"A", "B"}) + Section("BLOCKS", kBlock) +
             Section("ENTITIES", kLwBulged + kSpline + kMtext + kInsert + "0\n3DSOLID\n8\nA\n"),
         {{DxfEntityKind::polyline, 1}, {DxfEntityKind::spline, 1}, {DxfEntityKind::text, 2},
          {DxfEntityKind::line, 1}, {DxfEntityKind::circle, 1}}},
    };
    for (const Case& c : cases) {
        DxfDrawing drawing;
        ASSERT_EQ(ReadDxfDrawing(c.file, drawing), DxfReadResult::ok) << c.what;
        EXPECT_EQ(Kinds(drawing), c.kinds) << c.what;
        ASSERT_EQ(drawing.layers.size(), 2u) << c.what;   // the blocks' "0" takes the reference's layer
        EXPECT_EQ(drawing.layers[0].name, "A");
        EXPECT_EQ(drawing.layers[1].colour, 2);
        for (const DxfDrawingEntity& e : drawing.entities) {
            if (e.kind == DxfEntityKind::circle) {
                // The block's circle scaled by 2 about its base moved to (100, 0); on the reference's layer.
                EXPECT_NEAR(e.centre.x, 100, 1e-9) << c.what;
                EXPECT_NEAR(e.radius, 2, 1e-9) << c.what;
                EXPECT_EQ(drawing.layers[e.layer].name, "A") << c.what;
            }
            if (e.kind == DxfEntityKind::polyline) {
                // A bulge is kept at the index of the vertex where its segment starts, so the one
                // given with the first vertex is at 0.
                ASSERT_GE(e.bulges.size(), 1u);
                EXPECT_DOUBLE_EQ(e.bulges[0], 1.0) << c.what;
            }
        }
    }
    DxfDrawing drawing;
    // This file has no layer table, although the MTEXT names layer A: a layer that is used without
    // being declared does not stop the reading.
    ASSERT_EQ(ReadDxfDrawing(Header("AC1015") + Section("ENTITIES", kMtext), drawing), DxfReadResult::ok);
    ASSERT_EQ(drawing.entities.size(), 2u);
    EXPECT_EQ(drawing.entities[0].text, "first");
    EXPECT_EQ(drawing.entities[1].text, "second");
    // Paragraphs are placed 5/3 of the text height apart, here 2 * 5 / 3 = 3.33 units, with the
    // first one above the second.
    EXPECT_NEAR(drawing.entities[0].points[0].y - drawing.entities[1].points[0].y, 2 * 5.0 / 3.0, 1e-9);
}

TEST(ReadDxfDrawing, RefusesBrokenValuesCountsAndNesting)
{
    // The block holds an INSERT of itself, so unfolding it would never end. It has to be refused
    // as unreadable.
    const std::string selfBlock = "0\nBLOCK\n2\nLOOP\n10\n0\n20\n0\n0\nINSERT\n8\n0\n2\nLOOP\n10\n1\n20\n0\n0\nENDBLK\n";
    // Values must parse to their last character, so "1x" fails as a whole and is not taken as 1.
    // The last two files, which have no $ACADVER entry, get the result version as release 10 does.
    struct Case {
        const char* what;
        std::string file;
        DxfReadResult result;
    } cases[] = {
        {"a coordinate that does not parse", Header("AC1009") + Section("ENTITIES", "0\nLINE\n8\n0\n10\n1x\n20\n0\n11\n1\n21\n1\n"),
         DxfReadResult::unreadable},
        {"a coordinate that is not finite", Header("AC1009") + Section("ENTITIES", "0\nLINE\n8\n0\n10\ninf\n20\n0\n11\n1\n21\n1\n"),
         DxfReadResult::unreadable},
        {"a flag that is not an integer", Header("AC1009") + Section("ENTITIES", "0\nLWPOLYLINE\n8\n0\n70\n0.5\n"),
         DxfReadResult::unreadable},
        {"a vertex count that does not match", Header("AC1015") + Section("ENTITIES", "0\nLWPOLYLINE\n8\n0\n90\n5\n10\n0\n20\n0\n10\n1\n20\n1\n"),
         DxfReadResult::unreadable},
        {"x without y", Header("AC1015") + Section("ENTITIES", "0\nLWPOLYLINE\n8\n0\n10\n0\n20\n0\n10\n1\n"),
         DxfReadResult::unreadable},
        {"a block that inserts itself", Header("AC1009") + Section("BLOCKS", selfBlock) + Section("ENTITIES", "0\nINSERT\n8\n0\n2\nLOOP\n"),
         DxfReadResult::unreadable},
        {"release 10", Header("AC1006") + Section("ENTITIES", ""), DxfReadResult::version},
        {"binary", "AutoCAD Binary DXF\r\n\x1a", DxfReadResult::version},
        {"no DXF", "AC1032 something", DxfReadResult::version},
    };
    for (const Case& c : cases) {
        DxfDrawing drawing;
        EXPECT_EQ(ReadDxfDrawing(c.file, drawing), c.result) << c.what;
        // A refused file leaves no entities in the drawing, so a caller never meets half of a
        // file.
        EXPECT_TRUE(drawing.entities.empty()) << c.what;
    }
}

TEST(DxfToDrawing, MakesLayersInOrderAndBulgesAsArcs)
{
    DxfDrawing drawing;
    // The header names no code page, yet the CP932 bytes of the first layer's name must come out
    // as readable Japanese. The pointer from c_str() stays valid because Layers copies the name
    // before the statement ends.
    ASSERT_EQ(ReadDxfDrawing(Header("AC1015") + Layers({Cp932FromUtf8("外形").c_str(), "B"}) + Section("ENTITIES", kLwBulged + kSpline), drawing),
              DxfReadResult::ok);
    CDR2D_Kernel kernel;
    const DxfToDrawingCounts counts = DxfToDrawing(drawing, kernel);
    ASSERT_EQ(kernel.GetDrawLayers().size(), 2u);
    EXPECT_EQ(kernel.GetDrawLayers()[0]->GetNumber(), 1);
    EXPECT_EQ(kernel.GetDrawLayers()[0]->GetName(), "外形");
    EXPECT_EQ(kernel.GetDrawLayers()[1]->GetNumber(), 2);
    // The polyline gives a line and an arc, one for each segment, and the spline gives one curve.
    EXPECT_EQ(counts.made, 3);
    std::map<int, int> types;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) ++types[pEntity->GetType()];
    EXPECT_EQ(types, (std::map<int, int>{{DR2D_TYPE_LINE, 1}, {DR2D_TYPE_ARC, 1}, {DR2D_TYPE_CURVE, 1}}));
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (pEntity->GetType() == DR2D_TYPE_ARC) {
            // Bulge 1 from (0, 0) to (10, 0): a half turn counter-clockwise about (5, 0), below the chord.
            auto* pArc = static_cast<CDR2D_Arc*>(pEntity);
            Geo2dPoint centre, middle;
            pArc->GetCenter(&centre);
            EXPECT_NEAR(centre.x, 5, 1e-9);
            EXPECT_NEAR(pArc->GetRadius(), 5, 1e-9);
            ASSERT_TRUE(pArc->GetMidPoint(&middle));
            EXPECT_NEAR(middle.y, -5, 1e-6);
        }
}

// ---- how a drawing read from DXF is drawn

// A picture of the drawing at `zoom` pixels a unit, y up, the drawing's origin at pixel (10, height - 10).
struct Picture {
    // For 400 x 60 pixels at zoom 4 the view is 100 x 15 units, centred on (47.5, 5). The origin
    // then falls at x = 200 - 47.5 * 4 = 10 and y = 30 + 5 * 4 = 50, that is height - 10. The
    // transform is updated last, once both sizes and the centre are set.
    Picture(int width, int height, double zoom) : width(width), height(height)
    {
        dc.CreateMemoryDC(width, height);
        list.SetViewportSize(width, height);
        list.SetVisibleSize(width / zoom, height / zoom);
        list.SetCenter((width / 2.0 - 10) / zoom, (height / 2.0 - 10) / zoom);
        list.UpdateTransform();
    }
    void Draw(CDR2D_Entity& entity)
    {
        entity.AddToDisplayList(&list);
        entity.Draw(&dc, &list, 0, 1.0);
    }
    // Every pixel that is not pure white counts, so blended edge pixels are ink too. This relies
    // on an empty picture being white.
    bool Inked(int x, int y) const { return dc.GetPixel(x, y) != RGB(255, 255, 255); }
    std::vector<COLORREF> Pixels() const
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
    int width, height;
    CDC dc;
    CDR2D_DisplayList list;
};

// The entities keep the kernel's order, which lets a test pair them with its expected cases by
// index.
std::vector<CDR2D_Entity*> EntitiesOfType(const CDR2D_Kernel& kernel, int type)
{
    std::vector<CDR2D_Entity*> found;
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (pEntity->GetType() == type) found.push_back(pEntity);
    return found;
}

TEST(DxfToDrawing, TextsAreDrawnInTheFacesTheirStylesName)
{
    // The three ways a style can lead to a face: a font file with its folder in capitals, a face
    // name in the application data, and shape fonts that have no face of their own. The "@" before
    // the second name marks a font for vertical writing and has to be dropped.
    const std::string styles =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n"
        "0\nSTYLE\n2\nMincho\n70\n0\n3\nC:\\Windows\\Fonts\\MSMINCHO.TTC\n4\n\n"
        "0\nSTYLE\n2\nGOTHIC\n70\n0\n3\nmsgothic.ttc\n4\n\n1001\nACAD\n1000\n" + Cp932FromUtf8("@ＭＳ ゴシック") + "\n"
        "0\nSTYLE\n2\nSTANDARD\n70\n0\n3\ntxt\n4\nbigfont.shx\n0\nENDTAB\n0\nENDSEC\n";
    // The texts spell the style names in another case than the table does, so names must match
    // regardless of case. The third text has no group 7 and so falls to the STANDARD style.
    const std::string entities =
        "0\nTEXT\n8\n0\n7\nMINCHO\n10\n0\n20\n0\n40\n10\n1\n" + Cp932FromUtf8("山田家之墓") + "\n"
        "0\nMTEXT\n8\n0\n7\nGothic\n10\n0\n20\n0\n40\n10\n1\n" + Cp932FromUtf8("墓石 山田家") + "\n"
        "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n10\n1\n" + Cp932FromUtf8("山田") + "\n";
    DxfDrawing drawing;
    ASSERT_EQ(ReadDxfDrawing(Header("AC1015", "ANSI_932") + styles + Section("ENTITIES", entities), drawing),
              DxfReadResult::ok);
    CDR2D_Kernel kernel;
    DxfToDrawing(drawing, kernel);
    const std::vector<CDR2D_Entity*> texts = EntitiesOfType(kernel, DR2D_TYPE_TEXT);
    struct Case {
        const char* text;
        const char* face;
    } cases[] = {
        {"山田家之墓", "ＭＳ 明朝"},     // by its font file
        {"墓石 山田家", "ＭＳ ゴシック"},  // by its application data, horizontal as the text is
        {"山田", "ＭＳ 明朝"},           // a shape font: the face of new texts
    };
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < texts.size(); ++i) {
        auto& text = static_cast<CDR2D_Text&>(*texts[i]);
        const Case& c = cases[i];
        EXPECT_EQ(*text.GetString(), c.text);
        EXPECT_EQ(text.GetFontFace(), c.face) << c.text;
        // The text as drawn against the same text in the face, and in the stroke font, which without its
        // file draws an empty box a character.
        const auto drawn = [&text](const CString& face) {
            // The copy takes its layer, string, sizes, angle and origin from the text, so a
            // difference in the pixels can come from the face alone.
            Picture picture(400, 60, 4);
            CDR2D_Text same(text.GetLayer());
            same.Set(*text.GetString(), text.GetCharHeight(), text.GetCharWidth(), text.GetCharSpacing(),
                     text.GetAngle(), 0, 0, 0, text.GetOrigin(), face);
            picture.Draw(same);
            return picture.Pixels();
        };
        Picture picture(400, 60, 4);
        picture.Draw(text);
        const std::vector<COLORREF> pixels = picture.Pixels();
        // Two blank pictures would be equal as well, so a fair amount of black is required before
        // the comparison means anything.
        EXPECT_GT(std::count(pixels.begin(), pixels.end(), RGB(0, 0, 0)), 200) << c.text;
        // Compared inside EXPECT_TRUE, so that a failure does not print the 24,000 pixels of each
        // picture.
        EXPECT_TRUE(pixels == drawn(c.face)) << c.text << " is drawn as in " << c.face;
        EXPECT_FALSE(pixels == drawn(CDR2D_Text::kStrokeFontFace)) << c.text << " is drawn as boxes";
    }
}

// The program's 3D display divides curves within 3.03 units; a drawing's curves keep to its own tolerance.
TEST(DxfToDrawing, ASplineIsDrawnAlongItsCurve)
{
    // The tolerance is one value shared by the whole program. It is set to the coarse 3D value to
    // show that drawing the curve does not depend on it, and put back once the picture is drawn.
    const double threeDTolerance = CPolyline::divisionTolerance;
    CPolyline::divisionTolerance = 3.03;
    // Degree 3 with 9 control points needs 9 + 3 + 1 = 13 knots. The control points swing between
    // -2.5 and 2.5 every 12.5 units, so the curve has many shallow crests that a coarse division
    // would cut off.
    std::string spline = "0\nSPLINE\n8\n0\n71\n3\n72\n13\n73\n9\n";
    for (const char* knot : {"0", "0", "0", "0", "1", "2", "3", "4", "5", "6", "6", "6", "6"})
        spline += "40\n" + std::string(knot) + "\n";
    for (int i = 0; i < 9; ++i)
        spline += "10\n" + std::to_string(i * 12.5) + "\n20\n" + (i % 2 ? "2.5" : "-2.5") + "\n";
    DxfDrawing drawing;
    ASSERT_EQ(ReadDxfDrawing(Header("AC1015") + Section("ENTITIES", spline), drawing), DxfReadResult::ok);
    ASSERT_EQ(drawing.entities.size(), 1u);
    CDR2D_Kernel kernel;
    DxfToDrawing(drawing, kernel);
    const std::vector<CDR2D_Entity*> curves = EntitiesOfType(kernel, DR2D_TYPE_CURVE);
    ASSERT_EQ(curves.size(), 1u);
    // The spline is 100 units long, which is 400 pixels at zoom 4. With the 10 pixels to the left
    // of the origin it fits into the width of 420.
    Picture picture(420, 60, 4);
    picture.Draw(*curves[0]);
    CPolyline::divisionTolerance = threeDTolerance;
    // Every point along the spline has ink within two pixels (half a unit); the chords of a division within
    // 3.03 units pass its crests 1.6 units (6 pixels) away.
    int missed = 0;
    // Misses are counted and checked once at the end, so a wrong curve gives one message with its
    // extent and not one for each point.
    for (const DxfPoint& p : drawing.entities[0].points) {
        const POINT at = picture.list.WorldToScreen(CDR2D_DisplayPoint(p.x, p.y));
        bool near = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) near = near || picture.Inked(at.x + dx, at.y + dy);
        missed += near ? 0 : 1;
    }
    EXPECT_EQ(missed, 0) << "of " << drawing.entities[0].points.size() << " points along the spline";
}

// ---- the programs

int RunProgram(const std::vector<std::string>& arguments)
{
    // Each argument is put in single quotes, where the shell leaves every character alone. A
    // single quote itself has to close the quotes, be escaped and open them again: a'b becomes
    // 'a'\''b'.
    std::string command;
    for (const std::string& argument : arguments) {
        std::string quoted = "'";
        for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += quoted + "' ";
    }
    command += "2>/dev/null";
    const int status = std::system(command.c_str());
    // A program that was ended by a signal gives -1, which no exit status from 0 to 255 can be
    // mistaken for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Folder {
    Folder()
    {
        // mkdtemp writes the unique name into this array, so it cannot be a string constant.
        char pattern[] = "/tmp/dxfconv-XXXXXX";
        path = mkdtemp(pattern);
        // The space, semicolon, dollar sign and double quote are there on purpose: the programs
        // must cope with such characters in their paths.
        path += "/a b;$x\"";
        std::filesystem::create_directories(path);
    }
    // path is the inner folder, so its parent, the one made by mkdtemp, is removed together with
    // everything in it.
    ~Folder() { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

void WriteText(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the bytes as given. The stream is a temporary, so the file is closed by
    // the end of the statement and complete before a program reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Converters, RoundTripThroughBothProgramsKeepsKindsLayersAndText)
{
    SampleDrawing sample;
    Folder folder;
    CString message;
    // Written here in the compound form, while Dxf2Qdw writes the plain one. The round trip thus
    // reads both forms of the drawing file.
    ASSERT_NE(WriteQdwFile((folder / "x.qdw").c_str(), sample.kernel, QdwFileForm::compound, {}, message),
              QdwWriteResult::failed);
    ASSERT_EQ(RunProgram({QDW2DXF_PROGRAM, folder / "x.qdw", folder / "x.dxf"}), kQdw2DxfDone);
    ASSERT_EQ(RunProgram({DXF2QDW_PROGRAM, folder / "x.dxf", folder / "y.qdw", "NoMsg"}), kDxf2QdwDone);
    CDR2D_Kernel back;
    CString error;
    ASSERT_TRUE(ReadQdwFile((folder / "y.qdw").c_str(), back, error)) << error;
    std::map<int, int> types;
    CString text;
    for (CDR2D_Entity* pEntity : back.GetEntities()) {
        ++types[pEntity->GetType()];
        if (pEntity->GetType() == DR2D_TYPE_TEXT) text = *static_cast<CDR2D_Text*>(pEntity)->GetString();
    }
    // The ellipse comes back as the lines of its polyline.
    EXPECT_EQ(types[DR2D_TYPE_ARC], 2);
    // The circle comes back as an arc of a full turn, which makes two arcs with the quarter turn.
    // More than two lines means the ellipse's pieces are there beside the two from the group.
    EXPECT_EQ(types[DR2D_TYPE_TEXT], 1);
    EXPECT_GT(types[DR2D_TYPE_LINE], 2);
    EXPECT_EQ(text, "墓石");
    ASSERT_EQ(back.GetDrawLayers().size(), 2u);
    EXPECT_EQ(back.GetDrawLayers()[1]->GetName(), "レイヤ_2");
}

TEST(Converters, ExitCodesAndTargetsLeftAsTheyWere)
{
    Folder folder;
    // The targets hold the word "old", so a run that fails must leave exactly that behind.
    WriteText(folder / "old.dxf", "old");
    WriteText(folder / "old.qdw", "old");
    WriteText(folder / "broken.dxf", Header("AC1009") + Section("ENTITIES", "0\nLINE\n10\nx\n"));
    WriteText(folder / "r10.dxf", Header("AC1006"));
    WriteText(folder / "a.dwg", "AC1032");
    // Binary DXF has no readable release and gives "unsupported", while release 10 is recognised
    // and gives the code for a wrong version.
    WriteText(folder / "bin.dxf", "AutoCAD Binary DXF\r\n\x1a");
    WriteText(folder / "not.qdw", "not a drawing");
    // This file has to be a good one: Dxf2Qdw looks at the target's folder only after the source
    // has been read, so a broken source would hide the missing folder.
    WriteText(folder / "ok.dxf", Header("AC1009") + Section("ENTITIES", "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"));
    WriteText(folder / "blocks.dxf", DoublingBlocksDxf());
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int code;
        // The file that must still hold "old" after the run, or empty where there is no such file
        // to compare. The DWG and PIW targets are refused by their extension before the source is
        // opened, so the bad drawing given with them does not matter.
        std::string untouched;
    } cases[] = {
        {"a damaged DXF", {DXF2QDW_PROGRAM, folder / "broken.dxf", folder / "old.qdw", "NoMsg"}, kDxf2QdwUnreadable, folder / "old.qdw"},
        {"blocks past the bounds", {DXF2QDW_PROGRAM, folder / "blocks.dxf", folder / "old.qdw", "NoMsg"}, kDxf2QdwTooLarge, folder / "old.qdw"},
        {"release 10", {DXF2QDW_PROGRAM, folder / "r10.dxf", folder / "old.qdw", "NoMsg"}, kDxf2QdwVersion, folder / "old.qdw"},
        {"a DWG", {DXF2QDW_PROGRAM, folder / "a.dwg", folder / "old.qdw", "NoMsg"}, kDxf2QdwUnsupported, folder / "old.qdw"},
        {"binary DXF", {DXF2QDW_PROGRAM, folder / "bin.dxf", folder / "old.qdw", "NoMsg"}, kDxf2QdwUnsupported, folder / "old.qdw"},
        {"a missing source", {DXF2QDW_PROGRAM, folder / "none.dxf", folder / "old.qdw"}, kDxf2QdwUnopened, folder / "old.qdw"},
        {"no target folder", {DXF2QDW_PROGRAM, folder / "ok.dxf", folder / "none/x.qdw"}, kDxf2QdwBadPath, ""},
        {"an unreadable drawing", {QDW2DXF_PROGRAM, folder / "not.qdw", folder / "old.dxf"}, kQdw2DxfUnreadable, folder / "old.dxf"},
        {"a DWG target", {QDW2DXF_PROGRAM, folder / "not.qdw", folder / "old.dwg"}, kQdw2DxfUnsupported, ""},
        {"a PIW target", {QDW2DXF_PROGRAM, folder / "not.qdw", folder / "old.piw"}, kQdw2DxfUnsupported, ""},
    };
    for (const Case& c : cases) {
        // Dxf2Qdw turns its code into an exit status with ExitStatusOf, so the status is turned
        // back before comparing. The cases of Qdw2Dxf pass through the same call, which must leave
        // their codes as they are.
        EXPECT_EQ(Dxf2QdwCodeOfStatus(RunProgram(c.arguments)), c.code) << c.what;
        if (!c.untouched.empty()) {
            std::ifstream in(c.untouched);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(content, "old") << c.what;
        }
    }
    // The nine files are those written at the start of the test. A file begun beside a target and
    // not cleared away after a failure would raise the number, so a new input file here needs a
    // new count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), std::filesystem::directory_iterator()), 9)
        << "no partial files are left";
}

}  // namespace
