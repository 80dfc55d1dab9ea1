// TIFF reading and writing through libtiff, in memory.
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"

#include "FileReplace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include <tiffio.h>

namespace {

// A TIFF file in memory: read from, or made and written out in one step when complete.
struct TiffMemory {
    // Owned by the calling function's frame, not by the TIFF handle, so it outlasts TIFFClose.
    std::vector<BYTE> bytes;
    size_t at = 0;
};

// Returns fewer bytes than asked for at the end: with 10 bytes and at 8, a request for 4 gives 2.
// A position beyond the end, which TiffSeek permits, gives 0 instead of a wrapped difference.
tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t count)
{
    auto* file = static_cast<TiffMemory*>(handle);
    const size_t n = std::min(size_t(count), file->at < file->bytes.size() ? file->bytes.size() - file->at : 0);
    std::memcpy(out, file->bytes.data() + file->at, n);
    file->at += n;
    return tmsize_t(n);
}

tmsize_t TiffWrite(thandle_t handle, void* data, tmsize_t count)
{
    auto* file = static_cast<TiffMemory*>(handle);
    // Grows the file only when the write passes its end, so going back to fill in an earlier
    // offset overwrites in place. With 8 bytes and at 4, writing 8 grows it to 12. A gap left by
    // seeking past the end is filled with zeros.
    if (file->bytes.size() < file->at + size_t(count))
        file->bytes.resize(file->at + size_t(count));
    std::memcpy(file->bytes.data() + file->at, data, size_t(count));
    file->at += size_t(count);
    return count;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<TiffMemory*>(handle);
    // SEEK_SET uses the offset unchanged. toff_t is unsigned, so a negative relative offset
    // arrives wrapped and the addition wraps it back to the right position.
    if (whence == SEEK_CUR)
        offset += file->at;
    else if (whence == SEEK_END)
        offset += file->bytes.size();
    file->at = size_t(offset);
    return offset;
}

int TiffClose(thandle_t) { return 0; }

toff_t TiffSize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->bytes.size(); }

// Answering 0 says that the file cannot be mapped, so libtiff goes through TiffRead.
int TiffMap(thandle_t, void**, toff_t*) { return 0; }

void TiffUnmap(thandle_t, void*, toff_t) {}

// Pixels a file may declare per byte of its length; compressed strips inflate far less.
constexpr size_t kMaxTiffPixelsPerByte = 1100;

TIFF* OpenTiffMemory(const char* name, const char* mode, TiffMemory& memory)
{
    // A static initialiser runs once, at the first open. The handlers are global to libtiff, so
    // this silences other users of the library in the process too.
    static const bool quiet = [] {
        // libtiff's default handlers print to the terminal; a refused file is answered by the result.
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
        return true;
    }();
    (void)quiet;
    return TIFFClientOpen(name, mode, &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap,
                          TiffUnmap);
}

}   // namespace

BOOL DecodeTiffImage(const BYTE* data, size_t size, DecodedImage& image)
{
    // Eight bytes is the length of a classic TIFF header.
    if (!data || size < 8)
        return FALSE;
    TiffMemory memory;
    memory.bytes.assign(data, data + size);
    TIFF* tiff = OpenTiffMemory("memory", "rm", memory);
    if (!tiff)
        return FALSE;
    // Zero stays in place when a tag is missing, and the size test below then refuses the file.
    uint32_t width = 0, height = 0;
    uint16_t extraCount = 0;
    uint16_t* extraKinds = nullptr;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
    // The kinds live in the directory, which goes with the TIFF handle.
    const bool hasAlpha = extraCount > 0 && extraKinds && extraKinds[0] != EXTRASAMPLE_UNSPECIFIED;
    // TIFFRGBAImageOK writes its reason into a buffer that it expects to be 1024 bytes long.
    char message[1024];
    // The checks run before the raster is allocated, as the declared size alone decides how much
    // memory that takes. A file of 8 bytes may declare 8800 pixels, so 93 by 94 (8742) passes this
    // limit and 94 by 94 (8836) does not. The size_t cast keeps the product from wrapping at 32
    // bits.
    if (width < 1 || height < 1 || width > uint32_t(kMaxImageSide) || height > uint32_t(kMaxImageSide) ||
        size_t(width) * height > size * kMaxTiffPixelsPerByte || !TIFFRGBAImageOK(tiff, message)) {
        TIFFClose(tiff);
        return FALSE;
    }
    std::vector<uint32_t> raster;
    try {
        raster.resize(size_t(width) * height);
    } catch (const std::bad_alloc&) {
        TIFFClose(tiff);
        return FALSE;
    }
    // Without the orientation argument libtiff would put the bottom row first. The final 0 asks it
    // to carry on after a decoding error rather than stop at the first one.
    const bool read = TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 0) == 1;
    TIFFClose(tiff);
    if (!read)
        return FALSE;
    DecodedImage out;
    out.width = int(width);
    out.height = int(height);
    out.channels = hasAlpha ? 4 : 3;
    out.pixels.resize(out.RowBytes() * height);
    BYTE* p = out.pixels.data();
    for (const uint32_t pixel : raster) {
        const uint32_t alpha = TIFFGetA(pixel);
        // libtiff hands alpha pictures over premultiplied; the record keeps straight colours.
        const auto straight = [&](uint32_t c) {
            // Divides the alpha back out with rounding: a sample of 64 under alpha 128 gives
            // (16320 + 64) / 128 = 128. The cap handles samples larger than their alpha, and an
            // alpha of 0 keeps the sample and avoids dividing by zero.
            return out.channels == 4 && alpha > 0 ? BYTE(std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha))
                                                  : BYTE(c);
        };
        *p++ = straight(TIFFGetR(pixel));
        *p++ = straight(TIFFGetG(pixel));
        *p++ = straight(TIFFGetB(pixel));
        if (out.channels == 4)
            *p++ = BYTE(alpha);
    }
    image = std::move(out);
    return TRUE;
}

// Takes rows from the top, width * 3 bytes each with no padding. file is replaced only on success.
BOOL EncodeTiffImage(const BYTE* rgb, int width, int height, std::vector<BYTE>& file)
{
    if (!rgb || width < 1 || height < 1)
        return FALSE;
    TiffMemory memory;
    TIFF* tiff = OpenTiffMemory("memory", "w", memory);
    if (!tiff)
        return FALSE;
    // The tags describe the layout of the rows, so they have to be set before the first
    // TIFFWriteScanline.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    const size_t rowBytes = size_t(width) * 3;
    std::vector<BYTE> scanline(rowBytes);
    bool written = true;
    for (int y = 0; y < height && written; ++y) {
        // libtiff may alter the buffer it is given, so each row goes through a copy.
        std::memcpy(scanline.data(), rgb + rowBytes * y, rowBytes);
        written = TIFFWriteScanline(tiff, scanline.data(), uint32_t(y), 0) == 1;
    }
    // Closing writes out the pending data and the directory through TiffWrite, so memory.bytes is
    // complete only after this and must not be moved earlier.
    TIFFClose(tiff);
    if (written)
        file = std::move(memory.bytes);
    return written;
}

BOOL BmpFileToTiff(const char* bmpPath, const char* tiffPath)
{
    BmpFileImage image;
    if (!ReadBmpFile(bmpPath, image))
        return FALSE;
    std::vector<BYTE> rgb(size_t(image.width) * 3 * image.height);
    // BmpRowToRgb is asked for the rows in reverse, which puts the top row first. With three rows,
    // output row 0 takes row 2.
    for (int y = 0; y < image.height; ++y)
        BmpRowToRgb(image, image.height - 1 - y, rgb.data() + size_t(image.width) * 3 * y);
    std::vector<BYTE> file;
    return EncodeTiffImage(rgb.data(), image.width, image.height, file) &&
           AfxWriteFileReplacing(tiffPath, file.data(), file.size());
}

BOOL CImageBitmap::SaveTiff(const char* path) const
{
    if (IsEmpty())
        return FALSE;
    std::vector<BYTE> file;
    // The vector of rows lives until the end of the whole return expression, so its pointer stays
    // valid while the picture is encoded.
    return EncodeTiffImage(PackedRgbRows(true).data(), m_width, m_height, file) &&
           AfxWriteFileReplacing(path, file.data(), file.size());
}
