// Printing a view: the print job's information and where printed pages go. A view prints through
// CView::OnFilePrint (the printer dialog first, unless the job is direct) and shows a print preview
// through CView::OnFilePrintPreview; both call the view's OnPreparePrinting, OnBeginPrinting, OnPrint
// for each page and OnEndPrinting. Jobs start from the program's printer settings (printer, paper,
// orientation, copies; AfxGetPrinterSettings); a view may ask for its own paper in OnPreparePrinting.
// Pages are drawn through a printer page DC of the page's printable area at 300 dots per inch, so
// that lines, curves and texts reach the printer (and a PDF file) as drawing calls. The preview's
// printer button prints the job as it is previewed, on the same paper.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "PrintDialog.h"

#include <memory>

class CView;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    BOOL m_bPreview = FALSE;    // a print preview
    BOOL m_bDirect = FALSE;     // printed without the printer dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    // The printer dialog that DoPreparePrinting runs (its flags may be changed before).
    std::unique_ptr<CPrintDialog> m_pPD;
    CRect m_rectDraw;           // the page's printable area, in the printer DC's pixels
    // The paper the view asks for, in millimetres across and down the page as it is read (wider than
    // high: landscape); 0: the printer settings' paper and orientation.
    double m_dPaperWidth = 0;
    double m_dPaperHeight = 0;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;   // not known: the job prints its first page
};

// From now on, print jobs write their pages to this PDF file without asking for a printer; an empty
// path gives the printer dialog back.
void AfxSetPrintOutputFile(const char* path);
CString AfxGetPrintOutputFile();
// Closes the view's print preview, as the preview's close button does; FALSE when it shows none.
BOOL AfxEndPrintPreview(CView* view);
// Prints the view's print preview and closes it, as the preview's printer button does; FALSE when it
// shows none.
BOOL AfxPrintFromPreview(CView* view);
