/*
 * Reads and writes OLE2 compound files through libgsf, holding streams in use as byte vectors in
 * memory. An opened storage keeps the libgsf input and copies a stream out of it when first asked
 * for; a created one gathers streams until Commit builds the container and replaces the target. A
 * stream object shares its vector with the storage's list, so Commit sees what was written without
 * a flush or close in between. Having an input is also what makes a storage read-only. Storage
 * failures throw, while a stream that cannot be opened or created gives FALSE and fills an
 * optional CFileException.
 */
#include "CompoundFile.h"

#include "FileReplace.h"
#include "RegularFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Largest piece handed to libgsf at once; 150000 bytes go as 65536, 65536 and 18928.
constexpr std::size_t kChunk = 64 * 1024;

// Owns one reference to a GObject.
template <typename T>
struct GObjectRef {
    T* object = nullptr;
    // Takes over the caller's reference without adding one, so a borrowed pointer must not be
    // passed.
    explicit GObjectRef(T* o = nullptr) : object(o) {}
    ~GObjectRef()
    {
        if (object) g_object_unref(object);
    }
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
};

struct ErrorRef {
    GError* error = nullptr;
    ~ErrorRef()
    {
        if (error) g_error_free(error);
    }
};

[[noreturn]] void ThrowFile(int cause, long osError, const CString& path)
{
    AfxThrowFileException(cause, osError, path);
}

// Opens path for reading when it names a regular file; failures carry the system's cause.
FILE* OpenReadable(const CString& path)
{
    const int fd = AfxOpenRegularFile(path.c_str(), O_RDONLY);
    FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        // Saved first because close may overwrite errno. The descriptor is closed by hand only
        // when fdopen failed; otherwise the FILE owns it.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ThrowFile(CFileException::ErrnoToCause(error), error, path);
    }
    return file;
}

// The counterpart of ThrowFile for calls that return failure; error may be null.
void Fail(CFileException* error, int cause, const CString& path)
{
    if (error) {
        error->m_cause = cause;
        error->m_lOsError = -1;
        error->m_strFileName = path;
    }
}

}  // namespace

struct CCompoundStorage::Input {
    GObjectRef<GsfInfile> infile;
};

// Defined here because unique_ptr can delete Input only where its definition is complete.
CCompoundStorage::~CCompoundStorage() = default;

std::unique_ptr<CCompoundStorage> CCompoundStorage::Open(const char* path)
{
    const CString name(path);
    FILE* file = OpenReadable(name);
    ErrorRef error;
    // FALSE means the source closes file when it is destroyed, so only the failure branch below
    // calls fclose.
    GObjectRef<GsfInput> source(gsf_input_stdio_new_FILE(name.c_str(), file, FALSE));
    if (!source.object) {
        fclose(file);
        ThrowFile(CFileException::genericException, -1, name);
    }
    auto infile = std::make_unique<Input>();
    // The infile takes its own reference to source, which may therefore be released when this
    // function returns.
    infile->infile.object = gsf_infile_msole_new(source.object, &error.error);
    if (!infile->infile.object) ThrowFile(CFileException::invalidFile, -1, name);

    std::unique_ptr<CCompoundStorage> storage(new CCompoundStorage);
    storage->m_path = name;
    storage->m_input = std::move(infile);
    return storage;
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::Create(const char* path)
{
    std::unique_ptr<CCompoundStorage> storage(new CCompoundStorage);
    // Only the name is stored; the disk is not touched until Commit.
    storage->m_path = path;
    return storage;
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::CreateTemporary()
{
    return std::unique_ptr<CCompoundStorage>(new CCompoundStorage);
}

void CCompoundStorage::Commit()
{
    if (m_path.IsEmpty()) ThrowFile(CFileException::badPath, -1, m_path);
    Commit(m_path.c_str());
}

void CCompoundStorage::Commit(const char* path)
{
    Commit(path, {});
}

void CCompoundStorage::Commit(const char* path, const std::function<void()>& beforeReplace)
{
    const CString target(path);
    if (target.IsEmpty()) ThrowFile(CFileException::badPath, -1, target);
    // The list of an opened storage has just the streams asked for so far, so writing it out would
    // lose the others.
    if (IsReadOnly()) ThrowFile(CFileException::accessDenied, -1, target);

    // The whole compound file is built in memory, then replaces the target in one step.
    GObjectRef<GsfOutput> sink(gsf_output_memory_new());
    // Failures are collected here and thrown after the block, once the outfile has been closed and
    // released.
    bool written = true;
    {
        GObjectRef<GsfOutfile> outfile(gsf_outfile_msole_new(sink.object));
        for (const auto& [name, bytes] : m_streams) {
            GObjectRef<GsfOutput> stream(gsf_outfile_new_child(outfile.object, name.c_str(), FALSE));
            written = stream.object != nullptr;
            // An empty stream skips this loop but still exists in the file, since its child was
            // already created.
            for (std::size_t at = 0; written && at < bytes->size(); at += kChunk)
                written = gsf_output_write(stream.object, std::min(kChunk, bytes->size() - at), bytes->data() + at);
            if (stream.object && !gsf_output_close(stream.object)) written = false;
            if (!written) break;
        }
        // Closing the root completes the container in the sink, so it must come before the bytes
        // are taken.
        if (!gsf_output_close(GSF_OUTPUT(outfile.object))) written = false;
    }
    if (!written) ThrowFile(CFileException::genericException, -1, target);

    GsfOutputMemory* memory = GSF_OUTPUT_MEMORY(sink.object);
    int osError = 0;
    if (!AfxWriteFileReplacing(target.c_str(), gsf_output_memory_get_bytes(memory),
                               std::size_t(gsf_output_size(sink.object)), &osError, beforeReplace))
        ThrowFile(CFileException::ErrnoToCause(osError), osError, target);
}

std::shared_ptr<CCompoundStorage::Bytes> CCompoundStorage::FindStream(const CString& name, CFileException* error)
{
    // Looking here first gives repeated opens the same vector and finds streams made by
    // CreateStream.
    for (const auto& [streamName, bytes] : m_streams)
        if (streamName == name) return bytes;
    if (!m_input) {
        Fail(error, CFileException::fileNotFound, m_path);
        return nullptr;
    }

    GObjectRef<GsfInput> child(gsf_infile_child_by_name(m_input->infile.object, name.c_str()));
    // A child that is a stream reports -1 children; 0 or more means a storage, even an empty one.
    if (!child.object || (GSF_IS_INFILE(child.object) && gsf_infile_num_children(GSF_INFILE(child.object)) >= 0)) {
        Fail(error, CFileException::fileNotFound, m_path);   // missing, or a storage rather than a stream
        return nullptr;
    }
    auto bytes = std::make_shared<Bytes>(std::size_t(gsf_input_size(child.object)));
    for (std::size_t at = 0; at < bytes->size(); at += kChunk) {
        if (!gsf_input_read(child.object, std::min(kChunk, bytes->size() - at), bytes->data() + at)) {
            Fail(error, CFileException::invalidFile, m_path);   // a damaged sector chain
            return nullptr;
        }
    }
    // Listed only after a complete read, so a damaged stream is never kept half filled.
    m_streams.emplace_back(name, bytes);
    return bytes;
}

std::shared_ptr<CCompoundStorage::Bytes> CCompoundStorage::CreateStream(const CString& name)
{
    auto bytes = std::make_shared<Bytes>();
    for (auto& [streamName, existing] : m_streams) {
        if (streamName == name) {
            // A new vector rather than a cleared one: a stream object still open on the old bytes
            // keeps them, but its writes no longer reach Commit.
            existing = bytes;
            return bytes;
        }
    }
    m_streams.emplace_back(name, bytes);
    return bytes;
}

BOOL COleStreamFile::OpenStream(CCompoundStorage* storage, const char* name, UINT openFlags,
                                CFileException* error)
{
    // The previous stream is let go first, so a failed open leaves this object closed.
    Abort();
    std::shared_ptr<std::vector<BYTE>> data = storage->FindStream(CString(name), error);
    if (!data) return FALSE;
    // Asking to write in a read-only storage still opens the stream; a later Write or SetLength
    // throws accessDenied.
    const bool writable = (openFlags & (modeWrite | modeReadWrite)) != 0 && !storage->IsReadOnly();
    Attach(std::move(data), storage->GetFilePath(), writable);
    return TRUE;
}

BOOL COleStreamFile::CreateStream(CCompoundStorage* storage, const char* name, UINT /*openFlags*/,
                                  CFileException* error)
{
    Abort();
    if (storage->IsReadOnly()) {
        Fail(error, CFileException::accessDenied, storage->GetFilePath());
        return FALSE;
    }
    Attach(storage->CreateStream(CString(name)), storage->GetFilePath(), true);
    return TRUE;
}

BOOL COleStreamFile::Open(const char* path, UINT /*openFlags*/, CFileException* error)
{
    Fail(error, CFileException::badPath, CString(path));
    return FALSE;
}

void COleStreamFile::Attach(std::shared_ptr<std::vector<BYTE>> data, const CString& storagePath, bool writable)
{
    m_data = std::move(data);
    m_position = 0;
    m_writable = writable;
    m_strFileName = storagePath;
}

// Throws when no stream is attached; some callers use it for that check alone.
std::vector<BYTE>& COleStreamFile::Data() const
{
    if (!m_data) ThrowFile(CFileException::genericException, -1, m_strFileName);
    return *m_data;
}

ULONGLONG COleStreamFile::GetPosition() const
{
    Data();
    return m_position;
}

ULONGLONG COleStreamFile::Seek(long long offset, UINT from)
{
    const std::vector<BYTE>& data = Data();
    long long base = 0;
    if (from == current) base = (long long)m_position;
    else if (from == end) base = (long long)data.size();
    // In a 10-byte stream, -4 from the end gives 6, while -11 throws and leaves the position
    // unchanged.
    if (offset < 0 && base + offset < 0) ThrowFile(CFileException::badSeek, -1, m_strFileName);
    m_position = ULONGLONG(base + offset);
    return m_position;
}

void COleStreamFile::SetLength(ULONGLONG newLength)
{
    if (!m_writable) ThrowFile(CFileException::accessDenied, -1, m_strFileName);
    // The position stays put even when the stream shrinks below it; Read then returns 0. Added
    // bytes are zero.
    Data().resize(std::size_t(newLength));
}

ULONGLONG COleStreamFile::GetLength() const { return Data().size(); }

UINT COleStreamFile::Read(void* buffer, UINT count)
{
    const std::vector<BYTE>& data = Data();
    // Keeps the unsigned subtraction below from wrapping after a seek past the end. At position 8
    // of 10, a request for 5 yields 2.
    if (m_position >= data.size()) return 0;
    const UINT available = UINT(std::min<ULONGLONG>(count, data.size() - m_position));
    std::memcpy(buffer, data.data() + m_position, available);
    m_position += available;
    return available;
}

void COleStreamFile::Write(const void* buffer, UINT count)
{
    std::vector<BYTE>& data = Data();
    if (!m_writable) ThrowFile(CFileException::accessDenied, -1, m_strFileName);
    // Returning before the resize means an empty write past the end does not lengthen the stream.
    if (count == 0) return;
    // With 10 bytes and position 15, writing 4 resizes to 19: bytes 10 to 14 become zero and 15 to
    // 18 take the data.
    if (data.size() < m_position + count) data.resize(std::size_t(m_position + count));
    std::memcpy(data.data() + m_position, buffer, count);
    m_position += count;
}

void COleStreamFile::Close() { Abort(); }

// Drops only this object's share of the bytes; what was written stays in the storage's list and is
// still committed.
void COleStreamFile::Abort()
{
    m_data.reset();
    m_position = 0;
    m_writable = false;
}
