#include "TemporaryKernelFile.h"

#include "Helper.h"

#include <filesystem>

CTemporaryKernelFile::CTemporaryKernelFile(const char* prefix)
{
    if (!MakeTempFileName(m_strPath, ".D", 0, prefix)) m_strPath.Empty();
}

CTemporaryKernelFile::~CTemporaryKernelFile()
{
    std::error_code error;
    if (!m_strPath.IsEmpty()) std::filesystem::remove(m_strPath.c_str(), error);
}
