/*
 * Steers the camera of the owner's embedded view through a horizontal and a vertical angle.
 * Typing, the quarter turn, the isometric switch and dragging on a dial all set m_dHorizontal or
 * m_dVertical first; the angles then go into m_camera, and ApplyCamera hands that to the view.
 * SetAngle only shows an angle in its edit and dial and never moves the camera, so its callers
 * apply the change themselves. m_bApplying keeps texts set by the program from being taken for
 * typing.
 */
#include "DlgViewAngle.h"

#include "DataExchange.h"
#include "DlgPartDirection.h"
#include "Helper.h"
#include "KitGeometry.h"
#include "KitCore.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "Screens.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kHorizontalEdit = 5018, kVerticalEdit = 5019;
constexpr int kHorizontalDial = 4001, kVerticalDial = 4002;
constexpr double kRadiansPerDegree = 3.14159265358979 / 180.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr COLORREF kPanelFace = RGB(240, 240, 240);

// A null format means the display precision from the system settings.
CString AngleText(double degrees, const char* format)
{
    return format ? FormatString(format, degrees) : FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, degrees);
}

}  // namespace

// Brings a typed angle to the half-turn range: a normalized 350 becomes -10, while 180 stays 180.
double TypedViewAngle(double degrees)
{
    const double normal = NormalizeDegrees(degrees);
    return normal > 180.0 ? normal - 360.0 : normal;
}

// Turns back by 90 degrees and wraps the result: 30 gives -60, and 300 gives 210, which becomes
// -150.
double QuarterTurnedAngle(double degrees)
{
    double turned = NormalizeDegrees(degrees) - 90.0;
    if (turned > 180.0) turned -= 360.0;
    if (turned < -180.0) turned += 360.0;
    return turned;
}

double DialAngle(POINT centre, POINT point)
{
    const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    // Screen y grows downwards, so the difference is reversed to make angles run counterclockwise.
    const double to[3] = {double(point.x - centre.x), double(centre.y - point.y), 0};
    double degrees = clGetAngle(x, to, z) * kDegreesPerRadian;
    // A point exactly on the centre gives a vector of length zero; clearing the code keeps an
    // error from this call from reaching later kernel code.
    dbErrCode = 0;
    if (degrees > 180.0) degrees -= 360.0;
    return degrees;
}

// Builds a triangle that points at the centre: one corner at radius 10, two at radius 30, each 12
// degrees to one side. For centre 50, 50 and angle 0 the corners are 60, 50 and 79, 56 and 79, 44.
std::array<POINT, 3> NeedleCorners(int a, int b, double degrees)
{
    const double t = degrees * kRadiansPerDegree, side = 12.0 * kRadiansPerDegree;
    auto at = [&](double r, double angle) {
        return POINT {a + int(r * std::cos(angle)), b - int(r * std::sin(angle))};
    };
    return {at(10, t), at(30, t - side), at(30, t + side)};
}

BEGIN_MESSAGE_MAP(CDlgViewAngle, CDialog)
    ON_EN_CHANGE(kHorizontalEdit, OnHorizontalChange)
    ON_EN_CHANGE(kVerticalEdit, OnVerticalChange)
    ON_EN_KILLFOCUS(kHorizontalEdit, OnHorizontalKillFocus)
    ON_EN_KILLFOCUS(kVerticalEdit, OnVerticalKillFocus)
    ON_BN_CLICKED(4201, OnQuarterTurn)
    ON_BN_CLICKED(4301, OnIsometric)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgViewAngle::CDlgViewAngle(CDlgPartDirection* pOwner) : CDialog(kTemplate, nullptr), m_pOwner(pOwner) {}

BOOL CDlgViewAngle::Create(CWnd* pParent)
{
    return CDialog::Create(kTemplate, pParent);
}

void CDlgViewAngle::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kHorizontalEdit, m_horizontal);
    DDX_Control(pDX, kVerticalEdit, m_vertical);
    DDX_Control(pDX, kHorizontalDial, m_horizontalDial);
    DDX_Control(pDX, kVerticalDial, m_verticalDial);
    DDX_Control(pDX, 4301, m_isometric);
    for (int id : {kHorizontalEdit, kVerticalEdit}) DDV_HoldsNumber(pDX, id);
}

BOOL CDlgViewAngle::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceBesideOwner();
    // The limit applies to typing only; SetAngle can still write longer texts, such as the twelve
    // decimals of the quarter turn.
    m_horizontal.LimitText(8);
    m_vertical.LimitText(8);
    m_horizontalPicture.LoadBitmap(10842);
    m_verticalPicture.LoadBitmap(10844);
    // The two places are in dialog units until here. DragOnDial compares them with client pixels,
    // so they must be converted exactly once.
    MapDialogRect(&m_horizontalPlace);
    MapDialogRect(&m_verticalPlace);
    // Comes after the pictures are loaded, because SetAngle draws them into the dials.
    UpdateFromCamera();
    return FALSE;
}

// Puts the panel to the right of the owner, or to its left if it would pass the work area. With
// the owner from 900 to 1700, a width of 300 and an edge at 1920, 2000 is too far and the panel
// starts at 600.
void CDlgViewAngle::PlaceBesideOwner()
{
    if (!m_pOwner || !m_pOwner->m_hWnd) return;
    RECT owner {}, panel {}, desktop {};
    m_pOwner->GetWindowRect(&owner);
    GetWindowRect(&panel);
    const int width = panel.right - panel.left;
    int left = owner.right;
    if (AfxGetWorkAreaNearWindow(m_pOwner, &desktop) && left + width > desktop.right) left = owner.left - width;
    SetWindowPos(nullptr, left, owner.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgViewAngle::UpdateFromCamera()
{
    double distance = 0;
    m_camera.GetViewAngles(m_dHorizontal, m_dVertical, distance);
    SetAngle(true, m_dHorizontal);
    SetAngle(false, m_dVertical);
}

void CDlgViewAngle::SetAngle(bool horizontal, double degrees, const char* format)
{
    (horizontal ? m_dHorizontal : m_dVertical) = degrees;
    // SetWindowText raises EN_CHANGE at once, and Typed ignores it while the flag is set. The
    // earlier value is put back instead of 0, so a caller that already holds the flag keeps it.
    const int guard = m_bApplying;
    m_bApplying = 1;
    (horizontal ? m_horizontal : m_vertical).SetWindowText(AngleText(degrees, format).c_str());
    m_bApplying = guard;
    // The dial with its needle, the picture centred in the control.
    CStatic& dial = horizontal ? m_horizontalDial : m_verticalDial;
    CBitmap& picture = horizontal ? m_horizontalPicture : m_verticalPicture;
    RECT client {};
    dial.GetClientRect(&client);
    // At least one pixel each way, so that a bitmap can be created even for an empty control.
    const int width = std::max(1, int(client.right)), height = std::max(1, int(client.bottom));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap shown;
    shown.CreateBitmap(width, height, 1, 32, nullptr);
    CBitmap* old = memory.SelectObject(&shown);
    memory.FillSolidRect(0, 0, width, height, kPanelFace);
    BITMAP info {};
    // If the picture isn't loaded, the dial shows just the plain face and the needle.
    if (picture.GetBitmap(&info)) {
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* oldSource = source.SelectObject(&picture);
        memory.BitBlt((width - info.bmWidth) / 2, (height - info.bmHeight) / 2, info.bmWidth, info.bmHeight, &source, 0,
                      0, SRCCOPY);
        source.SelectObject(oldSource);
    }
    const std::array<POINT, 3> needle = NeedleCorners(width / 2, height / 2, degrees);
    CGdiObject* oldBrush = memory.SelectStockObject(BLACK_BRUSH);
    CGdiObject* oldPen = memory.SelectStockObject(BLACK_PEN);
    memory.Polygon(needle.data(), 3);
    memory.SelectObject(oldPen);
    memory.SelectObject(oldBrush);
    // The bitmap has to be deselected from the memory context before the control is given it.
    memory.SelectObject(old);
    dial.SetBitmap(&shown);
}

// Without an owner or an embedded view nothing is drawn, but m_camera keeps the new angles.
void CDlgViewAngle::ApplyCamera()
{
    CModelerView* pView = m_pOwner ? m_pOwner->EmbeddedView() : nullptr;
    if (!pView) return;
    pView->SetCamera(m_camera);
    pView->Redraw();
}

// Applies the angle on each keystroke without rewriting the edit, so the user's text and caret
// stay untouched: 350 remains visible while the camera gets -10.
void CDlgViewAngle::Typed(bool horizontal)
{
    if (m_bApplying) return;
    (horizontal ? m_dHorizontal : m_dVertical) = TypedViewAngle(ReadDoubleOf(horizontal ? &m_horizontal : &m_vertical));
    m_bApplying = 1;
    horizontal ? OnHorizontalKillFocus() : OnVerticalKillFocus();
    m_bApplying = 0;
}

void CDlgViewAngle::OnHorizontalChange()
{
    Typed(true);
}

void CDlgViewAngle::OnVerticalChange()
{
    Typed(false);
}

// Reads the camera's angles first and replaces just the horizontal one, so the vertical angle and
// distance survive. The other input paths call it directly to apply m_dHorizontal.
void CDlgViewAngle::OnHorizontalKillFocus()
{
    double h = 0, v = 0, distance = 0;
    m_camera.GetViewAngles(h, v, distance);
    m_camera.SetViewAngles(m_dHorizontal, v, distance);
    ApplyCamera();
}

void CDlgViewAngle::OnVerticalKillFocus()
{
    double h = 0, v = 0, distance = 0;
    m_camera.GetViewAngles(h, v, distance);
    m_camera.SetViewAngles(h, m_dVertical, distance);
    ApplyCamera();
}

// Starts from the edit's text, not from the member. Isometric mode therefore writes twelve
// decimals, so that repeated turns don't build up rounding from the displayed text. The button
// also works while the edits are locked.
void CDlgViewAngle::OnQuarterTurn()
{
    SetAngle(true, QuarterTurnedAngle(ReadDoubleOf(&m_horizontal)), m_bIsometric ? "%.12f" : nullptr);
    OnHorizontalKillFocus();
}

// Switching on locks the edits and applies both fixed angles in one step, keeping the distance.
// Switching off only unlocks the edits; the angles stay.
void CDlgViewAngle::OnIsometric()
{
    m_bIsometric = !m_bIsometric;
    m_isometric.SetCheck(m_bIsometric ? BST_CHECKED : BST_UNCHECKED);
    m_horizontal.EnableWindow(!m_bIsometric);
    m_vertical.EnableWindow(!m_bIsometric);
    if (!m_bIsometric) return;
    SetAngle(true, kIsometricHorizontal, "%.1f");
    SetAngle(false, kIsometricVertical, "%.5f");
    double h = 0, v = 0, distance = 0;
    m_camera.GetViewAngles(h, v, distance);
    m_camera.SetViewAngles(m_dHorizontal, m_dVertical, distance);
    ApplyCamera();
}

// Finds the dial under the point and turns its needle towards it. The right and bottom edges are
// outside, points off both dials do nothing, and isometric mode ignores dragging.
void CDlgViewAngle::DragOnDial(POINT point)
{
    if (m_bIsometric) return;
    for (bool horizontal : {true, false}) {
        const RECT& place = horizontal ? m_horizontalPlace : m_verticalPlace;
        if (point.x < place.left || point.x >= place.right || point.y < place.top || point.y >= place.bottom) continue;
        const POINT centre {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        // SetAngle must run first, because the handler called next takes the angle from the member
        // it sets.
        SetAngle(horizontal, DialAngle(centre, point));
        horizontal ? OnHorizontalKillFocus() : OnVerticalKillFocus();
        return;
    }
}

BOOL CDlgViewAngle::PreTranslateMessage(MSG* pMsg)
{
    // The dials are child windows: a drag over them is read in the panel's client pixels.
    if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & MK_LBUTTON)) {
        CWnd* pTarget = CWnd::FromHandle(pMsg->hwnd);
        // Accepts moves over the panel itself or a direct child. A child's message carries the
        // child's own client coordinates, so they are converted through screen coordinates before
        // the dials are compared.
        if (pTarget == this || (pTarget && pTarget->GetParent() == this)) {
            POINT point {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
            if (pTarget != this) {
                pTarget->ClientToScreen(&point);
                ScreenToClient(&point);
            }
            DragOnDial(point);
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgViewAngle::OnDestroy()
{
    // The owner drops its pointer to this panel while the window is going away, so it doesn't use
    // the panel afterwards.
    if (m_pOwner) m_pOwner->ForgetViewAngle(this);
    CDialog::OnDestroy();
}
