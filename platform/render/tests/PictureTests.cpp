// Pictures rendered through the kit's calls and read back: light on a sphere, shadows, mirrors,
// transparency, pictures laid out by a texture space, and pictures that do not depend on threads.
#include "KitFixture.h"

#include "ImageCodecs.h"
#include "core/Objects.h"
#include "scene/Camera.h"

#include <tbb/global_control.h>

#include <cmath>
#include <fstream>

using namespace kittest;

namespace {

// Builds small scenes, renders them with the photo style and compares single pixels with values
// worked out by hand. A test sets the view, adds primitives with their materials and sets the
// lights before it renders, through RenderToFile for a Picture of integers from 0 to 255 or
// through RenderToCallbacks for a Delivery of floats whose fourth value is alpha. Picture rows
// count from the top, so row 10 lies above row 150. For the perspective view, PixelOf works out
// which pixel to look at.
class PictureTest : public KitTest {};

// The pixel through which the perspective view sees a point, as the kit's camera projects it.
std::pair<int, int> PixelOf(int width, int height, const std::array<float, 3>& eye, const std::array<float, 3>& target,
                            float angle, const std::array<float, 3>& point)
{
    // Fields not set here keep ViewObject's defaults, so the pixel fits a picture only if its
    // SetView call leaves the same things, such as the up direction, at matching values.
    lw::ViewObject view;
    view.width = width;
    view.height = height;
    view.eye = lw::Vec3(eye.data());
    view.target = lw::Vec3(target.data());
    view.angleOrWidth = angle;
    lw::Camera camera;
    EXPECT_TRUE(lw::Camera::FromView(view, camera));
    float across = 0, down = 0;
    // Project takes the way from the eye to the point, not the point itself, and gives its place
    // as fractions of the picture's width and height.
    EXPECT_TRUE(camera.Project(lw::Vec3(point.data()) - camera.eye, across, down));
    // Truncation picks the pixel that contains the place: 0.5 across 201 pixels is 100.5, which is
    // pixel 100, the middle one. The point must lie inside the view, since a fraction of 1 would
    // already give a column past the last.
    return {int(across * float(width)), int(down * float(height))};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The temporary stream is closed at the end of the statement, so the bytes are on their way to
    // the file before a shader opens it. Binary mode keeps bytes that look like line ends
    // unchanged.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

// With the light shining along the view, the cosine at a fraction r of the radius is sqrt(1 - r *
// r): 0.8 at 0.6, which gives 204 of 255, and 0.6 at 0.8, which gives 153.
TEST_F(PictureTest, WhiteMatteSphereFollowsLambertUnderALightAlongTheView)
{
    // 251 x 251 pixels of 1 mm: pixel 125 looks at the sphere's centre, 185 and 205 at 0.6 and 0.8 of its radius.
    SetView(251, 251, {0, -1000, 0}, {0, 0, 0}, 1, 251);
    AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 0}.data(), 100),
               MakeMaterial(PlainColour(1, 1, 1), Matte(0, 1)));
    SetLights({DistantLight({0, -1000, 0}, {0, 0, 0}, false)});
    const Picture picture = RenderToFile(LI_STYLE_PHOTO);
    ASSERT_EQ(picture.width, 251);
    const struct {
        int x;
        int red;
        int tolerance;
    } rings[] = {{125, 255, 1}, {185, 204, 2}, {205, 153, 2}, {65, 204, 2}};
    // The same offsets are tried along the middle row and the middle column, as the sphere must
    // shade alike in both directions.
    for (const auto& ring : rings) {
        EXPECT_NEAR(picture.At(ring.x, 125)[0], ring.red, ring.tolerance) << ring.x;
        EXPECT_NEAR(picture.At(125, ring.x)[0], ring.red, ring.tolerance) << "column " << ring.x;
    }

    // Alpha tells surface from background: it is 1 on the sphere, 60 pixels from the centre
    // included, and 0 in the corners, which lie about 177 pixels from the centre of a disk of
    // radius 100.
    const Delivery& delivery = RenderToCallbacks(LI_STYLE_PHOTO);
    EXPECT_EQ(int(std::lround(delivery.At(125, 125)[3] * 255)), 255);
    EXPECT_EQ(int(std::lround(delivery.At(185, 125)[3] * 255)), 255);
    for (const auto& [x, y] : {std::pair {0, 0}, {250, 0}, {0, 250}, {250, 250}}) {
        EXPECT_EQ(delivery.At(x, y)[3], 0.0f) << x << "," << y;
    }
}

// The light falls at 45 degrees, so the box of height 200 throws a shadow 200 mm long, from its
// side at y = 100 to y = 300. The second pass turns the shadow off and expects the same spot to be
// as bright as the floor beside it.
TEST_F(PictureTest, BoxShadowsAWhiteFloorUnderADistantLightAtFortyFiveDegrees)
{
    // Seen from above, 10 mm a pixel: pixel (100, 80) looks at (0, 200, 0) in the middle of the shadow the
    // 200 mm box casts towards +y; pixel (150, 80) at lit floor beside it.
    for (const auto& [shadows, middle] : {std::pair {1, 25}, {0, 205}}) {
        SCOPED_TRACE(shadows);
        // Both passes build the view, the scene and the lights again from here, so that they
        // differ in the shadow setting alone.
        Restart();
        SetView(201, 201, {0, 0, 5000}, {0, 0, 0}, 1, 2010, {0, 1, 0});
        const LtMaterial white = MakeMaterial(PlainColour(1, 1, 1), Matte(1, 1));
        AddToScene(Quad({-2000, -2000, 0}, {2000, -2000, 0}, {2000, 2000, 0}, {-2000, 2000, 0}), white);
        for (LtPrimitive face : Box({-100, -100, 0}, {100, 100, 200}))
            AddToScene(face, white);
        // Lit floor gets 0.1 of ambient light plus cos 45 = 0.707, together 0.807 or about 206 of
        // 255. In the shadow the ambient 0.1 is left, about 25.
        SetLights({AmbientLight(0.1f), DistantLight({0, -1000, 1000}, {0, 0, 0}, true, shadows)});
        const Picture picture = RenderToFile(LI_STYLE_PHOTO);
        ASSERT_EQ(picture.width, 201);
        EXPECT_NEAR(picture.At(150, 80)[0], 205, 3);
        EXPECT_NEAR(picture.At(100, 80)[0], middle, 3);
        EXPECT_EQ(picture.At(100, 80)[1], picture.At(100, 80)[0]) << "white light on white stays grey";
    }
}

// A flat mirror shows a point where the straight line from the eye to its mirror image meets the
// floor. For the sphere's centre at z = 150 the image is at z = -150, and the line from z = 300
// meets the floor two thirds of the way along, at y = -333.
TEST_F(PictureTest, MirrorFloorShowsTheSphereAtItsMirroredPixel)
{
    const std::array<float, 3> eye {0, -1000, 300}, target {0, 0, 0};
    SetView(201, 201, eye, target, 2, 40);
    AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 150}.data(), 100),
               MakeMaterial(PlainColour(1, 0, 0), Matte(1, 0)));
    // With the ambient, diffuse and specular factors at zero the floor has no shading of its own,
    // so red found on it must come from the mirrored sphere.
    const LtShader conductor = MakeShader(LI_CLASS_REFLECTANCE, "conductor",
                                          {{"ambient factor", Real(0)},
                                           {"diffuse factor", Real(0)},
                                           {"specular factor", Real(0)},
                                           {"mirror factor", Real(1)}});
    AddToScene(Quad({-3000, -3000, 0}, {3000, -3000, 0}, {3000, 3000, 0}, {-3000, 3000, 0}),
               MakeMaterial(PlainColour(1, 1, 1), conductor));
    SetLights({AmbientLight(1)});
    const Picture picture = RenderToFile(LI_STYLE_PHOTO);
    const auto [x, y] = PixelOf(201, 201, eye, target, 40, {0, 0, -150});
    const auto mirrored = picture.At(x, y);
    // The reflection need not have full strength, so the checks ask for a clear red, well above
    // the green, and not for an exact value.
    EXPECT_GT(mirrored[0], 100);
    EXPECT_GT(mirrored[0], 3 * mirrored[1]);
    const auto [sx, sy] = PixelOf(201, 201, eye, target, 40, {0, 0, 150});
    EXPECT_EQ(picture.At(sx, sy)[0], 255) << "the sphere itself";
    EXPECT_LT(picture.At(x, 5)[0], 10) << "the floor far off mirrors the black sky";
}

TEST_F(PictureTest, ClearPaneShowsTheBackgroundAndAMaskClearsOnlyItsBlackHalf)
{
    // A 2 x 1 mask, black then white, laid over the pane's width by an arbitrary plane facing the camera.
    std::vector<uint8_t> mask;
    ASSERT_TRUE(EncodeBmpImage(std::vector<uint8_t> {0, 0, 0, 255, 255, 255}.data(), 2, 1, mask));
    WriteFile(Path("mask.bmp"), mask);
    const LtShader plane = FrontSquarePlane();
    // The two shaders read their values in opposite senses: the plain colour (1, 1, 1) is fully
    // clear, while in the mask black is clear and white is opaque. The looked-at pixels lie at the
    // middles of the mask's two texels, where blending between texels does not reach.
    const struct {
        const char* what;
        LtShader transparency;
        std::array<int, 3> left, right;
    } cases[] = {
        {"plain (1, 1, 1)",
         MakeShader(LI_CLASS_TRANSPARENCY, "plain", {{"colour", Colour(1, 1, 1)}}), {0, 255, 0}, {0, 255, 0}},
        {"wrapped mask", MakeShader(LI_CLASS_TRANSPARENCY, "wrapped mask", {{"file name", Text(Path("mask.bmp").c_str())}}),
         {0, 255, 0}, {255, 255, 255}},
        {"none", MakeShader(LI_CLASS_TRANSPARENCY, "none"), {255, 255, 255}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 1 mm a pixel: pixels 100 and 200 of row 150 look at the pane's left and right quarters.
        SetView(301, 301, {0, -1000, 0}, {0, 0, 0}, 1, 301);
        const LtPrimitive pane = Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100});
        // Each case sets a list of its own in place of the one before, so a single pane is
        // rendered at a time.
        const LtPrimRef list = LiPrimitiveReferenceCreate(pane);
        LiPrimitiveSetMaterial(pane, MakeMaterial(PlainColour(1, 1, 1), Matte(1, 0), c.transparency));
        LiPrimitiveSetTextureSpace(pane, plane);
        LiPrimitiveSetSidedness(pane, 1);
        LiPrimitiveListSet(list);
        SetLights({AmbientLight(1)});
        LiBackgroundSet(PlainBackground(0, 1, 0));
        const Picture picture = RenderToFile(LI_STYLE_PHOTO);
        EXPECT_EQ(picture.At(100, 150), c.left);
        EXPECT_EQ(picture.At(200, 150), c.right);
        EXPECT_EQ(picture.At(150, 10), (std::array<int, 3> {0, 255, 0})) << "above the pane";
        // The list is destroyed after its picture has been read, and the next case sets a new one
        // before it renders.
        LiPrimitiveReferenceDestroy(list, 0);
    }
}

// The four texels have four different colours, so a picture that is flipped, mirrored or turned
// puts a wrong colour on at least one of the pixels looked at.
TEST_F(PictureTest, ArbitraryPlaneLaysAPictureOutFromItsTopLeftCornerSeenFromTheNormal)
{
    QuadPictureScene();
    const Picture rendered = RenderToFile(LI_STYLE_PHOTO);
    // Texel centres lie 50 mm in from the square's edges.
    const struct {
        int x, y;
        std::array<int, 3> colour;
    } texels[] = {{50, 50, {255, 0, 0}}, {150, 50, {0, 255, 0}}, {50, 150, {0, 0, 255}}, {150, 150, {255, 255, 255}}};
    for (const auto& t : texels) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(rendered.At(t.x, t.y)[size_t(k)], t.colour[size_t(k)], 2) << t.x << "," << t.y;
        }
    }
    // An empty trace list shows that the picture file was found and read without complaint.
    EXPECT_TRUE(LiRecorderTraces().empty());
}

// A picture that cannot be read does not stop the render: the surface takes a grey of 0.75, which
// is 191 of 255. The second run meets the same missing file and must not add a second trace.
TEST_F(PictureTest, MissingPictureRendersGreyAndIsTracedOnce)
{
    SetView(21, 21, {0, -1000, 0}, {0, 0, 0}, 1, 21);
    const LtShader missing = MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(Path("gone.bmp").c_str())}});
    AddToScene(Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}), MakeMaterial(missing, Matte(1, 0)),
               nullptr, 1);
    SetLights({AmbientLight(1)});
    for (int run = 0; run < 2; ++run) {
        EXPECT_NEAR(RenderToFile(LI_STYLE_PHOTO).At(10, 10)[0], 191, 1);
    }
    // This must stop the test when it fails, because the next line reads the first trace.
    ASSERT_EQ(LiRecorderTraces().size(), 1u);
    EXPECT_NE(LiRecorderTraces()[0].find("gone.bmp"), std::string::npos);
}

// A pixel's samples may depend on its place in the picture but not on which thread works on it or
// in what order, so the pictures are compared byte for byte.
TEST_F(PictureTest, FourSamplesGiveTheSameBytesOnOneThreadOnAllThreadsAndAgain)
{
    SetView(96, 64, {300, -900, 500}, {0, 0, 80}, 2, 35);
    AddToScene(LiPrimitiveCreateSphere(std::array<float, 3> {0, 0, 100}.data(), 100),
               MakeMaterial(PlainColour(0.8f, 0.6f, 0.4f), Matte(1, 1)));
    AddToScene(Quad({-800, -800, 0}, {800, -800, 0}, {800, 800, 0}, {-800, 800, 0}),
               MakeMaterial(PlainColour(1, 1, 1), Matte(1, 1)));
    SetLights({AmbientLight(0.2f), DistantLight({-500, -300, 800}, {0, 0, 0}, true)});
    SetSamples(4);
    std::vector<std::vector<uint8_t>> pictures;
    {
        // The limit holds while this object lives, so the inner block ends it before the next
        // picture is rendered.
        tbb::global_control one(tbb::global_control::max_allowed_parallelism, 1);
        pictures.push_back(RenderToFile(LI_STYLE_PHOTO, "lidrvbmp", "one.bmp").rgb);
    }
    pictures.push_back(RenderToFile(LI_STYLE_PHOTO, "lidrvbmp", "all.bmp").rgb);
    pictures.push_back(RenderToFile(LI_STYLE_PHOTO, "lidrvbmp", "again.bmp").rgb);
    // The size is checked first, as empty pictures would also compare equal.
    ASSERT_EQ(pictures[0].size(), size_t(96 * 64 * 3));
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[1], pictures[2]);
    // Four samples soften the sphere's outline: some pixel lies between floor and sphere.
    int between = 0;
    for (size_t i = 0; i < pictures[0].size(); i += 3)
        between += pictures[0][i] > 0 && pictures[0][i] < 255;
    EXPECT_GT(between, 0);
}
