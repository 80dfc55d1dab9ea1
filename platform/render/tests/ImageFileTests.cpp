// Image files through the kit: renders written by every file driver and read back, pictures of every
// format read as 24-bit rows, garbled files refused, system bitmaps, and images shown in the window.
#include "KitFixture.h"

#include "DibBitmap.h"
#include "ImageCodecs.h"
#include "images/LwiFormat.h"
#include "testing/BmpBytes.h"
#include "testing/ImageMagick.h"
#include "testing/WaitingPipe.h"

#include "core/Kit.h"
#include "testing/AddressSpaceLimit.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kittest;
using bmpbytes::Bytes;
using bmpbytes::MakeBmp;

namespace {

// Shared helpers for the picture tests. They put hand-made bytes into files under the fixture's
// paths, fetch finished files back as raw bytes, and build one small scene whose pixels are known
// in advance.
class ImageFileTest : public KitTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // file is complete before the path reaches the caller. Binary mode keeps bytes equal to a
    // newline from being translated. An empty array still creates the file, at length zero, which
    // the refusal test uses.
    std::string Write(const std::string& name, const Bytes& bytes)
    {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    // A file that cannot be opened gives an empty array, because the stream iterator then equals
    // the end iterator at once.
    static Bytes Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // A white square filling the middle of a 33 x 17 view over a blue background.
    void SquareScene()
    {
        SetView(33, 17, {0, -1000, 0}, {0, 0, 0}, 1, 17);
        AddToScene(Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}), MakeMaterial(PlainColour(1, 1, 1), Matte(1, 0)),
                   nullptr, 1);
        SetLights({AmbientLight(1)});
        // A fatal assertion in a helper leaves just the helper, so a test that calls this goes on
        // even if the background was refused.
        ASSERT_EQ(LiBackgroundSet(PlainBackground(0, 0, 1)), 0);
    }
};

// Rows of 2 x 2 pixels from the top: red, green; blue, white.
const std::vector<uint8_t> kQuadRows {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

}  // namespace

// Renders one scene through four drivers and checks a pixel in the square and one in the
// background. The files stay on disk after the loop, and the alpha check below depends on the one
// written by the last case.
TEST_F(ImageFileTest, EveryFileDriverWritesTheViewSizeAndLiImageReadReadsItBack)
{
    SquareScene();
    // JPEG loses detail, so its channels may differ by up to 12. The other formats must give the
    // exact values.
    const struct {
        const char* driver;
        const char* name;
        int tolerance;
        bool otherPrograms;
    } cases[] = {{"lidrvbmp", "o.bmp", 0, true}, {"lidrvtif", "o.tif", 0, true}, {"lidrvjpg", "o.jpg", 12, true},
                 {"lidrvlwi", "o.lwi", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        const Picture picture = RenderToFile(LI_STYLE_PHOTO, c.driver, c.name);
        ASSERT_EQ(picture.width, 33);
        ASSERT_EQ(picture.height, 17);
        for (int k = 0; k < 3; ++k) {
            // Pixel (16, 8) is the middle of 33 x 17 and must be white in all three channels.
            // Pixel (2, 2) lies outside the square, so red and green are 0 and blue, channel 2, is
            // 255.
            EXPECT_NEAR(picture.At(16, 8)[size_t(k)], 255, c.tolerance);
            EXPECT_NEAR(picture.At(2, 2)[size_t(k)], k == 2 ? 255 : 0, c.tolerance);
        }
        if (c.otherPrograms) {
            const std::optional<std::string> size = IdentifySize(Path(c.name));
            // The size comes back empty when it could not be asked for, and the check is then
            // passed over instead of failing the test.
            if (size) {
                EXPECT_EQ(*size, "33 17");
            }
        }
    }
    // LWI keeps the coverage as alpha.
    const Bytes lwi = Read(Path("o.lwi"));
    DecodedImage image;
    ASSERT_TRUE(lw::DecodeLwi(lwi.data(), lwi.size(), image));
    ASSERT_EQ(image.channels, 4);
    // Four bytes per pixel with alpha last: the middle pixel is number 8 * 33 + 16 = 280, so its
    // alpha is byte 280 * 4 + 3 = 1123. The background pixel is number 68, with its alpha at byte
    // 275.
    EXPECT_EQ(image.pixels[(8 * 33 + 16) * 4 + 3], 255);
    EXPECT_EQ(image.pixels[(2 * 33 + 2) * 4 + 3], 0);
}

// Stores the same four pixels in several formats and expects one memory layout from all of them:
// 24 bits, red first, top row first, no padding. The 1-bit case has a picture of its own because
// two colours cannot hold four.
TEST_F(ImageFileTest, PicturesOfEveryFormatReadAsTheSameRgbRowsFromTheTop)
{
    std::vector<uint8_t> tiff, png, lwi;
    ASSERT_TRUE(EncodeTiffImage(kQuadRows.data(), 2, 2, tiff));
    DecodedImage quad;
    quad.width = quad.height = 2;
    quad.pixels = kQuadRows;
    ASSERT_TRUE(lw::EncodeLwi(quad, lwi));
    const auto table = [](std::initializer_list<std::array<BYTE, 3>> entries) { return std::vector<std::array<BYTE, 3>>(entries); };
    const std::vector<std::array<BYTE, 3>> colours = table({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}});
    // BMP rows are padded to 4 bytes and stored bottom row first. In the 1-bit case 0x40 starts
    // with the bits 0 and 1, so both rows are red, green. In the 4-bit case 0x23 is index 2 on the
    // left and 3 on the right. A 24-bit row is 2 * 3 = 6 bytes of blue, green, red and gets 2
    // bytes of padding, while a 32-bit row is already 8 bytes long.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        // Palette indices: bottom row blue (2), white (3); top row red (0), green (1).
        {"1-bit BMP of two colours", MakeBmp({2, 2, 1, 2, table({{255, 0, 0}, {0, 255, 0}}), {0x40, 0, 0, 0, 0x40, 0, 0, 0}})},
        {"4-bit BMP", MakeBmp({2, 2, 4, 4, colours, {0x23, 0, 0, 0, 0x01, 0, 0, 0}})},
        {"8-bit BMP", MakeBmp({2, 2, 8, 4, colours, {2, 3, 0, 0, 0, 1, 0, 0}})},
        {"24-bit BMP", MakeBmp({2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}})},
        {"32-bit BMP", MakeBmp({2, 2, 32, 0, {}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}})},
        {"TIFF", Bytes(tiff.begin(), tiff.end())},
        {"LWI", Bytes(lwi.begin(), lwi.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name has no extension and is the same for all cases, so the reader has to recognise
        // the format from the contents.
        const LtImage image = LiImageRead(Write("p", c.file).c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bitsPerPixel, 24);
        // A stride of 6 is 2 pixels of 3 bytes with no padding, which is why the whole picture can
        // be copied below as 12 consecutive bytes.
        EXPECT_EQ(image->rowStride, 6);
        EXPECT_EQ(image->xOffset, 0);
        const std::vector<uint8_t> rows(image->pixels, image->pixels + 12);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test on the case name.
        if (std::string(c.name).rfind("1-bit", 0) == 0)
            EXPECT_EQ(rows, (std::vector<uint8_t> {255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 255, 0}));
        else
            EXPECT_EQ(rows, kQuadRows);
        LiImageDestroy(image);
    }
    // Through a file opened for reading; not through one opened for writing.
    const LtFile reading = LiFileOpen(Write("r.tif", Bytes(tiff.begin(), tiff.end())).c_str(), 1);
    const LtImage fromFile = LiImageReadFromFile(reading);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(fromFile->pixels, fromFile->pixels + 12), kQuadRows);
    EXPECT_EQ(LiFileClose(reading), 0);
    const LtFile writing = LiFileOpen(Path("w.tif").c_str(), 2);
    EXPECT_EQ(LiImageReadFromFile(writing), nullptr);
}

// Refusal means a null result, for bad contents as well as for paths that lead nowhere.
TEST_F(ImageFileTest, GarbledOrMissingPicturesAreRefused)
{
    const Bytes bmp = MakeBmp({2, 2, 24, 0, {}, Bytes(16, 7)});
    // The first four bytes mark the format, and the third number after them is the channel count,
    // 3 here and 5 in the case named for it. Two bytes of stream follow, so the header is
    // acceptable and the failure has to come from unpacking.
    Bytes lwiTooShort {'L', 'W', 'I', '1', 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x78, 0x9C};
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {{"BMP cut short", Bytes(bmp.begin(), bmp.end() - 4)},
                 {"no picture", Bytes(40, 'x')},
                 {"LWI of a broken stream", lwiTooShort},
                 {"LWI of five channels", {'L', 'W', 'I', '1', 1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}},
                 {"empty", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiImageRead(Write("bad", c.file).c_str()), nullptr);
    }
    EXPECT_EQ(LiImageRead(Path("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(LiImageRead(nullptr), nullptr);
    EXPECT_EQ(LiFileOpen(Path("missing.bmp").c_str(), 1), nullptr);
    // Opening for writing may create a file but not the folders above it.
    EXPECT_EQ(LiFileOpen(Path("no/folder/x.bmp").c_str(), 2), nullptr);
    EXPECT_EQ(LiFileOpen(Path("x.bmp").c_str(), 3), nullptr) << "an unknown mode";
}

// A pipe is refused in every mode without waiting for its other end (which answers only after seconds), and a folder.
TEST_F(ImageFileTest, PipesAndFoldersAreNotOpenedInAnyMode)
{
    const CWaitingPipe pipe(Path("pipe.bmp"));
    // The folder carries a picture's extension, so a check of the name alone would let it through.
    std::filesystem::create_directory(Path("folder.bmp"));
    for (const char* name : {"pipe.bmp", "folder.bmp"}) {
        for (const int32_t mode : {1, 2, 34}) {
            SCOPED_TRACE(std::string(name) + " in mode " + std::to_string(mode));
            EXPECT_EQ(LiFileOpen(Path(name).c_str(), mode), nullptr);
        }
        // Reading by path must refuse the same two names as opening a file does.
        EXPECT_EQ(LiImageRead(Path(name).c_str()), nullptr) << name;
    }
}

// Follows four pixels from a BMP file through the kit's image into a bitmap of the system, whose
// rows run the other way up and whose channels are in the other order.
TEST_F(ImageFileTest, SystemBitmapHoldsTheImageAsBottomUpRows)
{
    std::vector<uint8_t> file;
    ASSERT_TRUE(EncodeBmpImage(kQuadRows.data(), 2, 2, file));
    const LtImage image = LiImageRead(Write("q.bmp", Bytes(file.begin(), file.end())).c_str());
    const HBITMAP bitmap = LiImageToMSBitmap(image);
    ASSERT_NE(bitmap, nullptr);
    int width = 0, height = 0;
    const BYTE* bits = nullptr;
    ASSERT_TRUE(AfxGetDibBitmap(bitmap, &width, &height, &bits));
    // Blue, green, red; the bottom row first, each padded to 8 bytes.
    EXPECT_EQ(std::vector<BYTE>(bits, bits + 16),
              (std::vector<BYTE> {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}));
    // The bitmap belongs to the caller and is deleted apart from the image. The bits were compared
    // before this, while the bitmap still existed.
    EXPECT_TRUE(DeleteObject(bitmap));
    LiImageDestroy(image);
    // The pointer is dead by now, so the kit has to recognise that without relying on the record
    // it once pointed to.
    EXPECT_EQ(LiImageToMSBitmap(image), nullptr) << "a destroyed image";
}

// Copies a stored picture into a real window and reads the window's pixels back, to check where
// the offsets put it.
TEST_F(ImageFileTest, WindowDriverShowsAStoredPictureAtItsOffsets)
{
    const ShownWindow shown(20, 20);
    std::vector<uint8_t> file;
    ASSERT_TRUE(EncodeBmpImage(kQuadRows.data(), 2, 2, file));
    const LtImage image = LiImageRead(Write("q.bmp", Bytes(file.begin(), file.end())).c_str());
    // The offsets are plain fields of the image record. The caller changes them after reading, and
    // they take effect at the next copy.
    image->xOffset = 5;
    image->yOffset = 3;
    const LtDriver window = LiDriverFindFromName("lidrvwin");
    const LtValue handle = Handle(shown.Handle()), width = ControlInt(10), height = ControlInt(10);
    LiDriverSetControl(window, LI_DRIVER_WINDOW, &handle);
    LiDriverSetControl(window, LI_DRIVER_WIDTH, &width);
    LiDriverSetControl(window, LI_DRIVER_HEIGHT, &height);
    LiDriverSet(window);
    // A null driver means the one made current by LiDriverSet, so the controls and that call have
    // to come first.
    ASSERT_EQ(LiDriverCopyImage(nullptr, image), 0);
    // The colours read as alpha, red, green, blue. The picture's top left pixel, red, lands at (5,
    // 3), and its bottom right pixel, white, at (5 + 1, 3 + 1).
    EXPECT_EQ(shown.Pixel(5, 3), 0xFFFF0000u);
    EXPECT_EQ(shown.Pixel(6, 4), 0xFFFFFFFFu);
    EXPECT_EQ(LiDriverCopyImage(LiDriverFindFromName("lidrvbmp"), image), 0) << "file drivers decode on reading";
}

TEST_F(ImageFileTest, AverageColourOfAMaterialFollowsItsColourShader)
{
    std::vector<uint8_t> file;
    ASSERT_TRUE(EncodeBmpImage(kQuadRows.data(), 2, 2, file));
    const std::string picture = Write("q.bmp", Bytes(file.begin(), file.end()));
    // The base colour is set first and the shader, if there is one, after it, so the result shows
    // which of the two decides the average. The first three cases use a black base, which could
    // not be mistaken for the shader's colour.
    const auto average = [](LtShader colour, std::array<float, 3> base) {
        const LtMaterial material = LiMaterialCreate();
        LiMaterialSetColour(material, base.data());
        if (colour)
            LiMaterialSetShader(material, colour);
        const LtColour c = LiMaterialGetAverageColour(material);
        return std::array<float, 3> {c.r, c.g, c.b};
    };
    const auto near = [](std::array<float, 3> a, std::array<float, 3> b) {
        for (int k = 0; k < 3; ++k)
            if (std::fabs(a[size_t(k)] - b[size_t(k)]) > 1e-3f)
                return false;
        return true;
    };
    // In each channel two of the four pixels are 255 and two are 0, so the mean is 510 / 4 =
    // 127.5, or 0.5 of full scale.
    EXPECT_TRUE(near(average(MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(picture.c_str())}}), {0, 0, 0}),
                     {0.5f, 0.5f, 0.5f}));
    // A picture that cannot be read gives a light grey of 0.75 and not the black base colour.
    EXPECT_TRUE(near(average(MakeShader(LI_CLASS_COLOUR, "wrapped image", {{"file name", Text(Path("gone").c_str())}}), {0, 0, 0}),
                     {0.75f, 0.75f, 0.75f}));
    EXPECT_TRUE(near(average(PlainColour(0.2f, 0.4f, 0.6f), {0, 0, 0}), {0.2f, 0.4f, 0.6f}));
    // For this pattern the average is the material's base colour, just as it is for a material
    // with no colour shader.
    EXPECT_TRUE(near(average(MakeShader(LI_CLASS_COLOUR, "cubes"), {0.1f, 0.2f, 0.3f}), {0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(near(average(nullptr, {0.9f, 0.8f, 0.7f}), {0.9f, 0.8f, 0.7f}));
}

// Compares the kit's reading of a file with ImageMagick's reading of that same file, not with the
// source pixels. What convert does when it reduces colours or drops alpha therefore does not
// affect the result.
TEST_F(ImageFileTest, PictureKindsOtherProgramsWriteReadAsImageMagickReadsThem)
{
    if (!ProgramOnPath("convert"))
        GTEST_SKIP() << "ImageMagick convert is not installed";
    // A 5 x 3 source of many colours, opaque, half and fully transparent.
    std::string pam = "P7\nWIDTH 5\nHEIGHT 3\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    const uint8_t source[15][4] = {{255, 0, 0, 255},    {0, 255, 0, 128}, {0, 0, 255, 0},     {16, 32, 48, 255},
                                   {200, 100, 50, 64},  {255, 255, 255, 255}, {0, 0, 0, 255}, {90, 90, 90, 200},
                                   {10, 220, 130, 255}, {250, 240, 10, 30}, {128, 0, 128, 255}, {0, 128, 128, 255},
                                   {60, 60, 200, 0},    {255, 128, 0, 255}, {5, 5, 5, 255}};
    for (const auto& pixel : source)
        pam.append(reinterpret_cast<const char*>(pixel), 4);
    const std::string sourcePath = Write("source.pam", Bytes(pam.begin(), pam.end()));

    // Palette rows of 4 x 2 pixels: indices (bottom row) 1 2 1 2, (top row) 3 0 1 2.
    const std::vector<std::array<BYTE, 3>> colours {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 250, 250}};
    // In run-length 4-bit data a count is followed by two indices that alternate: 4, 0x12 gives
    // the bottom row 1 2 1 2, and 0, 0 ends the row.
    Bytes rle4 = MakeBmp({4, 2, 4, 4, colours, {4, 0x12, 0, 0, 3, 0x30, 0x10, 0, 1, 0x20, 0, 0, 0, 1}, 2});
    // Offset 34 is the header's field for the size of the pixel data, 14 bytes here. Compressed
    // rows have no fixed length, so the size cannot be worked out from width and height.
    bmpbytes::Put32(rle4, 34, 14);
    // A negative height means the rows are stored from the top, so 3 0 1 2 comes first. Four
    // indices of one byte fill a row without padding.
    const Bytes topDownPalette = MakeBmp({4, -2, 8, 4, colours, {3, 0, 1, 2, 1, 2, 1, 2}});
    const Bytes topDownRgb = MakeBmp({2, -2, 24, 0, {}, {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 250, 250, 250, 0, 0}});
    const struct {
        const char* what;
        std::vector<std::string> convert;   // what convert is told after the source; empty: the file below
        Bytes file;
    } cases[] = {
        {"RGBA PNG", {"PNG32:rgba.png"}, {}},
        {"grey with alpha PNG", {"-colorspace", "Gray", "-define", "png:color-type=4", "PNG:ga.png"}, {}},
        {"16-bit RGBA PNG", {"-depth", "16", "PNG64:rgba16.png"}, {}},
        {"16-bit RGB PNG", {"-alpha", "off", "-depth", "16", "PNG48:rgb16.png"}, {}},
        {"2-bit palette PNG",
         {"-alpha", "off", "-colors", "4", "-define", "png:bit-depth=2", "-define", "png:color-type=3", "PNG:p2.png"},
         {}},
        {"palette PNG with a transparent entry", {"PNG8:p8.png"}, {}},
        {"1-bit grey PNG",
         {"-alpha", "off", "-colorspace", "Gray", "-threshold", "50%", "-define", "png:bit-depth=1", "-define",
          "png:color-type=0", "PNG:g1.png"},
         {}},
        {"run-length 8-bit BMP", {"-alpha", "off", "-type", "Palette", "-compress", "RLE", "BMP3:rle8.bmp"}, {}},
        {"palette BMP with a later header", {"-alpha", "off", "-type", "Palette", "BMP:pal.bmp"}, {}},
        {"run-length 4-bit BMP", {}, rle4},
        {"top-down palette BMP", {}, topDownPalette},
        {"top-down 24-bit BMP", {}, topDownRgb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path;
        if (c.convert.empty()) {
            path = Write("made.bmp", c.file);
        } else {
            std::vector<std::string> arguments {"convert", sourcePath};
            arguments.insert(arguments.end(), c.convert.begin(), c.convert.end());
            // The last argument is a format prefix and a bare file name. It is split after the
            // first colon and the name is replaced by its full path, so PNG32:rgba.png keeps
            // PNG32: in front. Splitting the result at the first colon again gives the path to
            // read.
            arguments.back() = arguments.back().substr(0, arguments.back().find(':') + 1) + Path(arguments.back().substr(arguments.back().find(':') + 1));
            const std::optional<ProgramRun> made = RunProgram(arguments);
            ASSERT_TRUE(made && made->succeeded);
            path = arguments.back().substr(arguments.back().find(':') + 1);
        }
        const std::optional<std::vector<uint8_t>> expected = ImageMagickRgba(path);
        ASSERT_TRUE(expected);
        const LtImage image = LiImageRead(path.c_str());
        ASSERT_NE(image, nullptr);
        const size_t pixels = size_t(image->width) * size_t(image->height);
        ASSERT_EQ(expected->size(), pixels * 4);
        // Alpha is kept beside the public record, one byte per pixel, since the record's own
        // pixels are 24-bit. It is empty when the picture has none, and the comparison then takes
        // 255.
        const std::vector<uint8_t>& alpha = lw::TheKit().Image(image)->alpha;
        for (size_t i = 0; i < pixels; ++i) {
            const uint8_t* want = &(*expected)[i * 4];
            // The row is found through the stride and not by assuming packed pixels. With a width
            // of 5, pixel 7 is row 1, column 2: one stride plus 6 bytes.
            const uint8_t* got = image->pixels + (i / size_t(image->width)) * size_t(image->rowStride) + (i % size_t(image->width)) * 3;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(got[k], want[k], 1) << "pixel " << i << " channel " << k;
            EXPECT_NEAR(alpha.empty() ? 255 : alpha[i], want[3], 1) << "alpha of pixel " << i;
        }
        LiImageDestroy(image);
    }
}

TEST_F(ImageFileTest, APictureTooLargeForMemoryIsRefusedWithoutAnException)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator does not keep to an address-space limit";
#endif
    // A run-length file of end-of-line codes, long enough to be believed, that decodes to 16384 x 16384 pixels.
    std::vector<BYTE> codes(std::size_t(16384) * 16 * 2, 0);
    codes.insert(codes.end(), {0, 1});
    // 16384 x 16384 pixels of 3 bytes are 805306368 bytes, 768 MiB for the finished rows alone,
    // from a file of little more than half a megabyte.
    Bytes bomb = MakeBmp({16384, 16384, 8, 2, {{0, 0, 0}, {255, 255, 255}}, codes, 1});
    bmpbytes::Put32(bomb, 34, DWORD(codes.size()));
    const std::string path = Write("bomb.bmp", bomb);
    const struct {
        const char* what;
        LtImage (*read)(const std::string& path);
    } cases[] = {
        {"LiImageRead", [](const std::string& p) { return LiImageRead(p.c_str()); }},
        {"LiImageReadFromFile", [](const std::string& p) { return LiImageReadFromFile(LiFileOpen(p.c_str(), 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LtImage image = nullptr;
        bool threw = false;
        // The file is written before the limit applies. The exception is caught inside the limited
        // call and kept as a flag, so the expectations, which may allocate memory themselves, run
        // after it.
        WithAddressSpaceLimit(1ull << 30, [&] {
            try {
                image = c.read(path);
            } catch (...) {
                threw = true;
            }
        });
        EXPECT_FALSE(threw);
        EXPECT_EQ(image, nullptr);
    }
}
