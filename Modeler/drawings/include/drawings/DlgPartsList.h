// CDlgPartsList: the numbered stone parts of the project in a list whose numbers are typed in place, with the
// number check, the automatic numbering, the CSV output, the attribute editing, moving rows and sorting by column.
// The commands of the parts list and the numbering open it with every button (mode 37307, 37312); a drawing
// command whose number check failed opens it plainly (mode 0). It reorders and changes the parts list's rows.
// CDlgCheckResult: one finding of the number check.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "panels/EditableListCtrl.h"

class CDisplayList;
class CModelerDoc;
class CStoneAttr;

class CDlgPartsList : public CDialog {
public:
    explicit CDlgPartsList(UINT nIDTemplate = 1539, CWnd* pParent = nullptr);

    CEditableListCtrl m_list;
    CDisplayList* m_pMirror = nullptr;
    int m_nMode = 0;            // 0, 37307 or 37312
    int m_bNumbering = 0;       // the automatic numbering offered
    CString m_strFolder;        // the project folder of the CSV file's proposed name
    int m_nSort = 1;            // +k ascending by column k - 1, -k descending, 0 none
    CModelerDoc* m_pDocument = nullptr;

    void FillList();
    // Every row's number from column 0 (C's integer conversion).
    void StoreNumbers();
    // Sorts the parts list by the column, the direction by the sort state, and lists it in its order.
    void SortByColumn(int column);
    // Moves the selected rows one place up (-1) or down (1) as a block.
    void MoveSelected(int step);
    // The number check of the parts list; the findings shown one by one.
    void OnCheckNumbers();
    void OnWriteCsv();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnAutoNumber();
    void OnEditAttributes();
    void OnUp();
    void OnDown();
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The open editor closed with its text stored; true when one was open.
    bool CloseEditor();
    bool Full() const { return m_nMode == 37307 || m_nMode == 37312; }
    void AddRow(CStoneAttr& row);
    void RefreshRow(int item);
    std::vector<int> SelectedItems() const;
    void Select(const std::vector<CStoneAttr*>& rows);
    // Shows one finding with the two rows selected; false when the user stopped the check.
    bool ShowFinding(const CStoneAttr& a, const CStoneAttr& b, const CString& message, bool sameSize, bool sameCount);
    int ItemOf(const CStoneAttr& row) const;
    CString GroupName(const CStoneAttr& row) const;

    bool m_bListedInOrder = false;   // after a sort or a move the rows are listed in the parts list's order
};

class CDlgCheckResult : public CDialog {
public:
    explicit CDlgCheckResult(CWnd* pParent = nullptr);

    CString m_strMessage;
    CString m_strSize;
    CString m_strCount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// The texts of one finding: the message and the two comparison lines.
struct NumberFinding {
    const CStoneAttr* first = nullptr;
    const CStoneAttr* second = nullptr;
    CString message;
    bool sameSize = true;
    bool sameCount = true;
};
// The findings of the check over the rows in order: one number for one part, then one part under one number.
std::vector<NumberFinding> FindNumberConflicts(const std::vector<CStoneAttr*>& rows);
