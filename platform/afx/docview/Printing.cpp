// CView's print job and print preview on Qt's printer: each page is drawn through a printer page DC
// straight onto the printer's page.
#include "Printing.h"

#include "AfxRes.h"
#include "GdiDevice.h"
#include "MessageService.h"
#include "View.h"
#include "WindowWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr int kDotsPerInch = 300;
// Must equal the initial m_nMaxPage of CPrintInfo, since PrintPages recognises a job without a set
// last page by this value.
constexpr UINT kUnknownLastPage = 0xFFFF;

CString& PrintOutputFile()
{
    static CString path;
    return path;
}

// The open print previews, by view.
std::map<CView*, QPointer<QPrintPreviewDialog>>& Previews()
{
    static std::map<CView*, QPointer<QPrintPreviewDialog>> previews;
    return previews;
}

QPageSize PageSizeOf(short paper)
{
    switch (paper) {
    case DMPAPER_LETTER: return QPageSize(QPageSize::Letter);
    case DMPAPER_A3: return QPageSize(QPageSize::A3);
    case DMPAPER_B4: return QPageSize(QPageSize::JisB4);
    case DMPAPER_B5: return QPageSize(QPageSize::JisB5);
    default: return QPageSize(QPageSize::A4);
    }
}

// The printer of the program's settings, on the job's paper where the view asked for one.
void SetUpPrinter(QPrinter& printer, const CPrintInfo& info)
{
    const DEVMODE& settings = AfxGetPrinterSettings();
    if (!settings.dmDeviceName.IsEmpty()) printer.setPrinterName(QString::fromStdString(settings.dmDeviceName));
    if (info.m_dPaperWidth > 0 && info.m_dPaperHeight > 0) {
        // The size is given to Qt in portrait form and the orientation separately. A view asking
        // for 297 by 210 mm gets a 210 by 297 page turned to landscape; a square page counts as
        // portrait.
        const QSizeF portrait(std::min(info.m_dPaperWidth, info.m_dPaperHeight),
                              std::max(info.m_dPaperWidth, info.m_dPaperHeight));
        printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
        printer.setPageOrientation(info.m_dPaperWidth > info.m_dPaperHeight ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    } else {
        printer.setPageSize(PageSizeOf(settings.dmPaperSize));
        printer.setPageOrientation(settings.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    }
    printer.setCopyCount(std::max<int>(settings.dmCopies, 1));
    printer.setResolution(kDotsPerInch);
    // An output file overrides the chosen printer: the job becomes a PDF, still with the paper and
    // resolution set above.
    if (!PrintOutputFile().IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(PrintOutputFile()));
    }
}

QRect PrintableArea(QPrinter& printer)
{
    // In pixels at the printer's current resolution, so SetUpPrinter has to run first: at 300 dots
    // per inch, 25.4 mm are 300 pixels.
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// A printer page DC of the printer's printable area.
std::unique_ptr<CDC> MakePageDC(QPrinter& printer)
{
    const QRect area = PrintableArea(printer);
    auto dc = std::make_unique<CDC>();
    // The lower bound of 1 keeps the DC from being created with an empty area.
    dc->CreatePrinterPageDC(std::max(area.width(), 1), std::max(area.height(), 1), printer.resolution());
    return dc;
}

// Draws every page of the job onto the printer.
void PrintPages(CView* view, QPrinter& printer, CPrintInfo& info)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        AfxMessageBox("プリンタに出力できません。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The limits and m_bContinuePrinting are read again before each page, so OnPrint can still set
    // the last page or stop the job while it runs.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && info.m_bContinuePrinting; ++page) {
        // Without a known last page a job prints its first one.
        if (info.GetMaxPage() == kUnknownLastPage && page > info.GetMinPage()) break;
        // Starting the painter already opened the first sheet, so only later pages ask for a new
        // one: for pages 2 to 4, newPage runs before 3 and 4.
        if (page > info.GetMinPage()) printer.newPage();
        std::unique_ptr<CDC> dc = MakePageDC(printer);
        info.m_nCurPage = page;
        info.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        // The DC draws through the job's painter only during OnPrint. The pointer is cleared
        // afterwards because the painter is local to this function.
        dc->GetSafeHdc()->page = &painter;
        view->OnPrint(dc.get(), &info);
        dc->GetSafeHdc()->page = nullptr;
    }
    painter.end();
}

// The preview's printer button.
QAction* PrintActionOf(QPrintPreviewDialog& preview)
{
    // The button is found by its caption, translated in the dialog's own context so that it also
    // matches in another interface language. The result is null if no action has that text.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == print) return action;
    return nullptr;
}

QWidget* ParentOf(CView* view)
{
    return view->m_hWnd ? AfxWidgetOf(view->m_hWnd)->window() : nullptr;
}

}  // namespace

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(TRUE)) {}

CPrintInfo::~CPrintInfo() = default;

void AfxSetPrintOutputFile(const char* path)
{
    PrintOutputFile() = CString(path ? path : "");
}

CString AfxGetPrintOutputFile()
{
    return PrintOutputFile();
}

BOOL AfxEndPrintPreview(CView* view)
{
    const auto found = Previews().find(view);
    if (found == Previews().end() || !found->second) return FALSE;
    // Closing can run the finished handler, which erases this map entry, so found must not be used
    // after the call.
    found->second->close();
    return TRUE;
}

BOOL AfxPrintFromPreview(CView* view)
{
    const auto found = Previews().find(view);
    if (found == Previews().end() || !found->second) return FALSE;
    QAction* print = PrintActionOf(*found->second);
    if (!print) return FALSE;
    // Triggering the action runs the same handler as a click, which prints and then closes the
    // preview; found may be invalid afterwards.
    print->trigger();
    return TRUE;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    // Previews, direct jobs and jobs written to a PDF file go ahead without the printer dialog.
    // Otherwise a cancelled dialog returns FALSE, and the callers stop before OnBeginPrinting.
    if (pInfo->m_bPreview || pInfo->m_bDirect || !PrintOutputFile().IsEmpty()) return TRUE;
    return pInfo->m_pPD->DoModal() == IDOK;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG* message = AfxCurrentMessage();
    // The job is direct only if the message being handled is the direct print command; without a
    // current message the dialog is shown.
    info.m_bDirect = message && message->message == WM_COMMAND && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info)) return;
    QPrinter printer(QPrinter::HighResolution);
    // The paper is fixed here, before OnBeginPrinting, so a view must ask for its own paper in
    // OnPreparePrinting. The page range can still be set in OnBeginPrinting, as PrintPages reads
    // it later.
    SetUpPrinter(printer, info);
    std::unique_ptr<CDC> dc = MakePageDC(printer);
    OnBeginPrinting(dc.get(), &info);
    PrintPages(this, printer, info);
    // Runs even when PrintPages could not start the painter, so whatever OnBeginPrinting set up
    // can be released here.
    OnEndPrinting(dc.get(), &info);
}

void CView::OnFilePrintPreview()
{
    // Shared because open() returns while the preview is still showing: the handlers below keep
    // the job's information, and the last one its DC, until the dialog is gone.
    auto info = std::make_shared<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get())) return;
    auto* preview = new QPrintPreviewDialog(ParentOf(this));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    SetUpPrinter(*preview->printer(), *info);
    auto dc = std::shared_ptr<CDC>(MakePageDC(*preview->printer()));
    OnBeginPrinting(dc.get(), info.get());
    Previews()[this] = preview;
    // The dialog can outlast the view. This pointer becomes null when the view's widget is
    // destroyed, and the handlers test it before they call into the view.
    QPointer<QWidget> alive = m_hWnd ? AfxWidgetOf(m_hWnd) : nullptr;
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [this, alive, info](QPrinter* printer) {
        if (alive) PrintPages(this, *printer, *info);
    });
    // The printer button prints the job on its own paper, not on what a printer dialog would reset it to.
    if (QAction* print = PrintActionOf(*preview)) {
        // The dialog's own handler is removed first; otherwise one click would run both it and the
        // handler connected below.
        QObject::disconnect(print, &QAction::triggered, preview, nullptr);
        QObject::connect(print, &QAction::triggered, preview, [this, alive, info, preview] {
            if (alive) {
                QPrinter printer(QPrinter::HighResolution);
                // A new printer is set up from the same job information. OnBeginPrinting is not
                // called again, and OnEndPrinting follows once, when the preview finishes.
                SetUpPrinter(printer, *info);
                PrintPages(this, printer, *info);
            }
            preview->close();
        });
    }
    QObject::connect(preview, &QPrintPreviewDialog::finished, preview, [this, alive, info, dc] {
        // The entry is erased even if the view is gone, as the pointer serves only as a key here;
        // OnEndPrinting needs the living view.
        Previews().erase(this);
        if (alive) OnEndPrinting(dc.get(), info.get());
    });
    preview->open();
}
