// CArchive: a buffered binary stream over a CFile, storing or loading.
//
// Layout: numbers little-endian without padding (BYTE 1, WORD and short 2, int, LONG, DWORD,
// unsigned and float 4, double 8 bytes); strings in CP932 after a length prefix (one byte below
// 255, else 0xFF and a WORD below 0xFFFE, else 0xFF, 0xFFFF and a DWORD); counts as a WORD below
// 0xFFFF, else 0xFFFF and a DWORD. Objects and classes are written once and referred to later by
// their index in the archive's map (see WriteObject).
//
// Reading past the end of the data, or data that breaks the layout, throws CArchiveException; the
// underlying file may throw CFileException. After an exception the archive is only good for Abort.
#pragma once

#include "AfxException.h"
#include "AfxString.h"
#include "AfxTypes.h"
#include "File.h"
#include "Object.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // A buffer of nBufSize bytes (at least 128 when the archive allocates it); lpBuf, when given, is
    // the caller's buffer of that size and must outlive the archive.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes the archive unless it was closed, aborted or made with bNoFlushOnDelete; errors of that
    // last write are lost, so storing code calls Close itself.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: drops the buffer and moves the file back to
    // the archive's position, so the file can be read or repositioned directly.
    void Flush();
    // Flushes, then detaches the file (which stays open).
    void Close();
    // Detaches the file without writing; never throws.
    void Abort();

    // Reads up to nMax bytes; returns the count read, short at the end of the data.
    UINT Read(void* lpBuf, UINT nMax);
    // Bytes left to read in the buffer and the file; ~0 when the file cannot tell. Readers check
    // the counts they read against it before they allocate.
    ULONGLONG BytesLeft() const;
    void Write(const void* lpBuf, UINT nMax);

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(int value);   // also LONG
    CArchive& operator<<(unsigned value);   // also DWORD and UINT
    CArchive& operator<<(short value);
    CArchive& operator<<(char value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const char* text);   // as a CString
    CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }
    // No stored size of its own: write it as a BYTE or an int.
    CArchive& operator<<(bool value) = delete;

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(unsigned& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(nullptr); return *this; }
    CArchive& operator>>(bool& value) = delete;

    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    // Objects: a null pointer is the word 0; an object already in the map is its index (a WORD below
    // 0x7FFF, else 0x7FFF and a DWORD); a new object is its class, then its Serialize. A class already
    // in the map is 0x8000 | index (or 0x7FFF and 0x80000000 | index); a new class is 0xFFFF, its
    // schema WORD, its name's length WORD and the name. New classes and objects take the next index
    // from 1.
    void WriteObject(const CObject* pOb);
    // Reads an object (or null) of pClassRefRequested or a class derived from it (any class when
    // null). Throws badClass for an unknown, not serialisable or wrong kind of class, badSchema for a schema
    // the class does not have (unless versionable), badIndex for a reference to nothing. An object
    // whose Serialize throws is deleted.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);

    // Throws badClass for a class that is not serialisable.
    void WriteClass(const CRuntimeClass* pClassRef);
    // Reads a class tag. The schema read goes to *pSchema, or when pSchema is null, to the object
    // schema (GetObjectSchema). Where an object reference stands instead, returns null with the tag
    // in *pObTag (badIndex when pObTag is null).
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    // Writes the class when storing; when loading, reads one that must be pClassRef or derived from it.
    void SerializeClass(const CRuntimeClass* pClassRef);

    // The schema of the object being read, once: later calls give (UINT)-1 until the next object.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

private:
    friend CArchive& operator<<(CArchive& ar, const CString& text);
    friend CArchive& operator>>(CArchive& ar, CString& text);

    struct LoadedEntry {
        CObject* object = nullptr;
        CRuntimeClass* cls = nullptr;
        UINT schema = 0;
    };

    [[noreturn]] void Fail(int cause) const;
    void CheckLoading() const;
    void CheckStoring() const;
    void ReadExact(void* lpBuf, UINT count);
    void FillBuffer();
    void WriteBuffer();
    void WriteCountedString(std::string_view bytes);
    std::string ReadCountedString();
    void WriteMapIndex(DWORD index, DWORD tag);
    void AddToStoreMap(const void* key);
    std::size_t AddToLoadMap(const LoadedEntry& entry);

    template <typename U> void PutLE(U value);
    template <typename U> U GetLE();

    CFile* m_pFile;
    UINT m_nMode;
    CString m_strFileName;
    std::vector<BYTE> m_ownBuffer;
    std::size_t m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufMax;   // storing: end of the buffer; loading: end of the data in it
    BYTE* m_lpBufCur;
    UINT m_nObjectSchema = UINT(-1);

    std::unordered_map<const void*, DWORD> m_storeMap;   // objects and classes written, by index from 1
    std::vector<LoadedEntry> m_loadMap;   // objects and classes read, by index; 0 stands for null
};

CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
