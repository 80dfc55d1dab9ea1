// JPEG reading and writing through libjpeg.
#include "BmpFileReader.h"
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"

#include "FileReplace.h"
#include "MessageService.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <memory>
#include <string>

#include <jpeglib.h>

namespace {

// Files of more scans are refused: each scan costs a pass over the whole image.
constexpr int kMaxJpegScans = 1000;
// Pixels a file may declare per byte of its length; real images stay far below.
constexpr size_t kMaxJpegPixelsPerByte = 1024;
// Longest JPEG file read.
constexpr size_t kMaxJpegFileBytes = size_t(256) << 20;

// pub must remain the first member: libjpeg keeps only a pointer to it, and ErrorsOf casts that
// pointer back to the whole structure to reach jump and quiet.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool quiet = false;   // failures are answered without a message box

    void Show(const char* text, const char* caption) const
    {
        if (!quiet)
            ShowMessageBox(text, caption, MB_OK | MB_ICONHAND);
    }
};

JpegErrorManager& ErrorsOf(j_common_ptr cinfo) { return *reinterpret_cast<JpegErrorManager*>(cinfo->err); }

// libjpeg requires that its error_exit handler not return. The message is formatted while the
// codec object still exists, then control jumps to the setjmp of the running DecodeJpeg or
// EncodeJpeg, which destroys the object and answers false.
[[noreturn]] void ShowJpegError(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    ErrorsOf(cinfo).Show(text, "JPEG Fatal Error");
    std::longjmp(ErrorsOf(cinfo).jump, 1);
}

// Warnings about corrupt data are not shown; the picture decodes as far as it can.
void IgnoreJpegMessage(j_common_ptr) {}

void LimitJpegScans(j_common_ptr cinfo)
{
    // libjpeg calls this as it makes progress. The cast to the decompressor type is valid only
    // after is_decompressor has been tested, hence the order. Scan 1000 passes and scan 1001 ends
    // the decode.
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
        ErrorsOf(cinfo).Show("JPEG :\nToo many scans", "JPEG Fatal Error");
        std::longjmp(ErrorsOf(cinfo).jump, 1);
    }
}

void DebugOutput(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
}

std::string WithPath(const char* format, const char* path)
{
    std::string text(format);
    // format must contain "%s"; without it find returns npos and replace throws. The path is
    // inserted as plain text, so a percent sign in it has no effect.
    text.replace(text.find("%s"), 2, path);
    return text;
}

// Decodes a JPEG file's bytes into packed RGB rows, top-down. FALSE after a message box unless quiet.
bool DecodeJpeg(const BYTE* data, size_t size, std::vector<BYTE>& rgb, int& width, int& height, bool quiet,
                int minWidth = 0, int minHeight = 0)
{
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    error.quiet = quiet;
    jpeg_progress_mgr progress {};
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = ShowJpegError;
    error.pub.output_message = IgnoreJpegMessage;
    // The error handlers and this return point are set before the decompressor is created, because
    // every libjpeg call from there on may jump back here.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = LimitJpegScans;
    // Attached after jpeg_create_decompress, which clears the structure except for its error
    // pointer.
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const size_t pixels = size_t(cinfo.image_width) * cinfo.image_height;
    // Judged from the header alone, before decompression starts and memory is taken for the
    // picture. At 1024 pixels a byte, a file of 1,000 bytes may declare up to 1,024,000 pixels.
    // The widening to size_t above keeps the product from being formed in 32 bits.
    if (cinfo.image_width > JDIMENSION(kMaxImageSide) || cinfo.image_height > JDIMENSION(kMaxImageSide) ||
        pixels > size * kMaxJpegPixelsPerByte) {
        jpeg_destroy_decompress(&cinfo);
        error.Show("JpegFile :\nOut of memory", nullptr);
        return false;
    }
    // Decoded at an eighth, a quarter or half the size when that still covers the size asked for.
    if (minWidth > 0 && minHeight > 0)
        for (unsigned denominator : {8u, 4u, 2u})
            if ((cinfo.image_width + denominator - 1) / denominator >= unsigned(minWidth) &&
                (cinfo.image_height + denominator - 1) / denominator >= unsigned(minHeight)) {
                // The denominators run from 8 down, so the first fit is the smallest picture. For
                // 4000 × 3000 with at least 600 × 400 wanted, an eighth is 500 × 375 and fails,
                // and a quarter, 1000 × 750, is taken. The division rounds up as libjpeg does. The
                // scale must be set before jpeg_start_decompress; with no fit it stays at full
                // size.
                cinfo.scale_num = 1;
                cinfo.scale_denom = denominator;
                break;
            }
    jpeg_start_decompress(&cinfo);
    const int components = cinfo.output_components;
    // Rows below have room for three bytes a pixel, so a four-component picture would write past
    // them; it is refused before any scanline is read.
    if (components != 1 && components != 3) {
        jpeg_destroy_decompress(&cinfo);
        error.Show("JPEG :\nOnly grey and RGB images are read", "JPEG Fatal Error");
        return false;
    }
    // Sizes come from the output fields, which include the scaling chosen above, and not from the
    // image fields.
    const size_t rowBytes = size_t(cinfo.output_width) * 3;
    // The exception is caught here so that the libjpeg object is destroyed and the caller sees an
    // ordinary false.
    try {
        rgb.assign(rowBytes * cinfo.output_height, 0);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&cinfo);
        error.Show("JpegFile :\nOut of memory", nullptr);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        BYTE* row = rgb.data() + rowBytes * cinfo.output_scanline;
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&cinfo, rows, 1);
        // A grey scanline fills only the first third of its row. At width 2, pixel 1 is spread to
        // bytes 3 to 5 first, then pixel 0 to bytes 0 to 2.
        if (components == 1) {
            // Spread the grey bytes from the end so that none is overwritten before it is read.
            for (size_t x = cinfo.output_width; x-- > 0;)
                row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = row[x];
        }
    }
    width = int(cinfo.output_width);
    height = int(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Compresses top-down rows of `components` bytes per pixel; the compressed bytes are malloc'd.
bool EncodeJpeg(const BYTE* rows, int width, int height, int components, int quality, bool quiet,
                unsigned char*& out, unsigned long& outSize)
{
    jpeg_compress_struct cinfo;
    JpegErrorManager error;
    error.quiet = quiet;
    cinfo.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = ShowJpegError;
    error.pub.output_message = IgnoreJpegMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // The caller passes out as null and outSize as 0, which makes libjpeg allocate the buffer
    // itself; the caller releases it with free.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    // The colour space has to be known before jpeg_set_defaults, which derives its settings from
    // it, and the quality goes after the defaults so that they do not replace it.
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t rowBytes = size_t(width) * components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the input.
        JSAMPROW row[1] = {const_cast<BYTE*>(rows + rowBytes * cinfo.next_scanline)};
        jpeg_write_scanlines(&cinfo, row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}   // namespace

BOOL RgbToJpegFile(const char* path, const BYTE* rgb, int width, int height, BOOL colour, int quality)
{
    if (!rgb || width <= 0 || height <= 0)
        return FALSE;
    std::vector<BYTE> grey;
    if (!colour) {
        try {
            grey.resize(size_t(width) * height);
        } catch (const std::bad_alloc&) {
            DebugOutput("Memory error");
            return FALSE;
        }
        for (size_t i = 0; i < grey.size(); ++i) {
            const BYTE* p = rgb + i * 3;
            // The weights add up to 1, so the result stays within a byte; the fraction is dropped.
            // Red 200, green 100, blue 50 gives 59.8 + 58.7 + 5.7 = 124.2, stored as 124.
            grey[i] = BYTE(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        }
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool encoded = colour ? EncodeJpeg(rgb, width, height, 3, quality, false, out, outSize)
                                : EncodeJpeg(grey.data(), width, height, 1, quality, false, out, outSize);
    // Nothing is written unless the whole picture was compressed, so an encoding failure does not
    // touch the target file. The buffer is freed on every outcome; free accepts null.
    const bool written = encoded && AfxWriteFileReplacing(path, out, outSize);
    std::free(out);
    if (encoded && !written)
        DebugOutput(WithPath("JpegFile :\nCan't open %s\n", path));
    return written;
}

BOOL BmpFileToJpegFile(const char* bmpPath, const char* jpegPath, BOOL colour, int quality)
{
    CBmpFileReader reader;
    int width = 0, height = 0, bytesPerPixel = 0;
    if (!reader.Read(bmpPath))
        return FALSE;
    // The reader's array is owned by the unique_ptr from here on and released with delete[]. The
    // loop below reverses the row order, because RgbToJpegFile expects the top row first.
    std::unique_ptr<BYTE[]> rows(reader.GetRGB(width, height, bytesPerPixel));
    const size_t rowBytes = size_t(width) * 3;
    std::vector<BYTE> topDown(rowBytes * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.get() + rowBytes * (height - 1 - y), rowBytes, topDown.data() + rowBytes * y);
    return RgbToJpegFile(jpegPath, topDown.data(), width, height, colour, quality);
}

BOOL CImageBitmap::LoadJpeg(const char* path, BOOL messages)
{
    std::vector<BYTE> file;
    if (!ReadWholeFile(path, file, kMaxJpegFileBytes)) {
        if (messages)
            AfxMessageBox(WithPath("JPEG :\nCan't open %s\n", path).c_str(), MB_OK);
        return FALSE;
    }
    std::vector<BYTE> rgb;
    int width = 0, height = 0;
    // messages = FALSE silences both the box for an unreadable file and those raised while
    // decoding. The picture's members change only in SetDib at the end, so a failure up to there
    // keeps the old image.
    if (!DecodeJpeg(file.data(), file.size(), rgb, width, height, !messages))
        return FALSE;
    const size_t stride = DibStride(width), rowBytes = size_t(width) * 3;
    std::vector<BYTE> dib(stride * height);
    for (int y = 0; y < height; ++y) {
        // The decoder delivers the top row first, so DIB row 0 takes the last decoded row.
        const BYTE* src = rgb.data() + rowBytes * (height - 1 - y);
        BYTE* out = dib.data() + stride * y;
        for (size_t x = 0; x < rowBytes; x += 3) {
            out[x] = src[x + 2];
            out[x + 1] = src[x + 1];
            out[x + 2] = src[x];
        }
    }
    return SetDib(width, height, std::move(dib));
}

BOOL CImageBitmap::SaveJpeg(const char* path, int quality, BOOL colour) const
{
    if (IsEmpty())
        return FALSE;
    const std::vector<BYTE> rgb = PackedRgbRows(true);
    return RgbToJpegFile(path, rgb.data(), m_width, m_height, colour, quality);
}

BOOL DecodeJpegImage(const BYTE* data, size_t size, DecodedImage& image)
{
    DecodedImage out;
    // channels keeps its default of 3, which holds for grey files too because DecodeJpeg spreads
    // them to three bytes. Decoding into a local picture leaves image untouched on failure.
    if (!DecodeJpeg(data, size, out.pixels, out.width, out.height, true))
        return FALSE;
    image = std::move(out);
    return TRUE;
}

BOOL DecodeJpegImageAtLeast(const BYTE* data, size_t size, int minWidth, int minHeight, DecodedImage& image)
{
    DecodedImage out;
    // Both minimum sizes must be above 0 for a reduced decode; otherwise the result equals that of
    // DecodeJpegImage.
    if (!DecodeJpeg(data, size, out.pixels, out.width, out.height, true, minWidth, minHeight))
        return FALSE;
    image = std::move(out);
    return TRUE;
}

BOOL EncodeJpegImage(const BYTE* rgb, int width, int height, int quality, std::vector<BYTE>& file)
{
    if (!rgb || width < 1 || height < 1)
        return FALSE;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool encoded = EncodeJpeg(rgb, width, height, 3, quality, true, out, outSize);
    // The compressed bytes are copied before the malloc'd buffer is released, and file keeps its
    // old contents when encoding fails.
    if (encoded)
        file.assign(out, out + outSize);
    std::free(out);
    return encoded;
}
