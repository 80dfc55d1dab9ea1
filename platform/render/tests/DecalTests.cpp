// Decals in every style: laid over their base where their mask holds, by the ray tracer and as layers by
// the rasterised styles; the mask's key colour kept out of their edges; pictures continuous round the seam
// of a cylinder.
#include "KitFixture.h"

#include "ImageCodecs.h"
#include "OffscreenContext.h"

#include <GL/gl.h>

#include <cstdlib>
#include <fstream>

using namespace kittest;

namespace {

constexpr int32_t kOpenGLRender = 0;   // drawn through LiOpenGLRender instead of LiExecute

class DecalTest : public KitTest {
protected:
    // A BMP of the rows from the top, 2 x 2 unless said.
    std::string WritePicture(const std::string& name, const std::vector<uint8_t>& rows, int width = 2, int height = 2)
    {
        std::vector<uint8_t> file;
        EXPECT_TRUE(EncodeBmpImage(rows.data(), width, height, file));
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return path;
    }

    // A 200 mm square facing the camera, seen 1 mm a pixel at 201 x 201 under an ambient light of 1, its
    // colour the base with a decal whose picture and mask are 2 x 2 over the square: the top-left texel
    // (centred on pixel (50, 50)) the decal colour, the others the key colour red, masked out.
    void DecalScene(LtShader base, const std::array<uint8_t, 3>& decal)
    {
        const uint8_t r = decal[0], g = decal[1], b = decal[2];
        const std::string picture = WritePicture("decal.bmp", {r, g, b, 255, 0, 0, 255, 0, 0, 255, 0, 0});
        const std::string mask = WritePicture("decal.trans0000ff.bmp", {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        const LtShader decalShader = MakeShader(
            LI_CLASS_COLOUR, "decal",
            {{"decal texture space", ShaderValue(FrontSquarePlane())},
             {"decal transparency",
              ShaderValue(MakeShader(LI_CLASS_TRANSPARENCY, "wrapped mask", {{"file name", Text(mask.c_str())}}))},
             {"decal colour",
              ShaderValue(MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(picture.c_str())}}))},
             {"base colour", ShaderValue(base)}});
        SetView(201, 201, {0, -1000, 0}, {0, 0, 0}, 1, 201);
        AddToScene(Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}),
                   MakeMaterial(decalShader, Matte(1, 0)), FrontSquarePlane(), 1);
        SetLights({AmbientLight(1)});
    }

    // The scene drawn in the style, or through LiOpenGLRender into a context of the view's size.
    Picture Render(int32_t style, int width, int height)
    {
        if (style != kOpenGLRender)
            return RenderToFile(style, "lidrvbmp", "decal-render.bmp");
        COffscreenContext context(width, height);
        EXPECT_TRUE(context.IsValid());
        glViewport(0, 0, width, height);
        EXPECT_EQ(LiOpenGLRender(), 0);
        glFinish();
        Picture picture;
        picture.width = width;
        picture.height = height;
        picture.rgb.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 3; ++k)
                    picture.rgb[(size_t(y) * width + x) * 3 + k] = context.Pixels()[(size_t(height - 1 - y) * width + x) * 4 + k];
        return picture;
    }
};

const int32_t kStyles[] = {LI_STYLE_PHOTO, LI_STYLE_SMOOTH, LI_STYLE_TEXTURED, LI_STYLE_BLENDED, kOpenGLRender};

}  // namespace

TEST_F(DecalTest, EveryStyleButTheFlatOneLaysTheDecalOverItsBase)
{
    // Stone of a picture of one colour, and of a plain colour.
    std::vector<uint8_t> stoneRows;
    for (int i = 0; i < 4; ++i)
        stoneRows.insert(stoneRows.end(), {100, 120, 140});
    const std::string stonePicture = WritePicture("stone.bmp", stoneRows);
    const struct {
        const char* what;
        LtShader (*base)(const std::string& picture);
    } bases[] = {
        {"picture stone", [](const std::string& path) {
             return MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(path.c_str())}});
         }},
        {"plain stone", [](const std::string&) { return PlainColour(100 / 255.0f, 120 / 255.0f, 140 / 255.0f); }},
    };
    for (const auto& base : bases) {
        Restart();
        DecalScene(base.base(stonePicture), {255, 255, 0});
        for (const int32_t style : kStyles) {
            SCOPED_TRACE(std::string(base.what) + ", style " + std::to_string(style));
            const Picture picture = Render(style, 201, 201);
            ASSERT_EQ(picture.width, 201);
            const std::array<int, 3> yellow {255, 255, 0}, stone {100, 120, 140};
            const struct {
                int x, y;
                std::array<int, 3> colour;
            } points[] = {{50, 50, yellow}, {150, 50, stone}, {50, 150, stone}, {150, 150, stone}};
            for (const auto& point : points)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(picture.At(point.x, point.y)[size_t(k)], point.colour[size_t(k)], 3)
                        << "at (" << point.x << ", " << point.y << ") channel " << k;
        }
    }
}

TEST_F(DecalTest, TheKeyColourStaysOutOfTheDecalsEdge)
{
    // A grey decal on white: every pixel between them is a grey, never tinted by the masked-out red.
    DecalScene(PlainColour(1, 1, 1), {153, 153, 153});
    for (const int32_t style : kStyles) {
        SCOPED_TRACE(style);
        const Picture picture = Render(style, 201, 201);
        ASSERT_EQ(picture.width, 201);
        EXPECT_NEAR(picture.At(50, 50)[0], 153, 3);
        for (int i = 0; i < 201; i += 2) {
            for (const auto& [x, y] : {std::pair {i, 50}, std::pair {50, i}}) {
                const std::array<int, 3> c = picture.At(x, y);
                EXPECT_NEAR(c[1], c[0], 3) << "at (" << x << ", " << y << ")";
                EXPECT_NEAR(c[2], c[0], 3) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(DecalTest, APictureRoundACylinderShowsNoStripAtItsSeam)
{
    // One picture a turn, red at both ends and green in the middle, its seam facing the camera: whatever
    // lies near the seam is red; a triangle reading the picture backwards across it would show green.
    const std::string picture = WritePicture("round.bmp", {255, 0, 0, 0, 255, 0, 0, 255, 0, 255, 0, 0}, 4, 1);
    const LtShader space = MakeShader(LI_CLASS_TEXTURE_SPACE, "cylindrical",
                                      {{"scale around axis", Real(1)},
                                       {"scale along axis", Real(1000)},
                                       {"centre point", Point(0, 0, 0)},
                                       {"axis direction", Vector(0, 0, 1)},
                                       {"origin", Point(0, -100, 0)}});
    SetView(201, 201, {0, -1000, 0}, {0, 0, 0}, 1, 201);
    AddToScene(LiPrimitiveCreateCylinder(std::array<float, 3> {0, 0, -90}.data(), std::array<float, 3> {0, 0, 90}.data(), 100),
               MakeMaterial(MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(picture.c_str())}}), Matte(1, 0)),
               space, 1);
    SetLights({AmbientLight(1)});
    for (const int32_t style : kStyles) {
        SCOPED_TRACE(style);
        const Picture rendered = Render(style, 201, 201);
        ASSERT_EQ(rendered.width, 201);
        // A tenth of a turn either side of the seam: 59 pixels.
        int greenPixels = 0;
        for (int y = 20; y <= 180; ++y)
            for (int x = 50; x <= 150; ++x)
                greenPixels += rendered.At(x, y)[1] > 30;
        EXPECT_EQ(greenPixels, 0);
        EXPECT_GT(rendered.At(100, 100)[0], 200) << "the red seen at the seam";
    }
}

TEST_F(DecalTest, ADecalCutToItsRectangleIsLaidOnceInEveryStyle)
{
    // A yellow decal on a 100 mm plane in the middle of the square, cut to the plane's rectangle: the
    // square's corners keep the white base; a repeating picture would have reached them.
    const LtShader middle = MakeShader(LI_CLASS_TEXTURE_SPACE, "arbitrary plane",
                                       {{"scale", Real(100)},
                                        {"aspect ratio", Real(1)},
                                        {"origin", Point(-50, 0, 50)},
                                        {"normal vector", Vector(0, -1, 0)},
                                        {"up", Vector(0, 0, 1)}});
    const LtShader cut = MakeShader(LI_CLASS_TRANSPARENCY, "wrapped square",
                                    {{"s fuzz", Real(0)}, {"t fuzz", Real(0)}, {"s min", Real(0)}, {"s max", Real(1)},
                                     {"t min", Real(0)}, {"t max", Real(1)}, {"inside coverage", Real(1)},
                                     {"outside coverage", Real(0)}});
    const LtShader decal = MakeShader(LI_CLASS_COLOUR, "decal",
                                      {{"decal texture space", ShaderValue(middle)},
                                       {"decal transparency", ShaderValue(cut)},
                                       {"decal colour", ShaderValue(PlainColour(1, 1, 0))},
                                       {"base colour", ShaderValue(PlainColour(1, 1, 1))}});
    SetView(201, 201, {0, -1000, 0}, {0, 0, 0}, 1, 201);
    AddToScene(Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}), MakeMaterial(decal, Matte(1, 0)),
               FrontSquarePlane(), 1);
    SetLights({AmbientLight(1)});
    for (const int32_t style : kStyles) {
        SCOPED_TRACE(style);
        const Picture picture = Render(style, 201, 201);
        ASSERT_EQ(picture.width, 201);
        EXPECT_NEAR(picture.At(100, 100)[2], 0, 3) << "the decal's yellow";
        for (const auto& [x, y] : {std::pair {20, 20}, std::pair {180, 20}, std::pair {20, 180}, std::pair {180, 180}})
            EXPECT_NEAR(picture.At(x, y)[2], 255, 3) << "the base at (" << x << ", " << y << ")";
    }
}
