// The seal's pages, each on the seal command (the owner), which holds the decal and its colour, texture
// space and transparency as working copies and draws the placement guide in the view.
//
// CRenderSealPage: what the pages share: a preview of a material of the owner over a placeholder
// control, the page above (the parent's parent) told when its previews are out of date, and the
// preview flags carried between the preview and the property it shows.
//
// Big pages: CRenderSealPage_Property (1457): one tab "文字／家紋" with the seal page and the preview of
// the whole seal; CRenderSealPage_Seal (1412): the kind "シール", the image panel and the colour's
// preview; CRenderSealPage_TextureSpace (1464): the mapping "位置・方向" with the placement panel.
// Opening the seal page makes the colour a wrapped picture and the texture space an arbitrary plane.
//
// Small pages: CRenderSealPageSmall_Property (1458): tabs "文字／家紋" and "位置・方向" over preview-only
// sub-pages CRenderSealPageSmall_Seal (1445) and CRenderSealPageSmall_TextureSpace (1465), whose mapping
// may be taken from the catalogue; its size button returns to the big page.
#pragma once

#include "Controls.h"
#include "PropertySheet.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "LwRender/settings/SealImagePanel.h"
#include "TabCtrl.h"

#include <memory>

class CRenderMaterialProperty;
class CRenderProperty;
class IRenderMaterialTarget;

class CRenderSealPage : public CPropertyPage, public CRenderPreviewHost {
public:
    explicit CRenderSealPage(UINT nIDTemplate);
    ~CRenderSealPage() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    virtual void SetProperty(IRenderMaterialTarget* owner) { m_pOwner = owner; }
    virtual void Exchange(BOOL store);
    virtual void ShowPanel() {}
    virtual void OnTypeChange() {}
    // When ready: clear marks the preview out of date, else it is repainted; sub-pages then tell the
    // page above.
    void RepaintPreview(BOOL clear) override;

    IRenderMaterialTarget* m_pOwner = nullptr;
    int m_bReady = 0;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

protected:
    // The preview made over the placeholder, showing the material, its picture in the temporary file.
    void SetUpPreview(int placeId, CRenderMaterialProperty* material, const char* fileName);
    // The preview's two flags into (store) or from the property.
    void ExchangePreviewFlags(CRenderProperty& property, BOOL store);
    // Sub-pages tell the page above them.
    virtual BOOL IsSubPage() const { return FALSE; }
    void OnRenderPreview();
};

class CRenderSealPage_Seal : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPage_Seal)
public:
    CRenderSealPage_Seal();

    void Exchange(BOOL store) override;
    void ShowPanel() override;

    CRenderSealCategory_Seal_Image3 m_panel;

protected:
    BOOL IsSubPage() const override { return TRUE; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnKindChange();
    void OnReset();

    CComboBox m_kind;

    DECLARE_MESSAGE_MAP()
};

class CRenderSealPage_Property : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPage_Property)
public:
    CRenderSealPage_Property();

    void Exchange(BOOL store) override;
    void ShowPanel() override;
    void OnTypeChange() override;

    CRenderSealPage_Seal m_seal;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTabChange(NMHDR*, LRESULT* result);
    void OnSmall();
    void OnOK() override;
    void OnCancel() override;

    CTabCtrl m_tabs;

    DECLARE_MESSAGE_MAP()
};

class CRenderSealPage_TextureSpace : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPage_TextureSpace)
public:
    CRenderSealPage_TextureSpace();

    void Exchange(BOOL store) override;
    void ShowPanel() override;
    void OnTypeChange() override;

    CRenderSealCategory_TextureSpace_ArbitraryPlane m_panel;

protected:
    BOOL IsSubPage() const override { return TRUE; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnKindChange();
    void OnRenderMapping();
    void OnReset();

    CComboBox m_kind;

    DECLARE_MESSAGE_MAP()
};

class CRenderSealPageSmall_Seal : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPageSmall_Seal)
public:
    CRenderSealPageSmall_Seal();
    void Exchange(BOOL store) override;

protected:
    BOOL IsSubPage() const override { return TRUE; }
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};

class CRenderSealPageSmall_TextureSpace : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPageSmall_TextureSpace)
public:
    CRenderSealPageSmall_TextureSpace();
    void Exchange(BOOL store) override;

protected:
    BOOL IsSubPage() const override { return TRUE; }
    BOOL OnInitDialog() override;
    void OnRenderMapping();
    void OnCatalogue();
    DECLARE_MESSAGE_MAP()
};

class CRenderSealPageSmall_Property : public CRenderSealPage {
    DECLARE_DYNCREATE(CRenderSealPageSmall_Property)
public:
    CRenderSealPageSmall_Property();

    void Exchange(BOOL store) override;
    void ShowPanel() override;
    void OnTypeChange() override;

    CRenderSealPageSmall_Seal m_seal;
    CRenderSealPageSmall_TextureSpace m_textureSpace;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTabChange(NMHDR*, LRESULT* result);
    void OnBig();
    void OnOK() override;
    void OnCancel() override;

    CTabCtrl m_tabs;

    DECLARE_MESSAGE_MAP()
};
