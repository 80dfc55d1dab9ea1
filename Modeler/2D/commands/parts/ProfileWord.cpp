/*
 * Implements the model's word $Sc2DPro, which turns the active view's profile list into kernel
 * bodies, one for each layer used. Sc2DProCommand checks that there is a current body and a
 * drawing view, then BuildProfileBodies sets up a base frame on the chosen plane.
 * WalkProfileEntities adds the edges, changing frame with the layer through UseLayerFrame. At the
 * end each frame's curves are glued, the working frames are deleted, and the previous frame and
 * mode are put back. DefineProfileWord must have run before a view can send a profile.
 */
#include "2D/ProfileWord.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/Geo2d.h"
#include "Geo2dFrameEdges.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitLanguage.h"
#include "KitModel.h"

#include <vector>

namespace {

// The frames made for the layers, at the same index as their layers.
struct LayerFrames {
    std::vector<const CDR2D_Layer*> layers;
    std::vector<int> frames;
    std::vector<int> bodies;
};

constexpr int kDimensionGroup = 512;
constexpr int kErrorLow = 0x3C2;   // failure level 2 with the word's module

// A missing curve or a failed measurement counts as length 0, so the callers' tolerance test drops
// it.
double CurveLength(const dbCurve* pCurve)
{
    double length = 0;
    return pCurve && cvCurveLen(pCurve, 0.0, 1.0, &length) ? length : 0.0;
}

// Makes the layer's frame current, with its body and frame made on the layer's first use.
void UseLayerFrame(int& body, const CDR2D_Layer*& current, const CDR2D_Layer* pLayer, LayerFrames& state)
{
    if (pLayer == current) return;
    size_t index = 0;
    while (index < state.layers.size() && state.layers[index] != pLayer) ++index;
    int previous = 0;
    if (index == state.layers.size()) {
        int newBody = 0;
        prCreBody(&newBody, 0);
        double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
        // The body gets two frames, one made in mode 1 and one in mode 0. Only the second becomes
        // current and is recorded, so it is the one BuildProfileBodies glues and deletes.
        rbSetMcMode(1);
        const int modelFrame = Geo2dMakeFrame(origin, x, y);
        prAddFrame(modelFrame, &newBody);
        rbSetMcMode(0);
        int frame = Geo2dMakeFrame(origin, x, y);
        prChgFrame(&frame, &previous);
        prAddFrame(frame, &newBody);
        state.layers.push_back(pLayer);
        state.frames.push_back(frame);
        state.bodies.push_back(newBody);
    } else {
        int frame = state.frames[index];
        prChgFrame(&frame, &previous);
    }
    current = pLayer;
    // The current body follows the current frame, so it is read again after the change.
    body = rbBCurrent();
}

bool InDimension(const CDR2D_Entity* pEntity)
{
    const CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
    return pOwner && pOwner->GetType() == kDimensionGroup;
}

// The frame lists are shared by reference through the recursion, so a layer met again inside a
// group reuses its frame and body.
void WalkProfileEntities(int body, const CDR2D_Layer* current, const CDR2D_EntityList& entities, LayerFrames& state)
{
    for (CDR2D_Entity* pEntity : entities) {
        const int type = pEntity->GetType();
        if (type == DR2D_TYPE_GROUP) {
            WalkProfileEntities(body, current, static_cast<CDR2D_Group*>(pEntity)->GetChildren(), state);
            continue;
        }
        if (type != DR2D_TYPE_LINE && type != DR2D_TYPE_ARC && type != DR2D_TYPE_CURVE && type != DR2D_TYPE_ELLIPSE)
            continue;
        // Lines and arcs that belong to a dimension are annotation, not part of the profile's
        // shape.
        if (InDimension(pEntity)) continue;
        if (type == DR2D_TYPE_ELLIPSE) {
            auto* pEllipse = static_cast<CDR2D_Ellipse*>(pEntity);
            UseLayerFrame(body, current, pEntity->GetLayer(), state);
            // The pieces are tested one by one, so a degenerate piece is left out without losing
            // the rest of the ellipse.
            for (int i = 0; i < pEllipse->GetPieceCount(); ++i)
                if (CurveLength(pEllipse->GetPartAt(i)) > dbEps) Geo2dMakeFrameEdge(body, pEllipse->GetPartAt(i));
            continue;
        }
        // Entities no larger than dbEps would give degenerate edges. Lines are judged by length,
        // arcs by radius, curves by measured length.
        const bool large = type == DR2D_TYPE_LINE  ? static_cast<CDR2D_Line*>(pEntity)->GetLength() > dbEps
                           : type == DR2D_TYPE_ARC ? static_cast<CDR2D_Arc*>(pEntity)->GetRadius() > dbEps
                                                   : CurveLength(pEntity->GetCurve()) > dbEps;
        if (!large) continue;
        UseLayerFrame(body, current, pEntity->GetLayer(), state);
        Geo2dMakeFrameEdge(body, pEntity->GetCurve());
    }
}

}  // namespace

std::vector<int> BuildProfileBodies(const CDR2D_EntityList& entities, int plane, double x, double y)
{
    const int mode = rbSetMcMode(0);
    double origin[3] = {0, 0, 0};
    double first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    // Plane 0 keeps the X and Y axes, 1 takes Y and Z, 2 takes X and Z.
    if (plane == 2) second[1] = 0, second[2] = 1;
    else if (plane == 1) first[0] = 0, first[1] = 1, second[1] = 0, second[2] = 1;
    int base = Geo2dMakeFrame(origin, first, second), previous = 0;
    prChgFrame(&base, &previous);
    gmBindFrame(base);
    // The negated reference point brings that point to the origin: on XY, reference (30, 20) gives
    // the shift (-30, -20, 0).
    double shift[3] = {-x, -y, 0};
    gmMoveFrame(base, shift);

    LayerFrames state;
    WalkProfileEntities(rbBCurrent(), nullptr, entities, state);
    for (int frame : state.frames) {
        // The body is looked up through its frame, so this has to happen before the frame is
        // deleted. The body itself remains and is returned.
        const int body = rbFBody(frame);
        moDelFlVertex(body, 0);
        // The loop array returned by smGlueCurve belongs to the caller and is freed at once, as
        // its contents are not needed.
        if (int* loops = smGlueCurve(body, nullptr, 0)) db_Free(loops);
        gmDelFrame(frame);
    }
    // The earlier frame is made current again before the base frame is deleted, so the kernel is
    // not left on a deleted frame.
    int restored = previous, ignored = 0;
    prChgFrame(&restored, &ignored);
    gmDelFrame(base);
    rbSetMcMode(mode);
    return state.bodies;
}

int Sc2DProCommand(int, void*)
{
    if (rbBCurrent() <= 0) {
        // The group sits above bit 10 and 0x3C2 is below 1024, so SendProfile gets kProfileNoBody
        // back by shifting right by 10. The return value is 0 on every path; failure shows in the
        // error code alone.
        dbErrAssign((kProfileNoBody << 10) | kErrorLow);
        return 0;
    }
    const CDr2dView* pView = g_cDr2dObj.m_pActiveView ? dynamic_cast<const CDr2dView*>(g_cDr2dObj.m_pActiveView) : nullptr;
    if (!pView) {
        dbErrAssign((kProfileNoView << 10) | kErrorLow);
        return 0;
    }
    int plane = 0;
    double x = 0, y = 0;
    // The parameters come from the active view, so the view that sends the profile has to be the
    // active one.
    pView->GetProfileParams(&plane, &x, &y);
    BuildProfileBodies(pView->GetProfileList(), plane, x, y);
    return 0;
}

int DefineProfileWord()
{
    // The name must match the one at the start of the command text in SendProfile.
    return ioDefineCommand("$Sc2DPro", Sc2DProCommand);
}
