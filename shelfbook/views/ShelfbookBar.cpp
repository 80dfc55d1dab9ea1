/*
 * Builds the tabs of the catalogue bar and lets each folder view fill itself late. AddView turns a
 * folder into a label and has the base class make the view; OnWindowChosen has that view list its
 * folder when it first comes up. m_pRecentView only borrows one of the tab views, so OnDestroy
 * drops it before the base class handles the destruction.
 */
#include "ShelfbookBar.h"

#include "Cp932.h"
#include "FolderEntries.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"

IMPLEMENT_DYNCREATE(CShelfbookBar, CSizingTabCtrlBar)

BEGIN_MESSAGE_MAP(CShelfbookBar, CSizingTabCtrlBar)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CShelfbookBar::OnDestroy()
{
    m_pRecentView = nullptr;
    CSizingTabCtrlBar::OnDestroy();
}

CString CShelfbookBar::LabelOf(const CString& folder, const CString& root)
{
    if (folder.GetLength() <= root.GetLength() || folder.Left(root.GetLength()).CompareNoCase(root.c_str()) != 0)
        return {};
    // With root "C:/cat/" and folder "C:/cat/a/b/" this leaves "a/b/", which becomes "a/b" and
    // then the label "a：b".
    CString label = folder.Mid(root.GetLength());
    while (!label.empty() && (label.front() == '/' || label.front() == '\\')) label.erase(0, 1);
    label = WithoutTrailingSeparators(label);
    label.Replace("/", "：");
    label.Replace("\\", "：");
    return label;
}

int CShelfbookBar::AddView(const char* lpszFolder, CRuntimeClass* pViewClass, CCreateContext* pContext,
                           UINT nBitmapID, COLORREF crMask)
{
    const CString folder = lpszFolder ? lpszFolder : "";
    const bool recent = Cp932CompareNoCase(folder, kRecentFolderName) == 0;
    const CString label = recent ? folder : LabelOf(folder, g_pcShelfbook ? g_pcShelfbook->GetRootPath() : CString());
    if (label.IsEmpty()) return -1;
    const int index = CSizingTabCtrlBar::AddView(label.c_str(), pViewClass, pContext, nBitmapID, crMask);
    if (index >= 0 && recent) m_pRecentView = dynamic_cast<CShelfbookView*>(GetView(index));
    return index;
}

void CShelfbookBar::SetActiveView(int index)
{
    ChooseTab(index);
}

void CShelfbookBar::OnWindowChosen(CWnd* pWnd)
{
    auto* view = dynamic_cast<CShelfbookView*>(pWnd);
    // LoadItems sets m_bLoaded, so coming back to a tab does not list its files twice. The recent
    // list is left out because it is filled file by file through AddRecentItem.
    if (view && !view->m_bLoaded && !view->m_bRecent) view->LoadItems();
}

int CShelfbookBar::FindViewIndex(const CString& folder) const
{
    for (int index = 0; index < GetTabCount(); ++index) {
        const auto* view = dynamic_cast<const CShelfbookView*>(GetView(index));
        if (view && NamesSameFolder(view->GetPath(), folder)) return index;
    }
    return -1;
}
