/*
 * Runs the $DivMesh word on two groups of wires and counts the edges of each wire afterwards. The
 * wires are built straight through the kernel in whatever body is current, so a test makes its
 * body first, then its lines, and passes the groups to the word as list text naming their shells.
 */
#include "CustomWordSession.h"

#include "KitGeometry.h"
#include "KitLists.h"

namespace {

class MeshDivisionWordTest : public CustomWordSession {
protected:
    // A wire of one line in the current body; its shell (the wire's loop).
    static int Line(double x0, double y0, double x1, double y1)
    {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveLine);
        auto& line = *static_cast<dbCvLine*>(c.data);
        line.start[0] = x0, line.start[1] = y0, line.start[2] = 0;
        line.end[0] = x1, line.end[1] = y1, line.end[2] = 0;
        int edge = 0, first = 0, last = 0, loop = 0;
        prMevvl(rbBCurrent(), &edge, &first, &last, &loop, &c);
        cv_FreeCurve(&c);
        return loop;
    }

    // The wire's edges (an open wire's cycle lists each edge twice, along and back).
    static int EdgeCount(int body, int shell) { return int(LoopEdgesOnce(body, shell).size()); }

    static std::string List(int body, const std::vector<int>& shells)
    {
        std::string text = "[";
        for (const int shell : shells)
            text += " " + ShellId(body, shell);
        return text + " ]";
    }
};

TEST_F(MeshDivisionWordTest, CrossingEdgesOfBothGroupsAreSplitAtTheirCrossings)
{
    const int body = BodyOnFrame();
    const std::vector<int> rows = {Line(0, 0, 30, 0), Line(0, 10, 30, 10)};
    const std::vector<int> columns = {Line(5, -5, 5, 15), Line(15, -5, 15, 15), Line(25, -5, 25, 15)};
    Do(List(body, rows) + " " + List(body, columns) + " $DivMesh $pop $pop;");
    // A line crossed at k inner points becomes k + 1 edges: each row meets the columns at x = 5,
    // 15 and 25, and each column meets the rows at y = 0 and 10.
    for (const int row : rows)
        EXPECT_EQ(EdgeCount(body, row), 4) << "row " << row;
    for (const int column : columns)
        EXPECT_EQ(EdgeCount(body, column), 3) << "column " << column;

    Do(List(body, rows) + " " + List(body, columns) + " $DivMesh $pop $pop;");
    EXPECT_EQ(EdgeCount(body, rows[0]), 4) << "crossings at vertices split nothing";
}

TEST_F(MeshDivisionWordTest, GroupsFromTwoBodiesOrAnEmptyGroupChangeNothing)
{
    // Line builds in the current body, so the order of these calls puts the row in a and the
    // column in b. In one body they would cross at (5, 0).
    const int a = BodyOnFrame();
    const int row = Line(0, 0, 30, 0);
    const int b = BodyOnFrame();
    const int column = Line(5, -5, 5, 15);
    Fails(List(a, {row}) + " " + List(b, {column}) + " $DivMesh;", 2720);
    Fails("[ ] " + List(b, {column}) + " $DivMesh;", 3849);
    EXPECT_EQ(EdgeCount(a, row), 1);
    EXPECT_EQ(EdgeCount(b, column), 1);
}

}  // namespace
