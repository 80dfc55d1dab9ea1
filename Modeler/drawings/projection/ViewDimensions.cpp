// The overall dimensions of a projected view: the width, depth and height of the model's box, each measured
// along a projected box edge on the outer side of the projected box.
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "CommandIds.h"
#include "2D/DimensionValueText.h"
#include "2D/Geo2d.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "drawings/ViewProjection.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

using Corner = std::array<double, 2>;

// The extents a view dimensions: 0 width (x), 1 depth (y), 2 height (z).
bool Dimensioned(int view, int extent)
{
    switch (extent) {
    case 0: return view != ID_2D_VIEW_LEFT && view != ID_2D_VIEW_RIGHT;
    case 1: return view != ID_2D_VIEW_FRONT && view != ID_2D_VIEW_BACK;
    default: return view != ID_2D_VIEW_PLAN && view != ID_2D_VIEW_BOTTOM;
    }
}

// Display primitives for the entity and, members first, for everything it holds, appended to the result.
void ShowTree(CDR2D_Entity* pEntity, CObList& result)
{
    if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity))
        for (CDR2D_Entity* pChild : pGroup->GetChildren()) ShowTree(pChild, result);
    if (!pEntity->GetDisplayPrim()) pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
    result.AddTail(pEntity->GetDisplayPrim());
}

}  // namespace

void CDr2dDoc::AddOverallDimensions(CModelerDoc& model, int view, double offsetX, double offsetY,
                                    const Geo2dMatrix* pMatrix, CDR2D_Group* pGroup, CObList& result)
{
    double box[6];
    if (!ModelBox(model, box, 1)) return;
    dbMatrix toModel, toFrame;
    rbFMatrix(rbFCurrent(), toModel, toFrame);
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    std::array<Corner, 8> corners;
    double centre[2] = {0, 0};
    for (int i = 0; i < 8; ++i) {
        const double p[3] = {box[(i & 1) ? 3 : 0], box[(i & 2) ? 4 : 1], box[(i & 4) ? 5 : 2]};
        double q[3];
        clTransPoint(toFrame, p, q);
        Geo2dPoint g {q[0] + offsetX, q[1] + offsetY, 0};
        if (pMatrix) {
            const Geo2dMatrix& m = *pMatrix;
            g = {g.x * m.m[0] + g.y * m.m[4] + m.m[12], g.x * m.m[1] + g.y * m.m[5] + m.m[13], 0};
        }
        corners[i] = {g.x, g.y};
        centre[0] += g.x / 8;
        centre[1] += g.y / 8;
    }
    const tagDimAttr& attr = g_cDr2dObj.GetDimensionSettings();
    const double distance = 1.3 * attr.StrHeight * m_kernel.GetScale();
    for (int extent = 0; extent < 3; ++extent) {
        if (!Dimensioned(view, extent) || box[3 + extent] - box[extent] <= 1e-6) continue;
        // The edge along the extent lying farthest out; ties go to the lower, then the left one.
        const int bit = 1 << extent;
        int best = -1;
        double bestOut = 0, bestNormal[2] = {0, 0};
        for (int i = 0; i < 8; ++i) {
            if (i & bit) continue;
            const Corner& a = corners[i];
            const Corner& b = corners[i | bit];
            const double dx = b[0] - a[0], dy = b[1] - a[1], length = std::hypot(dx, dy);
            if (length <= 1e-6) continue;
            double n[2] = {-dy / length, dx / length};
            const double mid[2] = {(a[0] + b[0]) / 2 - centre[0], (a[1] + b[1]) / 2 - centre[1]};
            double out = mid[0] * n[0] + mid[1] * n[1];
            if (out < 0) n[0] = -n[0], n[1] = -n[1], out = -out;
            const bool better = best < 0 || out > bestOut + 1e-6 ||
                                (std::abs(out - bestOut) <= 1e-6 &&
                                 (n[1] < bestNormal[1] - 1e-9 ||
                                  (std::abs(n[1] - bestNormal[1]) <= 1e-9 && n[0] < bestNormal[0])));
            if (better) best = i, bestOut = out, bestNormal[0] = n[0], bestNormal[1] = n[1];
        }
        if (best < 0) continue;
        const Corner& a = corners[best];
        const Corner& b = corners[best | bit];
        const CDR2D_DisplayPoint p0(a[0], a[1]), p1(b[0], b[1]);
        const CDR2D_DisplayPoint line((a[0] + b[0]) / 2 + bestNormal[0] * distance,
                                      (a[1] + b[1]) / 2 + bestNormal[1] * distance);
        double value = box[3 + extent] - box[extent];
        g_cDr2dObj.MillimetreToUnit(value);
        const Geo2dPoint from {a[0], a[1], 0}, to {b[0], b[1], 0};
        double angle = Geo2dAngleOfLine(&from, &to);
        if (angle > kPi / 2 + 1e-9 && angle <= 3 * kPi / 2 + 1e-9) angle -= kPi;
        CDR2D_Dimension* pDimension =
            AddLinearDimension(p0, p1, line, line, DimensionValueText(value, attr), angle, kPi / 2, 0,
                               attr.StartMarkType, attr.EndMarkType, attr.StartPickLine, attr.EndPickLine, 0);
        if (!pDimension) continue;
        ShowTree(pDimension, result);
        if (pGroup) pGroup->AddChild(pDimension);
    }
}
