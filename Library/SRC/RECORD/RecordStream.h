// The record stream: the binary container of the drawing and parts files and of the other places
// that keep data as records. A record is a 6-byte header (16-bit type, 32-bit body length, not
// counting the header) and a body; bodies hold little-endian numbers, doubles, strings and nested
// records of the same form. Strings are stored in CP932 as a 32-bit count (bytes + 1), the bytes
// and a zero byte; in memory they are UTF-8.
//
// Writing goes straight through the archive into a seekable file: RecBeginWrite writes a header
// with length 0, RecFinishWrite seeks back and patches it once the body is written.
//
// Reading goes through the same archive and one program-wide 32 KB buffer. In buffered mode a
// record whose body is shorter than the buffer (and not of type 5 or 270) is read whole into it
// when no record is held there yet, and its fields and sub-records are then taken from memory. In
// seeking mode nothing is buffered. Either way RecFinishRead leaves the stream at the recorded end
// of the record, so a reader may take fewer fields than the body holds, or none (skipping it).
//
// Bad input: the read primitives never go past the end of the innermost open record (nor of the
// file); a number that is not there reads short and its target keeps its value. A header that is
// cut short, a record that runs past the end of its parent or of the file, records nested deeper
// than kRecMaxDepth and a string whose count runs past the end of its record throw
// CArchiveException (endOfFile, or genericException for the depth).
//
// These functions work on the engine of the drawing files (RecordEngine.h), which serves one
// stream at a time on the user-interface thread. Every stream reader sets the read mode and calls
// RecBufferAlloc at its start, which also forgets records left open by an abandoned read.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "RecordEngine.h"

class CArchive;

// Record types used across the system.
constexpr WORD kRecVersion = 1;
constexpr WORD kRecDrawingInfo = 2;
constexpr WORD kRecInfoText = 3;
constexpr WORD kRecLayerTable = 4;
constexpr WORD kRecEntityBlock = 5;
constexpr WORD kRecThumbnail = 6;
constexpr WORD kRecLayer = 17;
constexpr WORD kRecEnd = 0xFFFF;

// ---- writing

void RecWriteHeader(CArchive& ar, WORD type, DWORD length);
void RecWriteBytes(CArchive& ar, const void* data, UINT count);
// The low 1, 2 or 4 bytes of the value.
void RecWriteByte(CArchive& ar, int value);
void RecWriteShort(CArchive& ar, int value);
void RecWriteLong(CArchive& ar, int value);
void RecWriteDouble(CArchive& ar, double value);
// Count (CP932 bytes + 1), the CP932 bytes, a zero byte.
void RecWriteString(CArchive& ar, const CString& text);
// A complete version record: shorts 1280, 5, 300, 0.
void RecWriteVersionRecord(CArchive& ar);
// A complete end record: type 0xFFFF, length 0.
void RecWriteEndRecord(CArchive& ar);
// A complete thumbnail record with an empty body.
void RecWriteEmptyThumbnail(CArchive& ar);

// What the framed writers of a 2D overlay take: the bodies of its drawing information, layer table and
// entity block, as the overlay stores them.
class RecOverlayBodies {
public:
    virtual ~RecOverlayBodies() = default;
    virtual void WriteInfoBody(CArchive& ar) = 0;
    // Gives the layer table its default layers when it holds no draw layer.
    virtual void EnsureDefaultLayers() = 0;
    virtual void WriteLayersBody(CArchive& ar) = 0;
    virtual void WriteEntitiesBody(CArchive& ar) = 0;
};

// Records 2, 4 (after the default layers) and 5 of a drawing file, each around the overlay's body.
void RecWriteOverlayInfo(CArchive& ar, RecOverlayBodies& overlay);
void RecWriteOverlayLayers(CArchive& ar, RecOverlayBodies& overlay);
void RecWriteOverlayEntities(CArchive& ar, RecOverlayBodies& overlay);

// Flushes, notes the position and writes the header with length 0.
RecWriteFrame RecBeginWrite(CArchive& ar, WORD type);
// Patches the header with the length of everything written since RecBeginWrite and returns to
// the end of the record. Throws CArchiveException for a body of 4 GB or more.
void RecFinishWrite(CArchive& ar, const RecWriteFrame& frame);

// ---- reading
//
// Each primitive returns the number of bytes obtained; its target is set only when all were.

// 6 on success; a short count leaves type and length unset.
UINT RecReadHeader(CArchive& ar, WORD& type, DWORD& length);
UINT RecReadBytes(CArchive& ar, void* data, UINT count);
UINT RecReadByte(CArchive& ar, BYTE& value);
UINT RecReadByteToInt(CArchive& ar, int& value);   // zero-extended
UINT RecReadShort(CArchive& ar, short& value);
UINT RecReadShortToInt(CArchive& ar, int& value);   // zero-extended
UINT RecReadLong(CArchive& ar, LONG& value);
UINT RecReadLongToInt(CArchive& ar, int& value);
UINT RecReadDouble(CArchive& ar, double& value);
// Reads the count, then that many bytes, and sets the text to the bytes up to the first zero
// byte (converted to UTF-8); returns count + 4. A count cut short leaves the text unchanged; a
// count that runs past the end of the record or file throws (see above).
UINT RecReadString(CArchive& ar, CString& text);

// Frees an existing buffer, allocates a new one, empties it and forgets any open records; nonzero
// when the allocation succeeded.
BOOL RecBufferAlloc();
// Frees the buffer and forgets any open records.
void RecBufferFree();

void RecSetReadMode(int mode);
int RecGetReadMode();

// Reads the four shorts of a version record's body into version (zero-extended; the ones not
// there keep their values) and switches to buffered reading when the first has both bits 0x500.
void RecReadVersionBody(CArchive& ar, int version[4]);

// Reads the header and opens the record: in buffered mode, when the buffer exists and holds no
// record, a body of 1 to 32767 bytes of a type other than 5 and 270 is read whole into it. Throws
// as described above for a header cut short or a length that does not fit.
void RecBeginRead(CArchive& ar, RecReadFrame& frame);
// Closes the record (and any left open inside it) and moves to its recorded end, whatever the
// reader took of its body; releases the buffer when the record was buffered.
void RecFinishRead(CArchive& ar, const RecReadFrame& frame);
// Bytes left in the innermost open record, or in the file when none is open.
ULONGLONG RecBytesLeft(CArchive& ar);
