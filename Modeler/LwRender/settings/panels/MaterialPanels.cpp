/*
 * Runs the material panels for colour, reflectance, bump and transparency. A panel's Describe
 * registers its boxes, sliders, spins, swatches, check boxes and image path together with pointers
 * into the aspect being edited. The base class does the rest: a change is looked up by control id,
 * checked, stored in the aspect and shown in the linked controls, and the host's preview repaints.
 * m_bLoaded is off while the code itself writes to controls, which stops change messages from
 * coming back as edits. Panels that guide the user in the drawing wrap the change in calls to the
 * owner.
 */
#include "LwRender/settings/MaterialPanels.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "Helper.h"
#include "ImageFileChoice.h"
#include "PageControls.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/settings/RenderSettingsTarget.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kImageBox = 6043;
constexpr int kImageButton = 6042;
// Upper bound for sizes and positions that have no narrower range of their own.
constexpr double kLarge = 1000000.0;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderMaterialCategory, CRenderBaseCategory)
    ON_CONTROL_RANGE(EN_CHANGE, 6000, 8299, OnBoxChange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 6000, 8299, OnBoxLeft)
    ON_CONTROL_RANGE(EN_SETFOCUS, 6000, 8299, OnBoxEntered)
    ON_CONTROL_RANGE(BN_CLICKED, 6000, 8299, OnSwatchButton)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

void CRenderMaterialCategory::AddNumber(int box, float* value, double minimum, double maximum, int slider, int sliderMax)
{
    auto number = std::make_unique<Number>();
    number->box = box;
    number->value = value;
    number->minimum = minimum;
    number->maximum = maximum;
    number->slider = slider;
    number->sliderMax = sliderMax;
    m_numbers.push_back(std::move(number));
}

// The zero limits are placeholders: with checked off neither ReadBox nor DoDataExchange looks at
// them.
void CRenderMaterialCategory::AddFreeNumber(int box, float* value, int slider)
{
    AddNumber(box, value, 0, 0, slider);
    m_numbers.back()->checked = false;
}

// Slider steps are whole degrees, so the scale is 1 and 90 stands at position 90. The returned
// reference lets the caller attach a then callback, and it stays valid as the table grows because
// the entries are held by pointer.
CRenderMaterialCategory::Number& CRenderMaterialCategory::AddAngle(int box, double* value, int slider)
{
    AddNumber(box, nullptr, 0, 360, slider, 360);
    Number& number = *m_numbers.back();
    number.exact = value;
    number.sliderScale = 1.0;
    return number;
}

// A parsed number is read by AfxReadNumberText without limits and shown with three decimals, so
// 1.5 appears as 1.500.
CRenderMaterialCategory::Number& CRenderMaterialCategory::AddCoordinate(int box, float* value, int slider)
{
    AddNumber(box, value, 0, 0, slider);
    Number& number = *m_numbers.back();
    number.checked = false;
    number.parsed = true;
    return number;
}

// The cast picks the float overload, for which a bare null pointer would be ambiguous. The double
// is then attached as exact.
CRenderMaterialCategory::Number& CRenderMaterialCategory::AddCoordinate(int box, double* value)
{
    Number& number = AddCoordinate(box, static_cast<float*>(nullptr));
    number.exact = value;
    return number;
}

void CRenderMaterialCategory::AddFreeNumber(int box, double* value)
{
    AddNumber(box, nullptr, 0, 0);
    m_numbers.back()->exact = value;
    m_numbers.back()->checked = false;
}

void CRenderMaterialCategory::AddCheck(int id, int* value)
{
    m_checks.emplace_back(id, value);
}

// The limits serve twice: for checking the typed text and as the range of the spin control.
void CRenderMaterialCategory::AddWhole(int box, int* value, int minimum, int maximum, int spin)
{
    AddNumber(box, nullptr, minimum, maximum);
    m_numbers.back()->whole = value;
    m_numbers.back()->spin = spin;
}

void CRenderMaterialCategory::AddSwatch(int button, int swatch, CColor* colour)
{
    auto entry = std::make_unique<Swatch>();
    entry->button = button;
    entry->swatch = swatch;
    entry->colour = colour;
    m_swatches.push_back(std::move(entry));
}

// Describe follows the base call, so the controls already exist, and is skipped without an aspect
// because the panels use it unchecked. Controls are subclassed and given their ranges before
// Exchange places values on them.
BOOL CRenderMaterialCategory::OnInitDialog()
{
    CRenderBaseCategory::OnInitDialog();
    if (m_pAspect) Describe();
    for (auto& number : m_numbers) {
        if (number->slider) {
            AfxSubclassDlgItem(number->sliderControl, UINT(number->slider), this);
            number->sliderControl.SetRange(0, number->sliderMax);
            if (m_bEditsGuide) number->sliderControl.m_pOwner = this;
        }
        if (number->spin) {
            AfxSubclassDlgItem(number->spinControl, UINT(number->spin), this);
            number->spinControl.SetRange32(int(number->minimum), int(number->maximum));
        }
    }
    for (auto& swatch : m_swatches) AfxSubclassDlgItem(swatch->control, UINT(swatch->swatch), this);
    Exchange(FALSE);
    return TRUE;
}

// Returns null for ids that are not number boxes, such as the image path box; callers test for
// that.
CRenderMaterialCategory::Number* CRenderMaterialCategory::NumberOfBox(int box)
{
    for (auto& number : m_numbers)
        if (number->box == box) return number.get();
    return nullptr;
}

// Whole and exact are tried before value, which is null for entries tied to an int or a double.
// SetValue follows the same order.
double CRenderMaterialCategory::ValueOf(const Number& number)
{
    if (number.whole) return *number.whole;
    if (number.exact) return *number.exact;
    return *number.value;
}

// A parsed double is narrowed to float and widened again, so 0.1 is kept as about 0.100000001. The
// cast to int drops fractions, but ReadBox has already refused those in typed text.
void CRenderMaterialCategory::SetValue(Number& number, double value)
{
    if (number.whole) *number.whole = int(value);
    else if (number.exact) *number.exact = number.parsed ? double(float(value)) : value;
    else *number.value = float(value);
}

// The value is not formatted raw in the last case, because a float 0.35 would then print as
// 0.349999994039536.
CString CRenderMaterialCategory::TextOf(const Number& number, double value)
{
    if (number.whole) return FormatString("%d", int(value));
    if (number.parsed) return FormatString("%.3f", value);
    return FormatString("%.15g", ShownRounded(value));
}

// Sets the slider and the spin from the stored value and leaves the box text alone. Without the
// small addition, 0.35 held as a float would come out just under 35 and be cut to 34.
void CRenderMaterialCategory::PlaceControls(Number& number)
{
    // Truncated, the float's last bit forgiven (0.35 stands at 35).
    if (number.slider && !number.whole)
        number.sliderControl.SetPos(int(ValueOf(number) * number.sliderScale + 1e-4));
    if (number.spin && number.whole) number.spinControl.SetPos32(*number.whole);
}

// Equal text is not written again, which spares the box a needless change message and leaves the
// caret where it is.
void CRenderMaterialCategory::ShowNumber(Number& number)
{
    const CString text = TextOf(number, ValueOf(number));
    CString shown;
    GetDlgItemText(number.box, shown);
    if (shown != text) SetDlgItemText(number.box, text.c_str());
}

// Saving stops at the first box that is refused, so the user sees one message and not one for each
// box; check boxes and the image path are stored even then. Loading shows the aspect in the
// controls.
void CRenderMaterialCategory::Exchange(BOOL save)
{
    if (save) {
        for (auto& number : m_numbers)
            if (!CheckBox(*number)) break;
        for (auto& [id, value] : m_checks) *value = IsDlgButtonChecked(id) == BST_CHECKED;
        if (m_pImagePath) {
            CString path;
            GetDlgItemText(kImageBox, path);
            m_pImagePath->SetFullPath(path);
        }
        return;
    }
    m_bLoaded = 0;
    for (auto& number : m_numbers) {
        PlaceControls(*number);
        // While m_bReloading is on the texts stay as they are, so a box being typed in is not
        // rewritten; sliders, spins, swatches and check boxes still follow the aspect.
        if (!m_bReloading) ShowNumber(*number);
    }
    for (auto& swatch : m_swatches) swatch->control.SetColor(swatch->colour->ToColorRef());
    for (auto& [id, value] : m_checks) CheckDlgButton(id, *value ? BST_CHECKED : BST_UNCHECKED);
    if (m_pImagePath && !m_bReloading) SetDlgItemText(kImageBox, m_pImagePath->GetFullPath().c_str());
    m_bLoaded = 1;
}

// Spaces after the number are allowed, but an empty box, trailing letters, infinity and NaN are
// refused. For a whole number 2.5 is refused while 2.0 passes. Limits are inclusive: with 0 to 1
// both ends are accepted.
BOOL CRenderMaterialCategory::ReadBox(Number& number, double& value)
{
    CString text;
    GetDlgItemText(number.box, text);
    // A coordinate takes any number, no range.
    if (number.parsed) return AfxReadNumberText(text, value);
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtod(start, &end);
    if (end == start) return FALSE;
    while (*end == ' ') ++end;
    if (*end || !std::isfinite(value)) return FALSE;
    if (number.whole && value != std::floor(value)) return FALSE;
    return !number.checked || (value >= number.minimum && value <= number.maximum);
}

// Accepted text is stored without a repaint. Refused text never reaches the aspect, whose value
// replaces it in the box.
BOOL CRenderMaterialCategory::CheckBox(Number& number)
{
    double value = 0;
    if (ReadBox(number, value)) {
        SetValue(number, value);
        return TRUE;
    }
    // The framework's own message for the box, then the aspect's value shown again.
    m_pChecking = &number;
    // m_pChecking tells DoDataExchange which single box to examine, and must be cleared afterwards
    // so that other UpdateData calls check no number.
    UpdateData(TRUE);
    m_pChecking = nullptr;
    m_bLoaded = 0;
    ShowNumber(number);
    PlaceControls(number);
    m_bLoaded = 1;
    return FALSE;
}

// The value is read into a local that is then dropped; the exchange is run only for its messages.
// Without m_pChecking nothing beyond the base class is done.
void CRenderMaterialCategory::DoDataExchange(CDataExchange* pDX)
{
    CRenderBaseCategory::DoDataExchange(pDX);
    if (!m_pChecking) return;
    if (m_pChecking->whole) {
        int read = 0;
        DDX_Text(pDX, m_pChecking->box, read);
        DDV_MinMaxInt(pDX, read, int(m_pChecking->minimum), int(m_pChecking->maximum));
    } else {
        double read = 0;
        DDX_Text(pDX, m_pChecking->box, read);
        if (m_pChecking->checked) DDV_MinMaxDouble(pDX, read, m_pChecking->minimum, m_pChecking->maximum);
    }
}

// The single way in for typed and dragged values. The old value is read before it is overwritten,
// because the then callback receives it. Guide feedback is hidden before the aspect changes and
// shown again only after the callback and Reguide have run, so it is rebuilt from finished values.
void CRenderMaterialCategory::StoreValue(Number& number, double value, BOOL fromSlider)
{
    const double before = ValueOf(number);
    if (m_bGuideNotify && m_pOwner) m_pOwner->HideGuideFeedback();
    SetValue(number, value);
    if (number.then) number.then(before);
    if (m_bGuideNotify) Reguide();
    if (m_bGuideNotify && m_pOwner) m_pOwner->ShowGuideFeedback();
    m_bLoaded = 0;
    // A slider being dragged already stands at its position and is not set again.
    if (!fromSlider) PlaceControls(number);
    // The callback may have changed other fields of the aspect, so the other numbers are shown
    // again. The edited box is left out, which keeps the user's text as typed.
    if (number.then) {
        for (auto& other : m_numbers) {
            if (other.get() == &number) continue;
            PlaceControls(*other);
            ShowNumber(*other);
        }
    }
    m_bLoaded = 1;
    RepaintHostPreview();
}

// The image box counts as one only when the panel has an image path.
void CRenderMaterialCategory::OnBoxChange(UINT nID)
{
    if (!m_bLoaded) return;
    if (int(nID) == kImageBox && m_pImagePath) {
        OnImagePathChange();
        return;
    }
    Number* number = NumberOfBox(int(nID));
    double value = 0;
    // A half-typed or refused entry waits for the box to lose the focus.
    if (number && ReadBox(*number, value)) StoreValue(*number, value, FALSE);
}

// Leaving a box is the moment a bad entry is reported and replaced. The guide edit begun in
// OnBoxEntered ends here whether or not the text was accepted.
void CRenderMaterialCategory::OnBoxLeft(UINT nID)
{
    if (!m_bLoaded) return;
    Number* number = NumberOfBox(int(nID));
    if (!number) return;
    CheckBox(*number);
    if (m_bEditsGuide && m_pOwner) m_pOwner->EndGuideEdit(0);
}

void CRenderMaterialCategory::OnBoxEntered(UINT nID)
{
    if (m_bLoaded && m_bEditsGuide && m_pOwner && NumberOfBox(int(nID))) m_pOwner->BeginGuideEdit(0);
}

// Called for each change of the path text, with no test that the file exists. The path is set
// between hiding and showing the guide feedback, as in StoreValue.
void CRenderMaterialCategory::OnImagePathChange()
{
    CString path;
    GetDlgItemText(kImageBox, path);
    if (m_bGuideNotify && m_pOwner) m_pOwner->HideGuideFeedback();
    m_pImagePath->SetFullPath(path);
    if (m_bGuideNotify && m_pOwner) m_pOwner->ShowGuideFeedback();
    RepaintHostPreview();
}

// The aspect also takes the chosen file's title as its name, which typing a path does not do. The
// text is written with m_bLoaded off, since OnBoxChange would otherwise store the path a second
// time.
void CRenderMaterialCategory::OnChooseImage()
{
    CString chosen, title;
    if (!ChooseImageFile(this, kImageBox, m_pImagePath->GetFullPath(), chosen, title)) return;
    m_pImagePath->SetFullPath(chosen);
    m_pAspect->name = title;
    m_bLoaded = 0;
    SetDlgItemText(kImageBox, chosen.c_str());
    m_bLoaded = 1;
    RepaintHostPreview();
}

// Handles every button click in the range: the image button first, then check boxes, then colour
// swatches.
void CRenderMaterialCategory::OnSwatchButton(UINT nID)
{
    // The path test matters because the plain colour panel has no image and uses the same id 6042
    // for its swatch button.
    if (int(nID) == kImageButton && m_pImagePath) {
        OnChooseImage();
        return;
    }
    for (auto& [id, value] : m_checks) {
        if (id != int(nID)) continue;
        // A check box is stored at once but does not ask for a repaint here.
        if (m_bLoaded) *value = IsDlgButtonChecked(id) == BST_CHECKED;
        return;
    }
    for (auto& swatch : m_swatches) {
        if (swatch->button != int(nID)) continue;
        CColorDialog dialog(swatch->colour->ToColorRef(), CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() != IDOK) return;
        CColor chosen;
        chosen.FromColorRef(dialog.GetColor());
        chosen.a = swatch->colour->a;   // the alpha stays
        swatch->colour->Assign(chosen);
        swatch->control.SetColor(dialog.GetColor());
        RepaintHostPreview();
        return;
    }
}

// Turns the position back into a value by dividing by the scale, so 35 at a scale of 100 gives
// 0.35. Whole numbers are skipped, as their sliders are not placed either.
void CRenderMaterialCategory::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!pScrollBar || !m_bLoaded) return;
    for (auto& number : m_numbers) {
        if (number->slider != pScrollBar->GetDlgCtrlID() || number->whole) continue;
        const double value = number->sliderControl.GetPos() / number->sliderScale;
        // The text is written with the flag off so that OnBoxChange does not store the value too;
        // the StoreValue call below does it once.
        m_bLoaded = 0;
        SetDlgItemText(number->box, TextOf(*number, value).c_str());
        m_bLoaded = 1;
        StoreValue(*number, value, TRUE);
        return;
    }
}

// ---- the panels' values

namespace {

// The cast is unchecked: each panel must be given an aspect of the type its Describe names.
template <class Aspect>
Aspect& AspectOf(CRenderProperty* aspect)
{
    return *static_cast<Aspect*>(aspect);
}

}  // namespace

void CRenderMaterialCategory_Color_Plain::Describe()
{
    AddSwatch(6042, 6047, &AspectOf<CRenderMaterialPropertyColor>(m_pAspect).colour);
}

// With only an image path registered, the work is done by the fixed path box and button ids.
void CRenderMaterialCategory_Color_WrappedImage::Describe()
{
    SetImagePath(&AspectOf<CRenderMaterialPropertyColor>(m_pAspect).imagePath);
}

void CRenderMaterialCategory_Reflectance_Matte::Describe()
{
    auto& reflectance = AspectOf<CRenderMaterialPropertyReflectance>(m_pAspect);
    AddNumber(6051, &reflectance.ambient, 0, 1, 6052);
    AddNumber(6005, &reflectance.diffuse, 0, 1, 6007);
}

// The reflectance panels reuse the same box and slider ids, but roughness goes to a field of its
// own for each kind, so switching kinds does not overwrite another's roughness.
void CRenderMaterialCategory_Reflectance_Plastic::Describe()
{
    auto& reflectance = AspectOf<CRenderMaterialPropertyReflectance>(m_pAspect);
    AddNumber(6051, &reflectance.ambient, 0, 1, 6052);
    AddNumber(6005, &reflectance.diffuse, 0, 1, 6007);
    AddNumber(6010, &reflectance.plasticRoughness, 0, 1, 6011);
    AddNumber(6008, &reflectance.specular, 0, 1, 6009);
    AddSwatch(6054, 6053, &reflectance.specularColour);
}

void CRenderMaterialCategory_Reflectance_Mirror::Describe()
{
    auto& reflectance = AspectOf<CRenderMaterialPropertyReflectance>(m_pAspect);
    AddNumber(6051, &reflectance.ambient, 0, 1, 6052);
    AddNumber(6005, &reflectance.diffuse, 0, 1, 6007);
    AddNumber(6055, &reflectance.mirror, 0, 1, 6056);
    AddNumber(6010, &reflectance.mirrorRoughness, 0, 1, 6011);
    AddNumber(6008, &reflectance.specular, 0, 1, 6009);
}

void CRenderMaterialCategory_Reflectance_Conductor::Describe()
{
    auto& reflectance = AspectOf<CRenderMaterialPropertyReflectance>(m_pAspect);
    AddNumber(6065, &reflectance.absorption.g, 0, 10);
    AddNumber(6067, &reflectance.absorption.b, 0, 10);
    AddNumber(6063, &reflectance.absorption.r, 0, 10);
    AddNumber(6051, &reflectance.ambient, 0, 1, 6052);
    AddNumber(6005, &reflectance.diffuse, 0, 1, 6007);
    AddNumber(6055, &reflectance.mirror, 0, 1, 6056);
    AddNumber(6061, &reflectance.refraction.b, 0, 4);
    AddNumber(6059, &reflectance.refraction.g, 0, 4);
    AddNumber(6057, &reflectance.refraction.r, 0, 4);
    AddNumber(6010, &reflectance.conductorRoughness, 0, 1, 6011);
    AddNumber(6008, &reflectance.specular, 0, 1, 6009);
}

// The base call must come first, since it registers and fills the boxes. The refraction and
// absorption boxes are then hidden and disabled, yet they stay in the table, so a save still reads
// their texts back into the aspect.
BOOL CRenderMaterialCategory_Reflectance_Conductor::OnInitDialog()
{
    CRenderMaterialCategory::OnInitDialog();
    for (int id : {8225, 8226, 8227, 8228, 8229, 8230, 8231, 8232, 6057, 6059, 6061, 6063, 6065, 6067}) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    return TRUE;
}

void CRenderMaterialCategory_Reflectance_Dielectric::Describe()
{
    auto& reflectance = AspectOf<CRenderMaterialPropertyReflectance>(m_pAspect);
    AddNumber(6051, &reflectance.ambient, 0, 1, 6052);
    AddNumber(6005, &reflectance.diffuse, 0, 1, 6007);
    AddNumber(6055, &reflectance.mirror, 0, 1, 6056);
    AddNumber(6010, &reflectance.dielectricRoughness, 0, 1, 6011);
    AddNumber(6008, &reflectance.specular, 0, 1, 6009);
    // The slider needs 300 steps for the range 0 to 3, so an index of 1.5 stands at 150.
    AddNumber(6199, &reflectance.refractionIndex, 0, 3, 6200, 300);
    // Transmission has a slider but no limits on what is typed.
    AddFreeNumber(6202, &reflectance.transmission, 6203);
}

void CRenderMaterialCategory_Bump_Casting::Describe()
{
    auto& bump = AspectOf<CRenderMaterialPropertyBump>(m_pAspect);
    AddNumber(6022, &bump.castingAmplitude, 0, 1, 6057);
    AddNumber(6025, &bump.dentedAmplitude, 0, 1, 6058);
    AddNumber(6021, &bump.scale, 0, kLarge);
    AddNumber(6027, &bump.dentedScale, 0, kLarge);
    AddNumber(6029, &bump.dentedThreshold, 0, 1, 6070);
    // Detail may go up to 100 here, while the rough bump panel stops at 10 for the same field.
    AddWhole(6031, &bump.detail, 1, 100, 6032);
    SetDlgItemText(8223, "凹凸高さ");
}

void CRenderMaterialCategory_Bump_Rough::Describe()
{
    auto& bump = AspectOf<CRenderMaterialPropertyBump>(m_pAspect);
    AddNumber(6022, &bump.amplitude, 0, 1, 6057);
    AddNumber(6021, &bump.scale, 0, kLarge);
    AddWhole(6031, &bump.detail, 1, 10, 6032);
    AddWhole(6033, &bump.sharpness, 1, 10, 6034);
}

// The amplitude is the same field the rough bump panel edits, but here it has a box only and no
// slider.
void CRenderMaterialCategory_Bump_WrappedBumpMap::Describe()
{
    auto& bump = AspectOf<CRenderMaterialPropertyBump>(m_pAspect);
    SetImagePath(&bump.bumpMapPath);
    AddNumber(6022, &bump.amplitude, 0, 1);
}

void CRenderMaterialCategory_Transparency_Plain::Describe()
{
    auto& transparency = AspectOf<CRenderMaterialPropertyTransparency>(m_pAspect);
    AddNumber(6063, &transparency.colour.r, 0, 100, 6070);
    AddNumber(6065, &transparency.colour.g, 0, 100, 6071);
    AddNumber(6067, &transparency.colour.b, 0, 100, 6072);
}

void CRenderMaterialCategory_Transparency_Eroded::Describe()
{
    auto& transparency = AspectOf<CRenderMaterialPropertyTransparency>(m_pAspect);
    AddNumber(6059, &transparency.coverage, 0, 1, 6069);
    AddNumber(6061, &transparency.fuzz, 0, 1, 6007);
    AddNumber(6021, &transparency.scale, 0, kLarge);
}

void CRenderMaterialCategory_Transparency_WrappedMask::Describe()
{
    SetImagePath(&AspectOf<CRenderMaterialPropertyTransparency>(m_pAspect).imagePath);
}

// Each limit is checked by itself against -1000000 to 1000000; the two coverages take any finite
// number.
void CRenderMaterialCategory_Transparency_WrappedSquare::Describe()
{
    auto& transparency = AspectOf<CRenderMaterialPropertyTransparency>(m_pAspect);
    AddNumber(6073, &transparency.sFuzz, 0, 1, 6074);
    AddNumber(6022, &transparency.sMax, -kLarge, kLarge);
    AddNumber(6071, &transparency.sMin, -kLarge, kLarge);
    AddNumber(6060, &transparency.tFuzz, 0, 1, 6070);
    AddNumber(6027, &transparency.tMax, -kLarge, kLarge);
    AddNumber(6025, &transparency.tMin, -kLarge, kLarge);
    AddFreeNumber(6075, &transparency.insideCoverage, 6076);
    AddFreeNumber(6062, &transparency.outsideCoverage, 6008);
}

void CRenderMaterialCategory_Color_SimpleWood::Describe()
{
    auto& colour = AspectOf<CRenderMaterialPropertyColor>(m_pAspect);
    // Runs after a new axis angle is stored and turns the reference to match; StoreValue then
    // shows the other numbers again. The lambda refers to the aspect's colour object itself, which
    // must live as long as the panel's table.
    const auto turnReference = [&colour](double) { colour.AlignReferenceToAxis(); };
    AddAngle(6004, &colour.firstAxisAngle, 6006).then = turnReference;
    AddAngle(6005, &colour.secondAxisAngle, 6007).then = turnReference;
    AddNumber(6025, &colour.noise, 0, 1);
    AddNumber(6021, &colour.scale, 0, 100000);
    // The point's coordinates take any number, and the double fields receive them at float
    // precision.
    AddCoordinate(6017, &colour.pointOnAxis.x);
    AddCoordinate(6018, &colour.pointOnAxis.y);
    AddCoordinate(6019, &colour.pointOnAxis.z);
    AddSwatch(6043, 6048, &colour.darkWood);
    AddSwatch(6049, 6050, &colour.lightWood);
}

// StoreValue calls this with the new value and any realigned reference already in place, before
// the feedback is shown again.
void CRenderMaterialCategory_Color_SimpleWood::Reguide()
{
    AspectOf<CRenderMaterialPropertyColor>(m_pAspect).UpdateWoodGuide();
}
