// The projection of the presentation drawing's views.
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "Lib/DisplayList.h"
#include "DrawingCurveExtractor.h"
#include "KitModel.h"
#include "Lib/MirrorBody.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "drawings/PresentationDrawing.h"
#include "drawings/ViewProjection.h"

#include <memory>

namespace {

const tagViewPlane kViewPlane = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};

// A null mirror list, or a body with no CBody element in it, counts as not being an output group,
// so such bodies never reach the projection.
int GroupOutput(const CDisplayList* pMirror, int body)
{
    const auto* pBody = pMirror ? dynamic_cast<const CBody*>(pMirror->FindElement(kMirrorBody, body, 0)) : nullptr;
    return pBody && pBody->m_bGroupOutput ? 1 : 0;
}

// The bodies of the output groups that exist, but the current one.
std::vector<int> OutputBodies(const CDisplayList* pMirror, int except)
{
    std::vector<int> bodies;
    const int count = rbMBodyNumber(rbMCurrent());
    // Body numbers start at 1, so passing 0 as the exception leaves no body out.
    for (int body = 1; body <= count; ++body)
        if (body != except && rbBInStatus(body) == 1 && GroupOutput(pMirror, body)) bodies.push_back(body);
    return bodies;
}

}  // namespace

// Returns nullptr when the model side, its frame or the layer can't be had. Otherwise the caller
// receives a newly allocated list, which may be empty when there was nothing to project.
CObList* ProjectPresentationView(CDr2dDoc& document, const tagViewRequest& request)
{
    const ModelSide side = FindModelSide(document.GetModelerDoc());
    if (!side.view) return nullptr;
    CModelerDoc& model = *side.document;
    // Both frame commands run before the layer is created, so a failure in either leaves no new
    // layer in the drawing.
    if (!model.ExecuteCommand("$getfrm2 #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;", 0, 0)) return nullptr;
    const CString frameText = ViewFrameText(request.view, side.view);
    if (frameText.empty() || !model.ExecuteCommand(frameText, 0, 0)) return nullptr;

    CDR2D_Kernel& kernel = document.GetKernel();
    const int number = g_cDr2dObj.m_nPresentationView == 2 ? 124 : 125;
    auto ownedLayer = std::make_unique<CDR2D_Layer>(number, ViewLayerName(request.view), COLORREF(0));
    ownedLayer->m_nScaleNumerator = kernel.GetScaleNumerator();
    ownedLayer->m_nScaleDenominator = kernel.GetScaleDenominator();
    CDR2D_Layer* pLayer = ownedLayer.get();
    // The smart pointer keeps the layer until the kernel has accepted it: a refused layer is
    // deleted on return, and an accepted one is released so that it isn't deleted here as well.
    // pLayer stays usable for the extractor.
    if (!kernel.AddDrawLayer(pLayer, 0)) return nullptr;
    ownedLayer.release();

    double box[6] = {0, 0, 0, 0, 0, 0};
    ModelBox(model, box);
    CObList extracted;
    // The offset is the requested point less the box's first two values: a point at x 100 with
    // box[0] at -20 gives 120, which carries -20 back to 100.
    auto extractor = MakeExtractor(side.view, &extracted, pLayer, request.first.GetX() - box[0],
                                   request.first.GetY() - box[1]);
    extractor->m_nHiddenMode = 1;
    extractor->m_nHiddenAttribute = -1;
    const CDisplayList* pMirror = model.GetDisplayList();
    auto* pResult = new CObList;
    if (g_cPartsList.m_nDirectionMode < 2) {
        // All output bodies, the current one included, are extracted in one pass. Without any,
        // extraction is skipped and an empty list is returned, not nullptr.
        extractor->m_aBodies = OutputBodies(pMirror, 0);
        if (!extractor->m_aBodies.empty()) extractor->ExtractOutline(kViewPlane);
        AddExtracted(kernel, extracted, nullptr, nullptr, *pResult);
        return pResult;
    }
    // Shell by shell: each shell alone in the current body, its curves one group.
    for (int body : OutputBodies(pMirror, rbBCurrent())) {
        int n = 0;
        // The shell array has to be given back with db_Free. The continue below leaves only the
        // inner loop's turn, so the release after that loop is still reached.
        int* shells = rbBShell(body, &n);
        for (int i = 0; i < n; ++i) {
            if (!model.ExecuteCommand(FormatString("#S{SH[%d,%d]} #v{Coord[0,0,0]} $cmbshl;", body, shells[i]), 0, 0))
                continue;
            extractor->ExtractOutline(kViewPlane);
            CObList shellPrims;
            CDR2D_Group* pGroup = nullptr;
            bool first = true;
            while (!extracted.IsEmpty()) {
                // Curves are passed on one at a time because the group takes its layer from the
                // first primitive made. Until that exists pGroup is null; the first entity is then
                // added by hand, and later curves get the group through AddExtracted.
                CObList one;
                one.AddTail(extracted.RemoveHead());
                AddExtracted(kernel, one, nullptr, pGroup, shellPrims);
                if (first && !shellPrims.IsEmpty()) {
                    // Cleared before the group is made, so if AddViewGroup yields null there is no
                    // second attempt and the shell's remaining curves stay ungrouped.
                    first = false;
                    auto* pFirst = static_cast<CDR2D_DisplayPrim*>(shellPrims.GetHead())->GetEntity();
                    pGroup = AddViewGroup(kernel, pFirst->GetLayer());
                    if (pGroup) pGroup->AddChild(pFirst);
                }
            }
            if (pGroup) FinishViewGroup(pGroup, shellPrims);
            model.ExecuteCommand("$cancel;", 0, 0);
        }
        db_Free(shells);
    }
    return pResult;
}
