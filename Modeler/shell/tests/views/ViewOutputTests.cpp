// The 3D view's pictures and windows: the captured picture and its line drawing, printing onto a page
// and into a PDF file, the four-way split, and layers dropped on the view.
#include "DocumentFixture.h"

#include "AfxRes.h"
#include "Archive.h"
#include "shell/ChildFrame.h"
#include "CommandIds.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "Lib/Layer.h"
#include "shell/MainFrame.h"
#include "MemFile.h"
#include "Printing.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "Lib/PrimitiveText.h"
#include "shell/SystemSettings.h"
#include "ViewPixels.h"

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using ViewOutput = DocumentFixture;

// Pages printed on a red background for the scope's life; the user's print background comes back after.
class RedPrintBackground {
public:
    RedPrintBackground()
    {
        g_cSystemSettings.m_bPrintBackground = 1;
        g_cSystemSettings.m_crPrintBackground = RGB(255, 0, 0);
    }
    ~RedPrintBackground()
    {
        g_cSystemSettings.m_bPrintBackground = m_switch;
        g_cSystemSettings.m_crPrintBackground = m_colour;
    }
    RedPrintBackground(const RedPrintBackground&) = delete;
    RedPrintBackground& operator=(const RedPrintBackground&) = delete;

private:
    const int m_switch = g_cSystemSettings.m_bPrintBackground;
    const COLORREF m_colour = g_cSystemSettings.m_crPrintBackground;
};

TEST_F(ViewOutput, ACaptureIsAPackedImageOfTheViewsPicture)
{
    CGLViewport* viewport = m_view->GetViewport();
    viewport->Resize(1, 1);
    std::shared_ptr<const PackedImage> tiny = m_view->CaptureImage(FALSE);
    ASSERT_EQ(tiny->size(), 62u);
    EXPECT_EQ(LittleEndian(*tiny, 2, 4), 58u) << "the file size field";
    EXPECT_EQ(LittleEndian(*tiny, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(*tiny, 14 + 24, 4), 2925u);

    // The picture of the whole view shows the shaded stone in the middle, on the background.
    CRect client;
    m_view->GetClientRect(&client);
    viewport->Resize(client.Width(), client.Height());
    ASSERT_GT(AddStone(0), 0);
    m_view->SetViewMode(4);
    m_view->FitToModel();
    std::shared_ptr<const PackedImage> picture = m_view->CaptureImage(FALSE);
    const int width = PackedImageWidth(*picture);
    const int height = PackedImageHeight(*picture);
    ASSERT_EQ(width, client.Width());
    ASSERT_EQ(height, client.Height());
    const BYTE* pixels = PackedImagePixels(*picture);
    const auto pixelAt = [&](int x, int y) { return pixels + std::size_t(y) * PackedRowBytes(width) + x * 3; };
    const BYTE* middle = pixelAt(width / 2, height / 2);
    EXPECT_TRUE(middle[0] > 60 && middle[0] == middle[1] && middle[1] == middle[2]) << "the stone's grey face";
    const CColor background = viewport->CopyBackgroundColor();
    const BYTE* corner = pixelAt(width - 3, height - 3);
    EXPECT_EQ(corner[2], BYTE(background.r * 255 + 0.5)) << "a corner shows the background";

    // A kept picture is what an image mode shows, and comes back as it is.
    std::shared_ptr<const PackedImage> kept = m_view->CaptureImage(TRUE);
    m_view->SetViewMode(16);
    EXPECT_EQ(m_view->CaptureImage(FALSE), kept);
    EXPECT_EQ(m_view->CaptureLineImage(FALSE), kept);
    m_view->SetViewMode(1);
}

// In a rendered picture nearly every item is off: the prompt says so while no command runs, and the ready
// prompt is back when the view shows the model again.
TEST_F(ViewOutput, ThePromptExplainsTheRenderedPictureAndGivesWayAfterIt)
{
    auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CDlgStatusBar& bar = frame->m_wndStatusBar;
    CString note, ready;
    ASSERT_TRUE(AfxLoadString(IDS_PROMPT_RENDERED_PICTURE, note));
    ASSERT_TRUE(AfxLoadString(IDS_PROMPT_READY, ready));
    m_view->SetViewMode(16);
    bar.UpdatePictureNote();
    EXPECT_EQ(bar.GetPaneText(CDlgStatusBar::kPrompt), note);
    m_view->SetViewMode(1);
    bar.UpdatePictureNote();
    EXPECT_EQ(bar.GetPaneText(CDlgStatusBar::kPrompt), ready);
}

// Drawn once in memory at twice the width and height: the same scene at twice the resolution, the stone
// covering four times the pixels, and the view as it was afterwards.
TEST_F(ViewOutput, TwiceTheSizeIsTheSameSceneInFourTimesThePixels)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->SetViewMode(4);
    m_view->FitToModel();
    CGLViewport* viewport = m_view->GetViewport();
    int width = 0;
    int height = 0;
    viewport->GetSize(width, height);
    const CColor background = viewport->CopyBackgroundColor();
    const BYTE backgroundRed = BYTE(background.r * 255 + 0.5);
    const auto stonePixels = [&](const PackedImage& picture) {
        const int w = PackedImageWidth(picture);
        const int h = PackedImageHeight(picture);
        const BYTE* pixels = PackedImagePixels(picture);
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const BYTE* p = pixels + std::size_t(y) * PackedRowBytes(w) + std::size_t(x) * 3;
                count += p[0] == p[1] && p[1] == p[2] && p[2] > 60 && p[2] != backgroundRed ? 1 : 0;
            }
        return count;
    };
    const std::shared_ptr<const PackedImage> once = m_view->CaptureImage(FALSE);
    const std::shared_ptr<const PackedImage> twice = m_view->CaptureImageTwiceSize();
    ASSERT_TRUE(twice);
    EXPECT_EQ(PackedImageWidth(*twice), 2 * width);
    EXPECT_EQ(PackedImageHeight(*twice), 2 * height);
    const int stone = stonePixels(*once);
    ASSERT_GT(stone, width * height / 20);
    EXPECT_NEAR(stonePixels(*twice) / (4.0 * stone), 1.0, 0.05);

    int widthAfter = 0;
    int heightAfter = 0;
    viewport->GetSize(widthAfter, heightAfter);
    EXPECT_EQ(widthAfter, width);
    EXPECT_EQ(heightAfter, height);
    const std::shared_ptr<const PackedImage> after = m_view->CaptureImage(FALSE);
    EXPECT_TRUE(*after == *once) << "the view draws as before";
}

// The capture options draw the outline where the depth steps: black, or at half brightness with the second
// option; style 3 and the outline off leave the picture as drawn.
TEST_F(ViewOutput, TheCaptureOptionsDrawTheOutlineOverThePicture)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->SetViewMode(4);
    m_view->FitToModel();
    ImageCaptureOptions& options = CModelerView::CaptureOptions();
    const ImageCaptureOptions saved = options;
    const auto capture = [&](int style, int option1, int option2) {
        options = {style, option1, option2, 0};
        return m_view->CaptureImage(FALSE);
    };
    // Pixels that differ from the plain picture: how many, and how many of them went black.
    const auto changes = [](const PackedImage& plain, const PackedImage& outlined, int& black) {
        const int w = PackedImageWidth(plain);
        int changed = 0;
        black = 0;
        for (int y = 0; y < PackedImageHeight(plain); ++y)
            for (int x = 0; x < w; ++x) {
                const BYTE* a = PackedImagePixels(plain) + std::size_t(y) * PackedRowBytes(w) + std::size_t(x) * 3;
                const BYTE* b = PackedImagePixels(outlined) + std::size_t(y) * PackedRowBytes(w) + std::size_t(x) * 3;
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
                ++changed;
                black += b[0] == 0 && b[1] == 0 && b[2] == 0 ? 1 : 0;
            }
        return changed;
    };
    const std::shared_ptr<const PackedImage> plain = capture(0, 0, 0);
    int black = 0;
    EXPECT_EQ(changes(*plain, *capture(3, 1, 0), black), 0) << "style 3 draws no outline";
    const int outlined = changes(*plain, *capture(0, 1, 0), black);
    EXPECT_GT(outlined, 100) << "the stone's outline";
    EXPECT_EQ(black, outlined) << "drawn black";
    const int halved = changes(*plain, *capture(0, 1, 1), black);
    EXPECT_GT(halved, 100);
    EXPECT_LT(black, halved) << "at half brightness";
    options = saved;
}

TEST_F(ViewOutput, TheLineDrawingIsBlackLinesOnWhite)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    std::shared_ptr<const PackedImage> drawing = m_view->CaptureLineImage(FALSE);
    const int width = PackedImageWidth(*drawing);
    const int height = PackedImageHeight(*drawing);
    const BYTE* pixels = PackedImagePixels(*drawing);
    int dark = 0;
    int white = 0;
    bool grey = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const BYTE* pixel = pixels + std::size_t(y) * PackedRowBytes(width) + x * 3;
            grey = grey && pixel[0] == pixel[1] && pixel[1] == pixel[2];
            if (pixel[0] < 128) ++dark;
            if (pixel[0] == 255) ++white;
        }
    EXPECT_TRUE(grey);
    EXPECT_GT(dark, 100) << "the stone's edges";
    EXPECT_GT(white, width * height / 2);
    EXPECT_EQ(m_view->GetViewMode(), 1) << "the view's own mode comes back";
}

TEST(LineSmoothing, PixelsBesideLinesTurnGrey)
{
    // 3 × 2: a black pixel at the bottom left, white elsewhere; rows of 12 bytes.
    std::vector<BYTE> pixels(12 * 2, 255);
    pixels[0] = pixels[1] = pixels[2] = 0;
    CModelerView::SmoothLineImage(pixels.data(), 3, 2);
    const auto grey = [&](int x, int y) { return pixels[std::size_t(y) * 12 + x * 3]; };
    EXPECT_EQ(grey(0, 0), 0) << "lines stay";
    EXPECT_EQ(grey(1, 0), (4 * 255 + 510) / 7) << "five neighbours, one black";
    EXPECT_EQ(grey(2, 0), 255) << "three white neighbours";
    EXPECT_EQ(grey(0, 1), (2 * 255 + 510) / 5);
    std::vector<BYTE> single = {200, 200, 200, 0};
    CModelerView::SmoothLineImage(single.data(), 1, 1);
    EXPECT_EQ(single[0], 200) << "no neighbours: unchanged";
}

TEST_F(ViewOutput, APrintedImageFillsThePageAcrossAndIsCentred)
{
    CGLViewport* viewport = m_view->GetViewport();
    viewport->Resize(200, 100);
    viewport->m_backgroundColor = CColor(0, 0, 255, 255);
    CPrintInfo info;
    info.m_bDirect = TRUE;
    ASSERT_TRUE(m_view->OnPreparePrinting(&info));
    EXPECT_EQ(info.GetMaxPage(), 1u);
    EXPECT_EQ(info.m_pPD->m_dwFlags & PD_SHOWHELP, 0u);
    CDC page;
    ASSERT_TRUE(page.CreatePrinterDC(1000, 2000, 300));
    m_view->OnBeginPrinting(&page, &info);
    m_view->OnPrint(&page, &info);
    m_view->OnEndPrinting(&page, &info);
    // Scaled by 5 to 1000 × 500, from y = 750 to 1250.
    struct Case {
        int x;
        int y;
        bool image;
    };
    for (const Case& c : {Case{500, 745, false}, Case{500, 755, true}, Case{2, 1000, true}, Case{997, 1000, true},
                          Case{500, 1245, true}, Case{500, 1255, false}}) {
        const COLORREF pixel = page.GetPixel(c.x, c.y);
        EXPECT_EQ(pixel != RGB(255, 255, 255), c.image) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(m_view->IsInPrintPreview());
}

TEST_F(ViewOutput, PrintingWritesOnePageOrNothingWhenTheDialogIsCancelled)
{
    const std::string pdf = PathOf("view.pdf");
    AfxSetPrintOutputFile(pdf.c_str());
    m_view->PrintView();
    AfxSetPrintOutputFile(nullptr);
    const std::vector<BYTE> bytes = ReadFileBytes(pdf);
    ASSERT_GT(bytes.size(), 100u);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.compare(0, 5, "%PDF-"), 0);
    std::size_t pages = 0;
    for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos; at = text.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(m_view->GetViewport()->m_bPrinting, 0);

    CDialogResponder responder;
    responder.Then(IDD_PRINT_SETUP, [](CDialogDriver& driver) { driver.Click(IDCANCEL); });
    m_view->PrintView();
    EXPECT_EQ(m_view->GetViewport()->m_bPrinting, 0) << "a cancelled print leaves the switch clear";
    EXPECT_FALSE(m_view->IsInPrintPreview());
}

TEST_F(ViewOutput, A3DTextWithoutTheStrokeFontShowsItsLettersInTheView)
{
    // The bitmap font of the document's shared lists: the axis letters and the dimension values fall back on it.
    CGLViewport* viewport = m_view->GetViewport();
    viewport->m_backgroundColor = CColor(0, 0, 0, 255);
    CText text;
    text.text = "XYZ";
    text.useStrokeFont = 0;
    text.position = viewport->GetCameraTarget();
    int lit = 0;
    ASSERT_TRUE(viewport->BeginFrame());
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor3f(1.0f, 1.0f, 1.0f);
    text.Draw(viewport);
    glFinish();
    int width = 0, height = 0;
    viewport->GetSize(width, height);
    std::vector<unsigned char> rgba(std::size_t(width) * std::size_t(height) * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    viewport->EndFrame();
    for (std::size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] > 128 ? 1 : 0;
    EXPECT_GT(lit, 10) << "the letters' pixels";
}

TEST_F(ViewOutput, WhileThePrintDialogIsOpenTheViewShowsItsOwnPaints)
{
    const RedPrintBackground red;
    CGLViewport* viewport = m_view->GetViewport();
    viewport->m_backgroundColor = CColor(0, 0, 255, 255);
    int width = 0;
    int height = 0;
    ASSERT_FALSE(GrabView(m_view, width, height).empty());

    // The dialog's window lies over the view; what it uncovers (a menu closed, the dialog moved) is
    // painted again, in the screen's colours.
    std::vector<COLORREF> shown;
    CDialogResponder responder;
    responder.Then(IDD_PRINT_SETUP, [&](CDialogDriver& driver) {
        EXPECT_EQ(viewport->m_bPrinting, 1);
        viewport->m_backgroundColor = CColor(0, 255, 0, 255);
        m_view->Invalidate();
        shown = GrabView(m_view, width, height);
        EXPECT_EQ(viewport->m_bPrinting, 1);
        driver.Click(IDCANCEL);
    });
    m_view->PrintView();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[std::size_t(width) + 1], RGB(0, 255, 0));
}

TEST_F(ViewOutput, WhileThePreviewIsOpenThePagesKeepThePrintBackgroundAndTheViewItsOwn)
{
    const RedPrintBackground red;
    CGLViewport* viewport = m_view->GetViewport();
    viewport->Resize(200, 100);
    viewport->m_backgroundColor = CColor(0, 0, 255, 255);
    AfxSetPrintOutputFile(PathOf("preview.pdf").c_str());
    m_view->PreviewView();
    ASSERT_TRUE(m_view->IsInPrintPreview());

    CPrintInfo info;
    CDC page;
    ASSERT_TRUE(page.CreatePrinterDC(1000, 2000, 300));
    m_view->OnPrint(&page, &info);
    EXPECT_EQ(page.GetPixel(500, 1000), RGB(255, 0, 0)) << "the page shows the print background";
    // A paint of the view in the meantime is swapped onto the window, in the screen's background.
    EXPECT_EQ(viewport->m_bPrinting, 0);
    std::shared_ptr<const PackedImage> shown = m_view->CaptureImage(FALSE);
    const BYTE* corner = PackedImagePixels(*shown);
    EXPECT_EQ(corner[0], 255) << "blue";
    EXPECT_EQ(corner[2], 0) << "red";

    ASSERT_TRUE(AfxEndPrintPreview(m_view));
    AfxPumpMessage();
    AfxSetPrintOutputFile(nullptr);
}

TEST_F(ViewOutput, TheSplitGivesFourViewsAndMergesBackToTheFreeView)
{
    ASSERT_GT(AddStone(0), 0);
    auto* frame = dynamic_cast<CChildFrame*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    CSplitterWnd& splitter = frame->m_wndSplitter;
    m_view->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    AfxPumpMessage();
    ASSERT_EQ(splitter.GetRowCount(), 2);
    ASSERT_EQ(splitter.GetColumnCount(), 2);
    struct Pane {
        int row;
        int column;
        int kind;
    };
    for (const Pane& pane : {Pane{0, 0, 1}, Pane{1, 0, 3}, Pane{1, 1, 2}, Pane{0, 1, 0}}) {
        auto* view = dynamic_cast<CModelerView*>(splitter.GetPane(pane.row, pane.column));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetStandardView(), pane.kind) << pane.row << pane.column;
        EXPECT_EQ(view->GetCamera().zoom, 1.0) << "fitted";
    }
    int row = -1;
    int column = -1;
    splitter.GetActivePane(&row, &column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);

    auto* active = dynamic_cast<CModelerView*>(splitter.GetPane(0, 1));
    active->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    AfxPumpMessage();
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    auto* remaining = dynamic_cast<CModelerView*>(splitter.GetPane(0, 0));
    ASSERT_NE(remaining, nullptr);
    EXPECT_EQ(remaining->GetStandardView(), 0);
    EXPECT_EQ(remaining->GetCamera().zoom, 1.0);
}

std::vector<BYTE> LayerBytes(int number)
{
    CLayer layer;
    layer.number = number;
    return LayerBytes(layer, 1);
}

// The pick mode decides what the dropped layer goes to: the stone (bodies) or its shell (shells).
TEST_F(ViewOutput, ALayerDroppedOnAStoneMovesThePickedElementToIt)
{
    const int stone = AddStone(0);
    ASSERT_GT(stone, 0);
    m_view->FitToModel();
    m_view->Redraw();
    const CPoint centre = m_view->GetViewport()->ModelToScreen(CCoord(0, 0, 450));
    CDisplayList* list = m_document->GetDisplayList();
    const CId body(2, 0, stone, 0, 0);
    const CId shell(35, 0, stone, 1, 0);
    const auto layerOf = [&](const CId& id) { return list->FindElementById(id)->GetLayer(); };
    const int before = layerOf(body);
    ASSERT_NE(before, 7);
    const int mode = m_app->GetPickMode();

    // Data that are no layer are not taken.
    COleDataObject garbled;
    garbled.SetData(LayerFormat(), {0xFF, 0xFF});
    EXPECT_NE(m_view->OnDragEnter(&garbled, 0, centre), DROPEFFECT_NONE);
    EXPECT_TRUE(m_view->OnDrop(&garbled, DROPEFFECT_COPY, centre));
    EXPECT_EQ(layerOf(body), before);

    m_app->SetPickModeBits(1);
    COleDataObject layer;
    layer.SetData(LayerFormat(), LayerBytes(7));
    EXPECT_NE(m_view->OnDragEnter(&layer, 0, centre), DROPEFFECT_NONE);
    EXPECT_NE(m_view->OnDragOver(&layer, 0, centre), DROPEFFECT_NONE);
    EXPECT_NE(list->FindElementById(body)->state & STATE_SELECT, 0) << "the stone under the cursor is highlighted";
    EXPECT_TRUE(m_view->OnDrop(&layer, DROPEFFECT_COPY, centre));
    EXPECT_EQ(layerOf(body), 7);
    EXPECT_EQ(list->FindElementById(body)->state & STATE_SELECT, 0);

    // Nothing under the cursor: nothing changes, whatever the drop before picked.
    layer.SetData(LayerFormat(), LayerBytes(3));
    EXPECT_TRUE(m_view->OnDrop(&layer, DROPEFFECT_COPY, CPoint(1, 1)));
    EXPECT_EQ(layerOf(body), 7);

    m_app->SetPickModeBits(2);
    const int shellBefore = layerOf(shell);
    layer.SetData(LayerFormat(), LayerBytes(4));
    EXPECT_NE(m_view->OnDragEnter(&layer, 0, centre), DROPEFFECT_NONE);
    EXPECT_TRUE(m_view->OnDrop(&layer, DROPEFFECT_COPY, centre));
    EXPECT_NE(shellBefore, 4);
    EXPECT_EQ(layerOf(shell), 4) << "the shell takes the layer";
    EXPECT_EQ(layerOf(body), 7) << "and the stone keeps its own";
    EXPECT_TRUE(m_messages.Texts().empty());
    m_app->SetPickModeBits(mode);
}

}  // namespace

// A paint after an edit draws only the part of the picture the edit reaches and keeps the rest of the frame
// before: the picture is the one a whole frame draws.
TEST_F(ViewOutput, APaintAfterAnEditDrawsOnlyItsPartAsAWholeFrameWould)
{
    // Each stone's frame is placed from the one before: the stones stand at x -900, 0 and 900.
    std::vector<int> stones;
    for (double x : {-900.0, 900.0, 900.0}) stones.push_back(AddStone(x));
    ASSERT_EQ(std::count(stones.begin(), stones.end(), 0), 0);
    // A hole from front to back through the stone at x on a frame of its tool's, which goes with the tool; the
    // current frame is the first one afterwards.
    const auto cutHole = [&](int stone, double x, double z) {
        return m_document->ExecuteCommand(
                   FormatString("#h{Plane[[%f,-300,%f],[0,1,0],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm; "
                                "#c{Coord[0,0,0]} #r{80} #l{2000} #j{4} $Cylind;",
                                x, z),
                   1, 0) &&
               m_document->ExecuteCommand(
                   FormatString("#B{BID[%d]} #B{BID[%d]} $differ2 $pop;", stone, rbBCurrent()), 1, 0);
    };
    // The frame of the last stone is current until a first cut; the cuts after it are placed on the first frame.
    // The view shows the first stone.
    ASSERT_TRUE(cutHole(stones[0], -1800, 450));
    const struct {
        const char* what;
        unsigned mode;   // the view command
        double x, z;
    } cuts[] = {
        {"lines", ID_VIEW_WIREFRAME, -1080, 450},
        {"shaded", ID_VIEW_SHADED, -720, 450},
        {"shaded with edges", ID_VIEW_SHADED_WITH_EDGES, -900, 700},
    };
    int width = 0, height = 0;
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.what);
        m_app->m_pMainWnd->SendMessage(WM_COMMAND, cut.mode);
        m_view->RedrawNow();
        const std::vector<COLORREF> before = GrabView(m_view, width, height);
        ASSERT_TRUE(cutHole(stones[0], cut.x, cut.z));
        const int parts = m_view->GetPartFrameCount();
        m_view->RedrawNow();
        const std::vector<COLORREF> edited = GrabView(m_view, width, height);
        EXPECT_EQ(m_view->GetPartFrameCount(), parts + 1) << "only the edit's part drawn";
        EXPECT_GT(std::inner_product(before.begin(), before.end(), edited.begin(), 0, std::plus<>(),
                                     std::not_equal_to<>()),
                  100)
            << "the hole shows";
        // The display lists forget the frame before, so the next paint is a whole frame.
        m_document->GetDisplayList()->ForgetView(m_view->GetViewport());
        m_document->GetOtherDisplayList()->ForgetView(m_view->GetViewport());
        m_view->RedrawNow();
        EXPECT_EQ(GrabView(m_view, width, height), edited);
        EXPECT_EQ(m_view->GetPartFrameCount(), parts + 1);
        // A paint with nothing changed shows the frame before as it stands.
        m_view->RedrawNow();
        EXPECT_EQ(GrabView(m_view, width, height), edited);
        EXPECT_EQ(m_view->GetPartFrameCount(), parts + 2);
    }
}
