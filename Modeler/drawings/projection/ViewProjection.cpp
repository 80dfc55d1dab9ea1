/*
 * Supplies the steps shared by the single view, the section and the view set. A projection finds
 * the model's view, sets a work frame by command text, creates a layer, runs the extractor and
 * moves its curves into the kernel with display primitives. KernelRollback brackets the temporary
 * changes to the model: Prepare before the extraction, Restore after it. The scale helpers work
 * with a whole-number ratio, so that a layer's stored scale and its geometry agree.
 */
#include "drawings/ViewProjection.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "DrawingCurveExtractor.h"
#include "Lib/Element.h"
#include "2D/Geo2d.h"
#include "Lib/Id.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"

#include <algorithm>
#include <cmath>

// Prefers the active view when the linked document is the active one, whatever that view's
// projection. Otherwise it takes the document's first view whose camera projection is 0. If
// neither exists the user gets a message and the result is empty, so callers test side.view.
ModelSide FindModelSide(CModelerDoc* pLinked)
{
    ModelSide side;
    if (pLinked) {
        const CModelerAppServices* app = GetModelerAppServices();
        if (app && app->GetActiveModelerDoc() == pLinked && app->GetActiveModelerView()) {
            side = {pLinked, app->GetActiveModelerView()};
        } else {
            for (POSITION pos = pLinked->GetFirstViewPosition(); pos && !side.view;) {
                auto* pView = dynamic_cast<CModelerView*>(pLinked->GetNextView(pos));
                if (pView && pView->GetCamera().projection == 0) side = {pLinked, pView};
            }
        }
    }
    if (!side.view) {
        AfxMessageBox("3次元モデルが見つかりません。", MB_OK);
        return {};
    }
    return side;
}

const char* ViewLayerName(int view)
{
    switch (view) {
    case ID_2D_VIEW_PLAN: return "平面図";
    case ID_2D_VIEW_FRONT: return "正面図";
    case ID_2D_VIEW_LEFT: return "左側面図";
    case ID_2D_VIEW_BACK: return "背面図";
    case ID_2D_VIEW_BOTTOM: return "下面図";
    case ID_2D_VIEW_RIGHT: return "右側面図";
    case ID_2D_VIEW_ISOMETRIC: return "アイソメ図";
    case ID_2D_VIEW_SECTION: return "断面図";
    default: return "";
    }
}

// Returns the kernel command that sets the work frame for a view. An empty text means the id has
// no frame, and callers treat that as a failure.
CString ViewFrameText(int view, const CModelerView* pView)
{
    switch (view) {
    case ID_2D_VIEW_PLAN: return " #F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop;";
    case ID_2D_VIEW_FRONT: return " #F{FID[1]} #m{1} $F2h $deffrm2 $rfnfrm3 $selfrm $pop;";
    case ID_2D_VIEW_LEFT: return " #F{FID[1]} #m{0} $F2h $deffrm2 $selfrm $pop #m{1} #a{180} #m{0} $rotfrm2;";
    case ID_2D_VIEW_BACK: return " #F{FID[1]} #m{1} $F2h $deffrm2 $rfnfrm3 $selfrm $pop #m{1} #a{180} #m{0} $rotfrm2;";
    case ID_2D_VIEW_BOTTOM: return " #F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop #m{0} #a{180} #m{0} $rotfrm2;";
    case ID_2D_VIEW_RIGHT: return " #F{FID[1]} #m{0} $F2h $deffrm2 $selfrm $pop;";
    case ID_2D_VIEW_ISOMETRIC: {
        double h = 0, v = 0, width = 0;
        if (pView) pView->GetCamera().GetViewAngles(h, v, width);
        CString text = "#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop ", turn;
        // The isometric frame follows the model view's camera: angles h = 45 and v = 35 give turns
        // of 45 + 90 = 135 and 90 - 35 = 55 degrees. Without a view both angles are 0 and both
        // turns 90.
        turn.Format("#m{2} #a{%f} #m{0} $rotfrm2", h + 90);
        text += turn;
        turn.Format("#m{0} #a{%f} #m{0} $rotfrm2", 90 - v);
        return text + turn + ";";
    }
    default: return "";
    }
}

// Not a plain shift by one: settings 0 and 1 map to 2 and 1, while 2 and 3 map to 3 and 4. Other
// values give -1.
int HiddenAttributeOf(int hideType)
{
    switch (hideType) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 3;
    case 3: return 4;
    default: return -1;
    }
}

// Copies the hidden-line settings into a new extractor that writes to the caller's list. The edge
// setting is inverted: 0 turns the option on.
std::unique_ptr<CDrawingCurveExtractor> MakeExtractor(CModelerView* pView, CObList* pOutput, CDR2D_Layer* pLayer,
                                                      double offsetX, double offsetY)
{
    const ExchangeSettings& x = g_cDr2dObj.m_exchange;
    auto extractor = std::make_unique<CDrawingCurveExtractor>(pView);
    extractor->SetOutput(pOutput, 1);
    extractor->m_nHiddenMode = x.hideMode ? 1 : 0;
    extractor->m_nHiddenAttribute = HiddenAttributeOf(x.hideType);
    extractor->m_nDivision = x.hideEdgeDivision;
    extractor->m_nEdgeOption = x.hideEdge == 0 ? 1 : 0;
    extractor->m_pLayer = pLayer;
    extractor->m_dOffsetX = offsetX;
    extractor->m_dOffsetY = offsetY;
    return extractor;
}

KernelRollback::KernelRollback(CModelerDoc& document) : m_document(document), m_bModified(document.IsModified()) {}

// Puts back the modified flag on every path out of the caller's scope, but does not undo kernel
// changes; that needs Restore.
KernelRollback::~KernelRollback()
{
    m_document.SetModifiedFlag(m_bModified);
}

// Returns 1 when the model is ready and Restore has something to take back, 0 when the projection
// should stop. With bCopyShells set it also copies the visible shells of the model's other bodies.
int KernelRollback::Prepare(int bCopyShells)
{
    void* before = trGetCurrentNode();
    const int done = m_document.ExecuteCommand("$getfrm2 #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;", 0, 0);
    // Success is also judged by the current node: if it did not move, the command recorded no step
    // and there is nothing to undo.
    if (!done || trGetCurrentNode() == before) {
        dbErrCode = 0;
        return 0;
    }
    m_bPrepared = m_document.ExecuteCommand("#m{1} $getnod $mark", 0, 0) ? 1 : 0;
    if (!m_bPrepared) {
        // The first command did go through, so its step is taken back before giving up.
        m_document.ExecuteCommand("$undo;", 0, 0);
        return 0;
    }
    if (!bCopyShells) return 1;
    const int current = rbBCurrent();
    const int count = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= count; ++body) {
        // Body numbers start at 1. The body that is current after the first command is passed
        // over, as are bodies with a status other than 1 and hidden ones.
        if (body == current || rbBInStatus(body) != 1 || !Shown(kMirrorBody, body, 0)) continue;
        int n = 0;
        int* shells = rbBShell(body, &n);
        for (int i = 0; i < n; ++i) {
            if (!Shown(kMirrorShell, body, shells[i])) continue;
            CString text;
            text.Format("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cpyshl;", body, shells[i]);
            m_document.ExecuteCommand(text, 0, 0);
        }
        db_Free(shells);
    }
    // Copy results are not checked: a shell that cannot be copied does not stop the projection,
    // and the error code is cleared.
    dbErrCode = 0;
    return 1;
}

// An entity without an element in the display list counts as shown; just an element marked
// invisible hides it.
int KernelRollback::Shown(int kind, int body, int entity) const
{
    const CDisplayList* pMirror = m_document.GetDisplayList();
    const CElement* pElement = pMirror ? pMirror->FindElement(kind, body, entity) : nullptr;
    return !pElement || pElement->visible ? 1 : 0;
}

// Does nothing without a successful Prepare, and the flag is cleared first, so a second call is
// harmless. The order matters: go back to the marked node, undo the step that Prepare ran before
// marking, then prune.
void KernelRollback::Restore()
{
    if (!m_bPrepared) return;
    m_bPrepared = 0;
    m_document.ExecuteCommand("#m{2} $getnod $goto", 0, 0);
    m_document.ExecuteCommand("$undo;", 0, 0);
    m_document.ExecuteCommand("#m{2} $getnod #m{0} $prune;", 0, 0);
}

// Box of the kernel's current model: the three minima come first, then the three maxima.
int ModelBox(CModelerDoc& document, double box[6], int mode)
{
    return document.QueryModelGeometry(CId(0, rbMCurrent(), 0, 0, 0), box, mode);
}

// Returns the whole-number ratio's value rather than the factor itself: numerator 1 and
// denominator 3 give 0.3333. On failure it returns 0 and leaves the outputs unwritten.
double RatioOf(double factor, int* pNumerator, int* pDenominator)
{
    int numerator = 0, denominator = 0;
    ScaleToRatio(factor, &numerator, &denominator);
    if (numerator <= 0 || denominator <= 0) return 0.0;
    if (pNumerator) *pNumerator = numerator;
    if (pDenominator) *pDenominator = denominator;
    return double(numerator) / double(denominator);
}

// Moves the corner (x, y) so that a w x h box stays inside the paper's margins. The ratio and the
// kernel scale must be above 0. Supposing a fill ratio of 0.9, scale 1, ratio 0.5, paper width
// 400, w = 200 and x = 900: the page is 800 wide with margin 40, x becomes 1800, is pulled back to
// 800 - 40 - 200 = 560 and returns as 280.
void KeepOnPaper(const CDR2D_Kernel& kernel, double ratio, double w, double h, double& x, double& y)
{
    constexpr double kTiny = 1e-6;
    const double q = kernel.GetScale() * ratio;
    if (std::abs(x) > kTiny) x /= q;
    if (std::abs(y) > kTiny) y /= q;
    const double pageW = kernel.GetPaperWidth() / ratio, pageH = kernel.GetPaperHeight() / ratio;
    const double mx = (1 - kViewFillRatio) * pageW * 0.5, my = (1 - kViewFillRatio) * pageH * 0.5;
    if (x < mx) x = mx;
    // Tested after the left margin, so the right limit wins for a box too wide for both.
    if (pageW - mx < x + w) x = pageW - mx - w;
    if (y < my) y = my;
    if (pageH - my < y + h) y = pageH - my - h;
    x *= q;
    y *= q;
}

// The corners may be picked in any order; two equal points give a rectangle of size 0.
CornerRect RectOf(const tagViewRequest& request)
{
    return {std::min(request.first.GetX(), request.second.GetX()), std::min(request.first.GetY(), request.second.GetY()),
            std::abs(request.first.GetX() - request.second.GetX()), std::abs(request.first.GetY() - request.second.GetY())};
}

std::unique_ptr<CDR2D_Layer> NewViewLayer(CDR2D_Kernel& kernel, int view)
{
    auto layer = std::make_unique<CDR2D_Layer>(kernel.GetLastUsedLayerNumber() + 1, ViewLayerName(view), COLORREF(0));
    layer->m_nScaleNumerator = kernel.GetScaleNumerator();
    layer->m_nScaleDenominator = kernel.GetScaleDenominator();
    return layer;
}

// Empties the extracted list. Entities that are not live or that the kernel refuses are deleted;
// the others get a display primitive, which is added to the result, and join the group if there is
// one.
void AddExtracted(CDR2D_Kernel& kernel, CObList& extracted, const Geo2dMatrix* pMatrix, CDR2D_Group* pGroup,
                  CObList& result)
{
    while (!extracted.IsEmpty()) {
        auto* pEntity = dynamic_cast<CDR2D_Entity*>(extracted.RemoveHead());
        if (!pEntity) continue;
        if (!pEntity->IsLive()) {
            delete pEntity;
            continue;
        }
        // Scaled before AddEntity, so the kernel receives the final coordinates.
        if (pMatrix) pEntity->Transform(*pMatrix);
        if (!kernel.AddEntity(pEntity, 0)) {
            delete pEntity;
            continue;
        }
        pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
        result.AddTail(pEntity->GetDisplayPrim());
        if (pGroup) pGroup->AddChild(pEntity);
    }
}

// The group enters the kernel empty and is filled later. Null means the kernel refused it, and
// callers carry on ungrouped.
CDR2D_Group* AddViewGroup(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer)
{
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(pLayer);
    if (kernel.AddEntity(pGroup, 0)) return pGroup;
    delete pGroup;
    return nullptr;
}

// Call after the last child has been added, since the group's display primitive is rebuilt here.
// It goes to the end of the list, behind its members.
void FinishViewGroup(CDR2D_Group* pGroup, CObList& result)
{
    if (!pGroup) return;
    pGroup->SetDisplayPrim(new CDR2D_DisplayPrim(pGroup));
    pGroup->RebuildDisplayPrim();
    result.AddTail(pGroup->GetDisplayPrim());
}
