/*
 * Tests the words that move control points of edges and faces. The first two tests give them
 * straight and flat elements, which must become free-form before they can bend. The last shows the
 * inner control points of a sheet's edges as point elements, moves one by naming its point, and
 * compares the edge's poles before and after. CurvedSheetBody builds the sheet for it by hand,
 * since a square has no inner poles.
 */
#include "FreeformWordSession.h"

#include "KitEdits.h"

namespace {

class ControlPointWordTest : public FreeformWordSession {
protected:
    // A sheet bounded by three lines and one cubic Bézier edge (four poles); its body, face and the
    // cubic edge.
    struct CurvedSheet {
        int body = 0, face = 0, curve = 0;
    };
    static CurvedSheet CurvedSheetBody()
    {
        CurvedSheet s;
        s.body = BodyOnFrame();
        dbCurve cubic{};
        cv_MallocCurve(&cubic, dbCurveBezier, 3);
        auto* bezier = static_cast<dbCvBezier*>(cubic.data);
        bezier->degree = 3;
        // All poles have z = 0, so the sheet stays planar although this edge is curved. The end
        // poles are the corners that the three lines join up with.
        const double poles[4][3] = {{0, 0, 0}, {30, 20, 0}, {60, -20, 0}, {90, 0, 0}};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k)
                bezier->points[i][k] = poles[i][k];
        cubic.bound = 1;
        int first = 0, last = 0, wire = 0;
        // The order matters: this makes the first edge with its two vertices, each prMev then
        // grows the chain from the last vertex, and prMel closes it back to the start, which
        // yields the face.
        prMevvl(s.body, &s.curve, &first, &last, &wire, &cubic);
        cv_FreeCurve(&cubic);
        int start = 0, end = 0, l1 = 0, l2 = 0;
        rbEVertex(s.body, s.curve, &start, &end);
        rbELoop(s.body, s.curve, &l1, &l2);
        const double corners[4][3] = {{90, 0, 0}, {90, 50, 0}, {0, 50, 0}, {0, 0, 0}};
        // The chain continues from the cubic's end at (90,0,0), so corners must begin there; from
        // moves on to each new vertex.
        int from = end;
        for (int i = 0; i < 2; ++i) {
            dbCurve line = LineCurve(corners[i], corners[i + 1]);
            int edge = 0, vertex = 0;
            prMev(s.body, &edge, &vertex, from, l1, &line);
            cv_FreeCurve(&line);
            from = vertex;
        }
        dbCurve closing = LineCurve(corners[2], corners[3]);
        int edge = 0;
        prMel(s.body, &edge, &s.face, from, start, l1, &closing);
        cv_FreeCurve(&closing);
        // The face gets its surface last, once its boundary is closed.
        smAddSfLoop(s.body, s.face);
        return s;
    }

    static std::array<double, 3> Mid(int body, int edge)
    {
        std::array<double, 3> p{};
        raEParamPosition(body, edge, 0.5, p.data());
        return p;
    }
};

TEST_F(ControlPointWordTest, AStraightEdgeIsMadeFreeFormBeforeItsPointMoves)
{
    const int body = BodyOnFrame();
    const int line = LineEdge(body, {0, 0, 0}, {100, 0, 0});
    const int curve = LineEdge(body, {0, 50, 0}, {100, 50, 0});
    int flag = 0;
    // The second edge is converted beforehand, so the loop below covers both a plain line and an
    // edge that is already of type 48.
    moConvLine(body, curve, 48, &flag);
    ASSERT_EQ(flag, 1);
    for (const int edge : {line, curve}) {
        // The record of taken elements is cleared on each pass, so that the count of one belongs
        // to this edge alone.
        g_freeformTaken = {};
        Do(EdgeId(body, edge) + " #K{1} " + Vector(0, 1, 0) + " #W{10} $MvCpcv $FfEdge;");
        ASSERT_EQ(TakenCount(), 1u);
        EXPECT_EQ(Taken().front(), edge);
        EXPECT_EQ(rbEType(body, edge), 48);
        const double base = edge == line ? 0 : 50;
        EXPECT_GT(std::fabs(Mid(body, edge)[1] - base), 1.0) << "the mid point left the line";
    }
}

TEST_F(ControlPointWordTest, APlanarFaceIsMadeFreeFormAndBends)
{
    const auto [body, face] = Square(100);
    Do(LoopId(body, face) + " #K{0} " + Vector(0, 0, 1) + " #W{10} $MvCpsf $FfLoop;");
    ASSERT_EQ(TakenCount(), 1u);
    EXPECT_EQ(Taken().front(), face);
    EXPECT_EQ(rbLType(body, face), 80);
    double centre[3], normal[3];
    raLCenter(body, face, centre);
    raLPntNormal(body, face, centre, normal);
    // The flat square has a normal along z, with no x or y part; a bend shows as soon as either
    // appears.
    EXPECT_GT(std::fabs(normal[0]) + std::fabs(normal[1]), 1e-3) << "no longer flat";
}

TEST_F(ControlPointWordTest, InnerControlPointsAreShownAndThePickedOneMoves)
{
    const auto [flatBody, flatFace] = Square(100);
    Do(LoopId(flatBody, flatFace) + " $DrwCpsfEx;");
    EXPECT_TRUE(LivePoints(flatBody).empty()) << "straight edges have no inner control points";

    const CurvedSheet s = CurvedSheetBody();
    ASSERT_NE(s.face, 0);
    ASSERT_EQ(rbLGCType(s.body, s.face), 4);
    dbCurve before{};
    rbECurve(s.body, s.curve, &before);
    ASSERT_EQ(cvCpNumber(&before), 4);
    Do(LoopId(s.body, s.face) + " $DrwCpsfEx;");
    const std::vector<int> shown = LivePoints(s.body);
    ASSERT_EQ(shown.size(), 2u) << "the cubic's two inner poles";
    double pole1[4], pole2[4], at[3];
    // Poles count from 0, so 1 and 2 are the inner ones of the four; 0 and 3 are the ends of the
    // edge.
    cvFNPoint(&before, 1, pole1);
    cvFNPoint(&before, 2, pole2);
    rbPPosition(s.body, shown[0], at);
    // The order in which the points are shown is not fixed here, so the first may sit on either
    // pole.
    EXPECT_LT(std::min(Distance(at, pole1), Distance(at, pole2)), 1e-10);

    // A point element just over 1e-10 away from every pole stays and is not used.
    double aside[3] = {pole1[0], pole1[1] + 1.5e-10, pole1[2]};
    int stray = 0, zero = 0;
    prMpt(s.body, &stray, aside, &zero);
    int target = shown[0];
    rbPPosition(s.body, target, at);
    // Finds which pole the chosen point marks, as the checks on the curve go by pole number.
    const int moved = Distance(at, pole1) < 1e-10 ? 1 : 2;
    // The direction has length 2 on purpose: a move of 5 rather than 10 shows that it is brought
    // to unit length first.
    Do("#W{5} " + Vector(0, 0, 2) + " " + LoopId(s.body, s.face) + " " + PointId(s.body, target) + " $MvCpsfEx;");
    // Both shown points are gone after the move, the one that was not picked as well; the stray
    // one remains.
    EXPECT_EQ(LivePoints(s.body), std::vector<int>{stray});
    dbCurve after{};
    rbECurve(s.body, s.curve, &after);
    double was[4] = {}, now[4] = {};
    cvFNPoint(&before, moved, was);
    cvFNPoint(&after, moved, now);
    EXPECT_NEAR(now[2] - was[2], 5.0, 1e-9) << "that pole moved the distance along the unit direction";
    // The inner poles are 1 and 2, so 3 - moved is the other one.
    cvFNPoint(&before, 3 - moved, was);
    cvFNPoint(&after, 3 - moved, now);
    EXPECT_LT(Distance(now, was), 1e-9) << "the other pole stayed";
    cv_FreeCurve(&before);
    cv_FreeCurve(&after);

    Do("#W{5} " + Vector(0, 0, 2) + " " + LoopId(s.body, s.face) + " " + PointId(s.body, stray) + " $MvCpsfEx;");
    EXPECT_EQ(LivePoints(s.body), std::vector<int>{stray}) << "a point off every pole moves nothing";
}

}  // namespace
