// Texts placed with the text settings (37566): the string in the text dialog, then the position and, when the
// settings ask for it, the angle; the dialog opens again with the last string until it is cancelled.
#pragma once

#include "2D/DraftCommand.h"

class CReg_Text : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Text)
public:
    explicit CReg_Text(CDr2dObj* pObj = nullptr, int nCommandId = 37566);

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CString m_strText;
    CDR2D_DisplayPoint m_ptPosition;
    double m_dAngle = 0.0;

protected:
    void AskString();
    void AskPosition();
    void AskAngle();
    void Execute();
};
