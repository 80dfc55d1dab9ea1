/*
 * Runs the interactive commands that place projected views in the drawing. Each command asks for a
 * point, or for two opposite corners when the size setting is 2, then has the document project the
 * view, the section or the whole set. The new display primitives are handed to the view that was
 * active at the start, and the command asks for the next point until it is ended. The step number
 * and the copied size mode decide which prompt comes next.
 */
#include "drawings/ProjectionCommands.h"

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDlg2DExchange.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "CommandIds.h"
#include "2D/PointArguments.h"
#include "drawings/ViewProjection.h"

namespace {

constexpr int kPlacePrompt = 20607;

class CProjectionCommand : public CRegCommand {
public:
    CProjectionCommand(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

    void Start() override
    {
        m_pWorkView = m_pObj ? m_pObj->m_pActiveView : nullptr;
        m_nPlacement = g_cDr2dObj.m_exchange.size;
        if (m_nCommandId == ID_2D_VIEW_SET) {
            CDlg2DExchange dialog(m_pWorkView);
            // Any dialog result other than 1 ends the command before a point is asked for.
            if (dialog.DoModalWith(UINT(m_nCommandId)) != 1) {
                EndAndDelete();
                return;
            }
        }
        AskFirstPoint();
    }

    // Deletes the finished argument first, because Push overwrites the pointer. In mode 2 the
    // first corner leads to the second prompt; otherwise the view is made and the cycle starts
    // again.
    void OnArgumentDone() override
    {
        delete m_pArgument;
        m_pArgument = nullptr;
        if (m_nPlacement == 2 && m_nStep == 0) {
            m_nStep = 1;
            Push(new CArg_Point(m_pObj, this, m_nCommandId, kPlacePrompt, &m_second, CPointArgument::kRectangle,
                                m_first, 1));
            return;
        }
        Generate();
        AskFirstPoint();
    }

    // Esc and the popup's end come here through the place argument, which has already left the switchboard.
    void EndCommand() override { EndAndDelete(); }

    // Does nothing at the first prompt while the size setting is unchanged. Otherwise the open
    // prompt is dropped, the setting is read again and the first point is asked for anew.
    void StepBack() override
    {
        if (m_nStep == 0 && m_nPlacement == g_cDr2dObj.m_exchange.size) return;
        m_nPlacement = g_cDr2dObj.m_exchange.size;
        delete m_pArgument;
        m_pArgument = nullptr;
        AskFirstPoint();
    }

private:
    void AskFirstPoint()
    {
        m_nStep = 0;
        Push(new CArg_Point(m_pObj, this, m_nCommandId, kPlacePrompt, &m_first, 0));
    }

    // Takes ownership of the argument: a refused one is deleted here, and m_pArgument keeps its
    // former value.
    void Push(CComArgment* pArgument)
    {
        if (!m_pObj || !m_pObj->PushCommand(kArgument, pArgument)) {
            delete pArgument;
            return;
        }
        m_pArgument = pArgument;
        pArgument->Start();
    }

    void Generate()
    {
        auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView);
        auto* pDoc = pView ? dynamic_cast<CDr2dDoc*>(pView->GetDocument()) : nullptr;
        if (!pDoc) return;
        BeginWaitCursor();
        tagViewRequest request;
        request.first = m_first;
        // Outside mode 2 both corners are equal, so m_second never carries over from an earlier
        // pick.
        request.second = m_nPlacement == 2 ? m_second : m_first;
        request.view = m_nCommandId;
        pDoc->BeginOperation(UINT(m_nCommandId));
        CObList* pMade = m_nCommandId == ID_2D_VIEW_SECTION ? pDoc->ProjectSectionView(request)
                         : m_nCommandId == ID_2D_VIEW_SET   ? pDoc->ProjectViewSet(request)
                                                      : pDoc->ProjectModelView(request);
        pDoc->EndOperation();
        if (pMade) {
            // The list is emptied before it is deleted; the primitives go to the view. A null list
            // skips this, but the layer views are still refreshed.
            while (!pMade->IsEmpty())
                if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pMade->RemoveHead())) pView->ShowAddedPrimitive(pPrim);
            delete pMade;
        }
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;)
            if (auto* pLayers = dynamic_cast<CDr2dLayerView*>(pDoc->GetNextView(pos))) pLayers->RefreshLayers();
        pView->Invalidate();
        EndWaitCursor();
    }

    int m_nPlacement = 0;
    CDR2D_DisplayPoint m_first;
    CDR2D_DisplayPoint m_second;
};

}  // namespace

void RegisterProjectionCommands()
{
    // Relies on the view ids being consecutive from the plan to the set.
    for (UINT id = ID_2D_VIEW_PLAN; id <= ID_2D_VIEW_SET; ++id)
        RegisterDrawingCommandClass(id, &CreateDrawingCommand<CProjectionCommand>);
}
