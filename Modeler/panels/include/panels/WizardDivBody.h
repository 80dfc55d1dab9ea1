// CWizardDivBody: how the divide commands cut bodies and shells. The method page (template 1073) offers 0 by
// a plane (the plane page follows) and 1 by a face set; for the divide-and-delete command (31048) its radios
// read as cuts and its tab has a caption of its own.
#pragma once

#include "panels/WizardDiv.h"

class CWizardDivBody;

class CPageDivBodyMode : public CPageDivMode {
    DECLARE_DYNCREATE(CPageDivBodyMode)
public:
    explicit CPageDivBodyMode(CWizardDivBody* wizard = nullptr, UINT captionId = 0);

protected:
    BOOL OnInitDialog() override;
};

class CPageDivBodyPlane : public CPageDivPlane {
    DECLARE_DYNCREATE(CPageDivBodyPlane)
public:
    explicit CPageDivBodyPlane(CWizardDivBody* wizard = nullptr);
};

class CWizardDivBody : public CWizardDiv {
    DECLARE_DYNAMIC(CWizardDivBody)
public:
    CWizardDivBody(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs both pages in wizard mode; ID_WIZFINISH when the user finished.
    INT_PTR RunWizard();

    CPageDivBodyMode* m_pModePage = nullptr;
    CPageDivBodyPlane* m_pPlanePage = nullptr;
};
