// The bounded record-stream engine: the state one front end reads and writes record streams with.
// Each front end (the drawing files' Rec* functions, Planora's exported record layer) owns one
// engine; the two never share a buffer, a read mode or open records.
//
// Reading: the engine knows the records that are open and never lets a read pass the end of the
// innermost one (nor of the file); FinishRead leaves the stream at the recorded end of its record
// whatever the reader took of the body. A record read whole into the 32 KB buffer (buffered mode,
// BeginRead) is then served from memory with its sub-records.
//
// Buffered use: a counter that is raised while a record's body is served from the buffer, and
// that a front end may raise itself to read or write through the buffer (BufferWrite).
//
// One engine serves one stream at a time on the user-interface thread.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class CArchive;

constexpr UINT kRecHeaderSize = 6;
constexpr UINT kRecBufferSize = 32768;
// Deepest nesting of open records a reader accepts.
constexpr int kRecMaxDepth = 64;

enum RecReadMode { RecReadBuffered = 0, RecReadSeeking = 1 };

// A record being written: where its header lies.
struct RecWriteFrame {
    WORD type = 0;
    ULONGLONG headerPosition = 0;
};

// A record being read.
struct RecReadFrame {
    WORD type = 0;
    DWORD length = 0;
    bool buffered = false;   // this record's body was read whole into the buffer
    int depth = 0;           // open records outside this one
};

class RecordEngine {
public:
    RecordEngine();
    ~RecordEngine();
    RecordEngine(const RecordEngine&) = delete;
    RecordEngine& operator=(const RecordEngine&) = delete;

    // ---- writing (straight through the archive into a seekable file)

    static void WriteHeader(CArchive& ar, WORD type, DWORD length);

    // Flushes, notes the position and writes the header with length 0.
    RecWriteFrame BeginWrite(CArchive& ar, WORD type);
    // Patches the header with the length of everything written since BeginWrite and returns to
    // the end of the record. Throws CArchiveException for a body of 4 GB or more.
    void FinishWrite(CArchive& ar, const RecWriteFrame& frame);
    // Puts count bytes into the buffer at its position; when they would not fit behind the bytes
    // already there, those are written to the archive first and the position starts again at 0. A
    // block larger than the buffer goes straight to the archive after that; so do all bytes when
    // there is no buffer.
    void BufferWrite(CArchive& ar, const void* data, UINT count);

    // ---- reading: each primitive returns the number of bytes obtained

    UINT ReadBytes(CArchive& ar, void* data, UINT count);
    // Reads an unsigned little-endian U and stores it converted to T (low bytes of a narrower T,
    // zero-extended into a wider one) when all its bytes were read.
    template <typename U, typename T> UINT ReadAs(CArchive& ar, T& value)
    {
        BYTE bytes[sizeof(U)];
        const UINT got = ReadBytes(ar, bytes, sizeof(U));
        if (got != sizeof(U)) return got;
        U result = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) result = U(result | (U(bytes[i]) << (8 * i)));
        value = T(result);
        return got;
    }
    UINT ReadDouble(CArchive& ar, double& value);
    // 6 on success; a short count leaves type and length unset.
    UINT ReadHeader(CArchive& ar, WORD& type, DWORD& length);
    // Reads the count, then that many bytes, and sets the text to the bytes up to the first zero
    // byte (converted to UTF-8); returns count + 4. A count cut short leaves the text unchanged; a
    // count that runs past the end of the record or file throws CArchiveException (endOfFile).
    UINT ReadString(CArchive& ar, CString& text);

    // Reads the header and opens the record: in buffered mode, when the buffer exists and no
    // buffered use is on, a body of 1 to 32767 bytes of a type other than 5 and 270 is read whole
    // into it. Throws CArchiveException for a header cut short or a length that runs past its
    // parent or the file (endOfFile) and for nesting deeper than kRecMaxDepth (genericException).
    void BeginRead(CArchive& ar, RecReadFrame& frame);
    // The same, but false (nothing opened) when no whole header is left; the bytes that were there
    // are consumed.
    bool TryBeginRead(CArchive& ar, RecReadFrame& frame);
    // Closes the record (and any left open inside it) and moves to its recorded end; lowers the
    // buffered use the record raised.
    void FinishRead(CArchive& ar, const RecReadFrame& frame);
    // Bytes left in the innermost open record, or in the buffer or file when none is open.
    ULONGLONG BytesLeft(CArchive& ar);
    // The records open now; after a read failed, AbandonReads forgets those opened beyond depth
    // (lowering the buffered use they raised) without moving in the stream, so that the next
    // reading starts clean.
    std::size_t OpenDepth() const { return m_open.size(); }
    void AbandonReads(std::size_t depth);

    // ---- buffer, buffered use and read mode

    // Frees an existing buffer, allocates a new one and forgets any open records and buffered use;
    // the buffer position stays. Nonzero when the allocation succeeded.
    BOOL AllocateBuffer();
    // Frees the buffer and forgets any open records and buffered use.
    void FreeBuffer();
    BYTE* Buffer() const { return m_buffer.get(); }

    // Buffered use is on while the counter is not zero. Raising it by hand makes the whole buffer
    // readable from the position on.
    unsigned UseCount() const { return m_useCount; }
    void RaiseUse();
    void LowerUse();   // not below zero

    std::size_t Position() const { return m_position; }
    void SetPosition(std::size_t position) { m_position = position; }

    // Records are buffered only in mode RecReadBuffered (0); any other value reads them from the
    // file.
    void SetReadMode(int mode) { m_mode = mode; }
    int ReadMode() const { return m_mode; }

private:
    // A record opened by BeginRead and not yet finished.
    struct OpenRecord {
        bool inBuffer = false;       // its body lies in the buffer
        bool bufferedHere = false;   // it filled the buffer and lowers the use it raised
        ULONGLONG end = 0;           // end of the body: buffer offset when inBuffer, else file position
        ULONGLONG fileEnd = 0;       // for a buffered record: where its body ends in the file
    };

    ULONGLONG Room(CArchive& ar);
    void ForgetOpenRecords();

    std::unique_ptr<BYTE[]> m_buffer;
    unsigned m_useCount = 0;
    std::size_t m_position = 0;   // next byte to take from, or put into, the buffer
    std::size_t m_filled = 0;     // end of the readable bytes in the buffer
    int m_mode = RecReadSeeking;
    std::vector<OpenRecord> m_open;
    // The archive's position in its file while reading outside the buffer: set whenever it is
    // taken from the file and advanced by every read made here, so that the room left in an open
    // record is known without flushing the archive for each field.
    ULONGLONG m_filePosition = 0;
};
