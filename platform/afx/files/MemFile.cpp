/*
 * Keeps a file's bytes in one block, with a buffer size, a file size and a position that may lie
 * past the file's end. Write and SetLength get room from GrowFile before they touch the block,
 * since it may move there. Release is the common way back to an empty file, used by Attach,
 * Detach, Close and the destructor.
 */
#include "MemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_nGrowBytes(growBytes)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Release();
}

void CMemFile::Release()
{
    // An attached buffer is only forgotten here, as it belongs to the caller.
    if (m_bAutoDelete) delete[] m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
    m_bAutoDelete = true;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Release();
    m_lpBuffer = buffer;
    m_nBufferSize = size;
    // Without growth the size bytes are the content; with growth they are only capacity, so the
    // file starts empty.
    m_nFileSize = growBytes == 0 ? size : 0;
    m_nGrowBytes = growBytes;
    m_bAutoDelete = false;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    // Cleared first so that Release does not free the block being handed out.
    m_lpBuffer = nullptr;
    Release();
    return buffer;
}

BOOL CMemFile::Open(const char* path, UINT, CFileException* error)
{
    if (error) *error = CFileException(CFileException::badPath, EINVAL, path ? path : "");
    return FALSE;
}

ULONGLONG CMemFile::Seek(long long offset, UINT from)
{
    long long base = from == current ? (long long)m_nPosition : from == end ? (long long)m_nFileSize : 0;
    // Refuses a result below 0 or past the long long range: from position 10, offset -11 throws
    // and the position stays.
    if (offset < -base || offset > std::numeric_limits<long long>::max() - base) {
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    }
    m_nPosition = std::size_t(base + offset);
    return m_nPosition;
}

void CMemFile::GrowFile(std::size_t newSize)
{
    if (newSize <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    // Whole steps of the growth size, at least doubling so that long writes copy little.
    const std::size_t wanted = std::max(newSize, m_nBufferSize * 2);
    if (wanted > std::numeric_limits<std::size_t>::max() - m_nGrowBytes) AfxThrowMemoryException();
    // Rounds up to whole steps: with steps of 1024, a full 1024-byte block asked for 1025 bytes
    // becomes 2048.
    const std::size_t capacity = (wanted + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* block = new (std::nothrow) BYTE[capacity]();
    if (!block) AfxThrowMemoryException();
    if (m_lpBuffer) std::memcpy(block, m_lpBuffer, m_nFileSize);
    if (m_bAutoDelete) delete[] m_lpBuffer;
    m_lpBuffer = block;
    m_nBufferSize = capacity;
    m_bAutoDelete = true;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > std::numeric_limits<std::size_t>::max()) AfxThrowMemoryException();
    std::size_t length = std::size_t(newLength);
    GrowFile(length);
    // A block may still hold old bytes from before a shrink, so the regained part is zeroed.
    if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
    m_nFileSize = length;
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // The position may be past the end, where the unsigned subtraction below would wrap.
    if (m_nPosition >= m_nFileSize) return 0;
    UINT got = UINT(std::min<std::size_t>(count, m_nFileSize - m_nPosition));
    std::memcpy(buffer, m_lpBuffer + m_nPosition, got);
    m_nPosition += got;
    return got;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0) return;
    std::size_t endPosition = m_nPosition + count;
    GrowFile(endPosition);
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = endPosition;
    m_nFileSize = std::max(m_nFileSize, endPosition);
}

void CMemFile::Close()
{
    Release();
}
