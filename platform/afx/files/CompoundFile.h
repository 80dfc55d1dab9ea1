// Compound files (structured storage): a root storage holding named streams, and the streams as
// CFile objects. Only streams at the root are handled; the system's files have one, "Contents".
//
// Writes are transacted: streams live in memory until the storage is committed, and a commit
// replaces the target file in one step (see FileReplace.h), so a failed save leaves the old file.
// Files are opened read-only; share modes are not enforced.
#pragma once

#include "File.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class COleStreamFile;

class CCompoundStorage {
public:
    ~CCompoundStorage();
    CCompoundStorage(const CCompoundStorage&) = delete;
    CCompoundStorage& operator=(const CCompoundStorage&) = delete;

    // Opens an existing compound file for reading. Throws CFileException: the cause from the system
    // for a file that cannot be opened, invalidFile for one that is not a compound file.
    static std::unique_ptr<CCompoundStorage> Open(const char* path);
    // A new, empty storage that Commit() writes to path.
    static std::unique_ptr<CCompoundStorage> Create(const char* path);
    // A new, empty storage without a name (the temporary docfile); Commit(path) writes it.
    static std::unique_ptr<CCompoundStorage> CreateTemporary();

    // Writes every stream as a compound file to the storage's own file, or to path. Throws
    // CFileException (accessDenied for a storage opened for reading, badPath for a temporary one
    // without a path, else the cause of the failed write).
    void Commit();
    void Commit(const char* path);
    // The same; beforeReplace runs once the new file is complete, just before it replaces the old one.
    void Commit(const char* path, const std::function<void()>& beforeReplace);

    CString GetFilePath() const { return m_path; }
    bool IsReadOnly() const { return m_input != nullptr; }

private:
    friend class COleStreamFile;
    using Bytes = std::vector<BYTE>;
    struct Input;

    CCompoundStorage() = default;
    // The named root stream's bytes, read from the file on first use; null when there is none.
    std::shared_ptr<Bytes> FindStream(const CString& name, CFileException* error);
    std::shared_ptr<Bytes> CreateStream(const CString& name);

    CString m_path;
    std::unique_ptr<Input> m_input;   // the file read, for an opened storage
    std::vector<std::pair<CString, std::shared_ptr<Bytes>>> m_streams;   // in creation order
};

// A stream of a compound storage. Its bytes stay shared with the storage, so what is written is
// committed with the storage even after the stream is closed.
class COleStreamFile : public CFile {
public:
    COleStreamFile() = default;
    ~COleStreamFile() override = default;

    // Opens an existing root stream; it is writable only when the storage is and the flags ask for it.
    // FALSE with *error filled (fileNotFound, invalidFile, ...) on failure.
    BOOL OpenStream(CCompoundStorage* storage, const char* name, UINT openFlags = modeRead | shareExclusive,
                    CFileException* error = nullptr);
    // Creates a root stream, replacing one of the same name, in a storage that is not read-only.
    BOOL CreateStream(CCompoundStorage* storage, const char* name,
                      UINT openFlags = modeReadWrite | shareExclusive | modeCreate, CFileException* error = nullptr);

    // A stream opens through its storage, never by path: always FALSE (badPath).
    BOOL Open(const char* path, UINT openFlags, CFileException* error = nullptr) override;
    ULONGLONG GetPosition() const override;
    // Seeking past the end is allowed; a write there fills the gap with zeros.
    ULONGLONG Seek(long long offset, UINT from) override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetLength() const override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    void Close() override;
    void Abort() override;
    bool IsOpen() const override { return m_data != nullptr; }

private:
    std::vector<BYTE>& Data() const;
    void Attach(std::shared_ptr<std::vector<BYTE>> data, const CString& storagePath, bool writable);

    std::shared_ptr<std::vector<BYTE>> m_data;
    ULONGLONG m_position = 0;
    bool m_writable = false;
};
