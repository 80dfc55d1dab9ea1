/*
 * Runs the settings dialogs of the 2D drawing as commands, one class serving all the ids
 * registered at the end. Start picks the dialog by the command id, runs it to its end, repaints
 * the view if the branch asked for it, and ends the command. There is no further input step, so
 * the whole life of the command lies inside Start.
 */
#include "2D/SettingsCommands.h"

#include "2D/CComKernel.h"
#include "CDlg2DPolyMark.h"
#include "CDlg2DTextAttr.h"
#include "2D/CSheet2DDraw.h"
#include "CSheet2DExc.h"
#include "CSheet2DLea.h"
#include "CSheet2DSerch.h"
#include "CSheet2DView.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "DrawingInfoEdit.h"
#include "View.h"

namespace {

// Runs the sheet of its id and ends, resuming what it ran over.
class CSettingsSheetCommand : public CExtCommand {
public:
    CSettingsSheetCommand(CDr2dObj* pObj, int nCommandId) : CExtCommand(pObj, nCommandId) {}

    void Start() override
    {
        // Null when the command has no view; the sheets are then made without a parent.
        CWnd* parent = m_pView;
        bool changed = false;
        switch (m_nCommandId) {
        case 37520: {
            CSheet2DSerch sheet(37520, parent, 0);
            sheet.EditCurrentSettings();
            // EditCurrentSettings returns nothing here, so the view is repainted after Cancel too.
            changed = true;
            break;
        }
        case 37521:
        case 37552: {
            auto* pView = dynamic_cast<CDr2dView*>(m_pView);
            CDr2dDoc* document = pView ? pView->GetDocument() : nullptr;
            CSheet2DDraw sheet(UINT(m_nCommandId), parent, 0);
            // The document is only found through a CDr2dView, so pView is valid whenever this test
            // passes. Without a document the sheet runs with no drawing set.
            if (document) sheet.SetDrawing(&document->GetKernel(), &pView->GetDisplayList(), document);
            changed = sheet.EditSettings(0) == IDOK;
            break;
        }
        case 37522:
            // The view repaints itself after OK.
            if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->OnDimensionSettings(nullptr);
            break;
        case 37523: {
            CSheet2DLea sheet(37523, parent, 0, 0);
            changed = sheet.EditCurrentSettings() == IDOK;
            break;
        }
        case 37524: {
            CSheet2DView sheet(37524, parent, 0);
            changed = sheet.EditCurrentSettings() == IDOK;
            break;
        }
        case 37501:
            if (auto* document = m_pView ? dynamic_cast<CDr2dDoc*>(m_pView->GetDocument()) : nullptr)
                changed = EditDrawingInfo(*document) == TRUE;
            break;
        case 37525: {
            CSheet2DExc sheet(37525, parent, 0);
            changed = sheet.EditSettings() == IDOK;
            break;
        }
        case 37554:
            // The view repaints itself after OK.
            if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->OnBalloonSettings();
            break;
        case 37553: {
            // This dialog and the one for 37555 leave changed as it is, so they cause no repaint.
            CDlg2DTextAttr dialog;
            dialog.EditCurrentSettings();
            break;
        }
        case 37555: {
            CDlg2DPolyMark dialog;
            dialog.EditCurrentSettings();
            break;
        }
        default:
            break;
        }
        // The window handle is tested as well, since a view without a window cannot be
        // invalidated.
        if (changed && m_pView && m_pView->m_hWnd) m_pView->Invalidate();
        // Has to stay the last statement: the command gives itself up here, and no member may be
        // used afterwards.
        EndAndDelete();
    }
};

}  // namespace

void RegisterDrawingSettingsCommands()
{
    // The ids must match the cases in Start: an id listed here without a case falls to the default
    // branch and ends without showing anything.
    for (UINT id : {37501u, 37520u, 37521u, 37552u, 37522u, 37523u, 37524u, 37525u, 37553u, 37554u, 37555u}) RegisterDrawingCommandClass(id, &CreateDrawingCommand<CSettingsSheetCommand>);
}
