// The material window's decal pages.
//
// CRenderMaterialPage_Decal (1401): the sixth page of the material property page, shown for the page code
// of the decals (which has no tab on the big page): the material's decal chain as a tree (6080; a decal's
// colour decal under it, its base decal after it), a new decal (6033: its colour its own; 6036: laid on
// the material's colour), an edit of the chosen decal (6035) and its removal (6034, the removed decal's
// base taking its place). An edit runs a decal edit command in the decal window while the material page
// is disabled; its OK puts the edited chain into the owning command's material. The decal catalogue
// holds no items, so its pick and store buttons are neither shown nor enabled.
//
// CRenderMaterialPage_DecalProperty (1455): the decal window's page, tabs "模様・色", "透過" and
// "ﾏｯﾋﾟﾝｸﾞ方法" over the colour, transparency and mapping pages of the decal-edit command (the colour page
// disabled when a colour decal gives the colour) and a preview of the material with the decal;
// CRenderMaterialPageSmall_DecalProperty (1456) its small form.
//
// CRenderDecalPage_TextureSpace (1417): the decal's mapping page, where every mapping type can be chosen,
// "親" (the parent's mapping) included, and the mapping picked from and stored into its catalogue.
#pragma once

#include "LwRender/settings/MaterialPages.h"
#include "TreeCtrl.h"

#include <memory>

class IDecalEditTarget;

class CRenderMaterialPage_Decal : public CPropertyPage, public CRenderPreviewHost, public CRenderMaterialSubPage {
public:
    CRenderMaterialPage_Decal();
    ~CRenderMaterialPage_Decal() override;

    CPropertyPage& PageWindow() override { return *this; }
    BOOL CreateSubPage(CWnd* parent) override { return CDialog::Create(m_nIDTemplate, parent); }
    void SetOwner(IRenderMaterialTarget* owner) override { m_pOwner = owner; }
    // The tree filled again from the material's chain, whichever way.
    void ExchangeSubPage(BOOL save) override;
    // When ready: the page above's previews out of date.
    void RepaintPreview(BOOL changed) override;
    // Told by the decal-edit command: its OK applied the edit; its window has gone.
    void ApplyDecalEdit();
    void EndDecalEdit();

    IRenderMaterialTarget* m_pOwner = nullptr;
    int m_bReady = 0;
    std::unique_ptr<IDecalEditTarget> m_pDecalEdit;
    CTreeCtrl m_tree;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy();
    // A decal edit in the mode, on the chosen decal (which the mode may need).
    void StartEdit(int mode, bool needsChoice);
    void OnNewDecal();
    void OnEditDecal();
    void OnNewDecalOnColour();
    void OnRemoveDecal();
    CRenderMaterialPropertyDecal* ChosenDecal();
    // The material property page around the page (its grandparent), or null.
    CWnd* PropertyPage();

    DECLARE_MESSAGE_MAP()
};

// The small material page's decal page (1402): nothing to do; its tab takes the holder to the big page.
class CRenderMaterialPageSmall_Decal : public CPropertyPage, public CRenderPreviewHost, public CRenderMaterialSubPage {
public:
    CRenderMaterialPageSmall_Decal() : CPropertyPage(1402) {}

    CPropertyPage& PageWindow() override { return *this; }
    BOOL CreateSubPage(CWnd* parent) override { return CDialog::Create(m_nIDTemplate, parent); }
    void SetOwner(IRenderMaterialTarget* owner) override { m_pOwner = owner; }
    void ExchangeSubPage(BOOL) override {}
    // When ready: the page above's previews out of date.
    void RepaintPreview(BOOL changed) override;

    IRenderMaterialTarget* m_pOwner = nullptr;
    int m_bReady = 0;

protected:
    BOOL OnInitDialog() override;
};

class CRenderDecalPage_TextureSpace : public CRenderMaterialPage_TextureSpace {
protected:
    std::vector<Choice> Choices() const override;
    BOOL OnInitDialog() override;
};

// What the big and the small decal property page share: the decal-edit command's decal under the tabs
// "模様・色", "透過" and "ﾏｯﾋﾟﾝｸﾞ方法", its page code kept in the decal, the preview of the material with the
// decal, OK and Cancel closing the decal window.
class CRenderDecalPropertyTabs : public CRenderMaterialTabPage {
public:
    static constexpr int kColorPage = 0;
    static constexpr int kTextureSpacePage = 2;
    static constexpr int kTransparencyPage = 4;

    using CRenderMaterialTabPage::CRenderMaterialTabPage;

    CRenderMaterialAspectPage* PageOf(int code) { return static_cast<CRenderMaterialAspectPage*>(SubPageOf(code)); }

protected:
    std::vector<Tab> Tabs() const override;
    int& Code() override;
    CRenderMaterialProperty& Previewed() override;
    CRenderProperty& PreviewFlags() override;
    void OnOK() override;
    void OnCancel() override;
};

class CRenderMaterialPage_DecalProperty : public CRenderDecalPropertyTabs {
public:
    CRenderMaterialPage_DecalProperty();

protected:
    std::vector<std::pair<int, CRenderMaterialSubPage*>> SubPages() override;
    void OnSubPagesMade() override;

    CRenderMaterialPage_Color m_color;
    CRenderDecalPage_TextureSpace m_textureSpace;
    CRenderMaterialPage_Transparency m_transparency;
};

// The decal window's small page (1456): the same tabs over preview-only pages, the colour's always enabled;
// its size button (6023) takes the window back to the big page.
class CRenderMaterialPageSmall_DecalProperty : public CRenderDecalPropertyTabs {
public:
    CRenderMaterialPageSmall_DecalProperty();

protected:
    std::vector<std::pair<int, CRenderMaterialSubPage*>> SubPages() override;
    void OnBigPage();

    CRenderMaterialPageSmall_Color m_color{1445};
    CRenderMaterialPageSmall_TextureSpace m_textureSpace{1442};
    CRenderMaterialPageSmall_Transparency m_transparency{1444};

    DECLARE_MESSAGE_MAP()
};
