// CDlgTextOutline (1097): the text, face, cell height and width, italic, bold, solid plates of a thickness and the
// anchor of nine that the text outline command turns into wires. The lengths are millimetres outside the run.
#pragma once

#include "Dialog.h"

class CDlgTextOutline : public CDialog {
public:
    explicit CDlgTextOutline(CWnd* pParent = nullptr);

    // Runs the panel with the three lengths in the display unit; OK gives them back in millimetres.
    INT_PTR DoModalWith();

    CString m_strText;
    CString m_strFace;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    int m_nItalic = 0;
    int m_nBold = 0;
    int m_nSolid = 0;
    double m_dThick = 0.0;
    CWnd* m_pView = nullptr;   // the command's view, whose device lists the faces; not owned
    int m_nPosition = 4;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEdit(UINT nID);
    void OnCheck(UINT nID);
    void OnPosition(UINT nID);
    void OnSelectFace();
    void OnTypeFace();
    void ShowPosition();
    void UpdateOkButton();

    DECLARE_MESSAGE_MAP()
};
