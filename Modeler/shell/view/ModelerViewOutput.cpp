// CModelerView: printing and print preview of the view's picture, and the picture captured as a
// packed image, plain or as a line drawing.
#include "shell/ModelerView.h"

#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "LwRender/LwRender.h"
#include "Printing.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <vector>

namespace {

// Display modes that CaptureLineImage hands to the viewport: line drawing for its first pass,
// shaded for its second.
constexpr int kLineDrawingMode = 1;
constexpr int kShadedMode = 4;
// With this sensitivity the line drawing is the first pass alone.
constexpr int kFirstPassOnly = 3;

}  // namespace

// ---- Printing -------------------------------------------------------------------------------------------------

void CModelerView::TakePrintSettings()
{
    // The viewport's printing switch and its background and grid switches for printing.
    const CSystemSettings& settings = g_cSystemSettings;
    m_pViewport->m_bPrintWithBackground = settings.m_bPrintBackground;
    m_pViewport->m_printBackgroundColor.FromColorRef(settings.m_crPrintBackground);
    m_pViewport->m_bPrintGrid = settings.m_bPrintGrid;
    m_pViewport->m_bPrinting = 1;
}

void CModelerView::PrintView()
{
    // CView::OnFilePrint runs the whole job before it returns, so the viewport must hold the print
    // settings beforehand.
    TakePrintSettings();
    CView::OnFilePrint();
}

void CModelerView::PreviewView()
{
    TakePrintSettings();
    CView::OnFilePrintPreview();
}

// The job has one page. If preparation fails, the framework ends the job without calling
// OnBeginPrinting or OnEndPrinting, so both printing flags are taken back here.
BOOL CModelerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->m_pPD->m_dwFlags &= ~PD_SHOWHELP;
    // The view's own flag is set for a preview alone; the viewport's flag, set by
    // TakePrintSettings, covers both printing and preview.
    m_bPrinting = pInfo->m_bPreview;
    const BOOL prepared = DoPreparePrinting(pInfo);
    if (!prepared) {
        m_pViewport->m_bPrinting = 0;
        m_bPrinting = FALSE;
    }
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    pInfo->m_nNumPreviewPages = 1;
    return prepared;
}

void CModelerView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    // The capture has to come before the viewport's flag is cleared below, as it is meant to be
    // drawn with the print background and grid. It is not kept as the view's picture, only held
    // for this job.
    m_pPrintImage = CaptureImage(FALSE);
    // The pages draw the kept picture: while a preview stays open the view paints itself as on screen (and
    // shows what it paints) again.
    m_pViewport->m_bPrinting = 0;
}

void CModelerView::OnPrint(CDC* pDC, CPrintInfo*)
{
    DrawPrintImage(pDC);
}

// Draws the held picture as large as the page allows without distortion, centred. Without a
// picture the page stays blank.
void CModelerView::DrawPrintImage(CDC* pDC)
{
    if (!m_pPrintImage) return;
    const PackedImage& image = *m_pPrintImage;
    const int width = PackedImageWidth(image);
    const int height = PackedImageHeight(image);
    const int pageWidth = pDC->GetDeviceCaps(HORZRES);
    const int pageHeight = pDC->GetDeviceCaps(VERTRES);
    if (width <= 0 || height <= 0) return;
    // The smaller ratio wins, so that both sides fit. An 800 by 600 picture on a page of 4800 by
    // 6600 gives min(6, 11) = 6, hence 4800 by 3600, starting at 0 across and (6600 - 3600) / 2 =
    // 1500 down.
    const double scale = std::min(double(pageWidth) / width, double(pageHeight) / height);
    const int scaledWidth = int(width * scale);
    const int scaledHeight = int(height * scale);
    pDC->SetStretchBltMode(COLORONCOLOR);
    const BITMAPINFO info = PackedImageInfo(image);
    pDC->StretchDIBits((pageWidth - scaledWidth) / 2, (pageHeight - scaledHeight) / 2, scaledWidth, scaledHeight, 0, 0,
                       width, height, PackedImagePixels(image), &info, DIB_RGB_COLORS, SRCCOPY);
}

void CModelerView::OnEndPrinting(CDC*, CPrintInfo*)
{
    // The picture lives from OnBeginPrinting to here, so all pages and preview repaints draw the
    // same one.
    m_pPrintImage.reset();
    m_pViewport->m_bPrinting = 0;
    m_bPrinting = FALSE;
}

// ---- Pictures -------------------------------------------------------------------------------------------------

std::shared_ptr<const PackedImage> CModelerView::RenderedImage() const
{
    int bufferWidth = 0;
    int bufferHeight = 0;
    m_pLwRender->GetBufferSize(bufferWidth, bufferHeight);
    int width = 0;
    int height = 0;
    m_pLwRender->GetImageSize(width, height);
    // The buffer may be narrower than the image, and then only the columns it holds are copied. A
    // different height gives null, and CaptureImage goes on to draw the model instead.
    width = std::min(width, bufferWidth);
    if (width <= 0 || height <= 0 || height != bufferHeight) return nullptr;
    auto image = std::make_shared<PackedImage>(MakePackedImage(width, height));
    BYTE* pixels = PackedImagePixels(*image);
    const std::size_t stride = PackedRowBytes(width);
    // Both are bottom-up; the buffer holds red, green, blue.
    for (int y = 0; y < height; ++y) {
        const BYTE* source = m_pLwRender->GetImageRow(y);
        BYTE* target = pixels + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            // A 24-bit Windows bitmap stores blue first, so red and blue change places and green
            // stays.
            target[x * 3] = source[x * 3 + 2];
            target[x * 3 + 1] = source[x * 3 + 1];
            target[x * 3 + 2] = source[x * 3];
        }
    }
    return image;
}

// One options object serves all views: what a caller changes through the reference holds for later
// captures too.
ImageCaptureOptions& CModelerView::CaptureOptions()
{
    static ImageCaptureOptions options;
    return options;
}

// Darkens the picture where the depth steps. It reads the depth of the model as just drawn, so it
// has to be called inside the DrawModel callback, after ReadImage has filled the pixels.
void CModelerView::ApplyCaptureOutline(BYTE* pixels, int width, int height)
{
    constexpr int kNoOutlineStyle = 3;
    const ImageCaptureOptions& options = CaptureOptions();
    if (!options.option1 || options.style < 0 || options.style >= kNoOutlineStyle || width <= 0 || height <= 0) return;
    const std::size_t rowBytes = PackedRowBytes(width);
    // Starts white, which means no edge; the size matches the packed picture row for row, padding
    // included.
    std::vector<BYTE> edges(rowBytes * std::size_t(height), 255);
    m_pViewport->ReadDepthEdges(edges.data(), options.style, TRUE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * rowBytes + std::size_t(x) * 3;
            // One zero channel is enough to make the pixel an edge.
            if (edges[at] && edges[at + 1] && edges[at + 2]) continue;
            // With option2 the picture shows through at half brightness, so 200 becomes 100;
            // without it the edge is black.
            for (std::size_t c = at; c < at + 3; ++c) pixels[c] = options.option2 ? BYTE(pixels[c] / 2) : BYTE(0);
        }
}

// In image mode the kept picture comes first, then the renderer's, and the viewport is drawn only
// when neither exists. Outside image mode the model is drawn anew on each call. With keep set the
// result replaces m_pKeptImage.
std::shared_ptr<const PackedImage> CModelerView::CaptureImage(BOOL keep)
{
    if (m_pViewport->IsImageMode()) {
        if (m_pKeptImage) return m_pKeptImage;
        if (auto rendered = RenderedImage()) {
            if (keep) m_pKeptImage = rendered;
            return rendered;
        }
    }
    int width = 0;
    int height = 0;
    m_pViewport->GetSize(width, height);
    auto image = std::make_shared<PackedImage>(MakePackedImage(width, height));
    DrawModel([&] {
        m_pViewport->ReadImage(PackedImagePixels(*image));
        ApplyCaptureOutline(PackedImagePixels(*image), width, height);
    });
    if (keep) m_pKeptImage = image;
    return image;
}

std::shared_ptr<const PackedImage> CModelerView::CaptureImageTwiceSize()
{
    // The rendered picture has a size of its own, so in image mode it is returned as it is, not
    // doubled.
    if (m_pViewport->IsImageMode()) return CaptureImage(FALSE);
    int width = 0;
    int height = 0;
    m_pViewport->GetSize(width, height);
    // BeginMemorySurface is tried last, so each early return happens with no surface open and
    // needs no EndMemorySurface. A view of 800 by 600 asks for 1600 by 1200.
    if (width <= 0 || height <= 0 || !m_pViewport->BeginMemorySurface(2 * width, 2 * height)) return nullptr;
    auto image = std::make_shared<PackedImage>(MakePackedImage(2 * width, 2 * height));
    const BOOL drawn = DrawModel([&] {
        // The pixels must be read here, while the memory surface is still the one drawn on.
        m_pViewport->ReadImage(PackedImagePixels(*image));
        ApplyCaptureOutline(PackedImagePixels(*image), 2 * width, 2 * height);
    });
    m_pViewport->EndMemorySurface();
    return drawn ? image : nullptr;
}

// Draws the model up to twice with changed viewport settings and combines the results. There is no
// return between saving the settings and restoring them; one added there would leave the view in
// line drawing mode.
std::shared_ptr<const PackedImage> CModelerView::CaptureLineImage(BOOL keep)
{
    if (m_pViewport->IsImageMode() && m_pKeptImage) return m_pKeptImage;
    const CSystemSettings& settings = g_cSystemSettings;
    int width = 0;
    int height = 0;
    m_pViewport->GetSize(width, height);
    auto image = std::make_shared<PackedImage>(MakePackedImage(width, height));
    BYTE* pixels = PackedImagePixels(*image);
    const std::size_t bytes = PackedImagePixelBytes(*image);

    const int savedMode = m_pViewport->GetDisplayMode();
    const int savedOption = m_pViewport->GetOption(1);
    const int savedBlend = m_pViewport->m_bBlend;
    const int savedWhite = m_pViewport->m_bWhiteBackground;
    // First pass: white faces with black edges, hidden edges covered.
    m_pViewport->m_bWhiteBackground = 1;
    m_pViewport->m_bLineImage = 1;
    m_pViewport->SetDisplayMode(kLineDrawingMode);
    m_pViewport->SetOption(1, 1);
    DrawModel([&] { m_pViewport->ReadImage(pixels); });
    // Second pass: the outlines where the depth steps.
    if (settings.m_nHwSensitivity != kFirstPassOnly) {
        // White leaves the first pass unchanged in the AND below, so places without a depth step
        // keep what they had.
        std::vector<BYTE> edges(bytes, 255);
        m_pViewport->SetDisplayMode(kShadedMode);
        m_pViewport->m_bBlend = 0;
        RefreshCamera();
        DrawModel([&] {
            m_pViewport->ReadDepthEdges(edges.data(), settings.m_nHwSensitivity, settings.m_bHwThinning);
        });
        // Black in either pass gives black: 255 & 0 = 0, while 255 & 255 stays white.
        for (std::size_t i = 0; i < bytes; ++i) pixels[i] &= edges[i];
    }
    // Smoothing comes after the passes are combined, so that the depth outlines are softened as
    // well.
    if (settings.m_bHwAntialias) SmoothLineImage(pixels, width, height);
    if (keep) m_pKeptImage = image;
    m_pViewport->m_bLineImage = 0;
    m_pViewport->m_bWhiteBackground = savedWhite;
    m_pViewport->m_bBlend = savedBlend;
    m_pViewport->SetDisplayMode(savedMode);
    m_pViewport->SetOption(1, savedOption);
    RefreshCamera();
    return image;
}

// Softens lines by greying the pixels around them; black pixels themselves stay black. A white
// pixel with eight neighbours, one of them black, becomes (7 * 255 + 510) / 10 = 229.
void CModelerView::SmoothLineImage(BYTE* pixels, int width, int height)
{
    const std::size_t rowBytes = PackedRowBytes(width);
    // Neighbours are read from this copy; reading the picture being changed would spread the grey
    // from pixel to pixel.
    const std::vector<BYTE> source(pixels, pixels + rowBytes * std::size_t(height));
    // One channel is enough, as the line picture is black, white or grey.
    const auto blue = [&](int x, int y) { return source[std::size_t(y) * rowBytes + std::size_t(x) * 3]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (blue(x, y) == 0) continue;
            int sum = 0;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    sum += blue(nx, ny);
                    ++neighbours;
                }
            // Only a picture of a single pixel gets here without neighbours.
            if (neighbours == 0) continue;
            // The pixel itself counts twice, as white.
            const BYTE grey = BYTE((sum + 510) / (neighbours + 2));
            BYTE* pixel = pixels + std::size_t(y) * rowBytes + std::size_t(x) * 3;
            pixel[0] = pixel[1] = pixel[2] = grey;
        }
    }
}
