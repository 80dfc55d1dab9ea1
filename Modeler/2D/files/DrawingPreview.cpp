/*
 * Walks the records of the "Contents" stream until it meets the thumbnail, then decodes the
 * picture from its noted position. The archive serves the check and the walk, while the bitmap is
 * read from the stream itself, so a file position is all that passes between the two steps.
 * Drawing information met during the walk goes into the kernel, whose paper size then decides
 * whether the picture is turned.
 */
#include "DrawingPreview.h"

#include "Archive.h"
#include "2D/CDR2D_Kernel.h"
#include "CompoundFile.h"
#include "2D/DrawingFile.h"
#include "Gdi.h"
#include "2D/PreviewBitmaps.h"
#include "RecordStream.h"

namespace {

constexpr COLORREF kTurnedBackground = RGB(0x70, 0x70, 0x70);

// The file position of the thumbnail's body in the drawing stream; 0 when it has none.
ULONGLONG FindThumbnail(CArchive& ar, CDR2D_Kernel& kernel)
{
    const RecordReadBuffer buffer;
    char magic[16];
    RecReadBytes(ar, magic, UINT(GetQdwMagicLength()));
    for (;;) {
        // A loading CArchive reads ahead. Flush drops its buffer and seeks the file back to the
        // first unread byte, so that GetPosition gives the start of this record.
        ar.Flush();
        const ULONGLONG recordAt = ar.GetFile()->GetPosition();
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        ULONGLONG found = 0;
        switch (frame.type) {
        case kRecVersion: {
            int version[4] = {0, 0, 0, 0};
            RecReadVersionBody(ar, version);
            break;
        }
        case kRecDrawingInfo: ReadDrawingInfo(ar, kernel); break;
        case kRecThumbnail: found = recordAt + kRecHeaderSize; break;
        default: break;
        }
        const bool bEnd = frame.type == kRecEnd;
        RecFinishRead(ar, frame);
        // The walk ends at the thumbnail, so drawing information counts only if its record comes
        // earlier.
        if (found || bEnd) return found;
    }
}

}  // namespace

std::unique_ptr<CBitmap> ReadQdwPreview(CDR2D_Kernel& kernel, int width, int height)
{
    std::unique_ptr<CCompoundStorage> storage;
    try {
        storage = CCompoundStorage::Open(kernel.GetPathName().c_str());
    } catch (CException* e) {
        e->Delete();
        return nullptr;
    }
    COleStreamFile stream;
    if (!stream.OpenStream(storage.get(), "Contents", CFile::modeRead | CFile::shareDenyWrite)) return nullptr;
    ULONGLONG thumbnailAt = 0;
    {
        CArchive ar(&stream, CArchive::load);
        if (!ArchiveBeginsWith(ar, GetQdwMagic(), GetQdwMagicLength())) return nullptr;
        thumbnailAt = FindThumbnail(ar, kernel);
        ar.Flush();
    }
    if (thumbnailAt == 0) return nullptr;
    const CSize size(width, height);
    std::unique_ptr<CBitmap> thumbnail = LoadScaledDib(stream, thumbnailAt, &size, RGB(255, 255, 255));
    // Paper 210 wide and 297 high is turned; 297 by 210 or a square is returned as loaded.
    if (!thumbnail || kernel.GetPaperHeight() <= kernel.GetPaperWidth()) return thumbnail;
    CBitmap turned;
    auto fitted = std::make_unique<CBitmap>();
    if (!RotateBitmap90(thumbnail.get(), &turned) ||
        !MakeFittedBitmap(&turned, fitted.get(), size, TRUE, TRUE, kTurnedBackground))
        return nullptr;
    return fitted;
}
