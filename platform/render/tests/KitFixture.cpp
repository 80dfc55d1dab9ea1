/*
 * Builds small scenes through the kit's C calls, renders them and hands the pixels back for tests
 * to check. The scene list and the record of deliveries are globals here because the driver's
 * callbacks are plain functions with no argument to carry an object. Restart clears both, so the
 * scene helpers belong after SetUp. A test then sets a view, adds primitives and lights, and
 * renders either to a file that ReadPicture loads or to callbacks that fill the shared Delivery.
 */
#include "KitFixture.h"

#include "ImageCodecs.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include <fstream>
#include <unistd.h>

namespace kittest {

namespace {

// Null until the first AddToScene after a Restart, which is how AddToScene knows that the list
// still has to be set.
LtPrimRef g_scene = nullptr;
Delivery g_delivery;

int OnSpan(int32_t first, int32_t last)
{
    g_delivery.spans.emplace_back(first, last);
    // Both ends belong to the span, so 0 to 200 gives 201 pixels. OnScanLine receives a bare
    // pointer and takes its row length from here, so a span has to arrive before its rows.
    g_delivery.spanLength = last - first + 1;
    return 0;
}
int OnPhase(int32_t phase)
{
    g_delivery.phases.push_back(phase);
    return 0;
}
int OnPoll()
{
    // Counted before the comparison, so the count is at least 1 when compared and an abortAtPoll
    // of 0 can't match. Polls after the chosen one answer 0 again.
    ++g_delivery.polls;
    return g_delivery.polls == g_delivery.abortAtPoll ? LI_ABORT : 0;
}
int OnProgress(int32_t done, int32_t total)
{
    g_delivery.progress.emplace_back(done, total);
    return 0;
}
int OnScanLine(int32_t y, const float* rgba)
{
    g_delivery.rowYs.push_back(y);
    // Copies the row, four floats a pixel, so 201 pixels take 804 floats. rowYs and rows grow
    // together: entry i of one belongs to entry i of the other, which At depends on.
    g_delivery.rows.emplace_back(rgba, rgba + size_t(g_delivery.spanLength) * 4);
    return 0;
}

}  // namespace

std::array<float, 4> Delivery::At(int x, int y) const
{
    // Searches from the back, so a row delivered more than once answers with its latest values. x
    // is not checked against the row's length.
    for (size_t i = rowYs.size(); i-- > 0;)
        if (rowYs[i] == y)
            return {rows[i][size_t(x) * 4], rows[i][size_t(x) * 4 + 1], rows[i][size_t(x) * 4 + 2],
                    rows[i][size_t(x) * 4 + 3]};
    return {-1, -1, -1, -1};
}

LtShader MakeShader(int32_t classCode, const char* name, Arguments arguments)
{
    // Failures are recorded with EXPECT because the ASSERT macros can't be used in a function that
    // returns a value. The test goes on after a failure, and the caller still gets the handle,
    // even a null one.
    const LtShader shader = LiShaderCreate(classCode, name);
    EXPECT_NE(shader, nullptr) << name;
    for (const auto& [argument, value] : arguments) {
        EXPECT_EQ(LiShaderSetArg(shader, argument, &value), 0) << name << ": " << argument;
    }
    return shader;
}

LtMaterial MakeMaterial(LtShader colour, LtShader reflectance, LtShader transparency)
{
    const LtMaterial material = LiMaterialCreate();
    // The call names no slot, so passing a shader in the wrong parameter changes only the order in
    // which the shaders are set.
    for (LtShader shader : {reflectance, transparency, colour}) {
        if (shader) {
            EXPECT_EQ(LiMaterialSetShader(material, shader), 0);
        }
    }
    return material;
}

LtShader PlainColour(float r, float g, float b)
{
    return MakeShader(LI_CLASS_COLOUR, "plain", {{"colour", Colour(r, g, b)}});
}

LtShader Matte(float ambient, float diffuse)
{
    return MakeShader(LI_CLASS_REFLECTANCE, "matte", {{"ambient factor", Real(ambient)}, {"diffuse factor", Real(diffuse)}});
}

LtShader AmbientLight(float intensity)
{
    return MakeShader(LI_CLASS_LIGHT, "ambient", {{"intensity", Real(intensity)}, {"colour", Colour(1, 1, 1)}});
}

LtShader DistantLight(const std::array<float, 3>& location, const std::array<float, 3>& to, bool shadows,
                      int shadowFlag)
{
    const LtShader light = MakeShader(LI_CLASS_LIGHT, "distant",
                                      {{"intensity", Real(1)},
                                       {"colour", Colour(1, 1, 1)},
                                       {"location", Point(location[0], location[1], location[2])},
                                       {"to", Point(to[0], to[1], to[2])}});
    // The shadow arguments go in before the shadow is created from the light. A shadowFlag of 0
    // still takes this path, which gives a light with a created shadow whose "shadows" argument is
    // off.
    if (shadows) {
        for (const auto& [argument, value] :
             Arguments {{"shadows", Bool(shadowFlag)},
                        {"shadow resolution", Int(256)},
                        {"shadow quality", Int(4)},
                        {"shadow softness", Real(1.0f)},
                        {"shadow transparency", ShadowCode(4)}}) {
            EXPECT_EQ(LiShaderSetArg(light, argument, &value), 0) << argument;
        }
        EXPECT_EQ(LiLightCreateShadow(light), 0);
    }
    return light;
}

LtShader PlainBackground(float r, float g, float b)
{
    const LtShader plain = MakeShader(LI_CLASS_BACKGROUND, "plain", {{"colour", Colour(r, g, b)}});
    return MakeShader(LI_CLASS_BACKGROUND, "ray cube",
                      {{"primary shader", ShaderValue(plain)},
                       {"refracted shader", ShaderValue(plain)},
                       {"reflected shader", ShaderValue(plain)},
                       {"secondary shader", ShaderValue(plain)}});
}

ShownWindow::ShownWindow(int width, int height)
{
    EXPECT_TRUE(AfxWinInit());
    EXPECT_TRUE(m_wnd.CreateTopLevel("render", RECT {0, 0, width, height}));
    reinterpret_cast<QWidget*>(m_wnd.m_hWnd)->show();
    // show() leaves work to the event queue. Handling it here lets the window appear before a test
    // paints into it or reads its pixels.
    QCoreApplication::processEvents();
}

uint32_t ShownWindow::Pixel(int x, int y) const
{
    auto* widget = reinterpret_cast<QWidget*>(m_wnd.m_hWnd);
    // Grabs a single pixel from the screen, with x and y counted from the window's corner, so the
    // result is what is displayed and not what the widget would paint if asked again.
    return widget->screen()->grabWindow(widget->winId(), x, y, 1, 1).toImage().pixel(0, 0);
}

LtShader FrontSquarePlane()
{
    // The origin is the picture's top left corner. With a scale of 200 and an aspect ratio of 1, x
    // runs from -100 to 100 and z from 100 down to -100.
    return MakeShader(LI_CLASS_TEXTURE_SPACE, "arbitrary plane",
                      {{"scale", Real(200)},
                       {"aspect ratio", Real(1)},
                       {"origin", Point(-100, 0, 100)},
                       {"normal vector", Vector(0, -1, 0)},
                       {"up", Vector(0, 0, 1)}});
}

void AddToScene(LtPrimitive primitive, LtMaterial material, LtShader textureSpace, int sides)
{
    // Returns from this function at once, so a null primitive never enters the list.
    ASSERT_NE(primitive, nullptr);
    if (material) {
        EXPECT_EQ(LiPrimitiveSetMaterial(primitive, material), 0);
    }
    if (textureSpace) {
        EXPECT_EQ(LiPrimitiveSetTextureSpace(primitive, textureSpace), 0);
    }
    EXPECT_EQ(LiPrimitiveSetSidedness(primitive, sides), 0);
    // Has to be taken before the append, which makes g_scene non-null. The list is handed to the
    // kit once, and later primitives are appended to that same list.
    const bool first = g_scene == nullptr;
    g_scene = LiPrimitiveReferenceAppend(g_scene, LiPrimitiveReferenceCreate(primitive));
    ASSERT_NE(g_scene, nullptr);
    if (first) {
        EXPECT_EQ(LiPrimitiveListSet(g_scene), 0);
    }
}

void SetLights(std::initializer_list<LtShader> lights)
{
    // Stays null when no lights are given, and the null list is then what LiLightListSet receives.
    LtShaderList list = nullptr;
    for (LtShader light : lights)
        list = LiShaderReferenceAppend(list, LiShaderListCreate(1, &light));
    EXPECT_EQ(LiLightListSet(list), 0);
}

LtPrimitive Quad(const std::array<float, 3>& a, const std::array<float, 3>& b, const std::array<float, 3>& c,
                 const std::array<float, 3>& d)
{
    const float corners[12] = {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], d[0], d[1], d[2]};
    return LiPrimitiveCreatePolygon(4, 1, 0x401, 14, corners);
}

std::vector<LtPrimitive> Box(const std::array<float, 3>& lo, const std::array<float, 3>& hi)
{
    const float x0 = lo[0], y0 = lo[1], z0 = lo[2], x1 = hi[0], y1 = hi[1], z1 = hi[2];
    // Corners run anticlockwise seen from outside, so the right-hand normal points outwards: the
    // top goes along +x, then +y, giving +z. This needs lo below hi on each axis; swapping one
    // pair turns the faces inwards.
    return {Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}),    // top
            Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}),    // bottom
            Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}),    // -y
            Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}),    // +y
            Quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}),    // -x
            Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1})};   // +x
}

LtView SetView(int width, int height, const std::array<float, 3>& eye, const std::array<float, 3>& target,
               int projection, float angleOrWidth, const std::array<float, 3>& up)
{
    const LtView view = LiViewCreate();
    EXPECT_EQ(LiViewSet(view), 0);
    EXPECT_EQ(LiViewSetResolution(view, width, height, 1.0f), 0);
    // The target goes before the eye here, the reverse of this function's own parameters.
    EXPECT_EQ(LiViewSetPinhole(view, target.data(), eye.data(), up.data(), projection, angleOrWidth), 0);
    return view;
}

Picture ReadPicture(const std::string& path)
{
    Picture picture;
    const LtImage image = LiImageRead(path.c_str());
    if (!image)
        return picture;
    picture.width = image->width;
    picture.height = image->height;
    // Rows are copied one by one because rowStride may exceed width * 3. The result is packed
    // without padding, as Picture::At expects.
    for (int y = 0; y < image->height; ++y)
        picture.rgb.insert(picture.rgb.end(), image->pixels + size_t(y) * image->rowStride,
                           image->pixels + size_t(y) * image->rowStride + size_t(image->width) * 3);
    LiImageDestroy(image);
    return picture;
}

void KitTest::Restart()
{
    LiRecorderReset();
    // A handle kept from before the reset would make AddToScene append to the old list and skip
    // LiPrimitiveListSet for the new scene.
    g_scene = nullptr;
    g_delivery = Delivery();
    ASSERT_EQ(LaInitialiseCore(), 0);
}

void KitTest::SetUp()
{
    Restart();
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's files.
    m_folder = std::filesystem::temp_directory_path() /
               ("kiravel_render_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_folder);
}

void KitTest::TearDown()
{
    LiRecorderReset();
    g_scene = nullptr;
    std::filesystem::remove_all(m_folder);
}

void KitTest::QuadPictureScene()
{
    // Red, green over blue, white.
    std::vector<uint8_t> file;
    ASSERT_TRUE(EncodeBmpImage(std::vector<uint8_t> {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}.data(), 2, 2, file));
    const std::string path = Path("quad.bmp");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // shader below is given its name.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // 201 units over 201 pixels puts pixel p's centre at x = p - 100. The texel centres at x = -50
    // and 50 therefore land on pixels 50 and 150.
    SetView(201, 201, {0, -1000, 0}, {0, 0, 0}, 1, 201);
    const LtShader picture = MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(path.c_str())}});
    AddToScene(Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}), MakeMaterial(picture, Matte(1, 0)),
               FrontSquarePlane(), 1);
    SetLights({AmbientLight(1)});
}

void KitTest::SetSamples(int samples)
{
    const LtValue value = ControlInt(samples);
    EXPECT_EQ(LiControlSet(LI_CONTROL_SAMPLES, &value), 0);
}

Picture KitTest::RenderToFile(int32_t style, const char* driverName, const char* name)
{
    const std::string path = Path(name);
    const LtDriver driver = LiDriverFindFromName(driverName);
    const LtFile file = LiFileOpen(path.c_str(), 2);
    EXPECT_NE(file, nullptr);
    const LtValue output = Handle(file);
    EXPECT_EQ(LiDriverSetControl(driver, LI_DRIVER_FILE, &output), 0);
    EXPECT_EQ(LiDriverSet(driver), 0);
    EXPECT_EQ(LiExecute(style), 0);
    // Closed before ReadPicture opens the same path, so the picture is read only once the kit has
    // finished with the file. A render that left no readable file comes back as an empty Picture.
    EXPECT_EQ(LiFileClose(file), 0);
    return ReadPicture(path);
}

const Delivery& KitTest::RenderToCallbacks(int32_t style, int abortAtPoll, bool succeeds)
{
    g_delivery = Delivery();
    // Set after the reset above, which puts abortAtPoll back to 0.
    g_delivery.abortAtPoll = abortAtPoll;
    const LtDriver window = LiDriverFindFromName("lidrvwin");
    const LtValue none = Handle(nullptr);
    EXPECT_EQ(LiDriverSetControl(window, LI_DRIVER_WINDOW, &none), 0);
    EXPECT_EQ(LiDriverSet(window), 0);
    // The casts hide the real signatures, so the compiler can't notice a function paired with the
    // wrong callback id. Check each pair by hand when changing one.
    LiDriverSetCallBack(window, LI_CALLBACK_SPAN, reinterpret_cast<LtCallback>(&OnSpan));
    LiDriverSetCallBack(window, LI_CALLBACK_PHASE, reinterpret_cast<LtCallback>(&OnPhase));
    LiDriverSetCallBack(window, LI_CALLBACK_INTERRUPT, reinterpret_cast<LtCallback>(&OnPoll));
    LiDriverSetCallBack(window, LI_CALLBACK_PROGRESS, reinterpret_cast<LtCallback>(&OnProgress));
    LiDriverSetCallBack(window, LI_CALLBACK_SCAN_LINE, reinterpret_cast<LtCallback>(&OnScanLine));
    // Compares two truth values, so a render that succeeds when a failure was expected fails the
    // test too.
    EXPECT_EQ(LiExecute(style) == 0, succeeds);
    // Refers to the shared record, which the next render or Restart overwrites. Copy it to compare
    // two renders.
    return g_delivery;
}

}  // namespace kittest
