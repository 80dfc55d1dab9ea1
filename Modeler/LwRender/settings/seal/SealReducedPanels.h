// The two reduced seal picture panels, made by name and hosted by no page of the system: the picture and
// its transparent colour, without the placement.
//
// CRenderSealCategory_Seal_Image (template 1404): the transparent colour is chosen in the colour dialog
// (button 8026, enabled while the transparency check is on) and shown in the swatch 6085.
// CRenderSealCategory_Seal_Image2 (template 1466): the colour is read from the picture at the pixel picked
// in the colour-pick dialog, and taking a picture sizes the plane to its pixels.
// Both write the mask as <picture less its extension>tras.bmp and take only pictures that exist.
#pragma once

#include "widgets/ColorButton.h"
#include "LwRender/settings/RenderBaseCategory.h"

class CRenderMaterialPropertyColor;
class CRenderMaterialPropertyTransparency;
class IRenderMaterialTarget;

class CRenderSealReducedCategory : public CRenderBaseCategory {
public:
    explicit CRenderSealReducedCategory(UINT nIDTemplate) : CRenderBaseCategory(nIDTemplate) {}

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    // The page that hosts the panel's place marks its previews out of date.

    IRenderMaterialTarget* m_pOwner = nullptr;
    CRenderMaterialPropertyColor* m_pColor = nullptr;
    CRenderMaterialPropertyTransparency* m_pTransparency = nullptr;
    CString m_strImagePath;
    COLORREF m_crTransparency = 0;
    int m_bReady = 0;

protected:
    BOOL OnInitDialog() override;
    // The mask of the transparent colour written beside the picture and taken as the transparency.
    void WriteMask();
    // A picture typed or chosen; FALSE when it is not one that exists.
    virtual BOOL TakePicture(const CString& path, const CString& title);
    virtual void OnTransparencyCheck() = 0;
    void OnTransparencyClicked() { OnTransparencyCheck(); }
    void OnPathTyped();
    void OnBrowse();

    DECLARE_MESSAGE_MAP()
};

class CRenderSealCategory_Seal_Image : public CRenderSealReducedCategory {
    DECLARE_DYNCREATE(CRenderSealCategory_Seal_Image)
public:
    CRenderSealCategory_Seal_Image();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTransparencyCheck() override;
    void OnColourButton();

    CColorButton m_swatch;

    DECLARE_MESSAGE_MAP()
};

class CRenderSealCategory_Seal_Image2 : public CRenderSealReducedCategory {
    DECLARE_DYNCREATE(CRenderSealCategory_Seal_Image2)
public:
    CRenderSealCategory_Seal_Image2();

protected:
    BOOL OnInitDialog() override;
    BOOL TakePicture(const CString& path, const CString& title) override;
    void OnTransparencyCheck() override;
};
