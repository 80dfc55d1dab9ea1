// CRenderCatalogPanel: the modal browser of one kind of the render catalogue (template 1406), the base
// of the kinds' catalogue panels. It lists the kind folder's groups, the thumbnails of the selected
// group's items and a large preview; choosing an item, by a click or the keys, loads it into the
// property the kind holds and enables OK, after which the caller copies that property. It deletes
// items and empty groups and changes the thumbnail size; the kinds add create and edit requests.
//
// Settings "Catalog": "Item Width", "Item Height" (thumbnail size, 120), "Space Width" (16) and
// "Space Height" (24), the gaps added to the thumbnail size as icon spacing; values outside 16 to 512
// read as their defaults.
#pragma once

#include "LwRender/settings/CatalogFolders.h"
#include "Controls.h"
#include "Dialog.h"
#include "ImageList.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "TreeCtrl.h"

#include <memory>
#include <vector>

class CRenderProperty;
class IRenderSettingsTarget;

class CRenderCatalogPanel : public CDialog, public CRenderPreviewCaptionSource {
public:
    // The thumbnail size commands of the item list's popup, and the one a width checks.
    static constexpr UINT kLargeIcons = 32773;
    static constexpr UINT kMediumIcons = 32774;
    static constexpr UINT kSmallIcons = 32775;
    static UINT SizeCommandOf(int itemWidth);

    explicit CRenderCatalogPanel(const char* kindFolder, CWnd* pParent = nullptr);
    ~CRenderCatalogPanel() override;

    // The folder of the kind, before the panel opens.
    void SetKindFolder(const CString& folder) { m_strKindFolder = folder; }

    virtual void LoadSettings();
    virtual void SaveSettings();
    // Loads the item into the held property; 0 when the file cannot be read (the panel then keeps OK
    // disabled). The base holds nothing and answers 1.
    virtual int LoadItem(const CString& itemFile, const CString& pictureFile, float scale);
    virtual int IsPreset();
    virtual void ScaleItem(float factor);
    // Deletes the held property's item file and picture; nonzero when the item file is gone.
    virtual int DeleteItemFiles();
    virtual CString GetItemName();
    // The group the held property was taken from, which the pages offer when storing it again.
    virtual void SetGroup(CString group);
    virtual int SetItemScale(float scale);
    virtual void FillItems();
    virtual void OnDeleteItem();
    virtual void OnDeleteGroup();
    virtual void OnItemClick();
    // Buttons 8033 and 8031: the request noted, the panel closed with OK.
    virtual void OnCreateItem();
    virtual void OnEditItem();

    CString GetCaptionText() const override { return const_cast<CRenderCatalogPanel*>(this)->GetItemName(); }

    IRenderSettingsTarget* m_pOwner = nullptr;
    // The ".mat" path of the chosen item; after OK its picture's path.
    CString m_strSelectedPath;
    int m_nItemWidth = 120;
    int m_nItemHeight = 120;
    int m_nSpaceWidth = 16;
    int m_nSpaceHeight = 24;
    int m_bEditRequested = 0;
    int m_bCreateRequested = 0;
    // Set by the caller: the create and edit buttons hidden.
    int m_bHideButtons = 0;
    CString m_strCurrentGroup;

protected:
    // The property the kind loads items into; null in the base.
    virtual CRenderProperty* GetHeldProperty() { return nullptr; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnGroupChanged(NMHDR* header, LRESULT* result);
    void OnItemChanged(NMHDR* header, LRESULT* result);
    void OnItemDoubleClick(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnSizeCommand(UINT nID);

    // The groups walked again; OK disabled.
    void RefreshGroups();
    // The scale typed in its box when the box takes one: FALSE, after the message, for one not above 0;
    // -1 when the box is disabled.
    BOOL ReadScale(float& scale);
    // The selected item's index in the item paths, -1 when none is selected.
    int SelectedItem() const;
    // The item's files into the held property and the preview; OK follows the load.
    void ChooseItem(int row);
    // The group row of the name, null when none.
    HTREEITEM FindGroup(const CString& name) const;

    CListCtrl m_list;
    CTreeCtrl m_groups;
    CImageList m_thumbnails;
    std::vector<CString> m_groupFolders;
    std::vector<CString> m_itemBases;
    CString m_strKindFolder;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

    DECLARE_MESSAGE_MAP()
};
