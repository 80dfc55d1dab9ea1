/*
 * Holds the parts browser's basic state: the root folder, the part extensions, the icon sizes and
 * the catalogue frame it owns. Requests to the main window store a path in a member and then send
 * a registered message without parameters, so the member must be set first. Folder paths are
 * compared as text, without case, and the root is kept with a separator at its end, on which the
 * tests below and the folder listing in Create rely.
 */
#include "Shelfbook.h"

#include "FolderEntries.h"
#include "Helper.h"
#include "PartsCatalogFrame.h"
#include "WinMessages.h"
#include "Wnd.h"

// Registering the same string gives the same number throughout the session, so another module can
// recognise these messages by name.
UINT SHELFBOOK_PUTPARTS = RegisterWindowMessage("SHELFBOOK_PUTPARTS");
UINT SHELFBOOK_SELPARTS = RegisterWindowMessage("SHELFBOOK_SELPARTS");
UINT SHELFBOOK_APPENDITEM = RegisterWindowMessage("SHELFBOOK_APPENDITEM");

CShelfbook* g_pcShelfbook = nullptr;

bool EndsWithSeparator(const CString& path)
{
    // A trail byte never equals "/" or "\" in UTF-8, so the last byte decides.
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

CString WithoutTrailingSeparators(const CString& path)
{
    CString result = path;
    while (EndsWithSeparator(result)) result.pop_back();
    return result;
}

// Compares spellings, not the folders on disk, which need not exist: "/Parts/" and "/parts" match.
bool NamesSameFolder(const CString& a, const CString& b)
{
    return WithoutTrailingSeparators(ToSlashPath(a.c_str()))
               .CompareNoCase(WithoutTrailingSeparators(ToSlashPath(b.c_str())).c_str()) == 0;
}

CShelfbook::CShelfbook()
{
    AddExtension(".Q3F", 0);
    AddExtension(".Q3P", 1);
    m_pCatalogFrame = new CPartsCatalogFrame(this);
    g_pcShelfbook = this;
}

CShelfbook::~CShelfbook()
{
    // A frame whose window is made deletes itself with its window.
    if (m_pCatalogFrame) {
        CPartsCatalogFrame* frame = m_pCatalogFrame;
        if (frame->m_hWnd)
            frame->DestroyWindow();
        else
            delete frame;
        m_pCatalogFrame = nullptr;
    }
    // Cleared only if it still points here, since a later instance may have taken it over.
    if (g_pcShelfbook == this) g_pcShelfbook = nullptr;
}

// Returns once the frame has handled the message. Without a frame nothing is sent, but the stored
// path remains.
void CShelfbook::SendToFrame(UINT message)
{
    if (m_pFrame) m_pFrame->SendMessage(message, 0, 0);
}

void CShelfbook::PutParts(const CString& path)
{
    m_strPutPartsPath = path;
    SendToFrame(SHELFBOOK_PUTPARTS);
}

void CShelfbook::SelParts(const CString& path)
{
    m_strPutPartsPath = path;
    SendToFrame(SHELFBOOK_SELPARTS);
}

void CShelfbook::AppendItem(const CString& folder)
{
    m_strItemFolder = folder;
    SendToFrame(SHELFBOOK_APPENDITEM);
}

int CShelfbook::SetRootPath(const CString& root)
{
    m_strRootPath = root;
    if (!EndsWithSeparator(m_strRootPath)) m_strRootPath += '/';
    return 1;
}

// True for direct children of the root only. With the root "/parts/", "/parts/box" leaves "box/",
// whose first separator is its last character; "/parts/box/small" leaves "box/small/" and fails,
// as does the root itself.
int CShelfbook::IsUnderRoot(const CString& folder) const
{
    if (m_strRootPath.empty() || folder.empty()) return 0;
    CString path = folder;
    if (!EndsWithSeparator(path)) path += '/';
    const int rootLength = m_strRootPath.GetLength();
    if (rootLength >= path.GetLength()) return 0;
    if (path.Left(rootLength).CompareNoCase(m_strRootPath.c_str()) != 0) return 0;
    const CString rest = path.Mid(rootLength);
    const size_t separator = rest.find_first_of("/\\");
    return separator == rest.size() - 1 ? 1 : 0;
}

// Accepts any depth below the root, unlike IsUnderRoot. The closing "/" on both sides keeps
// "/partsold" from passing as a child of "/parts".
int CShelfbook::IsMinionRoot(const CString& folder) const
{
    if (m_strRootPath.empty() || folder.empty()) return 0;
    const CString path = WithoutTrailingSeparators(folder) + "/";
    const CString root = WithoutTrailingSeparators(m_strRootPath) + "/";
    if (root.GetLength() >= path.GetLength()) return 0;
    return path.Left(root.GetLength()).CompareNoCase(root.c_str()) == 0 ? 1 : 0;
}

void CShelfbook::AddExtension(const CString& extension, int kind)
{
    m_mapExtension.emplace(extension, kind);
}

// Goes through all entries because the match ignores case: ".q3p" finds ".Q3P" and sets kind to 1.
// For an unknown extension kind is left untouched.
int CShelfbook::IsSupportedExtension(const CString& extension, int& kind) const
{
    for (const auto& [known, knownKind] : m_mapExtension)
        if (extension.CompareNoCase(known.c_str()) == 0) {
            kind = knownKind;
            return 1;
        }
    return 0;
}

int CShelfbook::IsPartFile(const CString& path, int& kind) const
{
    CString extension;
    SplitPath(path.c_str(), nullptr, nullptr, nullptr, &extension);
    return IsSupportedExtension(extension, kind);
}

// Makes the size square and keeps it within 32 to 96: 48 x 64 becomes 48 x 48, 120 x 40 becomes 96
// x 96. The lower limit is tested first, so 20 x 120 becomes 32 x 32. Types other than 1 to 3
// change nothing.
void CShelfbook::SetIconSize(int type, CSize size)
{
    if (size.cx < 32 || size.cy < 32)
        size = CSize(32, 32);
    else if (size.cx > 96 || size.cy > 96)
        size = CSize(96, 96);
    else
        size.cy = size.cx;
    if (type == 1) m_sizeIconSmall = size;
    if (type == 2) m_sizeIconMiddle = size;
    if (type == 3) m_sizeIconLarge = size;
}

CSize CShelfbook::GetIconSize(int type) const
{
    if (type == 1) return m_sizeIconSmall;
    if (type == 3) return m_sizeIconLarge;
    // Any type other than 1 or 3 gets the medium size.
    return m_sizeIconMiddle;
}

void CShelfbook::SetCatalogRect(const CRect& rect)
{
    // Stored as position and extent, the form the settings use: left 10, top 20, right 110, bottom
    // 220 becomes 10, 20, 100, 200.
    m_rectCatalog = {int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height())};
}
