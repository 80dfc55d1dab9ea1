/*
 * Checks curve primitives and curve sets, which hold kit curves of their own, taken from a kernel
 * edge or copied from a given curve. An edge is loaded with SetEdge and may then be edited by a
 * control point or by a free end. Besides the curve, a primitive keeps a stored middle point, and
 * the tests pin down which operations refresh it and which leave it behind. Kit failures stay in
 * the global dbErrCode, so it is cleared after each expected failure.
 */
#include "PrimitiveFixture.h"

#include "Lib/PrimitiveCurve.h"

#include <algorithm>
#include <memory>

namespace {

// The first edge of the body whose kit curve is of the kind.
int EdgeOfKind(int body, int kind)
{
    int count = 0;
    // Edge numbers are probed one by one up to the larger of the two results, and 0 means that no
    // edge matched. Callers assert on that before using the number.
    const int last = rbBEdgeNumber(body, &count);
    for (int edge = 1; edge <= std::max(last, count); ++edge) {
        // Zeroed for each number, so that one without a curve cannot show the kind of the edge
        // before it.
        dbCurve curve{};
        rbECurve(body, edge, &curve);
        // The kind is kept aside because the curve is freed before the comparison, on the matching
        // pass as well.
        const int found = curve.kind;
        cv_FreeCurve(&curve);
        // A number without an edge may leave an error behind, which would spoil later checks of
        // the kit's state.
        dbErrCode = 0;
        if (found == kind)
            return edge;
    }
    return 0;
}

CCoord ControlPoint(const dbCurve& curve, int i)
{
    // The kit writes four values for a control point; only the coordinates are passed on.
    double p[4];
    cvFNPoint(&curve, i, p);
    return CCoord(p[0], p[1], p[2]);
}

CCoord VertexPosition(int body, int vertex)
{
    double p[3];
    rbVPosition(body, vertex, p);
    return CCoord(p[0], p[1], p[2]);
}

// A cubic Bézier curve through the given four control points.
dbCurve Cubic(std::initializer_list<CCoord> points)
{
    // Degree 3 makes room for four points, so the list must not be longer. The curve owns
    // allocated memory, which the caller releases with cv_FreeCurve.
    dbCurve curve{};
    cv_MallocCurve(&curve, dbCurveBezier, 3);
    auto* data = static_cast<dbCvBezier*>(curve.data);
    int i = 0;
    for (const CCoord& p : points)
        ToTriple(p, data->points[i++]);
    return curve;
}

}  // namespace

TEST_F(PrimitiveTest, AKernelEdgeCurveDraggedByAControlPointMovesThatControlPointOnly)
{
    const int body = MakeBodyOnOriginFrame();
    double origin[3] = {0, 0, 0};
    gmGenCyli(origin, 20, 10, 4);   // circles cut into quarter arcs
    ASSERT_EQ(KitLevel(), 0);
    const int edge = EdgeOfKind(body, dbCurveArc);
    ASSERT_NE(edge, 0);

    CCurvePrimitive curve;
    ASSERT_EQ(curve.SetEdge(body, edge), 1);
    double nearest[4] = {};
    // Looking for a control point first converts the stored curve in place. A quarter arc becomes
    // a rational Bézier curve with three control points, of which only the middle one, index 1, is
    // interior.
    const int index = curve.NearestControlPoint(curve.MidPoint(), nearest);
    EXPECT_EQ(curve.Curve().kind, dbCurveRationalBezier);   // the arc's control-point form
    ASSERT_EQ(cvCpNumber(&curve.Curve()), 3);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(CCoord(nearest[0], nearest[1], nearest[2]).IsDifferent(ControlPoint(curve.Curve(), 1)));

    // Taken after the conversion, since the arc had no such control points before it.
    std::vector<CCoord> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(ControlPoint(curve.Curve(), i));
    const CCoord mid = curve.MidPoint();
    // The second argument is a shift, not a target: the chosen point ends up 5 higher in z than it
    // was.
    EXPECT_EQ(curve.MoveControlPoint(index, CCoord(0, 0, 5)), 1);
    for (int i = 0; i < 3; ++i) {
        const CCoord expected = i == index ? before[i].Plus(CCoord(0, 0, 5)) : before[i];
        EXPECT_FALSE(ControlPoint(curve.Curve(), i).IsDifferent(expected)) << i;
    }
    EXPECT_FALSE(curve.MidPoint().IsDifferent(mid));   // left for the command to refresh
}

TEST_F(PrimitiveTest, EdgeCurvesLoadFromTheKernelAndFailOnUnknownEdges)
{
    const int body = MakeBodyOnOriginFrame();
    double centre[3] = {0, 0, 0};
    gmGenBlock(centre, 10, 10, 10);
    const int edge = EdgeOfKind(body, dbCurveLine);
    ASSERT_NE(edge, 0);

    CCurvePrimitive curve;
    EXPECT_EQ(curve.SetEdge(body, edge), 1);
    EXPECT_EQ(curve.GetBody(), body);
    EXPECT_EQ(curve.GetEdge(), edge);
    const auto* line = static_cast<const dbCvLine*>(curve.Curve().data);
    // For a line the stored middle point is the mean of its ends, worked out here from the kit
    // data itself.
    const CCoord middle = FromTriple(line->start).Plus(FromTriple(line->end)).Times(0.5);
    EXPECT_FALSE(curve.MidPoint().IsDifferent(middle));

    CCurvePrimitive unknown;
    EXPECT_EQ(unknown.SetEdge(body, 999), 0);
    // The failed load shows up in the kit's error level as well as in the return value, so the
    // error is cleared before the next attempt.
    EXPECT_EQ(KitLevel(), 2);
    dbErrCode = 0;
    EXPECT_EQ(unknown.SetEdge(body + 50, 1), 0);
    dbErrCode = 0;

    // A line has no interior control point; it is converted all the same.
    double out[4] = {-1, -1, -1, -1};
    // Interior points are numbered from 1, so 0 is free to mean that none was found. In that case
    // the output array is left untouched, as the -1 below shows.
    EXPECT_EQ(curve.NearestControlPoint(CCoord(), out), 0);
    EXPECT_EQ(curve.Curve().kind, dbCurveBezier);
    EXPECT_EQ(out[0], -1.0);
}

TEST_F(PrimitiveTest, TheNearestInteriorControlPointWinsAndTheLowerIndexOnATie)
{
    dbCurve cubic = Cubic({{0, 0, 0}, {10, 10, 0}, {20, 10, 0}, {30, 0, 0}});
    CCurvePrimitive curve(cubic);
    // The source is freed before the primitive is used, so the constructor must have made its own
    // copy of the control points.
    cv_FreeCurve(&cubic);
    // The interior points are (10,10) and (20,10). From (9,12) they are 2.2 and 11.2 away, so
    // index 1 wins; from (15,10) both are 5 away and the lower index wins. At (0,0) the first end
    // point is an exact hit and is still passed over.
    struct Case {
        CCoord point;
        int index;
    } cases[] = {
        {{9, 12, 0}, 1},
        {{22, 9, 0}, 2},
        {{15, 10, 0}, 1},   // equally far from both
        {{0, 0, 0}, 1},     // the end points are never chosen
    };
    for (const Case& c : cases) {
        double out[4];
        EXPECT_EQ(curve.NearestControlPoint(c.point, out), c.index) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(out[3], 1.0);
    }
}

TEST_F(PrimitiveTest, AdjustingAnEndMovesOnlyAFreeEnd)
{
    const int body = MakeBodyOnOriginFrame();
    double centre[3] = {0, 0, 0};
    gmGenBlock(centre, 10, 10, 10);
    const int edge = EdgeOfKind(body, dbCurveLine);
    ASSERT_NE(edge, 0);
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    const CCoord p(40, 40, 40);

    CCurvePrimitive fixed;
    ASSERT_EQ(fixed.SetEdge(body, edge), 1);
    const CCoord mid = fixed.MidPoint();
    // Both ends are fixed after SetEdge, so the call must change neither the curve nor its middle
    // point.
    fixed.AdjustEnd(p, 3);
    EXPECT_EQ(fixed.Curve().kind, dbCurveLine);
    EXPECT_FALSE(fixed.MidPoint().IsDifferent(mid));

    // The expected ends name what has to stay as well as what moves: the end that is not adjusted
    // remains on its kernel vertex. When both ends are free, only the start goes to the new point.
    struct Case {
        const char* what;
        int freeEnd;   // 0 start, 1 end, 2 both
        int method;
        CCoord start, end;
    } cases[] = {
        {"end, straight", 1, 3, VertexPosition(body, v1), p},
        {"start, straight", 0, 3, p, VertexPosition(body, v2)},
        {"both: the start moves", 2, 3, p, VertexPosition(body, v2)},
        {"start, kit method", 0, 1, p, VertexPosition(body, v2)},
    };
    for (const Case& c : cases) {
        CCurvePrimitive curve;
        ASSERT_EQ(curve.SetEdge(body, edge), 1);
        // Code 2 passes both conditions and so frees both ends; 0 frees only the start and 1 only
        // the end.
        if (c.freeEnd != 1)
            curve.SetFixed(0, 0);
        if (c.freeEnd != 0)
            curve.SetFixed(1, 0);
        curve.AdjustEnd(p, c.method);
        double s[3], e[3];
        cvStartPoint(&curve.Curve(), s);
        cvEndPoint(&curve.Curve(), e);
        EXPECT_FALSE(FromTriple(s).IsDifferent(c.start)) << c.what;
        EXPECT_FALSE(FromTriple(e).IsDifferent(c.end)) << c.what;
        // Unlike moving a control point, adjusting an end also refreshes the stored middle point.
        EXPECT_FALSE(curve.MidPoint().IsDifferent(c.start.Plus(c.end).Times(0.5))) << c.what;
    }
}

TEST_F(PrimitiveTest, CurveCopiesLeaveTheirPrimitivePartBehind)
{
    dbCvLine data{{0, 0, 0}, {10, 0, 0}};
    // The kit curve points at a local variable, so the primitive has to copy the data rather than
    // take it over.
    const dbCurve line{dbCurveLine, &data, 1, {0, 0}};
    CCurvePrimitive curve(line);
    curve.number = 8;
    curve.SetColor(CColor(255, 0, 0, 255));
    std::unique_ptr<CPrimitive> clone(curve.Clone());
    auto* copy = static_cast<CCurvePrimitive*>(clone.get());
    // A clone takes the geometry but not the number, the colour or the attribute flag: it comes
    // out white with number 0 instead of red with number 8.
    EXPECT_EQ(copy->ownAttribute, 0);
    EXPECT_EQ(copy->number, 0);
    EXPECT_EQ(copy->GetColor()->ToColorRef(), RGB(255, 255, 255));
    EXPECT_NE(copy->Curve().data, curve.Curve().data);
    EXPECT_FALSE(copy->MidPoint().IsDifferent(CCoord(5, 0, 0)));

    // Move shifts the curve and its stored middle point together. The clone stays where it was,
    // which shows that the two share no data.
    curve.Move(CCoord(0, 3, 0));
    EXPECT_FALSE(curve.MidPoint().IsDifferent(CCoord(5, 3, 0)));
    EXPECT_FALSE(copy->MidPoint().IsDifferent(CCoord(5, 0, 0)));
}

TEST_F(PrimitiveTest, CurvesDrawTheirDivisionAndTransformThroughTheFrame)
{
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 4;
    dbCvLine data{{0, 0, 0}, {30, 0, 0}};
    const dbCurve line{dbCurveLine, &data, 1, {0, 0}};
    CCurvePrimitive curve(line);
    // Four points for the line make three chords.
    EXPECT_EQ(Lines(Feedback([&] { curve.Draw(&view); })).size(), 3u);
    CCurvePrimitive empty;
    EXPECT_TRUE(Feedback([&] { empty.Draw(&view); }).empty());

    CFrameTransform frame;
    PlaceFrame(frame, CCoord(0, 20, 0));
    curve.DrawGdi(&frame, &dc, &view);
    EXPECT_TRUE(Inked(Pixel(15, 20)));
    // Transform changes the curve itself, whereas DrawGdi above only used the frame for drawing.
    // The inverse below brings the start back to the origin.
    curve.Transform(&frame);
    double s[3];
    cvStartPoint(&curve.Curve(), s);
    EXPECT_FALSE(FromTriple(s).IsDifferent(CCoord(0, 20, 0)));
    EXPECT_FALSE(curve.MidPoint().IsDifferent(CCoord(15, 0, 0)));   // not recomputed
    curve.TransformInverse(&frame);
    cvStartPoint(&curve.Curve(), s);
    EXPECT_FALSE(FromTriple(s).IsDifferent(CCoord(0, 0, 0)));
}

TEST_F(PrimitiveTest, CurveSetsKeepTheirMembersInOrderAndNeverMoveTheOrigin)
{
    CPolyline::divisionMethod = 1;
    CPolyline::divisionCount = 3;
    CCurveSetPrimitive set;
    EXPECT_TRUE(Feedback([&] { set.Draw(&view); }).empty());

    dbCvLine a{{0, 0, 0}, {10, 0, 0}}, b{{0, 0, 0}, {0, 10, 0}};
    const dbCurve first{dbCurveLine, &a, 1, {0, 0}}, second{dbCurveLine, &b, 1, {0, 0}};
    EXPECT_EQ(set.Add(CCurvePrimitive(first)), 0);
    // AddCopy returns a reference to the stored member, not to the argument, so changes made
    // through it reach the set.
    CCurvePrimitive& added = set.AddCopy(CCurvePrimitive(second));
    EXPECT_EQ(&added, &set.ItemAt(1));
    set.SetOrigin(1, 2, 3);
    // The shift goes to the members only. The second line's middle moves from (0,5,0) to (0,5,4),
    // while the set's origin stays at (1,2,3).
    set.MoveAll(CCoord(0, 0, 4));
    CCoord origin;
    set.GetOrigin(origin);
    EXPECT_FALSE(origin.IsDifferent(CCoord(1, 2, 3)));
    EXPECT_FALSE(set.ItemAt(1).MidPoint().IsDifferent(CCoord(0, 5, 4)));

    set.SetColor(CColor(0, 255, 0, 255));
    // The copy carries the members and the attributes, but its origin starts again at zero.
    CCurveSetPrimitive copy(set);
    copy.GetOrigin(origin);
    EXPECT_FALSE(origin.IsDifferent(CCoord()));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_FALSE(copy.ItemAt(0).MidPoint().IsDifferent(CCoord(5, 0, 4)));
    EXPECT_FALSE(copy.ItemAt(1).MidPoint().IsDifferent(CCoord(0, 5, 4)));
    EXPECT_EQ(copy.ownAttribute, 1);

    GLfloat colour[4];
    // The current colour is made red beforehand, so the full green read back after Draw can only
    // come from the set. The four lines are two members with two chords each.
    glColor3f(1, 0, 0);
    EXPECT_EQ(Lines(Feedback([&] { copy.Draw(&view); })).size(), 4u);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[1], 1.0f);   // the set's attribute governs its members

    copy.RemoveAll();
    EXPECT_EQ(copy.GetCount(), 0);
}
