/*
 * Places picked bodies or shells by carrying a source plane onto a destination plane, with a turn
 * about the destination normal and an offset along it. The arguments follow the steps: elements,
 * source, destination, angle, offset. NextStep turns the plane picks into m_source and
 * m_destination in model coordinates; the preview moves copies of m_outlines, and Execute sends
 * the kernel text after the last argument. Panel and cursor both write m_dAngle and m_dOffset, and
 * the typed flags stop the cursor.
 */
#include "PositionByPlanesCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"

#include <cmath>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kEdgeKind = 0x10000006;
constexpr int kFaceShapes = 6;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr double kRadian = 0.017453292519943295;
constexpr double kDegree = 57.29577951308232;

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool IsZero(const double v[3])
{
    return std::fabs(v[0]) <= dbEps && std::fabs(v[1]) <= dbEps && std::fabs(v[2]) <= dbEps;
}

void Negate(double v[3])
{
    for (int i = 0; i < 3; ++i) v[i] = -v[i];
}

void Copy(const double from[3], double to[3])
{
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}

// The current work frame's matrices: frame to model, model to frame.
void FrameMatrices(dbMatrix toModel, dbMatrix toFrame)
{
    rbFMatrix(rbFCurrent(), toModel, toFrame);
}

CCoord ToCoord(const double p[3])
{
    return CCoord(p[0], p[1], p[2]);
}

}  // namespace

CPositionByPlanesCommand::CPositionByPlanesCommand(int id) : CModelCommand(id) {}

CPositionByPlanesCommand::~CPositionByPlanesCommand()
{
    ClosePanel();
}

CPickArgument* CPositionByPlanesCommand::GetArgument(int index)
{
    return index >= 0 && index < 5 ? &m_args[index] : nullptr;
}

int CPositionByPlanesCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(3, 2);
    // Step 0 has to be set before OnDocumentChanged, which branches on m_nStep; at step 1 or 2 it
    // would prepare the planes instead of the elements.
    m_nStep = 0;
    OnDocumentChanged(app ? app->GetPickMode() : 2);
    SetArgumentCount(5);
    ResetArguments();
    OpenPanel();
    ShowStepPrompt();
    return 1;
}

int CPositionByPlanesCommand::OnDocumentChanged(int mode)
{
    // At step 0 a new pick mode concerns the elements and resets everything. At step 1 or 2 it
    // concerns the planes, clears them with the angle and offset, and goes back to the source
    // plane. Later steps ignore it.
    if (m_nStep == 0) {
        m_args[0].SetKind(mode == 1 ? kBodyKind : kShellKind, 0, GetPickOption());
        for (int i : {3, 4}) m_args[i].SetKind(10, 0, 0);
        ResetArguments();
    } else if (m_nStep == 1 || m_nStep == 2) {
        for (int i : {1, 2}) {
            m_args[i].SetKind(mode == kEdgeMode ? kEdgeKind : kFaceKind, 0, 0);
            m_args[i].m_nShapeClassMask = mode == kEdgeMode ? 0 : kFaceShapes;
        }
        for (int i = 1; i < 5; ++i) m_args[i].Reset();
        m_nStep = 1;
    }
    return 1;
}

int CPositionByPlanesCommand::GetContextMenuRow()
{
    if (m_nStep > 0) return 5;
    return m_args[0].HasPicks() ? 24 : 22;
}

// m_bReverse and m_bEdgeMode are left alone, so those choices carry over to the next elements.
// Clearing the typed flags hands angle and offset back to the cursor.
void CPositionByPlanesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_element = CId();
    m_dAngle = 0.0;
    m_dOffset = 0.0;
    m_bAngleTyped = 0;
    m_bOffsetTyped = 0;
    for (CPickArgument& argument : m_args) argument.Reset();
    m_nStep = 0;
    if (m_pPanel) {
        m_pPanel->SetAngle(0.0);
        m_pPanel->SetDistance(0.0);
    }
}

void CPositionByPlanesCommand::OpenPanel()
{
    if (m_pPanel) {
        m_pPanel->ShowWindow(SW_SHOW);
        m_pPanel->SetFocus();
        return;
    }
    CWinApp* app = AfxGetApp();
    auto* panel = new CDlgPositionByPlanes;
    panel->m_nSide = m_bEdgeMode;
    panel->m_bReverse = m_bReverse;
    panel->m_dAngle = m_dAngle;
    panel->m_dDistance = m_dOffset;
    panel->m_pOwner = this;
    m_pPanel = panel;
    if (!panel->Create(app ? app->m_pMainWnd : nullptr)) {
        // A panel whose window was never made hears of no destruction.
        m_pPanel = nullptr;
        delete panel;
        return;
    }
    panel->ShowWindow(SW_SHOW);
}

void CPositionByPlanesCommand::ClosePanel()
{
    CDlgPositionByPlanes* panel = m_pPanel;
    if (!panel) return;
    m_pPanel = nullptr;
    // The window deletes its panel as it goes.
    panel->m_pOwner = nullptr;
    panel->DestroyWindow();
}

void CPositionByPlanesCommand::OnCancel()
{
    ClosePanel();
    CModelCommand::OnCancel();
}

// Fills plane from a loop or a circular edge. It is written only on success, so a false result
// leaves the caller's plane intact. Another kind of id returns true without touching it, so the
// candidate in PreviewDestination then stays equal to m_source.
bool CPositionByPlanesCommand::PlaneFromElement(const CId& id, bool reverse, PlacementPlane& plane)
{
    ModelCoordinates model;
    if (id.kind == kKindLoop) {
        PlacementPlane face;
        raLCenter(id.body, id.entity, face.origin);
        rbLNormal(id.body, id.entity, face.normal);
        if (ClearedKitFailure() || IsZero(face.normal)) return false;
        if (reverse) Negate(face.normal);
        // The x axis is the normal crossed with the first of Z, minus Y and X that is not parallel
        // to it. For normal (0,0,1) the product with Z is zero and (0,-1,0) gives (1,0,0); for
        // normal (1,0,0) Z already gives (0,-1,0).
        static const double kAxes[3][3] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}};
        for (const auto& axis : kAxes) {
            Cross(face.normal, axis, face.xAxis);
            if (!IsZero(face.xAxis)) break;
        }
        plane = face;
        return true;
    }
    if (id.kind != kKindEdge) return true;
    dbCurve curve{};
    dbCurve converted{};
    rbECurve(id.body, id.entity, &curve);
    // Stays null when cvIsArc gives neither 2 nor 1 or the conversion fails, and the method then
    // returns false. It points to curve or converted, so its data is copied before both are freed.
    const dbCurve* arc = nullptr;
    if (!ClearedKitFailure()) {
        const int form = cvIsArc(&curve);
        if (form == 2) {
            arc = &curve;
        } else if (form == 1) {
            converted.kind = 32;
            if (cvConvert(&curve, &converted)) arc = &converted;
        }
        ClearedKitFailure();
    }
    bool ok = false;
    if (arc && arc->data) {
        const auto* data = static_cast<const dbCvArc*>(arc->data);
        PlacementPlane circle;
        Copy(data->centre, circle.origin);
        Copy(data->normal, circle.normal);
        if (reverse) Negate(circle.normal);
        // The x axis runs from the centre to the arc's start: centre (10,0,0) and start (15,0,0)
        // give (5,0,0), then (1,0,0) as a unit vector.
        for (int i = 0; i < 3; ++i) circle.xAxis[i] = data->start[i] - data->centre[i];
        ok = !IsZero(circle.xAxis) && !IsZero(circle.normal);
        if (ok) {
            clUnitVector(circle.xAxis);
            plane = circle;
        }
    }
    cv_FreeCurve(&curve);
    if (converted.data) cv_FreeCurve(&converted);
    return ok;
}

// Keeps the edge curves of the picked shells for the preview. For bodies the list stays empty, so
// their preview shows just the two plane vectors.
void CPositionByPlanesCommand::TakeOutlines()
{
    m_outlines.clear();
    const CId first = m_args[0].GetPickedId(0);
    m_element = first;
    if (PicksBodies()) return;
    ModelCoordinates model;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) {
        const CId shell = m_args[0].GetPickedId(i);
        int count = 0;
        int* edges = rbShEdge(shell.body, shell.entity, &count);
        for (int k = 0; k < count && edges; ++k) {
            dbCurve curve{};
            if (rbECurve(shell.body, edges[k], &curve) && curve.data) {
                CPolyline outline;
                if (outline.SetFromCurve(&curve)) m_outlines.push_back(outline);
            }
            cv_FreeCurve(&curve);
        }
        if (edges) db_Free(edges);
        ClearedKitFailure();
    }
}

void CPositionByPlanesCommand::NextStep(unsigned code)
{
    // Comparing the old step with the new one computes each plane when its step is crossed, even
    // if several steps pass at once. Going from 3 to 4 recomputes nothing.
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1 && previous == 0) TakeOutlines();
    if (m_nStep >= 2 && previous < 2) {
        // The source normal is taken reversed because the move turns it onto the destination
        // normal, so two picked faces end up facing each other. With m_bReverse the second
        // negation restores the picked normal: (0,0,1) becomes (0,0,-1) and then (0,0,1) again.
        if (!PlaneFromElement(m_args[1].GetPickedId(0), true, m_source)) {
            MessageBeep(MB_ICONEXCLAMATION);
            m_nStep = 1;
        } else if (m_bReverse) {
            Negate(m_source.normal);
        }
    }
    if (m_nStep >= 3 && previous < 3 && !PlaneFromElement(m_args[2].GetPickedId(0), false, m_destination)) {
        MessageBeep(MB_ICONEXCLAMATION);
        m_nStep = 2;
    }
    if (m_nStep >= 5) {
        Execute();
        ResetArguments();
    }
    ShowStepPrompt();
}

void CPositionByPlanesCommand::ShowStepPrompt()
{
    CModelerAppServices* app = GetModelerAppServices();
    switch (m_nStep) {
    case 0:
        Activate();
        if (app) app->SetPickMode(3, 2);
        SetCurrentArgument(&m_args[0]);
        ShowPrompt(PicksBodies() ? 20785 : 20786);
        break;
    case 1: {
        Deactivate();
        const int mode = m_bEdgeMode ? kEdgeMode : kFaceMode;
        if (app) {
            app->SetPickMode(mode, mode);
            app->SetPickModeBits(mode);
        }
        // Matches the kinds of both plane arguments to the mode and empties arguments 1 to 4, so
        // entering step 1, also after a failed source plane, starts the planes afresh.
        OnDocumentChanged(mode);
        SetCurrentArgument(&m_args[1]);
        ShowPrompt(m_bEdgeMode ? 20893 : 20888);
        break;
    }
    case 2:
        SetCurrentArgument(&m_args[2]);
        ShowPrompt(m_bEdgeMode ? 20894 : 20889);
        break;
    case 3:
        m_bAngleTyped = 0;
        SetCurrentArgument(&m_args[3]);
        ShowPrompt(21082);
        if (m_pView) {
            const CCoord origin = ToCoord(m_destination.origin);
            m_pView->SetGuidePoint(&origin);
            m_pView->SetGuidePlaneMode(0);
        }
        break;
    case 4:
        SetCurrentArgument(&m_args[4]);
        ShowPrompt(21083);
        if (m_pView) {
            const CCoord origin = ToCoord(m_destination.origin);
            m_pView->SetGuidePoint(&origin);
            m_pView->SetGuidePlaneMode(1);
        }
        break;
    default: break;
    }
    if (m_pPanel) m_pPanel->UpdateEnabling();
}

int CPositionByPlanesCommand::Execute()
{
    if (m_pDoc && m_element.kind) {
        if (CElement* element = GetCommandDocument()->GetDisplayList()->FindElementById(m_element)) element->DeleteMatrix();
    }
    m_element = CId();
    // Offset and angle are worked into a copy of the destination plane, so the kernel text needs
    // just two planes. Origin (0,0,2), normal (0,0,1) and offset 3 give a target origin of
    // (0,0,5). The offset changes the origin and the turn the x axis, so their order does not
    // matter.
    PlacementPlane source = m_source;
    PlacementPlane target = m_destination;
    if (std::fabs(m_dOffset) > dbEps)
        for (int i = 0; i < 3; ++i) target.origin[i] += m_dOffset * target.normal[i];
    if (std::fabs(m_dAngle) > dbEps) {
        double turned[3];
        clRotateVector(target.normal, m_dAngle * kRadian, target.xAxis, turned);
        Copy(turned, target.xAxis);
    }
    // The plane literals are read in the current work frame.
    dbMatrix toModel;
    dbMatrix toFrame;
    FrameMatrices(toModel, toFrame);
    CString text;
    // The source frame is defined first and the destination second; the stack positions in the
    // text below count on that order, and its two $delfrm remove both frames again.
    for (PlacementPlane* plane : {&source, &target}) {
        clUnitVector(plane->normal);
        clUnitVector(plane->xAxis);
        double origin[3];
        double normal[3];
        double xAxis[3];
        clTransPoint(toFrame, plane->origin, origin);
        clTransVector(toFrame, plane->normal, normal);
        clTransVector(toFrame, plane->xAxis, xAxis);
        CString literal;
        literal.Format(" #h{Plane[[%f,%f,%f],[%f,%f,%f],[%f,%f,%f]]} $deffrm1", origin[0], origin[1], origin[2],
                       normal[0], normal[1], normal[2], xAxis[0], xAxis[1], xAxis[2]);
        text += literal;
    }
    CString elements;
    m_args[0].GetCommandText(elements);
    text += m_args[0].GetMultiple() ? " " + elements : " [" + elements + "]";
    text += PicksBodies() ? " { #K{3} #K{-1} $roll #K{2} $copy #K{5} #K{1} $roll $posbd2 $pop } $map $delfrm $delfrm"
                          : " { #K{3} #K{-1} $roll #K{2} $copy #K{5} #K{1} $roll $posshl $pop } $map $delfrm $delfrm";
    return SendCommandText(text, 1);
}

// While the destination is being picked, the plane of the candidate in pick list 1 is used if
// there is one. Otherwise the source plane follows the cursor, keeping its normal and x axis.
PlacementPlane CPositionByPlanesCommand::PreviewDestination()
{
    if (m_nStep != 2) return m_destination;
    if (m_args[2].GetPickCount(1) > 0) {
        PlacementPlane candidate = m_source;
        if (PlaneFromElement(m_args[2].GetPickedId(0, 1), false, candidate)) return candidate;
    }
    PlacementPlane moved = m_source;
    dbMatrix toModel;
    dbMatrix toFrame;
    FrameMatrices(toModel, toFrame);
    const double cursor[3] = {m_ptLast.x, m_ptLast.y, m_ptLast.z};
    clTransPoint(toModel, cursor, moved.origin);
    return moved;
}

// Besides the moved outlines and the two vectors this also updates m_dAngle or m_dOffset and the
// panel from the cursor. It starts from m_outlines on each call, so turns do not add up over
// redraws.
void CPositionByPlanesCommand::ComputePreview(std::vector<CPolyline>& outlines, CVectorPrimitive& source,
                                              CVectorPrimitive& target)
{
    outlines = m_outlines;
    PlacementPlane to = PreviewDestination();
    dbMatrix toModel;
    dbMatrix toFrame;
    FrameMatrices(toModel, toFrame);
    if (m_nStep == 3 || m_nStep == 4) {
        // The cursor ray through the view, in model coordinates.
        double cursor[3];
        const double framePoint[3] = {m_ptLast.x, m_ptLast.y, m_ptLast.z};
        clTransPoint(toModel, framePoint, cursor);
        if (m_nStep == 3 && !m_bAngleTyped && m_pView) {
            const GLRay ray = m_pView->GetViewport()->MakePickRay(m_ptLast);
            const double ends[2][3] = {{ray.start.x, ray.start.y, ray.start.z}, {ray.end.x, ray.end.y, ray.end.z}};
            double line[6];
            clTransPoint(toModel, ends[0], line);
            clTransPoint(toModel, ends[1], line + 3);
            const double plane[9] = {to.origin[0], to.origin[1], to.origin[2], to.normal[0], to.normal[1],
                                     to.normal[2], to.xAxis[0], to.xAxis[1], to.xAxis[2]};
            double hit[3];
            // The angle comes from the point where the line of sight meets the destination plane.
            // Without such a point, or with one on the origin, there is no direction and the last
            // angle stays.
            if (clLinePlane(line, plane, hit) == 1) {
                const double direction[3] = {hit[0] - to.origin[0], hit[1] - to.origin[1], hit[2] - to.origin[2]};
                if (!IsZero(direction)) {
                    m_dAngle = clVectorAngle(direction, to.xAxis) * kDegree;
                    if (m_pPanel) m_pPanel->SetAngle(m_dAngle);
                }
            }
            ClearedKitFailure();
        }
        if (m_nStep == 4 && !m_bOffsetTyped) {
            const double plane[9] = {to.origin[0], to.origin[1], to.origin[2], to.normal[0], to.normal[1],
                                     to.normal[2], to.xAxis[0], to.xAxis[1], to.xAxis[2]};
            const double offset[3] = {cursor[0] - to.origin[0], cursor[1] - to.origin[1], cursor[2] - to.origin[2]};
            const double distance = std::fabs(clDistPlane(cursor, plane));
            // The distance is unsigned, so the side of the plane gives the sign. Origin (0,0,2),
            // normal (0,0,1) and cursor (4,0,-1) give a distance of 3 and a product of -3, so
            // m_dOffset becomes -3.
            m_dOffset = Dot(offset, to.normal) < -dbEps ? -distance : distance;
            if (m_pPanel) m_pPanel->SetDistance(m_dOffset);
            ClearedKitFailure();
        }
    }
    source.point = ToCoord(m_source.origin);
    source.vector = CVector(m_source.xAxis[0], m_source.xAxis[1], m_source.xAxis[2]);
    target.point = ToCoord(to.origin);
    target.vector = CVector(to.xAxis[0], to.xAxis[1], to.xAxis[2]);
    if (m_nStep < 2 || m_nStep > 4) return;
    // Onto the destination origin.
    const double shift[3] = {to.origin[0] - m_source.origin[0], to.origin[1] - m_source.origin[1],
                             to.origin[2] - m_source.origin[2]};
    for (CPolyline& outline : outlines)
        for (int k = 0; k < outline.GetCount(); ++k)
            for (int i = 0; i < 3; ++i) outline.PointAt(k)[i] += shift[i];
    source.point = ToCoord(to.origin);
    // Turns the outlines about the destination origin, and the given x axis with them. The new
    // axis is built in turned first, since the half turn below passes one array as both axis and
    // xAxis.
    auto turnAll = [&](const double axis[3], double angle, double xAxis[3]) {
        for (CPolyline& outline : outlines)
            for (int k = 0; k < outline.GetCount(); ++k) {
                double out[3];
                clRotatePoint(to.origin, axis, angle, outline.PointAt(k), out);
                Copy(out, outline.PointAt(k));
            }
        double turned[3];
        clRotateVector(axis, angle, xAxis, turned);
        Copy(turned, xAxis);
    };
    double xAxis[3];
    Copy(m_source.xAxis, xAxis);
    double across[3];
    // The normals are brought together about their cross product: (0,0,1) onto (1,0,0) is a
    // quarter turn about (0,1,0). Opposed normals have a zero product and get a half turn about
    // the x axis; normals that already agree need none.
    Cross(m_source.normal, to.normal, across);
    if (!IsZero(across)) {
        turnAll(across, clGetAngle(m_source.normal, to.normal, across), xAxis);
    } else if (Dot(m_source.normal, to.normal) < -dbEps) {
        turnAll(xAxis, M_PI, xAxis);
    }
    // With the normals aligned, both turns about the destination normal keep them so. The first
    // brings the x axes together and the second adds m_dAngle, which Execute does by turning the
    // target's x axis.
    turnAll(to.normal, clGetAngle(xAxis, to.xAxis, to.normal), xAxis);
    turnAll(to.normal, m_dAngle * kRadian, xAxis);
    double unitNormal[3];
    Copy(to.normal, unitNormal);
    clUnitVector(unitNormal);
    for (CPolyline& outline : outlines)
        for (int k = 0; k < outline.GetCount(); ++k)
            for (int i = 0; i < 3; ++i) outline.PointAt(k)[i] += m_dOffset * unitNormal[i];
    source.point = CCoord(to.origin[0] + m_dOffset * unitNormal[0], to.origin[1] + m_dOffset * unitNormal[1],
                          to.origin[2] + m_dOffset * unitNormal[2]);
    source.vector = CVector(xAxis[0], xAxis[1], xAxis[2]);
    ClearedKitFailure();
}

void CPositionByPlanesCommand::DrawFeedback(CModelerView* view, int show)
{
    if (m_nStep < 2 || m_nStep > 4 || !view || view->GetDocument() != m_pDoc || !m_pDoc) {
        CModelCommand::DrawFeedback(view, show);
        return;
    }
    std::vector<CPolyline> outlines;
    CVectorPrimitive source;
    CVectorPrimitive target;
    ComputePreview(outlines, source, target);
    source.SetColor(CColor(255, 0, 0, 255));
    target.SetColor(CColor(0, 255, 0, 255));
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    CGLViewport* viewport = view->GetViewport();
    for (CPolyline& outline : outlines) list->DrawRubberBand(&outline, viewport);
    list->DrawRubberBand(&source, viewport);
    list->DrawRubberBand(&target, viewport);
}

// The call with 0 comes before change() because the preview is computed from the members and would
// differ afterwards. change() also runs when another command is current or there is no view.
void CPositionByPlanesCommand::RedrawPreview(const std::function<void()>& change)
{
    CModelerView* view = m_pView;
    const bool current = CCommandManager::GetCurrentId() == UINT(m_nID) && view;
    if (current) CCommandManager::DrawFeedback(view, 0);
    change();
    if (current) CCommandManager::DrawFeedback(view, 1);
}

void CPositionByPlanesCommand::OnSideChanged(int side)
{
    m_bEdgeMode = side ? 1 : 0;
    if (m_nStep == 1) ShowStepPrompt();
}

void CPositionByPlanesCommand::OnReverseChanged(int reverse)
{
    const int flag = reverse ? 1 : 0;
    // An unchanged flag has to stop here, as negating the normal again would undo the reversal.
    // Before step 2 the source plane is not yet taken, and NextStep applies the flag when it is.
    if (flag == m_bReverse) return;
    RedrawPreview([&] {
        m_bReverse = flag;
        if (m_nStep >= 2) Negate(m_source.normal);
    });
}

void CPositionByPlanesCommand::OnAngleChanged(double angle)
{
    RedrawPreview([&] { m_dAngle = angle; });
}

void CPositionByPlanesCommand::OnDistanceChanged(double distance)
{
    RedrawPreview([&] { m_dOffset = distance; });
}

void CPositionByPlanesCommand::ApplyAngle(double angle)
{
    m_dAngle = angle;
    // Before step 3 the value is stored without marking the angle as typed. At step 3 it also
    // finishes the argument; at step 4 it corrects the angle while the offset stays open.
    if (m_nStep < 3) return;
    m_bAngleTyped = 1;
    m_args[3].SetInputState(kInputFinished);
    if (m_args[3].HasPicks()) m_args[3].RemoveLast();
    if (m_nStep == 3) PostFinishList();
}

void CPositionByPlanesCommand::ApplyDistance(double distance)
{
    m_dOffset = distance;
    // Before step 4 the value is just stored; from step 4 on the typed flag stops the preview from
    // overwriting it with the cursor's distance.
    if (m_nStep < 4) return;
    m_bOffsetTyped = 1;
    m_args[4].SetInputState(kInputFinished);
    if (m_nStep == 4) PostFinishList();
}
