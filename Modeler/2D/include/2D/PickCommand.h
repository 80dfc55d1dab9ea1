// What the cutting and joining commands share: entities picked one a step into a list of primitives, the
// arguments pushed one a step (a refused push ends the command), the first pick drawn normally again when the
// command steps back or ends, and the view the picks were made in.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

class CDR2D_DisplayPrim;
class CDr2dView;

class CRegPickCommand : public CRegCommand {
public:
    explicit CRegPickCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CRegCommand(pObj, nCommandId) {}

    void EndCommand() override;
    // At the first step an argument working in another view than the one a kept pick was made in ends; while
    // nothing is kept the command follows the argument's view.
    void OnActivateView(BOOL bActivate) override;

    CObList m_picked {10};
    CDR2D_DisplayPrim* m_pFirst = nullptr;

protected:
    // FALSE when the push was refused and the command has ended: nothing may touch it afterwards.
    BOOL PushArgument(CComArgment* pArgument);
    // Asks one entity of the types at the step with the prompt; the step-back offer is the step.
    BOOL AskEntity(int nStep, int nPromptId, int nTypeMask);
    void DropArgument();
    // The first primitive of the list, which is emptied.
    CDR2D_DisplayPrim* TakePicked();
    // Where the waiting argument was picked.
    CDR2D_DisplayPoint ArgumentPick() const;
    // The argument's view becomes the command's work view.
    void TakeArgumentView();
    CDr2dView* WorkView() const;
    void DrawNormal(CDR2D_DisplayPrim* pPrim) const;
    void DrawHighlighted(CDR2D_DisplayPrim* pPrim) const;
};
