// Add and remove dimension points (37658, 37659): on a picked linear dimension or continuous series, a given
// point becomes a new measured point (in front, behind or between by where it falls along the dimension line),
// or the member a picked line belongs to goes (merged with its neighbour); the texts beside the change are
// measured again, the series rebuilt in one undo step, and the command stays on the rebuilt dimension.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

class CDR2D_Dimension;
class CDR2D_DisplayPrim;

class CReg_DimEditPoint : public CRegCommand {
    DECLARE_DYNCREATE(CReg_DimEditPoint)
public:
    explicit CReg_DimEditPoint(CDr2dObj* pObj = nullptr, int nCommandId = 37658) : CRegCommand(pObj, nCommandId) {}
    ~CReg_DimEditPoint() override;

    void Start() override;
    void StepBack() override;
    void EndCommand() override { EndAndDelete(); }
    void OnArgumentDone() override;

    CObList m_picked;
    CDR2D_DisplayPrim* m_pPickedPrim = nullptr;
    CDR2D_Dimension* m_pDimension = nullptr;
    CDR2D_DisplayPoint m_ptGiven;

private:
    bool Adds() const { return m_nCommandId == 37658; }
    BOOL Push(CComArgment* pArgument);
    void SelectDimension();
    void AskPoint();
    void ReleasePicked();
    // The changed points applied; false when the given point or line changed nothing.
    bool Change();
};
