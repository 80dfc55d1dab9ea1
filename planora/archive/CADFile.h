// CCADFile: a read buffer in front of an open framework file, for readers of drawing files that
// take many small reads and still seek freely. It does not own the file and never closes it.
//
// The file's own position stands just behind the last buffered byte, so the reader's position is
// the file position minus the bytes still buffered. Every operation but the constructors, GetFile,
// SetFile and Close needs an attached file. A CCADFile owns its buffer and cannot be copied.
#pragma once

#include "AfxTypes.h"

#include <memory>

class CFile;

class CCADFile {
public:
    explicit CCADFile(unsigned long bufferSize = 32768);
    CCADFile(CFile* file, unsigned long bufferSize);
    virtual ~CCADFile();
    CCADFile(const CCADFile&) = delete;
    CCADFile& operator=(const CCADFile&) = delete;

    CFile* GetFile() const { return m_pFile; }
    // Attaches the file and empties the buffer.
    void SetFile(CFile* file);

    virtual ULONGLONG GetPosition() const;
    // from: 0 the beginning, 1 the current position, 2 the end; returns the new position. A target
    // within the buffered bytes moves no file.
    virtual ULONGLONG Seek(long long offset, unsigned from);
    // Copies count bytes, or fewer at the end of the file; returns how many.
    virtual unsigned Read(void* destination, unsigned count);
    virtual void Abort();
    virtual void Flush();
    // Detaches the file, which stays open.
    virtual void Close();

    void SeekToBegin();
    ULONGLONG SeekToEnd();

private:
    void Empty();

    std::unique_ptr<BYTE[]> m_buffer;
    unsigned long m_bufferSize;
    unsigned long m_remaining = 0;    // bytes of the buffer not yet handed out
    unsigned long m_readOffset = 0;   // index in the buffer of the next byte to hand out
    CFile* m_pFile = nullptr;
};
