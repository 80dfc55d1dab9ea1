// The tree holder's sheet (template 1530) and page (template 1531). The sheet lists the placed trees in
// list 8210 (a double click switches one on or off), deletes the selected one (8212), shows a preview
// of the current tree over control 8214 and holds the page inside static 8217. The page edits the
// current tree: its type (combo 8219 of the renderer's tree types), position (8201, 8204, 8205) and
// height (8206) in the display unit, rotation in degrees (8207, slider 8208 from 0 to 360); every edit
// goes into the tree at once and rebuilds its guide.
#pragma once

#include "Controls.h"
#include "ImageList.h"
#include "PropertySheet.h"
#include "RangeControls.h"
#include "LwRender/RenderPreviewMaterialWnd.h"

#include <memory>

class CRenderSettingsHolder;
class CRenderTreeProperty;
class ITreePlacementTarget;

class CRenderTreePage : public CPropertyPage {
public:
    CRenderTreePage();

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(ITreePlacementTarget* owner) { m_pOwner = owner; }
    // Save: the controls into the current tree; else the controls loaded from it. Without a current
    // tree loading leaves the page deaf to its edits.
    void Exchange(BOOL save);

    int m_bInitialised = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void FillTypes();
    void ShowValues();
    void OnTypeChange();
    void OnValueChange(UINT nID);
    void OnHScroll(UINT code, UINT position, CWnd* pScrollBar);
    // The edit's number into the tree; FALSE, the tree as it was, while the edit holds none.
    BOOL TakeEdit(CRenderTreeProperty& tree, int id);

    ITreePlacementTarget* m_pOwner = nullptr;
    CComboBox m_types;
    CSliderCtrl m_rotation;

    DECLARE_MESSAGE_MAP()
};

class CRenderTreeSheet : public CPropertyPage {
public:
    CRenderTreeSheet();
    ~CRenderTreeSheet() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(ITreePlacementTarget* owner);
    // The preview's flags kept in the current tree (save) or taken from it, then the page exchanged.
    void Exchange(BOOL save);
    void ShowPanel();
    // Clear: the preview out of date; else redrawn as it is.
    void RepaintPreview(BOOL clear);
    void RefreshList();

    CListCtrl m_list;
    CRenderTreePage m_page;
    int m_bInitialised = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    void OnDeleteTree();
    void OnRenderPreview();
    CRenderSettingsHolder* Holder();

    ITreePlacementTarget* m_pOwner = nullptr;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;
    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};
