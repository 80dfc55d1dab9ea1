#include "CustomWordSession.h"
#include "ElementAttributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace {

using Matrix = std::array<double, 16>;

class StoneWordTest : public CustomWordSession {
protected:
    // Each of the shell's loops carries the value, its inner loops do not.
    template <class T>
    static void ExpectOnShell(int body, int shell, const char* name, const T& value)
    {
        for (int loop : Loops(body, shell)) {
            SCOPED_TRACE(std::string(name) + " on loop " + std::to_string(loop));
            if constexpr (std::is_same_v<T, std::string>) {
                EXPECT_EQ(ReadText(body, loop, kLoopElement, name),
                          IsInner(body, loop) ? std::nullopt : std::optional(value));
            } else {
                EXPECT_EQ(Read<T>(body, loop, kLoopElement, name),
                          IsInner(body, loop) ? std::nullopt : std::optional(value));
            }
        }
    }
};

class PlacementWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        body = BlockBody();
        shell = Shells(body).front();
    }

    std::string Body() const { return BodyId(body); }
    std::string Shell() const { return ShellId(body, shell); }
    Matrix BodyMatrix() const { return ReadMatrix(body, 0, kBodyElement).value_or(Matrix{}); }
    // The shell's placement as every one of its loops must carry it.
    Matrix ShellMatrix() const
    {
        const std::vector<int> loops = Loops(body, shell);
        const Matrix first = ReadMatrix(body, loops.front(), kLoopElement).value_or(Matrix{});
        for (int loop : loops) EXPECT_EQ(ReadMatrix(body, loop, kLoopElement), first) << "loop " << loop;
        return first;
    }

    int body = 0;
    int shell = 0;
};

// Rows x, y, z and origin; the fourth column 0, 0, 0, 1.
Matrix Rows(std::array<double, 3> x, std::array<double, 3> y, std::array<double, 3> z,
                               std::array<double, 3> origin)
{
    return {x[0], x[1], x[2], 0, y[0], y[1], y[2], 0, z[0], z[1], z[2], 0, origin[0], origin[1], origin[2], 1};
}

void ExpectMatrix(const Matrix& actual, const Matrix& expected)
{
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "element " << i;
}

double RowLength(const Matrix& m, int row)
{
    return std::hypot(m[4 * row], m[4 * row + 1], m[4 * row + 2]);
}

}  // namespace

// ---- Stone attributes --------------------------------------------------------------------------------------------

TEST_F(StoneWordTest, BodyStoneAttributes)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    Do(ShellId(body, shell) + " #K{3} $SetSLayer;");
    Do(BodyId(body) + " #U{\"和型\"} #U{\"黒御影\"} #U{\"u1\"} #U{\"u2\"} #K{5} $SetBStoneAtter;");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "BDNAME"), "和型");
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "LAYER"), 5);
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "MATE"), "黒御影");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "USER1"), "u1");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "USER2"), "u2");
    ExpectOnShell(body, shell, "SHMATE", std::string("黒御影"));
    for (int loop : Loops(body, shell)) EXPECT_EQ(ReadInt(body, loop, kLoopElement, "SHLAYER"), std::nullopt);

    Do(BodyId(body) + " #U{\"洋型\"} #U{\"備考\"} #U{\"v1\"} #U{\"\"} #K{6} $SetBMeridAtter;");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "BDNAME"), "洋型");
    EXPECT_EQ(ReadInt(body, 0, kBodyElement, "LAYER"), 6);
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "COMMENT"), "備考");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "USER1"), "v1");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "USER2"), "");
    EXPECT_EQ(ReadText(body, 0, kBodyElement, "MATE"), "黒御影") << "the memorial word leaves the material";
}

TEST_F(StoneWordTest, ShellStoneAttributes)
{
    const int body = BlockWithHole();
    const int shell = Shells(body).front();
    const std::string id = ShellId(body, shell);
    Do(LoopId(body, shell) + " #K{9} $SetLLayer;");
    Do(id + " #U{\"竿石\"} #K{12} #U{\"黒御影\"} #U{\"本磨き\"} #U{\"a\"} #U{\"b\"} #K{4} $SetSStoneAtter;");
    ExpectOnShell(body, shell, "SHNAME", std::string("竿石"));
    ExpectOnShell(body, shell, "SHNUM", 12);
    ExpectOnShell(body, shell, "SHMATE", std::string("黒御影"));
    ExpectOnShell(body, shell, "SHFINI", std::string("本磨き"));
    ExpectOnShell(body, shell, "SHUSER1", std::string("a"));
    ExpectOnShell(body, shell, "SHUSER2", std::string("b"));
    ExpectOnShell(body, shell, "SHLAYER", 4);
    EXPECT_EQ(ReadInt(body, shell, kLoopElement, "LAYER"), std::nullopt) << "the loop's own layer is removed";

    Do(id + " #U{\"台石\"} #K{3} #U{\"白御影\"} #U{\"c\"} #U{\"d\"} #U{\"e\"} #U{\"f\"} #K{2} $SetSMeridAtter;");
    ExpectOnShell(body, shell, "SHNAME", std::string("台石"));
    ExpectOnShell(body, shell, "SHNUM", 3);
    ExpectOnShell(body, shell, "SHMATE", std::string("白御影"));
    ExpectOnShell(body, shell, "COMMENT", std::string("c"));
    ExpectOnShell(body, shell, "SHUSER1", std::string("d"));
    ExpectOnShell(body, shell, "SHUSER2", std::string("e"));
    ExpectOnShell(body, shell, "SHUSER3", std::string("f"));
    ExpectOnShell(body, shell, "SHLAYER", 2);
    ExpectOnShell(body, shell, "SHFINI", std::string("本磨き"));

    Do(id + " #U{\"赤御影\"} $SetSStoneMate;");
    Do(id + " #K{21} $SetSStoneNo;");
    ExpectOnShell(body, shell, "SHMATE", std::string("赤御影"));
    ExpectOnShell(body, shell, "SHNUM", 21);
}

TEST_F(StoneWordTest, StoneTextsAreBoundedByTheirFields)
{
    const int body = BlockBody();
    const int shell = Shells(body).front();
    const std::string longText(400, 'x');
    Do(ShellId(body, shell) + " #U{\"" + longText + "\"} #K{1} #U{\"" + longText + "\"} #U{\"" + longText +
       "\"} #U{\"\"} #U{\"\"} #K{1} $SetSStoneAtter;");
    ExpectOnShell(body, shell, "SHNAME", std::string(255, 'x'));
    ExpectOnShell(body, shell, "SHFINI", std::string(255, 'x'));
}

TEST_F(StoneWordTest, ADeadShellOrBodyIsLeftAlone)
{
    const int body = BlockBody();
    dbElemId shell{kShellElement, 1, body, rbBLoopNumber(body) + 4, 0}, dead{kBodyElement, 1, body + 3, 0, 0};
    char text[] = "x";
    int number = 1;
    dbErrCode = 0;
    EXPECT_EQ(CallWord("$SetSStoneNo", {Record(&shell), Record(&number)}), 0);
    EXPECT_EQ(CallWord("$SetSStoneMate", {Record(&shell), Record(text)}), 0);
    EXPECT_EQ(CallWord("$SetBStoneAtter", {Record(&dead), Record(text), Record(text), Record(text), Record(text),
                                            Record(&number)}),
              0);
    EXPECT_EQ(dbErrCode, 0);
}

// ---- Placement ---------------------------------------------------------------------------------------------------

TEST_F(PlacementWordTest, ScaleMultipliesOrSetsTheScales)
{
    struct Case {
        const char* before;   // text run first, or empty
        const char* scale;
        double length;
    } cases[] = {
        {"", "#v{Coord[2,2,2]} #m{0}", 2},
        {"#v{Coord[3,3,3]} #m{0}", "#v{Coord[2,2,2]} #m{0}", 6},
        {"#v{Coord[3,3,3]} #m{0}", "#v{Coord[2,2,2]} #m{1}", 2},
        {"#v{Coord[3,3,3]} #m{0}", "#v{Coord[1,2,5]} #m{1}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        atDelete(body, 0, kBodyElement, "P_MATRIX");
        for (int loop : Loops(body, shell)) atDelete(body, loop, kLoopElement, "P_MATRIX");
        if (*c.before) Do(Body() + " " + c.before + " $SetBScale $pop;");
        Do(Body() + " " + c.scale + " $SetBScale $pop;");
        const Matrix m = BodyMatrix();
        if (c.length > 0) {
            for (int row = 0; row < 3; ++row) EXPECT_NEAR(RowLength(m, row), c.length, 1e-12) << row;
        } else {
            ExpectMatrix(m, Rows({1, 0, 0}, {0, 2, 0}, {0, 0, 5}, {0, 0, 0}));
        }
        EXPECT_EQ(ShellMatrix(), m) << "the body's shells scale the same way";
    }

    Do(Shell() + " #v{Coord[2,1,1]} #m{0} $SetSScale $pop;");
    ExpectMatrix(ShellMatrix(), Rows({2, 0, 0}, {0, 2, 0}, {0, 0, 5}, {0, 0, 0}));
}

TEST_F(PlacementWordTest, MatrixFromAPlaneAndScales)
{
    Do(Shell() + " #v{Coord[100,0,0]} $MovSMatrix $pop;");
    Do(Body() + " #h{Plane[[1,2,3],[0,0,1],[1,0,0]]} #v{Coord[2,3,4]} $SetBMatrix $pop;");
    const Matrix expected = Rows({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 2, 3});
    ExpectMatrix(BodyMatrix(), expected);
    ExpectMatrix(ShellMatrix(), expected);  // written with the body's loops

    Do(Shell() + " #h{Plane[[5,0,0],[1,0,0],[0,1,0]]} #v{Coord[1,1,2]} $SetSMatrix $pop;");
    ExpectMatrix(ShellMatrix(), Rows({0, 1, 0}, {0, 0, 1}, {2, 0, 0}, {5, 0, 0}));
    ExpectMatrix(BodyMatrix(), expected);
}

TEST_F(PlacementWordTest, PlaneTurnsTheBodyAndCarriesItsShellsAlong)
{
    Do(Body() + " #v{Coord[2,3,4]} #m{1} $SetBScale $pop;");
    Do(Shell() + " #v{Coord[100,0,0]} $MovSMatrix $pop;");
    Do(Body() + " #h{Plane[[7,8,9],[0,0,1],[0,1,0]]} $SetBPlane $pop;");
    ExpectMatrix(BodyMatrix(), Rows({0, 2, 0}, {-3, 0, 0}, {0, 0, 4}, {7, 8, 9}));
    ExpectMatrix(ShellMatrix(), Rows({0, 2, 0}, {-3, 0, 0}, {0, 0, 4}, {107, 8, 9}));

    Do(Shell() + " #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $SetSPlane $pop;");
    ExpectMatrix(ShellMatrix(), Rows({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {0, 0, 0}));
}

TEST_F(PlacementWordTest, RotateMirrorAndMove)
{
    struct Case {
        std::string word;
        Matrix expected;
    } cases[] = {
        // 90 degrees about the vertical line through (100, 0, 0); mode 1 turns the other way.
        {"#d{Line[[100,0,0],[100,0,10]]} #a{90} #m{0} $RotBMatrix",
         Rows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {100, -100, 0})},
        {"#d{Line[[100,0,0],[100,0,10]]} #a{90} #m{1} $RotBMatrix",
         Rows({0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {100, 100, 0})},
        {"#h{Plane[[50,0,0],[1,0,0],[0,1,0]]} $MirBMatrix", Rows({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {100, 0, 0})},
        {"#v{Coord[1,2,3]} $MovBMatrix", Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        atDelete(body, 0, kBodyElement, "P_MATRIX");
        for (int loop : Loops(body, shell)) atDelete(body, loop, kLoopElement, "P_MATRIX");
        Do(Body() + " " + c.word + " $pop;");
        ExpectMatrix(BodyMatrix(), c.expected);
        ExpectMatrix(ShellMatrix(), c.expected);
    }

    const std::string shellWords[] = {
        "#d{Line[[100,0,0],[100,0,10]]} #a{90} #m{0} $RotSMatrix",
        "#d{Line[[100,0,0],[100,0,10]]} #a{90} #m{1} #m{0} $RotSMatrix1",
        "#h{Plane[[50,0,0],[1,0,0],[0,1,0]]} $MirSMatrix",
        "#h{Plane[[50,0,0],[1,0,0],[0,1,0]]} #m{0} $MirSMatrix1",
        "#v{Coord[1,2,3]} $MovSMatrix",
    };
    const Matrix expected[] = {cases[0].expected, cases[1].expected, cases[2].expected, cases[2].expected,
                               cases[3].expected};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(shellWords[i]);
        for (int loop : Loops(body, shell)) atDelete(body, loop, kLoopElement, "P_MATRIX");
        Do(Shell() + " " + shellWords[i] + " $pop;");
        ExpectMatrix(ShellMatrix(), expected[i]);
    }
}

TEST_F(PlacementWordTest, ArgumentsAreTakenFromTheWorkFrame)
{
    BodyOnFrame("#h{Plane[[1000,0,0],[0,0,1],[0,1,0]]}");  // its x axis is the model's y axis
    Do(Body() + " #v{Coord[10,0,0]} $MovBMatrix $pop;");
    ExpectMatrix(BodyMatrix(), Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 10, 0}));

    Do(Shell() + " #d{Line[[0,0,0],[0,0,1]]} #a{90} #m{0} $RotSMatrix $pop;");
    ExpectMatrix(ShellMatrix(), Rows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {990, -1000, 0}));
}

TEST_F(PlacementWordTest, ExistingOnlyModeWritesOnlyTheLoopsThatCarryAPlacement)
{
    const std::vector<int> loops = Loops(body, shell);
    const Matrix identity = Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
    ASSERT_EQ(atSet(body, loops[2], kLoopElement, "P_MATRIX", sizeof identity, identity.data()), 1);

    Do(Shell() + " #v{Coord[5,0,0]} #m{1} $MovSMatrix1 $pop;");
    for (int loop : loops)
        if (loop == loops[2])
            ExpectMatrix(*ReadMatrix(body, loop, kLoopElement), Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0}));
        else
            EXPECT_EQ(ReadMatrix(body, loop, kLoopElement), std::nullopt) << loop;

    Do(Shell() + " #v{Coord[5,0,0]} #m{0} $MovSMatrix1 $pop;");
    ExpectMatrix(ShellMatrix(), Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, 0}));
}

TEST_F(PlacementWordTest, FrameToFrameFollowsTheKitsFrameMatrix)
{
    const int other = BodyOnFrame("#h{Plane[[100,0,0],[0,0,1],[0,1,0]]}");
    const int frame = rbBFirstFrame(other);
    Do(Shell() + " #v{Coord[0,0,7]} $MovSMatrix $pop;");
    Do(Body() + " #F{FID[1,1]} " + Id("F", "FID", {1, frame}) + " $MovBPlane $pop;");

    Matrix oneToTwo;
    rbF2FMatrix(1, 1, 1, frame, nullptr, oneToTwo.data());
    auto mapped = [&](const Matrix& m) {
        Matrix out = m;
        double points[4][3];
        for (int row = 0; row < 4; ++row) {
            double p[3] = {m[12], m[13], m[14]};
            if (row < 3)
                for (int k = 0; k < 3; ++k) p[k] += m[4 * row + k];
            clTransCoord(oneToTwo.data(), p, points[row]);
        }
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 3; ++k) out[4 * row + k] = points[row][k] - (row < 3 ? points[3][k] : 0);
        return out;
    };
    const Matrix identity = Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
    ExpectMatrix(BodyMatrix(), mapped(identity));
    ExpectMatrix(ShellMatrix(), mapped(Rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 7})));
    EXPECT_GT(std::fabs(BodyMatrix()[13]), 1) << "the frames differ, so the placement moved";
}

TEST_F(PlacementWordTest, ALineWithoutLengthIsRefused)
{
    Fails(Body() + " #d{Line[[1,1,1],[1,1,1]]} #a{30} #m{0} $RotBMatrix;", 2009);
    Fails(Shell() + " #d{Line[[1,1,1],[1,1,1]]} #a{30} #m{0} $RotSMatrix;", 2009);
    EXPECT_EQ(ReadMatrix(body, 0, kBodyElement), std::nullopt);
    EXPECT_EQ(ReadMatrix(body, shell, kLoopElement), std::nullopt);
}

// Every placement, group and dimension word leaves its body or shell on the stack, also when it writes nothing.
TEST_F(PlacementWordTest, EachWordReturnsItsBodyOrShell)
{
    const std::string bodyWords[] = {
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} #v{Coord[1,1,1]} $SetBMatrix",
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $SetBPlane",
        "#v{Coord[1,1,1]} #m{0} $SetBScale",
        "#F{FID[1,1]} #F{FID[1,1]} $MovBPlane",
        "#v{Coord[0,0,0]} $MovBMatrix",
        "#d{Line[[0,0,0],[0,0,1]]} #a{0} #m{0} $RotBMatrix",
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $MirBMatrix",
        "#W{1} #W{2} #W{3} #K{7} $SetBDim",
    };
    int layer = 10;
    for (const std::string& word : bodyWords) {
        SCOPED_TRACE(word);
        Do(Body() + " " + word + " #K{" + std::to_string(++layer) + "} $SetBLayer;");
        EXPECT_EQ(ReadInt(body, 0, kBodyElement, "LAYER"), layer);
    }
    const std::string shellWords[] = {
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} #v{Coord[1,1,1]} $SetSMatrix",
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $SetSPlane",
        "#v{Coord[1,1,1]} #m{0} $SetSScale",
        "#v{Coord[1,1,1]} #m{0} #m{1} $SetSScale1",
        "#v{Coord[0,0,0]} $MovSMatrix",
        "#v{Coord[0,0,0]} #m{1} $MovSMatrix1",
        "#d{Line[[0,0,0],[0,0,1]]} #a{0} #m{0} $RotSMatrix",
        "#d{Line[[0,0,0],[0,0,1]]} #a{0} #m{0} #m{1} $RotSMatrix1",
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $MirSMatrix",
        "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} #m{1} $MirSMatrix1",
        "#U{\"組\"} $SetGroupName",
        "#W{1} #W{2} #W{3} #K{0} $SetSDim",
        "#m{2} $SetSGroupID",
    };
    for (const std::string& word : shellWords) {
        SCOPED_TRACE(word);
        Do(Shell() + " " + word + " #K{" + std::to_string(++layer) + "} $SetSLayer;");
        EXPECT_EQ(ReadInt(body, shell, kLoopElement, "SHLAYER"), layer);
    }
}

TEST_F(PlacementWordTest, GroupAndDimensions)
{
    Do(Shell() + " #U{\"墓所A\"} $SetGroupName $pop;");
    Do(Shell() + " #m{1} $SetSGroupID $pop;");
    Do(Shell() + " #W{600} #W{150} #W{900} #K{5} $SetSDim $pop;");
    for (int loop : Loops(body, shell)) {
        SCOPED_TRACE(loop);
        EXPECT_EQ(ReadText(body, loop, kLoopElement, "P_GNAME"), "墓所A");
        EXPECT_EQ(ReadInt(body, loop, kLoopElement, "P_GID"), 1);
        EXPECT_EQ(ReadDouble(body, loop, kLoopElement, "P_DIM_X"), 600);
        EXPECT_EQ(ReadDouble(body, loop, kLoopElement, "P_DIM_Y"), std::nullopt) << "bit 1 is clear";
        EXPECT_EQ(ReadDouble(body, loop, kLoopElement, "P_DIM_Z"), 900);
    }

    Do(Body() + " #W{1} #W{2} #W{3} #K{2} $SetBDim $pop;");
    EXPECT_EQ(ReadDouble(body, shell, kLoopElement, "P_DIM_Y"), 2) << "a body of one shell";

    Do("#c{Coord[2000,0,0]} #l{10} #l{10} #l{10} $Block $pop;");
    ASSERT_EQ(Shells(body).size(), 2u);
    Do(Body() + " #W{7} #W{8} #W{9} #K{7} $SetBDim $pop;");
    for (int each : Shells(body))
        for (int loop : Loops(body, each))
            EXPECT_NE(ReadDouble(body, loop, kLoopElement, "P_DIM_X"), 7) << "a body of two shells has none";
}

TEST_F(PlacementWordTest, JointWidthOnEachLoopOfTheList)
{
    const std::vector<int> loops = Loops(body, shell);
    Do("[ " + LoopId(body, loops[0]) + " " + LoopId(body, loops[3]) + " ] #W{2.5} $SetLJoint;");
    for (int loop : loops)
        EXPECT_EQ(ReadDouble(body, loop, kLoopElement, "JOINT"),
                  loop == loops[0] || loop == loops[3] ? std::optional(2.5) : std::nullopt)
            << loop;
}
