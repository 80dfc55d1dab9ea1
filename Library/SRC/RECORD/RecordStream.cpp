#include "RecordStream.h"

#include "Archive.h"
#include "Cp932.h"

#include <string>

namespace {

constexpr int kVersionBufferedBits = 0x500;

// The engine of the drawing files' streams.
RecordEngine& Engine()
{
    static RecordEngine engine;
    return engine;
}

}  // namespace

// ---- writing

void RecWriteHeader(CArchive& ar, WORD type, DWORD length)
{
    RecordEngine::WriteHeader(ar, type, length);
}

void RecWriteBytes(CArchive& ar, const void* data, UINT count)
{
    ar.Write(data, count);
}

void RecWriteByte(CArchive& ar, int value) { ar << BYTE(value); }
void RecWriteShort(CArchive& ar, int value) { ar << WORD(value); }
void RecWriteLong(CArchive& ar, int value) { ar << DWORD(value); }
void RecWriteDouble(CArchive& ar, double value) { ar << value; }

void RecWriteString(CArchive& ar, const CString& text)
{
    const std::string bytes = Cp932FromUtf8(text);
    if (bytes.size() >= 0xFFFFFFFFu)
        AfxThrowArchiveException(CArchiveException::genericException,
                                 ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    ar << DWORD(bytes.size() + 1);
    ar.Write(bytes.data(), UINT(bytes.size()));
    ar << BYTE(0);
}

void RecWriteVersionRecord(CArchive& ar)
{
    RecWriteHeader(ar, kRecVersion, 8);
    for (int value : {1280, 5, 300, 0}) RecWriteShort(ar, value);
}

void RecWriteEndRecord(CArchive& ar)
{
    RecWriteHeader(ar, kRecEnd, 0);
}

void RecWriteEmptyThumbnail(CArchive& ar)
{
    RecWriteHeader(ar, kRecThumbnail, 0);
}

void RecWriteOverlayInfo(CArchive& ar, RecOverlayBodies& overlay)
{
    const RecWriteFrame frame = RecBeginWrite(ar, kRecDrawingInfo);
    overlay.WriteInfoBody(ar);
    RecFinishWrite(ar, frame);
}

void RecWriteOverlayLayers(CArchive& ar, RecOverlayBodies& overlay)
{
    overlay.EnsureDefaultLayers();
    const RecWriteFrame frame = RecBeginWrite(ar, kRecLayerTable);
    overlay.WriteLayersBody(ar);
    RecFinishWrite(ar, frame);
}

void RecWriteOverlayEntities(CArchive& ar, RecOverlayBodies& overlay)
{
    const RecWriteFrame frame = RecBeginWrite(ar, kRecEntityBlock);
    overlay.WriteEntitiesBody(ar);
    RecFinishWrite(ar, frame);
}

RecWriteFrame RecBeginWrite(CArchive& ar, WORD type)
{
    return Engine().BeginWrite(ar, type);
}

void RecFinishWrite(CArchive& ar, const RecWriteFrame& frame)
{
    Engine().FinishWrite(ar, frame);
}

// ---- reading

UINT RecReadHeader(CArchive& ar, WORD& type, DWORD& length) { return Engine().ReadHeader(ar, type, length); }
UINT RecReadBytes(CArchive& ar, void* data, UINT count) { return Engine().ReadBytes(ar, data, count); }
UINT RecReadByte(CArchive& ar, BYTE& value) { return Engine().ReadAs<BYTE>(ar, value); }
UINT RecReadByteToInt(CArchive& ar, int& value) { return Engine().ReadAs<BYTE>(ar, value); }
UINT RecReadShort(CArchive& ar, short& value) { return Engine().ReadAs<WORD>(ar, value); }
UINT RecReadShortToInt(CArchive& ar, int& value) { return Engine().ReadAs<WORD>(ar, value); }
UINT RecReadLong(CArchive& ar, LONG& value) { return Engine().ReadAs<DWORD>(ar, value); }
UINT RecReadLongToInt(CArchive& ar, int& value) { return Engine().ReadAs<DWORD>(ar, value); }
UINT RecReadDouble(CArchive& ar, double& value) { return Engine().ReadDouble(ar, value); }
UINT RecReadString(CArchive& ar, CString& text) { return Engine().ReadString(ar, text); }

BOOL RecBufferAlloc()
{
    Engine().SetPosition(0);
    return Engine().AllocateBuffer();
}

void RecBufferFree()
{
    Engine().FreeBuffer();
}

void RecSetReadMode(int mode)
{
    Engine().SetReadMode(mode == RecReadBuffered ? RecReadBuffered : RecReadSeeking);
}

int RecGetReadMode()
{
    return Engine().ReadMode();
}

void RecReadVersionBody(CArchive& ar, int version[4])
{
    for (int i = 0; i < 4; ++i) RecReadShortToInt(ar, version[i]);
    if ((version[0] & kVersionBufferedBits) == kVersionBufferedBits) RecSetReadMode(RecReadBuffered);
}

void RecBeginRead(CArchive& ar, RecReadFrame& frame) { Engine().BeginRead(ar, frame); }
void RecFinishRead(CArchive& ar, const RecReadFrame& frame) { Engine().FinishRead(ar, frame); }
ULONGLONG RecBytesLeft(CArchive& ar) { return Engine().BytesLeft(ar); }
