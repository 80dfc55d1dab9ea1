/*
 * Deletes the dimension under a click directly in OnLButtonDown, without collecting picks. Place
 * and Execute therefore do no work, and NextStep keeps returning to step 0, ready for another
 * click.
 */
#include "DeleteDimensionCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/MirrorModel.h"

namespace {

constexpr int kPointKind = 10;
constexpr int kNoPlacingStep = -1;

}  // namespace

// The step -1 is never reached, so no placing takes place.
CDeleteDimensionCommand::CDeleteDimensionCommand(int id) : CDimensionCommand(id, 1, 0, kNoPlacingStep) {}

int CDeleteDimensionCommand::OnDocumentChanged(int)
{
    m_args[0].SetKind(kPointKind, 0, 0);
    ResetArguments();
    return 1;
}

bool CDeleteDimensionCommand::Place(const CCoord&, const CCoord&)
{
    return false;
}

int CDeleteDimensionCommand::Execute()
{
    return 1;
}

int CDeleteDimensionCommand::OnLButtonDown(int x, int y)
{
    if (!m_pDoc || !m_pView) return 0;
    CDisplayList* list = GetCommandDocument()->GetDisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    CId hit;
    if (!model || !list->PickAnnotationAt(x, y, GetCommandView()->GetViewport(), hit)) return 0;
    // An annotation of another type gives null here and is left in place.
    auto* dimension = dynamic_cast<CDimension3D*>(list->FindAnnotation(hit.model));
    if (!dimension || !model->RemoveItem(list, dimension)) return 0;
    // Reached only after a removal, so a missed click neither marks the document as modified nor
    // redraws the views.
    GetCommandDocument()->SetModifiedFlag(TRUE);
    GetCommandDocument()->UpdateAllViews(nullptr, 0, nullptr);
    return 1;
}

void CDeleteDimensionCommand::NextStep(unsigned code)
{
    const int step = FindArgumentFor(code);
    if (step == 1) {
        Execute();
        ResetArguments();
    }
    EnterStep(0, 20892);
}
