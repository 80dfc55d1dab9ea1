// Dimension explode (37596): each picked dimension becomes the plain entities it consists of, its filled marks
// as their outlines, one undo step each, until the command ends. Once one was exploded, another view's activation
// ends the command.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

class CDR2D_DisplayPrim;

class CReg_DimExplode : public CRegCommand {
    DECLARE_DYNCREATE(CReg_DimExplode)
public:
    explicit CReg_DimExplode(CDr2dObj* pObj = nullptr, int nCommandId = 37596) : CRegCommand(pObj, nCommandId) {}

    void Start() override;
    void EndCommand() override { EndAndDelete(); }
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;

    CObList m_selection;
    CDR2D_DisplayPrim* m_pPicked = nullptr;

private:
    void AskDimension();
};
