/*
 * Loads and saves a document through one stream of a compound file, or leaves both to CDocument
 * while m_bCompoundFile is unset. Opening finds the stream and passes it to LoadContents; saving
 * serializes into a temporary storage that takes the target's place only at Commit.
 */
#include "OleServerDoc.h"

#include "AfxRes.h"
#include "Archive.h"
#include "CompoundFile.h"

IMPLEMENT_DYNAMIC(COleServerDoc, CDocument)

namespace {

constexpr const char* kContentsStream = "Contents";

}  // namespace

BOOL COleServerDoc::OnOpenDocument(const char* path)
{
    if (!m_bCompoundFile) return CDocument::OnOpenDocument(path);
    // Both are declared outside the try block because LoadContents still reads from the stream;
    // the stream, declared second, is destroyed before its storage.
    std::unique_ptr<CCompoundStorage> storage;
    COleStreamFile stream;
    try {
        storage = CCompoundStorage::Open(path);
        CFileException error;
        if (!stream.OpenStream(storage.get(), kContentsStream, CFile::modeRead | CFile::shareExclusive, &error)) {
            // A compound file without the stream is another program's, not a file that is missing.
            if (error.m_cause == CFileException::fileNotFound)
                AfxThrowArchiveException(CArchiveException::badIndex, path);
            AfxThrowFileException(error.m_cause, error.m_lOsError, path);
        }
    } catch (CException* e) {
        ReportSaveLoadException(path, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    return LoadContents(stream, path);
}

BOOL COleServerDoc::OnSaveDocument(const char* path)
{
    if (!m_bCompoundFile) return CDocument::OnSaveDocument(path);
    try {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::CreateTemporary();
        COleStreamFile stream;
        CFileException error;
        if (!stream.CreateStream(storage.get(), kContentsStream, CFile::modeReadWrite | CFile::shareExclusive |
                                 CFile::modeCreate, &error))
            AfxThrowFileException(error.m_cause, error.m_lOsError, path);
        // If Serialize throws, the archive is destroyed without flushing a half-written buffer; on
        // the normal path Close flushes it.
        CArchive ar(&stream, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(ar);
        ar.Close();
        stream.Close();
        // Archive and stream are closed before this, so the buffered bytes are in the storage when
        // it replaces the file.
        storage->Commit(path, [this, path] { OnReplacingFile(path); });
    } catch (CException* e) {
        ReportSaveLoadException(path, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}
