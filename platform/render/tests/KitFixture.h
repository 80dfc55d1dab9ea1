// Test support for the rendering kit: a started kit recording its calls, value records, shaders and
// materials made in one call, views, and renders read back from BMP files or from the window driver's
// callbacks.
#pragma once

#include "lw/LiRecorder.h"
#include "lw/li.h"
#include "testing/Values.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kittest {

using namespace livalues;

using Arguments = std::initializer_list<std::pair<const char*, LtValue>>;

// A shader with the arguments set; fails the test when a call fails.
LtShader MakeShader(int32_t classCode, const char* name, Arguments arguments = {});
// A material of a colour shader (plain colour unless given) and a reflectance; null shaders stay out.
LtMaterial MakeMaterial(LtShader colour, LtShader reflectance, LtShader transparency = nullptr);
LtShader PlainColour(float r, float g, float b);
LtShader Matte(float ambient, float diffuse);
LtShader AmbientLight(float intensity);
// A distant light shining from location towards to; shadows when asked, with its shadow arguments.
LtShader DistantLight(const std::array<float, 3>& location, const std::array<float, 3>& to, bool shadows,
                      int shadowFlag = 1);
// A "ray cube" background whose four ray kinds see one "plain" colour.
LtShader PlainBackground(float r, float g, float b);
// An "arbitrary plane" facing -y whose picture spans the square from (-100, 0, 100) to (100, 0, -100).
LtShader FrontSquarePlane();
// A shown top-level window of the framework, for the window driver to paint into.
class ShownWindow {
public:
    ShownWindow(int width, int height);
    HWND Handle() const { return m_wnd.m_hWnd; }
    // The colour the screen shows at (x, y) of the window, as 0xAARRGGBB.
    uint32_t Pixel(int x, int y) const;

private:
    CWnd m_wnd;
};

// A primitive in the scene list; the list is made on first use and set with LiPrimitiveListSet.
void AddToScene(LtPrimitive primitive, LtMaterial material, LtShader textureSpace = nullptr, int sides = 0);
void SetLights(std::initializer_list<LtShader> lights);
// A square polygon of the four corners, in order.
LtPrimitive Quad(const std::array<float, 3>& a, const std::array<float, 3>& b, const std::array<float, 3>& c,
                 const std::array<float, 3>& d);
// A box from lower to upper, its faces outwards.
std::vector<LtPrimitive> Box(const std::array<float, 3>& lower, const std::array<float, 3>& upper);

// The current view: width x height pixels, looking from eye at target with z up.
LtView SetView(int width, int height, const std::array<float, 3>& eye, const std::array<float, 3>& target,
               int projection, float angleOrWidth, const std::array<float, 3>& up = {0, 0, 1});

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;   // rows from the top
    std::array<int, 3> At(int x, int y) const
    {
        const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

// Reads a picture file through LiImageRead; an empty picture when it fails.
Picture ReadPicture(const std::string& path);

// What the window driver's callbacks received during renders.
struct Delivery {
    std::vector<std::pair<int, int>> spans;
    std::vector<int> phases;
    std::vector<int> rowYs;
    std::vector<std::vector<float>> rows;   // RGBA floats of each row, in order
    std::vector<std::pair<int, int>> progress;
    int polls = 0;
    int abortAtPoll = 0;   // the poll (1 = first) that answers LI_ABORT; 0 never
    int spanLength = 0;

    // The RGBA of pixel x (of the span) in the row delivered for y; all -1 when none was.
    std::array<float, 4> At(int x, int y) const;
};

class KitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stops the kit and starts it again with an empty scene.
    void Restart();

    // The 2 x 2 picture of WriteQuadPicture on a 200 mm square facing the camera through FrontSquarePlane,
    // seen 1 mm a pixel at 201 x 201 under an ambient light of 1: texel centres at pixels 50 and 150.
    void QuadPictureScene();
    // Renders the current scene into a BMP file through "lidrvbmp" and reads it back.
    Picture RenderToFile(int32_t style, const char* driverName = "lidrvbmp", const char* name = "out.bmp");
    // Renders through the window driver with the test's callbacks installed (no window); the execution is
    // expected to succeed unless said.
    const Delivery& RenderToCallbacks(int32_t style, int abortAtPoll = 0, bool succeeds = true);
    void SetSamples(int samples);

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

}  // namespace kittest
