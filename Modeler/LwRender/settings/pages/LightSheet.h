// The light editor's sheet (template 1449): the document's lights in list 6008 (a double-click
// switches one on or off), the page of the current light's type inside static 6010, a preview of the
// lights over control 6096, new (6094) and delete (6098; not for the ambient and eye lights). Its OK,
// "登録", stores every light of the document as a light-set item of the "光源セット" catalogue with a
// render of the preview as its picture, then closes the holder; its Cancel closes the holder.
#pragma once

#include "ImageList.h"
#include "LightPages.h"
#include "RenderPreviewMaterialWnd.h"

#include <memory>

class CRenderSettingsHolder;

class CRenderLightSheet_Big : public CPropertyPage {
public:
    CRenderLightSheet_Big();
    ~CRenderLightSheet_Big() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(CLightSetupCommand* owner) { m_pOwner = owner; }
    // The preview's flags kept in the current light (save) or taken from it, the list rows rewritten
    // and the page of the current type exchanged.
    void Exchange(BOOL save);
    // The page of the current light's type shown, the others hidden.
    void ShowPanel();
    void RepaintPreview(BOOL clear);
    // The list filled again and the delete button set.
    void RefreshList();

    // The page of the current light's type; null without one.
    CRenderLightPage* CurrentPage();

    CListCtrl m_list;
    int m_bInitialised = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnRenderPreview();
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    void OnNewLight();
    void OnDeleteLight();
    void UpdateDeleteButton();
    CRenderSettingsHolder* Holder();
    // The document's lights written as a set at the path with a picture beside it; FALSE after a
    // failure was told.
    BOOL WriteLightSet(const CString& folder, const CString& name);

    CLightSetupCommand* m_pOwner = nullptr;
    CRenderLightPage_Ambient m_ambient;
    CRenderLightPage_Distant m_distant;
    CRenderLightPage_Eye m_eye;
    CRenderLightPage_Point m_point;
    CRenderLightPage_Spot m_spot;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;
    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};
