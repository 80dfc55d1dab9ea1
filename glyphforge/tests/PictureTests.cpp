// Picture files, the frames drawn over a picture and the image-size dialog.
#include "Controls.h"
#include "DlgFontSetup.h"
#include "FaceNameCheck.h"
#include "testing/FileSizeLimit.h"
#include "testing/IndependentReaders.h"
#include "FrameComposer.h"
#include "GlyphForgeFixture.h"
#include "GlyphForgeResource.h"
#include "ImageSizeDlg.h"
#include "PictureFiles.h"
#include "TextFrame.h"


namespace {

using PictureTest = GlyphForgeTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A vertical frame of the editor's default font at (x, y), laid out as the view lays it out.
std::unique_ptr<CTextFrame> VerticalFrame(const char* text, int x, int y)
{
    // The order of steps matters: font, layout, text and writing direction are set before
    // measuring, because the size comes from them. The 128 by 128 rectangle is provisional and
    // gives way to the measured size.
    EditorSettings settings = DefaultEditorSettings();
    StoreFaceName(settings.font.lf, CheckFaceName(settings.font.lf.lfFaceName, 1).c_str());
    auto frame = std::make_unique<CTextFrame>();
    frame->SetFrameRect(0, 0, 128, 128);
    frame->SetFontData(&settings.font);
    frame->SetTextData(&settings.text);
    frame->SetText(text);
    frame->SetTextWriting(1);
    CDC dc;
    dc.CreateMemoryDC(1, 1);
    const CSize size = frame->GetTextSize(&dc);
    // Each side is at least 16 pixels, so a text measured at 10 by 240 gives a 16 by 240 frame.
    frame->SetFrameSize(std::max<int>(size.cx, 16), std::max<int>(size.cy, 16));
    frame->SetFramePos(x, y);
    frame->UpdateChipsRect(&dc);
    return frame;
}

// Right and bottom edges are left out, as PtInRect leaves them out, so this and InkOutside split a
// picture with no gap or overlap. For a rectangle from x 100 to 150, column 149 is tested here and
// column 150 by InkOutside. One pixel that is not pure white is enough.
bool InkInside(const CImageBitmap& image, const CRect& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (PixelAt(image, x, y) != kWhite) return true;
    return false;
}

bool InkOutside(const CImageBitmap& image, const CRect& rect)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!rect.PtInRect(CPoint(x, y)) && PixelAt(image, x, y) != kWhite) return true;
    return false;
}

TEST_F(PictureTest, FramesAreDrawnIntoACopyOfThePictureOnly)
{
    const CImageBitmap picture = SolidImage(480, 480, kWhite);
    TextFrameList frames;
    frames.push_back(VerticalFrame("山田家之墓", 100, 50));
    const CRect rect = frames.front()->GetFrameRect();
    EXPECT_EQ(rect.TopLeft(), CPoint(100, 50));
    EXPECT_GE(rect.Width(), 16);
    EXPECT_GT(rect.Height(), rect.Width()) << "five characters written downwards";

    const CImageBitmap composed = ComposeFramesBitmap(picture, frames);
    ASSERT_EQ(composed.GetWidth(), 480);
    EXPECT_TRUE(InkInside(composed, rect));
    EXPECT_FALSE(InkOutside(composed, rect));
    EXPECT_FALSE(InkInside(picture, rect)) << "the picture itself is untouched";
    EXPECT_TRUE(ComposeFramesBitmap(CImageBitmap(), frames).IsEmpty());
}

TEST_F(PictureTest, SavingWritesTheKindTheExtensionNames)
{
    TextFrameList frames;
    frames.push_back(VerticalFrame("山田家之墓", 100, 50));
    const CRect rect = frames.front()->GetFrameRect();
    const CImageBitmap composed = ComposeFramesBitmap(SolidImage(480, 480, kWhite), frames);
    const struct {
        const char* name;
        SaveResult result;
        // A null magic marks a kind that must be refused; otherwise these are the two bytes the
        // file must start with.
        const char* magic;
    } cases[] = {
        {"x.bmp", SaveResult::saved, "BM"},
        {"x.BMP", SaveResult::saved, "BM"},
        {"x.JPG", SaveResult::saved, "\xFF\xD8"},
        {"x.png", SaveResult::unsupported, nullptr},
        {"x.jpeg", SaveResult::unsupported, nullptr},
        {"noext", SaveResult::unsupported, nullptr},
    };
    for (const auto& c : cases) {
        const std::string path = Path(c.name);
        EXPECT_EQ(SavePicture(composed, path.c_str()), c.result) << c.name;
        if (!c.magic) {
            EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
            continue;
        }
        EXPECT_EQ(ReadFile(path).substr(0, 2), c.magic) << c.name;
        CImageBitmap back;
        ASSERT_TRUE(back.LoadImageFile(path.c_str(), 0, 0)) << c.name;
        EXPECT_EQ(back.GetWidth(), 480);
        // Only ink is looked for, not exact pixels, since JPEG is lossy and its colours shift a
        // little.
        EXPECT_TRUE(InkInside(back, rect)) << c.name;
        // ImageMagick reads what the kind promises: 24 bits, or JPEG quality 95.
        ReaderRun seen;
        const bool bitmap = c.magic[0] == 'B';
        // %z counts bits per channel, so 24-bit pixels read as 8; %Q is asked just for JPEG, which
        // has a quality to report.
        RunReaderProgram({"identify", "-format", bitmap ? "%m %z" : "%m %z %Q", path}, seen);
        EXPECT_TRUE(seen.ran) << c.name;
        EXPECT_EQ(seen.output, bitmap ? "BMP3 8" : "JPEG 8 95") << c.name;
    }
    CImageBitmap bitmap;
    ASSERT_TRUE(LoadPicture(Path("x.bmp").c_str(), bitmap));
    EXPECT_EQ(PixelAt(bitmap, 10, 10), kWhite);
    // The folder must hold something first, or the loop below would pass without looking at a
    // single name.
    EXPECT_EQ(std::filesystem::directory_iterator(m_base) != std::filesystem::directory_iterator(), true);
    for (const auto& entry : std::filesystem::directory_iterator(m_base))
        EXPECT_NE(entry.path().filename().string().rfind(".glyphforge-", 0), 0u) << "no temporary file is left";
}

TEST_F(PictureTest, AFailedSaveLeavesTheLastSavedPicture)
{
    const std::string path = Path("kept.bmp");
    ASSERT_EQ(SavePicture(SolidImage(8, 8, RGB(255, 0, 0)), path.c_str()), SaveResult::saved);
    const std::string before = ReadFile(path);
    // The 8 by 8 picture needs 8 * 3 * 8 = 192 bytes for its pixels alone, so a save under a limit
    // of 64 cannot finish. The blue picture must then be reported as failed and the red one stay
    // byte for byte.
    WithFileSizeLimit(64, [&] {
        EXPECT_EQ(SavePicture(SolidImage(8, 8, RGB(0, 0, 255)), path.c_str()), SaveResult::failed);
    });
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(SavePicture(CImageBitmap(), Path("empty.bmp").c_str()), SaveResult::failed);
}

TEST_F(PictureTest, OnlyBitmapsAndJpegsAreOpened)
{
    ASSERT_EQ(SavePicture(SolidImage(4, 3, RGB(0, 128, 0)), Path("a.jpg").c_str()), SaveResult::saved);
    // Streaming a C string stops at the zero, so three bytes are written: the right signature with
    // no complete header behind it. The temporary stream closes at the end of the statement,
    // before LoadPicture reads the file.
    std::ofstream(Path("broken.bmp"), std::ios::binary) << "BM\x10\x00";
    const struct {
        const char* name;
        BOOL opened;
    } cases[] = {{"a.jpg", TRUE}, {"broken.bmp", FALSE}, {"a.png", FALSE}};
    for (const auto& c : cases) {
        CImageBitmap image;
        EXPECT_EQ(LoadPicture(Path(c.name).c_str(), image), c.opened) << c.name;
        if (c.opened) EXPECT_EQ(image.GetWidth(), 4);
    }
    EXPECT_EQ(CString(PictureFilter(TRUE)), "Bitmap Files (*.bmp)|*.bmp||");
    EXPECT_EQ(CString(PictureFilter(FALSE)), "Bitmap Files (*.bmp)|*.bmp|Jpeg Files (*.jpg)|*.jpg||");
}

TEST_F(PictureTest, ImageSizeDialogTakesWholePixelsWithinTheLargestSide)
{
    const struct {
        const char* width;
        bool ok;
        // Fractions are cut, not rounded: 12.7 gives 12. 32768 is still accepted, and this value
        // is compared only in rows that end with OK.
        int taken;
    } cases[] = {
        {"12.7", true, 12}, {"0", false, 0}, {"", false, 0}, {"40000", false, 0},
        {"32768", true, 32768}, {"999999999999", false, 0}, {"-5", false, 0},
    };
    for (const auto& c : cases) {
        CImageSizeDlg dialog;
        dialog.m_nWidth = 480;
        dialog.m_nHeight = 480;
        // The reply is queued before DoModal, which does not return until the dialog is closed;
        // the steps inside run while it is open.
        responder.Then(IDD_IMAGE_SIZE, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_IMAGE_WIDTH), "480.0");
            EXPECT_FALSE(d.IsEnabled(IDC_IMAGE_UNIT));
            d.Type(IDC_IMAGE_WIDTH, c.width);
            EXPECT_EQ(bool(d.IsEnabled(IDOK)), c.ok) << c.width;
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.ok ? IDOK : IDCANCEL) << c.width;
        if (c.ok) EXPECT_EQ(dialog.m_nWidth, c.taken) << c.width;
    }
}

TEST_F(PictureTest, ImageSizeDialogRefusesASideThatIsNoNumberByName)
{
    CImageSizeDlg dialog;
    responder.Then(IDD_IMAGE_SIZE, [&](CDialogDriver& d) {
        d.Type(IDC_IMAGE_WIDTH, "64px");
        // Text with a unit behind it keeps OK enabled, unlike an empty or zero width; the refusal
        // comes at the click, as a message naming the field, with the focus put back there.
        ASSERT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「幅」に数値を入力してください。"});
        EXPECT_EQ(d.FocusId(), int(IDC_IMAGE_WIDTH));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
