/*
 * Keeps a file path both in full and relative to a base folder, with a mode that tells which of
 * the two the next conversion starts from. Setting one path works out the other where possible and
 * then switches the mode. Archives hold the mode and both paths but not the base folder, which
 * must be set before loading.
 */
#include "renderdata/PathString.h"

#include "Archive.h"
#include "renderdata/RenderDataSettings.h"

IMPLEMENT_SERIAL(CPathString, CObject, 0)

CPathString& CPathString::operator=(const CPathString& other)
{
    m_mode = other.m_mode;
    m_baseFolder = other.m_baseFolder;
    m_relativePath = other.m_relativePath;
    m_fullPath = other.m_fullPath;
    return *this;
}

void CPathString::SetRelativePath(const CString& path)
{
    m_mode = kRelative;
    m_relativePath = StoredPath(path);
    BuildFullPath();
}

void CPathString::SetFullPath(const CString& path)
{
    m_mode = kFull;
    m_fullPath = StoredPath(path);
    MakeRelative();
}

int CPathString::BuildFullPath()
{
    if (m_mode != kRelative)
        return 1;
    // The base gains a closing slash and the path loses a leading one, so "/data" and "/a.bmp"
    // give "/data/a.bmp".
    if (m_baseFolder.empty() || m_baseFolder.back() != '/')
        m_baseFolder += '/';
    if (!m_relativePath.empty() && m_relativePath.front() == '/')
        m_relativePath.erase(0, 1);
    // No path stays no path: it must not become the base folder itself.
    m_fullPath = m_relativePath.empty() ? CString() : CString(m_baseFolder + m_relativePath);
    m_mode = kFull;
    return 1;
}

int CPathString::MakeRelative()
{
    if (m_mode != kFull)
        return 0;
    if (m_fullPath.empty()) {
        m_relativePath.Empty();
        m_mode = kRelative;
        return 1;
    }
    if (!m_baseFolder.empty()) {
        // The closing slash keeps "/data2/a.bmp" from passing as a path inside "/data". A path
        // outside the base stays full, and the result is 0.
        const CString folder = m_baseFolder.back() == '/' ? m_baseFolder : CString(m_baseFolder + "/");
        if (m_fullPath.compare(0, folder.size(), folder) == 0) {
            m_relativePath = m_fullPath.substr(folder.size());
            m_mode = kRelative;
            return 1;
        }
    }
    m_relativePath.Empty();
    return 0;
}

CString CPathString::GetExtension() const
{
    const std::size_t slash = m_fullPath.find_last_of("/\\:");
    const std::size_t nameStart = slash == CString::npos ? 0 : slash + 1;
    const std::size_t dot = m_fullPath.rfind('.');
    // A dot before the last separator belongs to a folder, so "/v1.2/a" has no extension.
    if (dot == CString::npos || dot < nameStart)
        return CString();
    return m_fullPath.substr(dot);
}

bool CPathString::operator==(const CPathString& other) const
{
    return m_mode == other.m_mode && m_fullPath == other.m_fullPath && m_relativePath == other.m_relativePath &&
           m_baseFolder == other.m_baseFolder;
}

void CPathString::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing can change the object: a full path under the base turns relative, so that
        // loading rebuilds it under the base folder set at that time.
        MakeRelative();
        ar << m_mode;
        ar << m_fullPath;
        ar << m_relativePath;
        return;
    }
    ar >> m_mode;
    ar >> m_fullPath;
    ar >> m_relativePath;
    m_fullPath = StoredPath(m_fullPath);
    m_relativePath = StoredPath(m_relativePath);
    BuildFullPath();
}
