// Change dimension attributes (37595): picked dimensions (groups give the dimensions they hold) are re-styled
// with the attribute sheet, which opens on the last one's attributes with the fields where they disagree marked;
// its reference button takes the values from a further picked dimension. One undo step for all.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

#include <vector>

class CDR2D_Dimension;

class CReg_DimAttr : public CRegCommand {
    DECLARE_DYNCREATE(CReg_DimAttr)
public:
    explicit CReg_DimAttr(CDr2dObj* pObj = nullptr, int nCommandId = 37595) : CRegCommand(pObj, nCommandId) {}
    ~CReg_DimAttr() override;

    void Start() override;
    void StepBack() override;
    void EndCommand() override { EndAndDelete(); }
    void OnArgumentDone() override;

    CObList m_picked;
    CObList m_referencePick;
    std::vector<CDR2D_Dimension*> m_targets;
    CDR2D_Dimension* m_pReference = nullptr;

private:
    BOOL Push(CComArgment* pArgument);
    void SelectDimensions();
    void PickReference();
    // The sheet over the reference; with markMixed the fields where the targets disagree are marked.
    void OpenSheet(bool markMixed);
    void ReleasePicked(CObList& list);
};
