/*
 * Edits where a texture plane lies: its centre, angle, width and height, with an option that ties
 * the two sizes together. Typed text or a slider move goes straight into m_pTextureSpace through
 * ReGuide, which takes the guide off, makes the change and shows the rebuilt guide. Exchange moves
 * the whole set of values, and Reload repeats the load after a change. m_bReady is lowered while
 * code fills the fields, because SetDlgItemText sends EN_CHANGE just as typing does and the
 * handlers would answer their own writes.
 */
#include "LwRender/settings/SealPlacementPanels.h"

#include "DataExchange.h"
#include "PageControls.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/settings/RenderSettingsTarget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kAngleSlider = 6009;
constexpr int kAngle = 6008;
constexpr int kWidth = 6013;
constexpr int kHeight = 6010;
// The ids 6017 to 6019 must stay consecutive in x, y, z order: the message ranges cover them
// together, and y is reached as kOriginX + 1.
constexpr int kOriginX = 6017;
constexpr int kOriginZ = 6019;
constexpr int kKeepAspect = 8034;
constexpr int kGuideA = 6004;
constexpr int kGuideB = 6005;
constexpr int kNormal = 6011;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderSealPlacementCategory, CRenderBaseCategory)
    ON_CONTROL_RANGE(EN_CHANGE, kOriginX, kOriginZ, OnOriginChange)
    ON_EN_CHANGE(kWidth, OnWidthChanged)
    ON_EN_CHANGE(kHeight, OnHeightChanged)
    ON_EN_CHANGE(kAngle, OnAngleChange)
    ON_EN_CHANGE(kGuideA, OnReGuide)
    ON_EN_CHANGE(kGuideB, OnReGuide)
    ON_EN_CHANGE(kNormal, OnNormalChange)
    ON_BN_CLICKED(kKeepAspect, OnKeepAspectClicked)
    ON_CONTROL_RANGE(EN_SETFOCUS, kOriginX, kOriginZ, OnPlaceFocusRange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, kOriginX, kOriginZ, OnPlaceBlurRange)
    ON_CONTROL_RANGE(EN_SETFOCUS, kGuideA, kGuideB, OnPlaceFocusRange)
    ON_CONTROL_RANGE(EN_KILLFOCUS, kGuideA, kGuideB, OnPlaceBlurRange)
    ON_EN_SETFOCUS(kAngle, OnPlaceFocus)
    ON_EN_KILLFOCUS(kAngle, OnPlaceBlur)
    ON_EN_SETFOCUS(kWidth, OnSizeFocus)
    ON_EN_KILLFOCUS(kWidth, OnSizeBlur)
    ON_EN_SETFOCUS(kHeight, OnSizeFocus)
    ON_EN_KILLFOCUS(kHeight, OnSizeBlur)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

void CRenderSealPlacementCategory::DoDataExchange(CDataExchange* pDX)
{
    CRenderBaseCategory::DoDataExchange(pDX);
    DDX_Control(pDX, kAngleSlider, m_angleSlider);
    DDX_Text(pDX, kAngle, m_dAngle);
    // Both ends are accepted; an angle such as 361 makes UpdateData(TRUE) fail, and the callers
    // then leave the texture space unchanged.
    DDV_MinMaxDouble(pDX, m_dAngle, 0.0, 360.0);
    DDX_Check(pDX, kKeepAspect, m_bKeepAspect);
}

BOOL CRenderSealPlacementCategory::OnInitDialog()
{
    CRenderBaseCategory::OnInitDialog();
    // The reference angles are saved before the first load, which reads the rotation through
    // GetReferenceRotation.
    if (m_pTextureSpace) m_pTextureSpace->SaveReferenceAngles();
    // Set before the first load, since a slider's default range ends at 100 and would cut an angle
    // of 330 down to it.
    m_angleSlider.SetRange(0, 360, TRUE);
    m_angleSlider.m_pOwner = this;
    Exchange(FALSE);
    m_bReady = 1;
    return TRUE;
}

BOOL CRenderSealPlacementCategory::ReadField(int id, double& value)
{
    CString text;
    GetDlgItemText(id, text);
    return AfxReadNumberText(text, value);
}

double CRenderSealPlacementCategory::GetRotationAngle() const
{
    double angle = m_pTextureSpace ? m_pTextureSpace->GetReferenceRotation() : 0.0;
    // Brings the angle into 0 up to but not including 360 with a single turn: -30 becomes 330 and
    // 360 becomes 0. It relies on the input lying less than two turns from zero.
    if (angle < 0.0) angle += 360.0;
    return angle >= 360.0 ? angle - 360.0 : angle;
}

void CRenderSealPlacementCategory::WriteSize(int id, double value)
{
    // Keeps the earlier state and restores it, so a call made while the flag is already down does
    // not raise it too soon.
    const int ready = m_bReady;
    m_bReady = 0;
    SetDlgItemText(id, FormatString("%.3f", value).c_str());
    m_bReady = ready;
}

void CRenderSealPlacementCategory::LoadPlacement()
{
    if (!m_pTextureSpace) return;
    CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
    m_dAngle = GetRotationAngle();
    SetDlgItemText(kOriginX, FormatString("%.3f", double(space.m_vCenter.x)).c_str());
    SetDlgItemText(kOriginX + 1, FormatString("%.3f", double(space.m_vCenter.y)).c_str());
    SetDlgItemText(kOriginZ, FormatString("%.3f", double(space.m_vCenter.z)).c_str());
    SetDlgItemText(kWidth, FormatString("%.3f", double(space.m_fWidth)).c_str());
    SetDlgItemText(kHeight, FormatString("%.3f", double(space.m_fHeight)).c_str());
    // The slider holds whole degrees, so 12.9 puts it at 12; the exact value stays in m_dAngle.
    m_angleSlider.SetPos(int(m_dAngle));
    m_bKeepAspect = space.m_bKeepAspect;
    // Rounds the member to the three decimals the fields show, so 12.34567 becomes 12.346. An
    // angle of 359.9996 becomes 360, which the range check still accepts.
    m_dAngle = std::atof(FormatString("%.3lf", m_dAngle).c_str());
}

BOOL CRenderSealPlacementCategory::StorePlacement()
{
    if (!UpdateData(TRUE) || !m_pTextureSpace) return FALSE;
    // Checked apart from the angle, which the data exchange reads on every change of its own.
    double origin[3] = {}, width = 0, height = 0;
    // Everything is read into locals first. If one field is empty or unreadable, the return comes
    // before the texture space is written, so it is not left half updated.
    for (int axis = 0; axis < 3; ++axis)
        if (!AfxFieldHoldsNumber(this, kOriginX + axis) || !ReadField(kOriginX + axis, origin[axis])) return FALSE;
    for (auto [id, value] : {std::pair{kWidth, &width}, {kHeight, &height}})
        if (!AfxFieldHoldsNumber(this, id) || !ReadField(id, *value)) return FALSE;
    CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
    space.RotateReference(m_dAngle);
    space.m_vCenter = CVector3f(float(origin[0]), float(origin[1]), float(origin[2]));
    space.m_fWidth = float(width);
    space.m_fHeight = float(height);
    space.m_bKeepAspect = m_bKeepAspect;
    return TRUE;
}

void CRenderSealPlacementCategory::Exchange(BOOL store)
{
    if (store) {
        StorePlacement();
        return;
    }
    m_bReady = 0;
    LoadPlacement();
    // UpdateData(FALSE) rewrites the angle field and the check box. Reload suppresses it through
    // m_bInExchange, so the angle text the user is typing is not replaced under the caret.
    if (!m_bInExchange) UpdateData(FALSE);
    m_bReady = 1;
}

void CRenderSealPlacementCategory::Reload()
{
    m_bInExchange = 1;
    Exchange(FALSE);
    m_bInExchange = 0;
}

// Callers must have checked m_pTextureSpace, which is used here without a test; m_pOwner may be
// null. The old guide is hidden before the change, while the values it was drawn from still hold.
void CRenderSealPlacementCategory::ReGuide(const std::function<void()>& change)
{
    if (m_pOwner) m_pOwner->HideGuideFeedback();
    change();
    m_pTextureSpace->UpdateGuide();
    if (m_pOwner) m_pOwner->ShowGuideFeedback();
}

void CRenderSealPlacementCategory::OnOriginChange(UINT nID)
{
    if (!m_bReady || !m_pTextureSpace) return;
    double typed = 0;
    // Text that does not read as a number, as can happen halfway through typing, leaves the centre
    // as it was.
    if (!ReadField(int(nID), typed)) return;
    const float value = float(typed);
    ReGuide([&] {
        // The two outer ids are tested and the one between them falls to y, so 6018 changes just y
        // while x and z are written back unchanged.
        CVector3f origin = m_pTextureSpace->m_vCenter;
        (nID == kOriginX ? origin.x : nID == kOriginZ ? origin.z : origin.y) = value;
        m_pTextureSpace->m_vCenter = origin;
    });
    RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnAngleChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    // Notifications raised during the read are ignored; the flag goes up again before the result
    // is tested, so a failed read does not leave the panel deaf to later input.
    m_bReady = 0;
    const BOOL read = UpdateData(TRUE);
    m_bReady = 1;
    if (!read) return;
    ReGuide([&] {
        m_pTextureSpace->RotateReference(m_dAngle);
        // The frame is rebuilt after the rotation is set and before ReGuide updates the guide from
        // it.
        m_pTextureSpace->RebuildFrame();
    });
    Reload();
    RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnReGuide()
{
    if (!m_bReady || !m_pTextureSpace) return;
    // Passes an empty change: the guide is taken off, recomputed from the values already held and
    // shown again.
    ReGuide([] {});
    Reload();
    RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnNormalChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    ReGuide([&] { m_pTextureSpace->RebuildFrameFromNormal(); });
    Reload();
    RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnPlaceFocus()
{
    if (m_pOwner) m_pOwner->BeginGuideEdit(0);
    if (m_bReady) RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnPlaceBlur()
{
    if (m_pOwner) m_pOwner->EndGuideEdit(0);
    if (m_bReady) RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnSizeFocus()
{
    if (m_pOwner) m_pOwner->BeginGuideEdit(1);
    if (m_bReady) RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnSizeBlur()
{
    // Reloads once typing is over, which also puts the size fields back into their three-decimal
    // form, before the guide edit ends.
    if (m_bReady) Reload();
    if (m_pOwner) m_pOwner->EndGuideEdit(1);
    if (m_bReady) RepaintHostPreview();
}

void CRenderSealPlacementCategory::OnSliderButtonDown(UINT, CPoint, CWnd*)
{
    OnPlaceFocus();
}

void CRenderSealPlacementCategory::OnSliderButtonUp(UINT, CPoint, CWnd*)
{
    if (m_bReady) OnPlaceBlur();
}

void CRenderSealPlacementCategory::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    // Messages from other scroll bars are ignored.
    if (!m_bReady || pScrollBar != &m_angleSlider) return;
    m_dAngle = m_angleSlider.GetPos();
    m_bReady = 0;
    // The position must reach the text field first, because OnAngleChange reads the angle back
    // from there and would otherwise restore the old one.
    SetDlgItemText(kAngle, FormatString("%.3f", m_dAngle).c_str());
    m_bReady = 1;
    OnAngleChange();
}

IMPLEMENT_DYNCREATE(CRenderSealCategory_TextureSpace_ArbitraryPlane, CRenderBaseCategory)

CRenderSealCategory_TextureSpace_ArbitraryPlane::CRenderSealCategory_TextureSpace_ArbitraryPlane()
    : CRenderSealPlacementCategory(1463)
{
}

void CRenderSealCategory_TextureSpace_ArbitraryPlane::OnWidthChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    double w = 0;
    if (!ReadField(kWidth, w)) return;
    ReGuide([&] {
        CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
        // The ratio is taken before the width is overwritten. With 200 by 100 and a typed width of
        // 300 it is 0.5, giving a height of 150. A width of zero gives no ratio, and the height
        // then becomes 1.
        const double r = space.m_fWidth > 0.0f ? double(space.m_fHeight) / space.m_fWidth : 0.0;
        space.m_fWidth = float(w);
        if (m_bKeepAspect) {
            space.m_fHeight = float(r > 0.0 ? r * w : 1.0);
            WriteSize(kHeight, space.m_fHeight);
        }
    });
    RepaintHostPreview();
}

void CRenderSealCategory_TextureSpace_ArbitraryPlane::OnHeightChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    double h = 0;
    if (!ReadField(kHeight, h)) return;
    ReGuide([&] {
        CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
        // Also height over width, so here the typed height is divided by it: 200 by 100 with a
        // typed height of 50 gives a width of 100. Without a usable ratio the width becomes 1.
        const double b = space.m_fWidth > 0.0f ? double(space.m_fHeight) / space.m_fWidth : 0.0;
        space.m_fHeight = float(h);
        if (m_bKeepAspect) {
            space.m_fWidth = float(b > 0.0 ? h / b : 1.0);
            WriteSize(kWidth, space.m_fWidth);
        }
    });
    RepaintHostPreview();
}

void CRenderSealCategory_TextureSpace_ArbitraryPlane::OnKeepAspect()
{
    if (!m_bReady || !m_pTextureSpace) return;
    m_bReady = 0;
    const BOOL read = UpdateData(TRUE);
    m_bReady = 1;
    if (!read) return;
    // The option goes straight into the texture space, since Reload takes m_bKeepAspect from there
    // and would otherwise undo the click.
    m_pTextureSpace->m_bKeepAspect = m_bKeepAspect;
    Reload();
}
