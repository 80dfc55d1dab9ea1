// Rendering runs of the 3D document: the scene rendered into a view through its render bridge, and the
// runs refused while another output is open.
#include "DocumentFixture.h"

#include "Lib/GLViewport.h"
#include "LwRender/LwRender.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "lw/LiRecorder.h"

#include <GL/gl.h>

namespace {

using DocumentRender = DocumentFixture;

// The finished picture is checked at three stops: the render buffer, the image the view keeps, and
// the pixels of the window itself. Each stop samples the centre at width / 2, height / 2, so the
// stone has to be fitted to the view before the run.
TEST_F(DocumentRender, AStoneRendersIntoTheViewAtPhotoQuality)
{
    // The new document's default body is empty: a block stone gives the picture a body.
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    m_view->SetViewMode(96);
    CLwRender* bridge = m_view->GetLwRender();
    ASSERT_NE(bridge, nullptr);
    bridge->SetDispMode(96);
    int width = 0;
    int height = 0;
    m_view->GetViewport()->GetSize(width, height);
    // The centre and corner samples only differ in meaning when the view has a real size, so a
    // tiny or empty view ends the test here.
    ASSERT_GT(width, 10);
    ASSERT_GT(height, 10);

    // The render settings post "RENDER_DO_EXECUTE": the document renders into the view.
    m_view->UpdateWindow();
    // The recorded calls are cleared right before the run, so the counts of exactly one below
    // cover this run and not the drawing before it. SendMessage returns after the handler has
    // finished, which lets the checks follow directly.
    LiRecorderClearCalls();
    m_view->SendMessage(g_nRenderDoExecute, 0, 0);
    EXPECT_FALSE(IsRenderOutputOpen());
    EXPECT_EQ(LiRecorderCallsStartingWith("LiExecute(0x200002)").size(), 1u);

    // The body covers the middle of the picture; a corner shows only the background.
    EXPECT_EQ(GetRenderAlphaRow(height / 2)[width / 2], 255);
    EXPECT_EQ(GetRenderAlphaRow(0)[0], 0);
    // Image rows hold three bytes a pixel while alpha rows hold one. At a width of 200 the centre
    // is alpha index 100 but image offset 300.
    const BYTE* middle = GetRenderImageRow(height / 2) + (width / 2) * 3;
    // A sum above 90 means the three channels average more than 30 of 255, so a black, unlit body
    // would fail even though its alpha is 255.
    EXPECT_GT(middle[0] + middle[1] + middle[2], 90) << "the lit stone";
    // "RENDERING_DONE" made the view keep the buffer's picture, blue-green-red.
    std::shared_ptr<const PackedImage> shown = m_view->CaptureImage(FALSE);
    ASSERT_NE(shown, nullptr);
    // Comparing shared pointers compares addresses, so a second capture with equal pixels in a new
    // object would fail here.
    EXPECT_EQ(m_view->CaptureImage(FALSE), shown) << "kept, not made anew";
    ASSERT_EQ(PackedImageWidth(*shown), width);
    ASSERT_EQ(PackedImageHeight(*shown), height);
    // Rows are stepped by PackedRowBytes and not by width * 3, since the packed image sets its own
    // row length.
    const BYTE* pixel = PackedImagePixels(*shown) + std::size_t(height / 2) * PackedRowBytes(width) + (width / 2) * 3;
    const BYTE* rendered = GetRenderImageRow(height / 2) + (width / 2) * 3;
    // The kept picture has its channels in the opposite order to the buffer, so index 0 is matched
    // with index 2 and the other way round.
    EXPECT_EQ(pixel[0], rendered[2]);
    EXPECT_EQ(pixel[2], rendered[0]);
    // The finished run has the window paint the kept picture: read back from what the view shows.
    m_view->UpdateWindow();
    int shownWidth = 0;
    int shownHeight = 0;
    const std::vector<COLORREF> painted = AfxGrabWindowPixels(m_view->GetSafeHwnd(), &shownWidth, &shownHeight);
    // The grabbed window brings its own size, which need not equal the viewport's. The centre must
    // lie inside it before it is used as an index into painted.
    ASSERT_GT(shownWidth, width / 2);
    ASSERT_GT(shownHeight, height / 2);
    const COLORREF centre = painted[std::size_t(height / 2) * std::size_t(shownWidth) + std::size_t(width / 2)];
    EXPECT_EQ(centre, RGB(rendered[0], rendered[1], rendered[2])) << "the rendered stone, not the model drawing";
    // A GL frame drawn meanwhile stays off the window: the surface does not cover the picture.
    ASSERT_EQ(m_view->GetViewport()->BeginFrame(), 1);
    // Pure green is easy to tell from the stone: had this frame reached the window, the centre
    // pixel read next would have changed.
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_view->GetViewport()->EndFrame();
    const std::vector<COLORREF> after = AfxGrabWindowPixels(m_view->GetSafeHwnd(), &shownWidth, &shownHeight);
    // The second grab fills shownWidth again, so the row step belongs to the pixels being indexed.
    EXPECT_EQ(after[std::size_t(height / 2) * std::size_t(shownWidth) + std::size_t(width / 2)], centre);

    // The scene is released: no primitive list, no lights left in the kit.
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveListSet(0)").size(), 1u);
    EXPECT_EQ(LiRecorderCallsStartingWith("LiLightListSet(0)").size(), 1u);
    m_view->SetViewMode(1);
}

TEST_F(DocumentRender, NoRunStartsWhileAnOutputIsOpen)
{
    // The test opens the output itself, without the document, so the refusals below depend on the
    // shared open state and not on a run the document started.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, m_view->GetSafeHwnd(), 8, 8, nullptr, FALSE, nullptr), 1);
    LiRecorderClearCalls();
    // Both kinds of run must return 0 before reaching the kit: the log was cleared after the
    // output was opened, and it has to stay free of LiExecute.
    EXPECT_EQ(m_document->RenderToView(m_view), 0);
    EXPECT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, PathOf("x.bmp").c_str(), 8, 8), 0);
    EXPECT_TRUE(LiRecorderCallsStartingWith("LiExecute").empty());
    EXPECT_TRUE(IsRenderOutputOpen()) << "the open run stays undisturbed";
    CloseRenderOutput();

    // Without an output only the preparing run builds a scene, and it executes nothing.
    EXPECT_EQ(m_document->PrepareRender(m_view, -1, ""), 0);
    // The two calls differ only in their second argument: -1 is refused without an open output,
    // while -2 is accepted and has to be closed by EndRender.
    EXPECT_EQ(m_document->PrepareRender(m_view, -2, ""), 1);
    EXPECT_TRUE(LiRecorderCallsStartingWith("LiExecute").empty());
    // The log still runs from before the refused calls, so the single match covers all four calls
    // together. The text has no closing bracket and therefore matches whatever value follows
    // 0xC000E.
    EXPECT_EQ(LiRecorderCallsStartingWith("LiControlSet(0xC000E").size(), 1u);
    EXPECT_EQ(m_document->EndRender(m_view), 1);
}

TEST_F(DocumentRender, TheLiveRenderingModeDrawsTheKitsOpenGLPicture)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    m_view->SetViewMode(144);
    LiRecorderClearCalls();
    // The capture itself triggers the drawing in this mode. Clearing the log after SetViewMode
    // keeps calls made by the mode change out of the counts.
    std::shared_ptr<const PackedImage> picture = m_view->CaptureImage(FALSE);
    EXPECT_EQ(LiRecorderCallsStartingWith("LiOpenGLRender").size(), 1u);
    EXPECT_TRUE(LiRecorderCallsStartingWith("LiExecute").empty()) << "no output, no execution";
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveListSet(0)").size(), 1u) << "the scene released";
    const int width = PackedImageWidth(*picture);
    const int height = PackedImageHeight(*picture);
    const BYTE* pixels = PackedImagePixels(*picture);
    // Gives the address of a pixel's first byte: at(2, 2) lies two full rows plus 6 bytes into the
    // picture.
    const auto at = [&](int x, int y) { return pixels + std::size_t(y) * PackedRowBytes(width) + x * 3; };
    const BYTE* middle = at(width / 2, height / 2);
    const BYTE* corner = at(2, 2);
    // The three bytes are compared as one value, so a difference in a single channel is enough.
    EXPECT_NE(std::vector<BYTE>(middle, middle + 3), std::vector<BYTE>(corner, corner + 3))
        << "the stone stands out from the background";
    m_view->SetViewMode(1);
}

TEST_F(DocumentRender, AFileRenderWritesThePictureOfTheView)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    const std::string path = PathOf("view.bmp");
    m_view->GetLwRender()->SetDispMode(80);
    // The size of 40 by 30 is passed in and does not come from the viewport, so the header checks
    // show that the argument is used.
    ASSERT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, path.c_str(), 40, 30), 1);
    const std::vector<BYTE> file = ReadFileBytes(path);
    // A BMP starts with a 14-byte file header and a 40-byte information header, so anything above
    // 54 bytes means pixel data follows.
    ASSERT_GT(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    // Width and height are little-endian numbers at offsets 18 and 22. Both values are below 256,
    // so the low byte alone is compared.
    EXPECT_EQ(file[18], 40) << "the width given";
    EXPECT_EQ(file[22], 30);
}

TEST_F(DocumentRender, AViewAndFileRunWritesTheFileAtItsSizeAndGivesTheViewportItsSizeBack)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    CGLViewport* viewport = m_view->GetViewport();
    CLwRender* bridge = m_view->GetLwRender();
    int width = 0;
    int height = 0;
    viewport->GetSize(width, height);
    const std::string path = PathOf("perspective.bmp");
    // This run takes the viewport and bridge directly instead of the view. The viewport size was
    // read beforehand because the run must put it back, whatever the 64 by 48 of the file.
    ASSERT_EQ(m_document->RenderToViewAndFile(viewport, bridge, path.c_str(), 64, 48), 1);
    EXPECT_FALSE(IsRenderOutputOpen());
    int after[2] = {0, 0};
    viewport->GetSize(after[0], after[1]);
    EXPECT_EQ(after[0], width);
    EXPECT_EQ(after[1], height);
    const std::vector<BYTE> file = ReadFileBytes(path);
    ASSERT_GT(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    // The low byte comes first: 64 is stored as 64, 0 and read back as 64 | 0 << 8.
    EXPECT_EQ(file[18] | file[19] << 8, 64);
    EXPECT_EQ(file[22] | file[23] << 8, 48);
    int bufferWidth = 0;
    int bufferHeight = 0;
    bridge->GetBufferSize(bufferWidth, bufferHeight);
    // The output is already closed at this point, so the buffer must outlast the run that filled
    // it.
    EXPECT_EQ(bufferHeight, 48) << "the render image buffer holds the run's picture";

    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, m_view->GetSafeHwnd(), 8, 8, nullptr, FALSE, nullptr), 1);
    EXPECT_EQ(m_document->RenderToViewAndFile(viewport, bridge, PathOf("second.bmp").c_str(), 64, 48), 0);
    EXPECT_TRUE(IsRenderOutputOpen());
    CloseRenderOutput();
    // A refused run must also leave nothing on disk, so the refusal has to come before the file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(PathOf("second.bmp")));
}

TEST_F(DocumentRender, ViewImageFilesHoldTheActiveViewAsABmp)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    int width = 0;
    int height = 0;
    m_view->GetViewport()->GetSize(width, height);
    CModelerDoc& document = *m_document;
    // Both writers go through the same checks; false selects WriteViewImageFile and true selects
    // WriteViewImageFile2.
    for (const bool lines : {false, true}) {
        const auto write = [&document, lines](const std::string& to) {
            return lines ? document.WriteViewImageFile2(to.c_str()) : document.WriteViewImageFile(to.c_str());
        };
        SCOPED_TRACE(lines ? "lines.bmp" : "view.bmp");
        const std::string path = PathOf(lines ? "lines.bmp" : "view.bmp");
        ASSERT_EQ(write(path), 1);
        const std::vector<BYTE> file = ReadFileBytes(path);
        ASSERT_GE(file.size(), 54u);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[10], 54) << "rows right after the headers";
        EXPECT_EQ(file[18] | file[19] << 8, width);
        EXPECT_EQ(file[22] | file[23] << 8, height);
        // The exact size shows that the file's rows are as long as those of a packed image, with
        // nothing after the last one.
        EXPECT_EQ(file.size(), 54u + PackedRowBytes(width) * height);
        EXPECT_EQ(write(PathOf("missing/folder/x.bmp")), 0) << "unwritable path";
    }
    std::shared_ptr<const PackedImage> image = m_document->GetViewImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(PackedImageWidth(*image), width);
    // The pointer is taken by reference: the call has to clear the caller's own variable, as the
    // next check shows.
    m_document->FreeViewImage(image);
    EXPECT_EQ(image, nullptr);
}

}  // namespace
