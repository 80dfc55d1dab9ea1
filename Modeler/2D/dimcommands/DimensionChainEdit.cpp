/*
 * Edits the measured points and texts of a dimension chain in a plain structure; the dimension it
 * was read from is not changed here. Text i belongs to the stretch between points i and i+1, so
 * there is one text fewer than points, and adding or removing keeps that balance. Lengths are
 * taken between the points' feet on the dimension line, while the points themselves are stored
 * unprojected.
 */
#include "DimensionChainEdit.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/DimensionValueText.h"
#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <cmath>
#include <numbers>

namespace {

Geo2dPoint OnLine(const DimensionChainPoints& chain, const Geo2dPoint& point)
{
    Geo2dPoint along;
    Geo2dPolarPoint(chain.linePoint, chain.lineAngle, 100.0, &along);
    Geo2dPoint foot = point;
    Geo2dProjectOnLine(point, chain.linePoint, along, &foot);
    return foot;
}

// Measured along the line, not directly: for a line at angle 0, the points (0,0) and (3,4) are 3
// apart, not 5.
double Apart(const DimensionChainPoints& chain, const Geo2dPoint& a, const Geo2dPoint& b)
{
    const Geo2dPoint pa = OnLine(chain, a), pb = OnLine(chain, b);
    return Geo2dDistance(&pa, &pb);
}

// Directions differ beyond the tolerance, either way round the circle.
bool OtherDirection(double a, double b)
{
    // remainder brings the difference into -π to π, so 0.001 and 2π - 0.001 count as 0.002 apart
    // rather than almost a full turn.
    const double d = std::fabs(std::remainder(a - b, 2 * std::numbers::pi));
    return d > dbEps;
}

}   // namespace

bool ReadDimensionChain(const CDR2D_Dimension& dimension, DimensionChainPoints* pChain)
{
    const BYTE kind = dimension.GetDimKind();
    if (kind != CDR2D_Dimension::kLinear && kind != CDR2D_Dimension::kContinuous) return false;
    CDR2D_PointArray points;
    dimension.GetChainPoints(&points);
    CDR2D_PtrArray texts;
    dimension.GetTexts(&texts);
    *pChain = {};
    for (int i = 0; i < points.GetSize(); ++i) pChain->points.push_back(points[i]);
    for (int i = 0; i < texts.GetSize(); ++i) pChain->texts.push_back(texts.GetAt(i));
    pChain->linePoint = dimension.GetPointAt(2);
    pChain->lineAngle = dimension.GetFirstAngle();
    // The chain is already filled when this check fails, so its contents are to be used only on
    // true. Success guarantees the two points that AddChainPoint relies on.
    return pChain->points.size() >= 2 && pChain->texts.size() + 1 == pChain->points.size();
}

ChainValueText DimensionChainValueText(const CDR2D_Dimension& dimension, double drawingScale)
{
    tagDimAttr attr;
    dimension.GetAttributes(&attr);
    const CDR2D_Layer* pLayer = dimension.GetLayer();
    // The attributes are copied but the layer is held by pointer, so the layer must outlive the
    // returned function; the dimension need not.
    return [attr, pLayer, drawingScale](double length) {
        return DimensionValueText(DimensionValueInUnit(length, pLayer, drawingScale), attr);
    };
}

// v and w are the feet of the first and last point, k that of the new one. With feet at 0, 10 and
// 25, a point at -4 goes in front with text 4, and one at 30 goes behind with text 5.
void AddChainPoint(DimensionChainPoints& chain, const Geo2dPoint& point, const ChainValueText& valueText)
{
    const Geo2dPoint v = OnLine(chain, chain.points.front()), w = OnLine(chain, chain.points.back());
    const Geo2dPoint k = OnLine(chain, point);
    const double toK = Geo2dDistance(&v, &k);
    if (OtherDirection(Geo2dAngleOfLine(&v, &k), Geo2dAngleOfLine(&v, &w))) {
        chain.points.insert(chain.points.begin(), point);
        chain.texts.insert(chain.texts.begin(), valueText(toK));
        return;
    }
    if (toK > Geo2dDistance(&v, &w)) {
        chain.points.push_back(point);
        chain.texts.push_back(valueText(Geo2dDistance(&w, &k)));
        return;
    }
    for (std::size_t i = 1; i < chain.points.size(); ++i) {
        const Geo2dPoint pi = OnLine(chain, chain.points[i]);
        if (toK < Geo2dDistance(&v, &pi)) {
            // With feet at 0, 10 and 25, a point at 14 stops at i = 2: the text of 15 becomes 4,
            // and a new text of 11 follows it.
            chain.texts[i - 1] = valueText(Apart(chain, chain.points[i - 1], point));
            chain.points.insert(chain.points.begin() + std::ptrdiff_t(i), point);
            chain.texts.insert(chain.texts.begin() + std::ptrdiff_t(i), valueText(Geo2dDistance(&pi, &k)));
            return;
        }
    }
}

void RemoveChainMember(DimensionChainPoints& chain, int member, bool nearStart, const ChainValueText& valueText)
{
    const int count = int(chain.texts.size());
    if (member < 0 || member >= count) return;
    // Tested before the first member, so the only member of a chain loses its end point whatever
    // nearStart says.
    if (member == count - 1) {
        chain.points.pop_back();
        chain.texts.pop_back();
    } else if (member == 0 && nearStart) {
        chain.points.erase(chain.points.begin());
        chain.texts.erase(chain.texts.begin());
    } else {
        // Removing the point shared with the next member joins the two. With feet at 0, 10, 25 and
        // 40, removing member 1 drops 25 and leaves one text of 30 between 10 and 40.
        chain.points.erase(chain.points.begin() + member + 1);
        chain.texts.erase(chain.texts.begin() + member);
        chain.texts[std::size_t(member)] =
            valueText(Apart(chain, chain.points[std::size_t(member)], chain.points[std::size_t(member) + 1]));
    }
}

int ChainMemberOfLine(const CDR2D_Dimension& chain, const CDR2D_Entity& line, bool* pNearStart)
{
    const auto* pMember = dynamic_cast<const CDR2D_Dimension*>(line.GetOwnerGroup());
    if (!pMember || pMember->GetOwnerGroup() != &chain) return -1;
    int index = 0;
    for (const CDR2D_Entity* pChild : chain.GetChildren()) {
        if (pChild == pMember) {
            Geo2dPoint end;
            line.GetEndPoint(&end);
            const Geo2dPoint start = pMember->GetPointAt(0), stop = pMember->GetPointAt(1);
            *pNearStart = Geo2dDistance(&end, &start) < Geo2dDistance(&end, &stop);
            return index;
        }
        // Only child dimensions are counted, so other entities among the children do not shift the
        // index. *pNearStart is written only when the member is found.
        if (dynamic_cast<const CDR2D_Dimension*>(pChild)) ++index;
    }
    return -1;
}
