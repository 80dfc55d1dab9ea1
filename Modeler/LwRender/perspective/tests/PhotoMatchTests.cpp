// The camera matched to a site photo: five model points, the same five clicked on the photo in the
// reference-point window, the fitted camera in the render bridge and the view, kept or not as the
// user answers; a photo missing or a fit that fails changes nothing.
#include "PerspectiveFixture.h"

#include "Lib/Camera.h"
#include "DialogResponder.h"
#include "LwRender/perspective/DlgReferencePoints.h"
#include "Lib/GLViewport.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "shell/PackedImage.h"
#include "LwRender/perspective/PhotoCameraFit.h"
#include "commands/PhotoMatchCommand.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "Resources.h"
#include "shell/ToolbarManagerEx.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fit is checked against a known answer: a pinhole camera projects five model points to
// pixels, FitPhotoCamera gets those pixels, and the eye and angles it gives back must be that
// camera's. It returns 0 when it has found a camera.
TEST(PhotoCameraFit, LandscapeAndPortraitPhotosGiveTheirAnglesAndTheEye)
{
    // F: the angle across the height of a landscape photo, across the width of a portrait one; G: the
    // view's vertical angle, the portrait's height angle scaled by width / height.
    const CCoord model[5] = {{-900, -400, 0}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}};
    const struct {
        int width, height;
    } photos[] = {{1200, 900}, {900, 1200}};
    for (const auto& p : photos) {
        SCOPED_TRACE(testing::Message() << p.width << " x " << p.height);
        // The 40 degrees span the height in both photos. The landscape must therefore answer F = G
        // = 40, while the portrait separates the two: F is about 30.54 and G is 40 × 900 / 1200 =
        // 30.
        const SiteCamera truth{{1500, -4200, 1800}, {0, 0, 300}, 40, p.width, p.height};
        POINT photo[5];
        // Photo rounds to whole pixels, so each coordinate may be off by up to half a pixel. The
        // checks below allow for this with 0.5 degree on the angles and 3 percent of the distance
        // on the eye.
        for (int i = 0; i < 5; ++i) photo[i] = truth.Photo(model[i]);
        const double seedAngles[3] = {30, 0, -60};
        PhotoCameraFit fit;
        // The fit starts from the origin and rough angles, not from the true target 300 above it,
        // so it has to find its own way to the camera. ASSERT ends the test here, because the
        // checks below would read a fit with no result in it.
        ASSERT_EQ(FitPhotoCamera(model, photo, p.width, p.height, double(p.width) / p.height, CCoord(0, 0, 0),
                                 seedAngles, 1e-6, fit),
                  0);
        // The focal length in pixels, by the same formula as SiteCamera::Project. For 900 × 1200
        // it is 600 / tan 20° = 1648.5, and the half width of 450 then gives 2 × atan(450 /
        // 1648.5) = 30.54 degrees.
        const double focal = 0.5 * p.height / std::tan(20.0 * M_PI / 180.0);
        const double widthAngle = 2.0 * std::atan(0.5 * p.width / focal) * 180.0 / M_PI;
        const bool portrait = p.width < p.height;
        EXPECT_NEAR(fit.angleF, portrait ? widthAngle : 40.0, 0.5);
        EXPECT_NEAR(fit.angleG, portrait ? 40.0 * p.width / p.height : 40.0, 0.5);
        // The differences from eye (1500, -4200, 1800) to target (0, 0, 300) are 1500, 4200 and
        // 1500, about 4705 in all, so the fitted eye may miss by about 141 model units.
        const double distance = std::hypot(1500.0, 4200.0, 1500.0);   // eye to target
        EXPECT_LT(std::hypot(fit.position[0] - 1500, fit.position[1] + 4200, fit.position[2] - 1800), 0.03 * distance)
            << "photo points are whole pixels";
    }
}

// Drives the whole command: UsePhoto gives the document a photo as its background, and Run plays
// both the picks on the model and the marks in the photo window. A test has to call UsePhoto
// before OnCommand, which answers 0 without an image background.
class PhotoMatch : public DocumentFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the next lines reach the render bridge through m_view. The
        // size equals that of WritePhoto's picture, and being square it makes the angles across
        // width and height the same.
        DocumentFixture::SetUp();
        m_view->GetLwRender()->m_nImageWidth = 400;
        m_view->GetLwRender()->m_nImageHeight = 400;
    }

    void UsePhoto(const std::string& path)
    {
        CRenderEnvironment_Background* background = m_document->GetSceneLists().environments.GetCurrentBackground();
        // ASSERT leaves just this helper when there is no background; the test that called it runs
        // on, already marked as failed.
        ASSERT_NE(background, nullptr);
        background->type = CRenderEnvironment_Background::kImage;
        background->image.SetFullPath(path.c_str());
    }

    std::string WritePhoto(BYTE blue = 120, BYTE green = 120, BYTE red = 120)
    {
        const std::string path = PathOf("site.jpg");
        // EXPECT, because the ASSERT macros need a function returning void and this one returns
        // the path. JPEG is lossy, so colours read back from the photo need a tolerance.
        EXPECT_TRUE(SolidPicture(400, 400, blue, green, red).SaveJpeg(path.c_str(), 90, TRUE));
        return path;
    }

    // The command started with its five points given; the window answered with the photo points marked.
    int Run(CPhotoMatchCommand& command, const CCoord model[5], const POINT photo[5])
    {
        // View and model points go in before Execute, as the photo window opens inside it. The
        // responder must be set by then too, and its lambda may hold references to photo because
        // Execute returns before this function does.
        command.m_points.SetView(m_view);
        for (int i = 0; i < 5; ++i) command.m_points.AddPoint(model[i]);
        CDialogResponder responder;
        responder.Then(1576, [&](CDialogDriver& d) {
            d.Click(4405);
            // The clicks themselves are the reference-point window's tests; here the marks at zoom 1.
            auto& dialog = static_cast<CDlgReferencePoints&>(d.Dialog());
            // The photo's pixel (0, 0) lies at (2, 2) in the window, so a mark for photo point
            // (20, 0) goes to (22, 2). OK must be enabled once the fifth mark is set.
            for (int i = 0; i < 5; ++i) dialog.MarkAt(CPoint(2 + photo[i].x, 2 + photo[i].y));
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Click(IDOK);
        });
        return command.Execute();
    }
};

// Camfit's calls as text, one line each, answering with a fixed camera: F across the width (kind 1)
// and across the height (kind 2).
class RecordingCamfit : public CamfitCalls {
public:
    // One entry per call in the order made, so that comparing the whole list checks names,
    // arguments, order and number of calls at once.
    std::vector<std::string> calls;

    int Initialize(double aspect, double scale, int width, int height) override
    {
        return Log("Initialize", {aspect, scale, double(width), double(height)});
    }
    int SetCamNum(int n) override { return Log("SetCamNum", {double(n)}); }
    int SetPointNum(int n) override { return Log("SetPointNum", {double(n)}); }
    int Set3dPoint(int index, double xyz[3]) override { return Log("Set3dPoint", {double(index), xyz[0], xyz[1], xyz[2]}); }
    int Set2dPoint(int camera, int index, double xy[2], int flag) override
    {
        return Log("Set2dPoint", {double(camera), double(index), xy[0], xy[1], double(flag)});
    }
    int CreateInitialCam(double position[3], double angles[3]) override
    {
        return Log("CreateInitialCam", {position[0], position[1], position[2], angles[0], angles[1], angles[2]});
    }
    // The log holds whether params was given, as 1 or 0, and not its contents: an address would
    // differ from run to run and could not be compared with an expected line.
    int CalcCam(int mask, double* params) override { return Log("CalcCam", {double(mask), double(params != nullptr)}); }
    int RefineCam(int camera, int mask, double* params) override
    {
        return Log("RefineCam", {double(camera), double(mask), double(params != nullptr)});
    }
    int GetCamDataEx(int camera, double position[3], double direction[3], double up[3], int kind, double* value,
                     double* reserved1, double* reserved2) override
    {
        // An eye at (1000, -4000, 1500) looking along +y with z up. The two angles differ, 35 for
        // kind 1 and 40 otherwise, so a mix-up of width and height shows in the result.
        const double eye[3] = {1000, -4000, 1500}, ahead[3] = {0, 1, 0}, upwards[3] = {0, 0, 1};
        std::copy(eye, eye + 3, position);
        std::copy(ahead, ahead + 3, direction);
        std::copy(upwards, upwards + 3, up);
        *value = kind == 1 ? 35.0 : 40.0;
        return Log("GetCamDataEx", {double(camera), double(kind), double(reserved1 != nullptr), double(reserved2 != nullptr)});
    }
    int Terminate() override { return Log("Terminate", {}); }

    static std::string Line(const char* name, std::initializer_list<double> values)
    {
        // Expected lines are built by this same function, so both sides share the stream's format
        // of six significant digits: 1234.5678 becomes 1234.57 on either side, and 1e-9 becomes
        // 1e-09, which still differs from 0.
        std::ostringstream line;
        line << name;
        for (double value : values) line << ' ' << value;
        return line.str();
    }

private:
    int Log(const char* name, std::initializer_list<double> values)
    {
        calls.push_back(Line(name, values));
        // 0 stands for success, so the fitting code runs through its full sequence of calls.
        return 0;
    }
};

// Each case runs the command against the recorder, compares the log with a list built from the
// inputs, and then reads the bridge for what was stored. Since the recorder's camera is fixed, the
// stored words can be given exactly and do not depend on a real fit.
TEST_F(PhotoMatch, CamfitIsCalledInItsOrderWithTheMarkedImageAndTheAnswerDecidesTheStoredFlag)
{
    // A model z within the tolerance goes as 0, a photo y of 0 as H; a portrait image asks both angles
    // and scales the view's angle by W / H. Either answer keeps the fitted camera.
    const struct {
        int width, height;
        UINT answer;
        std::vector<int> kinds;
        double angleF, angleG;
        int stored;
    } cases[] = {
        {400, 400, IDYES, {2}, 40.0, 40.0, 1},
        {300, 400, IDNO, {1, 2}, 35.0, 40.0 * 300 / 400, 0},
    };
    const CCoord model[5] = {{-900, -400, 1e-9}, {900, -400, 0}, {900, 500, -1e-9}, {-600, 200, 900}, {600, 200, 900}};
    // These points need not fit the model, as the recorder computes nothing. The largest x is 250
    // and the largest y 399, so they lie inside the 300 wide photo as well as the 400 wide one.
    const POINT photo[5] = {{20, 0}, {250, 10}, {200, 150}, {40, 300}, {120, 399}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        CLwRender* bridge = m_view->GetLwRender();
        bridge->m_nImageWidth = c.width;
        bridge->m_nImageHeight = c.height;
        bridge->m_nFormDirection = c.width < c.height ? 1 : 0;
        // The flag starts as the opposite of what is expected, so the command has to write it in
        // both cases: 0 must become 1 on yes, and 1 must become 0 on no.
        bridge->m_storedViewOn[0] = 1 - c.stored;
        const std::string path = PathOf("photo.jpg");
        ASSERT_TRUE(SolidPicture(c.width, c.height, 120, 120, 120).SaveJpeg(path.c_str(), 90, TRUE));
        UsePhoto(path);
        // Taken before the command runs, because the fitted camera replaces the view's. This
        // target and these angles are what CreateInitialCam must receive.
        const CCamera seed = m_view->GetCamera();
        double angles[3];
        seed.GetAngles(angles[0], angles[1], angles[2]);

        RecordingCamfit camfit;
        CPhotoMatchCommand command;
        // The command holds a plain pointer, so the recorder is declared before it and outlives
        // it. It must be set before Execute.
        command.m_pCamfit = &camfit;
        ASSERT_EQ(command.OnCommand(), 1);
        m_messages.QueueAnswer(c.answer);
        ASSERT_EQ(Run(command, model, photo), 1);

        const double aspect = double(c.width) / c.height;
        std::vector<std::string> expected = {
            RecordingCamfit::Line("Initialize", {aspect, 1.0, double(c.width), double(c.height)}),
            RecordingCamfit::Line("SetCamNum", {1}), RecordingCamfit::Line("SetPointNum", {5})};
        for (int i = 0; i < 5; ++i) {
            // Both 1e-9 and -1e-9 must arrive as plain 0. An unrounded value would be logged as
            // 1e-09, and a negative zero as -0, and either would fail the comparison.
            const double z = std::fabs(model[i].z) < 1e-6 ? 0.0 : model[i].z;
            expected.push_back(RecordingCamfit::Line("Set3dPoint", {double(i), model[i].x, model[i].y, z}));
            // The photo's y runs down from the top and Camfit's runs up: with a height of 400, y =
            // 0 is sent as 400 and y = 399 as 1.
            expected.push_back(RecordingCamfit::Line(
                "Set2dPoint", {0, double(i), double(photo[i].x), double(c.height - photo[i].y), 1}));
        }
        const CCoord target = seed.GetTarget();
        expected.push_back(RecordingCamfit::Line("CreateInitialCam",
                                                 {target.x, target.y, target.z, angles[0], angles[1], angles[2]}));
        // The last figure tells whether params was given: CalcCam gets null, and the fifteen
        // refinements after it get a pointer.
        expected.push_back(RecordingCamfit::Line("CalcCam", {127, 0}));
        for (int i = 0; i < 15; ++i) expected.push_back(RecordingCamfit::Line("RefineCam", {0, 127, 1}));
        for (int kind : c.kinds) expected.push_back(RecordingCamfit::Line("GetCamDataEx", {0, double(kind), 0, 0}));
        // Terminate comes after the camera has been read.
        expected.push_back(RecordingCamfit::Line("Terminate", {}));
        EXPECT_EQ(camfit.calls, expected);

        // The fixed camera: eye (1000, -4000, 1500) looking along +y, the angles F and G.
        EXPECT_EQ(bridge->m_storedViewOn[0], c.stored);
        // Words 0 to 2 are the look-at point, 3 to 5 the eye and 6 to 8 the up direction. The
        // look-at lies 2700 ahead of the eye along +y: -4000 + 2700 = -1300.
        const float words[9] = {1000, -1300, 1500, 1000, -4000, 1500, 0, 0, 1};
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(bridge->m_storedView[i], words[i], 1e-3) << "word " << i;
        EXPECT_NEAR(bridge->m_storedView[9], c.angleF, 1e-4);
        PhotoCameraFit fit;
        RecordingCamfit again;
        // Only F is compared in the bridge, so G is checked by a direct fit with the same inputs:
        // 40 × 300 / 400 = 30 for the portrait. It has a recorder of its own.
        FitPhotoCamera(model, photo, c.width, c.height, aspect, target, angles, 1e-6, fit, again);
        EXPECT_NEAR(fit.angleF, c.angleF, 1e-12);
        EXPECT_NEAR(fit.angleG, c.angleG, 1e-12);
    }
}

TEST_F(PhotoMatch, WithoutAnImageBackgroundTheCommandTellsAndEnds)
{
    CPhotoMatchCommand command;
    // Cleared so that the last message can only come from OnCommand. The check for an empty list
    // has to precede back(), which is undefined on an empty vector.
    m_messages.Clear();
    EXPECT_EQ(command.OnCommand(), 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(),
              CString("画像の背景が選択されていません。\n「背景／前景設定」コマンドで背景画像を選択してください。"));
}

// The status bar names the point asked for, how many the fit needs and how many are picked.
TEST_F(PhotoMatch, ThePromptCountsThePickedPointsOfTheFive)
{
    UsePhoto(WritePhoto());
    const char* const prompts[] = {
        "モデル上で 1 つ目の基準点を指示してください。（基準点 5 点のうち 0 点を指示済み）",
        "モデル上で 2 つ目の基準点を指示してください。（基準点 5 点のうち 1 点を指示済み）",
        "モデル上で 3 つ目の基準点を指示してください。（基準点 5 点のうち 2 点を指示済み）",
        "モデル上で 4 つ目の基準点を指示してください。（基準点 5 点のうち 3 点を指示済み）",
        "モデル上で 5 つ目の基準点を指示してください。（基準点 5 点のうち 4 点を指示済み）",
        // The photo's window cancelled: the five picks stay.
        "基準点の指示を終了しました。（基準点 5 点のうち 5 点を指示済み）",
    };
    CPhotoMatchCommand command;
    command.m_points.SetView(m_view);
    ASSERT_EQ(command.OnCommand(), 1);
    CDialogResponder responder;
    // The fifth pick opens the photo window from inside NextStep, so its answer is set before the
    // loop starts.
    responder.Then(1576, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // The prompt is read before the pick, so the index equals the number of points already given.
    // The sixth pass reads the closing prompt and leaves before a sixth pick.
    for (int picked = 0; picked <= 5; ++picked) {
        CString shown;
        ASSERT_TRUE(AfxLoadString(g_pActiveToolbarManager->GetPromptId(), shown));
        EXPECT_EQ(std::string(shown.c_str()), prompts[picked]) << picked << " picked";
        if (picked == 5) break;
        // The points lie on one line from (0, 0, 0) to (400, 0, 0). That does for counting,
        // because the window is cancelled before any photo point is marked.
        command.m_points.AddPoint(CCoord(100.0 * picked, 0, 0));
        command.NextStep(kEventLButtonDown);
    }
}

// The real fit runs through the command here, so the results are compared with tolerances. In a
// square photo the 45 degrees hold across width and height alike.
TEST_F(PhotoMatch, TheFittedCameraBecomesTheMatchedCameraAndIsKeptOnYes)
{
    UsePhoto(WritePhoto());
    const CCoord model[5] = {{-900, -400, 0}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}};
    const SiteCamera truth{{1500, -4200, 1800}, {0, 0, 300}, 45, 400, 400};
    POINT photo[5];
    for (int i = 0; i < 5; ++i) {
        photo[i] = truth.Photo(model[i]);
        // A point off the photo could not have been clicked, so a change to the camera or the
        // model points that pushes one out stops the test here.
        ASSERT_TRUE(photo[i].x > 0 && photo[i].x < 400 && photo[i].y > 0 && photo[i].y < 400);
    }
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    m_messages.QueueAnswer(IDYES);
    ASSERT_EQ(Run(command, model, photo), 1);

    CLwRender* bridge = m_view->GetLwRender();
    const double distance = std::hypot(truth.eye.x - truth.target.x, truth.eye.y - truth.target.y,
                                       truth.eye.z - truth.target.z);
    const double eyeError = std::hypot(bridge->m_storedView[3] - truth.eye.x, bridge->m_storedView[4] - truth.eye.y,
                                       bridge->m_storedView[5] - truth.eye.z);
    EXPECT_LT(eyeError, 0.03 * distance) << "photo points are whole pixels";
    EXPECT_NEAR(bridge->m_storedView[9], 45.0, 1.0) << "the angle across the height";
    const double look = std::hypot(bridge->m_storedView[0] - bridge->m_storedView[3],
                                   bridge->m_storedView[1] - bridge->m_storedView[4],
                                   bridge->m_storedView[2] - bridge->m_storedView[5]);
    EXPECT_NEAR(look, 2700.0, 1e-2) << "look-at 2700 ahead of the eye";
    EXPECT_EQ(bridge->m_storedViewOn[0], 1);
    EXPECT_GT(bridge->m_storedView[11], bridge->m_storedView[10]) << "far beyond near";
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString("ハメコミ計算を完了しました。\n\tこのカメラ位置を保存しますか？"));
    // The view must show the same camera as the bridge stores, so its target is compared with the
    // stored look-at point.
    const CCamera camera = m_view->GetCamera();
    EXPECT_NEAR(camera.GetTarget().x, bridge->m_storedView[0], 1e-2);
}

TEST_F(PhotoMatch, ACameraInsideTheModelsBoxLeavesTheClipDistances)
{
    // A slab of 12 × 12 × 6 m around the site: the fitted eye stands inside its box.
    ASSERT_GT(AddStone(0, 12000, 12000, 6000), 0);
    UsePhoto(WritePhoto());
    const CCoord model[5] = {{-900, -400, 0}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}};
    const SiteCamera truth{{1500, -4200, 1800}, {0, 0, 300}, 45, 400, 400};
    POINT photo[5];
    for (int i = 0; i < 5; ++i) photo[i] = truth.Photo(model[i]);
    CLwRender* bridge = m_view->GetLwRender();
    // Two recognisable values that a float holds exactly, so EXPECT_EQ can tell that neither was
    // written.
    bridge->m_storedView[10] = 123.0f;
    bridge->m_storedView[11] = 456.0f;
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    ASSERT_EQ(Run(command, model, photo), 1);
    // Shows that a fit did take place; otherwise the untouched clip distances would prove nothing.
    // The allowance is 0.03 × 4500 = 135 model units.
    EXPECT_NEAR(bridge->m_storedView[4], truth.eye.y, 0.03 * 4500) << "fitted";
    EXPECT_EQ(bridge->m_storedView[10], 123.0f);
    EXPECT_EQ(bridge->m_storedView[11], 456.0f);
}

TEST_F(PhotoMatch, AFitThatFailsChangesNothingAndKeepsThePicks)
{
    UsePhoto(WritePhoto());
    // Collinear model points: no camera.
    const CCoord model[5] = {{0, 0, 0}, {300, 0, 0}, {600, 0, 0}, {900, 0, 0}, {1200, 0, 0}};
    const POINT photo[5] = {{50, 50}, {100, 80}, {150, 120}, {200, 150}, {250, 200}};
    CLwRender* bridge = m_view->GetLwRender();
    // A copy of the twelve words, since the bridge's array is changed in place and a pointer to it
    // would compare equal to itself.
    const std::vector<float> before(bridge->m_storedView, bridge->m_storedView + 12);
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    m_messages.Clear();
    EXPECT_EQ(Run(command, model, photo), 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString("ハメコミ計算に失敗しました。"));
    EXPECT_EQ(std::vector<float>(bridge->m_storedView, bridge->m_storedView + 12), before);
    // The picks must survive the failure along with the stored camera.
    EXPECT_EQ(command.m_points.GetPickCount(), 5);
}

TEST_F(PhotoMatch, WhileTheQuestionIsAskedTheStoneStandsOverThePhoto)
{
    ASSERT_GT(AddStone(0), 0);
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, m_document->GetKernelModel(), 0, 0, 0), box, 1));
    // Five corners of the stone's box, which holds the minimum x, y, z and then the maximum. Three
    // lie on the bottom and two on the top, so they are not in one plane.
    const CCoord model[5] = {{box[0], box[1], box[2]}, {box[3], box[1], box[2]}, {box[3], box[4], box[2]},
                             {box[0], box[1], box[5]}, {box[3], box[1], box[5]}};
    const CCoord middle((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2);
    // The camera aims at the middle of the box, which puts the stone at the centre of the picture,
    // where its pixel is read below.
    const SiteCamera truth{{middle.x + 1500, middle.y - 4200, middle.z + 1200}, middle, 45, 400, 400};
    POINT photo[5];
    for (int i = 0; i < 5; ++i) photo[i] = truth.Photo(model[i]);
    UsePhoto(WritePhoto(60, 190, 40));

    CGLViewport* viewport = m_view->GetViewport();
    // With the gradient on, corners in the photo's colour show that the photo has taken the
    // gradient's place.
    viewport->m_bGradient = 1;
    const int viewMode = m_view->GetViewMode();
    std::shared_ptr<const PackedImage> shown;
    // The picture has to be taken from inside the message, because the view goes back to its
    // former state once the question is answered. Comparing the text keeps other messages from
    // triggering a capture.
    m_messages.WhileShown([&](const RecordedMessage& box) {
        if (box.text == CString("ハメコミ計算を完了しました。\n\tこのカメラ位置を保存しますか？"))
            shown = m_view->CaptureImage(FALSE);
    });
    m_messages.QueueAnswer(IDNO);
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    ASSERT_EQ(Run(command, model, photo), 1);
    // The callback refers to locals of this test, so it is taken off before they go out of scope.
    m_messages.WhileShown(nullptr);

    ASSERT_NE(shown, nullptr);
    const int width = PackedImageWidth(*shown);
    const int height = PackedImageHeight(*shown);
    // Three bytes per pixel, blue first, in rows padded to PackedRowBytes.
    auto pixel = [&](int x, int y) { return PackedImagePixels(*shown) + y * PackedRowBytes(width) + x * 3; };
    // The photo behind (its grey-green, not the gradient) in the corners; the stone over it in the middle.
    for (const BYTE* corner : {pixel(2, 2), pixel(width - 3, height - 3)}) {
        EXPECT_NEAR(corner[0], 60, 6);
        EXPECT_NEAR(corner[1], 190, 6);
        EXPECT_NEAR(corner[2], 40, 6);
    }
    const BYTE* stone = pixel(width / 2, height / 2);
    // The sum of the green and red differences must pass 60, well beyond JPEG loss. A grey of 120
    // would give 70 + 80 = 150.
    EXPECT_GT(std::abs(stone[1] - 190) + std::abs(stone[2] - 40), 60)
        << int(stone[0]) << " " << int(stone[1]) << " " << int(stone[2]);

    // Afterwards the view is as it was, the camera kept but not stored.
    EXPECT_EQ(viewport->m_bMatchingDisplay, 0);
    EXPECT_EQ(viewport->m_bHideGrid, 0);
    EXPECT_EQ(m_view->GetViewMode(), viewMode);
    EXPECT_EQ(m_view->GetLwRender()->m_storedViewOn[0], 0);
}

}  // namespace
