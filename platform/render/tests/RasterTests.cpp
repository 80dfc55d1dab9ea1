// The rasterised styles: the same scene drawn by OpenGL into memory for LiExecute and into the caller's
// context for LiOpenGLRender, which leaves that context's state as it was.
#include "KitFixture.h"

#include "OffscreenContext.h"

#include <GL/gl.h>


using namespace kittest;

namespace {

// Draws with the four raster styles and checks pixels against the values the ray tracer is held
// to, with wider tolerances. RenderToFile and RenderToCallbacks take a picture from the kit's own
// drawing, while LiOpenGLRender draws into whichever context is current and fails without one.
// SphereScene sets up the scene shared by the style test and the context test.
class RasterTest : public KitTest {
protected:
    // The lit white sphere of the ray-traced picture test, 1 mm a pixel.
    void SphereScene()
    {
        SetView(251, 251, {0, -1000, 0}, {0, 0, 0}, 1, 251);
        AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 0}.data(), 100),
                   MakeMaterial(PlainColour(1, 1, 1), Matte(0, 1)));
        SetLights({DistantLight({0, -1000, 0}, {0, 0, 0}, false)});
        // A failed assertion here returns from this helper alone, and the calling test goes on.
        ASSERT_EQ(LiBackgroundSet(PlainBackground(0, 0, 0.5f)), 0);
    }
};

}  // namespace

TEST_F(RasterTest, EveryRasterStyleDrawsTheLitSphereOverTheBackground)
{
    SphereScene();
    SetSamples(4);
    for (int32_t style : {LI_STYLE_FLAT, LI_STYLE_SMOOTH, LI_STYLE_TEXTURED, LI_STYLE_BLENDED}) {
        SCOPED_TRACE(style);
        const Picture picture = RenderToFile(style);
        ASSERT_EQ(picture.width, 251);
        EXPECT_GT(picture.At(125, 125)[0], 240);
        // The tracer's test allows 2 here. OpenGL draws the sphere as flat triangles, so its
        // shading can stray further from the exact curve.
        EXPECT_NEAR(picture.At(185, 125)[0], 204, 12) << "Lambert at 0.6 of the radius";
        // A blue of 0.5 is 127.5 of 255 and is rounded up to 128.
        EXPECT_EQ(picture.At(3, 3), (std::array<int, 3> {0, 0, 128})) << "the background";
        const Delivery& d = RenderToCallbacks(style);
        EXPECT_EQ(d.At(125, 125)[3], 1.0f);
        EXPECT_EQ(d.At(3, 3)[3], 0.0f);
        // The callbacks must have delivered one row for each of the picture's 251 rows.
        EXPECT_EQ(d.rowYs.size(), 251u);
    }
}

TEST_F(RasterTest, TexturedStylesLayPicturesOutLikeTheTracer)
{
    QuadPictureScene();
    const Picture rendered = RenderToFile(LI_STYLE_SMOOTH);
    EXPECT_NEAR(rendered.At(50, 50)[0], 255, 3);
    EXPECT_NEAR(rendered.At(150, 50)[1], 255, 3);
    EXPECT_NEAR(rendered.At(50, 150)[2], 255, 3);
    EXPECT_NEAR(rendered.At(50, 50)[1], 0, 3) << "red top-left";
    // The flat style shows the picture's mean colour instead.
    EXPECT_NEAR(RenderToFile(LI_STYLE_FLAT, "lidrvbmp", "flat.bmp").At(50, 50)[0], 128, 3);
}

TEST_F(RasterTest, OnlyTheBlendingStyleLetsTheBackgroundThroughAPane)
{
    SetView(21, 21, {0, -1000, 0}, {0, 0, 0}, 1, 21);
    const LtShader half = MakeShader(LI_CLASS_TRANSPARENCY, "plain", {{"colour", Colour(0.5f, 0.5f, 0.5f)}});
    AddToScene(Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}),
               MakeMaterial(PlainColour(1, 1, 1), Matte(1, 0), half), nullptr, 1);
    SetLights({AmbientLight(1)});
    ASSERT_EQ(LiBackgroundSet(PlainBackground(0, 1, 0)), 0);
    // Red tells the styles apart: half of white's 1 plus half of green's 0 gives 128, and an
    // opaque pane gives 255. Green would be 255 in both.
    EXPECT_NEAR(RenderToFile(LI_STYLE_BLENDED).At(10, 10)[0], 128, 3) << "half white over green";
    EXPECT_EQ(RenderToFile(LI_STYLE_TEXTURED, "lidrvbmp", "opaque.bmp").At(10, 10)[0], 255);
}

TEST_F(RasterTest, OpenGLRenderDrawsIntoTheCallersContextAndRestoresItsState)
{
    SphereScene();
    // This has to come before the context below is made, since it expects the call to fail without
    // one.
    EXPECT_NE(LiOpenGLRender(), 0) << "no context is current";
    COffscreenContext context(251, 251);
    ASSERT_TRUE(context.IsValid());
    glViewport(0, 0, 251, 251);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // These bounds, the texture matrix mode and the clear colour all differ from OpenGL's initial
    // values, so state that was reset instead of restored would show.
    glOrtho(-1, 2, -3, 4, -5, 6);
    glMatrixMode(GL_TEXTURE);
    glDisable(GL_LIGHTING);
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    GLfloat projectionBefore[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);

    ASSERT_EQ(LiOpenGLRender(), 0);
    // Drawing may still be under way when the call returns, and the pixels are read straight from
    // memory.
    glFinish();
    // Memory rows run from the bottom; row 125 is the middle either way.
    const unsigned char* middle = context.Pixels() + (125 * 251 + 125) * 4;
    EXPECT_GT(middle[0], 240);
    const unsigned char* corner = context.Pixels() + (3 * 251 + 3) * 4;
    // The kit's background gives a blue of 128. The caller's own clear colour of 0.75 would have
    // given 191.
    EXPECT_EQ(corner[2], 128) << "the background";

    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_TEXTURE);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLfloat projectionAfter[16], clear[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
    EXPECT_EQ(std::vector<GLfloat>(projectionAfter, projectionAfter + 16),
              std::vector<GLfloat>(projectionBefore, projectionBefore + 16));
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[2], 0.75f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(LiOpenGLPrimitiveListInvalidate(nullptr, 255), 0);
}
