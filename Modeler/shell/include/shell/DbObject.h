// CDbObject: names the kernel model file beside a document whose model is kept outside it, the file the kit
// writes and reads there.
//
//   CDbObject holder;
//   holder.Open(documentPath);     // "<folder>/<name>.d" beside the document
//   holder.Close();                // names no file again; the file stays
#pragma once

#include "AfxString.h"
#include "Object.h"

class CDbObject : public CObject {
    DECLARE_DYNCREATE(CDbObject)
public:
    // The file beside the path with the kernel file extension; 1.
    int Open(const char* path);
    // The size of the file, 0 when it cannot be read.
    int GetFileSize() const;
    // Names no file any more; 1.
    int Close();

    CString m_strPath;
};
