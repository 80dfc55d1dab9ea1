// PNG reading and writing through libpng.
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"

#include "FileReplace.h"

#include <csetjmp>
#include <cstring>
#include <new>

#include <png.h>

namespace {

// Turns PNG bytes into top-down rows of 8-bit samples, and packed RGB rows back into PNG bytes,
// with libpng reading and writing memory through callbacks. Loading reads the whole file, decodes
// it, then flips and reorders the rows for the bitmap, while DecodePngImage hands over the decoded
// picture as it is. Saving encodes into memory first and replaces the file only when that
// succeeded. A libpng error jumps back to the setjmp in the decoder or encoder, so the vectors
// they fill belong to their callers.
constexpr size_t kMaxPngFileBytes = size_t(256) << 20;
// Bytes one compressed byte can inflate to at most (deflate's limit is 1032), with some margin.
constexpr size_t kMaxInflation = 1100;

// A read position over bytes it does not own. ReadFromMemory keeps at no greater than size.
struct PngSource {
    const BYTE* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the bytes left, rather than adding count to at, cannot overflow. With size
    // 100 and at 96, a request for 5 fails.
    if (count > source->size - source->at)
        png_error(png, "Read past the end of the file");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

void AppendToMemory(png_structp png, png_bytep data, png_size_t count)
{
    static_cast<std::vector<BYTE>*>(png_get_io_ptr(png))->insert(
        static_cast<std::vector<BYTE>*>(png_get_io_ptr(png))->end(), data, data + count);
}

// Nothing is buffered here, but a null flush callback would make libpng use its own, which takes
// the io pointer for a FILE.
void FlushMemory(png_structp) {}

// libpng does not allow its error handler to return, so this jumps to the setjmp of the running
// decode or encode, which frees the libpng structs and returns false.
[[noreturn]] void PngFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// Leaves out 2-bit palettes, grey below 8 bits, 16-bit samples and the colour types with an alpha
// channel. Only PngKinds::Bitmap is held to this.
bool Supported(int bitDepth, int colourType)
{
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        return bitDepth == 1 || bitDepth == 4 || bitDepth == 8;
    return bitDepth == 8 && (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_RGB);
}

// Which PNG kinds a decoder takes: the bitmap's own (Supported, read as RGB), or every kind, widened
// by libpng to 8-bit RGB with alpha where the file has any (an alpha channel or a transparent colour).
enum class PngKinds { Bitmap, Every };

// Decodes a PNG file's bytes into top-down rows. FALSE silently. What changes after setjmp lives in the
// caller's frame, so a longjmp leaves it in a defined state.
bool DecodePngInto(const BYTE* data, size_t size, PngKinds kinds, std::vector<png_bytep>& rows, DecodedImage& out)
{
    // The length test comes first because png_sig_cmp reads eight bytes. They are not consumed, so
    // libpng meets the signature again at position 0.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, IgnorePngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource source {data, size, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    // Must precede png_read_info, which then fails on a larger picture before any row memory is
    // allocated.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const int colourType = png_get_color_type(png, info);
    // The stored rows bound what the file can inflate to.
    const size_t storedRowBytes = png_get_rowbytes(png, info);
    // The extra byte for each row is its filter byte. A 100 by 100 RGB picture stores 301 * 100 =
    // 30100 bytes, so a file of 27 bytes (29700 at most) is refused and one of 28 (30800) passes.
    if ((kinds == PngKinds::Bitmap && !Supported(bitDepth, colourType)) ||
        (storedRowBytes + 1) * h > size * kMaxInflation) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (colourType == PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_PLTE) == 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Palettes, low-bit grey and transparent colours widen to 8-bit samples; 16-bit samples round to 8.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    // A transparent colour in the file becomes an alpha channel when expanded. Stripping it leaves
    // the three channels that LoadPng steps by.
    if (kinds == PngKinds::Bitmap)
        png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    // Applies the transformations requested above to info, so the channel count and row size read
    // next describe the rows as they will be delivered.
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if ((channels != 3 && channels != 4) || png_get_rowbytes(png, info) != size_t(w) * channels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    out.width = int(w);
    out.height = int(h);
    out.channels = channels;
    // The exception is caught here because the libpng structs have no destructor to free them.
    try {
        rows.resize(h);
        out.pixels.assign(out.RowBytes() * h, 0);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The row pointers point into out.pixels, which must not be resized until png_read_image is
    // done.
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = out.pixels.data() + out.RowBytes() * y;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool DecodePng(const BYTE* data, size_t size, PngKinds kinds, DecodedImage& image)
{
    std::vector<png_bytep> rows;
    DecodedImage out;
    if (!DecodePngInto(data, size, kinds, rows, out))
        return false;
    // Moved only on success, so a failed decode leaves the caller's image as it was.
    image = std::move(out);
    return true;
}

// rows must already hold height entries, and rgb must hold height rows of width * 3 bytes without
// padding. The file's bytes are appended to out, which SavePng passes in empty.
bool EncodePng(const std::vector<BYTE>& rgb, std::vector<png_bytep>& rows, int width, int height,
               std::vector<BYTE>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, IgnorePngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToMemory, FlushMemory);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<BYTE*>(rgb.data()) + size_t(width) * 3 * y;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}   // namespace

BOOL CImageBitmap::LoadPng(const char* path)
{
    std::vector<BYTE> file;
    if (!ReadWholeFile(path, file, kMaxPngFileBytes))
        return FALSE;
    DecodedImage image;
    if (!DecodePng(file.data(), file.size(), PngKinds::Bitmap, image))
        return FALSE;
    const size_t stride = DibStride(image.width);
    std::vector<BYTE> dib(stride * image.height);
    // The decoded rows run from the top in red, green, blue order, and the DIB wants them from the
    // bottom in blue, green, red. In a picture three rows high, row 0 lands in row 2. Padding
    // bytes at the row ends keep the zero the vector was filled with.
    for (int y = 0; y < image.height; ++y) {
        const BYTE* src = image.pixels.data() + image.RowBytes() * y;
        BYTE* out = dib.data() + stride * (image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            out[x * 3] = src[x * 3 + 2];
            out[x * 3 + 1] = src[x * 3 + 1];
            out[x * 3 + 2] = src[x * 3];
        }
    }
    return SetDib(image.width, image.height, std::move(dib));
}

BOOL CImageBitmap::SavePng(const char* path) const
{
    if (IsEmpty())
        return FALSE;
    const std::vector<BYTE> rgb = PackedRgbRows(true);
    std::vector<png_bytep> rows(m_height);
    std::vector<BYTE> out;
    return EncodePng(rgb, rows, m_width, m_height, out) && AfxWriteFileReplacing(path, out.data(), out.size());
}

BOOL DecodePngImage(const BYTE* data, size_t size, DecodedImage& image)
{
    return DecodePng(data, size, PngKinds::Every, image);
}
