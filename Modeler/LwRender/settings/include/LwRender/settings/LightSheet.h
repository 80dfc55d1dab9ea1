// The light editor's sheets. What both share (CRenderLightSheet): the document's lights in list 6008 (a
// double-click switches one on or off, a click makes it current), a preview of the lights over control
// 6096 (rendered by a click on it), new (6094) and delete (6098; not for the ambient and eye lights).
//
// CRenderLightSheet_Big (1449) shows the page of the current light's type inside static 6010. Its OK,
// "登録", asks for a name (CDlgCatalogItemName) and stores every light of the document under it as a
// light-set item in the owner's group of the "光源セット" catalogue, with a render of the preview as its
// picture, then closes the holder; its Cancel closes the holder.
//
// CRenderLightSheet_Small (1446) is its compact form without the pages: its list and preview only, a
// light added from the light catalogue (6097), the holder's full size back by 6009; OK and Cancel close
// the holder without registering.
#pragma once

#include "ImageList.h"
#include "LwRender/settings/LightPages.h"
#include "LwRender/RenderPreviewMaterialWnd.h"

#include <array>
#include <memory>

class CRenderSettingsHolder;

class CRenderLightSheet : public CPropertyPage {
public:
    explicit CRenderLightSheet(UINT nIDTemplate);
    ~CRenderLightSheet() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(ILightSetupTarget* owner) { m_pOwner = owner; }
    // The preview's flags kept in the current light (save) or taken from it, the list rows rewritten.
    virtual void Exchange(BOOL save);
    // The page of the current light's type shown, the others hidden; nothing without pages.
    virtual void ShowPanel() {}
    void RepaintPreview(BOOL clear);
    // The list filled again and the delete button set.
    void RefreshList();

    CListCtrl m_list;
    int m_bInitialised = 0;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

protected:
    // The list with its icons, the preview of the lights and the delete button made.
    BOOL OnInitDialog() override;
    // The sheet's own controls set up before the list is filled.
    virtual void MakeOwnControls() {}
    void OnCancel() override;
    void OnRenderPreview();
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    void OnNewLight();
    void OnDeleteLight();
    void UpdateDeleteButton();
    CRenderSettingsHolder* Holder();

    ILightSetupTarget* m_pOwner = nullptr;
    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};

class CRenderLightSheet_Big : public CRenderLightSheet {
public:
    CRenderLightSheet_Big();

    // As the base, and the page of the current type exchanged.
    void Exchange(BOOL save) override;
    void ShowPanel() override;

    // The page of the current light's type; null without one.
    CRenderLightPage* CurrentPage();

protected:
    BOOL OnInitDialog() override;
    void MakeOwnControls() override;
    std::array<CRenderLightPage*, 5> Pages();
    void OnOK() override;
    // The document's lights written as a set at the path with a picture beside it; FALSE after a
    // failure was told.
    // Stores the set under the name in the owner's group, asking before writing over an item; FALSE keeps
    // the sheet open.
    BOOL RegisterLightSet(const CString& name);
    BOOL WriteLightSet(const CString& folder, const CString& name);

    CRenderLightPage_Ambient m_ambient;
    CRenderLightPage_Distant m_distant;
    CRenderLightPage_Eye m_eye;
    CRenderLightPage_Point m_point;
    CRenderLightPage_Spot m_spot;
};

class CRenderLightSheet_Small : public CRenderLightSheet {
public:
    CRenderLightSheet_Small() : CRenderLightSheet(1446) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The holder's full size and the big sheet back.
    void OnExpand();
    // A copy of the light chosen in the light catalogue joins the document and becomes current.
    void OnLightCatalogue();

    DECLARE_MESSAGE_MAP()
};
