#include "RecordEngine.h"

#include "Archive.h"
#include "Cp932.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr WORD kEntityBlockType = 5;
constexpr WORD kEmbeddedItemType = 270;

// Records holding many small records, which are buffered one at a time instead.
bool IsNeverBuffered(WORD type)
{
    return type == kEntityBlockType || type == kEmbeddedItemType;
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

}  // namespace

RecordEngine::RecordEngine() = default;
RecordEngine::~RecordEngine() = default;

// ---- writing

void RecordEngine::WriteHeader(CArchive& ar, WORD type, DWORD length)
{
    ar << type << length;
}

RecWriteFrame RecordEngine::BeginWrite(CArchive& ar, WORD type)
{
    RecWriteFrame frame;
    frame.type = type;
    frame.headerPosition = ArchivePosition(ar);
    WriteHeader(ar, type, 0);
    return frame;
}

void RecordEngine::FinishWrite(CArchive& ar, const RecWriteFrame& frame)
{
    const ULONGLONG end = ArchivePosition(ar);
    const ULONGLONG bodyStart = frame.headerPosition + kRecHeaderSize;
    if (end < bodyStart || end - bodyStart > 0xFFFFFFFFu) Fail(ar, CArchiveException::genericException);
    CFile* file = ar.GetFile();
    file->Seek((long long)frame.headerPosition, CFile::begin);
    WriteHeader(ar, frame.type, DWORD(end - bodyStart));
    ar.Flush();
    file->Seek((long long)end, CFile::begin);
}

void RecordEngine::BufferWrite(CArchive& ar, const void* data, UINT count)
{
    if (!m_buffer) {
        ar.Write(data, count);
        return;
    }
    if (m_position + count > kRecBufferSize) {
        ar.Write(m_buffer.get(), UINT(std::min<std::size_t>(m_position, kRecBufferSize)));
        m_position = 0;
    }
    if (count > kRecBufferSize) {
        ar.Write(data, count);
        return;
    }
    std::memcpy(m_buffer.get() + m_position, data, count);
    m_position += count;
}

// ---- reading

ULONGLONG RecordEngine::Room(CArchive& ar)
{
    if (m_useCount != 0) {
        if (!m_buffer) return 0;
        const ULONGLONG end = !m_open.empty() && m_open.back().inBuffer ? m_open.back().end : m_filled;
        return end > m_position ? end - m_position : 0;
    }
    if (!m_open.empty()) {
        const ULONGLONG end = m_open.back().end;
        return end > m_filePosition ? end - m_filePosition : 0;
    }
    m_filePosition = ArchivePosition(ar);
    const ULONGLONG length = ar.GetFile()->GetLength();
    return length > m_filePosition ? length - m_filePosition : 0;
}

UINT RecordEngine::ReadBytes(CArchive& ar, void* data, UINT count)
{
    if (m_useCount != 0) {
        const UINT wanted = UINT(std::min<ULONGLONG>(count, Room(ar)));
        std::memcpy(data, m_buffer.get() + m_position, wanted);
        m_position += wanted;
        return wanted;
    }
    // Outside any record the file bounds the read.
    if (m_open.empty()) return ar.Read(data, count);
    const UINT got = ar.Read(data, UINT(std::min<ULONGLONG>(count, Room(ar))));
    m_filePosition += got;
    return got;
}

UINT RecordEngine::ReadDouble(CArchive& ar, double& value)
{
    std::uint64_t bits;
    const UINT got = ReadAs<std::uint64_t>(ar, bits);
    if (got == sizeof bits) value = std::bit_cast<double>(bits);
    return got;
}

UINT RecordEngine::ReadHeader(CArchive& ar, WORD& type, DWORD& length)
{
    BYTE bytes[kRecHeaderSize];
    const UINT got = ReadBytes(ar, bytes, kRecHeaderSize);
    if (got == kRecHeaderSize) {
        type = WORD(bytes[0] | (bytes[1] << 8));
        length = DWORD(bytes[2]) | (DWORD(bytes[3]) << 8) | (DWORD(bytes[4]) << 16) | (DWORD(bytes[5]) << 24);
    }
    return got;
}

UINT RecordEngine::ReadString(CArchive& ar, CString& text)
{
    DWORD count;
    const UINT got = ReadAs<DWORD>(ar, count);
    if (got != sizeof count) return got;
    // The count decides an allocation: it must be backed by bytes of the record.
    if (count > Room(ar)) Fail(ar, CArchiveException::endOfFile);
    std::string bytes(count, '\0');
    const UINT read = ReadBytes(ar, bytes.data(), count);
    if (read != count) return got + read;
    bytes.resize(std::strlen(bytes.c_str()));
    text = Utf8FromCp932(bytes);
    return count + got;
}

void RecordEngine::BeginRead(CArchive& ar, RecReadFrame& frame)
{
    if (!TryBeginRead(ar, frame)) Fail(ar, CArchiveException::endOfFile);
}

bool RecordEngine::TryBeginRead(CArchive& ar, RecReadFrame& frame)
{
    if (m_open.size() >= std::size_t(kRecMaxDepth)) Fail(ar, CArchiveException::genericException);
    WORD type;
    DWORD length;
    if (ReadHeader(ar, type, length) != kRecHeaderSize) return false;

    frame.type = type;
    frame.length = length;
    frame.buffered = false;
    frame.depth = int(m_open.size());

    OpenRecord record;
    if (m_useCount != 0) {
        if (length > Room(ar)) Fail(ar, CArchiveException::endOfFile);
        record.inBuffer = true;
        record.end = m_position + length;
        m_open.push_back(record);
        return true;
    }

    const bool buffer =
        m_mode == RecReadBuffered && m_buffer && length > 0 && length < kRecBufferSize && !IsNeverBuffered(type);
    const bool topLevel = m_open.empty();
    // Buffered reading knows where it stands in the file from its own reads; seeking asks the file
    // at every record. Outside any record only a body read straight into the buffer needs no position.
    ULONGLONG bodyStart = 0;
    if (topLevel) {
        if (!buffer) {
            bodyStart = ArchivePosition(ar);
            const ULONGLONG fileLength = ar.GetFile()->GetLength();
            if (bodyStart > fileLength || length > fileLength - bodyStart) Fail(ar, CArchiveException::endOfFile);
        }
    } else {
        if (length > Room(ar)) Fail(ar, CArchiveException::endOfFile);
        bodyStart = m_mode == RecReadBuffered ? m_filePosition : ArchivePosition(ar);
    }
    m_filePosition = bodyStart;
    record.end = bodyStart + length;
    if (buffer) {
        if (ar.Read(m_buffer.get(), length) != length) Fail(ar, CArchiveException::endOfFile);
        m_filePosition = record.end;
        ++m_useCount;
        m_position = 0;
        m_filled = length;
        record.inBuffer = true;
        record.bufferedHere = true;
        record.fileEnd = record.end;
        record.end = length;
        frame.buffered = true;
    }
    m_open.push_back(record);
    return true;
}

void RecordEngine::FinishRead(CArchive& ar, const RecReadFrame& frame)
{
    if (frame.depth < 0 || m_open.size() <= std::size_t(frame.depth)) return;
    // Records a reader left open inside this one close with it.
    while (m_open.size() > std::size_t(frame.depth)) {
        const OpenRecord record = m_open.back();
        m_open.pop_back();
        if (record.bufferedHere) {
            LowerUse();
            m_filePosition = record.fileEnd;
        }
        if (m_open.size() > std::size_t(frame.depth)) continue;
        if (record.inBuffer) {
            if (!record.bufferedHere) m_position = std::size_t(record.end);
        } else {
            const ULONGLONG position = m_mode == RecReadBuffered ? m_filePosition : ArchivePosition(ar);
            if (position != record.end) {
                ar.Flush();
                ar.GetFile()->Seek((long long)record.end, CFile::begin);
            }
            m_filePosition = record.end;
        }
    }
}

ULONGLONG RecordEngine::BytesLeft(CArchive& ar)
{
    return Room(ar);
}

void RecordEngine::AbandonReads(std::size_t depth)
{
    while (m_open.size() > depth) {
        if (m_open.back().bufferedHere) LowerUse();
        m_open.pop_back();
    }
}

// ---- buffer, buffered use and read mode

void RecordEngine::ForgetOpenRecords()
{
    m_open.clear();
    m_useCount = 0;
    m_filled = 0;
}

BOOL RecordEngine::AllocateBuffer()
{
    m_buffer.reset();
    ForgetOpenRecords();
    m_buffer.reset(new (std::nothrow) BYTE[kRecBufferSize]);
    return m_buffer != nullptr;
}

void RecordEngine::FreeBuffer()
{
    m_buffer.reset();
    ForgetOpenRecords();
}

void RecordEngine::RaiseUse()
{
    const bool recordBuffered =
        std::any_of(m_open.begin(), m_open.end(), [](const OpenRecord& record) { return record.bufferedHere; });
    if (!recordBuffered) m_filled = kRecBufferSize;
    ++m_useCount;
}

void RecordEngine::LowerUse()
{
    if (m_useCount != 0) --m_useCount;
}
