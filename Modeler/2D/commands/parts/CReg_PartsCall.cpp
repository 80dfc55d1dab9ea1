/*
 * Runs the command as three steps held in m_nStep: 0 chooses and loads the file, 1 asks scale and
 * angle, 2 places the part at point after point. BuildPreview turns the part into outlines in
 * drawing units, and XorPreview and ClearPreview draw and erase them. Since the drawing is by XOR,
 * m_shown must match what is on the screen: each change of position erases first and draws after.
 * Cancelling a dialog or stepping back leads to the step before, and cancelling the file dialog
 * ends the command.
 */
#include "CReg_PartsCall.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Parts.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandValueDialogs.h"
#include "shell/FileKinds.h"
#include "2D/FilePreview2DDialog.h"
#include "2D/Geo2d.h"
#include "MessageService.h"
#include "2D/CComKernel.h"
#include "2D/PointArguments.h"
#include "WinApp.h"

#include <cmath>

namespace {

constexpr int kPromptDialog = 20843;
constexpr int kPromptPoint = 51041;
constexpr int kPartsFileKind = 32;
constexpr int kPartsFilterKind = 30;
constexpr double kSmallestScale = 1e-6;
constexpr int kCurveSamples = 32;

// Denominator over numerator: a layer at 1:50 gives 50. A zero numerator counts as factor 1
// instead of dividing by zero.
double LayerFactor(const CDR2D_Layer& layer)
{
    return layer.m_nScaleNumerator != 0 ? double(layer.m_nScaleDenominator) / double(layer.m_nScaleNumerator) : 1.0;
}

// The outline of a non-group entity: its curve sampled, a text's box, else its two ends.
std::vector<Geo2dPoint> Outline(CDR2D_Entity& entity)
{
    std::vector<Geo2dPoint> points;
    if (entity.GetType() == DR2D_TYPE_TEXT) {
        Geo2dPoint origin, far;
        static_cast<CDR2D_Text&>(entity).GetExtent(&origin, &far);
        const double angle = static_cast<CDR2D_Text&>(entity).GetAngle();
        const double c = std::cos(angle), s = std::sin(angle);
        // The box is measured unturned, so its corners are turned about the text's origin here.
        // With an angle of 90 degrees and w = 10, the corner (w, 0) lands 10 above the origin. The
        // fifth corner repeats the first and closes the outline.
        const double w = far.x - origin.x, h = far.y - origin.y;
        for (const auto [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}, {0.0, 0.0}})
            points.push_back({origin.x + u * c - v * s, origin.y + u * s + v * c, 0});
        return points;
    }
    if (const dbCurve* pCurve = entity.GetCurve()) {
        // A line needs just its two ends; another kind of curve gives up to 33 points, from
        // parameter 0 to 1 in steps of 1/32. Positions that cannot be computed are left out.
        const int samples = pCurve->kind == dbCurveLine ? 1 : kCurveSamples;
        for (int i = 0; i <= samples; ++i) {
            Geo2dPoint p;
            if (Geo2dCurvePosition(pCurve, double(i) / samples, &p)) points.push_back(p);
        }
        return points;
    }
    Geo2dPoint a, b;
    if (entity.GetStartPoint(&a) && entity.GetEndPoint(&b)) points = {a, b};
    return points;
}

// Groups are walked down to their members, however deep they are nested. An outline of fewer than
// two points has no segment to draw and is dropped.
void CollectOutlines(CDR2D_Entity& entity, std::vector<std::vector<Geo2dPoint>>& outlines)
{
    if (auto* pGroup = dynamic_cast<CDR2D_Group*>(&entity)) {
        for (CDR2D_Entity* pChild : pGroup->GetChildren()) CollectOutlines(*pChild, outlines);
        return;
    }
    std::vector<Geo2dPoint> outline = Outline(entity);
    if (outline.size() >= 2) outlines.push_back(std::move(outline));
}

}  // namespace

CReg_Parts_Call::CReg_Parts_Call(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

CReg_Parts_Call::~CReg_Parts_Call()
{
    ClearPreview();
}

// Null when there is no command object or the active view is not a drawing view; callers must test
// for it.
CDr2dView* CReg_Parts_Call::ActiveDrawingView() const
{
    return dynamic_cast<CDr2dView*>(m_pObj ? m_pObj->m_pActiveView : nullptr);
}

BOOL CReg_Parts_Call::LoadPart(const CString& path, CString& error)
{
    // The file is read into a separate part, so a failed read leaves m_pPart as it was.
    auto pPart = std::make_unique<CDR2D_Parts>();
    pPart->SetPathName(path);
    if (!pPart->Load(error)) return FALSE;
    m_pPart = std::move(pPart);
    return TRUE;
}

void CReg_Parts_Call::Start()
{
    AskFile();
}

void CReg_Parts_Call::AskFile()
{
    m_nStep = 0;
    m_pPart.reset();
    CString extension;
    GetFileKindExtension(kPartsFileKind, extension, 0);
    CString filter, pattern;
    GetFileKindFilter(kPartsFilterKind, filter, pattern);
    filter += "|";
    for (;;) {
        CDr2dObj::ShowPrompt(kPromptDialog);
        CWinApp* pApp = AfxGetApp();
        CFilePreview2DDialog dialog(TRUE, extension.c_str(), pattern.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                    filter.c_str(), pApp ? pApp->m_pMainWnd : nullptr);
        const CString folder = GetFolderOfKind(kPartsFileKind);
        // The dialog structure stores just a pointer to the text, so folder has to live until
        // DoModal returns.
        dialog.m_ofn.lpstrInitialDir = folder;
        if (dialog.DoModal() != IDOK) {
            // Nothing of this command is touched after EndAndDelete; the callers of AskFile
            // likewise do nothing more once it returns.
            EndAndDelete();
            return;
        }
        SetFolderOfKind(kPartsFileKind, dialog.GetFolderPath());
        CString error;
        if (LoadPart(dialog.GetPathName(), error)) break;
        // A file that cannot be read names itself and the file is asked again.
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    AskTransform();
}

void CReg_Parts_Call::AskTransform()
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kPromptDialog);
    CDlg2DScaleAngle dialog(ActiveDrawingView());
    // The dialog starts from the scale and angle of the last run, and a cancel leaves both
    // unchanged.
    if (dialog.Run(m_nCommandId, m_dScale, m_dAngle) != IDOK) {
        AskFile();
        return;
    }
    m_dScale = dialog.m_dScale;
    m_dAngle = dialog.m_dAngle;
    m_ptReference.Set(0, 0);
    AskPlacement();
}

void CReg_Parts_Call::AskPlacement()
{
    m_nStep = 2;
    BuildPreview();
    PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptPoint, &m_ptPlacement));
}

// Works on deep copies, so the loaded part stays as read and can be previewed again with another
// scale or for another drawing. Without a part, a drawing view or a scale of at least 1e-6 the
// preview stays empty.
void CReg_Parts_Call::BuildPreview()
{
    ClearPreview();
    m_preview.clear();
    // The outlines stand at the part's own coordinates until the next mouse move sets the offset.
    m_offset = {0, 0, 0};
    CDr2dView* pView = ActiveDrawingView();
    if (!m_pPart || !pView || m_dScale < kSmallestScale || !pView->GetDocument()) return;
    const CDR2D_Kernel& drawing = pView->GetDocument()->GetKernel();
    const double partScale = m_pPart->GetScale();
    const Geo2dPoint base = {m_ptReference.GetX(), m_ptReference.GetY(), 0};
    const Geo2dVector axis = {0, 0, 1};
    for (CDR2D_Entity* pEntity : m_pPart->GetEntities()) {
        // Members of a group are reached through their group; taking them here too would draw them
        // twice, and the second XOR would erase the first.
        if (pEntity->GetOwnerGroup()) continue;
        double factor = 1.0;
        const CDR2D_Layer* pPartLayer = pEntity->GetLayer();
        const CDR2D_Layer* pLayer = pPartLayer;
        if (pPartLayer) {
            // Two corrections multiply. With a part scale of 50 and a part layer factor of 100 the
            // first gives 100 / 50 = 2; with a drawing scale of 100 and a drawing layer factor of
            // 50 the second gives 100 * 2 / 50 = 4. The second uses the drawing's layer of the
            // same number when there is one, else the part's.
            if (std::fabs(partScale - LayerFactor(*pPartLayer)) > 1e-9 && partScale != 0)
                factor = LayerFactor(*pPartLayer) / partScale;
            if (const CDR2D_Layer* pDrawingLayer = drawing.SerchLayer(pPartLayer->GetNumber())) pLayer = pDrawingLayer;
        }
        if (pLayer && std::fabs(drawing.GetScale() - LayerFactor(*pLayer)) > 1e-9)
            factor = drawing.GetScale() * factor / LayerFactor(*pLayer);
        std::unique_ptr<CDR2D_Entity> pCopy(pEntity->DeepCopy());
        if (!pCopy) continue;
        const double scale = factor * m_dScale;
        Geo2dMatrix matrix;
        matrix.m[0] = matrix.m[5] = matrix.m[10] = scale;
        // The translation keeps the reference point fixed under scaling: with base.x = 10 and
        // scale 2 it is -10, and x = 10 maps to 20 - 10 = 10.
        matrix.m[12] = base.x * (1 - scale);
        matrix.m[13] = base.y * (1 - scale);
        pCopy->Rotate(&base, &axis, m_dAngle);
        pCopy->Transform(matrix);
        CollectOutlines(*pCopy, m_preview);
        // The outlines are plain points by now, so the copied members can be deleted before the
        // copied group is released.
        if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pCopy.get())) pGroup->DeleteChildren();
    }
    XorPreview();
}

// Keeps the screen points it draws in m_shown. Clearing that list erases nothing on the screen, so
// a preview still visible has to go through ClearPreview first.
void CReg_Parts_Call::XorPreview()
{
    CDr2dView* pView = ActiveDrawingView();
    if (!pView || !pView->GetSafeHwnd()) return;
    CDR2D_DisplayList& list = pView->GetDisplayList();
    m_shown.clear();
    for (const std::vector<Geo2dPoint>& outline : m_preview) {
        std::vector<POINT> screen;
        for (const Geo2dPoint& p : outline)
            screen.push_back(list.WorldToScreen(CDR2D_DisplayPoint(p.x + m_offset.x, p.y + m_offset.y)));
        list.GetFeedback().Xor(screen, g_cDr2dObj.m_display.rubber1);
        m_shown.push_back(std::move(screen));
    }
}

// Draws the stored screen points a second time in the same colour, which undoes the XOR. They are
// not computed again from m_offset, because the offset or the view may have changed since.
void CReg_Parts_Call::ClearPreview()
{
    CDr2dView* pView = ActiveDrawingView();
    if (pView && !m_shown.empty())
        for (const std::vector<POINT>& screen : m_shown)
            pView->GetDisplayList().GetFeedback().Xor(screen, g_cDr2dObj.m_display.rubber1);
    m_shown.clear();
}

void CReg_Parts_Call::OnMouseMove(UINT, int x, int y)
{
    CDr2dView* pView = ActiveDrawingView();
    if (m_nStep != 2 || !pView) return;
    // The view may have come back active only after the transform dialog: the preview is made for it now.
    if (m_preview.empty()) BuildPreview();
    if (m_preview.empty()) return;
    CDR2D_DisplayPoint at;
    pView->GetDisplayList().ScreenToWorld(x, y, &at);
    ClearPreview();
    // The offset takes the reference point to the cursor: reference (0, 0) and cursor (30, 20)
    // give (30, 20).
    m_offset = {at.GetX() - m_ptReference.GetX(), at.GetY() - m_ptReference.GetY(), 0};
    m_ptPlacement = at;
    XorPreview();
}

void CReg_Parts_Call::RestoreRubberBand()
{
    // Draws only when nothing is shown, since a second XOR would erase the preview instead of
    // restoring it.
    if (m_nStep == 2 && m_shown.empty()) XorPreview();
}

// The view moved under the preview: it is drawn again at the cursor's drawing position.
void CReg_Parts_Call::ShowRubberBand()
{
    if (m_nStep != 2) return;
    ClearPreview();
    XorPreview();
}

void CReg_Parts_Call::OnActivateView(BOOL bActivate)
{
    if (m_nStep != 2) return;
    ClearPreview();
    // The new drawing's layer scales apply.
    if (bActivate) BuildPreview();
}

void CReg_Parts_Call::Place()
{
    CDr2dView* pView = ActiveDrawingView();
    if (!pView || !m_pPart) return;
    BeginWaitCursor();
    // Groups and single entities go to PlaceParts in separate lists; members of groups are skipped
    // because their group brings them along.
    CDR2D_EntityList groups, others;
    for (CDR2D_Entity* pEntity : m_pPart->GetEntities()) {
        if (pEntity->GetOwnerGroup()) continue;
        (pEntity->GetType() == DR2D_TYPE_GROUP ? groups : others).push_back(pEntity);
    }
    const Geo2dPoint reference = {m_ptReference.GetX(), m_ptReference.GetY(), 0};
    const Geo2dPoint placement = {m_ptPlacement.GetX(), m_ptPlacement.GetY(), 0};
    // The preview is taken off before the drawing changes beneath it and put back at the end,
    // ready for the next placement.
    ClearPreview();
    pView->PlaceParts(UINT(m_nCommandId), groups, others, m_pPart->GetScale(), m_dScale, m_dAngle, reference,
                      placement);
    if (CDr2dDoc* pDoc = pView->GetDocument())
        for (POSITION position = pDoc->GetFirstViewPosition(); position;)
            if (auto* pPane = dynamic_cast<CDr2dLayerView*>(pDoc->GetNextView(position))) pPane->RefreshLayers();
    EndWaitCursor();
    XorPreview();
}

void CReg_Parts_Call::OnArgumentDone()
{
    delete m_pArgument;
    m_pArgument = nullptr;
    // The step stays at 2 and a new point argument follows each placement, so the command goes on
    // until it is ended or stepped back.
    if (m_nStep != 2) return;
    Place();
    PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptPoint, &m_ptPlacement));
}

void CReg_Parts_Call::StepBack()
{
    if (m_nStep == 0) return;
    if (m_nStep == 2) {
        // The argument leaves the command stack before it is deleted, so the stack is not left
        // with a dangling pointer.
        if (m_pObj) m_pObj->PopCommand(FALSE);
        delete m_pArgument;
        m_pArgument = nullptr;
        ClearPreview();
        m_preview.clear();
        AskTransform();
        return;
    }
    AskFile();
}
