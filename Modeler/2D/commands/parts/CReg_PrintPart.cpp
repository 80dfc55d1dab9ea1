/*
 * Takes two corners, computes a print scale for the rectangle between them and sends the print
 * command to the active drawing view. m_corners carries the state: empty means the first corner is
 * being asked, one entry means the second. Print changes settings that belong to the view, so the
 * command remembers that view and its former scale, and ReleaseRegion undoes the change before the
 * next print and in the destructor.
 */
#include "CReg_PrintPart.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandIds.h"
#include "DocTemplate.h"
#include "KernelTolerance.h"
#include "2D/CComKernel.h"
#include "2D/PointArguments.h"
#include "WinApp.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPromptFirst = 51079;
constexpr int kPromptSecond = 51080;
constexpr int kRectangleBand = 8;

// Whether the view is still one of an open drawing.
bool IsOpenView(const CView* pView)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pView) return false;
    for (POSITION templates = pApp->GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(templates);
        for (POSITION documents = pTemplate->GetFirstDocPosition(); documents;) {
            CDocument* pDoc = pTemplate->GetNextDoc(documents);
            for (POSITION views = pDoc->GetFirstViewPosition(); views;)
                if (pDoc->GetNextView(views) == pView) return true;
        }
    }
    return false;
}

}  // namespace

double PrintPartScale(double pageWidth, double pageHeight, double offsetX, double offsetY, double drawingScale,
                      double regionWidth, double regionHeight, int precision)
{
    // For a 420 x 297 page, offsets 20 and 17, drawing scale 100 and a region of 20000 x 10000,
    // the width gives 400 * 100 / 20000 = 2 and the height 280 * 100 / 10000 = 2.8, so the result
    // is 2. The region's sides must not be zero; OnArgumentDone sees to that.
    double scale = (pageWidth - offsetX) * drawingScale / regionWidth;
    const double byHeight = (pageHeight - offsetY) * drawingScale / regionHeight;
    if (byHeight < scale) scale = byHeight;
    char text[64];
    // The clamped width keeps the text well within the buffer. It only pads with blanks, which
    // atof skips: 1.23456789 becomes 1.23457 at any precision.
    std::snprintf(text, sizeof text, "%*g", std::clamp(precision, 0, 30), scale);
    return std::atof(text);
}

CReg_PrintPart::CReg_PrintPart(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

CReg_PrintPart::~CReg_PrintPart()
{
    ReleaseRegion();
}

void CReg_PrintPart::Start()
{
    m_corners.clear();
    m_nStep = 0;
    AskCorner();
}

void CReg_PrintPart::AskCorner()
{
    if (m_corners.empty())
        PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptFirst, &m_ptTarget));
    else
        PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptSecond, &m_ptTarget, kRectangleBand,
                                    m_corners.front(), 1));
}

void CReg_PrintPart::OnArgumentDone()
{
    delete m_pArgument;
    m_pArgument = nullptr;
    if (!m_corners.empty()) {
        const CDR2D_DisplayPoint& first = m_corners.front();
        // A rectangle without width or height prints nothing: the corner is asked again.
        if (std::abs(m_ptTarget.GetX() - first.GetX()) <= dbEps || std::abs(m_ptTarget.GetY() - first.GetY()) <= dbEps) {
            AskCorner();
            return;
        }
    }
    m_corners.push_back(m_ptTarget);
    m_nStep = int(m_corners.size());
    if (m_corners.size() < 2) AskCorner();
    else Print();
}

// Stepping back drops the first corner too, so the rectangle is begun anew.
void CReg_PrintPart::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    delete m_pArgument;
    m_pArgument = nullptr;
    m_corners.clear();
    m_nStep = 0;
    AskCorner();
}

void CReg_PrintPart::ReleaseRegion()
{
    // The user may have closed the view since the print, so it is looked up among the open ones
    // before it is used.
    if (m_pRegionView && IsOpenView(m_pRegionView)) {
        m_pRegionView->SetPrintRange(CDR2D_DisplayPoint(DBL_MAX, DBL_MIN), CDR2D_DisplayPoint(0, 0));
        // The settings are read afresh and only the scale is replaced, so other settings changed
        // in the meantime survive.
        Dr2dPrintSettings settings = m_pRegionView->GetPrintSettings();
        settings.scale = m_dSavedScale;
        m_pRegionView->SetPrintSettings(settings);
    }
    m_pRegionView = nullptr;
}

void CReg_PrintPart::Print()
{
    const CDR2D_DisplayPoint a = m_corners[0], b = m_corners[1];
    m_corners.clear();
    // The corners may be clicked in either order: (50, 10) and (20, 40) become from (20, 10) to
    // (50, 40).
    const CDR2D_DisplayPoint from(std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()));
    const CDR2D_DisplayPoint to(std::max(a.GetX(), b.GetX()), std::max(a.GetY(), b.GetY()));
    // Has to come before the settings are read. Otherwise m_dSavedScale would take over the scale
    // fitted for the previous region, and the view's own scale would be lost.
    ReleaseRegion();
    auto* pView = dynamic_cast<CDr2dView*>(m_pObj ? m_pObj->m_pActiveView : nullptr);
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc) {
        Start();
        return;
    }
    m_pRegionView = pView;
    pView->SetPrintRange(from, to);
    Dr2dPrintSettings settings = pView->GetPrintSettings();
    m_dSavedScale = settings.scale;
    // No printer service names a page: the drawing's paper is the page.
    const CDR2D_Kernel& kernel = pDoc->GetKernel();
    settings.scale = PrintPartScale(kernel.GetPaperWidth(), kernel.GetPaperHeight(), settings.offsetX, settings.offsetY,
                                    kernel.GetScale(), to.GetX() - from.GetX(), to.GetY() - from.GetY(),
                                    g_cDr2dObj.GetDisplayDecimals());
    pView->SetPrintSettings(settings);
    if (pView->GetSafeHwnd()) pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    Start();
}
