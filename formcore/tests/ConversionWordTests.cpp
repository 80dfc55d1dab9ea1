/*
 * Runs the words that turn an edge or face into another geometry kind, and those that turn it
 * back, on bodies built by command text. The kind code is read before and after through the kit,
 * and the shape is measured beside it: sampled points for edges, area for faces. A conversion
 * passes only if the code changes as listed while the measure holds. Refusals are covered too,
 * where a failed text must leave its elements as they were.
 */
#include "CustomWordSession.h"
#include "ShellMeasures.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitGeometry.h"

#include <cmath>

namespace {

// The helpers are static and pass kit numbers around. The finders return 0 for "none", which
// cannot clash with an element because their searches start at 1, so a test asserts on 0 before it
// puts the number into an id.
class ConversionWordTest : public CustomWordSession {
protected:
    // A cylinder of radius 50 and height 200 on a frame of its own; its body.
    static int CylinderBody()
    {
        const int body = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #r{50} #l{200} #j{4} $Cylind $pop;");
        return body;
    }

    // A quarter arc of radius 20 as a wire of its own in a new body; the body.
    static int ArcBody()
    {
        const int body = BodyOnFrame();
        AddArc(body);
        return body;
    }
    // Adds the arc about the origin in the z = 0 plane, from (20,0,0) to (0,20,0), to a body that
    // may already hold other geometry. The straight-edge test relies on this to set an arc beside
    // a block.
    static void AddArc(int body)
    {
        dbCurve c{};
        // The data block has to exist before the cast below writes the arc into it. It belongs to
        // this function, which releases it with cv_FreeCurve once the edge is made.
        cv_MallocCurve(&c, dbCurveArc);
        *static_cast<dbCvArc*>(c.data) = dbCvArc{20, {0, 0, 0}, {0, 0, 1}, {20, 0, 0}, {0, 20, 0}};
        c.bound = 1;
        int edge = 0, first = 0, last = 0, loop = 0;
        prMevvl(body, &edge, &first, &last, &loop, &c);
        cv_FreeCurve(&c);
    }

    static int FirstEdgeOfKind(int body, int kind)
    {
        // Numbers run from 1 up to and including the count, and a number in that range need not be
        // a live element, hence the status test before the kind is compared.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e)
            if (rbEStatus(body, e) == 1 && rbEType(body, e) == kind)
                return e;
        return 0;
    }
    // The class test for 4 keeps inner loops out, which the session's IsInner knows by class 1, so
    // the result stands for a face and not for a hole in it.
    static int FirstFaceOfKind(int body, int kind)
    {
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            if (rbLStatus(body, l) == 1 && rbLGCType(body, l) == 4 && rbLType(body, l) == kind)
                return l;
        return 0;
    }

    // Samples the edge at parameters 0, 0.5 and 1 and stores x, y, z for each, so p[3] to p[5] are
    // the middle point. Comparing two samples also checks the parametrisation: an edge of the same
    // shape whose middle parameter moved along it would differ there.
    static std::array<double, 9> Positions(int body, int edge)
    {
        std::array<double, 9> p{};
        for (int i = 0; i < 3; ++i)
            raEParamPosition(body, edge, 0.5 * i, p.data() + 3 * i);
        return p;
    }

};

TEST_F(ConversionWordTest, EachModeGivesItsKindAndTheShapeStays)
{
    enum Element { kBlockEdge, kCylinderArc, kBlockFace, kCylinderFace };
    const struct {
        const char* word;
        Element element;
        // Entry mode - 1 is the expected code. For $ConvArc, modes 1 to 3 give 64 and mode 4 gives
        // 96.
        int kinds[4];  // after modes 1 to 4
    } cases[] = {
        {"$ConvLine", kBlockEdge, {48, 64, 80, 96}},
        {"$ConvArc", kCylinderArc, {64, 64, 64, 96}},
        {"$ConvPlane", kBlockFace, {80, 96, 176, 192}},
        {"$ConvQuad", kCylinderFace, {96, 96, 96, 192}},
    };
    for (const auto& c : cases) {
        for (int mode = 1; mode <= 4; ++mode) {
            SCOPED_TRACE(std::string(c.word) + " mode " + std::to_string(mode));
            const bool cylinder = c.element == kCylinderArc || c.element == kCylinderFace;
            // A new body for each mode, so that every conversion starts from the analytic kind and
            // not from the result of the mode before. kCylinderArc sets both flags and so gets the
            // arc wire and kind 32; kCylinderFace sets only the first and gets the solid cylinder
            // and kind 48.
            const int body = c.element == kCylinderArc ? ArcBody() : cylinder ? CylinderBody() : BlockBody();
            const bool edge = c.element == kBlockEdge || c.element == kCylinderArc;
            const int element = edge ? FirstEdgeOfKind(body, cylinder ? 32 : 16) : FirstFaceOfKind(body, cylinder ? 48 : 16);
            ASSERT_NE(element, 0);
            const std::string id = edge ? Id("E", "EID", {body, element}) : LoopId(body, element);
            if (edge) {
                // Edges are compared point by point, which needs the sample from before the word
                // runs, because the word changes the element in place under the same number.
                const auto before = Positions(body, element);
                Do("[ " + id + " ] #m{" + std::to_string(mode) + "} " + c.word + ";");
                EXPECT_EQ(rbEType(body, element), c.kinds[mode - 1]);
                const auto after = Positions(body, element);
                for (int i = 0; i < 9; ++i)
                    EXPECT_NEAR(after[i], before[i], 1e-6) << i;
            } else {
                const double before = FaceArea(body, element);
                Do("[ " + id + " ] #m{" + std::to_string(mode) + "} " + c.word + ";");
                EXPECT_EQ(rbLType(body, element), c.kinds[mode - 1]);
                // The tolerance is relative, a millionth of the area, since the block and cylinder
                // faces differ in size.
                EXPECT_NEAR(FaceArea(body, element), before, before * 1e-6);
            }
        }
    }
}

TEST_F(ConversionWordTest, AttachedGeometryGivesTheAnalyticKindBackAndAFailureStaysWithItsElement)
{
    const int body = BlockBody();
    const int face = FirstFaceOfKind(body, 16);
    Do("[ " + LoopId(body, face) + " ] #m{1} $ConvPlane;");
    // Without this stop the check for 16 below would also pass if $ConvPlane had done nothing.
    ASSERT_EQ(rbLType(body, face), 80);
    Do("[ " + LoopId(body, face) + " ] $AddPlane;");
    EXPECT_EQ(rbLType(body, face), 16);

    const int wires = ArcBody();
    const int arc = FirstEdgeOfKind(wires, 32);
    Do("[ " + Id("E", "EID", {wires, arc}) + " ] #m{4} $ConvArc;");
    ASSERT_EQ(rbEType(wires, arc), 96);
    Do("[ " + Id("E", "EID", {wires, arc}) + " ] $AddArc;");
    EXPECT_EQ(rbEType(wires, arc), 32);

    // A line is no arc: the word passes over it, so that it can run over all the edges of a body, and the line stays.
    const int line = FirstEdgeOfKind(body, 16);
    dbErrCode = 0;
    Do("[ " + Id("E", "EID", {body, line}) + " ] $AddArc;");
    EXPECT_EQ(rbEType(body, line), 16);
    Do(BodyId(body) + " $B2E $AddArc;");
    EXPECT_EQ(rbEType(body, line), 16);
}

TEST_F(ConversionWordTest, FreeFormFacesTakeTheAnalyticSurfaceTheyAre)
{
    const struct {
        const char* solid;  // empty: the stone block
        // The kind does three jobs: it finds the face on the new solid, it selects the converting
        // word (16 takes $ConvPlane, the others $ConvQuad), and it is the code expected at the
        // end.
        int kind;           // the analytic kind, converted first and given back
        int freeForm;       // the $ConvPlane / $ConvQuad mode 4 kind
    } cases[] = {
        {"", 16, 192},
        {"#c{Coord[0,0,0]} #r{50} #l{200} #j{4} $Cylind", 48, 192},
        {"#c{Coord[0,0,0]} #r{50} #r{20} #l{100} #j{4} $Cone3", 64, 192},
        {"#c{Coord[0,0,0]} #r{50} $Sphere", 32, 192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        int body = 0;
        if (*c.solid) {
            body = BodyOnFrame();
            Do(std::string(c.solid) + " $pop;");
        } else {
            body = BlockBody();
        }
        const int face = FirstFaceOfKind(body, c.kind);
        ASSERT_NE(face, 0);
        const double area = FaceArea(body, face);
        Do("[ " + LoopId(body, face) + " ] #m{4} " + (c.kind == 16 ? "$ConvPlane;" : "$ConvQuad;"));
        ASSERT_EQ(rbLType(body, face), c.freeForm);
        // $AddQuad serves the planar row as well: that face goes from 16 to 192 by $ConvPlane and
        // must come back as 16, not as some general quadric.
        Do("[ " + LoopId(body, face) + " ] $AddQuad;");
        EXPECT_EQ(rbLType(body, face), c.kind);
        EXPECT_NEAR(FaceArea(body, face), area, area * 1e-6);
    }
}

// The kit gives a whole sphere no single rational Bezier patch: it refuses it with 3212, and the failed text takes
// back the whole list, the cylinder face converted after the sphere with it.
TEST_F(ConversionWordTest, AWholeSphereIsRefusedAsOnePatch)
{
    const int body = BodyOnFrame();
    Do("#c{Coord[0,0,0]} #r{50} $Sphere $pop;");
    // Centred 200 away with radius 50, the cylinder spans x 150 to 250 and stays clear of the
    // sphere, which ends at 50.
    Do("#c{Coord[200,0,0]} #r{50} #l{200} #j{4} $Cylind $pop;");
    const int sphere = FirstFaceOfKind(body, 32), cylinder = FirstFaceOfKind(body, 48);
    ASSERT_NE(sphere, 0);
    ASSERT_NE(cylinder, 0);
    const double area = FaceArea(body, sphere);
    // Mode 4 is left out because the test above converts a whole sphere with it. One body serves
    // all three modes, which works only while each refusal leaves the sphere at 32 and the
    // cylinder at 48.
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Fails("[ " + LoopId(body, sphere) + " " + LoopId(body, cylinder) + " ] #m{" + std::to_string(mode) +
                  "} $ConvQuad;",
              kErrSurfaceConversion);
        EXPECT_EQ(rbLType(body, sphere), 32);
        EXPECT_NEAR(FaceArea(body, sphere), area, area * 1e-9);
        EXPECT_EQ(rbLType(body, cylinder), 48);
    }
}

TEST_F(ConversionWordTest, StraightFreeFormEdgesBecomeLinesAndAnArcIsPassedOver)
{
    // Free-form edges of a block whose top face is a B-spline patch, and an arc beside it.
    const int block = BlockBody();
    const int top = FirstFaceOfKind(block, 16);
    Do("[ " + LoopId(block, top) + " ] #m{3} $ConvPlane;");
    ASSERT_EQ(rbLType(block, top), 176);
    // Collected before the arc is added, so that the list holds the block's own edges alone.
    std::vector<int> lines;
    for (int e = 1; e <= rbBEdgeNumber(block); ++e)
        lines.push_back(e);
    AddArc(block);
    const int arc = FirstEdgeOfKind(block, 32);
    ASSERT_NE(arc, 0);
    // Each mode converts two edges: mode 1 takes lines[0] and lines[4], mode 4 takes lines[3] and
    // lines[7]. The other edges of the block go into $AddLine as the face conversion left them.
    for (const int mode : {1, 2, 3, 4})
        for (const int line : {lines[mode - 1], lines[mode + 3]})
            Do("[ " + Id("E", "EID", {block, line}) + " ] #m{" + std::to_string(mode) + "} $ConvLine;");
    // Sampled after the conversions, so the comparison below is between the free-form edges and
    // the lines that replace them.
    std::vector<std::array<double, 9>> before;
    std::string list = "[";
    for (const int line : lines) {
        before.push_back(Positions(block, line));
        list += " " + Id("E", "EID", {block, line});
    }
    const double area = FaceArea(block, top);

    // All edges go through in one text, so a single edge that made the word fail would fail the
    // whole step.
    Do(list + " ] $AddLine;");
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("edge " + std::to_string(lines[i]));
        EXPECT_EQ(rbEType(block, lines[i]), 16);
        const auto after = Positions(block, lines[i]);
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(after[k], before[i][k], 1e-6) << k;
    }
    // Replacing the boundary edges must not touch the surface: the top face keeps its B-spline
    // kind and its area.
    EXPECT_EQ(rbLType(block, top), 176);
    EXPECT_NEAR(FaceArea(block, top), area, area * 1e-6);

    Do("[ " + Id("E", "EID", {block, arc}) + " ] $AddLine;");
    EXPECT_EQ(rbEType(block, arc), 32) << "an arc is passed over";
}

}  // namespace
