/*
 * Reads and writes numbers, strings and object graphs through one buffer in front of a CFile, with
 * numbers in little-endian order. An archive either loads or stores, and calls for the other
 * direction throw. For objects, both sides number classes and objects in the order they first
 * appear, from 1, so a repeat is stored as an index. Writer and reader must therefore add to
 * m_storeMap and m_loadMap at the same points, or later indexes would name the wrong entries.
 * Close hands buffered bytes to the file and lets go of it without closing it.
 */
#include "Archive.h"

#include "Cp932.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace {

// A tag word starts each class or object record: 0 is null, 1 to 0x7FFE an object's index, 0x8001
// to 0xFFFE a class's index, 0x7FFF says that a 32-bit tag follows, and 0xFFFF that a new class is
// described.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
// Indexes up to this limit leave the top bit free, which marks a class in a 32-bit tag.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr UINT kNotSerializable = 0xFFFF;   // the schema of DYNAMIC and DYNCREATE classes

// A 16-bit string length of 0xFFFE marks a UTF-16 string, which this program never writes.
constexpr WORD kUnicodeStringMark = 0xFFFE;
// Long strings are read in pieces of this size, so a length no data backs never allocates much.
constexpr std::size_t kStringChunk = 0x10000;

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pFile(pFile), m_nMode(nMode), m_strFileName(pFile ? pFile->GetFilePath() : CString())
{
    std::size_t size;
    if (lpBuf) {
        size = std::size_t(std::max(nBufSize, 1));
        // A buffer passed in stays the caller's and must last as long as the archive uses it.
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
    } else {
        size = std::size_t(std::max(nBufSize, 128));
        m_ownBuffer.resize(size);
        m_lpBufStart = m_ownBuffer.data();
    }
    m_nBufSize = size;
    m_lpBufCur = m_lpBufStart;
    // m_lpBufMax is the end of the unread data when loading and the end of the room when storing.
    // Loading starts with both pointers equal, so the first read fills the buffer.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + size;
    // With this entry in slot 0, the first class or object gets index 1, as in the store map, and
    // tag 0 stays free for null.
    m_loadMap.emplace_back();   // index 0: null
}

CArchive::~CArchive()
{
    // After Close or Abort the file is null and nothing is done here. An exception must not leave
    // a destructor, so a failed last write is dropped; a caller that wants to know of it calls
    // Close itself.
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

void CArchive::Fail(int cause) const
{
    AfxThrowArchiveException(cause, m_strFileName);
}

void CArchive::CheckLoading() const
{
    if (!IsLoading()) Fail(CArchiveException::writeOnly);
    if (!m_pFile) Fail(CArchiveException::genericException);
}

void CArchive::CheckStoring() const
{
    if (!IsStoring()) Fail(CArchiveException::readOnly);
    if (!m_pFile) Fail(CArchiveException::genericException);
}

// ---- buffering

void CArchive::WriteBuffer()
{
    if (m_lpBufCur > m_lpBufStart) m_pFile->Write(m_lpBufStart, UINT(m_lpBufCur - m_lpBufStart));
    m_lpBufCur = m_lpBufStart;
}

void CArchive::FillBuffer()
{
    UINT got = m_pFile->Read(m_lpBufStart, UINT(m_nBufSize));
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + got;
}

void CArchive::Flush()
{
    if (!m_pFile) return;
    if (IsStoring()) {
        WriteBuffer();
    } else if (m_lpBufMax > m_lpBufCur) {
        // The file has been read ahead of the reader. With 128 bytes fetched and 10 used it is
        // moved back 118, so whoever uses the file next starts at the first unread byte.
        m_pFile->Seek(-(long long)(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    // Buffered data is dropped unwritten, and with the file null neither the destructor nor Flush
    // touches it again.
    m_pFile = nullptr;
    m_lpBufCur = m_lpBufStart;
    if (IsLoading()) m_lpBufMax = m_lpBufStart;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT total = 0;
    while (total < nMax) {
        // Buffered bytes are used up first to keep the order. With a buffer of 128, 20 bytes in it
        // and 300 wanted, 20 are copied and the other 280 are read straight into the caller's
        // memory.
        if (m_lpBufCur == m_lpBufMax) {
            const UINT remaining = nMax - total;
            if (remaining >= m_nBufSize) return total + m_pFile->Read(out + total, remaining);
            FillBuffer();
            if (m_lpBufCur == m_lpBufMax) break;   // end of the data
        }
        const UINT count = UINT(std::min<std::size_t>(std::size_t(m_lpBufMax - m_lpBufCur), nMax - total));
        std::memcpy(out + total, m_lpBufCur, count);
        m_lpBufCur += count;
        total += count;
    }
    // May be less than nMax at the end of the data; ReadExact turns that into an exception.
    return total;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    UINT total = 0;
    while (total < nMax) {
        if (m_lpBufCur == m_lpBufMax) WriteBuffer();
        const UINT remaining = nMax - total;
        // Large data skips the buffer, but only when it is empty, or the bytes would reach the
        // file out of order. With 100 of 128 filled and 300 to write, 28 top up the buffer, it is
        // written out, and the last 272 go directly.
        if (m_lpBufCur == m_lpBufStart && remaining >= m_nBufSize) {
            m_pFile->Write(in + total, remaining);
            return;
        }
        const UINT count = UINT(std::min<std::size_t>(std::size_t(m_lpBufMax - m_lpBufCur), remaining));
        std::memcpy(m_lpBufCur, in + total, count);
        m_lpBufCur += count;
        total += count;
    }
}

void CArchive::ReadExact(void* lpBuf, UINT count)
{
    if (Read(lpBuf, count) != count) Fail(CArchiveException::endOfFile);
}

ULONGLONG CArchive::BytesLeft() const
{
    // The file position is already past the buffered bytes, so they are added to what the file
    // still holds.
    const ULONGLONG buffered = ULONGLONG(m_lpBufMax - m_lpBufCur);
    try {
        const ULONGLONG length = m_pFile->GetLength();
        const ULONGLONG position = m_pFile->GetPosition();
        return buffered + (length > position ? length - position : 0);
    } catch (CException* e) {
        e->Delete();
        // The largest value stands for an unknown length, for files that cannot tell theirs;
        // ReadCountedString checks for it.
        return ~ULONGLONG(0);
    }
}

// ---- numbers

template <typename U> void CArchive::PutLE(U value)
{
    BYTE bytes[sizeof(U)];
    // Shifting gives the same bytes on every machine: the 16-bit value 0x1234 is written as 34 12.
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = BYTE(value >> (8 * i));
    Write(bytes, sizeof(U));
}

template <typename U> U CArchive::GetLE()
{
    BYTE bytes[sizeof(U)];
    ReadExact(bytes, sizeof(U));
    U value = 0;
    // The casts bring the result back to U, since narrow types are widened to int in these
    // operations.
    for (std::size_t i = 0; i < sizeof(U); ++i) value = U(value | (U(bytes[i]) << (8 * i)));
    return value;
}

CArchive& CArchive::operator<<(BYTE value) { PutLE<std::uint8_t>(value); return *this; }
CArchive& CArchive::operator<<(WORD value) { PutLE<std::uint16_t>(value); return *this; }
CArchive& CArchive::operator<<(int value) { PutLE<std::uint32_t>(std::uint32_t(value)); return *this; }
CArchive& CArchive::operator<<(unsigned value) { PutLE<std::uint32_t>(value); return *this; }
CArchive& CArchive::operator<<(short value) { PutLE<std::uint16_t>(std::uint16_t(value)); return *this; }
CArchive& CArchive::operator<<(char value) { PutLE<std::uint8_t>(std::uint8_t(value)); return *this; }
// The bit pattern is stored, not a converted number, so a float takes 4 bytes and a double 8 and
// both come back unchanged.
CArchive& CArchive::operator<<(float value) { PutLE(std::bit_cast<std::uint32_t>(value)); return *this; }
CArchive& CArchive::operator<<(double value) { PutLE(std::bit_cast<std::uint64_t>(value)); return *this; }

CArchive& CArchive::operator<<(const char* text)
{
    return ::operator<<(*this, CString(text));
}

CArchive& CArchive::operator>>(BYTE& value) { value = GetLE<std::uint8_t>(); return *this; }
CArchive& CArchive::operator>>(WORD& value) { value = GetLE<std::uint16_t>(); return *this; }
CArchive& CArchive::operator>>(int& value) { value = int(GetLE<std::uint32_t>()); return *this; }
CArchive& CArchive::operator>>(unsigned& value) { value = GetLE<std::uint32_t>(); return *this; }
CArchive& CArchive::operator>>(short& value) { value = short(GetLE<std::uint16_t>()); return *this; }
CArchive& CArchive::operator>>(char& value) { value = char(GetLE<std::uint8_t>()); return *this; }
CArchive& CArchive::operator>>(float& value) { value = std::bit_cast<float>(GetLE<std::uint32_t>()); return *this; }
CArchive& CArchive::operator>>(double& value) { value = std::bit_cast<double>(GetLE<std::uint64_t>()); return *this; }

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF announces the long form, so a count of exactly 65535 needs it too: 65534 takes 2
    // bytes, 65535 takes 6.
    if (dwCount < 0xFFFF) {
        *this << WORD(dwCount);
    } else {
        *this << WORD(0xFFFF) << DWORD(dwCount);
    }
}

DWORD CArchive::ReadCount()
{
    WORD count = GetLE<WORD>();
    return count == 0xFFFF ? GetLE<DWORD>() : count;
}

// ---- strings

void CArchive::WriteCountedString(std::string_view bytes)
{
    CheckStoring();
    const std::size_t length = bytes.size();
    // Each length form ends before the value that announces the next one: 254 is the single byte
    // FE, while 255 is FF followed by the word 00FF. A length of 0xFFFE goes to the 32-bit form,
    // as that word marks a UTF-16 string.
    if (length < 0xFF) {
        *this << BYTE(length);
    } else if (length < 0xFFFE) {
        *this << BYTE(0xFF) << WORD(length);
    } else if (length <= 0xFFFFFFFFu) {
        *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(length);
    } else {
        Fail(CArchiveException::genericException);
    }
    for (std::size_t done = 0; done < length;) {
        const std::size_t count = std::min(length - done, kStringChunk);
        Write(bytes.data() + done, UINT(count));
        done += count;
    }
}

std::string CArchive::ReadCountedString()
{
    CheckLoading();
    DWORD length = GetLE<BYTE>();
    if (length == 0xFF) {
        const WORD shortLength = GetLE<WORD>();
        // The characters of such a string would have another width, so reading on would lose the
        // place in the data.
        if (shortLength == kUnicodeStringMark) Fail(CArchiveException::genericException);
        length = shortLength == 0xFFFF ? GetLE<DWORD>() : shortLength;
    }

    std::string bytes;
    // A length that the buffer already covers needs no question to the file. Otherwise one beyond
    // the remaining data fails before memory is reserved for it.
    if (length > std::size_t(m_lpBufMax - m_lpBufCur)) {
        const ULONGLONG left = BytesLeft();
        if (length > left) Fail(CArchiveException::endOfFile);
        // With the file's length unknown nothing is reserved, and the string grows piece by piece
        // as data really arrives.
        if (left != ~ULONGLONG(0)) bytes.reserve(length);
    }
    while (bytes.size() < length) {
        const std::size_t done = bytes.size();
        const std::size_t count = std::min<std::size_t>(length - done, kStringChunk);
        bytes.resize(done + count);
        ReadExact(bytes.data() + done, UINT(count));
    }
    return bytes;
}

CArchive& operator<<(CArchive& ar, const CString& text)
{
    // The stored length counts the converted bytes: a hiragana character takes 3 bytes in UTF-8
    // but 2 here.
    ar.WriteCountedString(Cp932FromUtf8(text));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text)
{
    text = Utf8FromCp932(ar.ReadCountedString());
    return ar;
}

// ---- classes and objects

void CArchive::WriteMapIndex(DWORD index, DWORD tag)
{
    // Class 5 becomes 0x8005 and object 5 becomes 0x0005. Index 0x7FFF is the escape word itself,
    // so from there on that word comes first and the index follows in 32 bits, 0x80007FFF for a
    // class.
    if (index < kBigObjectTag) {
        *this << WORD(index | (tag ? kClassTag : 0));
    } else {
        *this << kBigObjectTag << DWORD(index | tag);
    }
}

void CArchive::AddToStoreMap(const void* key)
{
    // The number comes from the map's size, so a key must be entered just once; the callers look
    // it up first.
    const std::size_t index = m_storeMap.size() + 1;
    if (index > kMaxMapCount) Fail(CArchiveException::badIndex);
    m_storeMap.emplace(key, DWORD(index));
}

std::size_t CArchive::AddToLoadMap(const LoadedEntry& entry)
{
    if (m_loadMap.size() > kMaxMapCount) Fail(CArchiveException::badIndex);
    m_loadMap.push_back(entry);
    // The null slot counts in the size, so the new entry's place equals the number the writer gave
    // it.
    return m_loadMap.size() - 1;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (!pClassRef || pClassRef->m_wSchema == kNotSerializable) Fail(CArchiveException::badClass);
    if (auto known = m_storeMap.find(pClassRef); known != m_storeMap.end()) {
        WriteMapIndex(known->second, kBigClassTag);
        return;
    }
    const std::size_t nameLength = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag << WORD(pClassRef->m_wSchema) << WORD(nameLength);
    Write(pClassRef->m_lpszClassName, UINT(nameLength));
    AddToStoreMap(pClassRef);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    const WORD tag = GetLE<WORD>();
    DWORD obTag;
    if (tag == kBigObjectTag) {
        obTag = GetLE<DWORD>();
    } else {
        // The class bit moves from bit 15 to bit 31, so short and long tags look alike afterwards:
        // 0x8005 becomes 0x80000005.
        obTag = (DWORD(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }

    CRuntimeClass* pClassRef;
    UINT schema;
    // This is asked before the class bit, which 0xFFFF has set as well.
    if (tag == kNewClassTag) {
        const WORD storedSchema = GetLE<WORD>();
        const WORD nameLength = GetLE<WORD>();
        std::string name(nameLength, '\0');
        ReadExact(name.data(), nameLength);
        pClassRef = CRuntimeClass::FromName(name.c_str());
        // Only SERIAL classes are ever written; data naming another class must not create it.
        if (!pClassRef || name.size() != std::strlen(name.c_str()) || pClassRef->m_wSchema == kNotSerializable)
            Fail(CArchiveException::badClass);
        schema = storedSchema;
        // A versionable class accepts any stored schema and can ask for it with GetObjectSchema;
        // another class must match exactly.
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != schema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA)) {
            Fail(CArchiveException::badSchema);
        }
        // The entry is made before the requested class is checked, at the point where the writer
        // numbered it.
        AddToLoadMap({nullptr, pClassRef, schema});
    } else if (obTag & kBigClassTag) {
        const DWORD index = obTag & ~kBigClassTag;
        // The slot must exist and hold a class; an index that points at an object is refused.
        if (index == 0 || index >= m_loadMap.size() || !m_loadMap[index].cls) Fail(CArchiveException::badIndex);
        pClassRef = m_loadMap[index].cls;
        schema = m_loadMap[index].schema;
    } else {
        // The tag names an object, not a class. Only a caller that passes pObTag, such as
        // ReadObject, can handle that.
        if (!pObTag) Fail(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested)) Fail(CArchiveException::badClass);
    if (pSchema) {
        *pSchema = schema;
    } else {
        m_nObjectSchema = schema;
    }
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring()) {
        WriteClass(pClassRef);
    } else {
        ReadClass(pClassRef);
    }
}

UINT CArchive::GetObjectSchema()
{
    const UINT schema = m_nObjectSchema;
    // The schema can be fetched once per object; a second call gets UINT(-1).
    m_nObjectSchema = UINT(-1);
    return schema;
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    // An object met again is stored as its number alone, so shared objects stay shared. The key is
    // the address, so objects must stay alive while storing goes on, or a new one at an old
    // address would be taken for the earlier one.
    if (auto known = m_storeMap.find(pOb); known != m_storeMap.end()) {
        WriteMapIndex(known->second, 0);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Entered before its contents are written, so an object that leads back to itself ends in an
    // index instead of endless recursion.
    AddToStoreMap(pOb);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    CheckLoading();
    UINT schema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &schema, &obTag);

    if (!pClassRef) {
        if (obTag == 0) return nullptr;
        // A slot that holds a class, or an object whose reading failed, has no object pointer and
        // is refused.
        if (obTag >= m_loadMap.size() || !m_loadMap[obTag].object) Fail(CArchiveException::badIndex);
        CObject* pOb = m_loadMap[obTag].object;
        if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) Fail(CArchiveException::badClass);
        // The same pointer as at the first reading, so a caller that deletes what it reads must
        // allow for repeats.
        return pOb;
    }

    if (!pClassRef->m_pfnCreateObject) Fail(CArchiveException::badClass);
    // Holds the object until it is fully read, so that an exception deletes it.
    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    if (!pOb) AfxThrowMemoryException();
    // Entered before its own data, which may refer back to it.
    const std::size_t index = AddToLoadMap({pOb.get(), nullptr, 0});

    // Serialize may read further objects, each with its own schema; restoring the value gives the
    // outer object its schema back.
    const UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // The object is about to be deleted, so its slot is emptied and a later index cannot reach
        // it.
        m_loadMap[index].object = nullptr;
        m_nObjectSchema = savedSchema;
        throw;
    }
    m_nObjectSchema = savedSchema;
    return pOb.release();
}
