/*
 * Pins down what the primitive classes share: defaults, attribute setters, copying and cloning,
 * type codes, the stored bytes, pick names and the use of the own attribute when drawing. The
 * ownAttribute flag links many of these tests: the setters raise it, Clone and the stored form
 * carry it, CopyFrom leaves it alone, and lines, polylines and points consult it in Draw. Copying
 * comes in two strengths, with CopyFrom taking identity and matrix while Clone builds a new object
 * of the same class. The drawing tests set GL state first, because that state outlives a draw.
 */
#include "PrimitiveFixture.h"

#include "Lib/IdArray.h"
#include "Lib/PrimitiveArc.h"
#include "Lib/PrimitiveCurve.h"
#include "Lib/PrimitiveFace.h"
#include "Lib/PrimitivePoint.h"

#include <memory>


TEST_F(PrimitiveTest, APlainPrimitiveDrawsNothingAnywhereAndReportsTypeOne)
{
    CPrimitive primitive;
    primitive.number = 4;
    EXPECT_TRUE(Feedback([&] { primitive.Draw(&view); }).empty());
    // The window centre is where the model origin falls; even there the base class leaves no hit
    // record, although it has a number.
    EXPECT_TRUE(Pick(100, 100, [&] { primitive.DrawForPick(&view); }).empty());
    CFrameTransform frame;
    primitive.DrawGdi(&frame, &dc, &view);
    primitive.DrawGdiNormalized(&dc, &view);
    EXPECT_EQ(InkedCount(), 0);
    EXPECT_EQ(primitive.GetType(), 1);
    EXPECT_EQ(primitive.Rebuild(), 0);
    EXPECT_EQ(primitive.ownAttribute, 0);
}

TEST_F(PrimitiveTest, AttributeSettersMarkTheAttributeOwnAndMinusOneKeepsTheCode)
{
    struct Case {
        const char* what;
        std::function<void(CPrimitive&)> set;
        // Style and width both default to 1, so a row showing 1 means the code was not touched.
        // Passing -1 keeps the code but still raises the flag.
        int style, width;
    } cases[] = {
        {"style", [](CPrimitive& p) { p.SetLineStyle(3); }, 3, 1},
        {"style -1", [](CPrimitive& p) { p.SetLineStyle(-1); }, 1, 1},
        {"width", [](CPrimitive& p) { p.SetLineWidth(5); }, 1, 5},
        {"width -1", [](CPrimitive& p) { p.SetLineWidth(-1); }, 1, 1},
        {"colour", [](CPrimitive& p) { p.SetColor(CColor(255, 0, 0, 255)); }, 1, 1},
        {"attribute", [](CPrimitive& p) { p.SetAttribute(CAttribute(CColor(0, 0, 255, 255), 4, 2, 1)); }, 4, 2},
    };
    for (const Case& c : cases) {
        CPrimitive primitive;
        c.set(primitive);
        EXPECT_EQ(primitive.ownAttribute, 1) << c.what;
        EXPECT_EQ(primitive.GetLineStyle(), c.style) << c.what;
        EXPECT_EQ(primitive.GetLineWidth(), c.width) << c.what;
    }
    CPrimitive coloured;
    coloured.SetColor(CColor(255, 0, 0, 255));
    EXPECT_EQ(coloured.GetColor()->ToColorRef(), RGB(255, 0, 0));
    // The getter hands out the member itself, not a copy, so changes through the pointer reach the
    // primitive.
    EXPECT_EQ(coloured.GetAttribute(), &coloured.attribute);
}

TEST_F(PrimitiveTest, CopyFromTakesKindNumberAndMatrixOnly)
{
    CLine source(CCoord(1, 2, 3), CCoord(4, 5, 6));
    source.kind = 2;
    source.number = 9;
    source.matrix = std::make_unique<CMatrix>();
    // A value in the matrix proves that its contents are copied, not merely that a matrix is
    // created.
    source.matrix->m[3][0] = 7.0;
    source.SetLineStyle(4);

    CLine target(CCoord(-1, 0, 0), CCoord(1, 0, 0));
    target.CopyFrom(source);
    EXPECT_EQ(target.kind, 2);
    EXPECT_EQ(target.number, 9);
    ASSERT_TRUE(target.matrix);
    EXPECT_EQ(target.matrix->m[3][0], 7.0);
    // Each line owns its matrix through a unique_ptr, so the copy needs a separate object with
    // equal contents.
    EXPECT_NE(target.matrix.get(), source.matrix.get());
    // Geometry, line style and flag stay the target's own, although the source has different ends
    // and a style of 4.
    EXPECT_EQ(target.start.x, -1.0);
    EXPECT_EQ(target.GetLineStyle(), 1);
    EXPECT_EQ(target.ownAttribute, 0);

    CLine withoutMatrix;
    // A source without a matrix removes the one the target got from the earlier copy, so no stale
    // placement remains.
    target.CopyFrom(withoutMatrix);
    EXPECT_FALSE(target.matrix);
}

TEST_F(PrimitiveTest, CloneOfAPlainPrimitiveCopiesEntityAttributeAndFlag)
{
    CPrimitive primitive;
    primitive.kind = 5;
    primitive.number = 12;
    primitive.matrix = std::make_unique<CMatrix>();
    primitive.matrix->m[3][2] = 2.5;
    primitive.SetLineWidth(3);
    // Clone returns a raw pointer that the caller owns. Unlike CopyFrom, it also brings the line
    // width and the flag along.
    std::unique_ptr<CPrimitive> clone(primitive.Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CPrimitive));
    EXPECT_EQ(clone->GetType(), 1);
    EXPECT_EQ(clone->kind, 5);
    EXPECT_EQ(clone->number, 12);
    ASSERT_TRUE(clone->matrix);
    EXPECT_EQ(clone->matrix->m[3][2], 2.5);
    EXPECT_EQ(clone->GetLineWidth(), 3);
    EXPECT_EQ(clone->ownAttribute, 1);
}

TEST_F(PrimitiveTest, TheBaseDragPrimitiveAnswersWithoutChangingAnything)
{
    CDragPrimitive drag;
    drag.dragMode = 2;
    drag.activeHandle = 3;
    drag.dragPoint = CCoord(1, 2, 3);
    drag.highlighting = 1;
    CIdArray hits;
    // With one hit present, the -1 below is the base class's answer and not that of an empty list.
    hits.ElementAt(0) = CId(1, 0, 1, 2, 0);
    const CLine ray(CCoord(0, 0, 10), CCoord(0, 0, -10));
    EXPECT_EQ(drag.HandleFromHit(hits), -1);
    // The base class accepts each step with 1 but does no work: activeHandle is still 3 after a
    // begin, a drag, an end and a highlight of handle 0.
    EXPECT_EQ(drag.BeginDrag(hits, ray, CCoord()), 1);
    EXPECT_EQ(drag.Drag(1, ray, CCoord()), 1);
    EXPECT_EQ(drag.EndDrag(0, ray, CCoord()), 1);
    EXPECT_EQ(drag.HighlightHandle(0, 1, nullptr, nullptr, ray, CCoord()), 1);
    EXPECT_EQ(drag.activeHandle, 3);
    EXPECT_EQ(drag.GetType(), 1);

    std::unique_ptr<CPrimitive> clone(drag.Clone());
    auto* copy = dynamic_cast<CDragPrimitive*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dragMode, 2);
    EXPECT_EQ(copy->activeHandle, 3);
    EXPECT_EQ(copy->highlighting, 1);
    // The drag point is left out of the clone, which has the default position instead of (1, 2,
    // 3), while mode, handle and highlighting are carried over.
    EXPECT_FALSE(copy->dragPoint.IsDifferent(CCoord()));
}

TEST_F(PrimitiveTest, EveryClassReportsItsTypeCodeAndOnlyLinePolylineHaveTheirOwnRuntimeClass)
{
    struct Case {
        std::unique_ptr<CPrimitive> primitive;
        int type;
        // Classes other than line and polyline inherit a runtime class, so an arrow line answers
        // as CLine and an arc as CPrimitive. The runtime class alone therefore cannot tell them
        // apart; the type code separates more of them, but an arrow line and a line share 0x2.
        CRuntimeClass* runtimeClass;
    };
    Case cases[] = {
        {std::make_unique<CPrimitive>(), 0x1, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CDragPrimitive>(), 0x1, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CLine>(), 0x2, RUNTIME_CLASS(CLine)},
        {std::make_unique<CArrowLinePrimitive>(), 0x2, RUNTIME_CLASS(CLine)},
        {std::make_unique<CPolyline>(), 0x3, RUNTIME_CLASS(CPolyline)},
        {std::make_unique<CArcPrimitive>(), 0x4, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CArrowArcPrimitive>(), 0x4, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CPointPrimitive>(), 0x5, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CCurvePrimitive>(), 0x10, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CCurveSetPrimitive>(), 0x20, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CFacePrimitive>(), 0x30, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CFaceSetPrimitive>(), 0x40, RUNTIME_CLASS(CPrimitive)},
        {std::make_unique<CVectorPrimitive>(), 0x60, RUNTIME_CLASS(CPrimitive)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.primitive->GetType(), c.type) << c.primitive->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(c.primitive->GetRuntimeClass(), c.runtimeClass) << c.type;
        std::unique_ptr<CPrimitive> clone(c.primitive->Clone());
        EXPECT_EQ(clone->GetType(), c.type);
        // Cloning through the base pointer must keep the dynamic class. The typeid check catches
        // an arrow line cloned as a plain line, which the type code would let pass.
        EXPECT_EQ(typeid(*clone), typeid(*c.primitive));
    }
    // Creation by runtime class yields an owned CObject, and the virtual GetType shows that a real
    // polyline was built.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CPolyline)->CreateObject());
    EXPECT_EQ(static_cast<CPrimitive*>(made.get())->GetType(), 3);
}

TEST_F(PrimitiveTest, StoredFormIsEntityAttributeCodesMaterialAndFlag)
{
    CPrimitive primitive;
    primitive.kind = 3;
    primitive.number = 7;
    primitive.SetLineStyle(2);
    primitive.SetLineWidth(4);
    // The arguments run kind, number, line style, line width, flag; the flag is 1 because the
    // setters raised it.
    const Bytes expected = PrimitiveBytes(3, 7, 2, 4, 1);
    EXPECT_EQ(Stored([&](CArchive& ar) { primitive.Serialize(ar); }), expected);

    // Geometry-only classes store exactly the base fields.
    CArcPrimitive arc;
    // The radius is set but must not appear: the arc's bytes have to equal those of the plain
    // primitive.
    arc.SetRadius(5);
    arc.kind = 3;
    arc.number = 7;
    arc.attribute.lineStyle = 2;
    arc.attribute.lineWidth = 4;
    arc.ownAttribute = 1;
    EXPECT_EQ(Stored([&](CArchive& ar) { arc.Serialize(ar); }), expected);

    CPrimitive loaded;
    loaded.matrix = std::make_unique<CMatrix>();
    // Codes and flag start at their defaults of 1, 1 and 0, so the values checked below can only
    // come from the bytes.
    Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.kind, 3);
    EXPECT_EQ(loaded.number, 7);
    EXPECT_EQ(loaded.GetLineStyle(), 2);
    EXPECT_EQ(loaded.GetLineWidth(), 4);
    EXPECT_EQ(loaded.ownAttribute, 1);
    EXPECT_TRUE(loaded.matrix);   // not part of the stored form
}

TEST_F(PrimitiveTest, PickingPushesNumberThenKind)
{
    CLine line(CCoord(-50, 0, 0), CCoord(50, 0, 0));
    line.number = 11;
    line.kind = 2;
    CPolyline polyline;
    polyline.AddPoint(CCoord(0, -50, 0));
    polyline.AddPoint(CCoord(0, 50, 0));
    polyline.number = 4;
    polyline.kind = 3;
    // The two cross at the model origin, which is window (100, 100), so one pick there must hit
    // both.
    const auto hits = Pick(100, 100, [&] {
        line.DrawForPick(&view);
        polyline.DrawForPick(&view);
    });
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (std::vector<unsigned>{11, 2}));
    // The second record holds just the polyline's own pair, so the line's two names were popped
    // again after it was drawn.
    EXPECT_EQ(hits[1], (std::vector<unsigned>{4, 3}));
    // The line runs along y = 0, well away from this pixel.
    EXPECT_TRUE(Pick(150, 150, [&] { line.DrawForPick(&view); }).empty());
}

TEST_F(PrimitiveTest, DrawAppliesTheOwnAttributeOnlyWhenFlaggedAndArcsNever)
{
    // Red tells whose colour is in force: the caller sets pure red and the own attribute is blue,
    // so 1 means the caller's and 0 the primitive's.
    auto currentRed = [] {
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        return colour[0];
    };
    CLine line(CCoord(0, 0, 0), CCoord(10, 0, 0));
    CPolyline polyline;
    polyline.AddPoint(CCoord(0, 0, 0));
    polyline.AddPoint(CCoord(10, 0, 0));
    CPointPrimitive point;
    CArcPrimitive arc;
    // Radius, start and end give the arc a real shape to draw, so its unchanged colour is not down
    // to missing geometry.
    arc.SetRadius(10);
    arc.SetStartXYZ(10, 0, 0);
    arc.SetEndXYZ(0, 10, 0);
    struct Case {
        const char* what;
        CPrimitive* primitive;
        int flag;
        float red;
    } cases[] = {
        {"line, own", &line, 1, 0.0f},      {"line, caller's", &line, 0, 1.0f},
        {"polyline, own", &polyline, 1, 0.0f}, {"polyline, caller's", &polyline, 0, 1.0f},
        {"point, own", &point, 1, 0.0f},    {"point, caller's", &point, 0, 1.0f},
        {"arc ignores the flag", &arc, 1, 1.0f},
    };
    for (const Case& c : cases) {
        c.primitive->attribute.material.color = CColor(0, 0, 255, 255);
        c.primitive->ownAttribute = c.flag;
        // The current colour persists between draws, so it is reset for each case; otherwise the
        // blue of an earlier one would carry over.
        glColor3f(1.0f, 0.0f, 0.0f);
        c.primitive->Draw(&view);
        EXPECT_EQ(currentRed(), c.red) << c.what;
    }
    line.ownAttribute = 1;
    line.attribute.lineWidth = 3;
    // The width is set to 1 first, so the value read back comes from the draw. A stored width code
    // of 3 reaches GL as 5, which means the code is not the pixel width itself.
    glLineWidth(1.0f);
    line.Draw(&view);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 5.0f);
}
