// The placement panels of a seal: the origin, width, height, turn and aspect lock of the seal's
// texture space (an arbitrary plane), each change shown at once by the command's guide in the view.
//
// CRenderSealPlacementCategory is what the seal image panel and the texture-space panel share: the
// origin boxes 6017 to 6019 (a lone "-" reads as 0), the sizes 6013 and 6010, the angle box 6008 (0 to
// 360) with its slider 6009 and the lock 8034. The angle is the turn of the plane's reference about
// its normal since the panel opened. Every accepted change asks the page above for its previews.
//
// CRenderSealCategory_TextureSpace_ArbitraryPlane (template 1463) is the placement alone: with the lock
// on, a size typed keeps the ratio the plane had before it (a plane of width 0 gives the other side 1).
#pragma once

#include "Controls.h"
#include "LwRender/settings/NotifySliderCtrl.h"
#include "LwRender/settings/RenderBaseCategory.h"

#include <functional>

class CRenderMaterialPropertyTextureSpace;
class IRenderMaterialTarget;

class CRenderSealPlacementCategory : public CRenderBaseCategory {
public:
    explicit CRenderSealPlacementCategory(UINT nIDTemplate) : CRenderBaseCategory(nIDTemplate) {}

    // Made inside the page's control 6002 from the panel's template.
    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    // TRUE: the controls into the texture space; FALSE: the texture space into the controls.
    virtual void Exchange(BOOL store);
    // The page that hosts the panel's place marks its previews out of date.
    // The plane's turn about its normal in 0 to 360.
    double GetRotationAngle() const;

    IRenderMaterialTarget* m_pOwner = nullptr;
    CRenderMaterialPropertyTextureSpace* m_pTextureSpace = nullptr;
    double m_dAngle = 0.0;
    int m_bKeepAspect = 0;
    int m_bReady = 0;
    int m_bInExchange = 0;

    void OnSliderButtonDown(UINT nFlags, CPoint point, CWnd* pSlider) override;
    void OnSliderButtonUp(UINT nFlags, CPoint point, CWnd* pSlider) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The placement into the boxes, the slider and the members ("%.3f").
    void LoadPlacement();
    // The boxes into the texture space; FALSE, nothing stored, when a box is refused.
    BOOL StorePlacement();
    // A box's number; FALSE, value as it was, while the box holds none.
    BOOL ReadField(int id, double& value);
    // Writes a size box with the handlers held off.
    void WriteSize(int id, double value);
    // The guide hidden, the change made, the guide rebuilt and shown.
    void ReGuide(const std::function<void()>& change);
    // Reload after a change, keeping the controls' own texts.
    void Reload();

    virtual void OnWidthChange() = 0;
    virtual void OnHeightChange() = 0;
    virtual void OnKeepAspect() = 0;
    void OnOriginChange(UINT nID);
    void OnAngleChange();
    void OnReGuide();
    void OnNormalChange();
    void OnPlaceFocus();
    void OnPlaceFocusRange(UINT) { OnPlaceFocus(); }
    void OnPlaceBlurRange(UINT) { OnPlaceBlur(); }
    void OnPlaceBlur();
    void OnSizeFocus();
    void OnSizeBlur();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnWidthChanged() { OnWidthChange(); }
    void OnHeightChanged() { OnHeightChange(); }
    void OnKeepAspectClicked() { OnKeepAspect(); }

    CNotifySliderCtrl m_angleSlider;

    DECLARE_MESSAGE_MAP()
};

class CRenderSealCategory_TextureSpace_ArbitraryPlane : public CRenderSealPlacementCategory {
    DECLARE_DYNCREATE(CRenderSealCategory_TextureSpace_ArbitraryPlane)
public:
    CRenderSealCategory_TextureSpace_ArbitraryPlane();

protected:
    void OnWidthChange() override;
    void OnHeightChange() override;
    void OnKeepAspect() override;
};
