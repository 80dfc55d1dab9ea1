/*
 * Draws a point and vectors through GL and through GDI, checks the marks they leave, then checks
 * how a frame moves them. Feedback captures what Draw sends to GL as items in window coordinates,
 * while DrawGdi inks a device context that is probed pixel by pixel. The fixture's dc keeps its
 * ink between draws, so a second draw must land elsewhere or use a fresh DC. DrawGdi applies the
 * frame on the way out, whereas Transform writes the result into the primitive.
 */
#include "PrimitiveFixture.h"

#include "Lib/PrimitivePoint.h"

TEST_F(PrimitiveTest, APointDrawsOneGLPointAndASmallCircleInGdi)
{
    CPointPrimitive point;
    point.point = CCoord(10, 20, 0);
    const auto items = Feedback([&] { point.Draw(&view); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].isLine);
    // Model (0, 0) lands on window (100, 100) at one pixel a unit with y up, so (10, 20) arrives
    // as (110, 120).
    EXPECT_NEAR(items[0].vertices[0].x, 110, 1e-3);
    EXPECT_NEAR(items[0].vertices[0].y, 120, 1e-3);

    CFrameTransform frame;
    PlaceFrame(frame, CCoord(-30, 0, 0));
    point.DrawGdi(&frame, &dc, &view);
    // The frame shifts x by -30, so 10 is drawn at -20 while the stored point stays 10 until
    // Transform.
    const CPoint centre = Pixel(-20, 20);
    EXPECT_TRUE(Inked(CPoint(centre.x - 2, centre.y)));
    EXPECT_TRUE(Inked(CPoint(centre.x, centre.y - 2)));
    EXPECT_FALSE(Inked(CPoint(centre.x + 2, centre.y)));   // right and bottom lie outside
    EXPECT_FALSE(Inked(CPoint(centre.x - 3, centre.y)));
    EXPECT_EQ(point.point.x, 10.0);

    point.Transform(&frame);
    EXPECT_EQ(point.point.x, -20.0);
}

TEST_F(PrimitiveTest, VectorsDrawAsArrowsAtTheirLengthAndShortOnesAreStretchedInGdi)
{
    struct Case {
        const char* what;
        CVector vector;
        // GL keeps the true length; GDI multiplies 0.8 and 1 by 50, giving 40 and 50, but leaves 5
        // alone, so a length of exactly 1 still counts as short.
        double glLength, gdiLength;   // pixels, one model unit each
    } cases[] = {
        {"long", {5, 0, 0}, 5, 5},
        {"short", {0.8, 0, 0}, 0.8, 40},   // 0.8 × the model length of 0.5 units, 50
        {"exactly one", {0, 1, 0}, 1, 50},
    };
    CFrameTransform frame;
    for (const Case& c : cases) {
        CVectorPrimitive vector(CCoord(-60, -60, 0), c.vector);
        const auto lines = Lines(Feedback([&] { vector.Draw(&view); }));
        // The shaft comes first, then two barbs; the indices below rely on that order.
        ASSERT_EQ(lines.size(), 3u) << c.what;
        const GLVertex& a = lines[0].vertices[0];
        const GLVertex& b = lines[0].vertices[1];
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), c.glLength, 1e-3) << c.what;
        EXPECT_NEAR(lines[1].vertices[0].x, b.x, 1e-3) << c.what;   // the barbs start at the tip

        CDC projected;
        ASSERT_TRUE(projected.CreateMemoryDC(kSize, kSize));
        vector.DrawGdi(&frame, &projected, &view);
        const CCoord unit = vector.vector.Unit();
        // The two probes bracket the tip: for a length of 40, 38.5 must be inked and 42 still
        // white.
        const CPoint inside = Pixel(-60 + unit.x * (c.gdiLength - 1.5), -60 + unit.y * (c.gdiLength - 1.5));
        const CPoint beyond = Pixel(-60 + unit.x * (c.gdiLength + 2), -60 + unit.y * (c.gdiLength + 2));
        EXPECT_NE(projected.GetPixel(inside.x, inside.y), kWhite) << c.what;
        EXPECT_EQ(projected.GetPixel(beyond.x, beyond.y), kWhite) << c.what;
    }
}

TEST_F(PrimitiveTest, AZeroVectorIsAHeavyGLPointAndNothingInGdi)
{
    // Half of dbEps is not zero but lies within the tolerance, so it takes the zero-vector path.
    CVectorPrimitive vector(CCoord(5, 5, 0), CVector(0, dbEps / 2, 0));
    // Starting from 1 shows that the 9 read back was set by Draw.
    glPointSize(1.0f);
    const auto items = Feedback([&] { vector.Draw(&view); });
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].isLine);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 9.0f);

    vector.SetColor(CColor(255, 0, 0, 255));   // also selects and restores a pen of its own
    CFrameTransform frame;
    vector.DrawGdi(&frame, &dc, &view);
    EXPECT_EQ(InkedCount(), 0);
}

TEST_F(PrimitiveTest, VectorsUseTheirOwnPenInGdiWhenTheAttributeIsTheirs)
{
    CVectorPrimitive vector(CCoord(0, 0, 0), CVector(40, 0, 0));
    vector.SetColor(CColor(255, 0, 0, 255));
    CFrameTransform frame;
    vector.DrawGdi(&frame, &dc, &view);
    const CPoint onShaft = Pixel(20, 0);
    EXPECT_EQ(dc.GetPixel(onShaft.x, onShaft.y), RGB(255, 0, 0));
    vector.ownAttribute = 0;
    // Moved off the first shaft, whose red pixels are still in dc.
    vector.point = CCoord(0, 20, 0);
    vector.DrawGdi(&frame, &dc, &view);   // the DC's own pen again
    const CPoint second = Pixel(20, 20);
    EXPECT_EQ(dc.GetPixel(second.x, second.y), RGB(0, 0, 0));
}

TEST_F(PrimitiveTest, VectorTransformMovesThePointButOnlyTurnsTheVector)
{
    CFrameTransform frame;
    PlaceFrame(frame, CCoord(3, 4, 5), 0.0, 1.0);
    CVectorPrimitive vector(CCoord(1, 0, 0), CVector(2, 0, 0));
    vector.Transform(&frame);
    // The point's local x runs along model Y: (3, 4 + 1, 5). The vector turns the same way but
    // gets no origin added, giving (0, 2, 0).
    EXPECT_FALSE(vector.point.IsDifferent(CCoord(3, 5, 5)));
    EXPECT_FALSE(CCoord(vector.vector).IsDifferent(CCoord(0, 2, 0)));

    CFrameTransform shift;
    PlaceFrame(shift, CCoord(7, 0, 0));
    CVectorPrimitive moved(CCoord(0, 0, 0), CVector(0, 0, 3));
    moved.Transform(&shift);
    EXPECT_EQ(moved.point.x, 7.0);
    EXPECT_FALSE(CCoord(moved.vector).IsDifferent(CCoord(0, 0, 3)));
}
