#include "MultiChain.h"

#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Layer.h"
#include "KernelTolerance.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double Along(const Geo2dPoint& p, bool vertical) { return vertical ? p.y : p.x; }
double& Across(Geo2dPoint& p, bool vertical) { return vertical ? p.x : p.y; }
double Across(const Geo2dPoint& p, bool vertical) { return vertical ? p.x : p.y; }

}   // namespace

bool AddPointInWindow(std::vector<Geo2dPoint>& collected, const Geo2dPoint& windowMin, const Geo2dPoint& windowMax,
                      const Geo2dPoint& point, bool vertical)
{
    if (point.x < windowMin.x || point.y < windowMin.y || point.x > windowMax.x || point.y > windowMax.y) return false;
    const auto place = std::find_if(collected.begin(), collected.end(), [&](const Geo2dPoint& p) {
        return Along(p, vertical) > Along(point, vertical);
    });
    collected.insert(place, point);
    return true;
}

bool IsChainUsable(const std::vector<Geo2dPoint>& collected, bool vertical)
{
    return collected.size() >= 2 &&
           std::fabs(Along(collected.front(), vertical) - Along(collected.back(), vertical)) > dbEps;
}

MultiChain BuildMultiChain(const std::vector<Geo2dPoint>& collected, const Geo2dPoint& linePoint, bool vertical,
                           const std::function<CString(double)>& valueText)
{
    MultiChain chain;
    if (collected.empty()) return chain;
    Geo2dPoint prev = collected.front();
    const double line = Across(linePoint, vertical);
    for (std::size_t i = 1; i < collected.size(); ++i) {
        const Geo2dPoint& cur = collected[i];
        const double step = std::fabs(Along(prev, vertical) - Along(cur, vertical));
        if (step <= dbEps) {
            const double c = Across(cur, vertical), p = Across(prev, vertical);
            if ((c >= p && line > p) || (c < p && line < p)) Across(prev, vertical) = c;
            continue;
        }
        chain.texts.push_back(valueText(step));
        chain.points.push_back(prev);
        prev = cur;
    }
    chain.points.push_back(prev);
    const double overall = std::fabs(Along(chain.points.back(), vertical) - Along(chain.points.front(), vertical));
    chain.texts.push_back("親：" + valueText(overall));
    return chain;
}

int MostUsedLayerNumber(const std::vector<const CDR2D_Entity*>& entities)
{
    std::map<int, int> counts;
    for (const CDR2D_Entity* pEntity : entities) {
        const CDR2D_Layer* pLayer = pEntity->GetLayer();
        if (pLayer && !pLayer->IsGuideLayer()) ++counts[pLayer->GetNumber()];
    }
    int best = -1, bestCount = 0;
    for (const auto& [number, count] : counts)
        if (count > bestCount) {
            best = number;
            bestCount = count;
        }
    return best;
}
