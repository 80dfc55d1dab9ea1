/*
 * Drives a GL viewport through its public calls and judges it by what comes back: pixels, mapped
 * coordinates, matrices, pick records or camera state. A drawing test sets the camera and the
 * background or section first, opens a frame with BeginFrame, issues plain GL calls, reads the
 * image while the frame is still open, and then calls EndFrame. Tests that only need the context
 * use BeginGL and EndGL instead. The helpers give these tests one camera looking straight down and
 * one way to read a pixel, so expected positions can be worked out by hand.
 */
#include "Lib/GLViewport.h"

#include "Lib/GLRender.h"
#include "GLWindowContext.h"
#include "ImageBitmap.h"
#include "Cp932.h"
#include "FontBitmaps.h"
#include "ImageFiles.h"
#include "Lib/PrimitiveText.h"
#include "MessageService.h"
#include "Registry.h"
#include "TempProfileApp.h"
#include "WinApp.h"
#include "Wnd.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// The GL settings at their defaults.
class GLViewportTest : public TempProfileAppTest {
protected:
    GLViewportTest() : TempProfileAppTest("glviewport") {}

    void SetUp() override
    {
        TempProfileAppTest::SetUp();
        // Set again before each test because these settings outlive a viewport, and one test below
        // changes setting 7. With setting 7 at 1, back faces may be culled as long as no section
        // is on.
        SetGLSetting(5, 0);
        SetGLSetting(6, 0);
        SetGLSetting(7, 1);
    }
};

// Looking down the Z axis at the origin from 500 units away, Y up.
CCamera TopCamera(int projection)
{
    CCamera camera;
    camera.target = CCoord(0, 0, 0);
    camera.eye = CCoord(0, 0, 500);
    camera.up = CCoord(0, 1, 0);
    camera.projection = projection;
    camera.viewSize = 100.0;
    // Size and zoom together make the shorter half of the window 100 model units. In a square
    // parallel view a model coordinate divided by 100 is therefore its NDC value, which is how the
    // tests below choose their vertices and pixels.
    camera.zoom = 0.5;
    camera.fieldOfView = 30.0;
    camera.nearClip = 1.0;
    camera.farClip = 1000.0;
    return camera;
}

// The view size serves as a label here: the history tests push cameras that differ in it and
// recognise by it which one comes back.
CCamera CameraOfSize(double viewSize)
{
    CCamera camera = TopCamera(0);
    camera.viewSize = viewSize;
    return camera;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Found by the test framework through the namespace of Rgb, so a failed comparison prints the
// colour instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Pixel (x, y) of a bottom-up BGR DIB, y counted from the bottom.
Rgb DibPixel(const std::vector<BYTE>& dib, int width, int x, int y)
{
    // Rows are DibStride(width) bytes apart, not width × 3. For a width of 5 the stride is 16, so
    // pixel (2, 1) starts at 16 + 6 = 22. Nothing is range-checked: width must be that of the
    // image, and x and y must lie inside it.
    const BYTE* p = dib.data() + std::size_t(y) * DibStride(width) + std::size_t(x) * 3;
    return {p[2], p[1], p[0]};
}

std::vector<BYTE> ReadImageOf(CGLViewport& view)
{
    // The filler is neither 0 nor 255, so a byte that ReadImage leaves unwritten does not pass for
    // black, white or a pure colour.
    std::vector<BYTE> dib(std::size_t(view.GetImageSize()), 0xAB);
    view.ReadImage(dib.data());
    return dib;
}

// Draws a flat quad at NDC depth z over the columns left to right − 1 of the whole height.
void DepthStripe(int width, int left, int right, double z)
{
    // Column edges map linearly from 0..width to -1..1. For width 32 and columns 12 to 20 this
    // gives x0 = -0.25 and x1 = 0.25, which covers pixels 12 to 19. It holds only while both
    // matrices are the identity, so IdentityMatrices has to run first.
    const double x0 = 2.0 * left / width - 1.0;
    const double x1 = 2.0 * right / width - 1.0;
    glBegin(GL_QUADS);
    glVertex3d(x0, -1.0, z);
    glVertex3d(x1, -1.0, z);
    glVertex3d(x1, 1.0, z);
    glVertex3d(x0, 1.0, z);
    glEnd();
}

// Replaces the camera's matrices, so that vertices are NDC coordinates from here on. It is called
// after BeginFrame, and it leaves the modelview matrix current for the drawing that follows.
void IdentityMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

// Checks the visible extent by reading the projection matrix back from GL instead of drawing. A
// parallel view keeps its size on the shorter side of the window and widens the longer one; a
// perspective view does the same with its angle.
TEST_F(GLViewportTest, ProjectionTable)
{
    const double tan15 = std::tan(15.0 * kPi / 180.0);
    const double tan30 = std::tan(30.0 * kPi / 180.0);
    const struct {
        const char* name;
        int width, height, projection;
        double halfWidth, halfHeight;   // the extent at the near plane for perspective cases
    } cases[] = {
        // c = view width 100 × 0.5 / zoom 0.5 = 100 on the shorter side.
        {"parallel, 2:1", 400, 200, 0, 200.0, 100.0},
        {"parallel, 1:2", 200, 400, 0, 100.0, 200.0},
        {"parallel, square", 300, 300, 0, 100.0, 100.0},
        // 30 degrees in 400 × 800 becomes 60 degrees with aspect 0.5.
        {"perspective, tall", 400, 800, 1, tan30 * 0.5, tan30},
        {"perspective, wide", 800, 400, 1, tan15 * 2.0, tan15},
    };
    for (const auto& c : cases) {
        CGLViewport view(c.width, c.height, FALSE);
        view.SetCamera(TopCamera(c.projection));
        // LoadProjection works on the current context, so it is called between BeginGL and EndGL.
        // No frame is needed because nothing is drawn.
        ASSERT_EQ(view.BeginGL(), 1) << c.name;
        view.LoadProjection();
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // LoadProjection leaves the projection matrix selected. A caller has to switch to the
        // modelview matrix before it places any geometry.
        EXPECT_EQ(mode, GL_PROJECTION) << c.name;
        double m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        view.EndGL();
        // gluPerspective and glOrtho put 1/extent (in near-plane units) on the diagonal; GL keeps
        // its matrices in single precision.
        EXPECT_NEAR(1.0 / m[0], c.halfWidth, c.halfWidth * 1e-6) << c.name;
        // Element 5 is the second diagonal entry. In the wide perspective case it is 1 / tan 15° =
        // 3.732, so its inverse is 0.268; the aspect of 2 doubles that to 0.536 for the half
        // width.
        EXPECT_NEAR(1.0 / m[5], c.halfHeight, c.halfHeight * 1e-6) << c.name;
    }
}

// Maps points between window pixels, NDC and model space in both projections. Window y runs down
// from the top while NDC y runs up, so each conversion has to flip it.
TEST_F(GLViewportTest, ScreenNdcAndModelRoundTrips)
{
    for (int projection : {0, 1}) {
        CGLViewport view(400, 200, FALSE);
        view.SetCamera(TopCamera(projection));
        // An empty frame is enough to take over the camera's matrices, and the mappings stay
        // usable after EndFrame.
        ASSERT_EQ(view.BeginFrame(), 1);
        view.EndFrame();

        // The comparisons are exact: 200 / 400 and 100 / 200 are both one half, which binary
        // floating point holds without error, so the result has to be a true zero.
        const CCoord centre = view.ScreenToNDC(200, 100);
        EXPECT_EQ(centre.x, 0.0);
        EXPECT_EQ(centre.y, 0.0);
        EXPECT_EQ(centre.z, 0.0);
        const CCoord corner = view.ScreenToNDC(0, 0);
        EXPECT_EQ(corner.x, -1.0);
        EXPECT_EQ(corner.y, 1.0);
        EXPECT_EQ(view.NDCToScreen(CCoord(-1, 1, 0)), CPoint(0, 0));
        // The far corner maps to the full width and height, one past the last pixel (399, 199).
        // The result is a position on the window's edge, not an index that may be used unchecked.
        EXPECT_EQ(view.NDCToScreen(CCoord(1, -1, 0)), CPoint(400, 200));
        // 400 × 0.5 × 0.0625 = 12.5 and 200 × 0.5 × 0.125 = 12.5 round up before y is flipped.
        EXPECT_EQ(view.NDCToScreen(CCoord(-0.9375, -0.875, 0)), CPoint(13, 187));

        // Besides a corner and the centre there are two points without symmetry, which would come
        // back wrong if x and y were swapped or the flip were missing.
        const CPoint pixels[] = {{0, 0}, {200, 100}, {13, 177}, {399, 1}};
        for (const CPoint& p : pixels) {
            const CCoord model = view.ScreenToModel(int(p.x), int(p.y));
            EXPECT_EQ(view.ModelToScreen(model), p) << projection << " " << p.x << "," << p.y;
            // A pixel has no depth of its own. ScreenToModel takes the point at NDC depth 0 on the
            // line of sight, and mapping it forward again has to give that depth.
            const CCoord ndc = view.ModelToNDC(model);
            EXPECT_NEAR(ndc.z, 0.0, 1e-9);
        }
        // The target lies at the centre of the window.
        EXPECT_EQ(view.ModelToScreen(CCoord(0, 0, 0)), CPoint(200, 100));
    }

    // In the 2:1 parallel view the top right corner of the volume is (200, 100).
    CGLViewport view(400, 200, FALSE);
    view.SetCamera(TopCamera(0));
    ASSERT_EQ(view.BeginFrame(), 1);
    view.EndFrame();
    const CCoord ndc = view.ModelToNDC(CCoord(200, 100, 0));
    EXPECT_NEAR(ndc.x, 1.0, 1e-6);
    EXPECT_NEAR(ndc.y, 1.0, 1e-6);
}

// A camera whose matrices cannot be inverted must still be able to open a frame. ScreenToModel
// then keeps answering from the last mapping that had an inverse, and CanMapToModel tells the
// caller that the answer does not belong to the present camera.
TEST_F(GLViewportTest, ViewWithoutAnInverseKeepsTheLastMapping)
{
    CGLViewport view(100, 100, FALSE);
    view.SetCamera(TopCamera(1));
    ASSERT_EQ(view.BeginFrame(), 1);
    view.EndFrame();
    ASSERT_TRUE(view.CanMapToModel());
    const CCoord before = view.ScreenToModel(30, 70);

    const struct {
        const char* name;
        CCamera camera;
    } cases[] = {
        {"up along the view direction", [] {
             CCamera camera = TopCamera(1);
             // The view direction is (0, 0, -1), so its cross product with this up vector is zero
             // and no sideways axis can be formed.
             camera.up = CCoord(0, 0, 1);
             return camera;
         }()},
        {"eye on the target", [] {
             CCamera camera = TopCamera(0);
             // With eye and target at one point the view direction has no length. This case is
             // parallel while the kept mapping is perspective, so an answer worked out from the
             // new camera would differ.
             camera.eye = camera.target;
             return camera;
         }()},
    };
    for (const auto& c : cases) {
        view.SetCamera(c.camera);
        ASSERT_EQ(view.BeginFrame(), 1) << c.name;
        view.EndFrame();
        EXPECT_FALSE(view.CanMapToModel()) << c.name;
        const CCoord after = view.ScreenToModel(30, 70);
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z)) << c.name;
        // Exactly zero, because the same stored matrices have to be used again and not merely
        // similar ones.
        EXPECT_EQ(after.Distance(before), 0.0) << c.name;
    }

    // Losing the inverse is not permanent: the next frame with a usable camera restores the
    // mapping.
    view.SetCamera(TopCamera(1));
    ASSERT_EQ(view.BeginFrame(), 1);
    view.EndFrame();
    EXPECT_TRUE(view.CanMapToModel());
}

TEST_F(GLViewportTest, ResizeFollowsTheNewSize)
{
    CGLViewport view(400, 200, FALSE);
    view.SetCamera(TopCamera(0));
    view.Resize(200, 200);
    int width = 0;
    int height = 0;
    view.GetSize(width, height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 200);
    // 200 pixels of three bytes make 600, already a multiple of four, so these rows carry no
    // padding.
    EXPECT_EQ(view.GetImageSize(), 600 * 200);
    // No frame has run since the resize, so Resize itself has to bring the mapping up to date.
    // Under the old 2:1 shape the half width would still be 200 and x would come out as 0.5
    // instead of 1.
    const CCoord ndc = view.ModelToNDC(CCoord(100, 100, 0));
    EXPECT_NEAR(ndc.x, 1.0, 1e-6);
    EXPECT_NEAR(ndc.y, 1.0, 1e-6);
    EXPECT_EQ(view.ModelToScreen(CCoord(0, 0, 0)), CPoint(100, 100));
}

// Grows the surface, then makes it narrower but taller, then returns to the first size, so that a
// surface or GL viewport left at an earlier size shows up as unpainted pixels.
TEST_F(GLViewportTest, ResizedMemoryViewportPaintsEveryPixel)
{
    CGLViewport view(100, 100, FALSE);
    view.SetCamera(TopCamera(0));
    // The float form of a colour runs from 0 to 1, so this is the 0, 0, 255 expected below. The
    // integer form used in other tests runs from 0 to 255.
    view.m_backgroundColor = CColor(0.0f, 0.0f, 1.0f, 1.0f);
    for (const auto& [width, height] : {std::pair {200, 200}, std::pair {60, 140}, std::pair {100, 100}}) {
        view.Resize(width, height);
        ASSERT_EQ(view.BeginFrame(), 1);
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        // Counting the misses gives one message for each size, with the extent of the damage,
        // instead of thousands of failures for single pixels.
        int unpainted = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                unpainted += !(DibPixel(dib, width, x, y) == Rgb {0, 0, 255});
        EXPECT_EQ(unpainted, 0) << width << " x " << height;
    }
    // One zero dimension refuses the whole request. The valid height of 50 is not taken either,
    // and the size stays at the 100 × 100 of the last round.
    view.Resize(0, 50);
    int width = 0;
    int height = 0;
    view.GetSize(width, height);
    EXPECT_EQ(width, 100) << "a surface of no size is refused";
    EXPECT_EQ(height, 100);
}

// PushView saves the camera in use and then switches to the new one; PopView goes back. The
// history holds 15 entries and drops the oldest when it is full.
TEST_F(GLViewportTest, HistoryKeepsFifteenViewsNewestFirst)
{
    CGLViewport view(8, 8, FALSE);
    CCamera out;
    EXPECT_EQ(view.PopView(out), 0);
    // The first push saves the camera the viewport started with and push k saves camera k - 1, so
    // sixteen pushes would save sixteen views. The starting camera falls out, which leaves 1 to
    // 15, with 16 in use.
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(view.PushView(CameraOfSize(k)), 1);
    EXPECT_EQ(view.GetSavedViewCount(), 15);
    EXPECT_EQ(view.GetCamera().viewSize, 16.0);
    for (int k = 15; k >= 1; --k) {
        ASSERT_EQ(view.PopView(out), 1) << k;
        EXPECT_EQ(out.viewSize, double(k));
        // The popped camera is handed out and also becomes the current one, so a caller does not
        // have to set it again.
        EXPECT_EQ(view.GetCamera().viewSize, double(k));
    }
    EXPECT_EQ(view.PopView(out), 0);
    EXPECT_EQ(view.GetSavedViewCount(), 0);
}

TEST_F(GLViewportTest, StashedViewsComeBack)
{
    CGLViewport view(8, 8, FALSE);
    view.PushView(CameraOfSize(1));
    view.PushView(CameraOfSize(2));
    // A perspective camera is in use before the stash, so that both the switch to a parallel plan
    // view and the later return from it can be seen.
    CCamera current = TopCamera(1);
    current.viewSize = 3;
    view.PushView(current);

    // Stashing sets the history and the current camera aside together and leaves an empty history
    // with a parallel plan view in their place.
    view.StashViews();
    EXPECT_EQ(view.GetSavedViewCount(), 0);
    EXPECT_EQ(view.GetCamera().projection, 0);
    EXPECT_EQ(view.GetCamera().planView, 1);

    view.RestoreStashedViews();
    // Three entries: the starting camera and sizes 1 and 2. Size 3 was current and comes back as
    // the current camera, not as a saved one.
    EXPECT_EQ(view.GetSavedViewCount(), 3);
    EXPECT_EQ(view.GetCamera().projection, 1);
    CCamera out;
    ASSERT_EQ(view.PopView(out), 1);
    EXPECT_EQ(out.viewSize, 2.0);
    ASSERT_EQ(view.PopView(out), 1);
    EXPECT_EQ(out.viewSize, 1.0);
}

TEST_F(GLViewportTest, DisplayModesOptionsAndClip)
{
    CGLViewport view(8, 8, FALSE);
    const struct {
        // Modes are judged as whole values and not by single bits: 16 and 128 are image modes, but
        // their sum 144 is not. Only mode 2 locks the plan view, and the row after it shows that
        // leaving the mode releases the lock.
        int mode, imageMode, locked;
    } modes[] = {{1, 0, 0}, {2, 0, 1}, {4, 0, 0}, {16, 1, 0}, {80, 1, 0}, {128, 1, 0}, {40, 0, 0}, {144, 0, 0}, {0, 0, 0}};
    for (const auto& m : modes) {
        EXPECT_EQ(view.SetDisplayMode(m.mode), 1);
        EXPECT_EQ(view.GetDisplayMode(), m.mode);
        EXPECT_EQ(view.IsImageMode(), m.imageMode) << m.mode;
        EXPECT_EQ(view.GetCamera().planView, m.locked) << m.mode;
    }

    view.SetOption(1, 5);
    view.SetOption(2, 6);
    // Option 3 is not a known option. The value is dropped without an error, and reading it back
    // gives 0.
    view.SetOption(3, 7);
    EXPECT_EQ(view.GetOption(1), 5);
    EXPECT_EQ(view.GetOption(2), 6);
    EXPECT_EQ(view.GetOption(3), 0);

    const struct {
        // Faces may be culled only with setting 7 on and the section off. A cut opens a solid, and
        // its inside is visible only through the back faces that culling would remove.
        int sectionClip, cullSetting, canCull;
    } culling[] = {{0, 1, 1}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}};
    for (const auto& c : culling) {
        SetGLSetting(7, c.cullSetting);
        view.SetSectionClip(c.sectionClip);
        EXPECT_EQ(view.CanCullFaces(), c.canCull) << c.sectionClip << c.cullSetting;
    }
    // SetSectionClip returns the state it replaces. The last row of the table left the section on,
    // so the first call gives 1 and the second gives 0.
    EXPECT_EQ(view.SetSectionClip(0), 1);
    EXPECT_EQ(view.SetSectionClip(0), 0);
}

TEST_F(GLViewportTest, ClipPlaneCutsTheModelWhereTheSectionIsOn)
{
    CGLViewport view(20, 20, FALSE);
    view.SetCamera(TopCamera(0));
    view.SetClipPlane(CCoord(1, 0, 0), 0.0);   // keeps x >= 0
    ASSERT_EQ(view.BeginFrame(), 1);
    // Lighting is switched off so that the colour set below reaches the pixels unchanged.
    glDisable(GL_LIGHTING);
    // The viewport supplies the plane's equation, but the drawing code decides which geometry it
    // cuts by enabling the plane around it.
    glEnable(GL_CLIP_PLANE0);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glVertex3d(-100, -100, 0);
    glVertex3d(100, -100, 0);
    glVertex3d(100, 100, 0);
    glVertex3d(-100, 100, 0);
    glEnd();
    glDisable(GL_CLIP_PLANE0);
    const std::vector<BYTE> dib = ReadImageOf(view);
    view.EndFrame();
    // Each column is 10 units wide, so the centre of column 2 lies at x = -75 on the cut side, and
    // that of column 17 at x = 75 on the kept side.
    EXPECT_EQ(DibPixel(dib, 20, 2, 10), (Rgb{0, 0, 0}));
    EXPECT_EQ(DibPixel(dib, 20, 17, 10), (Rgb{255, 255, 255}));
}

TEST_F(GLViewportTest, GradientBackgroundReadsBackAsTheTable)
{
    // The window has one pixel row for each table entry, so the image can be compared with the
    // table row by row without any interpolation in between.
    CGLViewport view(4, kGradientSize, FALSE);
    view.SetCamera(TopCamera(0));
    view.m_bGradient = 1;
    ASSERT_EQ(view.SetGradientColors(CColor(250, 234, 160, 255), CColor(207, 134, 24, 255)), 1);
    const std::vector<BYTE>& table = view.GetGradientTable();
    ASSERT_EQ(table.size(), 768u);
    // entry i = top + floor(i × (bottom − top) / 256)
    EXPECT_EQ((Rgb{table[0], table[1], table[2]}), (Rgb{250, 234, 160}));
    // Halfway, red is 250 + floor(128 × -43 / 256) = 250 + floor(-21.5) = 228. Green falls by
    // exactly 50 and blue by exactly 68.
    EXPECT_EQ((Rgb{table[3 * 128], table[3 * 128 + 1], table[3 * 128 + 2]}), (Rgb{228, 184, 92}));
    EXPECT_EQ((Rgb{table[3 * 255], table[3 * 255 + 1], table[3 * 255 + 2]}), (Rgb{207, 134, 24}));
    EXPECT_EQ(table[3 * 1], 249);   // 250 + floor(-43 / 256) rounds down

    ASSERT_EQ(view.BeginFrame(), 1);
    const std::vector<BYTE> dib = ReadImageOf(view);
    view.EndFrame();
    for (int row = 0; row < kGradientSize; ++row) {
        const int entry = kGradientSize - 1 - row;   // the table runs from the top
        const Rgb expected {table[entry * 3], table[entry * 3 + 1], table[entry * 3 + 2]};
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(DibPixel(dib, 4, x, row), expected) << "row " << row << " column " << x;
    }
}

TEST_F(GLViewportTest, GradientSettingsComeFromTheProfile)
{
    {
        // This viewport is built before anything is stored and so shows the defaults: a plain
        // background, though the gradient table is already filled.
        CGLViewport view(4, 4, FALSE);
        EXPECT_EQ(view.m_bGradient, 0);
        const std::vector<BYTE>& table = view.GetGradientTable();
        EXPECT_EQ((Rgb{table[0], table[1], table[2]}), (Rgb{250, 234, 160}));
    }
    CRegistry registry;
    const struct {
        const char* name;
        int value;
    } stored[] = {{"Use gradation", 1},       {"Gradation top R", 10},   {"Gradation top G", 20},
                  {"Gradation top B", 30},    {"Gradation bottom R", 0}, {"Gradation bottom G", 255},
                  {"Gradation bottom B", 30}};
    for (const auto& s : stored)
        ASSERT_TRUE(registry.WriteInt("View", s.name, s.value));
    // The profile is read when a viewport is constructed, so this one has to be created after the
    // values are written.
    CGLViewport view(4, 4, FALSE);
    EXPECT_EQ(view.m_bGradient, 1);
    const std::vector<BYTE>& table = view.GetGradientTable();
    EXPECT_EQ((Rgb{table[0], table[1], table[2]}), (Rgb{10, 20, 30}));
    // A rising channel never quite arrives: green is 20 + floor(255 × 235 / 256) = 20 + 234 = 254.
    // A falling one does because floor rounds away from the start: red is 10 + floor(-9.96) = 0.
    EXPECT_EQ((Rgb{table[765], table[766], table[767]}), (Rgb{0, 254, 30}));
}

TEST_F(GLViewportTest, ReadImageGivesBottomUpBgrRowsPaddedToFourBytes)
{
    // Five pixels of three bytes make 15, padded to 16.
    CGLViewport view(5, 3, FALSE);
    view.SetCamera(TopCamera(0));
    view.m_backgroundColor = CColor(255, 128, 0, 255);
    ASSERT_EQ(view.BeginFrame(), 1);
    glEnable(GL_SCISSOR_TEST);
    // Window rows count from the bottom in GL, so only the lowest row is cleared to blue. It has
    // to turn up first in the image, which tells a bottom-up image from one stored top-down.
    glScissor(0, 0, 5, 1);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // A scissor left on would also limit later clears in this context.
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(view.GetImageSize(), 16 * 3);
    const std::vector<BYTE> dib = ReadImageOf(view);
    view.EndFrame();
    const BYTE blue[] = {255, 0, 0};
    const BYTE orange[] = {0, 128, 255};
    for (int x = 0; x < 5; ++x) {
        for (int k = 0; k < 3; ++k) {
            // Row r starts at byte 16 × r and pixel x at 3 × x within it. Byte 15 of a row is
            // padding, and its value is left open.
            EXPECT_EQ(dib[std::size_t(x * 3 + k)], blue[k]) << "bottom row, pixel " << x;
            EXPECT_EQ(dib[std::size_t(16 + x * 3 + k)], orange[k]) << "middle row, pixel " << x;
            EXPECT_EQ(dib[std::size_t(32 + x * 3 + k)], orange[k]) << "top row, pixel " << x;
        }
    }
}

TEST_F(GLViewportTest, BackgroundChoices)
{
    const struct {
        const char* name;
        // The rows fix the order of precedence: white wins over the gradient, and the print
        // background wins over it only when both printing flags are set. A picture flag without a
        // picture falls back to the plain colour.
        int printing, printWithBackground, white, gradient, picture;
        Rgb expected;
    } cases[] = {
        {"plain colour", 0, 0, 0, 0, 0, {0, 0, 255}},
        {"white", 0, 0, 1, 1, 0, {255, 255, 255}},
        {"printing on a background wins over the gradient", 1, 1, 0, 1, 0, {0, 255, 0}},
        {"printing without a background shows the gradient", 1, 0, 0, 1, 0, {250, 234, 160}},
        {"picture switched on before one is loaded", 0, 0, 0, 0, 1, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        CGLViewport view(4, kGradientSize, FALSE);
        view.SetCamera(TopCamera(0));
        view.m_backgroundColor = CColor(0, 0, 255, 255);
        view.m_printBackgroundColor = CColor(0, 255, 0, 255);
        view.m_bPrinting = c.printing;
        view.m_bPrintWithBackground = c.printWithBackground;
        view.m_bWhiteBackground = c.white;
        view.m_bGradient = c.gradient;
        view.m_bPicture = c.picture;
        ASSERT_EQ(view.BeginFrame(), 1);
        // Anything left from an earlier frame would show where the background is not drawn.
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        view.EndFrame();
        ASSERT_EQ(view.BeginFrame(), 1);
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        // The top row is read because the gradient starts there: its first entry is the default
        // top colour, 250, 234, 160.
        EXPECT_EQ(DibPixel(dib, 4, 1, kGradientSize - 1), c.expected) << c.name;
    }
}

TEST_F(GLViewportTest, PictureBackgroundShowsTheFileUpright)
{
    // A 4 × 4 BMP, red in its upper half and blue in its lower half.
    CImageBitmap picture;
    // Four pixels of three bytes make 12, so these rows need no padding.
    std::vector<BYTE> bits(DibStride(4) * 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            BYTE* p = bits.data() + std::size_t(y) * DibStride(4) + std::size_t(x) * 3;
            p[y < 2 ? 0 : 2] = 255;   // bottom rows blue, top rows red
        }
    }
    ASSERT_TRUE(picture.SetDib(4, 4, bits));
    // BMP by the image loader; PNG by its signature, whatever the file is called.
    const fs::path bmp = m_folder / "picture.bmp";
    const fs::path png = m_folder / "picture.png";
    const fs::path unnamedPng = m_folder / "picture.dat";
    ASSERT_TRUE(picture.SaveBmp(bmp.c_str()));
    ASSERT_TRUE(picture.SavePng(png.c_str()));
    ASSERT_TRUE(picture.SavePng(unnamedPng.c_str()));

    for (const fs::path& file : {bmp, png, unnamedPng}) {
        SCOPED_TRACE(file.filename().string());
        CGLViewport view(32, 32, FALSE);
        view.SetCamera(TopCamera(0));
        view.SetBackgroundImage(file.c_str());
        view.SetBackgroundImage((m_folder / "missing.bmp").c_str());   // changes nothing
        view.m_bPicture = 1;
        ASSERT_EQ(view.BeginFrame(), 1);
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        // Row 28 counted from the bottom lies in the upper half and row 3 in the lower one, both
        // far from the border at row 16, where scaling could mix the two colours.
        EXPECT_EQ(DibPixel(dib, 32, 16, 28), (Rgb{255, 0, 0}));
        EXPECT_EQ(DibPixel(dib, 32, 16, 3), (Rgb{0, 0, 255}));
    }
}

TEST_F(GLViewportTest, TheMatchingDisplayShowsThePhotoBehindTheModelWhateverTheBackground)
{
    // A green photo; the model is a red stripe over the middle columns.
    CImageBitmap photo;
    std::vector<BYTE> bits(DibStride(8) * 8, 0);
    // Byte 1 of a BGR pixel is green. The single index i walks the 8 × 8 picture, with i / 8 as
    // the row and i % 8 as the column.
    for (int i = 0; i < 64; ++i) bits[std::size_t(i / 8) * DibStride(8) + std::size_t(i % 8) * 3 + 1] = 200;
    ASSERT_TRUE(photo.SetDib(8, 8, bits));
    const fs::path file = m_folder / "site.bmp";
    ASSERT_TRUE(photo.SaveBmp(file.c_str()));

    const Rgb green{0, 200, 0}, white{255, 255, 255}, grey{51, 51, 51};
    const struct {
        const char* name;
        bool loaded;
        // The photo replaces the white and the gradient background, but printing on a background
        // of its own still wins over it. Without a photo the ordinary choice applies again.
        int white, gradient, printing;
        Rgb behind;
    } cases[] = {
        {"over a white background", true, 1, 0, 0, green},
        {"over the gradient", true, 0, 1, 0, green},
        {"printing on its own background", true, 0, 0, 1, grey},
        {"no photo loaded", false, 1, 0, 0, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGLViewport view(32, 32, FALSE);
        view.SetCamera(TopCamera(0));
        if (c.loaded) view.SetBackgroundImage(file.c_str());
        EXPECT_EQ(view.HasBackgroundImage(), c.loaded);
        // This flag alone brings up the photo; the picture flag of the ordinary background stays
        // untouched here.
        view.m_bMatchingDisplay = 1;
        view.m_bWhiteBackground = c.white;
        view.m_bGradient = c.gradient;
        view.m_bPrinting = c.printing;
        view.m_bPrintWithBackground = c.printing;
        view.m_printBackgroundColor = CColor(51, 51, 51, 255);
        ASSERT_EQ(view.BeginFrame(), 1);
        IdentityMatrices();
        glDisable(GL_LIGHTING);
        glColor3d(1.0, 0.0, 0.0);
        // Drawn at middle depth, the stripe shows only if the background left nothing nearer in
        // the depth buffer.
        DepthStripe(32, 12, 20, 0.0);
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        EXPECT_EQ(DibPixel(dib, 32, 3, 16), c.behind);
        EXPECT_EQ(DibPixel(dib, 32, 28, 5), c.behind);
        EXPECT_EQ(DibPixel(dib, 32, 16, 16), (Rgb{255, 0, 0})) << "the model in front";
    }
}

TEST_F(GLViewportTest, DrawColourTurnsBlackOnAPrintBackground)
{
    const struct {
        // Colours change only when printing with a background, and then to black on white paper or
        // on the all-zero colour. Opaque black leaves them alone, so the last two rows differ in
        // nothing but their alpha.
        int printWithBackground;
        CColor background;
        bool black;
    } cases[] = {
        {0, CColor(255, 255, 255, 255), false},
        {1, CColor(255, 255, 255, 255), true},
        {1, CColor(0, 0, 0, 255), false},
        {1, CColor(0, 0, 0, 0), true},
    };
    CGLViewport view(4, 4, FALSE);
    for (const auto& c : cases) {
        view.m_bPrintWithBackground = c.printWithBackground;
        view.m_printBackgroundColor = c.background;
        CColor colour(255, 0, 0, 255);
        const CColor result = view.GetDrawColor(colour);
        const CColor expected = c.black ? CColor(0, 0, 0, 255) : CColor(255, 0, 0, 255);
        EXPECT_TRUE(result.IsEqual(expected)) << c.printWithBackground;
        // The replacement is written into the argument as well as returned, so a caller that still
        // needs the original colour has to keep a copy.
        EXPECT_TRUE(colour.IsEqual(expected)) << c.printWithBackground;
    }
}

TEST_F(GLViewportTest, DepthEdges)
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 4;
    CGLViewport view(kWidth, kHeight, FALSE);
    view.SetCamera(TopCamera(0));
    std::vector<BYTE> mask(std::size_t(view.GetImageSize()));

    // One depth everywhere: no edges.
    ASSERT_EQ(view.BeginFrame(), 1);
    // BeginFrame has just cleared the depth buffer, so the neighbouring pixels hold equal depths
    // and the mask has to be white throughout.
    view.ReadDepthEdges(mask.data(), 0, TRUE);
    view.EndFrame();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(DibPixel(mask, kWidth, x, y), (Rgb{255, 255, 255})) << x << "," << y;

    // Depth levels 0, 255 (cleared), 63 and 127 give ranks 0 | 3 | 1 | 2 across the columns, so
    // only the step between columns 3 and 4 spans three ranks.
    const struct {
        int lineSetting;
        // A thin line marks only the nearer side of a step, column 3; otherwise the pixels on both
        // sides are marked. The other steps, from rank 3 to 1 and from 1 to 2, are too small for
        // line setting 0, and settings 1 and 2 ask for more than three ranks.
        BOOL thin;
        std::vector<int> edgeColumns;
    } cases[] = {
        {0, TRUE, {3}},
        {0, FALSE, {3, 4}},
        {1, TRUE, {}},
        {2, FALSE, {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(view.BeginFrame(), 1);
        IdentityMatrices();
        glDisable(GL_LIGHTING);
        // Each stripe writes its depth whatever the buffer holds. NDC depths -1, -0.5 and 0 become
        // 0, 0.25 and 0.5 in the buffer, which are the levels 0, 63 and 127.
        glDepthFunc(GL_ALWAYS);
        DepthStripe(kWidth, 0, 4, -1.0);
        DepthStripe(kWidth, 12, 14, -0.5);
        DepthStripe(kWidth, 14, 16, 0.0);
        // Back to the GL default, so that the changed comparison does not carry over into the next
        // frame.
        glDepthFunc(GL_LESS);
        view.ReadDepthEdges(mask.data(), c.lineSetting, c.thin);
        view.EndFrame();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool edge = std::find(c.edgeColumns.begin(), c.edgeColumns.end(), x) != c.edgeColumns.end();
                const int grey = edge ? 0 : 255;
                ASSERT_EQ(DibPixel(mask, kWidth, x, y), (Rgb{grey, grey, grey}))
                    << "setting " << c.lineSetting << " thin " << c.thin << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(GLViewportTest, PickingANamedQuadReturnsItsNames)
{
    CGLViewport view(100, 100, FALSE);
    view.SetCamera(TopCamera(0));   // 100 model units across each half
    ASSERT_EQ(view.BeginFrame(), 1);
    view.EndFrame();

    auto pick = [&](int x, int y, std::vector<GLuint>& buffer) {
        buffer.assign(64, 0);
        // The pick area reaches three pixels to each side of the point. The names are pushed only
        // after this call because GL ignores the name stack outside selection mode.
        view.BeginPick(x - 3, y - 3, x + 3, y + 3, int(buffer.size()), buffer.data());
        glPushName(7);
        glPushName(42);
        // Above the middle: window columns 40 to 60, rows 30 to 50 counted from the top.
        glBegin(GL_QUADS);
        glVertex3d(-20, 0, 0);
        glVertex3d(20, 0, 0);
        glVertex3d(20, 40, 0);
        glVertex3d(-20, 40, 0);
        glEnd();
        glPopName();
        glPopName();
        return view.EndPick();
    };
    std::vector<GLuint> buffer;
    ASSERT_EQ(pick(50, 40, buffer), 1);
    // A GL hit record holds the name count, the smallest and largest depth, and then the names
    // from the bottom of the stack. The first name is therefore at index 3.
    EXPECT_EQ(buffer[0], 2u);   // name count
    EXPECT_EQ(buffer[3], 7u);
    EXPECT_EQ(buffer[4], 42u);
    // Row 60 is y = -20, below the quad, and its pick area begins at row 57, past the edge at row
    // 50. Column 10 in the next check is x = -80, left of the quad.
    EXPECT_EQ(pick(50, 60, buffer), 0);
    EXPECT_EQ(pick(10, 40, buffer), 0);
}

TEST_F(GLViewportTest, OneFrameAtATime)
{
    CGLViewport view(8, 8, FALSE);
    view.SetCamera(TopCamera(0));
    ASSERT_EQ(view.BeginFrame(), 1);
    // A second BeginFrame is refused and opens nothing, so the single EndFrame below is enough to
    // make the viewport usable again.
    EXPECT_EQ(view.BeginFrame(), 0);
    view.EndFrame();
    EXPECT_EQ(view.BeginFrame(), 1);
    view.EndFrame();
}

TEST_F(GLViewportTest, ViewsDrawTheMastersDisplayLists)
{
    CGLViewport master(8, 8, FALSE);
    CGLViewport view(8, 8, FALSE);
    EXPECT_EQ(view.ShareLists(nullptr), 0);
    // Sharing is set up before any list exists, and the list is then compiled in the master's
    // context only.
    ASSERT_EQ(view.ShareLists(&master), 1);
    EXPECT_EQ(view.GetMaster(), &master);

    ASSERT_EQ(master.BeginGL(), 1);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3f(1, 1, 0);
    glBegin(GL_QUADS);
    glVertex2d(-1, -1);
    glVertex2d(1, -1);
    glVertex2d(1, 1);
    glVertex2d(-1, 1);
    glEnd();
    glEndList();
    master.EndGL();

    view.SetCamera(TopCamera(0));
    ASSERT_EQ(view.BeginFrame(), 1);
    // A list stores vertices but not the matrices in force when it was compiled. Its corners at ±1
    // fill this window because the identity is loaded at the time of the call.
    IdentityMatrices();
    glDisable(GL_LIGHTING);
    glCallList(list);
    const std::vector<BYTE> dib = ReadImageOf(view);
    view.EndFrame();
    EXPECT_EQ(DibPixel(dib, 8, 4, 4), (Rgb{255, 255, 0}));
}

TEST_F(GLViewportTest, FontListsDrawTheSystemFont)
{
    ASSERT_TRUE(AfxWinInit());
    CGLViewport view(64, 32, TRUE);
    EXPECT_GT(view.GetFontCellWidth(), 0);
    EXPECT_GT(view.GetFontCellHeight(), 0);
    view.SetCamera(TopCamera(0));
    ASSERT_EQ(view.BeginFrame(), 1);
    IdentityMatrices();
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    // GL fixes the colour of bitmaps when the raster position is set, so glColor has to come
    // before this line.
    glRasterPos2d(-0.9, -0.5);
    // Each byte of the string is added to the base to find its list: M, code 77, calls list
    // kFontListBase + 77.
    glListBase(kFontListBase);
    glCallLists(2, GL_UNSIGNED_BYTE, "MW");
    const std::vector<BYTE> dib = ReadImageOf(view);
    view.EndFrame();
    int lit = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            lit += DibPixel(dib, 64, x, y).r > 128;
    // A low count is enough to prove that glyphs were drawn without tying the test to the shapes
    // of one particular font.
    EXPECT_GT(lit, 10);
}

// Without the stroke font a 3D text is bitmap text: a note in kanji is drawn whole in the system font, not as the
// half-width characters its two-byte codes spell one byte at a time through the font lists.
TEST_F(GLViewportTest, BitmapTextShowsKanjiAsTheyAre)
{
    ASSERT_TRUE(AfxWinInit());
    const std::string note = "本小松石";
    CGLViewport view(160, 40, TRUE);
    view.SetCamera(TopCamera(0));
    // The lit pixels of one drawing at the raster position (-0.9, -0.3).
    const auto litBy = [&](const std::function<void()>& draw) {
        // An ASSERT would return without a value, which a function that returns the pixels cannot
        // do, so this is an EXPECT.
        EXPECT_EQ(view.BeginFrame(), 1);
        IdentityMatrices();
        glDisable(GL_LIGHTING);
        glColor3f(1, 1, 1);
        glRasterPos2d(-0.9, -0.3);
        draw();
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        std::vector<bool> lit;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 160; ++x)
                lit.push_back(DibPixel(dib, 160, x, y).r > 128);
        return lit;
    };
    CText text;
    text.text = note;
    text.useStrokeFont = 0;
    // The same place as the raster position set in litBy. The images are compared pixel by pixel,
    // so any shift between them would fail the test.
    text.position = CCoord(-0.9, -0.3, 0);
    const std::vector<bool> drawn = litBy([&] { text.Draw(&view); });
    const std::vector<bool> whole = litBy([&] { DrawBitmapText(note); });
    // In this code page each of the four kanji takes two bytes, so the lists are called eight
    // times.
    const std::string bytes = Cp932FromUtf8(note);
    const std::vector<bool> bytewise = litBy([&] {
        glListBase(kFontListBase);
        glCallLists(GLsizei(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
    });
    // Two blank images would also be equal, so the text first has to have left a visible mark.
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), true), 20);
    EXPECT_EQ(drawn, whole) << "the kanji in the system font";
    EXPECT_NE(drawn, bytewise);
}

// Covers both kinds of platform. With OpenGL the viewport has to draw into the window; without it
// the failure must be reported once and leave an object whose calls simply return 0.
TEST_F(GLViewportTest, WindowContextFailsCleanlyWithoutOpenGL)
{
    const CGLWindowContext none(nullptr, GLWindowFormat {});
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Error(), "no window to draw into");

    ASSERT_TRUE(AfxWinInit());
    CWnd window;
    ASSERT_TRUE(window.CreateTopLevel("3D", RECT {0, 0, 120, 80}));
    // The recorder has to exist before the viewport, whose constructor reports the failure.
    CMessageRecorder recorder;
    CGLViewport view(&window, FALSE);
    if (view.HasContext()) {
        // A platform with OpenGL: the viewport draws into the window.
        EXPECT_TRUE(recorder.Messages().empty());
        view.SetCamera(TopCamera(0));
        EXPECT_EQ(view.BeginFrame(), 1);
        view.EndFrame();
        return;
    }
    // Created directly to read the reason for the failure. It sends no message of its own, since
    // the count below is still one.
    const CGLWindowContext context(window.GetSafeHwnd(), GLWindowFormat {});
    EXPECT_FALSE(context.IsValid());
    EXPECT_NE(context.Error().find("offers no OpenGL"), std::string::npos) << context.Error();
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, "::wglCreateContext failed with error 0");
    EXPECT_EQ(recorder.Messages()[0].caption, "ERROR");
    EXPECT_EQ(view.BeginFrame(), 0);
    EXPECT_EQ(view.BeginGL(), 0);
}

TEST_F(GLViewportTest, SectionKeepsTheSideAwayFromItsNormal)
{
    // Two quads seen from the top: the left one at height 0, the right one at height 20.
    struct Case {
        CCoord normal;
        // The plane lies this far from the section's origin along the normal. A normal of (0, 0,
        // -1) with offset -10 thus gives the plane at height 10, the same as (0, 0, 1) with 10,
        // but keeps the upper side instead of the lower.
        double offset;
        bool left, right;
    };
    const Case cases[] = {
        {CCoord(0, 0, 1), 10, true, false},
        {CCoord(0, 0, -1), -10, false, true},
        {CCoord(0, 0, 1), 25, true, true},
        {CCoord(0, 0, 1), -5, false, false},
        {CCoord(0, 0, 1), -0.5, false, false},   // within a unit of the lower quad
        {CCoord(0, 0, -1), 0.5, true, true},
    };
    for (const Case& c : cases) {
        CGLViewport view(20, 20, FALSE);
        view.SetCamera(TopCamera(0));
        // Setting a section also switches it on, as the next check confirms, but the clip plane
        // still has to be enabled around the drawing.
        view.SetSection(CCoord(0, 0, 0), c.normal, c.offset);
        EXPECT_EQ(view.GetSectionClip(), 1);
        ASSERT_EQ(view.BeginFrame(), 1);
        glDisable(GL_LIGHTING);
        glEnable(GL_CLIP_PLANE0);
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        for (double z : {0.0, 20.0}) {
            // The quads lie side by side, x from -100 to 0 and from 0 to 100. In this parallel
            // view their different heights do not move them on the screen.
            const double x0 = z == 0.0 ? -100 : 0;
            glVertex3d(x0, -100, z);
            glVertex3d(x0 + 100, -100, z);
            glVertex3d(x0 + 100, 100, z);
            glVertex3d(x0, 100, z);
        }
        glEnd();
        glDisable(GL_CLIP_PLANE0);
        const std::vector<BYTE> dib = ReadImageOf(view);
        view.EndFrame();
        const Rgb white{255, 255, 255}, black{0, 0, 0};
        // Columns 4 and 15 have their centres at x = -55 and 55, each well inside one of the
        // quads.
        EXPECT_EQ(DibPixel(dib, 20, 4, 10), c.left ? white : black) << c.normal.z << " " << c.offset;
        EXPECT_EQ(DibPixel(dib, 20, 15, 10), c.right ? white : black) << c.normal.z << " " << c.offset;
    }
}
