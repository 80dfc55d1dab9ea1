/*
 * Lets the user set a view's camera on four pages: eyepoint, gaze point, projection and zoom. The
 * sheet owns the one working camera. A page copies it, changes the copy and hands it to
 * CCameraPage::Take, which refuses an unsound camera and otherwise stores it and redraws the view,
 * so accepted changes show at once. Fields hold display units and the camera millimetres. Text
 * written by the pages themselves goes through ShowText, which mutes the change handlers.
 */
#include "shell/SheetCamera.h"

#include "framework/CommandManager.h"
#include "DataExchange.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

IMPLEMENT_DYNAMIC(CCameraDial, CStatic)
IMPLEMENT_DYNAMIC(CCameraPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPageEyepoint, CCameraPage)
IMPLEMENT_DYNAMIC(CPageGazpoint, CCameraPage)
IMPLEMENT_DYNAMIC(CPageProjection, CCameraPage)
IMPLEMENT_DYNAMIC(CPageFactor, CCameraPage)
IMPLEMENT_DYNAMIC(CSheetCamera, CPropertySheet)

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kPointerSpread = 0.20943951023931953;   // 12 degrees
constexpr const char* kViewpointFilter = "視点設定ﾌｧｲﾙ(*.vpi)|*.vpi|";
constexpr UINT kPictures[5] = {4001, 4002, 4003, 4004, 4005};
constexpr UINT kBitmaps[5] = {10842, 10843, 10844, 10845, 10846};

// The angle brought into (-180, 180].
double WrapAngle(double degrees)
{
    // 270 comes out as -90, while exactly 180 stays 180.
    const double normal = NormalizeDegrees(degrees);
    return normal > 180.0 ? normal - 360.0 : normal;
}

// ToDisplayUnit changes its argument in place; working on a by-value parameter lets the conversion
// stand inside an expression and leaves the caller's number alone.
double ToDisplay(double millimetres)
{
    ToDisplayUnit(millimetres);
    return millimetres;
}

double FromDisplay(double value)
{
    FromDisplayUnit(value);
    return value;
}

// The field's number; false, value as it was, while the field holds none: nothing is taken then.
bool ReadField(const CWnd& page, UINT id, double& value)
{
    CString text;
    page.GetDlgItem(id)->GetWindowText(text);
    return AfxReadNumberText(text, value);
}

// Whether the point lies in the triangle of the three corners (either turn).
bool InTriangle(double x, double y, const double (&c)[3][2])
{
    // The sign of the cross product tells on which side of the edge from a to b the point lies.
    // Three equal signs mean inside, and a zero, a point on an edge, counts as inside for both
    // turns.
    auto side = [&](int a, int b) {
        return (c[b][0] - c[a][0]) * (y - c[a][1]) - (c[b][1] - c[a][1]) * (x - c[a][0]);
    };
    const double s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

}  // namespace

// ---- CCameraDial

BEGIN_MESSAGE_MAP(CCameraDial, CStatic)
END_MESSAGE_MAP()

void CCameraDial::SetAngle(double degrees)
{
    // The angle is kept even when there is no window or bitmap to draw with.
    m_dAngle = degrees;
    BITMAP info{};
    // The size test also guarantees that base[0], used below as the ground colour, exists.
    if (!m_hWnd || !m_bitmap.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return;
    const int bw = info.bmWidth, bh = info.bmHeight;
    // Four bytes a pixel and no padding between rows: the bitmap has to be 32 bits deep for the
    // rows to line up.
    std::vector<std::uint32_t> base(std::size_t(bw) * std::size_t(bh));
    m_bitmap.GetBitmapBits(DWORD(base.size() * 4), base.data());
    // The picture fills the control, the bitmap in its middle on the bitmap's own ground.
    CRect client;
    GetClientRect(&client);
    // Never smaller than the bitmap, so left and top cannot be negative and the row copies stay
    // inside bits.
    const int w = std::max(int(client.Width()), bw), h = std::max(int(client.Height()), bh);
    std::vector<std::uint32_t> bits(std::size_t(w) * std::size_t(h), base[0]);
    const int left = (w - bw) / 2, top = (h - bh) / 2;
    for (int y = 0; y < bh; ++y)
        std::copy_n(&base[std::size_t(y) * std::size_t(bw)], bw, &bits[std::size_t(y + top) * std::size_t(w) + std::size_t(left)]);
    // The pointer about the control's middle: its tip 10 pixels out, its base 30, 12 degrees to either side.
    const int cx = w / 2, cy = h / 2;
    // Angles turn counterclockwise from the right, but y grows downwards on the screen, so the
    // sines are subtracted: at 90 degrees the tip lies at (cx, cy - 10), straight above the
    // middle.
    const double r = degrees * kRadiansPerDegree;
    const double corners[3][2] = {
        {double(cx + int(10 * std::cos(r))), double(cy - int(10 * std::sin(r)))},
        {double(cx + int(30 * std::cos(r - kPointerSpread))), double(cy - int(30 * std::sin(r - kPointerSpread)))},
        {double(cx + int(30 * std::cos(r + kPointerSpread))), double(cy - int(30 * std::sin(r + kPointerSpread)))},
    };
    // Tests each pixel against the pointer and paints the ones inside black.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (InTriangle(x, y, corners)) bits[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 0;
    CBitmap shown;
    if (shown.CreateBitmap(w, h, 1, 32, bits.data())) SetBitmap(&shown);
}

// ---- CCameraPage

CSheetCamera* CCameraPage::Sheet() const
{
    // Null when the page is not in a camera sheet. Camera() does not test for that, so Refresh and
    // UpdateSlider ask Sheet() first.
    return dynamic_cast<CSheetCamera*>(GetSheet());
}

CCamera& CCameraPage::Camera() const
{
    return Sheet()->m_camera;
}

// The gate for each change a page makes. A camera is taken whole or not at all: on false the sheet
// and the view keep the last sound one, and the field keeps the text as typed.
bool CCameraPage::Take(const CCamera& changed) const
{
    CSheetCamera* sheet = Sheet();
    if (!sheet || !CSheetCamera::IsSound(changed)) return false;
    sheet->m_camera = changed;
    sheet->UpdateView();
    return true;
}

void CCameraPage::ShowText(UINT id, const CString& text)
{
    // An edit control sends its change notice before SetDlgItemText returns, so the flag is up
    // exactly while the handlers could mistake this text for typing.
    m_bFilling = true;
    SetDlgItemText(id, text.c_str());
    m_bFilling = false;
}

// ---- CPageEyepoint

BEGIN_MESSAGE_MAP(CPageEyepoint, CCameraPage)
    ON_EN_CHANGE(5018, OnChangeHorizontal)
    ON_EN_CHANGE(5019, OnChangeVertical)
    ON_EN_KILLFOCUS(5018, OnLeaveHorizontal)
    ON_EN_KILLFOCUS(5019, OnLeaveVertical)
    ON_EN_CHANGE(5021, OnChangeDistance)
    ON_EN_KILLFOCUS(5021, OnLeaveDistance)
    ON_WM_HSCROLL()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(5141, OnLoad)
    ON_BN_CLICKED(5142, OnSave)
END_MESSAGE_MAP()

void CPageEyepoint::DoDataExchange(CDataExchange* pDX)
{
    CCameraPage::DoDataExchange(pDX);
    // Runs inside UpdateData; OnSave calls that first and stops when it fails.
    for (int id : {5018, 5019, 5021}) DDV_HoldsNumber(pDX, id);
}

BOOL CPageEyepoint::OnInitDialog()
{
    CCameraPage::OnInitDialog();
    AfxSubclassDlgItem(m_slider, 4701, this);
    for (int i = 0; i < 5; ++i) {
        AfxSubclassDlgItem(m_pictures[i], kPictures[i], this);
        // The unturned picture is shown first; SetAngle later draws from m_bitmap again, so
        // pointers do not pile up.
        if (m_pictures[i].m_bitmap.LoadBitmap(kBitmaps[i])) m_pictures[i].SetBitmap(&m_pictures[i].m_bitmap);
    }
    // These are in dialog units. MapDialogRect turns them into client pixels, which OnMouseMove
    // and the slider width need.
    m_rcHorizontal = CRect(209, 4, 246, 47);
    m_rcVertical = CRect(209, 112, 246, 155);
    m_rcSlider = CRect(154, 245, 254, 260);
    for (CRect* rect : {&m_rcHorizontal, &m_rcVertical, &m_rcSlider}) MapDialogRect(rect);
    static_cast<CEdit*>(GetDlgItem(5018))->LimitText(8);
    static_cast<CEdit*>(GetDlgItem(5019))->LimitText(8);
    static_cast<CEdit*>(GetDlgItem(5021))->LimitText(32);
    Refresh();
    return TRUE;
}

BOOL CPageEyepoint::OnSetActive()
{
    const BOOL active = CCameraPage::OnSetActive();
    // The slider's span depends on the far clipping distance, which the projection page may have
    // changed in the meantime.
    if (m_hWnd) UpdateSlider();
    return active;
}

// Brings fields, dials and slider back to the sheet's camera; a typed value not yet taken is
// dropped.
void CPageEyepoint::Refresh()
{
    if (!m_hWnd || !Sheet()) return;
    const CCamera& camera = Camera();
    m_dHorizontal = camera.GetAzimuth();
    m_dVertical = camera.GetElevation();
    m_dDistance = ToDisplay(camera.GetDistance());
    ShowText(5018, FormatAngle(m_dHorizontal));
    ShowText(5019, FormatAngle(m_dVertical));
    ShowText(5021, FormatLength(m_dDistance));
    ShowDials();
    UpdateSlider();
}

void CPageEyepoint::ShowDials()
{
    // Pictures 0 and 2 are the turning dials for the horizontal and the vertical angle; the others
    // keep their plain bitmap.
    m_pictures[0].SetAngle(m_dHorizontal);
    m_pictures[2].SetAngle(m_dVertical);
}

void CPageEyepoint::UpdateSlider()
{
    if (!Sheet()) return;
    m_dSliderMin = 0.0;
    // The right end stands for half the far clipping distance: a far clip of 10000 gives a slider
    // from 0 to 5000.
    m_dSliderMax = ToDisplay(Camera().farClip) * 0.5;
    const int width = SliderWidth();
    m_slider.SetRange(0, width);
    // Without a span the slider has nothing to show and stays at its start.
    double position = 0.0;
    if (m_dSliderMax > m_dSliderMin && std::isfinite(m_dDistance)) {
        const double offset = m_dDistance - m_dSliderMin;
        // With a width of 100 and a maximum of 5000, a distance of 1250 gives 25.5, which the cast
        // below cuts to 25; the added 0.5 makes that a rounding. A distance past the maximum parks
        // the slider at its right end and the field keeps its number.
        position = std::fabs(offset) > dbEps ? offset * width / (m_dSliderMax - m_dSliderMin) + 0.5 : offset;
        position = std::clamp(position, 0.0, double(width));
    }
    m_slider.SetPos(int(position));
}

// Typing turns only the dial; the camera follows when the field loses the focus. The text is not
// rewritten, so a typed 270 stays in the field while the angle is held as -90.
void CPageEyepoint::OnChangeHorizontal()
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, 5018, typed)) return;
    m_dHorizontal = WrapAngle(typed);
    m_pictures[0].SetAngle(m_dHorizontal);
}

void CPageEyepoint::OnChangeVertical()
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, 5019, typed)) return;
    m_dVertical = WrapAngle(typed);
    m_pictures[2].SetAngle(m_dVertical);
}

void CPageEyepoint::OnLeaveHorizontal()
{
    // Takes the last number that could be read, so leaving an emptied field applies the earlier
    // angle.
    CCamera changed = Camera();
    changed.SetAzimuth(m_dHorizontal);
    Take(changed);
}

void CPageEyepoint::OnLeaveVertical()
{
    CCamera changed = Camera();
    changed.SetElevation(m_dVertical);
    Take(changed);
}

void CPageEyepoint::OnChangeDistance()
{
    // The number goes straight into m_dDistance, in display units; unreadable text leaves the old
    // distance.
    if (m_bFilling || !ReadField(*this, 5021, m_dDistance)) return;
    UpdateSlider();
}

void CPageEyepoint::OnLeaveDistance()
{
    TakeDistance();
}

// Shared by leaving the field and dragging the slider; m_dDistance has to be current before the
// call.
void CPageEyepoint::TakeDistance()
{
    CCamera changed = Camera();
    changed.SetDistance(FromDisplay(m_dDistance));
    Take(changed);
}

void CPageEyepoint::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!pScrollBar || pScrollBar->GetDlgCtrlID() != 4701) return;
    const int width = SliderWidth();
    // The width and the span serve as divisor and scale below; without them a position has no
    // distance.
    if (width <= 0 || m_dSliderMax <= m_dSliderMin) return;
    const double p = std::min(m_slider.GetPos(), width);
    // The inverse of UpdateSlider: position 25 of 100 with a maximum of 5000 gives 1250.
    m_dDistance = p > dbEps ? m_dSliderMin + p * (m_dSliderMax - m_dSliderMin) / width : m_dSliderMin + p;
    ShowText(5021, FormatLength(m_dDistance));
    TakeDistance();
}

// Drags a dial's pointer with the left button held. Unlike typing, each move goes to the camera at
// once.
void CPageEyepoint::OnMouseMove(UINT flags, CPoint point)
{
    if (!(flags & MK_LBUTTON)) return;
    const bool horizontal = m_rcHorizontal.PtInRect(point) != FALSE;
    const bool vertical = !horizontal && m_rcVertical.PtInRect(point);
    if (!horizontal && !vertical) return;
    const CRect& dial = horizontal ? m_rcHorizontal : m_rcVertical;
    const double cx = (dial.left + dial.right) / 2.0, cy = (dial.top + dial.bottom) / 2.0;
    // Measured from the dial's middle with y turned upwards, to match SetAngle: a point 10 right
    // of and 10 above the middle gives 45 degrees.
    const double angle = WrapAngle(std::atan2(cy - point.y, point.x - cx) * kDegreesPerRadian);
    CCamera changed = Camera();
    if (horizontal) {
        m_dHorizontal = angle;
        // ShowText mutes the change handler, which would otherwise read the rounded text back over
        // the exact angle.
        ShowText(5018, FormatAngle(angle));
        m_pictures[0].SetAngle(angle);
        changed.SetAzimuth(angle);
    } else {
        m_dVertical = angle;
        ShowText(5019, FormatAngle(angle));
        m_pictures[2].SetAngle(angle);
        changed.SetElevation(angle);
    }
    Take(changed);
}

void CPageEyepoint::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE, kViewpointFilter);
    if (path.IsEmpty()) return;
    // The file is read into the shared system settings, and the values are picked up from there.
    WithConfigurationFile(path, [] { g_cSystemSettings.LoadCameraAngles(); });
    const CCamera& stored = g_cSystemSettings.m_camera;
    double horizontal = 0, vertical = 0, distance = 0;
    stored.GetViewAngles(horizontal, vertical, distance);
    // Starts from the sheet's camera, so the stored target, clipping distances and zoom are not
    // taken over; only the angles, the distance and the orbit mode are.
    CCamera changed = Camera();
    changed.SetOrbit(horizontal, vertical, distance);
    changed.orbitMode = stored.orbitMode;
    if (Take(changed)) Refresh();
}

void CPageEyepoint::OnSave()
{
    if (!UpdateData(TRUE)) return;
    const CString path = ChooseSettingsFile(FALSE, kViewpointFilter);
    if (path.IsEmpty()) return;
    // Works on a copy of the settings' camera, so that what this page does not edit keeps its
    // stored value.
    CCamera stored = g_cSystemSettings.m_camera;
    stored.orbitMode = Camera().orbitMode;
    stored.SetOrbit(Camera().GetAzimuth(), Camera().GetElevation(), Camera().GetDistance());
    g_cSystemSettings.m_camera = stored;
    WithConfigurationFile(path, [] { g_cSystemSettings.SaveCameraAngles(); });
}

// ---- CPageGazpoint

BEGIN_MESSAGE_MAP(CPageGazpoint, CCameraPage)
    ON_CONTROL_RANGE(EN_CHANGE, 5015, 5017, OnChangeCoordinate)
END_MESSAGE_MAP()

void CPageGazpoint::DoDataExchange(CDataExchange* pDX)
{
    CCameraPage::DoDataExchange(pDX);
    for (int id = 5015; id <= 5017; ++id) DDV_HoldsNumber(pDX, id);
}

BOOL CPageGazpoint::OnInitDialog()
{
    CCameraPage::OnInitDialog();
    const CCoord target = Camera().GetTarget();
    // The field ids do not follow the axes: 5017 is x, 5015 is y and 5016 is z. OnChangeCoordinate
    // relies on the same assignment.
    const struct {
        UINT id;
        double value;
    } fields[] = {{5017, target.x}, {5015, target.y}, {5016, target.z}};
    for (const auto& f : fields) {
        static_cast<CEdit*>(GetDlgItem(f.id))->LimitText(8);
        ShowText(f.id, FormatString("%.3f", ToDisplay(f.value)));
    }
    return TRUE;
}

// Applies at each keystroke: typing 12 moves the target to 1 and then to 12.
void CPageGazpoint::OnChangeCoordinate(UINT id)
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, id, typed)) return;
    CCamera changed = Camera();
    const double value = FromDisplay(typed);
    // The other two coordinates come from the camera and not from their fields, which show only
    // three decimals.
    CCoord target = changed.GetTarget();
    (id == 5017 ? target.x : id == 5015 ? target.y : target.z) = value;
    changed.SetTarget(target);
    Take(changed);
}

// ---- CPageProjection

BEGIN_MESSAGE_MAP(CPageProjection, CCameraPage)
    ON_EN_CHANGE(5290, OnChangeNear)
    ON_EN_CHANGE(5291, OnChangeFar)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnKind)
    ON_BN_CLICKED(5141, OnLoad)
    ON_BN_CLICKED(5142, OnSave)
END_MESSAGE_MAP()

void CPageProjection::DoDataExchange(CDataExchange* pDX)
{
    CCameraPage::DoDataExchange(pDX);
    for (int id : {5290, 5291}) DDV_HoldsNumber(pDX, id);
}

BOOL CPageProjection::OnInitDialog()
{
    CCameraPage::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(5290))->LimitText(32);
    static_cast<CEdit*>(GetDlgItem(5291))->LimitText(32);
    Refresh();
    return TRUE;
}

void CPageProjection::Refresh()
{
    if (!m_hWnd || !Sheet()) return;
    const CCamera& camera = Camera();
    // Shown without decimals; the camera keeps its exact values, as the muted handlers do not read
    // the text back.
    ShowText(5290, FormatString("%.0f", ToDisplay(camera.nearClip)));
    ShowText(5291, FormatString("%.0f", ToDisplay(camera.farClip)));
    CheckDlgButton(4401, camera.projection == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4402, camera.projection == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CPageProjection::OnChangeNear()
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, 5290, typed)) return;
    CCamera changed = Camera();
    changed.nearClip = FromDisplay(typed);
    Take(changed);
}

void CPageProjection::OnChangeFar()
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, 5291, typed)) return;
    CCamera changed = Camera();
    // Each keystroke is tried. With the near distance at 100, typing 500 offers 5 and 50, which
    // are refused for not lying beyond it, and then 500, which is taken.
    changed.farClip = FromDisplay(typed);
    Take(changed);
}

void CPageProjection::OnKind(UINT id)
{
    CCamera changed = Camera();
    changed.projection = id == 4402 ? 1 : 0;
    Take(changed);
}

void CPageProjection::OnLoad()
{
    const CString path = ChooseSettingsFile(TRUE);
    if (path.IsEmpty()) return;
    WithConfigurationFile(path, [] { g_cSystemSettings.LoadProjection(); });
    const CCamera& stored = g_cSystemSettings.m_camera;
    // Both distances change in one copy, so IsSound judges the new pair; set one by one, a new
    // near beyond the old far would be refused.
    CCamera changed = Camera();
    changed.nearClip = stored.nearClip;
    changed.farClip = stored.farClip;
    changed.projection = stored.projection;
    if (Take(changed)) Refresh();
}

void CPageProjection::OnSave()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    CCamera& stored = g_cSystemSettings.m_camera;
    stored.nearClip = Camera().nearClip;
    stored.farClip = Camera().farClip;
    stored.projection = Camera().projection;
    WithConfigurationFile(path, [] { g_cSystemSettings.SaveProjection(); });
}

// ---- CPageFactor

BEGIN_MESSAGE_MAP(CPageFactor, CCameraPage)
    ON_EN_CHANGE(5249, OnChangeFactor)
END_MESSAGE_MAP()

void CPageFactor::DoDataExchange(CDataExchange* pDX)
{
    CCameraPage::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 5249);
}

BOOL CPageFactor::OnInitDialog()
{
    CCameraPage::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(5249))->LimitText(12);
    ShowText(5249, FormatString("%.2f", Camera().zoom));
    return TRUE;
}

void CPageFactor::OnChangeFactor()
{
    double typed = 0;
    if (m_bFilling || !ReadField(*this, 5249, typed)) return;
    // A zoom of 0 is refused, so typing 0.5 leaves the view alone until the 5 is there.
    CCamera changed = Camera();
    changed.zoom = typed;
    Take(changed);
}

// ---- CSheetCamera

CSheetCamera::CSheetCamera(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(nIDCaption)
{
    // No Apply button, since accepted changes reach the view immediately. The flags must be set
    // before the sheet is created.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    // The eyepoint page has to stay first: RefreshEyepoint knows it by index 0.
    AddPage(&m_eyepoint);
    AddPage(&m_gazpoint);
    AddPage(&m_projection);
    AddPage(&m_factor);
}

// The finiteness test comes first because an infinite far distance would pass the comparisons
// below. The angles and the target may have any finite value; the near distance must be positive
// and smaller than the far one.
bool CSheetCamera::IsSound(const CCamera& c)
{
    const double values[] = {c.zoom, c.distance, c.nearClip, c.farClip, c.target.x, c.target.y, c.target.z,
                             c.elevation, c.azimuth, c.orbitAzimuth};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return c.zoom > 0.0 && c.distance > 0.0 && c.nearClip > 0.0 && c.farClip > c.nearClip;
}

BOOL CSheetCamera::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    // Set in the sheet's camera only; the view gets it with the first change that is taken.
    m_camera.orbitMode = 1;
    // Left and top of the work area, one caption height down.
    const int previous = SetPlacementMode(10);
    PlaceWindowNearCursor(this, -1);
    // The placement mode outlives this call, so the earlier one is put back for other windows.
    SetPlacementMode(previous);
    SetCaptionFromString(this, m_nCaptionId);
    SetTextFromString(GetDlgItem(IDOK), 20203);
    SetTextFromString(GetDlgItem(IDCANCEL), 20204);
    return TRUE;
}

void CSheetCamera::RefreshEyepoint()
{
    if (GetActiveIndex() == 0) m_eyepoint.Refresh();
}

// Without a view the camera is still kept in the sheet. The view must have the new camera before
// it is refreshed and redrawn.
void CSheetCamera::UpdateView()
{
    if (!m_pView) return;
    m_pView->SetCamera(m_camera);
    m_pView->RefreshCamera();
    m_pView->Redraw();
}

void CSheetCamera::OnOK()
{
    // A page that refuses to be left keeps the sheet open. One never shown has no window and is
    // not asked.
    if (CPropertyPage* page = GetActivePage(); page && page->IsMade() && !page->OnKillActive()) return;
    m_bNotConfirmed = 0;
    End();
}

// Leaves m_bNotConfirmed as it was, which is how the two ways out differ; the view's camera is not
// put back here.
void CSheetCamera::OnCancel()
{
    End();
}

// OK and Cancel both finish the command through the same cancel event.
void CSheetCamera::End()
{
    // The command destroys and deletes the sheet: nothing of it is touched after the event.
    CModelerView* view = m_pView;
    CCommandManager::DispatchEvent(view, kEventCancel, 1, 0, 0);
    CCommandManager::EndCommand();
}
