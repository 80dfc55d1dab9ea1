// CWizardDivLoop: how the divide-faces command divides the loops of faces. The method page (template 1074)
// offers 0 by a plane (the plane page follows), 1 by a surface, 2 a method that needs nothing further and 3 by
// a length (needs a length above 0; off while the length lock is set). The caller writes the fields, runs the
// wizard and reads them back when RunWizard answers ID_WIZFINISH.
#pragma once

#include "panels/WizardDiv.h"

class CWizardDivLoop;

class CPageDivLoopMode : public CPageDivMode {
    DECLARE_DYNCREATE(CPageDivLoopMode)
public:
    explicit CPageDivLoopMode(CWizardDivLoop* wizard = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeLength();
    void EnableEdits() override;
    bool LacksValue() const override;

    CWizardDivLoop* m_pWizard;

    DECLARE_MESSAGE_MAP()
};

class CPageDivLoopPlane : public CPageDivPlane {
    DECLARE_DYNCREATE(CPageDivLoopPlane)
public:
    explicit CPageDivLoopPlane(CWizardDivLoop* wizard = nullptr);
};

class CWizardDivLoop : public CWizardDiv {
    DECLARE_DYNAMIC(CWizardDivLoop)
public:
    CWizardDivLoop(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Runs both pages in wizard mode, the length in the display unit meanwhile (in millimetres again
    // afterwards, whatever the result); ID_WIZFINISH when the user finished.
    INT_PTR RunWizard();

    double m_dLength = 0.0;
    int m_bLengthLock = 0;
    CPageDivLoopMode* m_pModePage = nullptr;
    CPageDivLoopPlane* m_pPlanePage = nullptr;
};
