#include "shell/DbObject.h"

#include "File.h"
#include "shell/FileKinds.h"
#include "Helper.h"

#include <unistd.h>

IMPLEMENT_DYNCREATE(CDbObject, CObject)

namespace {

constexpr int kKernelFileKind = 5;

CString KernelExtension()
{
    CString extension;
    return GetFileKindExtension(kKernelFileKind, extension, 0);
}

}  // namespace

CDbObject::~CDbObject()
{
    if (m_bOpen) Close();
}

int CDbObject::Open(const char* path)
{
    if (path) {
        CString drive, folder, name;
        SplitPath(path, &drive, &folder, &name, nullptr);
        MakePath(m_strPath, drive.c_str(), folder.c_str(), name.c_str(), KernelExtension().c_str());
        m_bTemporary = 0;
    } else {
        SetTemporaryPath();
    }
    m_bOpen = true;
    return 1;
}

void CDbObject::SetTemporaryPath()
{
    m_strPath.Empty();
    MakeTempFileName(m_strPath, KernelExtension().c_str(), 0, "DB");
    m_bTemporary = 1;
}

int CDbObject::GetFileSize() const
{
    CFile file;
    if (!file.Open(m_strPath.c_str(), CFile::modeRead | CFile::shareDenyNone)) return 0;
    return int(file.GetLength());
}

int CDbObject::Close()
{
    m_bOpen = false;
    if (m_bTemporary && !m_strPath.IsEmpty()) unlink(m_strPath.c_str());
    return 1;
}
