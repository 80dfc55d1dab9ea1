// CDlgModelJoint: which way the model's joints are cut, 0 or 1, each choice shown in a picture.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "Gdi.h"

class CDlgModelJoint : public CDialog {
public:
    explicit CDlgModelJoint(CWnd* pParent = nullptr);

    int m_nChoice = 0;
    CStatic m_picture;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChoose(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void ShowChoice();

    CBitmap m_bitmaps[2];
};
