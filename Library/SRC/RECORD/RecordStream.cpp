#include "RecordStream.h"

#include "Archive.h"
#include "Cp932.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kVersionBufferedBits = 0x500;

// Records holding many small records, which are buffered one at a time instead.
bool IsNeverBuffered(WORD type)
{
    return type == kRecEntityBlock || type == 270;
}

// A record opened by RecBeginRead and not yet finished.
struct OpenRecord {
    bool inBuffer = false;       // its body lies in the shared buffer
    bool bufferedHere = false;   // it filled the buffer and releases it
    ULONGLONG end = 0;           // end of the body: buffer offset when inBuffer, else file position
    ULONGLONG fileEnd = 0;       // for a buffered record: where its body ends in the file
};

struct StreamState {
    std::unique_ptr<BYTE[]> buffer;
    int useCount = 0;            // 1 while a record body is held in the buffer
    std::size_t position = 0;    // read position in the buffer
    std::size_t filled = 0;      // bytes of the record held in the buffer
    int mode = RecReadSeeking;
    std::vector<OpenRecord> open;
    // The archive's position in its file while reading outside the buffer: set whenever it is
    // taken from the file and advanced by every read made here, so that the room left in an open
    // record is known without flushing the archive for each field.
    ULONGLONG filePosition = 0;
};

StreamState& State()
{
    static StreamState state;
    return state;
}

[[noreturn]] void Fail(CArchive& ar, int cause)
{
    AfxThrowArchiveException(cause, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

ULONGLONG ArchivePosition(CArchive& ar)
{
    ar.Flush();
    return ar.GetFile()->GetPosition();
}

// Bytes left to read: in the innermost open record, or in the file when none is open.
ULONGLONG Room(CArchive& ar)
{
    StreamState& s = State();
    if (s.useCount != 0) {
        const ULONGLONG end = s.open.empty() || !s.open.back().inBuffer ? s.filled : s.open.back().end;
        return end > s.position ? end - s.position : 0;
    }
    if (!s.open.empty()) {
        const ULONGLONG end = s.open.back().end;
        return end > s.filePosition ? end - s.filePosition : 0;
    }
    s.filePosition = ArchivePosition(ar);
    const ULONGLONG length = ar.GetFile()->GetLength();
    return length > s.filePosition ? length - s.filePosition : 0;
}

UINT ReadRaw(CArchive& ar, void* out, UINT count)
{
    StreamState& s = State();
    const UINT wanted = UINT(std::min<ULONGLONG>(count, Room(ar)));
    if (s.useCount != 0) {
        std::memcpy(out, s.buffer.get() + s.position, wanted);
        s.position += wanted;
        return wanted;
    }
    const UINT got = ar.Read(out, wanted);
    s.filePosition += got;
    return got;
}

template <typename U> UINT ReadLE(CArchive& ar, U& value)
{
    BYTE bytes[sizeof(U)];
    const UINT got = ReadRaw(ar, bytes, sizeof(U));
    if (got == sizeof(U)) {
        U result = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) result = U(result | (U(bytes[i]) << (8 * i)));
        value = result;
    }
    return got;
}

// Reads an unsigned little-endian U and stores it converted to T (zero-extended when T is wider)
// when all its bytes were read.
template <typename U, typename T> UINT ReadAs(CArchive& ar, T& value)
{
    U narrow;
    const UINT got = ReadLE(ar, narrow);
    if (got == sizeof narrow) value = T(narrow);
    return got;
}

void ForgetOpenRecords()
{
    StreamState& s = State();
    s.open.clear();
    s.useCount = 0;
    s.position = 0;
    s.filled = 0;
}

}  // namespace

// ---- writing

void RecWriteHeader(CArchive& ar, WORD type, DWORD length)
{
    ar << type << length;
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
    if (bytes.size() >= 0xFFFFFFFFu) Fail(ar, CArchiveException::genericException);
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

RecWriteFrame RecBeginWrite(CArchive& ar, WORD type)
{
    RecWriteFrame frame;
    frame.type = type;
    frame.headerPosition = ArchivePosition(ar);
    RecWriteHeader(ar, type, 0);
    return frame;
}

void RecFinishWrite(CArchive& ar, const RecWriteFrame& frame)
{
    const ULONGLONG end = ArchivePosition(ar);
    const ULONGLONG bodyStart = frame.headerPosition + kRecHeaderSize;
    if (end < bodyStart || end - bodyStart > 0xFFFFFFFFu) Fail(ar, CArchiveException::genericException);
    CFile* file = ar.GetFile();
    file->Seek((long long)frame.headerPosition, CFile::begin);
    RecWriteHeader(ar, frame.type, DWORD(end - bodyStart));
    ar.Flush();
    file->Seek((long long)end, CFile::begin);
}

// ---- reading

UINT RecReadHeader(CArchive& ar, WORD& type, DWORD& length)
{
    BYTE bytes[kRecHeaderSize];
    const UINT got = ReadRaw(ar, bytes, kRecHeaderSize);
    if (got == kRecHeaderSize) {
        type = WORD(bytes[0] | (bytes[1] << 8));
        length = DWORD(bytes[2]) | (DWORD(bytes[3]) << 8) | (DWORD(bytes[4]) << 16) | (DWORD(bytes[5]) << 24);
    }
    return got;
}

UINT RecReadBytes(CArchive& ar, void* data, UINT count)
{
    return ReadRaw(ar, data, count);
}

UINT RecReadByte(CArchive& ar, BYTE& value) { return ReadLE(ar, value); }
UINT RecReadByteToInt(CArchive& ar, int& value) { return ReadAs<BYTE>(ar, value); }
UINT RecReadShort(CArchive& ar, short& value) { return ReadAs<WORD>(ar, value); }
UINT RecReadShortToInt(CArchive& ar, int& value) { return ReadAs<WORD>(ar, value); }
UINT RecReadLong(CArchive& ar, LONG& value) { return ReadAs<DWORD>(ar, value); }
UINT RecReadLongToInt(CArchive& ar, int& value) { return ReadAs<DWORD>(ar, value); }

UINT RecReadDouble(CArchive& ar, double& value)
{
    std::uint64_t bits;
    const UINT got = ReadLE(ar, bits);
    if (got == sizeof bits) value = std::bit_cast<double>(bits);
    return got;
}

UINT RecReadString(CArchive& ar, CString& text)
{
    DWORD count;
    const UINT got = ReadLE(ar, count);
    if (got != sizeof count) return got;
    // The count decides an allocation: it must be backed by bytes of the record.
    if (count > Room(ar)) Fail(ar, CArchiveException::endOfFile);
    std::string bytes(count, '\0');
    const UINT read = ReadRaw(ar, bytes.data(), count);
    if (read != count) return got + read;
    bytes.resize(std::strlen(bytes.c_str()));
    text = Utf8FromCp932(bytes);
    return count + got;
}

BOOL RecBufferAlloc()
{
    StreamState& s = State();
    s.buffer.reset();
    ForgetOpenRecords();
    s.buffer.reset(new (std::nothrow) BYTE[kRecBufferSize]);
    return s.buffer != nullptr;
}

void RecBufferFree()
{
    State().buffer.reset();
    ForgetOpenRecords();
}

void RecSetReadMode(int mode)
{
    State().mode = mode == RecReadBuffered ? RecReadBuffered : RecReadSeeking;
}

int RecGetReadMode()
{
    return State().mode;
}

void RecReadVersionBody(CArchive& ar, int version[4])
{
    for (int i = 0; i < 4; ++i) RecReadShortToInt(ar, version[i]);
    if ((version[0] & kVersionBufferedBits) == kVersionBufferedBits) RecSetReadMode(RecReadBuffered);
}

void RecBeginRead(CArchive& ar, RecReadFrame& frame)
{
    StreamState& s = State();
    if (s.open.size() >= std::size_t(kRecMaxDepth)) Fail(ar, CArchiveException::genericException);
    WORD type;
    DWORD length;
    if (RecReadHeader(ar, type, length) != kRecHeaderSize) Fail(ar, CArchiveException::endOfFile);
    if (length > Room(ar)) Fail(ar, CArchiveException::endOfFile);

    frame.type = type;
    frame.length = length;
    frame.buffered = false;
    frame.depth = int(s.open.size());

    OpenRecord record;
    if (s.useCount != 0) {
        record.inBuffer = true;
        record.end = s.position + length;
    } else {
        const ULONGLONG bodyStart = ArchivePosition(ar);
        s.filePosition = bodyStart;
        record.end = bodyStart + length;
        if (s.mode == RecReadBuffered && s.buffer && length > 0 && length < kRecBufferSize && !IsNeverBuffered(type)) {
            if (ar.Read(s.buffer.get(), length) != length) Fail(ar, CArchiveException::endOfFile);
            s.filePosition = record.end;
            s.useCount = 1;
            s.position = 0;
            s.filled = length;
            record.inBuffer = true;
            record.bufferedHere = true;
            record.fileEnd = record.end;
            record.end = length;
            frame.buffered = true;
        }
    }
    s.open.push_back(record);
}

void RecFinishRead(CArchive& ar, const RecReadFrame& frame)
{
    StreamState& s = State();
    if (frame.depth < 0 || s.open.size() <= std::size_t(frame.depth)) return;
    // Records a reader left open inside this one close with it.
    while (s.open.size() > std::size_t(frame.depth)) {
        const OpenRecord record = s.open.back();
        s.open.pop_back();
        if (record.bufferedHere) {
            s.useCount = std::max(0, s.useCount - 1);
            s.filePosition = record.fileEnd;
        }
        if (s.open.size() > std::size_t(frame.depth)) continue;
        if (record.inBuffer) {
            if (!record.bufferedHere) s.position = std::size_t(record.end);
        } else {
            if (ArchivePosition(ar) != record.end) ar.GetFile()->Seek((long long)record.end, CFile::begin);
            s.filePosition = record.end;
        }
    }
}

ULONGLONG RecBytesLeft(CArchive& ar)
{
    return Room(ar);
}
