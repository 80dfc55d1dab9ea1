// The primitive words as the composed texts run them: the document's texts, the stone commands' texts (with the
// turn below the centre for a height <= 0), what each word leaves on the stack, and the texts the kit refuses.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BodyMeasures.h"
#include "KitError.h"
#include "KitFixture.h"
#include "KitLanguage.h"
#include "language/Interpreter.h"

namespace {

using kit::lang::Kind;

// The arguments must match the pattern exactly, since nothing converts them: %f needs a double,
// which is why whole sizes are written as 600.0, and %d needs an int. Text beyond 511 characters
// would be cut off without notice.
template <class... Args>
std::string format(const char* pattern, Args... args)
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Appears wherever a triangle, a hexagon or a cube's diagonal sets the expected size.
const double s3 = std::sqrt(3.0);
// Volume of a torus, 2 * pi^2 * R * r^2, with R = 20 and r^2 = 25.
const double torusVolume = 2 * M_PI * M_PI * 20 * 25;  // ring 20, tube 5

// The box holds the three minima and then the three maxima, in the order raBBoundBox writes them.
struct TextCase {
    const char* name;
    std::string text;
    double volume;
    std::array<double, 6> box;
};

class PrimitiveWordTest : public KitTest {
protected:
    // The body the texts build into. SetUp makes one for each test; expectSolids replaces it for
    // each case, so that the shell count and the measures belong to one text.
    int body = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBody();
    }

    // Runs each text into a fresh body and checks the one solid it leaves there.
    void expectSolids(const std::vector<TextCase>& cases)
    {
        for (const TextCase& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(c.text);
            body = makeBody();
            // Run before each text so that entries left by an earlier one, or by one that failed
            // halfway, are not taken as arguments.
            ioInputObject(";!");
            const ioCiStat* status = ioInputObject(c.text.c_str());
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->status, 0) << "code " << status->code;
            int count = 0;
            // Only the count is of interest, but the list belongs to the caller and has to be
            // freed.
            db_Free(rbBShell(body, &count));
            EXPECT_EQ(count, 1);
            // The expectations above let the loop go on after a failure, so a case without exactly
            // one solid is skipped here instead of being measured.
            if (status->status != 0 || count != 1)
                continue;
            // The tolerance is relative to the volume, because the cases range from 400 to 81
            // million; a fixed one would be too strict for the block or too loose for the small
            // solids.
            EXPECT_NEAR(bodyVolume(body), c.volume, 1e-6 * c.volume);
            double box[6];
            raBBoundBox(body, box);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(box[i], c.box[i], 1e-5) << "box " << i;
        }
    }

    // The stack of the same interpreter that ioInputObject runs its texts on. A reference into it
    // holds only until the next text runs.
    static std::vector<kit::lang::Entry>& stack() { return kit::lang::interpreter().stack(); }
};

TEST_F(PrimitiveWordTest, TheDocumentTextsMakeTheNineSolids)
{
    const char* block = " #c{Coord[%f,%f,%f]} #l{%f} #l{%f} #l{%f} $Block; ";
    const char* sphere = " #c{Coord[%f,%f,%f]} #r{%f} $Sphere; ";
    const char* cylinder = "#c{Coord[%f,%f,%f]} #r{%f} #l{%f} #j{4} $Cylind; ";
    // The radius reaches the corners, and the first corner lies on the x axis. With radius 10 and
    // six sides the base has area 1.5 * sqrt(3) * 100, and the box is 10 wide in x but only 5 *
    // sqrt(3) = 8.66 in y.
    const char* prism = "#c{Coord[%f,%f,%f]} #r{%f} #l{%f} #j{%d} $Prism; ";
    // Volume is pi * h / 3 * (R^2 + R*r + r^2): for 10, 5 and 12 that is pi * 4 * (100 + 50 + 25)
    // = pi * 4 * 175.
    const char* cone3 = "#c{Coord[%f,%f,%f]} #r{%f} #r{%f} #l{%f} #j{4} $Cone3; ";
    const char* cone1 = "#c{Coord[%f,%f,%f]} #r{%f} #l{%f} #j{4} $Cone1; ";
    // A square with corner radius 10 has area 200 and one with radius 5 has 50. Over height 9 this
    // gives 9 / 3 * (200 + 50 + sqrt(200 * 50)) = 3 * 350 = 1050.
    const char* pyramid3 = "#c{Coord[%f,%f,%f]} #r{%f} #r{%f} #l{%f} #j{%d} $Pyram3; ";
    const char* pyramid1 = "#c{Coord[%f,%f,%f]} #r{%f} #l{%f} #j{%d} $Pyram1; ";
    // Outer radius comes before inner: the ring area is pi * (100 - 36) = pi * 64.
    const char* tube = "#c{Coord[%f,%f,%f]} #r{%f} #r{%f} #l{%f} #j{4} $Tube; ";
    const char* torus = "#c{Coord[%f,%f,%f]} #r{%f} #r{%f} #j{4} #j{4} $Torus; ";
    // Here the radius reaches the faces, so a hexahedron of radius 10 is a cube of side 20 and
    // volume 8000.
    const char* polyhedron3 = "#c{Coord[%f,%f,%f]} #r{%f} #m{%d} $Polyhd3; ";
    // Here the radius reaches the corners. An octahedron of radius 10 has volume 4 / 3 * 1000 and
    // touches the same box as the cube above, so only the volume tells the two apart.
    const char* polyhedron2 = "#c{Coord[%f,%f,%f]} #r{%f} #m{%d} $Polyhd2; ";
    expectSolids({
        {"block", format(block, 0.0, 0.0, 0.0, 600.0, 150.0, 900.0), 600.0 * 150 * 900, {-300, -75, 0, 300, 75, 900}},
        {"sphere", format(sphere, 5.0, 0.0, 0.0, 25.0), 4 * M_PI * 25 * 25 * 25 / 3, {-20, -25, -25, 30, 25, 25}},
        {"cylinder", format(cylinder, 0.0, 0.0, 10.0, 10.0, 40.0), M_PI * 100 * 40, {-10, -10, 10, 10, 10, 50}},
        {"prism", format(prism, 0.0, 0.0, 0.0, 10.0, 20.0, 6), 1.5 * s3 * 100 * 20, {-10, -5 * s3, 0, 10, 5 * s3, 20}},
        {"truncated cone", format(cone3, 0.0, 0.0, 0.0, 10.0, 5.0, 12.0), M_PI * 4 * 175, {-10, -10, 0, 10, 10, 12}},
        {"cone", format(cone1, 0.0, 0.0, 0.0, 10.0, 30.0), M_PI * 100 * 10, {-10, -10, 0, 10, 10, 30}},
        {"truncated pyramid", format(pyramid3, 0.0, 0.0, 0.0, 10.0, 5.0, 9.0, 4), 1050, {-10, -10, 0, 10, 10, 9}},
        {"pyramid", format(pyramid1, 0.0, 0.0, 0.0, 10.0, 15.0, 4), 1000, {-10, -10, 0, 10, 10, 15}},
        {"tube", format(tube, 0.0, 0.0, 0.0, 10.0, 6.0, 5.0), M_PI * 64 * 5, {-10, -10, 0, 10, 10, 5}},
        {"torus", format(torus, 0.0, 0.0, 0.0, 20.0, 5.0), torusVolume, {-25, -25, -5, 25, 25, 5}},
        {"hexahedron on its faces", format(polyhedron3, 0.0, 0.0, 0.0, 10.0, 1), 8000, {-10, -10, -10, 10, 10, 10}},
        {"octahedron on its corners", format(polyhedron2, 0.0, 0.0, 0.0, 10.0, 2), 4000.0 / 3,
         {-10, -10, -10, 10, 10, 10}},
    });
}

TEST_F(PrimitiveWordTest, TheStoneCommandTextsPlaceTheSolidAboveOrBelowTheCentre)
{
    const std::string p = "#c{Coord[10.000000,20.000000,0.000000]} ";
    // Half a turn about the x direction through the centre. It maps z to -z relative to the centre
    // and mirrors y about it, so a solid that stood on the centre hangs below it.
    const std::string turn = " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ";
    const std::string end = "$pop;primitive";
    // The centre is written twice: the word uses up the first, and the second fixes the axis of
    // the turn. The joined text then serves as a format pattern, which works because neither the
    // centre nor the turn contains a percent sign.
    const auto below = [&](const char* word) { return p + word + p + turn; };
    // All but one case use the centre (10, 20, 0), so the block of 100 x 50 spans x -40 to 60 and
    // y -5 to 45. In the two-point case the centre is at z 2 and the height is 4: the block first
    // spans 2 to 6 and the turn brings it to -2 to 2. The polyhedron inside has its corners at
    // radius 10, which makes a cube of half side 10 / sqrt(3).
    expectSolids({
        {"block", p + format(" #l{%f} #l{%f} #l{%f} $Block ", 100.0, 50.0, 30.0) + end, 150000,
         {-40, -5, 0, 60, 45, 30}},
        {"block below", format(below(" #l{%f} #l{%f} #l{%f} $Block ").c_str(), 100.0, 50.0, 30.0) + end, 150000,
         {-40, -5, -30, 60, 45, 0}},
        {"block by two points below",
         format("#c{Coord[%f,%f,%f]}  #l{%f} #l{%f} #l{%f} $Block #c{Coord[%f,%f,%f]}  #u{Coord[1,0,0]} $cu2d "
                "#a{180} #m{0} $rotshl ",
                5.0, 5.0, 2.0, 10.0, 10.0, 4.0, 5.0, 5.0, 2.0) +
             end,
         400, {0, 0, -2, 10, 10, 2}},
        {"sphere", p + format("#r{%f} $Sphere ", 25.0) + end, 4 * M_PI * 25 * 25 * 25 / 3, {-15, -5, -25, 35, 45, 25}},
        {"cylinder", p + format("#r{%f} #l{%f} #j{4} $Cylind ", 10.0, 40.0) + end, M_PI * 100 * 40,
         {0, 10, 0, 20, 30, 40}},
        {"cylinder below", format(below("#r{%f} #l{%f} #j{4} $Cylind ").c_str(), 10.0, 40.0) + end, M_PI * 100 * 40,
         {0, 10, -40, 20, 30, 0}},
        {"prism", p + format("#r{%f} #l{%f} #j{%d} $Prism ", 10.0, 20.0, 6) + end, 1.5 * s3 * 100 * 20,
         {0, 20 - 5 * s3, 0, 20, 20 + 5 * s3, 20}},
        {"prism below", format(below(" #r{%f} #l{%f} #j{%d} $Prism ").c_str(), 10.0, 20.0, 6) + end,
         1.5 * s3 * 100 * 20, {0, 20 - 5 * s3, -20, 20, 20 + 5 * s3, 0}},
        {"cone", p + format("#r{%f} #l{%f} #j{%d} $Cone1 ", 10.0, 30.0, 4) + end, M_PI * 100 * 10,
         {0, 10, 0, 20, 30, 30}},
        {"truncated cone below",
         format(below(" #r{%f} #r{%f} #l{%f} #j{%d} $Cone3 ").c_str(), 10.0, 5.0, 12.0, 4) + end, M_PI * 4 * 175,
         {0, 10, -12, 20, 30, 0}},
        {"pyramid below", format(below(" #r{%f} #l{%f} #j{%d} $Pyram1 ").c_str(), 10.0, 15.0, 3) + end,
         0.75 * s3 * 100 * 5, {5, 20 - 5 * s3, -15, 20, 20 + 5 * s3, 0}},
        {"truncated pyramid", p + format("#r{%f} #r{%f} #l{%f} #j{%d} $Pyram3 ", 10.0, 5.0, 9.0, 4) + end, 1050,
         {0, 10, 0, 20, 30, 9}},
        {"tube below", format(below(" #r{%f} #r{%f} #l{%f} #j{%d} $Tube ").c_str(), 10.0, 6.0, 5.0, 4) + end,
         M_PI * 64 * 5, {0, 10, -5, 20, 30, 0}},
        {"torus", p + format("#r{%f} #r{%f} #j{%d} #j{%d} $Torus ", 20.0, 5.0, 4, 4) + end, torusVolume,
         {-15, -5, -5, 35, 45, 5}},
        {"polyhedron inside", p + format("#r{%f} #m{%d} $Polyhd2 ", 10.0, 1) + end, 8000 / (3 * s3),
         {10 - 10 / s3, 20 - 10 / s3, -10 / s3, 10 + 10 / s3, 20 + 10 / s3, 10 / s3}},
        {"polyhedron outside", p + format("#r{%f} #m{%d} $Polyhd3 ", 10.0, 1) + end, 8000, {0, 10, -10, 20, 30, 10}},
    });
}

// Stands in for the system's stone-attribute word: records the shell and name it was given.
std::vector<std::pair<dbElemId, std::string>> tagged;

int recordTag(int, void* args)
{
    // The records come in the order of the defined command's arguments and are cast without a
    // check, so the casts must agree with the definition in the test below: shell first, then a
    // message.
    const ArgRecord* records = static_cast<const ArgRecord*>(args);
    // The name is copied into a string, so the record doesn't depend on how long the argument's
    // memory lives.
    tagged.emplace_back(*static_cast<const dbElemId*>(records[0].value), static_cast<const char*>(records[1].value));
    return 0;
}

TEST_F(PrimitiveWordTest, TheStoneTagGetsTheNewShell)
{
    // Eight arguments, which the text must push in this order: the shell, a name, an integer, four
    // more messages and a last integer.
    ioDefineCommand("$SetSStoneAtter <shell> <message[kanjiin=on]> <integer> <message[kanjiin=on]> "
                    "<message[kanjiin=on]> <message[kanjiin=on]> <message[kanjiin=on]> <integer>",
                    recordTag);
    // The list is shared by the whole program, so records from an earlier run of this test would
    // upset the count.
    tagged.clear();
    // $dup leaves two entries for the shell: the word takes one, and the final $pop removes the
    // other.
    const ioCiStat* status = ioInputObject(
        "#c{Coord[0.000000,0.000000,0.000000]} #r{10.000000} #l{40.000000} #j{4} $Cylind "
        "$dup #U{\"墓石\"} #K{7} #U{\"\"} #U{\"\"} #U{\"\"} #U{\"\"} #K{2} $SetSStoneAtter$pop;primitive");
    ASSERT_EQ(status->status, 0) << "code " << status->code;
    int count = 0;
    int* shells = rbBShell(body, &count);
    ASSERT_EQ(count, 1);
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].first.body, body);
    // The word must receive the very shell the cylinder made, so body and number are both compared
    // with what the body itself lists.
    EXPECT_EQ(tagged[0].first.entity, shells[0]);
    EXPECT_EQ(tagged[0].second, "墓石");
    db_Free(shells);
}

TEST_F(PrimitiveWordTest, EachWordLeavesItsResultsOnTheStack)
{
    // Entries are listed from the bottom of the stack up. $Block and $block differ only in case,
    // yet the second leaves three roles above the shell; a text that uses it must pop those as
    // well.
    const struct {
        const char* text;
        std::vector<Kind> kinds;
    } cases[] = {
        {"#c{Coord[0,0,0]} #l{1} #l{2} #l{3} $Block", {Kind::Shell}},
        {"#c{Coord[0,0,0]} #r{4} #m{4} $Polyhd3", {Kind::Shell}},
        {"#c{Coord[0,0,0]} #l{1} #l{2} #l{3} $block", {Kind::Shell, Kind::Role, Kind::Role, Kind::Role}},
        {"#c{Coord[0,0,0]} #r{10} #l{30} #j{3} #j{4} #m{1} $hlxcv", {Kind::List, Kind::Vertex, Kind::Vertex}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ioInputObject(";!");
        const ioCiStat* status = ioInputObject(c.text);
        ASSERT_EQ(status->status, 0) << "code " << status->code;
        EXPECT_EQ(status->wait, -1);
        // An exact size, so a word that leaves an extra entry fails as surely as one that leaves
        // too few. It has to be an assertion, because the loop below indexes the stack.
        ASSERT_EQ(stack().size(), c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(stack()[i].value.kind, c.kinds[i]) << "entry " << i;
            // A list is no element of a body, so its own body number stays 0; the elements are in
            // its items.
            EXPECT_EQ(stack()[i].value.element.body, c.kinds[i] == Kind::List ? 0 : body) << "entry " << i;
        }
        if (c.kinds[0] == Kind::Shell) {
            EXPECT_EQ(rbShType(body, stack()[0].value.element.entity), 3);
        }
    }
}

TEST_F(PrimitiveWordTest, TheBlockWithRolesMeasuresItsThreeSizes)
{
    // The three $pop remove the roles from above the shell; the roles themselves stay in the body,
    // where the test reads them.
    const ioCiStat* status = ioInputObject("#c{Coord[5,5,0]} #l{40} #l{20} #l{60} $block $pop $pop $pop;");
    ASSERT_EQ(status->status, 0) << "code " << status->code;
    ASSERT_EQ(rbBRoleNumber(body), 3);
    const double sizes[3] = {40, 20, 60};
    for (int role = 1; role <= 3; ++role) {
        SCOPED_TRACE(role);
        RoleDim dimension{};
        ASSERT_EQ(rbRDimension(body, role, &dimension), 1);
        EXPECT_EQ(dimension.kind, 16);
        // Roles are numbered in the order of the size arguments, so role 1 must measure 40, role 2
        // 20 and role 3 60.
        EXPECT_DOUBLE_EQ(dimension.value, sizes[role - 1]);
        int count = 0;
        int* members = rbRCrole(body, role, &count);
        ASSERT_EQ(count, 1);
        int pairs = 0;
        // The result is pairs of two integers whose second value is the vertex number, so the two
        // ends of the dimension are at indices 1 and 3.
        int* member = rbRMember(body, members[0], 0, &pairs);
        db_Free(members);
        ASSERT_EQ(pairs, 2);
        double a[3], b[3];
        rbVPosition(body, member[1], a);
        rbVPosition(body, member[3], b);
        db_Free(member);
        // The stored value could be right while the role is tied to the wrong vertices, so the
        // distance between them is measured as well.
        EXPECT_NEAR(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), sizes[role - 1], 1e-9);
        EXPECT_EQ(rbRAccess(body, role), 1);
    }
}

TEST_F(PrimitiveWordTest, TheHelixTextsMakeAWireAboutTheCentre)
{
    // The helix command's text: the centre, then radius, height, turns, divisions and direction.
    const ioCiStat* status =
        ioInputObject("#c{Coord[10.000000,20.000000,0.000000]} #r{30.000000} #l{90.000000} #j{3} #j{4} #m{0} $hlxcv;");
    ASSERT_EQ(status->status, 0) << "code " << status->code;
    int count = 0;
    int* shells = rbBShell(body, &count);
    ASSERT_EQ(count, 1);
    const int shell = shells[0];
    db_Free(shells);
    EXPECT_EQ(rbShType(body, shell), 1);
    // Three turns of four divisions give one edge per division, 12 in all.
    EXPECT_EQ(rbBEdgeNumber(body), 12);
    double box[6];
    raBBoundBox(body, box);
    // Centre (10, 20) plus and minus radius 30 gives x -20 to 40 and y -10 to 50. The height of 90
    // is that of the whole helix, not of one turn.
    const double expected[6] = {-20, -10, 0, 40, 50, 90};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(box[i], expected[i], 1e-4) << "box " << i;

    // Without a centre the helix stands on the frame's origin; its edges come first, in order from the start.
    ioInputObject(";!");
    status = ioInputObject("#r{5} #l{10} #j{1} #j{2} #m{1} $hlxcv");
    ASSERT_EQ(status->status, 0) << "code " << status->code;
    ASSERT_EQ(stack().size(), 3u);
    const kit::lang::Value& edges = stack()[0].value;
    // One turn in two divisions gives two edges. The list lies lowest on the stack, followed by
    // the start and the end vertex.
    ASSERT_EQ(edges.items.size(), 2u);
    double start[3], end[3];
    rbVPosition(body, stack()[1].value.element.entity, start);
    rbVPosition(body, stack()[2].value.element.entity, end);
    // The helix starts on the x axis at the radius, and after one full turn it is back at x 5, now
    // 10 higher.
    EXPECT_NEAR(start[0], 5, 1e-9);
    EXPECT_NEAR(start[2], 0, 1e-9);
    EXPECT_NEAR(end[0], 5, 1e-9);
    EXPECT_NEAR(end[2], 10, 1e-9);
    int v1 = 0, v2 = 0;
    rbEVertex(body, edges.items[0].element.entity, &v1, &v2);
    // Either end of the first edge may be the start vertex, as the edge's own direction isn't part
    // of what is checked.
    EXPECT_TRUE(v1 == stack()[1].value.element.entity || v2 == stack()[1].value.element.entity);
}

TEST_F(PrimitiveWordTest, RefusedTextsChangeNothing)
{
    // Some counts are picked for their products. In 32 bits 65536 * 65536 wraps to 0 and 65536 *
    // 65537 to 65536, so a torus or helix check done in int could let them through. 19 * 19 = 361
    // and 101 * 100 = 10100 are modest products that must be refused too. The last three texts
    // fail earlier, on their arguments: a centre or radius is missing, or a list of two centres
    // stands where one is expected.
    const struct {
        const char* text;
        short status;
        int code;  // the kit error number (status 2) or the interpreter code (status 3)
    } cases[] = {
        {"#c{Coord[0,0,0]} #l{0} #l{150} #l{900} $Block;", 2, kit::kErrDegenerate},
        {"#c{Coord[0,0,0]} #r{5} #r{5} #l{3} #j{4} $Tube;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{5} #l{3} #j{2} $Prism;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{5} #m{5} $Polyhd2;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{5} #r{6} #j{4} #j{4} $Torus;", 2, kit::kErrOutOfRange},
        // Counts past the kit's sense of scale are refused before any work; products are taken in 64 bits.
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{2147483647} $Cylind;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{361} $Cylind;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{100000} $Prism;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #r{5} #l{10} #j{100000} $Pyram3;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #r{5} #l{10} #j{100000} $Cone3;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #r{5} #l{10} #j{100000} $Tube;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #r{2} #j{19} #j{19} $Torus;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #r{2} #j{65536} #j{65536} $Torus;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{100000} #j{100000} #m{0} $hlxcv;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{65536} #j{65537} #m{0} $hlxcv;", 2, kit::kErrOutOfRange},
        {"#c{Coord[0,0,0]} #r{10} #l{10} #j{101} #j{100} #m{0} $hlxcv;", 2, kit::kErrOutOfRange},
        {"#r{5} #l{3} #j{4} $Cylind;", 3, -4},
        {"#c{Coord[0,0,0]} #l{3} #j{4} $Cone1;", 3, -4},
        {"[ #c{Coord[0,0,0]} #c{Coord[1,0,0]} ] #r{5} #l{10} #j{1} #j{4} #m{0} $hlxcv;", 3, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ioInputObject(";!");
        // Reset by hand, so that the error of the previous text can't carry over into this one.
        dbErrCode = 0;
        const ioCiStat* status = ioInputObject(c.text);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->status, c.status);
        // With status 2 the kit's error number is packed into the code: shifting by 10 and masking
        // with 0xFFF takes out its 12 bits. With status 3 the code is compared as it stands.
        EXPECT_EQ(c.status == 2 ? (status->code >> 10) & 0xFFF : status->code, c.code);
        // All cases share the body made in SetUp. Anything a refused text left behind would show
        // here, and would go on failing in the cases after it.
        EXPECT_EQ(rbBLoopNumber(body), 0);
        EXPECT_EQ(rbBEdgeNumber(body), 0);
    }
}

}  // namespace
