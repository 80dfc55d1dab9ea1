// CShelfbookView: one catalogue folder (or the recent parts, or the trash) as a list of large icons, each the
// part's thumbnail at the catalogue's icon size labelled with the part's name, kept in ascending label order.
// A click tells the host of the part (SelParts), a double click places it (PutParts), a drag offers it to a drop
// target; a part of the recent list whose file is gone is said so and loses its row. The popup sorts the rows by
// name or date.
#pragma once

#include "ImageList.h"
#include "ListView.h"

#include <memory>
#include <vector>

// One listed part.
class CPartsListItem {
public:
    virtual ~CPartsListItem() = default;

    CString path;
    CString thumbnailPath;   // same folder and name, ".BMP"
    CString name;            // the label
    CString date;            // "%Y/%m/%d %H:%M:%S" of the file's last change; empty when unknown
    int image = -1;
};

class CShelfbookView : public CListView {
    DECLARE_DYNCREATE(CShelfbookView)
public:
    CShelfbookView();
    ~CShelfbookView() override;

    CString GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }
    // Lists the folder's registered part files in name order (the argument, when given, becomes the folder);
    // FALSE when there is no folder.
    BOOL LoadItems(const CString& folder = CString());
    // Lists one file when its extension is a registered part extension.
    void AddItem(const CString& file);
    // Lists one file in the recent-parts view; FALSE in any other view.
    BOOL AddRecentItem(const CString& file);
    // Empties the list with a new image list of the current icon size.
    BOOL Clear();
    void ResetImages();
    void Reload();
    // The rows in the sort type's order: 1 and 2 by name, 3 and 4 by the date texts, ascending and descending,
    // case ignored, a row without a date first in the ascending date order; 0 leaves them as they are.
    void Sort();
    // Below zero when a goes before b in the sort type's order.
    static int CompareItems(const CPartsListItem& a, const CPartsListItem& b, int sortType);
    // Exact: a row labelled text (case ignored); else a row whose label holds text (case kept), text becoming that
    // row's whole label.
    BOOL FindItemText(CString& text, BOOL exact) const;
    // Selects every row labelled name (ignoring case) and scrolls it into view; the number of rows.
    int SelectItemByName(const CString& name);
    int GetItemCount() const { return int(m_items.size()); }
    const CPartsListItem* GetItem(int row) const;

    int m_nIconType;
    int m_nSortType;
    BOOL m_bLoaded = FALSE;
    BOOL m_bRecent = FALSE;
    BOOL m_bTrash = FALSE;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);
    void OnClick(NMHDR* pNotify, LRESULT* pResult);
    // The parts' popup (second of menu 2000): rename, delete and move a part, add a part or a folder, find a part,
    // the icon sizes and the sort orders.
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // The item under the mouse in one of its popups: its prompt on the host's status line.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    void OnRenamePart();
    void OnRemovePart();
    void OnAddPart();
    void OnMovePart();
    void OnAddFolder();
    void OnRemoveFolder();
    void OnIconSize(UINT nID);
    void OnSortType(UINT nID);
    void OnFindPart();
    void OnUpdateSortType(CCmdUI* pCmdUI);
    void OnUpdatePartCommand(CCmdUI* pCmdUI);
    void OnUpdateAddPart(CCmdUI* pCmdUI);
    void OnUpdateIconSize(CCmdUI* pCmdUI);
    // The rows selected, top to bottom.
    std::vector<const CPartsListItem*> SelectedItems() const;
    void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    // The selected part offered as drag data ("Q3D-PARTSFILE-PATH") to a drop target such as the 3D view.
    void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    // Lists the file with the thumbnail of the bitmap (the stand-by picture for none).
    void AddListed(const CString& file, const CString& bitmap);
    bool IsPartFile(const CString& file) const;
    // The file's ".BMP" beside it, in whatever case the folder holds it.
    static CString BitmapBeside(const CString& file);

    std::vector<std::unique_ptr<CPartsListItem>> m_items;
    std::unique_ptr<CImageList> m_images;
    CSize m_iconSize;
    CString m_strPath;

    DECLARE_MESSAGE_MAP()
};
