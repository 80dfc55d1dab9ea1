// CDlgShellJointDivide (also CDlgJointWidth): the system's joint width in the display unit; OK and Save
// need a width of 0 or more. Load and Save read and write "StoneJoint" of a chosen configuration file.
#pragma once

#include "Dialog.h"
#include "panels/ShownNumbers.h"

class CDlgShellJointDivide : public CDialog {
public:
    // Starts with the settings' joint width.
    explicit CDlgShellJointDivide(CWnd* pParent = nullptr);

    double m_dWidth = 0.0;   // millimetres

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnWidthChange();
    void OnLoad();
    void OnSave();

    DECLARE_MESSAGE_MAP()

private:
    void ShowWidth();
    void UpdateButtons();

    CShownNumbers m_shown;
};

using CDlgJointWidth = CDlgShellJointDivide;
