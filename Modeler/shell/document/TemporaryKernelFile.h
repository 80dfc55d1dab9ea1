// A kernel file (".D") in the temporary folder that a translator library writes or reads on the document's
// behalf; the file goes when the object does, whatever the translation did.
#pragma once

#include "AfxString.h"

class CTemporaryKernelFile {
public:
    explicit CTemporaryKernelFile(const char* prefix);
    ~CTemporaryKernelFile();
    CTemporaryKernelFile(const CTemporaryKernelFile&) = delete;
    CTemporaryKernelFile& operator=(const CTemporaryKernelFile&) = delete;

    // Empty when no fresh name could be made.
    const CString& Path() const { return m_strPath; }

private:
    CString m_strPath;
};
