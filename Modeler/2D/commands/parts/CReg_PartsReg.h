// CReg_Parts_Reg (37653): selected entities and a reference point saved as a new 2D parts file, its preview drawn
// from a hidden drawing the part is laid out in. Cancelling the save dialog asks the reference point again.
#pragma once

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "Collections.h"

#include <memory>

class CComArgment;
class CDR2D_Parts;
class CDr2dDoc;

class CReg_Parts_Reg : public CRegCommand {
public:
    CReg_Parts_Reg(CDr2dObj* pObj, int nCommandId);
    ~CReg_Parts_Reg() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CObList m_selection;
    CDR2D_DisplayPoint m_ptReference;

private:
    void AskEntities();
    void AskReference();
    void Save();
    // A hidden drawing of the part's paper with the part placed on it, for the file's preview.
    CDr2dDoc* LayOutHidden(CDR2D_Parts& part);
    static void CloseHidden(CDr2dDoc* pDoc);

    std::unique_ptr<CDR2D_Parts> m_pPart;
};
