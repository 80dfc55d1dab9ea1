// Reading literal bodies into values: every type letter, element ids and their arities, malformed forms, and the
// planes and lines of elements named by a nested literal.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <Geom_Line.hxx>
#include <gp_Lin.hxx>

#include "KitFixture.h"
#include "Model.h"
#include "language/Lexer.h"
#include "language/Literals.h"

namespace {

using kit::lang::Kind;
using kit::lang::LiteralError;
using kit::lang::readLiteral;
using kit::lang::Value;

// Feeds a one-letter type code and a literal body to readLiteral, then checks the returned
// LiteralError and the Value it filled: the kind, and the field that goes with that kind. Plain
// cases sit in tables walked by one loop, so a new form is one more row, and describe rebuilds the
// literal for the failure message. The fixture further down builds a box with a moved frame and a
// seam, and its tests check the plane or line that an element literal nested under 'h' or 'd'
// yields. Those tests depend on the coordinate mode, the current model and the cleared dbErrCode
// that SetUp leaves behind.
constexpr double kTol = 1e-9;

// Takes a pointer so that a caller can pass a slice of Value::geometry: from 0 the origin or first
// point, from 3 the normal or second point, from 6 the x axis of a plane. The index goes into the
// message, so a failure names the component.
void expectNear(const double* actual, std::array<double, 3> expected, const std::string& what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], kTol) << what << " [" << i << "]";
}

// Puts letter and body back into literal form for failure messages: 'K' and "-1" give #K{-1}. The
// untyped form comes with letter 0, which is left out, as it would otherwise put a zero character
// into the text.
std::string describe(char letter, const std::string& body)
{
    return std::string("#") + (letter ? std::string(1, letter) : "") + "{" + body + "}";
}

using LiteralTest = KitTest;

// One table serves integers and reals: the expected value is a double, which holds a 32-bit
// integer exactly, so the two int limits compare without rounding.
TEST_F(LiteralTest, ReadsNumbers)
{
    struct Case {
        char letter;
        const char* body;
        Kind kind;
        double value;
    };
    // The rows fix the accepted spellings: a leading plus, blanks around the number, an exponent
    // in either case, and a point with digits on one side only. The 'K' rows reach both ends of
    // the 32-bit range; RefusesMalformedBodies takes the next number beyond each end.
    const Case cases[] = {
        {'m', "0", Kind::Mode, 0},
        {'K', "-1", Kind::Integer, -1},
        {'K', "+7", Kind::Integer, 7},
        {'K', " 12 ", Kind::Integer, 12},
        {'K', "2147483647", Kind::Integer, 2147483647.0},
        {'K', "-2147483648", Kind::Integer, -2147483648.0},
        {'j', "4", Kind::Count, 4},
        {'l', "12.500000", Kind::Length, 12.5},
        {'r', "3", Kind::Radius, 3},
        {'a', "180", Kind::Angle, 180},
        {'k', "0.01", Kind::Factor, 0.01},
        {'W', "-1e3", Kind::Real, -1000},
        {'W', ".5", Kind::Real, 0.5},
        {'W', "5.", Kind::Real, 5},
        {'l', "+2.25E-1", Kind::Length, 0.225},
        {'q', "0.000001", Kind::Tolerance, 0.000001},
    };
    for (const Case& c : cases) {
        Value v;
        ASSERT_EQ(readLiteral(c.letter, c.body, v), LiteralError::None) << describe(c.letter, c.body);
        EXPECT_EQ(v.kind, c.kind) << describe(c.letter, c.body);
        // The kind decides which field holds the number. The table thus also checks isIntegerKind
        // against the reader: if they disagreed about a kind, the field that was not filled would
        // be compared.
        const double read = kit::lang::isIntegerKind(v.kind) ? v.integer : v.real;
        EXPECT_DOUBLE_EQ(read, c.value) << describe(c.letter, c.body);
    }
}

// All these kinds share the nine doubles of geometry: a point or vector takes the first three, the
// two points of a line take six, and a plane takes origin, normal and x axis.
TEST_F(LiteralTest, ReadsCoordinatesPlanesAndLines)
{
    struct Case {
        char letter;
        const char* body;
        Kind kind;
        // Numbers that a row leaves out are zero, and the loop compares all nine, so a short row
        // also demands that the unused tail of v.geometry is zero.
        std::array<double, 9> geometry;
    };
    // 'u' divides by the length: [3,0,-4] has length 5 and gives (0.6, 0, -0.8), while 'v' takes a
    // zero vector as it is. In the first plane row the normal [0,0,2] becomes (0,0,1); the x axis
    // [1,0,1] then loses its part along the normal, (0,0,1), and (1,0,0) is left.
    const Case cases[] = {
        {'c', "Coord[1,2,3]", Kind::Coord, {1, 2, 3}},
        {'c', " Coord [ 1.5 , -2 ,3e1 ] ", Kind::Coord, {1.5, -2, 30}},
        {'v', "Coord[0,0,0]", Kind::Vector, {0, 0, 0}},
        {'u', "Coord[0.000000,5.000000,0]", Kind::UnitVector, {0, 1, 0}},
        {'u', "Coord[3,0,-4]", Kind::UnitVector, {0.6, 0, -0.8}},
        // The normal is normalised and the x axis made perpendicular to it.
        {'h', "Plane[[1,2,3],[0,0,2],[1,0,1]]", Kind::Plane, {1, 2, 3, 0, 0, 1, 1, 0, 0}},
        {'h', "Plane[ [0,0,0] , [0,0,1] , [1,0,0] ]", Kind::Plane, {0, 0, 0, 0, 0, 1, 1, 0, 0}},
        {'d', "Line[[0,0,0],[0,0,100]]", Kind::Line, {0, 0, 0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        Value v;
        ASSERT_EQ(readLiteral(c.letter, c.body, v), LiteralError::None) << describe(c.letter, c.body);
        EXPECT_EQ(v.kind, c.kind) << describe(c.letter, c.body);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(v.geometry[i], c.geometry[i], kTol) << describe(c.letter, c.body) << " [" << i << "]";
    }
}

TEST_F(LiteralTest, ReadsWorkPlanePoints)
{
    struct Case {
        const char* body;
        kit::lang::Point2d point;
    };
    // The letter after the pair sets relation: none gives 0, A 1, T 2 and P 3. A and T come with
    // an edge, P with a seam, and the field that does not apply stays 0. The short EID[3,4] is
    // expected as model 1, body 3, edge 4, and EID[2,3,4] as model 2 with the same body and edge.
    const Case cases[] = {
        {"XY[[1.5,-2]]", {0, 1.5, -2, 0, 0, 0, 0, 0}},
        {"XY[[1,2],A,EID[3,4]]", {1, 1, 2, 0, 1, 3, 4, 0}},
        {"XY[[1,2],T,EID[2,3,4]]", {2, 1, 2, 0, 2, 3, 4, 0}},
        {"XY[ [1,2] , P , SID[3,5] ]", {3, 1, 2, 0, 1, 3, 0, 5}},
    };
    for (const Case& c : cases) {
        Value v;
        ASSERT_EQ(readLiteral('t', c.body, v), LiteralError::None) << c.body;
        EXPECT_EQ(v.kind, Kind::Coord2d);
        const auto& p = v.point2d;
        EXPECT_EQ(p.relation, c.point.relation) << c.body;
        EXPECT_DOUBLE_EQ(p.x, c.point.x) << c.body;
        EXPECT_DOUBLE_EQ(p.y, c.point.y) << c.body;
        EXPECT_EQ((std::array<int, 4>{p.model, p.body, p.edge, p.seam}),
                  (std::array<int, 4>{c.point.model, c.point.body, c.point.edge, c.point.seam}))
            << c.body;
    }
}

// Short forms name the current model; long forms name theirs. Kind codes follow the kit's element numbering.
TEST_F(LiteralTest, ReadsElementIdsOfEveryArity)
{
    int other = 0;
    prCreModel(&other, nullptr, nullptr, nullptr);
    prPushModel(other);
    const int current = rbMCurrent();
    // The long forms below name model 1. If model 1 were also the current one, LID[3,4] and
    // LID[1,3,4] would give the same id, and a reader that ignored the model number would pass;
    // hence the second model pushed above.
    ASSERT_NE(current, 1);

    struct Case {
        char letter;
        const char* body;
        Kind kind;
        dbElemId id;  // kind code, model, body, entity, sub; model -1: the current model
    };
    // MID has one form; the other ids have a short one and a long one with the model in front. The
    // name therefore decides what three numbers mean: LID[1,3,4] is model 1, body 3, entity 4, but
    // JID[3,4,5] is body 3, entity 4, sub 5 in the current model. The number of a frame goes into
    // body.
    const Case cases[] = {
        {'M', "MID[7]", Kind::Model, {0, 7, 0, 0, 0}},
        {'F', "FID[2]", Kind::Frame, {1, -1, 2, 0, 0}},
        {'F', "FID[1,2]", Kind::Frame, {1, 1, 2, 0, 0}},
        {'B', "BID[3]", Kind::Body, {2, -1, 3, 0, 0}},
        {'B', "BID[1,3]", Kind::Body, {2, 1, 3, 0, 0}},
        {'S', "SH[3,4]", Kind::Shell, {35, -1, 3, 4, 0}},
        {'S', "SH[1,3,4]", Kind::Shell, {35, 1, 3, 4, 0}},
        {'L', "LID[3,4]", Kind::Loop, {3, -1, 3, 4, 0}},
        {'L', "LID[1,3,4]", Kind::Loop, {3, 1, 3, 4, 0}},
        {'E', "EID[3,4]", Kind::Edge, {4, -1, 3, 4, 0}},
        {'E', "EID[1,3,4]", Kind::Edge, {4, 1, 3, 4, 0}},
        {'V', "VID[3,4]", Kind::Vertex, {5, -1, 3, 4, 0}},
        {'V', "VID[1,3,4]", Kind::Vertex, {5, 1, 3, 4, 0}},
        {'G', "SID[3,4]", Kind::Seam, {7, -1, 3, 4, 0}},
        {'G', "SID[1,3,4]", Kind::Seam, {7, 1, 3, 4, 0}},
        {'P', "PID[3,4]", Kind::Point, {8, -1, 3, 4, 0}},
        {'P', "PID[1,3,4]", Kind::Point, {8, 1, 3, 4, 0}},
        {'J', "JID[3,4,5]", Kind::EdgeVertex, {17, -1, 3, 4, 5}},
        {'J', "JID[1,3,4,5]", Kind::EdgeVertex, {17, 1, 3, 4, 5}},
        {'R', "RID[3,4]", Kind::Role, {9, -1, 3, 4, 0}},
        {'R', "RID[1,3,4]", Kind::Role, {9, 1, 3, 4, 0}},
        {'Q', "QID[3,4,5]", Kind::Boundary, {18, -1, 3, 4, 5}},
        {'Q', "QID[1,3,4,5]", Kind::Boundary, {18, 1, 3, 4, 5}},
        {'A', "AID[3,4]", Kind::Auxiliary, {6, -1, 3, 4, 0}},
        {'A', "AID[1,3,4]", Kind::Auxiliary, {6, 1, 3, 4, 0}},
        {'D', "DID[3,4,5]", Kind::Dimension, {12, -1, 3, 4, 5}},
        {'D', "DID[1,3,4,5]", Kind::Dimension, {12, 1, 3, 4, 5}},
        {'L', " LID [ 3 , 4 ] ", Kind::Loop, {3, -1, 3, 4, 0}},
        // The untyped form takes its kind from the id name.
        {0, "FID[1]", Kind::Frame, {1, -1, 1, 0, 0}},
        {0, "LID[1,3,4]", Kind::Loop, {3, 1, 3, 4, 0}},
    };
    for (const Case& c : cases) {
        Value v;
        ASSERT_EQ(readLiteral(c.letter, c.body, v), LiteralError::None) << describe(c.letter, c.body);
        EXPECT_EQ(v.kind, c.kind) << describe(c.letter, c.body);
        const int model = c.id.model < 0 ? current : c.id.model;
        const dbElemId& e = v.element;
        EXPECT_EQ((std::array<int, 5>{e.kind, e.model, e.body, e.entity, e.sub}),
                  (std::array<int, 5>{c.id.kind, model, c.id.body, c.id.entity, c.id.sub}))
            << describe(c.letter, c.body);
    }
    prPopModel();
}

TEST_F(LiteralTest, ReadsNodesAttributesAndStrings)
{
    // The same Value serves all reads of this test, so a read has to overwrite what the one before
    // left. The empty string comes right after a non-empty one and would fail if the old text
    // stayed or were appended to.
    Value v;
    ASSERT_EQ(readLiteral('N', "NID[2,5]", v), LiteralError::None);
    EXPECT_EQ(v.kind, Kind::Node);
    // Numbers that the form does not have stay 0: NID takes two, so the third place is 0, while
    // CTS fills all three.
    EXPECT_EQ(v.numbers, (std::array<int, 3>{2, 5, 0}));
    ASSERT_EQ(readLiteral('C', "CTS[6,1,2]", v), LiteralError::None);
    EXPECT_EQ(v.kind, Kind::Attribute);
    EXPECT_EQ(v.numbers, (std::array<int, 3>{6, 1, 2}));

    struct Case {
        char letter;
        const char* body;
        Kind kind;
        const char* text;
    };
    // A doubled backslash reads as one, and a backslash before a quote or a closing brace gives
    // that character. The last row shows that a closing brace, a semicolon and a newline may also
    // stand unescaped between the quotes.
    const Case cases[] = {
        {'U', R"("部材")", Kind::Message, "部材"},
        {'U', R"("")", Kind::Message, ""},
        {'f', R"("C:\\dir\\file")", Kind::File, R"(C:\dir\file)"},
        {'i', R"(  "a\"b\}" )", Kind::Folder, R"(a"b})"},
        {'U', "\"a;! $x }\n\"", Kind::Message, "a;! $x }\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(readLiteral(c.letter, c.body, v), LiteralError::None) << describe(c.letter, c.body);
        EXPECT_EQ(v.kind, c.kind) << describe(c.letter, c.body);
        EXPECT_EQ(v.text, c.text) << describe(c.letter, c.body);
    }
}

// Syntax is expected where the text lacks the form its letter asks for. Argument is expected where
// the form is right but no value follows from it, such as a unit vector of length zero.
TEST_F(LiteralTest, RefusesMalformedBodies)
{
    struct Case {
        char letter;
        const char* body;
        LiteralError error;
    };
    constexpr auto syntax = LiteralError::Syntax;
    constexpr auto argument = LiteralError::Argument;
    // 2147483648 and -2147483649 lie one past the int range. 1e999 is beyond a double and is
    // refused like inf instead of being read as infinity. In the plane with normal [0,0,1] and x
    // axis [0,0,5] the two are parallel, so nothing of the x axis is left once its part along the
    // normal is removed.
    const Case cases[] = {
        // Integers and reals.
        {'K', "1.0", syntax},
        {'K', "2147483648", syntax},
        {'K', "-2147483649", syntax},
        {'K', "", syntax},
        {'m', "1 2", syntax},
        {'j', "x", syntax},
        {'W', "nan", syntax},
        {'W', "inf", syntax},
        {'l', "-inf", syntax},
        {'W', "1e999", syntax},
        {'W', "1,5", syntax},
        {'W', "1e", syntax},
        {'W', ".", syntax},
        {'a', "--1", syntax},
        // Coordinates, planes, lines, points of the work plane.
        {'c', "Coord[1,2]", syntax},
        {'c', "Coord[1,2,3,4]", syntax},
        {'c', "Vec[1,2,3]", syntax},
        {'c', "Coord[1,2,nan]", syntax},
        {'v', "Coord[1,2,3] x", syntax},
        {'u', "Coord[0,0,0]", argument},
        {'h', "Plane[[0,0,0],[0,0,0],[1,0,0]]", argument},
        {'h', "Plane[[0,0,0],[0,0,1],[0,0,5]]", argument},
        {'h', "Plane[[0,0,0],[0,0,1]]", syntax},
        {'d', "Line[[0,0,0]]", syntax},
        {'t', "XY[[1,2,3]]", syntax},
        {'t', "XY[[1,2],X,EID[1,2]]", syntax},
        {'t', "XY[[1,2],A,LID[1,2]]", syntax},
        {'t', "XY[[1,2],A,EID[1]]", syntax},
        {'t', "XY[[1,2],A,EID[1,2,3,4]]", syntax},
        // Element ids: the name must match the letter, the count one of its forms.
        {'G', "EID[1,2]", syntax},
        {'S', "SID[1,2]", syntax},
        {'C', "NID[1,2]", syntax},
        {'L', "LID[1]", syntax},
        {'L', "LID[1,2,3,4]", syntax},
        {'F', "FID[1,2,3]", syntax},
        {'J', "JID[1,2]", syntax},
        {'M', "MID[]", syntax},
        {'M', "MID[1,2]", syntax},
        {'N', "NID[1]", syntax},
        {'C', "CTS[1,2]", syntax},
        {'B', "BID[1.5]", syntax},
        {'B', "BID[1]]", syntax},
        {0, "Coord[1,2,3]", syntax},
        // Strings only for U, f, i, closed and alone.
        {'U', R"("abc)", syntax},
        {'U', R"("abc\")", syntax},
        {'U', R"("abc" x)", syntax},
        {'U', "abc", syntax},
        {'K', R"("1")", syntax},
        {'l', R"("1")", syntax},
        // Nested literals: only an element, only in h and d; an empty one is an argument error.
        {'d', "", argument},
        {'h', "", argument},
        {'d', "  ", argument},
        {'h', "#c{Coord[0,0,0]}", syntax},
        {'h', "#h{#F{FID[1]}}", syntax},
        {'h', "#N{NID[0,1]}", syntax},
        {'d', "#L{LID[1,2]} #L{LID[1,3]}", syntax},
        {'h', "#L{}", syntax},
        {'h', "#L{LID[1,2]", syntax},
        {'c', "#F{FID[1]}", syntax},
        // Letters outside the table.
        {'x', "1", syntax},
        {'Z', "ZID[1]", syntax},
    };
    for (const Case& c : cases) {
        Value v;
        // EXPECT lets the remaining rows run, since no later step depends on this one and v is new
        // for each row.
        EXPECT_EQ(readLiteral(c.letter, c.body, v), c.error) << describe(c.letter, c.body);
    }
}

// A plain TEST without the kit's fixture: the mapping between kinds and names needs no model.
TEST(ValueKinds, TemplateNamesMapBothWays)
{
    const std::pair<const char*, Kind> names[] = {
        {"integer", Kind::Integer},   {"mode", Kind::Mode},           {"count", Kind::Count},
        {"real", Kind::Real},         {"length", Kind::Length},       {"radius", Kind::Radius},
        {"angle", Kind::Angle},       {"factor", Kind::Factor},       {"tolerance", Kind::Tolerance},
        {"coord", Kind::Coord},       {"vector", Kind::Vector},       {"unitvector", Kind::UnitVector},
        {"2dcoord", Kind::Coord2d},   {"plane", Kind::Plane},         {"line", Kind::Line},
        {"model", Kind::Model},       {"frame", Kind::Frame},         {"body", Kind::Body},
        {"shell", Kind::Shell},       {"loop", Kind::Loop},           {"edge", Kind::Edge},
        {"vertex", Kind::Vertex},     {"seam", Kind::Seam},           {"point", Kind::Point},
        {"edgevertex", Kind::EdgeVertex}, {"boundary", Kind::Boundary}, {"dimension", Kind::Dimension},
        {"auxiliary", Kind::Auxiliary}, {"role", Kind::Role},         {"edgeseq", Kind::EdgeSeq},
        {"faceset", Kind::FaceSet},   {"node", Kind::Node},           {"attribute", Kind::Attribute},
        {"message", Kind::Message},   {"file", Kind::File},           {"folder", Kind::Folder},
        {"law", Kind::Law},           {"any", Kind::Any},
    };
    for (const auto& [name, kind] : names) {
        // Starts at Block, which no row expects, so a kindFromName that returned true without
        // writing its result would be noticed.
        Kind read = Kind::Block;
        EXPECT_TRUE(kit::lang::kindFromName(name, read)) << name;
        EXPECT_EQ(read, kind) << name;
        EXPECT_EQ(kit::lang::kindName(kind), name);
    }
    // List and Block have names to print, but kindFromName refuses those names. It also tells case
    // apart: "length" and "2dcoord" are read above, "Length" and "2DCoord" are refused below.
    EXPECT_EQ(kit::lang::kindName(Kind::List), "list");
    EXPECT_EQ(kit::lang::kindName(Kind::Block), "block");
    for (const char* name : {"list", "block", "Length", "", "2DCoord"}) {
        Kind read = Kind::Any;
        EXPECT_FALSE(kit::lang::kindFromName(name, read)) << name;
    }
    // The kinds are taken from both sides of each group's border: a shell is an element while a
    // face set and a node are not, and a folder is text while a law is not.
    EXPECT_TRUE(kit::lang::isElementKind(Kind::Model));
    EXPECT_TRUE(kit::lang::isElementKind(Kind::Shell));
    EXPECT_FALSE(kit::lang::isElementKind(Kind::FaceSet));
    EXPECT_FALSE(kit::lang::isElementKind(Kind::Node));
    EXPECT_TRUE(kit::lang::isRealKind(Kind::Tolerance));
    EXPECT_FALSE(kit::lang::isRealKind(Kind::Integer));
    EXPECT_TRUE(kit::lang::isIntegerKind(Kind::Count));
    EXPECT_FALSE(kit::lang::isIntegerKind(Kind::Real));
    EXPECT_TRUE(kit::lang::isTextKind(Kind::Folder));
    EXPECT_FALSE(kit::lang::isTextKind(Kind::Law));
}

// A 10 x 10 x 10 box standing on the origin, in a body whose frame sits at (5, 0, 0), with one bounded line seam
// from (0, 0, 3) to (0, 1, 3) in model coordinates.
class NestedLiteralTest : public KitTest {
protected:
    int body = 0;
    int top = 0;       // the face at z = 10
    int vertical = 0;  // an edge along z
    // The ends in the order rbEVertex gives them. The tests expect the line of the edge, and the
    // normals at its vertices, to run from start to end.
    int start = 0, end = 0;
    double startPoint[3] = {}, endPoint[3] = {};

    void SetUp() override
    {
        KitTest::SetUp();
        // Mode 1 means model coordinates, mode 0 those of the current frame. It is set before the
        // corners are read, so startPoint and endPoint are in model coordinates, as are the tests'
        // expected values.
        rbSetMcMode(1);
        body = makeBox();
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            double n[3];
            rbLNormal(body, loop, n);
            // The normal's z is 1 for the top face, 0 for the sides and -1 for the bottom, so 0.5
            // picks the top with ample room for rounding.
            if (n[2] > 0.5)
                top = loop;
        }
        for (int edge = 1; edge <= rbBEdgeNumber(body) && !vertical; ++edge) {
            int v1 = 0, v2 = 0;
            double p[3], q[3];
            rbEVertex(body, edge, &v1, &v2);
            rbVPosition(body, v1, p);
            rbVPosition(body, v2, q);
            // Equal x and y at both ends mean an edge along z. The box has four of these; the loop
            // condition stops the search at the first.
            if (std::fabs(p[0] - q[0]) < kTol && std::fabs(p[1] - q[1]) < kTol) {
                vertical = edge;
                start = v1;
                end = v2;
                std::copy(p, p + 3, startPoint);
                std::copy(q, q + 3, endPoint);
            }
        }
        // Loop and edge numbers start at 1, so 0 still means that nothing was found.
        ASSERT_TRUE(top && vertical);

        kit::Body& b = kit::editBody(*kit::currentModel(), body);
        kit::SeamEntry seam;
        // The direction has length 1, so the parameters 0 and 1 set below are distances along the
        // line: they give the points (0, 0, 3) and (0, 1, 3).
        seam.curve = new Geom_Line(gp_Lin(gp_Pnt(0, 0, 3), gp_Dir(0, 1, 0)));
        seam.first = 0.0;
        seam.last = 1.0;
        seam.bounded = true;
        b.seams.append(seam);

        // Move the body's frame so that the two coordinate modes differ.
        gmMoveFrame(rbFCurrent(), std::array<double, 3>{5, 0, 0}.data());
        // The test of argument errors expects the error word to be 0 after each read, so it has to
        // start from 0.
        dbErrCode = 0;
    }

    // Checks with EXPECT because ASSERT works only in functions that return void. After a failed
    // read the caller goes on with v as it is.
    Value read(char letter, const std::string& body)
    {
        Value v;
        EXPECT_EQ(readLiteral(letter, body, v), LiteralError::None) << describe(letter, body);
        return v;
    }

    // Builds a nested literal: 'L', "LID" and {1, 2} give #L{LID[1,2]}. The first number is
    // recognised by the opening bracket at the end of the text and gets no comma.
    std::string id(char letter, const char* name, std::initializer_list<int> numbers)
    {
        std::string text = std::string("#") + letter + "{" + name + "[";
        for (const int n : numbers)
            text += (text.back() == '[' ? "" : ",") + std::to_string(n);
        return text + "]}";
    }
};

TEST_F(NestedLiteralTest, PlanesOfFacesFramesAndEdgeVertices)
{
    Value face = read('h', id('L', "LID", {body, top}));
    expectNear(&face.geometry[3], {0, 0, 1}, "face normal");
    EXPECT_NEAR(face.geometry[2], 10, kTol) << "through the face";
    // Staying under 5 in x and y keeps the plane's origin within the face, which is 10 wide, and
    // not merely somewhere on its infinite plane.
    EXPECT_LT(std::fabs(face.geometry[0]), 5);
    EXPECT_LT(std::fabs(face.geometry[1]), 5);
    EXPECT_NEAR(face.geometry[8], 0, kTol) << "x axis across the normal";

    // The long form and the untyped form name the same frame; the model's frame 1 is the world frame.
    for (const char* frame : {"#F{FID[1]}", "#{FID[1]}", "#F{FID[1,1]}"}) {
        Value world = read('h', frame);
        expectNear(&world.geometry[0], {0, 0, 0}, frame);
        expectNear(&world.geometry[3], {0, 0, 1}, frame);
        expectNear(&world.geometry[6], {1, 0, 0}, frame);
    }
    // In the current frame's coordinates the world origin lies at -5 along x.
    rbSetMcMode(0);
    // The blanks around the nested literal belong to the case: the reader has to skip them.
    Value world = read('h', " #F{FID[1]} ");
    expectNear(&world.geometry[0], {-5, 0, 0}, "world frame in the body frame");
    rbSetMcMode(1);

    // The edge is 10 long, so dividing by 10 gives its direction with length 1, as the plane's
    // normal is expected.
    const double along[3] = {(endPoint[0] - startPoint[0]) / 10, (endPoint[1] - startPoint[1]) / 10,
                             (endPoint[2] - startPoint[2]) / 10};
    // Both vertices give the same normal, from start to end; only the origin moves to the vertex
    // named.
    for (const int vertex : {start, end}) {
        Value joint = read('h', id('J', "JID", {body, vertical, vertex}));
        const double* at = vertex == start ? startPoint : endPoint;
        expectNear(&joint.geometry[0], {at[0], at[1], at[2]}, "through the vertex");
        expectNear(&joint.geometry[3], {along[0], along[1], along[2]}, "along the edge");
        // No particular x axis is expected, as an edge does not suggest one. It has to be square
        // to the edge and of length 1.
        const double* x = &joint.geometry[6];
        EXPECT_NEAR(x[0] * along[0] + x[1] * along[1] + x[2] * along[2], 0, kTol);
        EXPECT_NEAR(std::hypot(x[0], x[1], x[2]), 1, kTol);
    }
}

TEST_F(NestedLiteralTest, LinesOfEdgesSeamsFramesAndFaces)
{
    Value edge = read('d', id('E', "EID", {body, vertical}));
    expectNear(&edge.geometry[0], {startPoint[0], startPoint[1], startPoint[2]}, "edge start");
    expectNear(&edge.geometry[3], {endPoint[0], endPoint[1], endPoint[2]}, "edge end");

    // Three numbers make this the long form: model 1, the body, seam 1.
    Value seam = read('d', id('G', "SID", {1, body, 1}));
    expectNear(&seam.geometry[0], {0, 0, 3}, "seam start");
    expectNear(&seam.geometry[3], {0, 1, 3}, "seam end");

    Value axis = read('d', "#F{FID[" + std::to_string(rbFCurrent()) + "]}");
    expectNear(&axis.geometry[0], {5, 0, 0}, "frame origin");
    expectNear(&axis.geometry[3], {5, 0, 1}, "frame z axis");

    // Where on the face the line starts is left open. Equal x and y at both points, with z going
    // from 10 to 11, still pin it down to a unit step along the normal.
    Value normal = read('d', id('L', "LID", {body, top}));
    EXPECT_NEAR(normal.geometry[2], 10, kTol);
    EXPECT_NEAR(normal.geometry[5], 11, kTol);
    EXPECT_NEAR(normal.geometry[0], normal.geometry[3], kTol);
    EXPECT_NEAR(normal.geometry[1], normal.geometry[4], kTol);
}

// The ids here are well formed, so Syntax would be the wrong answer: the reader has to get as far
// as the element and find no plane or line in it.
TEST_F(NestedLiteralTest, ElementsWithoutSuchAPlaneOrLineAreArgumentErrors)
{
    int firstVertex = 0, secondVertex = 0;
    rbEVertex(body, vertical, &firstVertex, &secondVertex);
    int foreignVertex = 1;
    // Looks for a vertex that is not on the edge. Two numbers are barred, so the search ends at 3
    // at the latest, and a box has eight vertices.
    while (foreignVertex == firstVertex || foreignVertex == secondVertex)
        ++foreignVertex;

    struct Case {
        char letter;
        std::string body;
    };
    // The rows fail for three reasons: the kind has no such geometry, the vertex is not on the
    // edge, or the number names nothing. The letter matters too: an edge gives a line but no
    // plane, and an edge vertex gives a plane but no line.
    const Case cases[] = {
        {'h', id('B', "BID", {body})},
        {'h', id('E', "EID", {body, vertical})},
        {'h', id('G', "SID", {body, 1})},
        {'h', id('V', "VID", {body, start})},
        {'h', id('J', "JID", {body, vertical, foreignVertex})},
        {'h', id('L', "LID", {body, 999})},
        {'h', id('F', "FID", {99})},
        {'h', id('F', "FID", {42, 1})},
        {'d', id('V', "VID", {body, start})},
        {'d', id('J', "JID", {body, vertical, start})},
        {'d', id('E', "EID", {body, 999})},
        {'d', id('M', "MID", {1})},
    };
    for (const Case& c : cases) {
        Value v;
        EXPECT_EQ(readLiteral(c.letter, c.body, v), LiteralError::Argument) << describe(c.letter, c.body);
        EXPECT_EQ(dbErrCode, 0) << describe(c.letter, c.body) << ": the error word stays as it was";
    }
}

TEST_F(NestedLiteralTest, ElementsOfAnotherModelAreReadInThatModel)
{
    int other = 0;
    // Four rows of four numbers: x axis (0, 1, 0), y axis (-1, 0, 0), z axis (0, 0, 1) and origin
    // (2, 3, 4). The quarter turn about z makes the x axis differ from the (1, 0, 0) of the
    // current model's world frame.
    double frame[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
    prCreModel(&other, nullptr, nullptr, &frame);
    ASSERT_NE(other, 0);
    const int current = rbMCurrent();

    Value plane = read('h', "#F{FID[" + std::to_string(other) + ",1]}");
    expectNear(&plane.geometry[0], {2, 3, 4}, "origin of the other model's world frame");
    expectNear(&plane.geometry[6], {0, 1, 0}, "its x axis");
    // Whichever way the reader reaches the other model, the current one has to be the same
    // afterwards.
    EXPECT_EQ(rbMCurrent(), current);
}

}  // namespace
