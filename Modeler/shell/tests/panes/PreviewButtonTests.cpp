// The file dialogs' picture button: a picture scaled once to the button or kept and stretched at paint, centred
// when smaller, framed or not, and packed blocks whose headers name pixels beyond their bytes refused.
#include "AppFixture.h"
#include "Dialog.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "shell/PackedImage.h"
#include "shell/PreviewButton.h"
#include "ResourceIds.h"

#include <cstring>
#include <filesystem>

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A null bitmap gives 0 × 0, because info starts zeroed. A failed load therefore shows up as a
// size mismatch in the caller's check.
SIZE SizeOf(const CBitmap* bitmap)
{
    BITMAP info{};
    if (bitmap) bitmap->GetBitmap(&info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// width × height rows, bottom row first: the left half red, the right half blue.
std::vector<BYTE> HalvesRows(int width, int height)
{
    // The rows start as zeroes, so one byte written per pixel is enough: the other two channels
    // and any row padding stay 0.
    std::vector<BYTE> rows(PackedRowBytes(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* at = rows.data() + PackedRowBytes(width) * std::size_t(y) + std::size_t(x) * 3;
            // Pixel bytes run blue, green, red, so index 2 is red and index 0 is blue. For width
            // 40, x 0 to 19 become red and 20 to 39 blue.
            at[x < width / 2 ? 2 : 0] = 200;
        }
    return rows;
}

// Gives each test a live 96 × 96 button in a frame window and a 200 × 100 picture file in the
// temporary directory. Tests load the button, call Paint, then read single pixels from the DC they
// passed in. The frame is not deleted here: DestroyWindow is its release, as usual for an MFC
// frame window.
class PreviewButtonTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "preview", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        // 10 to 106 makes the button 96 × 96, the same size as the picture that Paint draws on, so
        // pixel positions in the tests are button positions.
        ASSERT_TRUE(AfxCreateControl(m_button, "BUTTON", "BitmapButton", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                     RECT{10, 10, 106, 106}, m_frame, 1000));
        // The process id keeps test processes running side by side from sharing a file. Tests
        // within one process reuse the name, which TearDown frees.
        m_file = (std::filesystem::temp_directory_path() / ("preview-button-" + std::to_string(::getpid()) + ".bmp"))
                     .string();
        CImageBitmap file;
        ASSERT_TRUE(file.SetDib(200, 100, HalvesRows(200, 100)));
        ASSERT_TRUE(file.SaveBmp(m_file.c_str()));
    }
    void TearDown() override
    {
        std::filesystem::remove(m_file);
        m_frame->DestroyWindow();
        AppFixture::TearDown();
    }
    // The button painted on a white 96 × 96 picture.
    static void Paint(CDC& dc, CPreviewButton& button)
    {
        // DrawItem is called directly with a hand-made structure, so a button without a window can
        // be painted too. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(dc.CreateMemoryDC(96, 96));
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_BUTTON;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = RECT{0, 0, 96, 96};
        button.DrawItem(&draw);
    }
    void Paint(CDC& dc) { Paint(dc, m_button); }

    CFrameWnd* m_frame = nullptr;
    CPreviewButton m_button;
    std::string m_file;
};

}  // namespace

TEST_F(PreviewButtonTest, AFileIsScaledOnceToTheButtonOrKeptAndStretchedAtPaint)
{
    struct Case {
        BOOL stretch;
        SIZE held;
    };
    for (const Case& c : {Case{FALSE, SIZE{96, 96}}, Case{TRUE, SIZE{200, 100}}}) {
        m_button.m_bDrawFrame = FALSE;
        // The flag has to be set before the file is loaded, since loading decides whether the
        // picture is scaled at once (96 × 96 held) or kept whole (200 × 100 held).
        m_button.m_bStretch = c.stretch;
        EXPECT_TRUE(m_button.SetBitmapFile(m_file.c_str()));
        EXPECT_EQ(SizeOf(m_button.GetBitmap()).cx, c.held.cx) << c.stretch;
        EXPECT_EQ(SizeOf(m_button.GetBitmap()).cy, c.held.cy) << c.stretch;
        // Either way the whole button shows the picture: red left, blue right, top to bottom.
        CDC dc;
        Paint(dc);
        // Columns 4 and 91 mirror each other and lie far from the seam at 48, where scaling may
        // blend the colours. Rows 0 and 95 would be white if the 2:1 picture kept its proportions.
        for (int y : {0, 48, 95}) {
            EXPECT_EQ(dc.GetPixel(4, y), kRed) << c.stretch << " row " << y;
            EXPECT_EQ(dc.GetPixel(91, y), kBlue) << c.stretch << " row " << y;
        }
    }
}

TEST_F(PreviewButtonTest, UnscaledPicturesAreCentredAndTheFrameIsDrawnWhenAsked)
{
    // A 40 × 20 picture on a button without a window, which has no size to scale it to.
    const std::vector<BYTE> rows = HalvesRows(40, 20);
    PackedImage image = MakePackedImage(40, 20);
    // Guards the copy below: 40 pixels of 3 bytes make 120 bytes a row, 2400 for 20 rows.
    ASSERT_EQ(PackedImagePixelBytes(image), rows.size());
    std::memcpy(PackedImagePixels(image), rows.data(), rows.size());
    CPreviewButton loose;
    loose.m_bDrawFrame = FALSE;
    // The block's pixels lie 4 bytes after the headers: its field names 58.
    image[10] = 58;
    // The named offset counts here: 58 is the 14-byte file header, the 40-byte info header and the
    // 4 bytes after them.
    ASSERT_TRUE(loose.SetPackedBmp(image.data(), image.size()));
    EXPECT_EQ(SizeOf(loose.GetBitmap()).cx, 40);
    CDC dc;
    Paint(dc, loose);
    // Centred: x 28 to 67, y 38 to 57.
    EXPECT_EQ(dc.GetPixel(27, 48), kWhite);
    // (96 − 40) / 2 = 28 columns and (96 − 20) / 2 = 38 rows stay free on each side. Each edge is
    // probed by two neighbouring pixels, so a shift of a single pixel fails.
    EXPECT_EQ(dc.GetPixel(28, 48), kRed);
    EXPECT_EQ(dc.GetPixel(67, 48), kBlue);
    EXPECT_EQ(dc.GetPixel(68, 48), kWhite);
    EXPECT_EQ(dc.GetPixel(48, 37), kWhite);
    EXPECT_EQ(dc.GetPixel(30, 38), kRed);
    EXPECT_EQ(dc.GetPixel(30, 57), kRed);
    EXPECT_EQ(dc.GetPixel(30, 58), kWhite);

    // The framed button: black outside, its picture inside the frame.
    EXPECT_TRUE(m_button.SetBitmapFile(m_file.c_str()));
    CDC framed;
    // m_bDrawFrame was not touched on this button, so the frame is also checked as the default.
    Paint(framed);
    EXPECT_EQ(framed.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(framed.GetPixel(95, 50), RGB(0, 0, 0));
    EXPECT_EQ(framed.GetPixel(1, 1), kWhite);
    EXPECT_EQ(framed.GetPixel(10, 50), kRed);
}

TEST_F(PreviewButtonTest, APackedImageShowsTheRowsAfterItsSlotWhateverOffsetItNamesAndStaysUntouched)
{
    const std::vector<BYTE> rows = HalvesRows(40, 20);
    struct Case {
        const char* what;
        DWORD offsetField;
        std::size_t cut;   // bytes taken off the block's end
        bool held;
    };
    const Case cases[] = {
        {"the headers' end named", 54, 0, true},
        {"the slot's end named", 58, 0, true},
        {"an offset past the end named", 0xFFFFFFF0u, 0, true},
        {"the last row cut by a byte", 54, 1, false},
    };
    for (const Case& c : cases) {
        PackedImage image = MakePackedImage(40, 20, c.offsetField);
        std::memcpy(PackedImagePixels(image), rows.data(), rows.size());
        // The cut comes after the pixels are copied, because the copy needs the full block; the
        // reference copy is taken after the cut.
        image.resize(image.size() - c.cut);
        const PackedImage given = image;
        CPreviewButton loose;
        loose.m_bDrawFrame = FALSE;
        EXPECT_EQ(loose.SetPackedImage(image) != FALSE, c.held) << c.what;
        EXPECT_EQ(image, given) << c.what << ": the caller's bytes stay";
        if (!c.held) {
            EXPECT_EQ(loose.GetBitmap(), nullptr) << c.what;
            continue;
        }
        CDC dc;
        Paint(dc, loose);
        EXPECT_EQ(dc.GetPixel(28, 48), kRed) << c.what;
        EXPECT_EQ(dc.GetPixel(67, 48), kBlue) << c.what;
    }
}

TEST_F(PreviewButtonTest, WhatGivesNoPictureLeavesTheButtonEmpty)
{
    PackedImage good = MakePackedImage(8, 8);
    const auto withField = [&](std::size_t at, DWORD value) {
        PackedImage block = good;
        // Writes the value low byte first, as BMP headers store it: 1000000 becomes 40 42 0F 00 in
        // hex. Each call changes its own copy of the good block.
        for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = BYTE(value >> (8 * i));
        return block;
    };
    const std::size_t pixelBytes = PackedImagePixelBytes(good);
    struct Case {
        const char* what;
        PackedImage block;
        BOOL held;
    };
    // An 8 × 8 picture has 24-byte rows, 192 bytes in all, so nine rows would need 216. An offset
    // of 0xFFFFFFF0 also catches a 32-bit sum that wraps: adding 192 gives 176, which looks as if
    // it fits.
    const Case cases[] = {
        {"a whole block", good, TRUE},
        {"pixels ending at the block's end", withField(10, DWORD(good.size() - pixelBytes)), TRUE},
        {"pixels one byte past the end", withField(10, DWORD(good.size() - pixelBytes + 1)), FALSE},
        {"an offset past the end", withField(10, 0xFFFFFFF0u), FALSE},
        {"an offset inside the headers", withField(10, 20), FALSE},
        {"more rows than bytes", withField(22, 9), FALSE},
        {"a width of a million", withField(18, 1000000), FALSE},
        {"no width", withField(18, 0), FALSE},
        {"8 bits a pixel", [&] { PackedImage b = good; b[28] = 8; return b; }(), FALSE},
        {"no BM", [&] { PackedImage b = good; b[0] = 'X'; return b; }(), FALSE},
        {"headers cut short", PackedImage(good.begin(), good.begin() + 50), FALSE},
    };
    m_button.m_bStretch = FALSE;
    // One button goes through all cases, so the first refusal, coming after two pictures that were
    // held, also shows that a failed load drops the earlier picture.
    for (const Case& c : cases) {
        EXPECT_EQ(m_button.SetPackedBmp(c.block.data(), c.block.size()), c.held) << c.what;
        EXPECT_EQ(m_button.GetBitmap() != nullptr, bool(c.held)) << c.what;
    }

    // A bitmap id the resources lack empties the button and says 0, unless it stretches.
    EXPECT_TRUE(m_button.SetBitmap(IDB_NO_PREVIEW));
    EXPECT_EQ(SizeOf(m_button.GetBitmap()).cx, 96);
    EXPECT_EQ(m_button.SetBitmap(0x1F00D), 0);   // no such id in its low 16 bits
    EXPECT_EQ(m_button.GetBitmap(), nullptr);
    EXPECT_EQ(m_button.SetBitmapFile("/no/such/file.bmp"), 0);
    m_button.m_bStretch = TRUE;
    // With stretching on, the result is 1 although nothing is held, so only GetBitmap tells
    // whether there is a picture.
    EXPECT_EQ(m_button.SetBitmap(0x1F00D), 1);
    EXPECT_EQ(m_button.GetBitmap(), nullptr);
}
