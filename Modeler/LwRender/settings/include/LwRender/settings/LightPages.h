// The light pages: each edits the current light of the light setup command, one page a light type
// (ambient 1448, eye 1451, distant 1450, point 1452, spot 1447). A change is written into the light at
// once, its shader dropped so the next render rebuilds it, and the command told; the colour is shown in
// swatch 6010, not edited. Location and target boxes show the display unit. A box is taken only while it
// holds one number; checking the page's data refuses one that holds none, naming it.
#pragma once

#include "widgets/ColorButton.h"
#include "PropertySheet.h"
#include "RangeControls.h"

class ILightSetupTarget;
class CRenderLightProperty;

class CRenderLightPage : public CPropertyPage {
public:
    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(ILightSetupTarget* owner) { m_pOwner = owner; }
    // 0 loads the controls from the current light; otherwise, once loaded, the controls are stored.
    void Exchange(BOOL save);

    int m_bInitialised = 0;
    int m_bUpdating = 0;
    int m_bLoaded = 0;
    COLORREF m_color = 0;

protected:
    CRenderLightPage(UINT nIDTemplate, int type);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CRenderLightProperty* Light();
    bool Has(int id) const;
    bool Placed() const { return m_nType >= 3; }
    // The box's number; FALSE, value as it was, while the box holds none.
    BOOL ReadBox(int id, double& value);
    // The box's length into millimetres, left as they were while the box holds no number.
    void TakeLength(int id, double& millimetres);
    void ShowLength(int id, double millimetres);
    // The intensity box checked to its range and stored; FALSE when it is outside.
    BOOL ReadIntensity(float& value);
    // After a change: the command told, the shader dropped.
    void Changed();

    void OnIntensityChange();
    void OnPlaceChange(UINT nID);
    void OnConeChange();
    void OnBeamChange();
    void OnFallOffChange();
    void OnShadowsClicked();
    void OnShadowSettings();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

    const int m_nType;
    ILightSetupTarget* m_pOwner = nullptr;
    CSliderCtrl m_intensitySlider;
    CSliderCtrl m_coneSlider;
    CSliderCtrl m_beamSlider;
    CColorButton m_swatch;
    double m_intensity = 0.0;
    double m_cone = 0.0;
    double m_beam = 0.0;
    int m_bGuideSync = 1;

    DECLARE_MESSAGE_MAP()
};

class CRenderLightPage_Ambient : public CRenderLightPage {
public:
    CRenderLightPage_Ambient() : CRenderLightPage(1448, 1) {}
};
class CRenderLightPage_Eye : public CRenderLightPage {
public:
    CRenderLightPage_Eye() : CRenderLightPage(1451, 2) {}
};
class CRenderLightPage_Distant : public CRenderLightPage {
public:
    CRenderLightPage_Distant() : CRenderLightPage(1450, 3) {}
};
class CRenderLightPage_Spot : public CRenderLightPage {
public:
    CRenderLightPage_Spot() : CRenderLightPage(1447, 4) {}
};
class CRenderLightPage_Point : public CRenderLightPage {
public:
    CRenderLightPage_Point() : CRenderLightPage(1452, 5) {}
};
