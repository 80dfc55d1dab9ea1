/*
 * Runs the part shared by the commands that place a 3D dimension. OnCommand loads the current
 * style into m_dimension and clears the picks, and a derived NextStep then moves through the steps
 * with EnterStep. While the placing step is current, DrawFeedback calls the derived Place, which
 * refills m_dimension from the cursor. What the last such call left there is what AddIfPlaced is
 * given to test and what Execute adds to the model. Stored points and the cursor both pass through
 * the current work frame first, so Place works in one set of coordinates.
 */
#include "DimensionCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kPointKind = 10;
constexpr int kVertexMode = 16;
constexpr int kMarkerGroup = 768;
constexpr UINT kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;

// A point (flag 1) or vector (0) through the first matrix of the current work frame; unchanged without a valid one.
CCoord InWorkFrame(const CCoord& value, int point)
{
    const int frame = rbFCurrent();
    if (rbFInStatus(frame) != 1) return value;
    dbMatrix matrix = {}, inverse = {};
    rbFMatrix(frame, matrix, inverse);
    const double in[3] = {value.x, value.y, value.z};
    double out[3] = {};
    clTransCoord(matrix, in, out, point);
    return CCoord(out[0], out[1], out[2]);
}

}  // namespace

// The number of records is fixed here. EnterStep and PickedPoint index m_args unchecked, so a
// derived class must keep its steps and record numbers below `records`.
CDimensionCommand::CDimensionCommand(int id, int records, int kind, int placingStep)
    : CModelCommand(id), m_args(std::size_t(records)), m_nPlacingStep(placingStep)
{
    m_nArgs = records;
    m_dimension.m_nKind = kind;
    for (CPickArgument& record : m_args) record.SetKind(kPointKind, 0, 0);
}

CCoord CDimensionCommand::ToWorkFrame(const CCoord& point)
{
    return InWorkFrame(point, 1);
}

CCoord CDimensionCommand::VectorToWorkFrame(const CCoord& vector)
{
    return InWorkFrame(vector, 0);
}

CPickArgument* CDimensionCommand::GetArgument(int index)
{
    return index >= 0 && index < int(m_args.size()) ? &m_args[std::size_t(index)] : nullptr;
}

int CDimensionCommand::GetContextMenuRow()
{
    return m_args[0].HasPicks() ? 5 : 4;
}

void CDimensionCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& record : m_args) record.Reset();
    m_nStep = 0;
}

int CDimensionCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kVertexMode, kVertexMode);
    // A virtual call: the derived override sets the pick kinds of its records, which have to be in
    // place before the first pick.
    OnDocumentChanged(app ? app->GetPickMode() : kVertexMode);
    SetArgumentCount(int(m_args.size()));
    // The style is copied at each start, so a derived command that needs other values must set
    // them after this method returns.
    const CDimension3D::Style& style = CDimension3D::newStyle;
    m_dimension.m_bArrowStart = style.arrowStart;
    m_dimension.m_bArrowEnd = style.arrowEnd;
    m_dimension.m_dArrowSize = style.arrowSize;
    m_dimension.m_dLegOffset = style.legOffset;
    m_dimension.m_dHeadOffset = style.headOffset;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

void CDimensionCommand::OnCancel()
{
    dr_Erase(kMarkerGroup, 0, 0, 0);
    CModelCommand::OnCancel();
}

CCoord CDimensionCommand::PickedPoint(int record) const
{
    const CPickArgument& argument = m_args[std::size_t(record)];
    // The last pick counts when a record holds several. An empty record yields a default CCoord
    // taken through the work frame, not an error.
    return ToWorkFrame(argument.GetPickCount() > 0 ? argument.GetValue(argument.GetPickCount() - 1) : CCoord());
}

void CDimensionCommand::EnterStep(int step, int prompt)
{
    m_nStep = step;
    if (step == 0) Deactivate();
    else Activate();
    SetCurrentArgument(&m_args[std::size_t(step)]);
    ShowPrompt(prompt);
}

int CDimensionCommand::AddIfPlaced(double measure)
{
    // The length command's Place, for one, leaves its measure at 0 when the view ray misses the
    // plane, so a last click there beeps and stays at the placing step; a measure of 12.5 or -12.5
    // is added and gives step 0. The caller has to store the step returned.
    if (std::fabs(measure) <= dbEps) {
        MessageBeep(1);
        return m_nPlacingStep;
    }
    Execute();
    ResetArguments();
    return 0;
}

CString CDimensionCommand::ValueText(const char* format, double value)
{
    CString text;
    text.Format(format, g_cSystemSettings.m_nDisplayPrecision, value);
    return text;
}

void CDimensionCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep != m_nPlacingStep || !view || !IsForDocument(ViewFace(view)->GetDocument())) return;
    CDisplayList* list = DocumentFace(ViewFace(view)->GetDocument())->GetDisplayList();
    CGLViewport* viewport = ViewFace(view)->GetViewport();
    if (!list || !viewport) return;
    if (!Place(ToWorkFrame(m_ptLast), VectorToWorkFrame(viewport->GetCamera().GetDirection()))) return;
    m_dimension.Rebuild();
    // The earlier mode is restored, so that mode 1 does not outlast this band.
    const int mode = rbGetMcMode();
    rbSetMcMode(1);
    list->DrawRubberBand(&m_dimension, nullptr);
    rbSetMcMode(mode);
}

int CDimensionCommand::Execute()
{
    if (!m_pDoc) return 0;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    if (!model) return 0;
    model->AddDimensionFor(list, &m_dimension);
    GetCommandDocument()->SetModifiedFlag(TRUE);
    GetCommandDocument()->UpdateAllViews(nullptr, 0, nullptr);
    return 1;
}
