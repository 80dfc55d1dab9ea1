// Printing a 2D drawing on its own paper: hundredths of a millimetre (tenths when the printable area is
// larger than 327 mm), the print scale over the drawing scale, the offsets, a quarter turn, black print; and the
// commands on every open drawing (print all, close all).
#include "2D/CDr2dView.h"

#include "AfxRes.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "CDlg2DPrint.h"
#include "DocTemplate.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "MessageService.h"
#include "Printing.h"
#include "WinApp.h"

#include <vector>

namespace {

constexpr double kLargestDouble = 1.7976931348623157e308;

}  // namespace

// Both points are in drawing units. The range counts only while from has the smaller x; any other
// pair, such as two equal points, makes the print code take the whole paper instead.
void CDr2dView::SetPrintRange(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to)
{
    m_ptPrintFrom = from;
    m_ptPrintTo = to;
}

// GDI metric coordinates are kept within 16 bits, so the longer side decides. A 210 x 297 mm area
// gives 29700 hundredths and stays in MM_HIMETRIC; 297 x 420 mm would give 42000, so it drops to
// MM_LOMETRIC with 4200 tenths.
void CDr2dView::ChoosePrintUnits(double w, double h, int* pMapMode, int* pUnits)
{
    const bool tenths = w * 100 > 32767 || h * 100 > 32767;
    *pMapMode = tenths ? MM_LOMETRIC : MM_HIMETRIC;
    *pUnits = tenths ? 10 : 100;
}

// Loads the dialog from m_print and copies the fields back only for OK or preview, so cancelling
// leaves the earlier settings as they were. The dialog holds the scale in percent, m_print as a
// factor: 0.5 is shown as 50.
void CDr2dView::OnFilePrint2D()
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    double width = kernel.GetPaperWidth();
    double height = kernel.GetPaperHeight();
    if (m_ptPrintFrom.GetX() < m_ptPrintTo.GetX()) {
        const double S = kernel.GetScale() > 0 ? kernel.GetScale() : 1.0;
        // The range is in drawing units and the dialog wants paper millimetres: 21000 units at a
        // drawing scale of 50 are 420 mm.
        width = (m_ptPrintTo.GetX() - m_ptPrintFrom.GetX()) / S;
        height = (m_ptPrintTo.GetY() - m_ptPrintFrom.GetY()) / S;
    }
    CDlg2DPrint dialog(width, height, this);
    dialog.m_dScale = m_print.scale * 100;
    dialog.m_dMarginX = m_print.offsetX;
    dialog.m_dMarginY = m_print.offsetY;
    dialog.m_bRotate = m_print.rotate;
    dialog.m_bMonochrome = m_print.black;
    dialog.m_bFit = m_print.fitToPage;
    dialog.m_nCopies = UINT(m_print.copies);
    const INT_PTR answer = dialog.DoModal();
    if (answer != IDOK && answer != kPrintPreviewResult) return;
    m_print.scale = dialog.m_dScale * 0.01;
    m_print.offsetX = dialog.m_dMarginX;
    m_print.offsetY = dialog.m_dMarginY;
    m_print.rotate = dialog.m_bRotate;
    m_print.black = dialog.m_bMonochrome;
    m_print.fitToPage = dialog.m_bFit;
    m_print.copies = int(dialog.m_nCopies);
    if (answer == kPrintPreviewResult) {
        CWinApp* app = AfxGetApp();
        // Posted, not sent, so this handler returns and its dialog object is gone before the
        // preview command runs.
        if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        return;
    }
    OnFilePrint();
}

void CDr2dView::OnFilePrintDirect2D()
{
    if (!GetDocument()) return;
    OnFilePrint();
}

void CDr2dView::OnFilePrintPreview2D()
{
    if (!GetDocument()) return;
    OnFilePrintPreview();
}

BOOL CDr2dView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    // The drawing's own paper, turned with the drawing when it is printed turned.
    if (CDr2dDoc* pDoc = GetDocument()) {
        const CDR2D_Kernel& kernel = pDoc->GetKernel();
        pInfo->m_dPaperWidth = m_print.rotate ? kernel.GetPaperHeight() : kernel.GetPaperWidth();
        pInfo->m_dPaperHeight = m_print.rotate ? kernel.GetPaperWidth() : kernel.GetPaperHeight();
    }
    // A real print is marked direct, which in MFC skips the system print dialog; a preview keeps
    // the flag it came with.
    if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
    m_bPreview = pInfo->m_bPreview;
    return DoPreparePrinting(pInfo);
}

// Builds the matrix from drawing units to device units and the matching clip in drawing units. It
// changes the display list and the shared drawing object, so OnEndPrinting has to follow before
// the view draws on screen again.
void CDr2dView::OnBeginPrinting(CDC* pDC, CPrintInfo*)
{
    const CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return;
    const CDR2D_Kernel& kernel = const_cast<CDr2dDoc*>(pDoc)->GetKernel();
    const double w = pDC->GetDeviceCaps(HORZSIZE) - 1;
    const double h = pDC->GetDeviceCaps(VERTSIZE) - 1;
    const double H = kernel.GetPaperHeight();
    const double S = kernel.GetScale() > 0 ? kernel.GetScale() : 1.0;
    const double P = m_print.scale > 0 ? m_print.scale : 1.0;
    const double ox = m_print.offsetX;
    const double oy = m_print.offsetY;
    ChoosePrintUnits(w, h, &m_nPrintMapMode, &m_nPrintUnits);
    const double u = m_nPrintUnits;
    // Device units per drawing unit. With hundredths (u = 100), print scale 1 and drawing scale
    // 50, k is 2, so 50 drawing units become 100 device units, which is 1 mm on paper.
    const double k = u * P / S;
    const bool range = m_ptPrintFrom.GetX() < m_ptPrintTo.GetX();
    const double fx = m_ptPrintFrom.GetX(), fy = m_ptPrintFrom.GetY();
    const double ty = m_ptPrintTo.GetY();

    RECT clip;
    // The clip is the page pushed back through the matrix of a whole-paper print; the added 1
    // makes up for the truncation to LONG. With w = 209, ox = 10, S = 50 and P = 1 it runs in x
    // from -500 to 9951. For a range OnPrint puts its own clip in place.
    if (!m_print.rotate) {
        clip = {LONG(-ox * S / P), LONG(-oy * S / P), LONG((w - ox) * S / P + 1), LONG((h - oy) * S / P + 1)};
    } else {
        // Turned, device x = u (H + ox) - k y stays at or right of the page's left edge.
        clip = {LONG(-oy * S / P), LONG((H - w + ox) * S / P), LONG((h - oy) * S / P + 1), LONG((H + ox) * S / P + 1)};
    }
    m_displayList.SetPrintClip(clip);
    if (m_print.black) g_cDr2dObj.m_bMonochromePrint = 1;

    // Kept so that OnEndPrinting can give the view its screen matrix back.
    m_matSaved = m_displayList.GetScreenMatrix();
    Geo2dMatrix matrix;
    if (!m_print.rotate) {
        matrix.m[0] = matrix.m[5] = matrix.m[10] = k;
        matrix.m[12] = u * ox - (range ? k * fx : 0.0);
        // In the metric map modes y grows upwards from 0 at the top of the page, so the bottom
        // edge is at -u * h. Adding oy there puts the drawing's lower edge, or the range's, that
        // far above the bottom.
        matrix.m[13] = u * (oy - h) - (range ? k * fy : 0.0);
    } else {
        m_displayList.SetQuarterTurn(1);
        // A quarter turn: device x = m[12] - k * y and device y = m[13] + k * x. For a range m[12]
        // cancels k * ty, so its upper edge lands at the offset ox from the left; for the whole
        // paper at print scale 1 the paper's top edge y = H * S lands there.
        matrix.m[0] = 0.0;
        matrix.m[4] = -k;
        matrix.m[1] = k;
        matrix.m[5] = 0.0;
        matrix.m[10] = k;
        matrix.m[12] = range ? u * ox + k * ty : u * (H + ox);
        matrix.m[13] = range ? u * (oy - h) - k * fx : u * (oy - h);
    }
    m_displayList.SetScreenMatrix(matrix);
}

void CDr2dView::OnPrint(CDC* pDC, CPrintInfo*)
{
    if (!GetDocument()) return;
    // These display settings are global, so the print values are set just for this drawing and the
    // saved ones are put back before returning.
    DisplaySettings& display = g_cDr2dObj.m_display;
    m_nSavedLineTypeMode = display.lineTypeMode;
    m_nSavedDispText = display.dispText;
    display.lineTypeMode = 2;
    display.dispText = 0;
    // The map mode has to be set before the clip below, because GDI reads the clip rectangle in
    // logical units.
    const int oldMode = pDC->SetMapMode(m_nPrintMapMode);
    if (m_ptPrintFrom.GetX() < m_ptPrintTo.GetX()) {
        const POINT a = m_displayList.WorldToScreen(m_ptPrintFrom);
        const POINT b = m_displayList.WorldToScreen(m_ptPrintTo);
        // The corners are sorted because a quarter turn swaps the axes and reverses one of them.
        // One unit more on each side keeps lines lying on the border of the range.
        pDC->IntersectClipRect(std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 1,
                               std::max(a.y, b.y) + 1);
        m_displayList.SetPrintClip({LONG(m_ptPrintFrom.GetX()), LONG(m_ptPrintFrom.GetY()),
                                    LONG(m_ptPrintTo.GetX() + 1), LONG(m_ptPrintTo.GetY() + 1)});
    }
    m_displayList.Draw(pDC, m_nPrintUnits);
    pDC->SetMapMode(oldMode);
    display.lineTypeMode = m_nSavedLineTypeMode;
    display.dispText = m_nSavedDispText;
}

// Undoes what OnBeginPrinting set up; without it the screen would go on drawing with the page
// matrix, the turn and black output.
void CDr2dView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_displayList.SetScreenMatrix(m_matSaved);
    m_bPreview = 0;
    g_cDr2dObj.m_bMonochromePrint = 0;
    m_displayList.SetQuarterTurn(0);
}

namespace {

// The open documents of the view's template with their first 2D view each, in order.
std::vector<std::pair<CDr2dDoc*, CDr2dView*>> OpenDrawings(const CDocTemplate* pTemplate)
{
    // The list is complete before the caller acts on it, so closing a document later does not
    // disturb the walk through the template.
    std::vector<std::pair<CDr2dDoc*, CDr2dView*>> drawings;
    if (!pTemplate) return drawings;
    for (POSITION position = pTemplate->GetFirstDocPosition(); position;) {
        auto* pDoc = dynamic_cast<CDr2dDoc*>(pTemplate->GetNextDoc(position));
        if (!pDoc) continue;
        for (POSITION views = pDoc->GetFirstViewPosition(); views;)
            if (auto* pView = dynamic_cast<CDr2dView*>(pDoc->GetNextView(views))) {
                drawings.emplace_back(pDoc, pView);
                // One view stands for its document, so a drawing open in two views is printed or
                // asked about once.
                break;
            }
    }
    return drawings;
}

// Asks to save a modified drawing: FALSE when the user cancelled or the save left it modified.
BOOL SaveOrDiscard(CDr2dDoc* pDoc, CDr2dView* pView, BOOL* pCancelled)
{
    *pCancelled = FALSE;
    if (!pDoc->IsModified()) return TRUE;
    const CString question = pDoc->GetTitle() + "への変更を保存しますか？";
    switch (AfxMessageBox(question.c_str(), MB_YESNOCANCEL)) {
    case IDCANCEL: *pCancelled = TRUE; return FALSE;
    case IDYES:
        pView->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        // SendMessage returns after the save command has been handled, so a flag that is still set
        // means the drawing was not saved.
        return !pDoc->IsModified();
    // Answering No clears the flag, so that closing the frame does not ask about the same changes
    // again.
    default: pDoc->SetModifiedFlag(FALSE); return TRUE;
    }
}

// Closes the frames of every 2D view of the document.
void CloseFramesOf(CDr2dDoc* pDoc)
{
    // The frames are gathered before the first WM_CLOSE, since closing one can destroy its view
    // and with the last view the document being walked.
    std::vector<CFrameWnd*> frames;
    for (POSITION views = pDoc->GetFirstViewPosition(); views;)
        if (auto* pView = dynamic_cast<CDr2dView*>(pDoc->GetNextView(views)))
            if (CFrameWnd* frame = pView->GetParentFrame()) frames.push_back(frame);
    for (CFrameWnd* frame : frames) frame->SendMessage(WM_CLOSE);
}

}  // namespace

void CDr2dView::PrintAllDrawings()
{
    g_cDr2dObj.CancelCommand();
    const CDocument* pOwn = GetDocument();
    for (const auto& [pDoc, pView] : OpenDrawings(pOwn ? pOwn->GetDocTemplate() : nullptr)) {
        CDr2dView* view = pView;
        // The other drawings take over this view's print settings, which replace their own.
        if (view != this) view->SetPrintSettings(m_print);
        // Sent, not posted, so each drawing's command is handled before the next one starts.
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    }
}

// The other drawings go first and this view's own last, because closing its frame can destroy the
// view that is running this method. Drawings closed before a cancel stay closed.
void CDr2dView::CloseAllDrawings()
{
    CDr2dDoc* pOwn = GetDocument();
    if (!pOwn) return;
    BOOL cancelled = FALSE;
    for (const auto& [pDoc, pView] : OpenDrawings(pOwn->GetDocTemplate())) {
        CDr2dDoc* doc = pDoc;
        if (pView == this) continue;
        if (!SaveOrDiscard(doc, pView, &cancelled)) {
            // Cancel ends the whole command, while a drawing still modified after its save ends
            // just the loop.
            if (cancelled) return;
            break;
        }
        CloseFramesOf(doc);
    }
    if (!SaveOrDiscard(pOwn, this, &cancelled)) return;
    if (CFrameWnd* frame = GetParentFrame()) frame->SendMessage(WM_CLOSE);
}
