// Files and images.
#include "api/Call.h"
#include "DibBitmap.h"
#include "FileReplace.h"
#include "ImageFiles.h"
#include "RegularFile.h"
#include "images/PictureFiles.h"
#include "output/Execution.h"
#include "output/FileOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <string>

using namespace lw;

namespace {

// Copies decoded pixels into an image the kit owns, splitting four-channel input into packed RGB
// and a separate alpha plane. Input needs at least three channels; with exactly three, alpha stays
// empty. The caller gets a handle that lasts until LiImageDestroy.
LtImage AdoptImage(const DecodedImage& decoded)
{
    Kit& kit = TheKit();
    auto image = std::make_unique<ImageObject>();
    const size_t pixels = size_t(decoded.width) * decoded.height;
    image->rgb.resize(pixels * 3);
    if (decoded.channels == 4)
        image->alpha.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* src = &decoded.pixels[i * size_t(decoded.channels)];
        image->rgb[i * 3] = src[0];
        image->rgb[i * 3 + 1] = src[1];
        image->rgb[i * 3 + 2] = src[2];
        if (decoded.channels == 4)
            image->alpha[i] = src[3];
    }
    image->serial = ++kit.lastImageSerial;
    image->record.width = decoded.width;
    image->record.height = decoded.height;
    image->record.bitsPerPixel = 24;
    image->record.rowStride = decoded.width * 3;
    // The record points into the rgb vector, so that vector must not be resized while the image
    // lives.
    image->record.pixels = image->rgb.data();
    // The handle is the address of the record inside the heap object. It is taken before the move,
    // which empties the local pointer, and stays valid because only ownership moves.
    const LtImage handle = &image->record;
    kit.images.emplace(handle, std::move(image));
    return handle;
}

// Whether the path can be opened in the mode: 1 read, 2 create or truncate, 34 write without truncating.
bool OpenInMode(const char* path, int32_t mode)
{
    int flags;
    switch (mode) {
    case 1:
        flags = O_RDONLY;
        break;
    case 2:
        flags = O_WRONLY | O_CREAT | O_TRUNC;
        break;
    case 34:
        // Existing content survives the opening, unlike in mode 2, where the file is already empty
        // once this check has passed.
        flags = O_WRONLY | O_CREAT;
        break;
    default:
        return false;
    }
    // A pipe would hold the renderer until another program opened its other end.
    const int fd = AfxOpenRegularFile(path, flags, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    // The descriptor served only as a test; later reads and writes open the path again.
    return true;
}

// The picture file as a new image; null when it cannot be read or there is no memory for it.
LtImage ReadImage(const std::string& path)
{
    try {
        DecodedImage decoded;
        // Failure to read and lack of memory both give null, but only the latter leaves a trace in
        // the log.
        if (!ReadPictureFile(path, decoded))
            return nullptr;
        return AdoptImage(decoded);
    } catch (const std::bad_alloc&) {
        TheKit().log.Trace("out of memory reading the picture " + path);
        return nullptr;
    }
}

}  // namespace

extern "C" {

// The path is tried before a handle is made, so opening in mode 2 or 34 creates the file at once,
// even if no picture ever arrives.
LtFile LiFileOpen(const char* path, int32_t mode)
{
    Call call("LiFileOpen", path, int(mode));
    if (call.Fails() || !path || !*path || !OpenInMode(path, mode))
        return call.Return(LtFile(nullptr));
    auto file = std::make_shared<FileObject>();
    file->path = path;
    file->mode = mode;
    return call.Return(TheKit().files.Add(std::move(file)));
}

int LiFileClose(LtFile file)
{
    Call call("LiFileClose", file);
    // Removal comes before the failure test, so the handle is gone even when the call reports an
    // error. The shared pointer keeps the object alive for the encoding below.
    const std::shared_ptr<FileObject> closed = TheKit().files.Remove(file);
    if (call.Fails() || !closed)
        return call.Return(1);
    // A file that received no picture is closed without being written.
    if (!closed->received)
        return call.Return(0);
    std::vector<uint8_t> bytes;
    // Writing is attempted only after encoding succeeds, so a failed encoding does not touch the
    // path.
    const bool written = EncodeFilePicture(*closed, bytes) &&
                         AfxWriteFileReplacing(closed->path.c_str(), bytes.data(), bytes.size());
    return call.Return(written ? 0 : 1);
}

LtImage LiExecuteToImage(int32_t style)
{
    Call call("LiExecuteToImage", uint32_t(style));
    if (call.Fails())
        return call.Return(LtImage(nullptr));
    // The pixel buffers are large, and an allocation failure must not leave this C function as an
    // exception; it becomes a null image.
    try {
        FileObject picture;
        if (!ExecuteToPicture(TheKit(), style, picture))
            return call.Return(LtImage(nullptr));
        DecodedImage decoded;
        decoded.width = picture.width;
        decoded.height = picture.height;
        decoded.channels = 4;
        // Moving the render's RGBA buffer avoids one copy; AdoptImage then makes the image's own.
        decoded.pixels = std::move(picture.rgba);
        return call.Return(AdoptImage(decoded));
    } catch (const std::bad_alloc&) {
        TheKit().log.Trace("out of memory for the image of a render");
        return call.Return(LtImage(nullptr));
    }
}

LtImage LiImageRead(const char* path)
{
    Call call("LiImageRead", path);
    if (call.Fails() || !path)
        return call.Return(LtImage(nullptr));
    return call.Return(ReadImage(path));
}

LtImage LiImageReadFromFile(LtFile file)
{
    Call call("LiImageReadFromFile", file);
    const FileObject* object = TheKit().files.Find(file);
    // Only files opened for reading qualify. The picture is read afresh from the stored path, so
    // repeated calls each make a new image.
    if (call.Fails() || !object || object->mode != 1)
        return call.Return(LtImage(nullptr));
    return call.Return(ReadImage(object->path));
}

void LiImageDestroy(LtImage image)
{
    // The call text must be formed before the erase, while the image's serial can still be looked
    // up. Erasing an unknown handle does nothing, and a planned failure is not consulted.
    Call call("LiImageDestroy", image);
    TheKit().images.erase(image);
    call.Done();
}

HBITMAP LiImageToMSBitmap(LtImage image)
{
    Call call("LiImageToMSBitmap", image);
    const ImageObject* object = TheKit().Image(image);
    if (call.Fails() || !object)
        return call.Return(HBITMAP(nullptr));
    // The record's fields may have been changed by the caller; only its own pixels are trusted.
    const int width = object->record.width, height = object->record.height;
    // The source index below relies on this equality; a record whose size no longer fits the
    // pixels is refused.
    if (object->rgb.size() != size_t(width) * height * 3)
        return call.Return(HBITMAP(nullptr));
    const size_t stride = DibStride(width);
    // DIB rows end on a four-byte boundary, so a row of 5 pixels has 15 colour bytes and one of
    // padding; the zero fill covers the padding.
    std::vector<BYTE> dib(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &object->rgb[size_t(y) * width * 3];
        // The bitmap is stored bottom row first: with height 4, image row 0 goes to bitmap row 3.
        BYTE* row = &dib[stride * size_t(height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            // Bitmaps hold blue, green, red, so the first and third bytes change places.
            row[x * 3] = src[x * 3 + 2];
            row[x * 3 + 1] = src[x * 3 + 1];
            row[x * 3 + 2] = src[x * 3];
        }
    }
    return call.Return(AfxCreateDibBitmap(width, height, dib.data()));
}

}  // extern "C"
