/*
 * Keeps the path of a kernel file and reports that file's size on request; no file stays open
 * between calls.
 */
#include "shell/DbObject.h"

#include "File.h"
#include "shell/FileKinds.h"
#include "Helper.h"

IMPLEMENT_DYNCREATE(CDbObject, CObject)

namespace {

constexpr int kKernelFileKind = 5;

CString KernelExtension()
{
    CString extension;
    return GetFileKindExtension(kKernelFileKind, extension, 0);
}

}  // namespace

// Only forms the path, swapping the extension for the kernel's; the file need not exist, and the
// answer is always 1.
int CDbObject::Open(const char* path)
{
    CString drive, folder, name;
    SplitPath(path, &drive, &folder, &name, nullptr);
    MakePath(m_strPath, drive.c_str(), folder.c_str(), name.c_str(), KernelExtension().c_str());
    return 1;
}

// Answers 0 for a file that cannot be opened as well as for an empty one.
int CDbObject::GetFileSize() const
{
    CFile file;
    if (!file.Open(m_strPath.c_str(), CFile::modeRead | CFile::shareDenyNone)) return 0;
    return int(file.GetLength());
}

int CDbObject::Close()
{
    m_strPath.Empty();
    return 1;
}
