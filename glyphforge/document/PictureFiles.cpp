#include "PictureFiles.h"

#include "AfxException.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

PictureKind PictureKindOf(const char* path)
{
    const char* dot = std::strrchr(path, '.');
    const char* slash = std::strrchr(path, '/');
    if (!dot || (slash && dot < slash)) return PictureKind::unsupported;
    if (strcasecmp(dot, ".bmp") == 0) return PictureKind::bitmap;
    if (strcasecmp(dot, ".jpg") == 0) return PictureKind::jpeg;
    return PictureKind::unsupported;
}

BOOL LoadPicture(const char* path, CImageBitmap& image)
{
    switch (PictureKindOf(path)) {
    case PictureKind::bitmap: return image.LoadBitmapFile(path, 0, 0);
    case PictureKind::jpeg: return image.LoadJpeg(path, FALSE);
    case PictureKind::unsupported: break;
    }
    return FALSE;
}

SaveResult SavePicture(const CImageBitmap& image, const char* path)
{
    const PictureKind kind = PictureKindOf(path);
    if (kind == PictureKind::unsupported) return SaveResult::unsupported;
    if (image.IsEmpty()) return SaveResult::failed;
    const CString target(path);
    const size_t slash = target.find_last_of('/');
    const CString folder = slash == CString::npos ? CString(".") : target.substr(0, slash);
    CString temporary = folder + "/.glyphforge-XXXXXX";
    const int handle = mkstemp(temporary.data());
    if (handle < 0) return SaveResult::failed;
    // mkstemp makes the file private; a saved picture gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(handle, 0666 & ~mask);
    close(handle);
    BOOL written = FALSE;
    try {
        written = kind == PictureKind::bitmap ? image.SaveBmp(temporary.c_str())
                                              : image.SaveJpeg(temporary.c_str(), kJpegQuality, TRUE);
    } catch (CException* e) {
        e->Delete();
        written = FALSE;
    }
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return SaveResult::failed;
    }
    return SaveResult::saved;
}

const char* PictureFilter(BOOL bitmapsOnly)
{
    return bitmapsOnly ? "Bitmap Files (*.bmp)|*.bmp||" : "Bitmap Files (*.bmp)|*.bmp|Jpeg Files (*.jpg)|*.jpg||";
}
