/*
 * Carries a light's values between a property page and the owner's current light. Exchange loads
 * or saves the whole page, while the edit handlers write a single value as soon as it is typed and
 * then go through Changed, which drops the light's shader and notifies the owner. Two flags,
 * m_bInitialised and m_bUpdating, keep text set by the code from being taken for the user's
 * typing. One class serves several kinds of light, because controls absent from a template are
 * found with Has and skipped.
 */
#include "LwRender/settings/LightPages.h"

#include "DataExchange.h"
#include "panels/DlgRenderPanels.h"
#include "PageControls.h"
#include "shell/PanelSupport.h"
#include "renderdata/RenderLightProperty.h"
#include "LwRender/settings/RenderSettingsTarget.h"

#include <algorithm>
#include <cstdio>

BEGIN_MESSAGE_MAP(CRenderLightPage, CPropertyPage)
    ON_EN_CHANGE(6012, OnIntensityChange)
    ON_CONTROL_RANGE(EN_CHANGE, 6015, 6017, OnPlaceChange)
    ON_CONTROL_RANGE(EN_CHANGE, 6021, 6023, OnPlaceChange)
    ON_EN_CHANGE(6029, OnConeChange)
    ON_EN_CHANGE(6027, OnBeamChange)
    ON_CBN_SELCHANGE(6014, OnFallOffChange)
    ON_BN_CLICKED(8025, OnShadowsClicked)
    ON_BN_CLICKED(6031, OnShadowSettings)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

// The index in both tables is the axis, 0 for x, 1 for y and 2 for z, as Axis expects it.
constexpr int kLocation[] = {6015, 6016, 6017};
constexpr int kTarget[] = {6021, 6022, 6023};
constexpr double kMaxIntensity = 1000000.0;

// The code is what the light stores. It travels as the combo's item data, so the order of the rows
// carries no meaning.
struct FallOff {
    const char* text;
    int code;
};
constexpr FallOff kFallOffs[] = {{"一定", 1}, {"距離に反比例", 2}, {"距離の２乗に反比例", 3}};

// Returns a reference so that a caller can write straight into the point. Any index other than 0
// or 1 means z.
double& Axis(CCoord& point, int axis)
{
    return axis == 0 ? point.x : axis == 1 ? point.y : point.z;
}

}  // namespace

CRenderLightPage::CRenderLightPage(UINT nIDTemplate, int type) : CPropertyPage(nIDTemplate), m_nType(type) {}

bool CRenderLightPage::Has(int id) const
{
    // The window test lets this be called before the page is created; it then answers false.
    return m_hWnd && GetDlgItem(id) != nullptr;
}

CRenderLightProperty* CRenderLightPage::Light()
{
    return m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
}

BOOL CRenderLightPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    AfxSubclassDlgItem(m_intensitySlider, 5514, this);
    if (Has(6030)) AfxSubclassDlgItem(m_coneSlider, 6030, this);
    if (Has(6028)) AfxSubclassDlgItem(m_beamSlider, 6028, this);
    AfxSubclassDlgItem(m_swatch, 6010, this);
    GetDlgItem(6011)->EnableWindow(FALSE);
    GetDlgItem(6011)->ShowWindow(SW_HIDE);
    // Gives the location boxes a readable number before any light is loaded.
    if (Placed())
        for (int id : kLocation) SetDlgItemText(id, "0.000");
    if (m_nType != 1) m_intensity = 1.0;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(6014))) {
        // AddString returns the row where the text landed, so each code stays with its own text
        // even if the combo sorts its rows.
        for (const FallOff& entry : kFallOffs) combo->SetItemData(combo->AddString(entry.text), entry.code);
        combo->SetCurSel(0);
    }
    m_intensitySlider.SetRange(0, 100);
    // The slider counts hundredths, so an intensity of 1.0 stands at its right end, 100.
    m_intensitySlider.SetPos(int(m_intensity * 100));
    m_bInitialised = 1;
    return TRUE;
}

BOOL CRenderLightPage::ReadBox(int id, double& value)
{
    CString text;
    GetDlgItemText(id, text);
    return AfxReadNumberText(text, value);
}

// Reads a length in the display unit and stores it in millimetres; text that is no number leaves
// the stored length as it was.
void CRenderLightPage::TakeLength(int id, double& millimetres)
{
    double value = 0;
    if (!ReadBox(id, value)) return;
    value = float(value);
    FromDisplayUnit(value);
    millimetres = value;
}

// Only checks that the boxes hold numbers. No value is moved here; that is the work of Exchange
// and the edit handlers.
void CRenderLightPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (Placed())
        for (int axis = 0; axis < 3; ++axis)
            for (int id : {kLocation[axis], kTarget[axis]})
                if (Has(id)) DDV_HoldsNumber(pDX, id);
    for (int id : {6012, 6029, 6027})
        if (Has(id)) DDV_HoldsNumber(pDX, id);
}

void CRenderLightPage::ShowLength(int id, double millimetres)
{
    // The parameter is a copy, so converting it in place does not alter the caller's length.
    ToDisplayUnit(millimetres);
    ShowFixed(*this, id, millimetres);
}

void CRenderLightPage::Exchange(BOOL save)
{
    CRenderLightProperty* light = Light();
    if (!light || !m_hWnd) return;
    if (!save) {
        // A placed light's page refuses to load until OnInitDialog has finished, or while another
        // load is filling it.
        if (Placed() && !m_bInitialised) return;
        // Setting a box's text raises EN_CHANGE at once. With the flag down the handlers return
        // early, so half-filled coordinates are not written back into the light.
        m_bInitialised = 0;
        if (Placed()) {
            CCoord location = light->location, target = light->target;
            for (int axis = 0; axis < 3; ++axis) {
                ShowLength(kLocation[axis], Axis(location, axis));
                if (Has(kTarget[axis])) ShowLength(kTarget[axis], Axis(target, axis));
            }
        }
        m_intensity = ShownRounded(light->intensity);
        m_cone = ShownRounded(light->coneAngle);
        m_beam = ShownRounded(light->beamDistribution);
        if (Has(8025)) {
            CheckDlgButton(8025, light->shadows ? 1 : 0);
            GetDlgItem(6031)->EnableWindow(light->shadows != 0);
        }
        // Components from 0 to 1 become 0 to 255 with the fraction cut off, so 0.5 gives 127;
        // saving divides by 255 again.
        m_color = RGB(int(light->colour.r * 255), int(light->colour.g * 255), int(light->colour.b * 255));
        m_swatch.SetColor(m_color);
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(6014)))
            for (const FallOff& entry : kFallOffs)
                if (entry.code == light->fallOff) combo->SelectString(-1, entry.text);
        // The slider covers intensities from 0 to 1 only: 0.75 stands at 75, and 2.5 is held at
        // 100 while the box still shows the full value.
        m_intensitySlider.SetPos(std::min(100, int(m_intensity * 100)));
        if (Has(6028)) {
            m_beamSlider.SetRange(0, 30000);
            m_beamSlider.SetPos(int(m_beam));
            m_coneSlider.SetRange(0, 180);
            m_coneSlider.SetPos(int(m_cone));
        }
        m_bInitialised = 1;
        // The handlers are live again here, so m_bUpdating now blocks them while the boxes are
        // written. If the caller has already set it, as OnIntensityChange does, these boxes are
        // left alone and the text being typed survives.
        if (!m_bUpdating) {
            m_bUpdating = 1;
            ShowFixed(*this, 6012, m_intensity);
            if (Has(6029)) ShowFixed(*this, 6029, m_cone);
            if (Has(6027)) ShowFixed(*this, 6027, m_beam);
            m_bUpdating = 0;
        }
        m_bLoaded = 1;
        return;
    }
    // Without an earlier load the controls hold only their initial contents, and saving those
    // would overwrite the light.
    if (!m_bLoaded) return;
    if (Placed())
        for (int axis = 0; axis < 3; ++axis) {
            TakeLength(kLocation[axis], Axis(light->location, axis));
            if (Has(kTarget[axis])) TakeLength(kTarget[axis], Axis(light->target, axis));
        }
    float intensity = 0;
    if (ReadIntensity(intensity)) light->intensity = intensity;
    if (Has(6029)) {
        double cone = 0, beam = 0;
        // An unreadable angle, or one outside 0 to 180, is passed over and the light keeps its
        // own.
        if (ReadBox(6029, cone) && cone >= 0.0 && cone <= 180.0) light->coneAngle = float(cone);
        if (ReadBox(6027, beam)) light->beamDistribution = float(beam);
    }
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(6014)); combo && combo->GetCurSel() >= 0)
        light->fallOff = int(combo->GetItemData(combo->GetCurSel()));
    if (Has(8025)) {
        light->shadows = IsDlgButtonChecked(8025) ? 1 : 0;
        GetDlgItem(6031)->EnableWindow(light->shadows != 0);
    }
    light->colour.r = GetRValue(m_color) / 255.0f;
    light->colour.g = GetGValue(m_color) / 255.0f;
    light->colour.b = GetBValue(m_color) / 255.0f;
    // The values a shader would be based on may have changed, so the existing one is dropped.
    light->DestroyShader();
}

// Leaves value untouched when it returns FALSE. Negative numbers are refused for every light, but
// the upper limit binds placed lights only: 1000000 passes, 1000001 does not.
BOOL CRenderLightPage::ReadIntensity(float& value)
{
    double read = 0;
    // A value beyond the range, or none, keeps the light's last one.
    if (!ReadBox(6012, read) || read < 0.0 || (Placed() && read > kMaxIntensity)) return FALSE;
    value = float(read);
    return TRUE;
}

// The common last step of the edit handlers; it must follow the change to the light, since the
// owner is told that the new settings are in place.
void CRenderLightPage::Changed()
{
    if (CRenderLightProperty* light = Light()) light->DestroyShader();
    if (m_pOwner) m_pOwner->SettingsChanged();
}

void CRenderLightPage::OnIntensityChange()
{
    CRenderLightProperty* light = Light();
    if (!m_bInitialised || m_bUpdating || !light) return;
    float intensity = 0;
    if (!ReadIntensity(intensity)) return;
    const bool spot = m_nType == LIGHT_SPOT;
    // For a spot light the guide feedback is taken down before the value changes and shown again
    // after UpdateGuide, so it is not on display while light and guide disagree.
    if (spot && m_pOwner) m_pOwner->HideGuideFeedback();
    light->intensity = intensity;
    if (spot) light->UpdateGuide();
    if (spot && m_pOwner) m_pOwner->ShowGuideFeedback();
    // Keeps Exchange from rewriting the box the user is typing in; only the slider and the other
    // controls follow.
    m_bUpdating = 1;
    m_intensitySlider.SetPos(std::min(100, int(intensity * 100)));
    Exchange(FALSE);
    m_bUpdating = 0;
    Changed();
}

void CRenderLightPage::OnPlaceChange(UINT nID)
{
    CRenderLightProperty* light = Light();
    if (!m_bInitialised || m_bUpdating || !light) return;
    if (m_bGuideSync && m_pOwner) m_pOwner->HideGuideFeedback();
    // The control's id selects the coordinate: 6022 is kTarget[1], so only the target's y is read.
    for (int axis = 0; axis < 3; ++axis) {
        if (int(nID) == kLocation[axis]) TakeLength(int(nID), Axis(light->location, axis));
        if (int(nID) == kTarget[axis]) TakeLength(int(nID), Axis(light->target, axis));
    }
    light->UpdateGuide();
    if (m_bGuideSync && m_pOwner) m_pOwner->ShowGuideFeedback();
    Changed();
}

void CRenderLightPage::OnConeChange()
{
    CRenderLightProperty* light = Light();
    if (!m_bInitialised || m_bUpdating || !light) return;
    double cone = 0;
    // Text that is not yet a valid angle changes nothing, so light, slider and guide keep the last
    // good value.
    if (!ReadBox(6029, cone) || cone < 0.0 || cone > 180.0) return;
    if (m_bGuideSync && m_pOwner) m_pOwner->HideGuideFeedback();
    light->coneAngle = float(cone);
    m_cone = cone;
    m_coneSlider.SetPos(int(cone));
    light->UpdateGuide();
    if (m_bGuideSync && m_pOwner) m_pOwner->ShowGuideFeedback();
    Changed();
}

void CRenderLightPage::OnBeamChange()
{
    CRenderLightProperty* light = Light();
    if (!m_bInitialised || m_bUpdating || !light) return;
    if (!ReadBox(6027, m_beam)) return;
    light->beamDistribution = float(m_beam);
    m_beamSlider.SetPos(int(m_beam));
    Changed();
}

void CRenderLightPage::OnFallOffChange()
{
    CRenderLightProperty* light = Light();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(6014));
    if (!m_bInitialised || !light || !combo || combo->GetCurSel() < 0) return;
    light->fallOff = int(combo->GetItemData(combo->GetCurSel()));
    Changed();
}

void CRenderLightPage::OnShadowsClicked()
{
    if (!m_bInitialised) return;
    // Saves the whole page, which also enables or disables the shadow settings button to suit the
    // new tick.
    Exchange(TRUE);
    Changed();
}

void CRenderLightPage::OnShadowSettings()
{
    CRenderLightProperty* light = Light();
    if (!m_bInitialised || !light) return;
    CDlgRenderPageHelper dialog(this);
    dialog.m_nQuality = light->shadowQuality;
    // The dialog works in whole tenths: a softness of 0.5 is shown as 5 and comes back as 5 * 0.1.
    dialog.m_nSoftness = int(light->shadowSoftness * 10);
    dialog.m_nResolution = light->shadowResolution;
    if (dialog.DoModal() != IDOK) return;
    light->shadowQuality = dialog.m_nQuality;
    light->shadowSoftness = dialog.m_nSoftness * 0.1f;
    light->shadowResolution = dialog.m_nResolution;
    Changed();
}

// Writes only the matching box. The resulting EN_CHANGE runs that box's own handler, which updates
// the light, so m_bUpdating must stay clear here. An intensity slider at 40 puts 0.4 in box 6012.
void CRenderLightPage::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!m_bInitialised || !pScrollBar) return;
    if (pScrollBar->m_hWnd == m_intensitySlider.m_hWnd) {
        m_intensity = m_intensitySlider.GetPos() * 0.01;
        ShowFixed(*this, 6012, m_intensity);
    } else if (pScrollBar->m_hWnd == m_coneSlider.m_hWnd) {
        ShowFixed(*this, 6029, m_coneSlider.GetPos());
    } else if (pScrollBar->m_hWnd == m_beamSlider.m_hWnd) {
        ShowFixed(*this, 6027, m_beamSlider.GetPos());
    }
}
