// CDlg2DPrint: the print settings of a 2D drawing: the printer and its paper, copies, quarter turn,
// monochrome output, the print scale in per cent (or computed to fit the paper less the margins) and the
// margins. It ends with IDOK (print), 7089 (preview) or IDCANCEL.
#pragma once

#include "Dialog.h"

constexpr int kPrintPreviewResult = 7089;

class CDlg2DPrint : public CDialog {
public:
    CDlg2DPrint(double drawingWidth, double drawingHeight, CWnd* pParent = nullptr);

    CString m_strPrinterName;
    CString m_strPaperWidth;
    CString m_strPaperHeight;
    int m_bRotate = 0;
    int m_bMonochrome = 0;
    double m_dScale = 100.0;   // per cent
    double m_dMarginX = 0.0;
    double m_dMarginY = 0.0;
    UINT m_nCopies = 1;
    int m_bFit = 0;
    CString m_strDrawingWidth;
    CString m_strDrawingHeight;
    double m_dDrawingWidth;
    double m_dDrawingHeight;
    double m_dPaperWidth;
    double m_dPaperHeight;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRotate();
    void OnFit();
    void OnPrinterSetup();
    void OnPreview();
    // The scale at which the drawing fits the usable paper less the margins; a side of the drawing that is
    // no length leaves the scale as it is.
    void ComputeFit();
    // The printer's paper size into the members and their texts; FALSE without a printer.
    BOOL ReadPrinterPaper();
    DECLARE_MESSAGE_MAP()
};
