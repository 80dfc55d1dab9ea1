#include "PlugIn.h"

CPlugIn::~CPlugIn()
{
    Unload();
}

int CPlugIn::Load(const char* folder)
{
    if (!m_hModule) m_hModule = AfxLoadLibrary(m_strFileName.c_str(), folder);
    return m_hModule != nullptr;
}

int CPlugIn::Unload()
{
    if (m_hModule) AfxFreeLibrary(m_hModule);
    m_hModule = nullptr;
    return 1;
}

void* CPlugIn::GetEntry(const char* name) const
{
    return m_hModule ? GetProcAddress(m_hModule, name) : nullptr;
}
