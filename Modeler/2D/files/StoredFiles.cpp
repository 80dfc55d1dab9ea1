/*
 * Saves and loads drawings either as the "Contents" stream of a compound file or as a plain file,
 * with the caller's callback doing the archive work. Both writers run inside Write, and the
 * readers hand their open file to ReadStoredStream, so an exception from the callback becomes a
 * FALSE result with a message in error. On success error is left as it was.
 */
#include "2D/StoredFiles.h"

#include "Archive.h"
#include "CompoundFile.h"
#include "FileReplace.h"
#include "MemFile.h"

#include <memory>

namespace {

CString FileErrorText(const CFileException& error, const char* path)
{
    CFileException named(error.m_cause, error.m_lOsError, path);
    return named.GetErrorText();
}

CString ReadFailure(const char* kind, const char* name, const CString& reason)
{
    return FormatString("%s「%s」を読み込めませんでした。\n%s", kind, name, reason.c_str());
}

// Runs the writer, turning an exception into the message.
BOOL Write(const char* path, const char* kind, CString& error, const std::function<void()>& write)
{
    try {
        write();
        return TRUE;
    } catch (CException* e) {
        // The text has to be taken before Delete() frees the exception.
        error = FormatString("%s「%s」を保存できませんでした。\n%s", kind, path, e->GetErrorText().c_str());
        e->Delete();
        return FALSE;
    }
}

}  // namespace

BOOL WriteContentsFile(const char* path, const char* kind, const StoredFileWriter& write, CString& error)
{
    return Write(path, kind, error, [&] {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::Create(path);
        COleStreamFile stream;
        CFileException streamError;
        if (!stream.CreateStream(storage.get(), "Contents",
                                 CFile::modeReadWrite | CFile::shareExclusive | CFile::modeCreate, &streamError))
            AfxThrowFileException(streamError.m_cause, streamError.m_lOsError, path);
        CArchive ar(&stream, CArchive::store);
        write(ar);
        ar << 0;   // the framework's list of embedded items: none
        // Closing the archive flushes it into the stream, so it precedes stream.Close(); Commit()
        // comes last and is not reached when the callback throws.
        ar.Close();
        stream.Close();
        storage->Commit();
    });
}

// The whole archive is built in memory first, so a callback that throws leaves the file at path
// untouched.
BOOL WritePlainFile(const char* path, const char* kind, const StoredFileWriter& write, CString& error)
{
    return Write(path, kind, error, [&] {
        CMemFile memory;
        CArchive ar(&memory, CArchive::store);
        write(ar);
        ar.Close();
        // The length is taken before Detach(), which hands over the buffer and leaves the memory
        // file empty.
        const std::size_t size = std::size_t(memory.GetLength());
        const std::unique_ptr<BYTE[]> data(memory.Detach());
        int osError = 0;
        if (!AfxWriteFileReplacing(path, data.get(), size, &osError))
            AfxThrowFileException(CFileException::ErrnoToCause(osError), osError, path);
    });
}

BOOL ReadContentsFile(const char* path, const char* kind, bool bPlainToo, const StoredFileReader& read,
                      CString& error)
{
    std::unique_ptr<CCompoundStorage> storage;
    CString openError;
    try {
        storage = CCompoundStorage::Open(path);
    } catch (CException* e) {
        openError = e->GetErrorText();
        e->Delete();
    }
    if (!storage) {
        // The storage error is dropped here, and ReadPlainFile reports its own if the plain read
        // fails too.
        if (bPlainToo) return ReadPlainFile(path, kind, read, error);
        error = ReadFailure(kind, path, openError);
        return FALSE;
    }
    COleStreamFile stream;
    CFileException streamError;
    if (!stream.OpenStream(storage.get(), "Contents", CFile::modeRead | CFile::shareExclusive, &streamError)) {
        // A compound file that opens but lacks the stream gets its own message; other causes go
        // through FileErrorText, which attaches the path.
        const CString reason = streamError.m_cause == CFileException::fileNotFound
                                   ? CString("図面を収めるストリーム \"Contents\" がありません。")
                                   : FileErrorText(streamError, path);
        error = ReadFailure(kind, path, reason);
        return FALSE;
    }
    return ReadStoredStream(stream, path, kind, read, error);
}

BOOL ReadPlainFile(const char* path, const char* kind, const StoredFileReader& read, CString& error)
{
    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &openError)) {
        error = ReadFailure(kind, path, FileErrorText(openError, path));
        return FALSE;
    }
    return ReadStoredStream(file, path, kind, read, error);
}

// The callback has two ways to fail: returning false says the content is not of this kind, while
// throwing says the read broke off, and the messages differ accordingly. ar.Close() stays inside
// the try so that its exceptions are reported as well.
BOOL ReadStoredStream(CFile& file, const char* name, const char* kind, const StoredFileReader& read,
                      CString& error)
{
    try {
        CArchive ar(&file, CArchive::load);
        const BOOL bRead = read(ar);
        ar.Close();
        if (!bRead) {
            error = FormatString("「%s」は%sではありません。", name, kind);
            return FALSE;
        }
        return TRUE;
    } catch (CException* e) {
        error = ReadFailure(kind, name, e->GetErrorText());
        e->Delete();
        return FALSE;
    }
}
