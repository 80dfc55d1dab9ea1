#include "shell/DbObject.h"

#include "AfxException.h"
#include "Archive.h"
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
    if (m_pBuffer) Close();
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
    m_pBuffer = std::make_unique<unsigned char[]>(kBufferSize);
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
    m_pBuffer.reset();
    if (m_bTemporary && !m_strPath.IsEmpty()) unlink(m_strPath.c_str());
    return 1;
}

void CDbObject::Serialize(CArchive& ar)
{
    CFile file;
    CFileException error;
    const UINT flags = ar.IsStoring() ? CFile::modeRead | CFile::shareDenyWrite
                                      : CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;
    if (!file.Open(m_strPath.c_str(), flags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, m_strPath);
    try {
        if (ar.IsStoring()) {
            while (const UINT count = file.Read(m_pBuffer.get(), kBufferSize)) ar.Write(m_pBuffer.get(), count);
        } else {
            while (const UINT count = ar.Read(m_pBuffer.get(), kBufferSize)) file.Write(m_pBuffer.get(), count);
        }
        file.Close();
    } catch (CException*) {
        file.Abort();
        throw;
    }
}
