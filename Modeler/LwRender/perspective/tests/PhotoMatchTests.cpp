// The camera matched to a site photo: five model points, the same five clicked on the photo in the
// reference-point window, the fitted camera in the render bridge and the view, kept or not as the
// user answers; a photo missing or a fit that fails changes nothing.
#include "PerspectiveFixture.h"

#include "Camera.h"
#include "DialogResponder.h"
#include "DlgReferencePoints.h"
#include "GLViewport.h"
#include "ImageFiles.h"
#include "LwRender.h"
#include "PackedImage.h"
#include "PhotoCameraFit.h"
#include "PhotoMatchCommand.h"
#include "RenderEnvironmentBackground.h"

#include <cmath>

namespace {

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
        const SiteCamera truth{{1500, -4200, 1800}, {0, 0, 300}, 40, p.width, p.height};
        POINT photo[5];
        for (int i = 0; i < 5; ++i) photo[i] = truth.Photo(model[i]);
        const double seedAngles[3] = {30, 0, -60};
        PhotoCameraFit fit;
        ASSERT_EQ(FitPhotoCamera(model, photo, p.width, p.height, double(p.width) / p.height, CCoord(0, 0, 0),
                                 seedAngles, 1e-6, fit),
                  0);
        const double focal = 0.5 * p.height / std::tan(20.0 * M_PI / 180.0);
        const double widthAngle = 2.0 * std::atan(0.5 * p.width / focal) * 180.0 / M_PI;
        const bool portrait = p.width < p.height;
        EXPECT_NEAR(fit.angleF, portrait ? widthAngle : 40.0, 0.5);
        EXPECT_NEAR(fit.angleG, portrait ? 40.0 * p.width / p.height : 40.0, 0.5);
        const double distance = std::hypot(1500.0, 4200.0, 1500.0);   // eye to target
        EXPECT_LT(std::hypot(fit.position[0] - 1500, fit.position[1] + 4200, fit.position[2] - 1800), 0.03 * distance)
            << "photo points are whole pixels";
    }
}

class PhotoMatch : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_view->GetLwRender()->m_nImageWidth = 400;
        m_view->GetLwRender()->m_nImageHeight = 400;
    }

    void UsePhoto(const std::string& path)
    {
        CRenderEnvironment_Background* background = m_document->GetSceneLists().environments.GetCurrentBackground();
        ASSERT_NE(background, nullptr);
        background->type = CRenderEnvironment_Background::kImage;
        background->image.SetFullPath(path.c_str());
    }

    std::string WritePhoto(BYTE blue = 120, BYTE green = 120, BYTE red = 120)
    {
        const std::string path = PathOf("site.jpg");
        EXPECT_TRUE(SolidPicture(400, 400, blue, green, red).SaveJpeg(path.c_str(), 90, TRUE));
        return path;
    }

    // The command started with its five points given; the window answered with the photo points marked.
    int Run(CPhotoMatchCommand& command, const CCoord model[5], const POINT photo[5])
    {
        command.m_points.SetView(m_view);
        for (int i = 0; i < 5; ++i) command.m_points.AddPoint(model[i]);
        CDialogResponder responder;
        responder.Then(1576, [&](CDialogDriver& d) {
            d.Click(4405);
            // The clicks themselves are the reference-point window's tests; here the marks at zoom 1.
            auto& dialog = static_cast<CDlgReferencePoints&>(d.Dialog());
            for (int i = 0; i < 5; ++i) dialog.MarkAt(CPoint(2 + photo[i].x, 2 + photo[i].y));
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Click(IDOK);
        });
        return command.Execute();
    }
};

TEST_F(PhotoMatch, WithoutAnImageBackgroundTheCommandTellsAndEnds)
{
    CPhotoMatchCommand command;
    m_messages.Clear();
    EXPECT_EQ(command.OnCommand(), 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(),
              CString("画像の背景が選択されていません。\n「背景／前景設定」コマンドで背景画像を選択してください。"));
}

TEST_F(PhotoMatch, TheFittedCameraBecomesTheMatchedCameraAndIsKeptOnYes)
{
    UsePhoto(WritePhoto());
    const CCoord model[5] = {{-900, -400, 0}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}};
    const SiteCamera truth{{1500, -4200, 1800}, {0, 0, 300}, 45, 400, 400};
    POINT photo[5];
    for (int i = 0; i < 5; ++i) {
        photo[i] = truth.Photo(model[i]);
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
    bridge->m_storedView[10] = 123.0f;
    bridge->m_storedView[11] = 456.0f;
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    ASSERT_EQ(Run(command, model, photo), 1);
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
    const std::vector<float> before(bridge->m_storedView, bridge->m_storedView + 12);
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    m_messages.Clear();
    EXPECT_EQ(Run(command, model, photo), 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString("ハメコミ計算に失敗しました。"));
    EXPECT_EQ(std::vector<float>(bridge->m_storedView, bridge->m_storedView + 12), before);
    EXPECT_EQ(command.m_points.GetPickCount(), 5);
}

TEST_F(PhotoMatch, WhileTheQuestionIsAskedTheStoneStandsOverThePhoto)
{
    ASSERT_GT(AddStone(0), 0);
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, m_document->GetKernelModel(), 0, 0, 0), box, 1));
    const CCoord model[5] = {{box[0], box[1], box[2]}, {box[3], box[1], box[2]}, {box[3], box[4], box[2]},
                             {box[0], box[1], box[5]}, {box[3], box[1], box[5]}};
    const CCoord middle((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2);
    const SiteCamera truth{{middle.x + 1500, middle.y - 4200, middle.z + 1200}, middle, 45, 400, 400};
    POINT photo[5];
    for (int i = 0; i < 5; ++i) photo[i] = truth.Photo(model[i]);
    UsePhoto(WritePhoto(60, 190, 40));

    CGLViewport* viewport = m_view->GetViewport();
    viewport->m_bGradient = 1;
    const int viewMode = m_view->GetViewMode();
    std::shared_ptr<const PackedImage> shown;
    m_messages.WhileShown([&](const RecordedMessage& box) {
        if (box.text == CString("ハメコミ計算を完了しました。\n\tこのカメラ位置を保存しますか？"))
            shown = m_view->CaptureImage(FALSE);
    });
    m_messages.QueueAnswer(IDNO);
    CPhotoMatchCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    ASSERT_EQ(Run(command, model, photo), 1);
    m_messages.WhileShown(nullptr);

    ASSERT_NE(shown, nullptr);
    const int width = PackedImageWidth(*shown);
    const int height = PackedImageHeight(*shown);
    auto pixel = [&](int x, int y) { return PackedImagePixels(*shown) + y * PackedRowBytes(width) + x * 3; };
    // The photo behind (its grey-green, not the gradient) in the corners; the stone over it in the middle.
    for (const BYTE* corner : {pixel(2, 2), pixel(width - 3, height - 3)}) {
        EXPECT_NEAR(corner[0], 60, 6);
        EXPECT_NEAR(corner[1], 190, 6);
        EXPECT_NEAR(corner[2], 40, 6);
    }
    const BYTE* stone = pixel(width / 2, height / 2);
    EXPECT_GT(std::abs(stone[1] - 190) + std::abs(stone[2] - 40), 60)
        << int(stone[0]) << " " << int(stone[1]) << " " << int(stone[2]);

    // Afterwards the view is as it was, the camera kept but not stored.
    EXPECT_EQ(viewport->m_bMatchingDisplay, 0);
    EXPECT_EQ(viewport->m_bHideGrid, 0);
    EXPECT_EQ(m_view->GetViewMode(), viewMode);
    EXPECT_EQ(m_view->GetLwRender()->m_storedViewOn[0], 0);
}

}  // namespace
