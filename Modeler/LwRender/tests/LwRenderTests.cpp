// CLwRender: quality codes, controls, cameras, lights, movies, the image-file driver beside a window
// render, and what the bridge frees after a render.
#include "BridgeFixture.h"

#include "Lib/Camera.h"
#include "LwRender/LwRender.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderLightProperty.h"
#include "LwRender/RenderOptions.h"
#include "renderdata/RenderTreeProperty.h"

namespace {

using LwRender = BridgeTest;

// The value texts of the recorded calls of the function that start with the prefix, e.g. the values
// set on one control.
std::vector<std::string> Calls(const std::string& prefix)
{
    // The recorder appends " ->" and the result to a call. The cut drops it, so that expected
    // texts need not name results; a text without the arrow is kept whole.
    std::vector<std::string> calls;
    for (const std::string& call : LiRecorderCallsStartingWith(prefix)) calls.push_back(call.substr(0, call.find(" ->")));
    return calls;
}

TEST_F(LwRender, TheKitStartsWithTheProgramsControlsAndTheBuffer)
{
    const CRenderOptions saved = g_renderOptions;
    for (const int software : {0, 1}) {
        // SetUp has already started the kit, so it is ended first. The recorder is reset after
        // that, which leaves only the calls of the new start in the list.
        TerminateLightWorks();
        EXPECT_FALSE(HasRenderBuffer());
        LiRecorderReset();
        g_renderOptions.useSoftwareRender = software;
        ASSERT_EQ(InitializeLightWorks(), 0);
        EXPECT_TRUE(HasRenderBuffer());
        std::vector<std::string> expected = {"LaInitialiseCore()", "LiControlSet(0x740001,code 2)", "LiOpenGLInitialise()"};
        // The software switch adds one call and its place matters: after the OpenGL start and
        // before the last control.
        if (software) expected.push_back("LiControlSet(0x740003,bool 1)");
        expected.push_back("LiControlSet(0x850001,bool 0)");
        std::vector<std::string> calls;
        for (const std::string& call : LiRecorderCalls()) calls.push_back(call.substr(0, call.find(" ->")));
        EXPECT_EQ(calls, expected) << software;
    }
    // The options are global, so the values found at the start are put back for the tests that
    // follow.
    g_renderOptions = saved;
}

TEST_F(LwRender, EachDisplayModeRendersInItsStyle)
{
    // The multiples of 16 from 16 to 128 have codes of their own. Other values, such as 0, 100 and
    // 144, fall back to 0x200002, the code that mode 96 has too.
    const std::pair<int, int> table[] = {{16, 0xA0001},  {32, 0x190001},  {48, 0xC0002},  {64, 0xC0003},
                                         {80, 0x200004}, {96, 0x200002},  {112, 0x880001}, {128, 0x890001},
                                         {0, 0x200002},  {100, 0x200002}, {144, 0x200002}};
    for (const auto& [mode, code] : table) EXPECT_EQ(CLwRender::GetQualityCode(mode), code) << mode;
}

TEST_F(LwRender, SamplesFollowTheAntialiasSwitch)
{
    const CRenderDataSettings saved = g_renderDataSettings;
    for (const int antialias : {0, 1}) {
        g_renderDataSettings.antialias = antialias;
        // The sample count stays 5 in both passes. With the switch off the bridge must send 1 all
        // the same.
        g_renderDataSettings.antialiasSamples = 5;
        CLwRender bridge(window.GetSafeHwnd());
        // Cleared after the bridge is built, so calls made by its constructor don't count.
        LiRecorderClearCalls();
        bridge.ApplyControls();
        EXPECT_EQ(Calls("LiControlSet"),
                  (std::vector<std::string> {antialias ? "LiControlSet(0xC000E,int 5)" : "LiControlSet(0xC000E,int 1)",
                                             "LiControlSet(0x50007,shadow 1)"}));
    }
    g_renderDataSettings = saved;
}

TEST_F(LwRender, TheCameraGivesTheProjectionUnlessTheStoredViewIsOn)
{
    CLwRender bridge(window.GetSafeHwnd());
    // The size set here reaches the kit only with SetCamera, which sends it as the view's
    // resolution and in the driver's resize notice.
    bridge.SetImageSize(40, 30);
    CCamera camera;
    camera.SetTarget(CCoord(1, 2, 3));
    camera.SetEye(CCoord(1, -500, 3));
    camera.SetUp(CCoord(0, 0, 1));
    camera.nearClip = 10;
    camera.farClip = 900;
    camera.zoom = 2;
    camera.viewSize = 300;
    camera.fieldOfView = 40;

    // With projection 0 the pinhole call takes the view size, 300, as its last value, and the zoom
    // is sent separately.
    camera.projection = 0;
    LiRecorderClearCalls();
    bridge.SetCamera(camera);
    EXPECT_EQ(Calls("LiViewSetPinhole"), (std::vector<std::string> {"LiViewSetPinhole(V1,[1 2 3],[1 -500 3],[0 0 1],1,300)"}));
    EXPECT_EQ(Calls("LiViewZoom"), (std::vector<std::string> {"LiViewZoom(V1,2)"}));
    EXPECT_EQ(Calls("LiViewSetResolution"), (std::vector<std::string> {"LiViewSetResolution(V1,40,30,1)"}));
    EXPECT_EQ(Calls("LiDriverResizeNotify"), (std::vector<std::string> {"LiDriverResizeNotify(40,30)"}));

    // With projection 1 the last value is the field of view, 40, instead of the view size, and the
    // clipping distances 10 and 900 are sent.
    camera.projection = 1;
    LiRecorderClearCalls();
    bridge.SetCamera(camera);
    EXPECT_EQ(Calls("LiViewSetPinhole"), (std::vector<std::string> {"LiViewSetPinhole(V1,[1 2 3],[1 -500 3],[0 0 1],2,40)"}));
    EXPECT_EQ(Calls("LiViewSetClipping"), (std::vector<std::string> {"LiViewSetClipping(V1,10,900)"}));
    EXPECT_TRUE(Calls("LiViewZoom").empty()) << "a perspective camera sets no zoom";

    // Both words on: the stored view, in perspective, whatever the camera.
    camera.projection = 0;
    // The stored view needs both words. With the first one alone the camera still decides, as the
    // unchanged pinhole call shows.
    bridge.m_storedViewOn[0] = 1;
    LiRecorderClearCalls();
    bridge.SetCamera(camera);
    EXPECT_EQ(Calls("LiViewSetPinhole"), (std::vector<std::string> {"LiViewSetPinhole(V1,[1 2 3],[1 -500 3],[0 0 1],1,300)"}))
        << "one word is not enough";
    bridge.m_storedViewOn[1] = 1;
    LiRecorderClearCalls();
    bridge.SetCamera(camera);
    // None of these numbers comes from the camera, whose projection is 0 and whose eye is at y
    // -500. The test sets no stored values either, so they are the ones already held when the view
    // is switched on.
    EXPECT_EQ(Calls("LiViewSetPinhole"), (std::vector<std::string> {"LiViewSetPinhole(V1,[0 0 0],[0 -2700 0],[0 0 1],2,30)"}));
    EXPECT_EQ(Calls("LiViewSetClipping"), (std::vector<std::string> {"LiViewSetClipping(V1,300,3000)"}));
    EXPECT_TRUE(Calls("LiViewZoom").empty());

    // A sub-image is set until the next execution; without one the in-use flag clears.
    bridge.SetSubImage(RECT {30, 20, 10, 5});
    LiRecorderClearCalls();
    bridge.SetCamera(camera);
    // The rectangle was given with left 30 beyond right 10 and top 20 beyond bottom 5. The call
    // gets the corners in order: 10, 5, then 30, 20.
    EXPECT_EQ(Calls("LiViewSetSubImage"), (std::vector<std::string> {"LiViewSetSubImage(0,10,5,30,20)"}));
    EXPECT_TRUE(bridge.IsSubImageInUse());
}

TEST_F(LwRender, OnlyEnabledLightsFormTheLightList)
{
    CLwRender bridge(window.GetSafeHwnd());
    CRenderLightProperty ambient;
    ambient.type = LIGHT_AMBIENT;
    ambient.Reset();
    CRenderLightProperty eye;
    eye.type = LIGHT_EYE;
    eye.Reset();
    // The flags are set after Reset, so the test doesn't depend on what Reset leaves in them.
    ambient.enabled = 0;
    eye.enabled = 0;
    LiRecorderClearCalls();
    bridge.SetLights({&ambient, &eye});
    // An empty list is still handed to the kit, as 0. Without that call the lights of an earlier
    // render would stay set.
    EXPECT_EQ(Calls("LiLightListSet"), (std::vector<std::string> {"LiLightListSet(0)"}));
    EXPECT_TRUE(Calls("LiShaderCreate").empty());

    eye.enabled = 1;
    LiRecorderClearCalls();
    bridge.SetLights({&ambient, &eye});
    // The disabled ambient light must not even make a shader, so the eye light's creation is the
    // only one.
    EXPECT_EQ(Calls("LiShaderCreate"), (std::vector<std::string> {"LiShaderCreate(0x50008,\"eye\")"}));
    const std::vector<std::string> lists = Calls("LiLightListSet");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_NE(lists[0], "LiLightListSet(0)");
    LiRecorderClearCalls();
    bridge.ReleaseLights();
    EXPECT_EQ(Calls("LiOpenGLShaderInvalidate"), (std::vector<std::string> {"LiOpenGLShaderInvalidate(S1,0x7)"}));
    EXPECT_EQ(Calls("LiLightListSet"), (std::vector<std::string> {"LiLightListSet(0)"}));
    EXPECT_NE(eye.GetShaderHandle(), nullptr) << "the light keeps its shader for the next render";
    // ReleaseLights leaves the shader to the light, so the test destroys it here, while the kit
    // still runs; TearDown ends the kit afterwards.
    eye.DestroyShader();
}

TEST_F(LwRender, AMovieTakesItsTiltLimitFromANegativeTilt)
{
    for (const double tilt : {30.0, -20.0}) {
        CLwRender bridge(window.GetSafeHwnd());
        const std::string path = Path("movie.mov");
        // The movie is written to an output that is already open, so the driver is begun first
        // with the same path.
        ASSERT_EQ(bridge.BeginDriver(kRenderOutputMovie, path.c_str(), 8, 8), 1);
        LiRecorderClearCalls();
        EXPECT_EQ(bridge.MakeQuickTimeVRMovie(path.c_str(), 45.0, tilt), 1);
        // The control's number is part of the prefix, which picks out the calls for that one
        // control.
        const std::vector<std::string> minimum = Calls("LiControlSet(0x500005");
        ASSERT_EQ(minimum.size(), 1u);
        // A tilt of -20 is passed on as the minimum. A tilt of 30 gives the minimum 0, not 30.
        EXPECT_EQ(minimum[0], tilt < 0 ? "LiControlSet(0x500005,real -20)" : "LiControlSet(0x500005,real 0)");
        EXPECT_EQ(Calls("LiControlSet(0x500003"), (std::vector<std::string> {"LiControlSet(0x500003,real 45)"}));
        EXPECT_EQ(Calls("LiControlSet(0x500008"),
                  (std::vector<std::string> {"LiControlSet(0x500008,int " + std::to_string(g_renderOptions.tiltFrames) + ")"}));
        EXPECT_EQ(Calls("LiQuickTimeVRObjectMovie").size(), 1u);
        EXPECT_FALSE(IsRenderOutputOpen()) << "the movie closes the output";
    }
}

TEST_F(LwRender, AnImageDriverBesideAWindowRenderWritesThePicture)
{
    CLwRender bridge(window.GetSafeHwnd());
    // An unknown type returns 1, the same value as success, so the missing LiFileOpen call is what
    // shows that no file was started.
    EXPECT_EQ(bridge.BeginImageDriver(4, Path("x.bmp").c_str()), 1) << "no such type: nothing done";
    EXPECT_TRUE(Calls("LiFileOpen").empty());

    // The first image driver of the run opens and closes the window driver once for its callbacks.
    bridge.SetImageSize(6, 6);
    MakeBallScene(1.0f, 0.0f, 1.0f);
    ASSERT_EQ(bridge.BeginWindowDriver(nullptr, 6, 6, nullptr), 1);
    LookAtBall(bridge.GetView(), 6, 6);
    const std::string path = Path("beside.bmp");
    ASSERT_EQ(bridge.BeginImageDriver(kRenderOutputBmp, path.c_str()), 1);
    // The window driver and the image driver are both open here, so one execution fills the buffer
    // and the file.
    bridge.Execute();
    bridge.EndImageDriver();
    EXPECT_EQ(window.done, 1);
    // Row 3, pixel 3 lies in the middle of the 6 × 6 picture. Byte 2 is its blue part, which a
    // magenta ball has in full.
    EXPECT_GT(GetRenderImageRow(3)[3 * 3 + 2], 200) << "magenta in the buffer";
    std::vector<BYTE> file = ReadBytes(path);
    ASSERT_GT(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    // A known type whose file can't be made returns 0, unlike the unknown type above.
    EXPECT_EQ(bridge.BeginImageDriver(kRenderOutputBmp, Path("no/folder.bmp").c_str()), 0);
}

TEST_F(LwRender, ReleasingPrimitivesFreesTheTreesMadeForTheRender)
{
    // A tree type's picture: a 2 × 2 BMP.
    const std::string picture = Path("tree.bmp");
    // Two pixels of 24 bits take 6 bytes, padded to 8, so the two rows need 16 bytes.
    WriteBytes(picture, BmpBytes(2, 2, 24, {}, std::vector<BYTE>(16, 90)));
    CRenderTreeProperty tree;
    tree.templateName = "cedar";
    tree.imagePath = picture.c_str();
    tree.size = CCoord(1000, 1000, 3000);
    // The copy differs from the first tree only in its enabled flag, so nothing else can explain
    // why it is left out.
    CRenderTreeProperty hidden(tree);
    hidden.enabled = 0;

    CLwRender bridge(window.GetSafeHwnd());
    // Later counts are compared with this one, so primitives that exist already don't disturb the
    // test.
    const int before = LiRecorderLivePrimitiveCount();
    bridge.AddTrees({&tree, &hidden});
    // The list is handed to the kit before the release, so the release has to take it back as
    // well; the kit would otherwise keep a list of freed primitives.
    bridge.SetPrimitiveList();
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), before + 1) << "the enabled tree only";
    EXPECT_EQ(LiRecorderListed(bridge.PrimitiveReference()).size(), 1u);
    LiRecorderClearCalls();
    bridge.ReleasePrimitives();
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), before);
    EXPECT_EQ(Calls("LiMaterialDestroy").size(), 1u) << "its white material";
    EXPECT_EQ(Calls("LiPrimitiveListSet"), (std::vector<std::string> {"LiPrimitiveListSet(0)"}));
    // A null reference shows that the bridge holds no pointer to the freed list.
    EXPECT_EQ(bridge.PrimitiveReference(), nullptr);
}

TEST_F(LwRender, TheImageByteSizeCountsPaddedRows)
{
    CLwRender bridge(window.GetSafeHwnd());
    // 2105 pixels take 6315 bytes, padded to 6316; 7 pixels take 21, padded to 24.
    for (const auto& [width, bytes] : {std::pair {2105, 6316 * 1488}, std::pair {7, 24 * 1488}}) {
        ASSERT_EQ(ResizeRenderBuffer(width, 1488), 1);
        // The bridge was given no image size of its own, so the result must come from the shared
        // render buffer that was just resized.
        EXPECT_EQ(bridge.GetImageByteSize(), bytes) << width;
    }
}

}  // namespace
