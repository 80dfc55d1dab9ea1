/*
 * Changes an existing dimension through a working copy. A click at step 0 finds the dimension and
 * TakeDimension copies it twice: m_original stays as picked, m_dimension is changed. At step 1
 * Place recomputes the working copy from the cursor, taking its reference directions from
 * m_original, so repeated calls do not build on each other's changes of side. NextStep then checks
 * the measure and opens the panel, and only on OK does Execute write the working copy over the
 * picked dimension.
 */
#include "EditDimensionCommand.h"

#include "framework/CommandHost.h"
#include "DimensionGeometry.h"
#include "Lib/DisplayList.h"
#include "panels/DlgDimension35065.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"

#include <cmath>
#include <numbers>

using namespace DimensionGeometry;

namespace {

constexpr int kPointKind = 10;
constexpr int kNoteKind = 16;
constexpr int kPlacingStep = 1;

CCoord Of(const CVector& v) { return CCoord(v.x, v.y, v.z); }

// The dimension line on the cursor's side: the offset direction reversed when the cursor lies nearer the middle.
CCoord CursorSide(const CCoord& meet, const CCoord& middle, CCoord across, double offset)
{
    // Take the middle at (0, 0, 0), across (0, 1, 0) and offset 5. A cursor at (2, -5, 0) is about
    // 10.2 from the anchor (0, 5, 0) but 5.4 from the middle, so across becomes (0, -1, 0).
    const CCoord anchor = Add(middle, Mul(across, offset));
    return Length(Sub(meet, anchor)) > Length(Sub(meet, middle)) ? Mul(across, -1.0) : across;
}

}  // namespace

CEditDimensionCommand::CEditDimensionCommand(int id) : CDimensionCommand(id, 2, 0, kPlacingStep) {}

int CEditDimensionCommand::OnCommand()
{
    m_bReverseDirection = m_bReverseNormal = 0;
    return CDimensionCommand::OnCommand();
}

int CEditDimensionCommand::OnDocumentChanged(int)
{
    for (CPickArgument& record : m_args) record.SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

void CEditDimensionCommand::TakeDimension(CDimension3D* picked)
{
    m_pPicked = picked;
    m_original.Copy(*picked);
    m_dimension.Copy(*picked);
}

int CEditDimensionCommand::OnLButtonDown(int x, int y)
{
    const int result = CDimensionCommand::OnLButtonDown(x, y);
    // Past step 0 the click belongs to the base's placing; the search for a dimension below would
    // replace the working copy in the middle of an edit.
    if (m_nStep >= 1) return result;
    CDisplayList* list = m_pDoc ? GetCommandDocument()->GetDisplayList() : nullptr;
    CId hit;
    if (!list || !m_pView || !list->PickAnnotationAt(x, y, GetCommandView()->GetViewport(), hit)) return 0;
    auto* picked = dynamic_cast<CDimension3D*>(list->FindAnnotation(hit.model));
    if (!picked) return 0;
    TakeDimension(picked);
    return 1;
}

void CEditDimensionCommand::NextStep(unsigned code)
{
    int step = FindArgumentFor(code);
    CDimension3D& d = m_dimension;
    // A note has no placing step here: picking one goes straight to the panel, and cancelling the
    // panel returns to step 0, not to step 1.
    if (step == 1 && d.m_nKind == kNoteKind) step = 2;
    if (step >= 2 && d.m_nKind >= 1 && d.m_nKind <= 4) {
        // The measure tested is the one Place sets to zero when the view ray misses the plane: the
        // offset for kinds 2 and 4, the value for kinds 1 and 3. A zero measure sends the user
        // back to placing before the panel can open.
        const double given = d.m_nKind == 2 || d.m_nKind == 4 ? d.m_dOffset : d.m_dValue;
        if (std::fabs(given) <= dbEps) {
            MessageBeep(1);
            step = 1;
        }
    }
    if (step >= 2) {
        ShowPrompt(20843);
        CDlgDimension35065 panel;
        if (panel.DoModalWith(d, m_bReverseDirection, m_bReverseNormal) == IDOK) {
            Execute();
            ResetArguments();
            step = 0;
        } else if (d.m_nKind == kNoteKind) {
            ResetArguments();
            step = 0;
        } else {
            step = 1;
        }
    }
    m_nStep = step;
    if (step == 1) EnterStep(1, 20852);
    else EnterStep(0, 20892);
}

bool CEditDimensionCommand::Place(const CCoord& cursor, const CCoord& direction)
{
    CDimension3D& d = m_dimension;
    const CCoord normal = Of(d.m_vecNormal);
    CCoord meet;
    const bool met = RayMeetsPlane(cursor, direction, d.m_ptOrigin, normal, meet);
    switch (d.m_nKind) {
    case 1: {
        // The comma stores the zero first and then returns false; NextStep relies on that zero to
        // refuse the click.
        if (!met) return d.m_dValue = 0.0, false;
        d.m_dValue = Length(Sub(d.m_ptSecond, d.m_ptFirst));
        if (d.m_dValue <= dbEps) return false;
        double v[3], a[3], b[3];
        Put(meet, v), Put(d.m_ptFirst, a), Put(d.m_ptSecond, b);
        d.m_dOffset = clDistLine(v, a, b);
        const CCoord middle = Mul(Add(d.m_ptFirst, d.m_ptSecond), 0.5);
        // The side is chosen from the direction as picked. Starting from d.m_vecDirection, which
        // the last call may have reversed, would make the dimension jump from side to side.
        const CCoord across = CursorSide(meet, middle, Of(m_original.m_vecDirection), d.m_dOffset);
        d.m_vecDirection = CVector(across);
        d.m_ptOrigin = d.m_ptText = d.m_text.position = Add(middle, Mul(across, d.m_dOffset));
        return true;
    }
    case 2: {
        if (!met) return d.m_dOffset = 0.0, false;
        const CCoord vertex = d.m_ptOrigin;
        const double r = Length(Sub(meet, vertex));
        d.m_dOffset = r;
        if (r <= dbEps) return false;
        CCoord toText = Unit(Of(m_original.m_vecDirection));
        // A cursor more than 90 degrees from the picked text direction mirrors both legs through
        // the vertex. With text direction (0, 1, 0), a leg along (1, 0, 0) and the cursor 3 below
        // the vertex, the sign is -1, the leg ends at (-3, 0, 0) from the vertex and the text lies
        // at (0, -3, 0).
        const double sign = Angle(toText, Unit(Sub(meet, vertex))) > std::numbers::pi / 2 ? -1.0 : 1.0;
        // The legs as picked, on the cursor's side of the vertex, their ends at the new radius.
        const CCoord u1 = Unit(Sub(m_original.m_ptFirst, vertex)), u2 = Unit(Sub(m_original.m_ptSecond, vertex));
        d.m_ptFirst = Add(vertex, Mul(u1, r * sign));
        d.m_ptSecond = Add(vertex, Mul(u2, r * sign));
        toText = Mul(toText, sign);
        d.m_vecDirection = CVector(toText);
        d.m_ptText = d.m_text.position = Add(vertex, Mul(toText, r));
        return true;
    }
    case 3: {
        if (!met) return d.m_dValue = 0.0, false;
        // Taken back from the original, because an earlier miss may have left zero in the working
        // copy.
        d.m_dValue = m_original.m_dValue;
        double v[3], a[3], b[3];
        Put(meet, v), Put(d.m_ptFirst, a), Put(d.m_ptSecond, b);
        d.m_dOffset = clDistLine(v, a, b);
        CCoord across = Of(m_original.m_vecDirection);
        if (Angle(across, Unit(Sub(meet, d.m_ptOrigin))) >= std::numbers::pi / 2) across = Mul(across, -1.0);
        d.m_vecDirection = CVector(across);
        d.m_ptText = d.m_text.position = Add(d.m_ptOrigin, Mul(across, d.m_dOffset));
        return true;
    }
    case 4: {
        if (!met) return d.m_dOffset = 0.0, false;
        double p[3], a[3], b[3], q[3] = {};
        Put(meet, p), Put(d.m_ptOrigin, a), Put(d.m_ptFirst, b);
        clProjLine(p, a, b, q);
        const CCoord foot = Get(q);
        d.m_dOffset = Length(Sub(foot, d.m_ptFirst));
        if (d.m_dOffset <= dbEps) return false;
        d.m_ptSecond = foot;
        const bool inward = Angle(Sub(foot, d.m_ptFirst), Of(m_original.m_vecDirection)) > std::numbers::pi / 2;
        // Inward, the line stops at the origin point. With the origin at (0, 0, 0), the first
        // point at (10, 0, 0), value 10 and picked direction (1, 0, 0), a foot at (-4, 0, 0) gives
        // offset 14, which is cut to 10, and the text goes to (5, 0, 0). Outward there is no
        // limit: a foot at (14, 0, 0) gives offset 4 and text at (12, 0, 0).
        if (inward && d.m_dOffset > d.m_dValue) {
            d.m_dOffset = d.m_dValue;
            d.m_ptSecond = d.m_ptOrigin;
        }
        d.m_ptText = d.m_text.position = Mul(Add(d.m_ptFirst, d.m_ptSecond), 0.5);
        return true;
    }
    default: return false;
    }
}

int CEditDimensionCommand::Execute()
{
    if (!m_pPicked || !m_pDoc) return 0;
    CDimension3D& d = m_dimension;
    // Direction and normal turn together, which keeps their cross product. With both flags set the
    // normal is negated twice and ends as it was, so only the direction changes.
    if (m_bReverseDirection) {
        d.m_vecTextDirection = CVector(Mul(Of(d.m_vecTextDirection), -1.0));
        d.m_vecTextNormal = CVector(Mul(Of(d.m_vecTextNormal), -1.0));
    }
    if (m_bReverseNormal) d.m_vecTextNormal = CVector(Mul(Of(d.m_vecTextNormal), -1.0));
    // Overwrites the picked dimension itself; the base's Execute is not called, as it would add a
    // second one.
    m_pPicked->Copy(d);
    GetCommandDocument()->SetModifiedFlag(TRUE);
    GetCommandDocument()->UpdateAllViews(nullptr, 0, nullptr);
    return 1;
}
