// The colour perspective: the picture blended over a photograph by the render's alpha, the fit of a
// picture into its window, and the window made from a 3D view, rendered, composed over a photo,
// exported and closed.
#include "PerspectiveFixture.h"

#include "Lib/Camera.h"
#include "LwRender/perspective/ChildFrameRenderScroll.h"
#include "DialogResponder.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "DocTemplate.h"
#include "FileDialog.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewImageDialog.h"
#include "Lib/GLViewport.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "framework/ModelCommand.h"
#include "shell/PackedImage.h"
#include "LwRender/perspective/PerspectivePicture.h"
#include "RecordingCmdUI.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderOutput.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"
#include "shell/SystemSettings.h"
#include "lw/LiRecorder.h"

#include <cstring>

namespace {

TEST(PerspectivePicture, TheRenderIsBlendedOverThePhotoByItsAlpha)
{
    // Four pixels of render (red 200, green 100, blue 50) at alpha 0, 128, 255 and 51 over a photo of
    // blue 10, green 20, red 250: ((255 − a) × photo + a × render) / 255, truncated; at 51 the quotients
    // are whole and must not drop below them.
    RenderCopy render;
    // The copy is filled by hand, without the render image buffer: colour takes 3 × width = 12
    // bytes a row and alpha one byte a pixel, neither of them padded.
    render.width = 4;
    render.height = 1;
    render.colour = {50, 100, 200, 50, 100, 200, 50, 100, 200, 50, 100, 200};
    render.alpha = {0, 128, 255, 51};
    const CImageBitmap photo = SolidPicture(4, 1, 10, 20, 250);
    CImageBitmap blended;
    ASSERT_TRUE(BlendRenderOverPhoto(render, photo, blended));
    // At alpha 51 the weights are 204 and 51, so red is (204 × 250 + 51 × 200) / 255 = 61200 / 255
    // = 240 exactly. A blend through a rounded fraction could land a hair lower and truncate to
    // 239.
    const struct {
        int x;
        int blue, green, red;
    } expected[] = {
        {0, 10, 20, 250},
        {1, 30, 60, 224},   // 7670 / 255, 15340 / 255, 57350 / 255
        {2, 50, 100, 200},
        {3, 18, 36, 240},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.x);
        const BYTE* pixel = PixelAt(blended, e.x, 0);
        EXPECT_EQ(pixel[0], e.blue);
        EXPECT_EQ(pixel[1], e.green);
        EXPECT_EQ(pixel[2], e.red);
    }

    // A photo of another size, or no render, blends nothing and leaves the picture alone.
    const CImageBitmap wide = SolidPicture(5, 1, 0, 0, 0);
    // The refused calls are handed the picture blended above. Its first pixel has alpha 0 and so
    // holds the photo's red, 250; a blend with the black photo would have turned it to 0.
    EXPECT_FALSE(BlendRenderOverPhoto(render, wide, blended));
    EXPECT_FALSE(BlendRenderOverPhoto(RenderCopy{}, photo, blended));
    EXPECT_EQ(PixelAt(blended, 0, 0)[2], 250);

    CImageBitmap plain;
    // The plain picture takes no notice of alpha: pixel 0 is fully transparent in the blend, yet
    // here it must show the render's own blue 50 and red 200.
    ASSERT_TRUE(PictureOfRender(render, plain));
    EXPECT_EQ(PixelAt(plain, 0, 0)[0], 50) << "blue first";
    EXPECT_EQ(PixelAt(plain, 0, 0)[2], 200);
}

// The expected value is worked out again for each channel with whole-number arithmetic, so a
// faster blend that handles pixels in groups is held to the exact quotient, in the full groups as
// well as in the five columns left over (37 = 2 × 16 + 5).
TEST(PerspectivePicture, EveryAlphaBlendsToTheTruncatedQuotientInEveryColumn)
{
    // 37 columns: rows of sixteen pixels and a rest, each channel of its own value, every alpha over
    // photo and render values from 0 to 255 (the quotient's worst cases at the ends).
    constexpr int width = 37;
    const int values[] = {0, 1, 2, 127, 128, 200, 254, 255};
    for (int photoValue : values)
        for (int renderValue : values) {
            SCOPED_TRACE(testing::Message() << photoValue << " under " << renderValue);
            RenderCopy render;
            render.width = width;
            render.height = 256;
            render.colour.resize(std::size_t(width) * 256 * 3);
            render.alpha.resize(std::size_t(width) * 256);
            // A picture row is padded to a multiple of four bytes, a render row is not: 37 pixels
            // take 111 bytes in the render and 112 here. The two arrays therefore need their own
            // index sums; one shared sum would slip by a byte with each row.
            std::vector<BYTE> bits(DibStride(width) * 256, 0);
            for (int row = 0; row < 256; ++row)
                for (int x = 0; x < width; ++x) {
                    // Alpha grows by one along the row and up the column. Over 256 rows each
                    // column meets every alpha from 0 to 255 once, whatever its place in a group
                    // of sixteen.
                    render.alpha[std::size_t(row) * width + x] = BYTE((row + x) % 256);
                    for (int k = 0; k < 3; ++k) {
                        // The render's green and the photo's red are turned round (255 − value),
                        // so that channels which are mixed up give a wrong result. With both
                        // values 0 the render is 0, 255, 0 and the photo 0, 0, 255 in blue, green,
                        // red order.
                        render.colour[(std::size_t(row) * width + x) * 3 + k] = BYTE(k == 1 ? 255 - renderValue : renderValue);
                        bits[std::size_t(row) * DibStride(width) + x * 3 + k] = BYTE(k == 2 ? 255 - photoValue : photoValue);
                    }
                }
            CImageBitmap photo;
            ASSERT_TRUE(photo.SetDib(width, 256, std::move(bits)));
            CImageBitmap blended;
            ASSERT_TRUE(BlendRenderOverPhoto(render, photo, blended));
            // Mismatches are counted and checked once for each pair of values: a pair has 37 × 256
            // × 3 = 28416 channels, and a check on each would bury the report when the blend is
            // off.
            int wrong = 0;
            for (int row = 0; row < 256; ++row)
                for (int x = 0; x < width; ++x) {
                    const int a = (row + x) % 256;
                    for (int k = 0; k < 3; ++k) {
                        const int over = k == 1 ? 255 - renderValue : renderValue;
                        const int under = k == 2 ? 255 - photoValue : photoValue;
                        // The weights add up to 255, so the sum is at most 255 × 255 = 65025 and
                        // the quotient stays within a byte. The division of whole numbers drops
                        // the rest, as the blend has to.
                        wrong += PixelAt(blended, x, row)[k] != ((255 - a) * under + a * over) / 255;
                    }
                }
            EXPECT_EQ(wrong, 0);
        }
}

// The smaller of the two ratios decides. For 2105 × 1488 in 1000 × 800 they are 0.475 and 0.538,
// so the width fills the window and the height is 1488 × 1000 / 2105 = 706.9, cut to 706.
TEST(PerspectivePicture, FitKeepsTheShapeAndEnlargesSmallPictures)
{
    const struct {
        int width, height, clientWidth, clientHeight;
        BOOL fits;
        int fitWidth, fitHeight;
    } cases[] = {
        {2105, 1488, 1000, 800, TRUE, 1000, 706},   // wider than the window: the width decides
        {1000, 2000, 1000, 800, TRUE, 400, 800},    // taller: the height decides
        {200, 100, 1000, 800, TRUE, 1000, 500},     // smaller: enlarged
        {200, 100, 0, 800, FALSE, 0, 0},            // a minimised window has no fit
        {0, 100, 1000, 800, FALSE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.clientWidth << "x"
                                        << c.clientHeight);
        int width = 0;
        int height = 0;
        EXPECT_EQ(FitPictureSize(c.width, c.height, c.clientWidth, c.clientHeight, width, height), c.fits);
        // Without a fit the sizes are not looked at; the answer FALSE is what these cases are
        // about.
        if (!c.fits) continue;
        EXPECT_EQ(width, c.fitWidth);
        EXPECT_EQ(height, c.fitHeight);
    }
}

TEST_F(ColourPerspective, TheCommandRendersTheModelIntoItsOwnWindowAndReusesIt)
{
    PrepareStone();
    // The name is taken before the perspective exists, to show further down that the perspective's
    // document writes to the model document's file and not to a temporary one of its own.
    const CString pictureFile = m_document->GetPictureFile();
    ASSERT_FALSE(pictureFile.IsEmpty());
    EXPECT_NE(std::string(pictureFile.c_str()).find("BMP"), std::string::npos) << pictureFile.c_str();

    MakePerspective();
    CRenderScrollDoc* perspective = Perspective();
    ASSERT_NE(perspective, nullptr);
    EXPECT_STREQ(perspective->GetTitle().c_str(), "カラーパース");
    EXPECT_EQ(perspective->m_strPictureFile, pictureFile);
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    EXPECT_EQ(view->GetPicture().GetWidth(), 160);
    EXPECT_EQ(view->GetPicture().GetHeight(), 120);
    // 256 stands for fit and is not a magnification; the scale then follows from the window's
    // size.
    EXPECT_EQ(view->GetZoom(), kZoomFit);
    auto* frame = dynamic_cast<CChildFrameRenderScroll*>(view->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_pSourceView, m_view);
    EXPECT_EQ(frame->GetZoomBox().GetCurSel(), 0) << "フィット";

    // The render file of the document holds the picture at its size.
    CImageBitmap written;
    ASSERT_TRUE(written.LoadBitmapFile(pictureFile.c_str(), 0, 0));
    EXPECT_EQ(written.GetWidth(), 160);

    // The stone stands in the middle (alpha 255), the corner is background (alpha 0).
    const RenderCopy& render = view->GetRenderCopy();
    // Alpha has one byte a pixel and no padding, so row 60, column 80 of the 160 × 120 render is
    // at 60 × 160 + 80 = 9680. Index 0 is the lower left corner, as the rows run bottom-up.
    EXPECT_EQ(render.alpha[60 * 160 + 80], 255);
    EXPECT_EQ(render.alpha[0], 0);

    MakePerspective(37018);
    // The same document pointer after a command with another id shows that no second perspective
    // was opened.
    EXPECT_EQ(Perspective(), perspective) << "the window is reused";
}

// Each case puts the view and its render bridge into the same mode before the command. From mode
// 96 or 16 the command sets its own mode and renders; from mode 1 it must leave the mode as it is
// and start nothing.
TEST_F(ColourPerspective, TheQualityFormsRenderTheViewAtTheirStyleOnlyWhenItShowsAnImage)
{
    PrepareStone();
    const struct {
        UINT id;
        int viewMode;   // before the command
        int expectedMode;
        bool renders;
    } cases[] = {
        {37010, 96, 16, true}, {37014, 96, 80, true}, {37017, 16, 128, true}, {37010, 1, 1, false},
        {37017, 1, 1, false},
    };
    for (const auto& c : cases) {
        m_view->SetViewMode(c.viewMode);
        m_view->GetLwRender()->SetDispMode(c.viewMode);
        // The recorder keeps the calls of earlier cases. Without clearing it, a case that must not
        // render would find the LiExecute call of the case before.
        LiRecorderClearCalls();
        CCommandManager::Execute(c.id);
        // The messages are pumped before the checks because a render may be started by a posted
        // message, after the command has returned.
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        EXPECT_EQ(m_view->GetViewMode(), c.expectedMode) << c.id << " from mode " << c.viewMode;
        EXPECT_EQ(LiRecorderCallsStartingWith("LiExecute").empty(), !c.renders) << c.id << " from mode " << c.viewMode;
        if (c.renders) EXPECT_EQ(m_view->GetLwRender()->GetDispMode(), c.expectedMode) << c.id;
        EXPECT_EQ(Perspective(), nullptr) << "the quality forms render into the 3D view";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

TEST_F(ColourPerspective, APhotoShowsWhereNoStoneIsAndTheExportsHoldThePicture)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());

    // A photo of another size in a folder with capitals, as JPEG.
    std::filesystem::create_directories(Files() / "Site Photos");
    const std::string photoPath = (Files() / "Site Photos" / "Grave.JPG").string();
    // The photo is twice the picture's 160 × 120 in both directions, so loading it has to go
    // through the resampling.
    ASSERT_TRUE(SolidPicture(320, 240, 40, 160, 80).SaveJpeg(photoPath.c_str(), 95, TRUE));
    m_messages.Clear();
    ASSERT_TRUE(view->LoadBackgroundFile(photoPath.c_str()));
    EXPECT_TRUE(m_messages.Texts().empty());

    // Render rows and picture rows both count from the bottom.
    const CImageBitmap& picture = view->GetPicture();
    const BYTE* corner = PixelAt(picture, 0, 0);
    // JPEG does not keep colours exactly, hence the margin of 3 for the photo. The stone's pixel
    // is compared exactly: at alpha 255 the photo adds nothing to it.
    EXPECT_NEAR(corner[0], 40, 3);
    EXPECT_NEAR(corner[1], 160, 3);
    EXPECT_NEAR(corner[2], 80, 3);
    const BYTE* stone = PixelAt(picture, 80, 60);
    const BYTE* rendered = view->GetRenderCopy().colour.data() + (60 * 160 + 80) * 3;
    EXPECT_EQ(stone[0], rendered[0]);
    EXPECT_EQ(stone[2], rendered[2]);

    // A later render elsewhere does not change what the next blend starts from.
    FillRenderBuffer(7);
    ASSERT_TRUE(view->LoadBackgroundFile(photoPath.c_str()));
    EXPECT_EQ(PixelAt(view->GetPicture(), 80, 60)[0], rendered[0]);

    // Exports, read back at the picture's size.
    const struct {
        UINT kind;
        const char* name;
    } exports[] = {{30058, "out.bmp"}, {30059, "out.tif"}, {30060, "out.jpg"}, {30066, "out.png"}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        const std::string path = PathOf(e.name);
        ASSERT_TRUE(view->WritePicture(e.kind, path.c_str()));
        ASSERT_TRUE(std::filesystem::exists(path));
        if (e.kind == 30059) continue;   // the image library reads no TIFF
        CImageBitmap back;
        // LoadImageFile is tried first and LoadPng when it fails, so one line reads back the three
        // remaining kinds. The size check guards against writing the zoomed display instead of the
        // picture.
        ASSERT_TRUE(back.LoadImageFile(path.c_str(), 0, 0) || back.LoadPng(path.c_str()));
        EXPECT_EQ(back.GetWidth(), 160);
        EXPECT_EQ(back.GetHeight(), 120);
    }
    // The folder "missing" was never made, so the file cannot be opened and the answer must be
    // FALSE.
    EXPECT_FALSE(view->WritePicture(30058, PathOf("missing/out.bmp").c_str()));

    // Back to the plain render.
    ASSERT_TRUE(view->RestoreBackground());
    // Byte 1 is the green of the lower left pixel, which was near 160 while the photo lay under
    // the render. The render copy is fetched again here, after the restore has had its chance to
    // replace it.
    EXPECT_EQ(PixelAt(view->GetPicture(), 0, 0)[1], view->GetRenderCopy().colour[1]);
}

// The 3D view's JPEG output of a colour perspective composed over a photo: one save dialog, and the picture
// as composed, at its own size with the photo out to its sides, not the view's window with bands beside it.
TEST_F(ColourPerspective, TheViewsJpegOfAComposedPictureHoldsThePhotosFrame)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    const std::string photoPath = PathOf("site.jpg");
    ASSERT_TRUE(SolidPicture(320, 240, 40, 160, 80).SaveJpeg(photoPath.c_str(), 95, TRUE));
    ASSERT_TRUE(view->LoadBackgroundFile(photoPath.c_str()));
    // The export command works on the active 3D view, and making the perspective left another
    // window in front. The check that follows makes sure of this before the command runs.
    m_view->GetParentFrame()->ActivateFrame();
    ASSERT_EQ(m_app->GetActiveModelerView(), m_view);
    // The view in the rendered mode the render command leaves it in when it renders into a perspective.
    const int mode = m_view->GetViewMode();
    m_view->SetViewMode(96);
    int viewWidth = 0, viewHeight = 0;
    m_view->GetViewport()->GetSize(viewWidth, viewHeight);
    // With equal sizes a capture of the view's window would pass the size checks below as well,
    // and the test would prove nothing.
    ASSERT_NE(viewWidth, 160) << "the view's size differs from the picture's";

    CDialogResponder responder;
    // The answer is queued before the command, because the dialog is modal and Execute does not
    // return until it is closed.
    responder.Then(IDD_FILE_SAVE, [this](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, PathOf("composed.jpg").c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(30060);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(responder.Runs().size(), 1u) << "the save dialog once";
    CImageBitmap written;
    ASSERT_TRUE(written.LoadJpeg(PathOf("composed.jpg").c_str(), FALSE));
    ASSERT_EQ(written.GetWidth(), 160);
    ASSERT_EQ(written.GetHeight(), 120);
    // The outermost columns are where bands beside the picture would show, with a green near 0
    // instead of 160. The margin is 6 because the colour has been through JPEG twice, once in the
    // photo and once in the export.
    for (int x : {0, 159})
        for (int y : {0, 60, 119}) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const BYTE* pixel = PixelAt(written, x, y);
            EXPECT_NEAR(pixel[1], 160, 6) << "the photo, not black";
        }
    m_view->SetViewMode(mode);
}

TEST_F(ColourPerspective, ThePictureDialogsStartInTheirKindsFoldersAndKeepTheFolderChosen)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    // lastExtension points into the program's settings, so the test sets and reads the very string
    // the dialogs start from and write back.
    struct Case {
        UINT command;
        int fileKind;
        CString* lastExtension;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {37020, kPhotoFileKind, &g_cSystemSettings.m_strHaikeiExt, "Site Photos", "Grave.JPG"},
        {37035, kSceneryFileKind, &g_cSystemSettings.m_strTenkeiExt, "Trees", "pine.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each command gets a start folder of its own that differs from the folder of the file
        // chosen, so a folder kept after the first run cannot be mistaken for the one set here.
        const std::filesystem::path start = Files() / ("start " + std::to_string(c.command));
        const std::filesystem::path chosen = Files() / c.folder;
        std::filesystem::create_directories(start);
        std::filesystem::create_directories(chosen);
        const std::string picture = (chosen / c.file).string();
        const bool jpegFile = std::string(c.file).ends_with(".JPG");
        const CImageBitmap solid = SolidPicture(64, 48, 40, 160, 80);
        ASSERT_TRUE(jpegFile ? solid.SaveJpeg(picture.c_str(), 95, TRUE) : solid.SaveBmp(picture.c_str()));
        SetFolderOfKind(c.fileKind, CString(start.string()));
        *c.lastExtension = "jpg";

        // Twice: the second run starts where the first chose, with the first's type.
        for (int run = 0; run < 2; ++run) {
            CDialogResponder responder;
            responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
                auto* dialog = dynamic_cast<CFilePreviewImageDialog*>(&d.Dialog());
                ASSERT_NE(dialog, nullptr) << "the previewing picture dialog";
                // The first run starts from "jpg" and expects type 2. In the second run Grave.JPG
                // has left "JPG", still type 2, so capitals do not matter, while pine.bmp has left
                // "bmp", type 1.
                EXPECT_EQ(dialog->m_ofn.nFilterIndex, run == 0 || jpegFile ? 2u : 1u);
                EXPECT_EQ(std::filesystem::current_path(), run == 0 ? start : chosen);
                d.Type(IDC_FILE_NAME, picture.c_str());
                d.Click(IDOK);
            });
            view->SendMessage(WM_COMMAND, c.command);
            EXPECT_EQ(responder.Pending(), 0);
            EXPECT_EQ(std::filesystem::path(GetFolderOfKind(c.fileKind).c_str()), chosen);
            // The extension is kept without its dot and with its capitals: ".JPG" becomes "JPG".
            EXPECT_EQ(*c.lastExtension, CString(std::filesystem::path(c.file).extension().string().substr(1).c_str()));
            EXPECT_NE(std::filesystem::current_path(), chosen) << "back in the program's folder";
        }
        // The scenery item placed is let go: back to the select tool.
        view->SendMessage(WM_COMMAND, 37028);
    }
}

TEST_F(ColourPerspective, UnreadablePhotosChangeNothing)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    // This is a copy of the bits. A reference would follow the view's picture and compare it with
    // itself at the end.
    const std::vector<BYTE> before = view->GetPicture().DibBits();
    const std::string broken = PathOf("broken.jpg");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // view tries to read it.
    std::ofstream(broken) << "not a picture";
    m_messages.Clear();
    EXPECT_FALSE(view->LoadBackgroundFile(broken.c_str()));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString(broken.c_str()) + " の読込に失敗しました。");
    EXPECT_EQ(view->GetPicture().DibBits(), before);
}

TEST_F(ColourPerspective, ExportsAndClosingAreRefusedWhileRenderingAndClosingDeletesThePictureFilesAndRestoresThe3DWindow)
{
    PrepareStone();
    CFrameWnd* modelFrame = m_view->GetParentFrame();
    ASSERT_NE(modelFrame, nullptr);
    // The 3D window is down from before the posted render until the colour perspective closes.
    CCommandManager::Execute(37015);
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    // The command makes the window and leaves the render to a later message, so at this point
    // there is a view without a picture while the 3D window is already down.
    ASSERT_FALSE(view->IsImageReady());
    EXPECT_TRUE(modelFrame->IsIconic());
    // The loop is bounded, so a render that never finishes fails at the next check instead of
    // holding up the test run.
    for (int i = 0; i < 20 && !view->IsImageReady(); ++i) AfxPumpMessage();
    ASSERT_TRUE(view->IsImageReady());
    // Both names are copied now, because closing the frame takes the view with it and they are
    // needed afterwards to look for the files.
    const CString pictureFile = m_document->GetPictureFile();
    const CString renderFile = view->GetRenderFile();
    ASSERT_TRUE(std::filesystem::exists(pictureFile.c_str()));
    ASSERT_TRUE(std::filesystem::exists(renderFile.c_str()));
    CFrameWnd* frame = view->GetParentFrame();

    // The exports go off and the render's stop comes on while a render output is open.
    const struct {
        UINT id;
        int idle, rendering;
    } entries[] = {{30058, 1, 0}, {30059, 1, 0}, {30060, 1, 0}, {30066, 1, 0}, {37005, 0, 1}};
    for (const auto& e : entries) EXPECT_EQ(UpdateOf(view, e.id).enabled, e.idle) << e.id;
    // An open render output is what counts as rendering here; no real render is needed to hold the
    // state still while the commands and the close are tried.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, m_view->GetSafeHwnd(), 8, 8, nullptr, FALSE, nullptr), 1);
    for (const auto& e : entries) EXPECT_EQ(UpdateOf(view, e.id).enabled, e.rendering) << e.id;
    frame->SendMessage(WM_CLOSE, 0, 0);
    AfxPumpMessage();
    EXPECT_NE(Perspective(), nullptr) << "no close while a render runs";
    // The output has to be closed before the second WM_CLOSE, which would otherwise be refused
    // like the first.
    CloseRenderOutput();

    EXPECT_TRUE(modelFrame->IsIconic());
    frame->SendMessage(WM_CLOSE, 0, 0);
    AfxPumpMessage();
    EXPECT_FALSE(modelFrame->IsIconic());
    EXPECT_EQ(m_document->GetRenderDoc(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(pictureFile.c_str()));
    EXPECT_FALSE(std::filesystem::exists(renderFile.c_str()));
}

TEST_F(ColourPerspective, AModelWhosePictureFileCannotBeCreatedIsNotRendered)
{
    // The temporary folder goes away after it was chosen: the next 3D document gets no picture file.
    const std::filesystem::path gone = m_root / "gone";
    std::filesystem::create_directories(gone);
    // The order matters: the folder must exist when it is set, be gone when the document is made,
    // and so leave that document with an empty picture file name.
    ASSERT_TRUE(SetTempFolder(gone.c_str()));
    std::filesystem::remove(gone);
    ASSERT_NE(m_app->m_pTemplate3D->OpenDocumentFile(nullptr), nullptr);
    m_document = m_app->GetActiveModelerDoc();
    m_view = m_app->GetActiveModelerView();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NE(m_view, nullptr);
    EXPECT_TRUE(m_document->GetPictureFile().IsEmpty()) << m_document->GetPictureFile().c_str();
    // The temporary folder works again before the render is asked for, so the message below can
    // come from the document's empty name and not from some other file that could not be made.
    SetTempFolder((m_root / "temp").c_str());

    PrepareStone();
    m_messages.Clear();
    MakePerspective();
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), "カラーパースの画像ファイルを作成できません。");
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsImageReady());
    EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST_F(ColourPerspective, TheZoomBoxSetsTheScaleAndResetZoomFindsItsEntry)
{
    PrepareStone();
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<CChildFrameRenderScroll*>(view->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    CComboBox& box = frame->GetZoomBox();
    ASSERT_EQ(box.GetCount(), 9);
    const struct {
        int index;
        const char* text;
        double zoom;
    } entries[] = {{0, "フィット", 256}, {1, "4 倍", 4}, {4, "等倍", 1}, {5, "1/2", 0.5}, {8, "1/16", 0.0625}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.text);
        CString text;
        box.GetLBText(e.index, text);
        EXPECT_EQ(text, CString(e.text));
        box.SetCurSel(e.index);
        // Setting a combo box's selection from code sends no CBN_SELCHANGE, so the test sends the
        // notification that a choice by hand would bring.
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(6205, CBN_SELCHANGE), LPARAM(box.GetSafeHwnd()));
        EXPECT_DOUBLE_EQ(view->GetZoom(), e.zoom);
        // The scale is the inverse of the zoom: 4 gives 0.25 and 0.0625 gives 16. Fit is left out
        // because its scale depends on the window.
        if (e.zoom != 256) EXPECT_DOUBLE_EQ(view->GetScale(), 1 / e.zoom);
    }
    // Entry 3 is neither the fit entry nor the one for 1/2, which is 5, so a move to either would
    // be noticed.
    box.SetCurSel(3);
    frame->SyncZoomBox(0.5);
    EXPECT_EQ(box.GetCurSel(), 3) << "0.5 finds no entry";
    view->ResetZoom();
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_FALSE(view->IsImageReady());
}

}  // namespace

namespace {

class RenderSettings : public ColourPerspective {
protected:
    // 37004 answered: quality 96, paper A5 at 180 pixels per inch, the matched camera's box as given.
    void RunSettings(bool useMatched, int overView = 0)
    {
        // The clicks are queued before the command because the settings dialog opens and closes
        // inside it. OK comes last, after the choices it is to take over.
        responder.Then(1106, [useMatched, overView](CDialogDriver& d) {
            d.Click(4402);
            d.Click(4405);
            if (useMatched) d.Click(4302);
            if (overView) d.Click(4301);
            d.Click(IDOK);
        });
        MakePerspective(37004);
    }

    bool HasLastViewpoint() const
    {
        // The viewpoint is recorded as a camera in the model's display list and is recognised by
        // its exact name, half-width characters included.
        for (const CCamera& camera : m_document->GetDisplayList()->m_aCameras)
            if (camera.name == "最後にｶﾗｰﾊﾟｰｽを作成した視点") return true;
        return false;
    }

    CDialogResponder responder;
};

TEST_F(RenderSettings, TheDialogsSizeGoesToThePerspectiveAndTheViewpointIsRecorded)
{
    PrepareStone();
    RunSettings(false);
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    // A5 lying on its side is 210 × 148 mm. At 180 pixels per inch that is 210 / 25.4 × 180 =
    // 1488.2 and 148 / 25.4 × 180 = 1048.8, rounded to 1488 and 1049.
    EXPECT_EQ(view->GetPicture().GetWidth(), 1488);
    EXPECT_EQ(view->GetPicture().GetHeight(), 1049);
    EXPECT_EQ(m_view->GetLwRender()->m_nForm, 2);
    EXPECT_TRUE(HasLastViewpoint());
}

TEST_F(RenderSettings, WithTheMatchedCameraChosenNoViewpointIsRecorded)
{
    PrepareStone();
    m_view->GetLwRender()->m_storedViewOn[0] = 1;
    RunSettings(true);
    EXPECT_EQ(m_view->GetLwRender()->m_storedViewOn[1], 1);
    EXPECT_FALSE(HasLastViewpoint());
    ASSERT_NE(PerspectiveView(), nullptr);
}

TEST_F(RenderSettings, RectanglesAreRenderedOverTheViewsPictureWhichStaysAroundThem)
{
    PrepareStone();
    // This test queues its own clicks and runs the command directly, since the command must stay
    // open for the rectangle instead of making a perspective window.
    responder.Then(1106, [](CDialogDriver& d) {
        d.Click(4401);
        d.Click(4301);
        d.Click(IDOK);
    });
    CCommandManager::Execute(37004);
    EXPECT_EQ(Perspective(), nullptr);
    ASSERT_EQ(CCommandManager::GetCurrentId(), 37004u) << "the command waits for the rectangle";
    EXPECT_TRUE(m_view->GetViewport()->IsImageMode());
    // While the buffer is kept, a render does not clear it first. This is what lets the view's
    // picture stay around the rectangle.
    EXPECT_TRUE(GetRenderKeepBuffer());

    int width = 0;
    int height = 0;
    m_view->GetViewport()->GetSize(width, height);
    const auto before = m_view->CaptureImage(FALSE);
    ASSERT_TRUE(before);
    ASSERT_EQ(PackedImageWidth(*before), width);
    const std::size_t stride = PackedRowBytes(width);
    const BYTE* was = PackedImagePixels(*before);
    // The render image holds the picture with red and blue swapped.
    for (const POINT p : {POINT{3, 4}, POINT{width / 2, height / 2}, POINT{width - 1, height - 1}}) {
        // Row p.y is taken from both images without turning it round, as the two count their rows
        // from the same end.
        const BYTE* pixel = was + std::size_t(p.y) * stride + std::size_t(p.x) * 3;
        const BYTE* held = GetRenderImageRow(p.y) + p.x * 3;
        EXPECT_EQ(held[0], pixel[2]);
        EXPECT_EQ(held[1], pixel[1]);
        EXPECT_EQ(held[2], pixel[0]);
    }

    // Two corners, the lower right first; the render then fills only the rectangle between them.
    const RECT box{width / 4, height / 4, 3 * width / 4, 3 * height / 4};
    CCommandManager::DispatchEvent(m_view, kEventLButtonDown, 0, box.right, box.bottom);
    CCommandManager::DispatchEvent(m_view, kEventLButtonDown, 0, box.left, box.top);
    for (int i = 0; i < 20; ++i) AfxPumpMessage();
    const auto after = m_view->CaptureImage(FALSE);
    ASSERT_TRUE(after);
    // The second capture must be an object of its own; were it the first one again, the comparison
    // below would find no change anywhere.
    ASSERT_NE(after, before);
    ASSERT_EQ(PackedImageWidth(*after), width);
    const BYTE* now = PackedImagePixels(*after);
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Clicks count y from the top and the captured rows run from the bottom, so y = 0 is
            // row height − 1. Without the turn the rectangle would be looked for upside down.
            const std::size_t at = std::size_t(height - 1 - y) * stride + std::size_t(x) * 3;
            const bool changed = std::memcmp(was + at, now + at, 3) != 0;
            // Both clicked pixels belong to the rectangle.
            const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
            (inside ? changedInside : changedOutside) += changed ? 1 : 0;
        }
    // One changed pixel inside is enough, as parts of the render may match what was there.
    // Outside, a single changed pixel is a failure.
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 37004u) << "waiting for the next rectangle";

    // Esc ends the rectangles: later renders size and clear the render image again.
    m_view->SendMessage(WM_COMMAND, 39305);
    EXPECT_NE(CCommandManager::GetCurrentId(), 37004u);
    EXPECT_FALSE(GetRenderKeepBuffer());
}

}  // namespace
