// CFile: a seekable byte stream. The base class is a plain file on a POSIX descriptor; memory files
// and compound-file streams derive from it and override the virtual members. Errors throw
// CFileException (see AfxException.h) except where a member says it returns a result.
#pragma once

#include "AfxException.h"
#include "AfxTypes.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    CFile(const char* path, UINT openFlags);   // throws CFileException on failure
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens a file; on failure fills *error when given and returns FALSE. Share modes are not
    // enforced (single-user program).
    virtual BOOL Open(const char* path, UINT openFlags, CFileException* error = nullptr);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(long long offset, UINT from);
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetLength() const;
    // Reads up to count bytes; returns the count actually read (short at the end of data).
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual bool IsOpen() const { return m_fd >= 0; }

protected:
    int m_fd = -1;
    CString m_strFileName;
};
