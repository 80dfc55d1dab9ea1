// What the editing commands share: the selection of display primitives they act on, the argument pushed one a
// step (a refused push ends the command), the work view the selection was made in, and the end that shows the
// selection normal again before the standard end.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

class CDr2dView;

class CRegEditCommand : public CRegCommand {
public:
    CRegEditCommand(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

    void EndCommand() override;
    // While the selection is made: a selection started in one view ends the command when another view takes
    // the input; an empty one follows the view. Later steps end the command once the work view is gone.
    void OnActivateView(BOOL bActivate) override;

    CObList m_selection;

protected:
    // Makes the argument current and starts it; a refused argument is deleted and the command ends (FALSE:
    // nothing may touch the command afterwards).
    BOOL PushArgument(CComArgment* pArgument);
    void DropArgument();
    // The argument that made the selection: its view becomes the work view, then it goes.
    void TakeSelectionArgument();
    // The entity-set argument over the selection: group policy 1, no step back.
    BOOL AskSelection(int nPromptId);
    CDr2dView* WorkView() const;
    CDr2dView* ActiveView() const;
    // The selection drawn in its normal state in the work view, if that still exists.
    void ShowNormal(CObList& list) const;
};
