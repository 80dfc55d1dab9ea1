// CDlgPartDrawingList: the second dialog of the processing drawings, every numbered part of the parts list with
// its drawing settings. The context menu of the clicked column changes the selected rows at once: output,
// parts per sheet, isometric or three views, the viewing direction set or cleared, hidden lines, sheet orientation, a view
// layout applied or the layouts edited, a second copy of a part, and the defaults of new rows. OK
// stores the check boxes and hands the row's settings on to its variants; the back button ends with 4.
#pragma once

#include "AfxString.h"
#include "Controls.h"
#include "Dialog.h"

#include <vector>

class CModelCommand;
class CModelerDoc;
class CModelerView;
class CStoneAttr;

// The list texts of a row's settings.
CString PartLayoutText(int nLayout);
CString PartViewsText(const CStoneAttr& row);
CString PartHiddenText(const CStoneAttr& row);
CString PartPaperDirText(int nPaperDir);
// The row whose settings the lists show and the drawing takes: the chosen variant, else the row.
const CStoneAttr& ShownVariant(const CStoneAttr& row);

class CDlgPartDrawingList : public CDialog {
public:
    static constexpr UINT kTemplate = 1623;
    static constexpr int kBack = 4;

    explicit CDlgPartDrawingList(CWnd* pParent = nullptr);

    CModelerDoc* m_pDocument = nullptr;
    CModelerView* m_pView = nullptr;
    CModelCommand* m_pCommand = nullptr;
    CListCtrl m_list;

    // The column under a client x of the list, from the column widths.
    int ColumnAt(int x) const;
    // The context menu of the column at the cursor (none for a column past 2 without a selected row).
    void ShowColumnMenu(int column, POINT at);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCheckSelected(UINT nId);
    void OnCheckAll(UINT nId);
    void OnLayout(UINT nId);
    void OnViewType(UINT nId);
    void OnHiddenType(UINT nId);
    void OnPaperDir(UINT nId);
    void OnSetDirection();
    void OnClearDirection();
    void OnAddOrDeleteCopy();
    void OnDefaults();
    void OnApplyLayout();
    void OnEditLayouts();
    void OnBack();
    void OnListClick(NMHDR* pHeader, LRESULT* pResult);
    void OnListRightClick(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void InsertRow(int item, CStoneAttr* pRow);
    void ShowRow(int item);
    std::vector<int> SelectedItems() const;
    CStoneAttr* RowOf(int item) const;
};
