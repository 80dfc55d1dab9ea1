#include "DlgPartDirection.h"

#include "Lib/Attribute.h"
#include "Lib/DisplayList.h"
#include "DlgViewAngle.h"
#include "Lib/Element.h"
#include "FrameWnd.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Menu.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "Lib/PrimitivePolyline.h"
#include "Screens.h"
#include "Lib/Shell.h"
#include "stone/StoneAttr.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"
#include "TemporaryModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVariantText = 4001, kVariantLabel = 4002, kNextVariant = 4202, kPreviousVariant = 4203;
constexpr int kViewAnglePanel = 4201;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kMarkHalfLength = 0.0001;

const CColor kChosen(1.0f, 0.0f, 1.0f, 1.0f);
const CColor kOther(0.0f, 1.0f, 1.0f, 1.0f);

CString SelectFrameText(int frame)
{
    return FormatString("#F{FID[%d]} $selfrm $pop;", frame);
}

// The window is the dialog or lies inside it.
bool IsWithin(const CWnd* pWindow, const CWnd* pDialog)
{
    for (; pWindow; pWindow = pWindow->GetParent())
        if (pWindow == pDialog) return true;
    return false;
}

// The point lies inside the closed outline or within reach of its edges (pixels).
bool IsOnArrow(const std::vector<POINT>& outline, POINT at, int reach)
{
    if (outline.empty()) return false;
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const double xi = outline[i].x, yi = outline[i].y, xj = outline[j].x, yj = outline[j].y;
        if ((yi > at.y) != (yj > at.y) && at.x < (xj - xi) * (at.y - yi) / (yj - yi) + xi) inside = !inside;
        const double dx = xj - xi, dy = yj - yi, length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((at.x - xi) * dx + (at.y - yi) * dy) / length, 0.0, 1.0) : 0.0;
        if (std::hypot(at.x - (xi + t * dx), at.y - (yi + t * dy)) <= reach) return true;
    }
    return inside;
}

bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// The message's point in the client pixels of the window.
POINT PointIn(const CWnd& window, const MSG& msg)
{
    POINT point {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    CWnd* pTarget = CWnd::FromHandle(msg.hwnd);
    if (pTarget && pTarget != &window) {
        pTarget->ClientToScreen(&point);
        window.ScreenToClient(&point);
    }
    return point;
}

}  // namespace

std::array<double, 3> SideMarkPoint(const double box[6], int side)
{
    const double dx = box[3] - box[0], dy = box[4] - box[1];
    const double cx = (box[0] + box[3]) / 2, cy = (box[1] + box[4]) / 2;
    switch (side) {
    case 0: return {cx, cy - 0.6 * dy, box[2]};
    case 1: return {cx - 0.6 * dx, cy, box[2]};
    case 2: return {cx, cy + 0.6 * dy, box[2]};
    default: return {cx + 0.6 * dx, cy, box[2]};
    }
}

std::array<std::array<double, 3>, 8> SideMarkArrow(const std::array<double, 3>& tip, double s, int side)
{
    // The arrow of side 0, pointing +Y, as offsets (along, across); the others turned a quarter each.
    static const double kShape[8][2] = {{0, 0},  {2, -2}, {1, -2},  {1, -4},
                                        {-1, -4}, {-1, -2}, {-2, -2}, {0, 0}};
    std::array<std::array<double, 3>, 8> points {};
    for (int i = 0; i < 8; ++i) {
        const double u = kShape[i][0] * s, v = kShape[i][1] * s;
        double x = u, y = v;
        switch (side) {
        case 1: x = v, y = -u; break;    // pointing +X
        case 2: x = -u, y = -v; break;   // pointing -Y
        case 3: x = -v, y = u; break;    // pointing -X
        default: break;
        }
        points[std::size_t(i)] = {tip[0] + x, tip[1] + y, tip[2]};
    }
    return points;
}

CString FullWidthText(const CString& text)
{
    std::string wide;
    for (unsigned char c : std::string(text.c_str())) {
        if (c == ' ') {
            wide += "\u3000";
        } else if (c > 0x20 && c < 0x7F) {
            const unsigned code = 0xFF01 + (c - 0x21);
            wide += char(0xE0 | (code >> 12));
            wide += char(0x80 | ((code >> 6) & 0x3F));
            wide += char(0x80 | (code & 0x3F));
        } else {
            wide += char(c);
        }
    }
    return CString(wide.c_str());
}

BEGIN_MESSAGE_MAP(CDlgPartDirection, CDialog)
    ON_COMMAND(kViewAnglePanel, OnViewAngle)
    ON_COMMAND(kNextVariant, OnNextVariant)
    ON_COMMAND(kPreviousVariant, OnPreviousVariant)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgPartDirection::CDlgPartDirection(CWnd* pParent) : CDialog(kTemplate, pParent) {}

CDlgPartDirection::~CDlgPartDirection() = default;

BOOL CDlgPartDirection::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    MapDialogRect(&m_viewPlace);
    if (m_pView) {
        // Its mouse input comes from the dialog.
        m_pHome = EmbedView(*m_pView, *this, m_viewPlace);
        MakeMarks();
        if (m_nShown >= 0 && m_nShown < int(m_aVariants.size())) {
            m_pDocument->ExecuteCommand(SelectFrameText(m_aVariants[std::size_t(m_nShown)].frame), 1, 0);
            ShowVariant(m_nShown, true);
        }
        ColourArrows();
        CCamera camera = m_pView->GetCamera();
        camera.SetViewAngles(m_dHorizontal, m_dVertical, m_dDistance);
        m_pView->SetCamera(camera);
        m_pView->FitToModel();
        m_pView->Redraw();
    }
    const BOOL several = m_aVariants.size() >= 2;
    for (int id : {kVariantText, kVariantLabel, kNextVariant, kPreviousVariant})
        if (CWnd* pItem = GetDlgItem(id)) pItem->EnableWindow(several);
    WriteVariantText();
    return TRUE;
}

void CDlgPartDirection::MakeMarks()
{
    const int model = m_pDocument->GetKernelModel();
    std::vector<std::array<double, 6>> boxes;
    // Every mark's edge first: the arrows then go onto the edges the mirror holds at the end.
    for (Variant& variant : m_aVariants) {
        m_pDocument->ExecuteCommand(SelectFrameText(variant.frame), 1, 0);
        std::array<double, 6> box {};
        m_pDocument->QueryModelGeometry(CId(ELEM_BODY, model, variant.body, 0, 0), box.data(), 1);
        boxes.push_back(box);
        for (int side = 0; side < 4; ++side) {
            const std::array<double, 3> p = SideMarkPoint(box.data(), side);
            const double ex = side % 2 == 0 ? kMarkHalfLength : 0, ey = side % 2 == 0 ? 0 : kMarkHalfLength;
            m_pDocument->ExecuteCommand(FormatString("#c{Coord[%f,%f,%f]} #c{Coord[%f,%f,%f]} $me1;", p[0] - ex,
                                                     p[1] - ey, p[2], p[0] + ex, p[1] + ey, p[2]),
                                        1, 0);
            int loops = 0, edges = 0;
            rbBLoopNumber(variant.body, &loops);
            const int edge = rbBEdgeNumber(variant.body, &edges);
            dbErrCode = 0;
            variant.marks[std::size_t(side)] = CId(ELEM_EDGE, model, variant.body, edge, loops);
        }
    }
    CDisplayList* pList = m_pDocument->GetDisplayList();
    for (std::size_t i = 0; i < m_aVariants.size(); ++i) {
        Variant& variant = m_aVariants[i];
        const double* box = boxes[i].data();
        const double s = 0.1 * std::max(box[3] - box[0], box[4] - box[1]);
        for (int side = 0; side < 4; ++side) {
            auto arrow = std::make_unique<CPolyline>();
            for (const auto& p : SideMarkArrow(SideMarkPoint(box, side), s, side)) arrow->AddPoint(CCoord(p[0], p[1], p[2]));
            arrow->SetAttribute(CAttribute(side == m_nFront ? kChosen : kOther, 1, 1, 1));
            CPolyline* pArrow = arrow.get();
            if (pList && pList->AddTemporaryPrimitive(kTempOnElement, pArrow, variant.marks[std::size_t(side)])) {
                arrow.release();
                variant.arrows[std::size_t(side)] = pArrow;
            }
        }
        ShowVariant(int(i), false);
    }
}

void CDlgPartDirection::ShowVariant(int index, bool shown)
{
    CDisplayList* pList = m_pDocument ? m_pDocument->GetDisplayList() : nullptr;
    if (!pList || index < 0 || index >= int(m_aVariants.size())) return;
    if (CElement* pBody = pList->FindElement(ELEM_BODY, m_aVariants[std::size_t(index)].body, 0))
        pBody->SetVisible(shown ? 1 : 0, 1);
}

void CDlgPartDirection::ColourArrows()
{
    if (m_nShown < 0 || m_nShown >= int(m_aVariants.size())) return;
    for (int side = 0; side < 4; ++side)
        if (CPolyline* pArrow = m_aVariants[std::size_t(m_nShown)].arrows[std::size_t(side)])
            pArrow->SetAttribute(CAttribute(side == m_nFront ? kChosen : kOther, 1, 1, 1));
}

void CDlgPartDirection::WriteVariantText()
{
    if (m_aVariants.size() < 2) return;
    SetDlgItemText(kVariantText,
                   FullWidthText(FormatString("向きの異なる複数の部材があります（%d／%d）", m_nShown + 1,
                                              int(m_aVariants.size())))
                       .c_str());
}

BOOL CDlgPartDirection::PickMark(POINT point)
{
    if (!m_pView || m_nShown < 0 || m_nShown >= int(m_aVariants.size())) return FALSE;
    const int reach = std::max(1, (g_cSystemSettings.m_nPickPixel >> 1) / 2);
    const POINT at {point.x - m_viewPlace.left, point.y - m_viewPlace.top};
    const Variant& shown = m_aVariants[std::size_t(m_nShown)];
    for (int side = 0; side < 4; ++side) {
        const CPolyline* pArrow = shown.arrows[std::size_t(side)];
        if (!pArrow) continue;
        std::vector<POINT> outline;
        for (int i = 0; i < pArrow->GetCount(); ++i) {
            const CPoint p = m_pView->GetViewport()->ModelToScreen(pArrow->GetPoint(i));
            outline.push_back({p.x, p.y});
        }
        if (!IsOnArrow(outline, at, reach)) continue;
        m_nFront = side;
        ColourArrows();
        m_pView->Redraw();
        return TRUE;
    }
    return FALSE;
}

BOOL CDlgPartDirection::PreTranslateMessage(MSG* pMsg)
{
    if (!m_pView || !IsMouseMessage(pMsg->message)) return CDialog::PreTranslateMessage(pMsg);
    CWnd* pTarget = CWnd::FromHandle(pMsg->hwnd);
    if (!IsWithin(pTarget, this))
        return CDialog::PreTranslateMessage(pMsg);
    const POINT point = PointIn(*this, *pMsg);
    if (point.x < m_viewPlace.left || point.x >= m_viewPlace.right || point.y < m_viewPlace.top ||
        point.y >= m_viewPlace.bottom)
        return CDialog::PreTranslateMessage(pMsg);
    const LPARAM inView = MAKELPARAM(point.x - m_viewPlace.left, point.y - m_viewPlace.top);
    switch (pMsg->message) {
    case WM_LBUTTONUP:
        // A click picks an arrow, whether the view turns or not.
        PickMark(point);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return TRUE;
    case WM_RBUTTONUP:
        if (!m_pView->IsDraggingCamera()) {
            m_pView->SendMessage(WM_RBUTTONUP, pMsg->wParam, inView);
            CMenu menu;
            if (CMenu* popup = menu.LoadMenu(kMenu) ? menu.GetSubMenu(0) : nullptr) {
                const bool panelShown = m_pViewAngle && m_pViewAngle->m_hWnd && m_pViewAngle->IsWindowVisible();
                popup->CheckMenuItem(kViewAnglePanel, MF_BYCOMMAND | (panelShown ? MF_CHECKED : MF_UNCHECKED));
                const BOOL several = m_aVariants.size() >= 2;
                popup->EnableMenuItem(kNextVariant, several ? MF_ENABLED : MF_GRAYED);
                popup->EnableMenuItem(kPreviousVariant, several ? MF_ENABLED : MF_GRAYED);
                POINT at {};
                GetCursorPos(&at);
                popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
            }
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        // A move with no button held turns nothing; the command behind the dialog does not hear it.
        if (!(pMsg->wParam & (MK_RBUTTON | MK_MBUTTON))) return TRUE;
        break;
    default: break;
    }
    if (m_pViewAngle && m_pViewAngle->m_bIsometric) return CDialog::PreTranslateMessage(pMsg);
    m_pView->SendMessage(pMsg->message, pMsg->wParam, inView);
    if (m_pViewAngle && m_pViewAngle->m_hWnd) {
        m_pViewAngle->m_camera = m_pView->GetCamera();
        m_pViewAngle->UpdateFromCamera();
    }
    return TRUE;
}

void CDlgPartDirection::StepVariant(int step)
{
    const int n = int(m_aVariants.size());
    if (n < 2) return;
    ShowVariant(m_nShown, false);
    m_nShown = (m_nShown + step + n) % n;
    ShowVariant(m_nShown, true);
    ColourArrows();
    m_pDocument->RedrawViews();
    WriteVariantText();
}

void CDlgPartDirection::OnNextVariant()
{
    StepVariant(1);
}

void CDlgPartDirection::OnPreviousVariant()
{
    StepVariant(-1);
}

void CDlgPartDirection::OnViewAngle()
{
    if (m_pViewAngle && m_pViewAngle->m_hWnd) {
        if (m_pViewAngle->IsWindowVisible()) {
            m_pViewAngle->ShowWindow(SW_HIDE);
        } else {
            m_pViewAngle->PlaceBesideOwner();
            m_pViewAngle->ShowWindow(SW_SHOW);
            m_pViewAngle->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        return;
    }
    m_pViewAngle = std::make_unique<CDlgViewAngle>(this);
    if (m_pView) m_pViewAngle->m_camera = m_pView->GetCamera();
    if (!m_pViewAngle->Create(this)) {
        m_pViewAngle.reset();
        return;
    }
    m_pViewAngle->ShowWindow(SW_SHOW);
}

void CDlgPartDirection::ForgetViewAngle(CDlgViewAngle* pPanel)
{
    if (m_pViewAngle.get() == pPanel) m_pViewAngle->m_pOwner = nullptr;
}

void CDlgPartDirection::OnOK()
{
    if (m_pRow) {
        double h = 0, v = 0, distance = 0;
        if (m_pView) m_pView->GetCamera().GetViewAngles(h, v, distance);
        CStoneAttr* pVariant = m_pRow;
        if (m_nShown >= 1 && m_nShown - 1 < int(m_pRow->m_aChildren.size()))
            pVariant = m_pRow->m_aChildren[std::size_t(m_nShown - 1)].get();
        m_pRow->m_pLeftPart = pVariant == m_pRow ? nullptr : pVariant;
        for (CStoneAttr* pTarget : {pVariant, m_pRow}) {
            pTarget->m_bDetailSet = 1;
            pTarget->m_dDetailValue1 = h;
            pTarget->m_dDetailValue2 = v;
            pTarget->m_dDetailValue3 = distance;
            pTarget->m_nDetailValue1 = m_nFront;
        }
    }
    CDialog::OnOK();
}

void CDlgPartDirection::OnDestroy()
{
    if (m_pView) ReleaseView(*m_pView, m_pHome, m_pFrame);
    if (m_pViewAngle) {
        if (m_pViewAngle->m_hWnd) m_pViewAngle->DestroyWindow();
        m_pViewAngle.reset();
    }
    CDialog::OnDestroy();
}

INT_PTR EditPartDirection(CStoneAttr& row, CModelerDoc* pDocument, CModelerView* pView, CWnd* pParent)
{
    if (!pDocument || !pView || row.m_aShells.empty()) return 0;
    const int project = pDocument->GetKernelModel();
    std::vector<CId> shells;
    std::vector<CStoneFrame> placements;
    for (const CShell* pShell : row.m_aShells) {
        if (!pShell) continue;
        CId id;
        pShell->GetId(id);
        CStoneFrame placement;
        GetShellStoneFrame(id.body, id.entity, placement, 1);
        shells.push_back(id);
        placements.push_back(placement);
    }
    if (shells.empty()) return 0;
    CTemporaryModel model;
    if (!model.m_pView) return 0;
    CDlgPartDirection dialog(pParent);
    dialog.m_pDocument = model.m_pDocument;
    dialog.m_pView = model.m_pView;
    dialog.m_pFrame = model.m_pFrame;
    dialog.m_pRow = &row;
    for (std::size_t i = 0; i < shells.size(); ++i) {
        const CStoneFrame& f = placements[i];
        model.m_pDocument->ExecuteCommand(
            FormatString("#S{SH[%d,%d,%d]} $import8 ", project, shells[i].body, shells[i].entity) +
                FormatString("#h{Plane[[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f],[%.16f,%.16f,%.16f]]} $deffrm3 $dup",
                             f.origin[0], f.origin[1], f.origin[2], f.normal[0], f.normal[1], f.normal[2],
                             f.xDirection[0], f.xDirection[1], f.xDirection[2]) +
                "#F{FID[1]} $posbd1 $pop $selfrm $pop;",
            1, 0);
        CDlgPartDirection::Variant variant;
        variant.frame = rbFCurrent();
        rbFBody(variant.frame, &variant.body);
        model.m_pDocument->ExecuteCommand(SelectFrameText(1), 1, 0);
        dialog.m_aVariants.push_back(variant);
        if (i >= 1 && i - 1 < row.m_aChildren.size() && row.m_pLeftPart == row.m_aChildren[i - 1].get())
            dialog.m_nShown = int(i);
    }
    const CStoneAttr& start = row.m_pLeftPart ? *row.m_pLeftPart : row;
    if (start.m_bDetailSet == 1) {
        dialog.m_dHorizontal = start.m_dDetailValue1;
        dialog.m_dVertical = start.m_dDetailValue2;
        dialog.m_dDistance = start.m_dDetailValue3;
    } else {
        pView->GetCamera().GetViewAngles(dialog.m_dHorizontal, dialog.m_dVertical, dialog.m_dDistance);
        const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
        dialog.m_dHorizontal -= clGetAngle(x, placements[std::size_t(dialog.m_nShown)].xDirection, z) * kDegreesPerRadian;
        dbErrCode = 0;
    }
    dialog.m_nFront = start.m_nDetailValue1;
    model.MakeCurrent();
    const INT_PTR result = dialog.DoModal();
    model.Close(pView);
    return result;
}
