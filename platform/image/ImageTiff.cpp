// BMP to TIFF conversion through libtiff.
#include "ImageFiles.h"

#include "FileReplace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <tiffio.h>

namespace {

// A TIFF file being made in memory, written out in one step when complete.
struct TiffMemory {
    std::vector<BYTE> bytes;
    size_t at = 0;
};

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
    if (file->bytes.size() < file->at + size_t(count))
        file->bytes.resize(file->at + size_t(count));
    std::memcpy(file->bytes.data() + file->at, data, size_t(count));
    file->at += size_t(count);
    return count;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<TiffMemory*>(handle);
    if (whence == SEEK_CUR)
        offset += file->at;
    else if (whence == SEEK_END)
        offset += file->bytes.size();
    file->at = size_t(offset);
    return offset;
}

int TiffClose(thandle_t) { return 0; }

toff_t TiffSize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->bytes.size(); }

int TiffMap(thandle_t, void**, toff_t*) { return 0; }

void TiffUnmap(thandle_t, void*, toff_t) {}

}   // namespace

BOOL BmpFileToTiff(const char* bmpPath, const char* tiffPath)
{
    BmpFileImage image;
    if (!ReadBmpFile(bmpPath, image))
        return FALSE;
    TiffMemory memory;
    TIFF* tiff = TIFFClientOpen(tiffPath, "w", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                TiffMap, TiffUnmap);
    if (!tiff)
        return FALSE;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    std::vector<BYTE> scanline(size_t(image.width) * 3);
    bool written = true;
    for (int y = 0; y < image.height && written; ++y) {
        BmpRowToRgb(image, image.height - 1 - y, scanline.data());
        written = TIFFWriteScanline(tiff, scanline.data(), uint32_t(y), 0) == 1;
    }
    TIFFClose(tiff);
    return written && AfxWriteFileReplacing(tiffPath, memory.bytes.data(), memory.bytes.size());
}
