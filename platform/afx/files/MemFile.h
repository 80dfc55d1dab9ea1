// CMemFile: a file held in a memory block that grows in steps of growBytes as it is written.
//
// Ownership: the file frees, on Close and in its destructor, only blocks it allocated itself (with
// new[]). A buffer given to Attach stays the caller's. Detach hands the current block to the caller
// and leaves the file empty: a block the file allocated is then the caller's to free with delete[];
// an attached buffer that was never outgrown comes back as it was given.
#pragma once

#include "File.h"

#include <cstddef>

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    // Takes buffer as the file's memory. With growBytes 0 the file is the size bytes of buffer and
    // cannot grow (a write past them throws CMemoryException); otherwise buffer is empty room for
    // size bytes and the file moves to a block of its own when it needs more.
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    BYTE* Detach();

    BOOL Open(const char* path, UINT openFlags, CFileException* error = nullptr) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    // Seeking past the end is allowed; a write there fills the gap with zeros.
    ULONGLONG Seek(long long offset, UINT from) override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetLength() const override { return m_nFileSize; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }

protected:
    // Makes room for at least newSize bytes, in whole steps of the growth size; throws
    // CMemoryException for a file that cannot grow or memory that cannot be had.
    void GrowFile(std::size_t newSize);
    void Release();

    BYTE* m_lpBuffer = nullptr;
    std::size_t m_nBufferSize = 0;
    std::size_t m_nFileSize = 0;
    std::size_t m_nPosition = 0;
    UINT m_nGrowBytes;
    bool m_bAutoDelete = true;   // the block is ours (new[])
};
