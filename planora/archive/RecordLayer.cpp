/*
 * Reads and writes the primitive values, strings and framed records of an archive through one
 * shared engine. Writers funnel into Put, which chooses between the file buffer and the archive;
 * readers ask the engine and return how many bytes they got. The Required functions turn a short
 * read into an end-of-file exception. Buffer use, buffer position, seek mode and open record
 * frames all live in that one engine, so a change made by one caller is seen by the others.
 */
#include "RecordLayer.h"

#include "Archive.h"
#include "Cp932.h"
#include "DAngle.h"

#include <bit>
#include <cstring>
#include <exception>
#include <string>

namespace {

// Writes the bytes through the file buffer while buffered use is on, else to the archive.
void Put(CArchive& ar, const void* data, UINT count)
{
    RecordEngine& engine = PlanoraRecordEngine();
    if (engine.UseCount() != 0)
        engine.BufferWrite(ar, data, count);
    else
        ar.Write(data, count);
}

template <typename U> void PutLE(CArchive& ar, U value)
{
    BYTE bytes[sizeof(U)];
    // Shifting fixes the order as low byte first on any machine: the word 0x0108 is written as 08
    // 01.
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = BYTE(value >> (8 * i));
    Put(ar, bytes, sizeof bytes);
}

// U is the width stored in the record and T the caller's variable, so ReadWord into a DWORD still
// asks for a word.
template <typename U, typename T> DWORD Get(CArchive& ar, T& value)
{
    return PlanoraRecordEngine().ReadAs<U>(ar, value);
}

}  // namespace

RecordEngine& PlanoraRecordEngine()
{
    // The seek mode starts at 0: reading buffers as soon as the caller makes a file buffer.
    static RecordEngine engine;
    // The static initialiser runs on the first call only, so a mode set later through
    // SetUseFileSeek is not reset.
    static const bool started = (engine.SetReadMode(0), true);
    (void)started;
    return engine;
}

// ---- file buffer and reading modes

int MakeFileBuffer()
{
    return PlanoraRecordEngine().AllocateBuffer() ? 1 : 0;
}

void ClearFileBuffer()
{
    PlanoraRecordEngine().FreeBuffer();
}

int IsUseFileSeek()
{
    return PlanoraRecordEngine().ReadMode();
}

void SetUseFileSeek(int mode)
{
    PlanoraRecordEngine().SetReadMode(mode);
}

DWORD IsUseFileBuffer()
{
    return PlanoraRecordEngine().UseCount() != 0 ? 1 : 0;
}

void SetUseFileBuffer(int use)
{
    // Any value other than 1 lowers the use, and writing stays buffered while the count is not 0,
    // so raises and lowers must be paired.
    if (use == 1)
        PlanoraRecordEngine().RaiseUse();
    else
        PlanoraRecordEngine().LowerUse();
}

char* GetFileBuffer()
{
    return reinterpret_cast<char*>(PlanoraRecordEngine().Buffer());
}

DWORD GetFileBufferPos()
{
    return DWORD(PlanoraRecordEngine().Position());
}

DWORD SetFileBufferPos(DWORD position)
{
    PlanoraRecordEngine().SetPosition(position);
    return position;
}

DWORD IncFileBufferPos(DWORD increment)
{
    return SetFileBufferPos(GetFileBufferPos() + increment);
}

// ---- readers

DWORD ReadRecordInfo(CArchive& ar, WORD* id, DWORD* length)
{
    WORD readId;
    DWORD readLength;
    const DWORD got = PlanoraRecordEngine().ReadHeader(ar, readId, readLength);
    // The outputs are touched only after a whole header was read; on a short read the caller must
    // go by the returned count. Either pointer may be null.
    if (got == kRecHeaderSize) {
        if (id) *id = readId;
        if (length) *length = readLength;
    }
    return got;
}

DWORD ReadRecord(CArchive& ar, void* destination, DWORD count)
{
    return PlanoraRecordEngine().ReadBytes(ar, destination, count);
}

DWORD ReadByte(CArchive& ar, BYTE& value) { return Get<BYTE>(ar, value); }
DWORD ReadByte(CArchive& ar, char& value) { return Get<BYTE>(ar, value); }
DWORD ReadByte(CArchive& ar, WORD& value) { return Get<BYTE>(ar, value); }
DWORD ReadByte(CArchive& ar, DWORD& value) { return Get<BYTE>(ar, value); }
DWORD ReadWord(CArchive& ar, WORD& value) { return Get<WORD>(ar, value); }
DWORD ReadWord(CArchive& ar, short& value) { return Get<WORD>(ar, value); }
DWORD ReadWord(CArchive& ar, DWORD& value) { return Get<WORD>(ar, value); }
DWORD ReadWord(CArchive& ar, BYTE& value) { return Get<WORD>(ar, value); }
DWORD ReadDWord(CArchive& ar, DWORD& value) { return Get<DWORD>(ar, value); }
DWORD ReadDWord(CArchive& ar, LONG& value) { return Get<DWORD>(ar, value); }
DWORD ReadDWord(CArchive& ar, WORD& value) { return Get<DWORD>(ar, value); }
DWORD ReadDWord(CArchive& ar, BYTE& value) { return Get<DWORD>(ar, value); }

DWORD ReadDouble(CArchive& ar, double& value)
{
    return PlanoraRecordEngine().ReadDouble(ar, value);
}

DWORD ReadAngle(CArchive& ar, CDAngle& angle)
{
    return ReadDouble(ar, angle.value);
}

DWORD ReadString(CArchive& ar, CString& text)
{
    return PlanoraRecordEngine().ReadString(ar, text);
}

// ---- writers

void WriteRecordInfo(CArchive& ar, WORD id, DWORD length)
{
    WriteWord(ar, id);
    WriteDWord(ar, length);
}

void WriteRecord(CArchive& ar, const void* source, DWORD count)
{
    Put(ar, source, count);
}

void WriteByte(CArchive& ar, BYTE value) { PutLE(ar, value); }
void WriteWord(CArchive& ar, WORD value) { PutLE(ar, value); }
void WriteDWord(CArchive& ar, DWORD value) { PutLE(ar, value); }
void WriteDouble(CArchive& ar, double value) { PutLE(ar, std::bit_cast<std::uint64_t>(value)); }
void WriteAngle(CArchive& ar, const CDAngle& angle) { WriteDouble(ar, angle.value); }

void WriteString(CArchive& ar, const CString& text)
{
    const std::string bytes = Cp932FromUtf8(text);
    // Four count bytes, the text and a closing zero must fit a 32-bit size: 0xFFFFFFFA text bytes
    // make exactly 0xFFFFFFFF, and one more throws.
    if (bytes.size() >= 0xFFFFFFFFu - 4)
        AfxThrowArchiveException(CArchiveException::genericException,
                                 ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    // The whole item goes to the buffer in one piece when it fits, so that it is never split.
    std::string item(4, '\0');
    // The count is in converted bytes, not characters, and includes the closing zero: "ABC" is
    // stored as count 4 and four bytes, an empty text as count 1 and one zero.
    const DWORD count = DWORD(bytes.size() + 1);
    for (int i = 0; i < 4; ++i) item[std::size_t(i)] = char(BYTE(count >> (8 * i)));
    item += bytes;
    item += '\0';
    if (item.size() > kRecBufferSize) {
        WriteDWord(ar, count);
        // The count has just been written on its own, so the first four bytes of the item are
        // skipped.
        WriteRecord(ar, item.data() + 4, DWORD(item.size() - 4));
    } else {
        Put(ar, item.data(), UINT(item.size()));
    }
}

// ---- the record frame

PlanoraRecord BeginReadRecord(CArchive& ar)
{
    PlanoraRecord record;
    // When no record could be begun, the result is returned with open unset, and FinishReadRecord
    // then does nothing with it.
    if (!PlanoraRecordEngine().TryBeginRead(ar, record.frame)) return record;
    record.id = record.frame.type;
    record.length = record.frame.length;
    record.open = true;
    return record;
}

void FinishReadRecord(CArchive& ar, const PlanoraRecord& record)
{
    if (record.open) PlanoraRecordEngine().FinishRead(ar, record.frame);
}

ULONGLONG RecordBytesLeft(CArchive& ar)
{
    return PlanoraRecordEngine().BytesLeft(ar);
}

namespace {

[[noreturn]] void ThrowEndOfFile(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::endOfFile, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

}  // namespace

void CheckRecordCount(CArchive& ar, ULONGLONG count, ULONGLONG itemBytes)
{
    // Dividing the bytes left avoids the overflow that count * itemBytes could have. With 100
    // bytes left and items of 8, 12 pass and 13 throw; an item size of 0 skips the check.
    if (itemBytes != 0 && count > RecordBytesLeft(ar) / itemBytes) ThrowEndOfFile(ar);
}

void RequireRead(CArchive& ar, DWORD got, DWORD wanted)
{
    if (got < wanted) ThrowEndOfFile(ar);
}

// Remembers how many record frames were open and how many exceptions were in flight on entry.
RecordReadScope::RecordReadScope()
    : m_depth(PlanoraRecordEngine().OpenDepth()), m_exceptions(std::uncaught_exceptions())
{
}

RecordReadScope::~RecordReadScope()
{
    // Comparing with the count from entry, not with zero, keeps a scope made during another
    // exception's unwinding from dropping frames after a normal exit. Only an exception newly
    // leaving this scope takes the engine back to the remembered depth, since the matching
    // FinishReadRecord calls were jumped over.
    if (std::uncaught_exceptions() > m_exceptions) PlanoraRecordEngine().AbandonReads(m_depth);
}

BYTE RequiredByte(CArchive& ar)
{
    BYTE value = 0;
    RequireRead(ar, ReadByte(ar, value), 1);
    return value;
}

DWORD RequiredDWord(CArchive& ar)
{
    DWORD value = 0;
    RequireRead(ar, ReadDWord(ar, value), 4);
    return value;
}

double RequiredDouble(CArchive& ar)
{
    double value = 0;
    RequireRead(ar, ReadDouble(ar, value), 8);
    return value;
}

void RequiredString(CArchive& ar, CString& text)
{
    // Four bytes are the size of the count in front of a string, so a read that yields less than
    // that throws.
    RequireRead(ar, ReadString(ar, text), 4);
}
