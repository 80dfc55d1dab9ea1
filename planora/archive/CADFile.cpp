/*
 * Serves small reads from a memory block and goes to the attached file only when the block runs
 * out. Read, Seek and GetPosition share one rule: the file stands just behind the last buffered
 * byte. Any step that moves the file in another way must empty the buffer first.
 */
#include "CADFile.h"

#include "File.h"

#include <algorithm>
#include <cstring>

// A size of 0 still allocates one byte, but m_bufferSize stays 0, so reads go straight to the
// file.
CCADFile::CCADFile(unsigned long bufferSize) : m_buffer(new BYTE[std::max(bufferSize, 1ul)]), m_bufferSize(bufferSize) {}

CCADFile::CCADFile(CFile* file, unsigned long bufferSize) : CCADFile(bufferSize)
{
    m_pFile = file;
}

CCADFile::~CCADFile() = default;

void CCADFile::Empty()
{
    m_remaining = 0;
    m_readOffset = 0;
}

void CCADFile::SetFile(CFile* file)
{
    m_pFile = file;
    Empty();
}

void CCADFile::Close()
{
    m_pFile = nullptr;
}

void CCADFile::Abort() { m_pFile->Abort(); }
void CCADFile::Flush() { m_pFile->Flush(); }

ULONGLONG CCADFile::GetPosition() const
{
    return m_pFile->GetPosition() - m_remaining;
}

void CCADFile::SeekToBegin()
{
    Empty();
    m_pFile->SeekToBegin();
}

ULONGLONG CCADFile::SeekToEnd()
{
    Empty();
    return m_pFile->SeekToEnd();
}

ULONGLONG CCADFile::Seek(long long offset, unsigned from)
{
    const ULONGLONG position = m_pFile->GetPosition();
    if (from == CFile::end) {
        Empty();
        return m_pFile->Seek(offset, CFile::end);
    }
    if (from != CFile::begin && from != CFile::current) return position - m_remaining;
    // A negative offset wraps as unsigned and the addition wraps back, giving the earlier
    // position.
    const ULONGLONG target = from == CFile::begin ? ULONGLONG(offset) : position - m_remaining + ULONGLONG(offset);
    // With the file at 1000, 300 bytes left and offset 700, the buffer starts at 0; a seek to 200
    // then leaves 800 bytes at offset 200.
    const ULONGLONG bufferStart = position - m_remaining - m_readOffset;
    if (bufferStart <= target && target < position) {
        m_remaining = (unsigned long)(position - target);
        m_readOffset = (unsigned long)(target - bufferStart);
        return target;
    }
    Empty();
    return m_pFile->Seek((long long)(target - position), CFile::current);
}

unsigned CCADFile::Read(void* destination, unsigned count)
{
    BYTE* out = static_cast<BYTE*>(destination);
    if (m_remaining >= count) {
        std::memcpy(out, m_buffer.get() + m_readOffset, count);
        m_remaining -= count;
        m_readOffset += count;
        return count;
    }
    const unsigned buffered = unsigned(m_remaining);
    std::memcpy(out, m_buffer.get() + m_readOffset, buffered);
    Empty();
    const unsigned rest = count - buffered;
    // A large remainder skips the buffer, which is already empty, so the position rule still
    // holds.
    if (rest >= m_bufferSize) return buffered + m_pFile->Read(out + buffered, rest);
    m_remaining = m_pFile->Read(m_buffer.get(), unsigned(m_bufferSize));
    const unsigned taken = std::min<unsigned>(rest, unsigned(m_remaining));
    std::memcpy(out + buffered, m_buffer.get(), taken);
    m_remaining -= taken;
    m_readOffset += taken;
    return buffered + taken;
}
