// Test support of the annotation tests: a 2D window side with a drawing scale and settings of the test's
// choosing, and the children of an annotation by kind.
#pragma once

#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace annotationtest {

constexpr double kPi = std::numbers::pi;

// Installed for its lifetime: the active store's scale and the current settings are the test's.
class AnnotationHost : public Dr2dHost {
public:
    AnnotationHost() { m_pPrevious = Install(this); }
    ~AnnotationHost() override { Install(m_pPrevious); }
    AnnotationHost(const AnnotationHost&) = delete;
    AnnotationHost& operator=(const AnnotationHost&) = delete;

    double GetActiveScale() const override { return m_dScale; }
    tagDimAttr GetDimensionSettings() const override { return m_dimension; }
    tagLeaderAttr GetLeaderSettings() const override { return m_leader; }
    tagBalloonAttr GetBalloonAttributes() const override { return m_balloon; }
    Dr2dBalloonSettings GetBalloonSettings() const override { return m_balloonSettings; }

    double m_dScale = 1.0;
    tagDimAttr m_dimension;
    tagLeaderAttr m_leader;
    tagBalloonAttr m_balloon;
    Dr2dBalloonSettings m_balloonSettings;

private:
    Dr2dHost* m_pPrevious = nullptr;
};

// Deletes an entity that no store owns, with its children and theirs.
inline void DeleteTree(CDR2D_Entity* pEntity)
{
    if (!pEntity) return;
    if (const auto* pGroup = dynamic_cast<const CDR2D_Group*>(pEntity)) {
        const CDR2D_EntityList children = pGroup->GetChildren();
        for (CDR2D_Entity* pChild : children) DeleteTree(pChild);
    }
    delete pEntity;
}

struct TreeDeleter {
    void operator()(CDR2D_Entity* pEntity) const { DeleteTree(pEntity); }
};

// An annotation outside any store, deleted with its children.
template <class T>
using OwnedTree = std::unique_ptr<T, TreeDeleter>;

template <class T, class... Args>
OwnedTree<T> MakeTree(Args&&... args)
{
    return OwnedTree<T>(new T(std::forward<Args>(args)...));
}

inline std::vector<CDR2D_Entity*> ChildrenOfType(const CDR2D_Group& group, int nType)
{
    std::vector<CDR2D_Entity*> children;
    for (CDR2D_Entity* pChild : group.GetChildren())
        if (pChild->GetType() == nType) children.push_back(pChild);
    return children;
}

inline int CountOfType(const CDR2D_Group& group, int nType)
{
    return int(ChildrenOfType(group, nType).size());
}

// The middle of a text's baseline.
inline Geo2dPoint BaselineMiddle(const CDR2D_Text& text)
{
    const Geo2dPoint& a = *text.GetOrigin();
    const Geo2dPoint& b = *text.GetBaselineEnd();
    return Geo2dPoint {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

// An angle brought into [0, 2pi).
inline double Normalized(double dAngle)
{
    double d = std::fmod(dAngle, 2.0 * kPi);
    if (d < 0.0) d += 2.0 * kPi;
    return d;
}

}  // namespace annotationtest
