// CRenderSealCategory_Seal_Image3 (template 1527): the seal's picture and its placement. It edits three
// aspects of the seal command's decal at once: the colour (the picture, wrapped), the transparency (a
// mask of one colour picked in the picture) and the texture space (the plane the picture lies on).
//
// Only ".bmp", ".jpg" and ".jpeg" files that exist are taken. Taking a picture sizes the plane to its
// pixels; the fit button scales it into the box the plane had when the panel opened, back at the origin
// it had then. With the lock on, a size typed keeps the picture's ratio; a ratio or size of 0 leaves the
// other side as it is. The reverse check swaps exact black and white into a picture of its own in the
// seal catalogue; it stays off when that picture cannot be written. Button 8122 draws the picture from
// engraved text on the owner's settings (CDlgEngraveText), saves it where the user chooses and takes it.
#pragma once

#include "Lib/Coord.h"
#include "LwRender/settings/SealPlacementPanels.h"

class CRenderMaterialPropertyColor;
class CRenderMaterialPropertyTransparency;

class CRenderSealCategory_Seal_Image3 : public CRenderSealPlacementCategory {
    DECLARE_DYNCREATE(CRenderSealCategory_Seal_Image3)
public:
    CRenderSealCategory_Seal_Image3();

    void Exchange(BOOL store) override;
    // The plane sized to the picture's pixels, its ratio kept; FALSE when no picture reads.
    BOOL ApplyImageSize();

    CRenderMaterialPropertyColor* m_pColor = nullptr;
    CRenderMaterialPropertyTransparency* m_pTransparency = nullptr;
    CString m_strImagePath;
    COLORREF m_crTransparency = 0;
    double m_dFitWidth = 1.0;
    double m_dFitHeight = 1.0;
    CCoord m_rememberedOrigin;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnWidthChange() override;
    void OnHeightChange() override;
    void OnKeepAspect() override;
    void OnTransparencyPick();
    void OnReverse();
    void OnPathTyped();
    void OnBrowse();
    void OnTextImage();
    void OnFit();

    DECLARE_MESSAGE_MAP()

private:
    // The chosen picture as the colour's, shown and sized to.
    void TakePicture(const CString& path, const CString& title);
    // The picture the mask is made from: the reversed one while the reverse check is on.
    CString MaskSource() const;
    // The panel's texts into its members with the handlers held off; FALSE when refused.
    BOOL ReadControls();
};
