#include "ThreePickSolver.h"

#include "framework/ElementRef.h"
#include "KitCore.h"

namespace {

constexpr int kThroughPoint = 0;
constexpr int kTangent = 2;
constexpr int kAllThree = 3;

void Condition(CircCondition& item, const CPickArgument& record, bool tangentOnlyWhenMarked)
{
    const CElementRef pick = record.GetPick(record.GetPickCount() - 1);
    const CCoord point = record.GetValue(record.GetPickCount() - 1);
    item.hint[0] = point.x;
    item.hint[1] = point.y;
    item.hint[2] = point.z;
    item.flag = kThroughPoint;
    const CId& element = pick.m_element;
    if (record.GetIdCountAt(record.GetPickCount() - 1) != 1) return;
    int fetched = 0;
    if (element.kind == kKindEdge) fetched = rbECurve(element.body, element.entity, &item.curve);
    else if (element.kind == kKindSeam) fetched = rbSCurve(element.body, element.entity, &item.curve);
    if (!fetched || !item.curve.data) {
        // A curve the kit cannot give leaves the pick a point: the band is drawn unresolved.
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
        return;
    }
    item.flag = !tangentOnlyWhenMarked || pick.m_nSnapFlags == kSnapLetterT ? kTangent : kThroughPoint;
}

}  // namespace

bool SolveThroughPicks(int (*solver)(CircSolve*), const CPickArgument& first, const CPickArgument& second,
                       const CCoord& cursor, bool tangentOnlyWhenMarked, CircSolve& solved)
{
    solved = CircSolve{};
    if (!first.HasPicks() || !second.HasPicks()) return false;
    Condition(solved.items[0], first, tangentOnlyWhenMarked);
    Condition(solved.items[1], second, tangentOnlyWhenMarked);
    solved.items[2].hint[0] = cursor.x;
    solved.items[2].hint[1] = cursor.y;
    solved.items[2].hint[2] = cursor.z;
    solved.mode = kAllThree;
    const int found = solver(&solved);
    for (CircCondition& item : solved.items)
        if (item.curve.data) cv_FreeCurve(&item.curve);
    if (!found && (dbErrCode & 3) == 2) dbErrCode = 0;
    return found == 1;
}
