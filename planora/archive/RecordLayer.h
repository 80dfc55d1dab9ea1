// The record layer of the library's drawing archive: the primitives every stored class writes and
// reads, and the file buffer and seek mode that steer reading. Numbers are little-endian: byte 1,
// word 2, double word 4, double and angle (radians) 8 bytes; a string is a double word n (bytes +
// 1), its CP932 bytes and a zero byte. A record is a 6-byte header (id word, body length double
// word) and its body; record writers patch the length in once the body is written, so they need
// an archive over a seekable file and buffered writing off.
//
// Readers return the number of bytes they got and store a value only when all its bytes were
// read; a narrower target takes the low bytes, a wider one is zero-extended. No read passes the
// end of the record being read (nor of the file); a string whose count runs past it throws
// CArchiveException (endOfFile).
//
// Reading modes: with a file buffer (MakeFileBuffer) and seek mode 0, each outermost record whose
// body is 1 to 32767 bytes (and whose id is neither 5 nor 270) is read whole into the buffer and
// its primitives and nested records are taken from memory; otherwise records are read from the
// archive. Either way a record reader continues exactly behind the record it read.
//
// Buffered use (SetUseFileBuffer): while on, readers take their bytes from the file buffer at the
// buffer position and writers put theirs there; a writer whose bytes do not fit writes the bytes
// held to the archive first and starts again at position 0. The caller writes out what is left.
//
// The buffer, its position, the buffered-use counter and the seek mode are the library's own, one
// set per process, used by one archive at a time.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "RecordEngine.h"

class CArchive;
class CDAngle;

// ---- file buffer and reading modes

// Replaces the file buffer by a new one of 32768 bytes and turns buffered use off; 1 when the
// buffer was allocated.
int MakeFileBuffer();
void ClearFileBuffer();
int IsUseFileSeek();
void SetUseFileSeek(int mode);
DWORD IsUseFileBuffer();
// 1 turns buffered use on once more; any other value takes one back (not below off).
void SetUseFileBuffer(int use);
char* GetFileBuffer();
DWORD GetFileBufferPos();
DWORD SetFileBufferPos(DWORD position);
DWORD IncFileBufferPos(DWORD increment);

// ---- readers

DWORD ReadRecordInfo(CArchive& ar, WORD* id, DWORD* length);
DWORD ReadRecord(CArchive& ar, void* destination, DWORD count);
DWORD ReadByte(CArchive& ar, BYTE& value);
DWORD ReadByte(CArchive& ar, char& value);
DWORD ReadByte(CArchive& ar, WORD& value);
DWORD ReadByte(CArchive& ar, DWORD& value);
DWORD ReadWord(CArchive& ar, WORD& value);
DWORD ReadWord(CArchive& ar, short& value);
DWORD ReadWord(CArchive& ar, DWORD& value);
DWORD ReadWord(CArchive& ar, BYTE& value);
DWORD ReadDWord(CArchive& ar, DWORD& value);
DWORD ReadDWord(CArchive& ar, LONG& value);
DWORD ReadDWord(CArchive& ar, WORD& value);
DWORD ReadDWord(CArchive& ar, BYTE& value);
DWORD ReadDouble(CArchive& ar, double& value);
DWORD ReadAngle(CArchive& ar, CDAngle& angle);
// Returns n + 4.
DWORD ReadString(CArchive& ar, CString& text);

// ---- writers

void WriteRecordInfo(CArchive& ar, WORD id, DWORD length);
void WriteRecord(CArchive& ar, const void* source, DWORD count);
void WriteByte(CArchive& ar, BYTE value);
void WriteWord(CArchive& ar, WORD value);
void WriteDWord(CArchive& ar, DWORD value);
void WriteDouble(CArchive& ar, double value);
void WriteAngle(CArchive& ar, const CDAngle& angle);
void WriteString(CArchive& ar, const CString& text);

// ---- the record frame of the library's stored classes

// The end mark, and what a reader takes when no whole header is left.
constexpr WORD kRecordEndMark = 0xFFFF;

// A record opened for reading.
struct PlanoraRecord {
    WORD id = kRecordEndMark;
    DWORD length = 0;
    bool open = false;   // a header was read and the record must be finished
    RecReadFrame frame;
};

// Reads a record header and opens the record; when no whole header is left the record is the end
// mark of length 0 and nothing is opened (the bytes that were there are consumed). Throws CArchiveException for a body that runs past the
// record or file around it.
PlanoraRecord BeginReadRecord(CArchive& ar);
// Continues behind the record, whatever was read of its body.
void FinishReadRecord(CArchive& ar, const PlanoraRecord& record);

// Writes a record: header, the body that writeBody writes, the length patched in.
template <typename WriteBody> void WriteRecordWith(CArchive& ar, WORD id, WriteBody writeBody);

// Bytes left to read in the record being read, or in the file.
ULONGLONG RecordBytesLeft(CArchive& ar);
// Throws CArchiveException (endOfFile) unless count items of at least itemBytes bytes each fit in
// the bytes left: a count read from a file must be backed by data before it costs memory.
void CheckRecordCount(CArchive& ar, ULONGLONG count, ULONGLONG itemBytes);

// Throws CArchiveException (endOfFile) when a reader got fewer bytes than the item has: the stored
// classes refuse a body cut short.
void RequireRead(CArchive& ar, DWORD got, DWORD wanted);
// One item read whole, or CArchiveException (endOfFile).
BYTE RequiredByte(CArchive& ar);
DWORD RequiredDWord(CArchive& ar);
double RequiredDouble(CArchive& ar);
void RequiredString(CArchive& ar, CString& text);

// A stored table read in its scope leaves the record layer clean when its reading throws: the
// records it opened are forgotten, so that the next reading starts afresh.
class RecordReadScope {
public:
    RecordReadScope();
    ~RecordReadScope();
    RecordReadScope(const RecordReadScope&) = delete;
    RecordReadScope& operator=(const RecordReadScope&) = delete;

private:
    std::size_t m_depth;
    int m_exceptions;
};

// Reads the next record through the record frame and hands its body to readBody when it has the
// expected id and a body; behind the record either way. No header left throws CArchiveException
// (endOfFile).
template <typename ReadBody> void ReadExpectedRecord(CArchive& ar, WORD id, ReadBody readBody);

// The engine behind these functions.
RecordEngine& PlanoraRecordEngine();

// ---- implementation

template <typename WriteBody> void WriteRecordWith(CArchive& ar, WORD id, WriteBody writeBody)
{
    const RecWriteFrame frame = PlanoraRecordEngine().BeginWrite(ar, id);
    writeBody();
    PlanoraRecordEngine().FinishWrite(ar, frame);
}

template <typename ReadBody> void ReadExpectedRecord(CArchive& ar, WORD id, ReadBody readBody)
{
    const PlanoraRecord record = BeginReadRecord(ar);
    if (!record.open) RequireRead(ar, 0, kRecHeaderSize);
    if (record.id == id && record.length > 0) readBody();
    FinishReadRecord(ar, record);
}
