// CDbObject: names a document's kernel model file and carries it between the disk and an archive:
// storing copies the bytes of the file the kit has just written into the archive, loading copies the
// rest of the archive into the file the kit then reads. The file may be a temporary one, which Close
// deletes.
//
//   CDbObject holder;
//   holder.Open(documentPath);     // "<folder>/<name>.d" beside the document, kept
//   holder.SetTemporaryPath();     // or a new temporary "*.d" file, deleted by Close
//   holder.Serialize(ar);
//   holder.Close();
#pragma once

#include "AfxString.h"
#include "Object.h"

#include <memory>

class CArchive;

class CDbObject : public CObject {
    DECLARE_DYNCREATE(CDbObject)
public:
    // Bytes moved per step between the file and the archive.
    static constexpr unsigned kBufferSize = 1048576;

    CDbObject() = default;
    ~CDbObject() override;

    // With a path: the file beside it with the kernel file extension, kept after Close. Without: a new
    // temporary file, deleted by Close. Allocates the transfer buffer; 1.
    int Open(const char* path);
    // A new temporary file name with the kernel file extension, deleted by Close.
    void SetTemporaryPath();
    // The size of the file, 0 when it cannot be read.
    int GetFileSize() const;
    // Frees the buffer and deletes a temporary file (a failure to delete is ignored); 1.
    int Close();
    BOOL IsOpen() const { return m_pBuffer != nullptr; }

    // Storing: the file's bytes into the archive, with no length before them. Loading: every byte
    // left in the archive into the file, which is created or emptied first. A file that cannot be
    // opened throws CFileException with the path.
    void Serialize(CArchive& ar) override;

    CString m_strPath;
    int m_bTemporary = 1;

private:
    std::unique_ptr<unsigned char[]> m_pBuffer;
};
