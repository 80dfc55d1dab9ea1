/*
 * Collects the settings for printing a drawing: printer, copies, margins, rotation and a scale in
 * percent. The paper size comes from a device context built from the shared printer settings, and
 * ComputeFit derives the scale from it while fitting is on. OnInitDialog and OnPrinterSetup both
 * read the printer again, and the dialog closes with IDOK or, for a preview, with
 * kPrintPreviewResult.
 */
#include "CDlg2DPrint.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"
#include "Gdi.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "PrintDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPrinterDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kSmallestSide = 1e-6;

CString SizeText(double millimetres)
{
    return FormatString("%*g", g_cDr2dObj.GetDisplayDecimals(), millimetres);
}

// The paper of the program's printer settings, in millimetres as it lies.
void PaperOf(const DEVMODE& settings, double& width, double& height)
{
    switch (settings.dmPaperSize) {
    case DMPAPER_LETTER: width = 215.9; height = 279.4; break;
    case DMPAPER_A3: width = 297.0; height = 420.0; break;
    case DMPAPER_B4: width = 257.0; height = 364.0; break;
    case DMPAPER_B5: width = 182.0; height = 257.0; break;
    // Sizes not listed count as A4.
    default: width = 210.0; height = 297.0; break;
    }
    if (settings.dmOrientation == DMORIENT_LANDSCAPE) std::swap(width, height);
}

// A page of the printer the settings name; FALSE when the system has no printer.
BOOL MakePrinterDC(CDC& dc)
{
    if (AfxPrinterNames().empty()) return FALSE;
    double width = 0.0;
    double height = 0.0;
    PaperOf(AfxGetPrinterSettings(), width, height);
    // Converts millimetres to the nearest dot: A4 portrait, 210 by 297, becomes 2480 by 3508 dots.
    return dc.CreatePrinterDC(int(width / kMillimetresPerInch * kPrinterDotsPerInch + 0.5),
                              int(height / kMillimetresPerInch * kPrinterDotsPerInch + 0.5), kPrinterDotsPerInch);
}

}  // namespace

CDlg2DPrint::CDlg2DPrint(double drawingWidth, double drawingHeight, CWnd* pParent)
    : CDialog(1349, pParent), m_dDrawingWidth(drawingWidth), m_dDrawingHeight(drawingHeight),
      m_dPaperWidth(drawingWidth), m_dPaperHeight(drawingHeight)
{
    // The paper starts out as large as the drawing and stays so if no printer can be read.
    m_strPaperWidth = m_strDrawingWidth = SizeText(drawingWidth);
    m_strPaperHeight = m_strDrawingHeight = SizeText(drawingHeight);
}

BEGIN_MESSAGE_MAP(CDlg2DPrint, CDialog)
    ON_BN_CLICKED(7087, OnRotate)
    ON_BN_CLICKED(4301, OnFit)
    ON_BN_CLICKED(7086, OnPrinterSetup)
    ON_BN_CLICKED(7089, OnPreview)
END_MESSAGE_MAP()

BOOL CDlg2DPrint::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    if (!AfxPrinterNames().empty()) {
        const DEVMODE& settings = AfxGetPrinterSettings();
        // Settings that name no device fall back to the first printer in the list.
        m_strPrinterName = settings.dmDeviceName.IsEmpty() ? AfxPrinterNames().front() : settings.dmDeviceName;
        if (settings.dmCopies > 0) m_nCopies = UINT(settings.dmCopies);
    }
    ReadPrinterPaper();
    if (CWnd* scale = GetDlgItem(7080)) scale->EnableWindow(m_bFit ? FALSE : TRUE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDlg2DPrint::ReadPrinterPaper()
{
    CDC dc;
    if (!MakePrinterDC(dc)) return FALSE;
    const int colours = dc.GetDeviceCaps(NUMCOLORS);
    if (colours == 2) m_bMonochrome = 1;
    // Rounds to whole millimetres, which hides the loss from whole dots: 2480 dots at 300 per inch
    // are 209.97 mm and become 210.
    m_dPaperWidth = std::floor(dc.GetDeviceCaps(HORZRES) / double(dc.GetDeviceCaps(LOGPIXELSX)) * kMillimetresPerInch + 0.5);
    m_dPaperHeight = std::floor(dc.GetDeviceCaps(VERTRES) / double(dc.GetDeviceCaps(LOGPIXELSY)) * kMillimetresPerInch + 0.5);
    m_strPaperWidth = SizeText(m_dPaperWidth);
    m_strPaperHeight = SizeText(m_dPaperHeight);
    if (m_hWnd) {
        SetDlgItemText(7083, m_strPaperWidth.c_str());
        SetDlgItemText(7084, m_strPaperHeight.c_str());
    }
    return TRUE;
}

void CDlg2DPrint::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 7079, m_strPrinterName);
    DDX_Text(pDX, 7083, m_strPaperWidth);
    DDX_Text(pDX, 7084, m_strPaperHeight);
    DDX_Check(pDX, 7087, m_bRotate);
    DDX_Check(pDX, 7085, m_bMonochrome);
    DDX_Text(pDX, 7080, m_dScale);
    DDX_Text(pDX, 7081, m_dMarginX);
    DDX_Text(pDX, 7082, m_dMarginY);
    DDX_Text(pDX, 7088, m_nCopies);
    DDX_Check(pDX, 4301, m_bFit);
    DDX_Text(pDX, 4001, m_strDrawingWidth);
    DDX_Text(pDX, 4002, m_strDrawingHeight);
}

void CDlg2DPrint::ComputeFit()
{
    double width = m_dPaperWidth;
    double height = m_dPaperHeight;
    CDC dc;
    if (MakePrinterDC(dc)) {
        // One millimetre is held back in each direction; without a printer the stored paper size
        // is used in full.
        width = dc.GetDeviceCaps(HORZSIZE) - 1.0;
        height = dc.GetDeviceCaps(VERTSIZE) - 1.0;
    }
    CString text;
    // Margins are read straight from the controls, as text typed since the last UpdateData has not
    // reached the members.
    GetDlgItemText(7081, text);
    m_dMarginX = std::atof(text.c_str());
    GetDlgItemText(7082, text);
    m_dMarginY = std::atof(text.c_str());
    const double across = m_bRotate ? m_dDrawingHeight : m_dDrawingWidth;
    const double down = m_bRotate ? m_dDrawingWidth : m_dDrawingHeight;
    // Written as negated comparisons so that a NaN side is turned away too. The scale then stays
    // as it was.
    if (!(across > kSmallestSide) || !(down > kSmallestSide)) return;
    // The tighter direction decides. A 420 by 297 drawing, rotated, on a 210 by 297 page without
    // margins gives the smaller of 209 / 297 and 296 / 420, about 70.37 percent.
    const double fit = std::min((width - m_dMarginX) / across, (height - m_dMarginY) / down);
    const CString shown = FormatString("%*g", g_cDr2dObj.GetDisplayDecimals(), fit * 100.0);
    SetDlgItemText(7080, shown.c_str());
    // The scale is taken from the displayed text, so the member agrees with what the control
    // shows.
    m_dScale = std::atof(shown.c_str());
}

void CDlg2DPrint::OnRotate()
{
    // The flag is flipped rather than read from the box, so it relies on both having started out
    // equal.
    m_bRotate = m_bRotate ? 0 : 1;
    if (m_bFit) ComputeFit();
}

void CDlg2DPrint::OnFit()
{
    if (m_bFit) {
        // Turning the fit off keeps the last computed scale as the starting point for manual
        // entry.
        m_bFit = 0;
        if (CWnd* scale = GetDlgItem(7080)) scale->EnableWindow(TRUE);
        return;
    }
    m_bFit = 1;
    ComputeFit();
    if (CWnd* scale = GetDlgItem(7080)) scale->EnableWindow(FALSE);
}

void CDlg2DPrint::OnPrinterSetup()
{
    CPrintDialog setup(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    if (setup.DoModal() != IDOK) return;
    const DEVMODE& settings = AfxGetPrinterSettings();
    m_strPrinterName = settings.dmDeviceName;
    // Only the affected controls are written; UpdateData(FALSE) would overwrite typing not yet
    // read into the members.
    SetDlgItemText(7079, m_strPrinterName.c_str());
    if (settings.dmCopies > 0) {
        m_nCopies = UINT(settings.dmCopies);
        SetDlgItemText(7088, FormatString("%d", int(m_nCopies)).c_str());
    }
    ReadPrinterPaper();
    // The new settings may name another paper size or orientation, so the fit is worked out again.
    if (m_bFit) ComputeFit();
}

void CDlg2DPrint::OnPreview()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(kPrintPreviewResult);
}

// A scale that is no number, or not above 0, is refused.
void CDlg2DPrint::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (!std::isfinite(m_dScale) || std::fabs(m_dScale) <= dbTolerance || m_dScale < -dbEps) {
        AfxMessageBox("0 より大きい数値を入力してください。", MB_ICONWARNING);
        if (CWnd* scale = GetDlgItem(7080)) scale->SetFocus();
        return;
    }
    // The copies go into the shared printer settings only once the scale is accepted; OnInitDialog
    // picks them up from there.
    if (!AfxPrinterNames().empty()) AfxGetPrinterSettings().dmCopies = short(m_nCopies);
    EndDialog(IDOK);
}
