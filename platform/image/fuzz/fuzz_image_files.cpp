// Reads arbitrary bytes as a BMP, PNG and JPEG file and converts them as a BMP file to TIFF and
// JPEG, checking that every image loaded has the size its DIB rows say.
#include "BmpFileReader.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "MessageService.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Writes each input to a file in a temporary folder and runs the path-based loaders and converters
// on it, aborting when their results disagree. The folder is made once per process and its files
// are overwritten by every input. A BMP that the reader accepts must also have loaded as a bitmap
// of the same size and must convert to both TIFF and JPEG.
const std::string& Folder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz_image_files.XXXXXX";
        if (!::mkdtemp(name))
            std::abort();
        return std::string(name);
    }();
    return folder;
}

void CheckImage(const CImageBitmap& image)
{
    if (!image.IsEmpty() && image.DibBits().size() != DibStride(image.GetWidth()) * image.GetHeight())
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CMessageRecorder recorder;
    recorder.Clear();
    const std::string input = Folder() + "/input";
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    CImageBitmap bmp, png, jpeg;
    bmp.LoadBmp(input.c_str());
    png.LoadPng(input.c_str());
    jpeg.LoadJpeg(input.c_str());
    CheckImage(bmp);
    CheckImage(png);
    CheckImage(jpeg);
    // At one bit a pixel, an inflated byte holds eight pixels, so a file of 100 bytes can claim at
    // most 880000.
    if (!png.IsEmpty() && png.GetWidth() * size_t(png.GetHeight()) > size * 8 * 1100)
        std::abort();

    CBmpFileReader reader;
    if (reader.Read(input.c_str())) {
        int width = 0, height = 0, bytes = 0;
        // The array from GetRGB is owned here and freed with delete[].
        std::unique_ptr<BYTE[]> rgb(reader.GetRGB(width, height, bytes));
        if (!rgb || width != bmp.GetWidth() || height != bmp.GetHeight())
            std::abort();
        if (!BmpFileToTiff(input.c_str(), (Folder() + "/out.tif").c_str()) ||
            !BmpFileToJpegFile(input.c_str(), (Folder() + "/out.jpg").c_str(), TRUE, 95))
            std::abort();
    }
    return 0;
}
