/*
 * Builds a leader note from four records: arrow point, plane, knee and end point. NextStep stores
 * the arrow point and the plane's normal as their steps are passed, while Place keeps moving the
 * knee and then the end point on that plane as the band is drawn. Once the end is given, the panel
 * asks for the text, and Execute derives the text's position and directions from these points
 * before the base adds the dimension. The note text is kept in m_strNote until then.
 */
#include "LeaderDimensionCommand.h"

#include "framework/CommandHost.h"
#include "Cp932.h"
#include "DimensionGeometry.h"
#include "Lib/DisplayList.h"
#include "panels/DlgDimension35060.h"
#include "Lib/GLViewport.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/PrimitivePolyline.h"

#include <numbers>

using namespace DimensionGeometry;

namespace {

constexpr int kNoteKind = 16;
constexpr int kPointKind = 10;
constexpr int kKneeStep = 2;
constexpr int kEndStep = 3;

}  // namespace

CLeaderDimensionCommand::CLeaderDimensionCommand(int id) : CPlaneDimensionCommand(id, 4, kNoteKind, kKneeStep, 1) {}

int CLeaderDimensionCommand::OnCommand()
{
    const int result = CPlaneDimensionCommand::OnCommand();
    // These follow the base call because it copies the arrow and head offset from the current
    // style and would overwrite them.
    m_dimension.m_bArrowEnd = 0;
    m_dimension.m_dHeadOffset = 0.0;
    m_strNote.clear();
    return result;
}

int CLeaderDimensionCommand::OnDocumentChanged(int)
{
    // Record 1 is left out: ChoosePlane sets its kind from the choice made on the panel.
    for (const int record : {0, 2, 3}) m_args[std::size_t(record)].SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

void CLeaderDimensionCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    int step = FindArgumentFor(code);
    CDimension3D& d = m_dimension;
    // Done only when the step is first passed. Place uses this point as the plane's origin, so it
    // must be stored before the knee step begins.
    if (step >= 1 && oldStep < 1) d.m_ptOrigin = PickedPoint(0);
    if (step >= 2 && oldStep < 2) {
        CCoord normal, axis;
        if (PlaneNormal(normal, axis)) {
            d.m_vecNormal = CVector(normal);
        } else {
            MessageBeep(1);
            AfxMessageBox(kPlaneRefused, MB_OK);
            // Without picks in this record, the switch below opens the plane panel again instead
            // of going on with the refused picks.
            m_args[1].Reset();
            step = 1;
        }
    }
    if (step >= 4) {
        // Place puts a point that misses the plane onto the one before it, so this test also
        // catches a miss: the panel does not open and the end step stays current.
        if (Same(d.m_ptOrigin, d.m_ptFirst) || Same(d.m_ptFirst, d.m_ptSecond)) {
            MessageBeep(1);
            step = kEndStep;
        } else {
            ShowPrompt(20843);
            CDlgDimension35060 panel;
            if (panel.DoModalWith(m_strNote) == IDOK) {
                Execute();
                ResetArguments();
                step = 0;
            } else {
                // Cancelling the panel keeps the points, so the end can be given again.
                step = kEndStep;
            }
        }
    }
    // Set here because the plane step does not go through EnterStep, which would otherwise store
    // it.
    m_nStep = step;
    switch (step) {
    case 0: EnterStep(0, 20601); break;
    case 1:
        if (m_args[1].HasPicks()) {
            EnterPlaneStep();
        } else {
            Activate();
            if (!ChoosePlane()) {
                ResetArguments();
                EnterStep(0, 20601);
            }
        }
        break;
    case 2: EnterStep(2, 20602); break;
    default: EnterStep(kEndStep, 20603); break;
    }
}

bool CLeaderDimensionCommand::Place(const CCoord& cursor, const CCoord& direction)
{
    CDimension3D& d = m_dimension;
    const CCoord normal(d.m_vecNormal.x, d.m_vecNormal.y, d.m_vecNormal.z);
    CCoord meet;
    const bool met = RayMeetsPlane(cursor, direction, d.m_ptOrigin, normal, meet);
    if (m_nStep == kKneeStep) d.m_ptFirst = met ? meet : d.m_ptOrigin;
    else d.m_ptSecond = met ? meet : d.m_ptFirst;
    return met;
}

void CLeaderDimensionCommand::DrawFeedback(CModelerView* view, int)
{
    // The base draws at one placing step only; here the knee and the end both follow the cursor,
    // and the band gains its third point at the end step.
    if ((m_nStep != kKneeStep && m_nStep != kEndStep) || !view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    CGLViewport* viewport = ViewFace(view)->GetViewport();
    if (!list || !viewport) return;
    if (!Place(ToWorkFrame(m_ptLast), VectorToWorkFrame(viewport->GetCamera().GetDirection()))) return;
    CPolyline band;
    band.AddPoint(m_dimension.m_ptOrigin);
    band.AddPoint(m_dimension.m_ptFirst);
    if (m_nStep == kEndStep) band.AddPoint(m_dimension.m_ptSecond);
    const int mode = rbGetMcMode();
    rbSetMcMode(1);
    list->DrawRubberBand(&band, nullptr);
    rbSetMcMode(mode);
}

int CLeaderDimensionCommand::Execute()
{
    CDimension3D& d = m_dimension;
    CCoord normal(d.m_vecNormal.x, d.m_vecNormal.y, d.m_vecNormal.z);
    // Leaves the normal at most 90 degrees from the camera direction. The text directions below
    // are built on it, so it has to be settled first.
    if (m_pView && Angle(VectorToWorkFrame(GetCommandView()->GetViewport()->GetCamera().GetDirection()), normal) >
                       std::numbers::pi / 2)
        normal = Mul(normal, -1.0);
    const CCoord along = Same(d.m_ptSecond, d.m_ptFirst) ? Unit(Sub(d.m_ptFirst, d.m_ptOrigin))
                                                         : Unit(Sub(d.m_ptSecond, d.m_ptFirst));
    d.m_vecNormal = CVector(normal);
    // With normal (0, 0, 1) and the line along (1, 0, 0), this is (0, 1, 0).
    d.m_vecDirection = CVector(Unit(normal.Cross(along)));
    d.m_text.text = std::string(m_strNote);
    d.m_text.alignment = CText::kCentred;
    // The centred text is moved half its length along the line, so that it begins at the knee. A
    // length of 8 at width 2 puts the centre 8 * 0.5 * 2 = 8 from the knee; the end point gives
    // only the direction, not the distance.
    d.m_ptText = d.m_text.position = Add(d.m_ptFirst, Mul(along, Cp932Length(m_strNote) * 0.5 * d.m_text.width));
    d.m_vecTextDirection = d.m_vecDirection;
    d.m_vecTextNormal = d.m_vecNormal;
    return CPlaneDimensionCommand::Execute();
}
