// CDbObject: names a document's kernel model file, the one the kit writes and reads beside a document whose
// model is kept outside it. The file may be a temporary one, which Close deletes.
//
//   CDbObject holder;
//   holder.Open(documentPath);     // "<folder>/<name>.d" beside the document, kept
//   holder.SetTemporaryPath();     // or a new temporary "*.d" file, deleted by Close
//   holder.Close();
#pragma once

#include "AfxString.h"
#include "Object.h"


class CDbObject : public CObject {
    DECLARE_DYNCREATE(CDbObject)
public:
    CDbObject() = default;
    ~CDbObject() override;

    // With a path: the file beside it with the kernel file extension, kept after Close. Without: a new
    // temporary file, deleted by Close; 1.
    int Open(const char* path);
    // A new temporary file name with the kernel file extension, deleted by Close.
    void SetTemporaryPath();
    // The size of the file, 0 when it cannot be read.
    int GetFileSize() const;
    // Deletes a temporary file (a failure to delete is ignored); 1.
    int Close();

    CString m_strPath;
    int m_bTemporary = 1;

private:
    bool m_bOpen = false;
};
