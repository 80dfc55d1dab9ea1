// Duplicates among extracted entities. Every pair is compared, so the boxes of the curves are compared first:
// coinciding curves have the same box, lines that touch have touching boxes, and the kit's curve match runs only
// for the pairs that pass.
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Line.h"
#include "Collections.h"
#include "DrawingCurveExtractor.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <vector>

namespace {

// The slack applies to each coordinate separately: a box ending at x 10 and one starting at
// 10.000005 still meet, while a gap of 0.0001 keeps them apart.
constexpr double kBoxTolerance = 1e-5;

// An object of the list with its box kept beside it, so that comparing pairs need not ask the
// curve again. The box holds only as long as the curve stays unchanged. For an object that is no
// drafting entity the pointer is null; it takes no part in the merging but keeps its place in the
// list.
struct Item {
    CDR2D_Entity* entity = nullptr;
    double box[6] = {0, 0, 0, 0, 0, 0};
    bool removed = false;

    // The order of the tests matters: Remove leaves a null pointer, and the type and curve may be
    // asked only of an entity that is there.
    bool Usable() const
    {
        return !removed && entity && entity->IsLive() && entity->GetType() != DR2D_TYPE_GROUP && entity->GetCurve();
    }
    void UpdateBox() { Geo2dCurveBox(entity->GetCurve(), box); }
    bool IsLine() const { return entity->GetType() == DR2D_TYPE_LINE; }
    int Attribute() const { return entity->GetCurveAttribute(); }
    Geo2dPoint Start() const
    {
        Geo2dPoint p {0, 0, 0};
        entity->GetStartPoint(&p);
        return p;
    }
    Geo2dPoint End() const
    {
        Geo2dPoint p {0, 0, 0};
        entity->GetEndPoint(&p);
        return p;
    }
};

bool SameBox(const Item& a, const Item& b)
{
    // Indices 2 and 5 are the z limits, which play no part in a flat drawing.
    for (int i : {0, 1, 3, 4})
        if (std::abs(a.box[i] - b.box[i]) > kBoxTolerance) return false;
    return true;
}

bool BoxesMeet(const Item& a, const Item& b)
{
    return a.box[0] <= b.box[3] + kBoxTolerance && b.box[0] <= a.box[3] + kBoxTolerance &&
           a.box[1] <= b.box[4] + kBoxTolerance && b.box[1] <= a.box[4] + kBoxTolerance;
}

// The entity leaves its group before it is deleted, so that the group keeps no pointer to it. The
// list still holds the stale pointer until MergeDuplicateEntities rebuilds it.
void Remove(Item& item)
{
    if (item.entity->GetOwnerGroup()) item.entity->RemoveFromOwnerGroup();
    delete item.entity;
    item.entity = nullptr;
    item.removed = true;
}

// Compares the first with the second; true when the first was removed.
bool MergePair(Item& first, Item& second)
{
    if (first.entity->GetType() != second.entity->GetType() ||
        first.entity->GetLayer() != second.entity->GetLayer())
        return false;
    if (SameBox(first, second) && Geo2dSameCurve(first.entity->GetCurve(), second.entity->GetCurve())) {
        // Only the first one's attribute decides: with 0 and 3 the second goes, with 3 and 0 the
        // first, with 0 and 0 the second.
        if (first.Attribute() != 0) {
            Remove(first);
            return true;
        }
        Remove(second);
        return false;
    }
    if (!first.IsLine() || !second.IsLine() || !BoxesMeet(first, second)) return false;
    const Geo2dPoint a1 = first.Start(), a2 = first.End(), b1 = second.Start(), b2 = second.End();
    if (first.Attribute() == second.Attribute()) {
        // Goes in as the second segment and comes back as the union: 0 to 5 and 5 to 8 give 0 to
        // 8. The second line carries the result because the outer loop has yet to reach it and
        // will compare it with the lines after it.
        Geo2dPoint merged[2] = {b1, b2};
        if (Geo2dSameLine(a1, a2, b1, b2) && Geo2dMergeCollinearSegments(a1, a2, merged)) {
            auto* pLine = static_cast<CDR2D_Line*>(second.entity);
            pLine->Set(&merged[0], &merged[1], second.Attribute(), pLine->GetPenWidth());
            // Without the new box, later pairs would be rejected by the old, shorter extent.
            second.UpdateBox();
            Remove(first);
            return true;
        }
    } else if (first.Attribute() != 0 && second.Attribute() == 0) {
        // The visible segment is passed first, the hidden one second. A hidden 2 to 4 within a
        // visible 0 to 10 goes; a hidden 8 to 12 stays whole, since nothing is trimmed.
        if (Geo2dSegmentInSegment(b1, b2, a1, a2)) {
            Remove(first);
            return true;
        }
    } else if (first.Attribute() == 0 && second.Attribute() != 0) {
        if (Geo2dSegmentInSegment(a1, a2, b1, b2)) Remove(second);
    }
    return false;
}

}  // namespace

void MergeDuplicateEntities(CObList& list)
{
    // Both vectors run parallel, one entry for each object of the list, so an index means the same
    // object in either.
    std::vector<CObject*> order;
    std::vector<Item> items;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* pObject = list.GetNext(pos);
        order.push_back(pObject);
        Item item;
        item.entity = dynamic_cast<CDR2D_Entity*>(pObject);
        if (item.entity && item.entity->GetCurve()) item.UpdateBox();
        items.push_back(item);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // When the first of a pair is removed its row ends; when the second is, the row goes on
        // and Usable skips that item from then on.
        for (size_t j = i + 1; j < items.size() && items[i].Usable(); ++j)
            if (items[j].Usable() && MergePair(items[i], items[j])) break;
    }
    list.RemoveAll();
    // The pointers of removed entities are stale here, so the flag is tested and the pointer
    // itself is not followed.
    for (size_t i = 0; i < order.size(); ++i)
        if (!items[i].removed) list.AddTail(order[i]);
}
