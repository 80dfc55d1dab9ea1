// CDlgSkinTrajectory: which input the skin command asks for next, chosen by one of three picture
// buttons: 4201 one shell (1), 4202 sections along a trajectory (2), 4203 two shells (3). A click sets
// the choice and ends the panel with OK. A missing picture raises the framework's resource exception.
#pragma once

#include "Dialog.h"
#include "panels/PictureButton.h"

class CDlgSkinTrajectory : public CDialog {
public:
    explicit CDlgSkinTrajectory(CWnd* pParent = nullptr);

    int m_nChoice = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOneShell();
    void OnTrajectory();
    void OnTwoShells();
    void Choose(int choice);

    CPictureButton m_buttons[3];

    DECLARE_MESSAGE_MAP()
};
