// CReg_Profile (37613): a reference point, the lines, arcs, curves, groups and ellipses of the profile and its
// plane; the view then hands them to the linked 3D model as wire bodies (CDr2dView::SendProfile).
#pragma once

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "Collections.h"

class CComArgment;

class CReg_Profile : public CRegCommand {
public:
    CReg_Profile(CDr2dObj* pObj, int nCommandId);
    ~CReg_Profile() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CObList m_selection;
    CDR2D_DisplayPoint m_ptReference;
    int m_nPlane = 0;

private:
    void AskReference();
    void AskEntities();
    void AskPlane();
    void DropArgument();
};

// Registers the parts, print-part and profile commands with the drafting registry.
void RegisterPartsCommands();
