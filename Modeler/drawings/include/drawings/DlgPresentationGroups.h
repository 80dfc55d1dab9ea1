// The last two pages of the presentation drawing's settings: the groups whose parts the drawing carries, and the
// parts table as the drawing will show it, with the joint text typed in place and the representing shell of a part
// of several shells chosen.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "panels/EditableListCtrl.h"

class CDisplayList;
class CModelerDoc;
class CModelerView;
class CStoneAttr;

class CDlgGroupSelect : public CDialog {
public:
    explicit CDlgGroupSelect(CWnd* pParent = nullptr);

    CDisplayList* m_pMirror = nullptr;
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAll();
    void OnNone();
    void OnSelected(UINT id);
    void OnBack();
    DECLARE_MESSAGE_MAP()

private:
    // Each row's body takes the row's check as its output flag.
    void StoreChecks();
};

// The 16 parts-table columns of the page: title, width and alignment.
class CDlgPartsTablePage : public CDialog {
public:
    explicit CDlgPartsTablePage(CWnd* pParent = nullptr);

    CDisplayList* m_pMirror = nullptr;
    CModelerDoc* m_pDocument = nullptr;
    CModelerView* m_pView = nullptr;
    CEditableListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;
    void OnBack();
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    // The representing shell of the first selected part of two or more shells, chosen on a copy of its shells.
    void OnChooseShell();
    DECLARE_MESSAGE_MAP()

private:
    // Every row's joint from column 12, and its variants' too.
    void StoreJoints();
    void EnableChooseShell(bool bEnable);
    CStoneAttr* FirstSelectedRow(int* pItem = nullptr) const;
};

// The 16 parts-table columns with their titles; switched-off columns, and the quantity columns 9 to 11 when asked,
// get no width.
void InsertPartsTableColumns(CListCtrl& list, bool bQuantityHidden);
// The 16 texts of a parts-table row.
void WritePartsTableRow(CListCtrl& list, int item, const CStoneAttr& row, const CDisplayList* pMirror);

// The length unit of the parts tables: "寸" unless the system's unit is millimetres, else the parts list's.
CString TableLengthUnit();
