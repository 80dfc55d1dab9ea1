// The table of faces carried by surface records, and the descriptions that tell whether a record still
// describes its face.
#include "CarriedFaces.h"

#include <climits>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// What a record describes, as bytes: kind, orientation, the data's numbers (not its pointers) and the
// boundary's curves in order. Equal bytes mean the same surface within the same boundary.
class Description {
public:
    std::string bytes;

    template <class T>
    void add(const T* values, size_t count)
    {
        // Values are appended without separators, so every run of varying length below is preceded
        // by the counts, orders or degrees that fix its length. Without them two different records
        // could run together into equal bytes.
        bytes.append(reinterpret_cast<const char*>(values), sizeof(T) * count);
    }
    template <class T>
    void add(T value)
    {
        add(&value, 1);
    }

    void addSurface(const dbSurface& s)
    {
        add(s.kind);
        add(s.orient);
        addSurfaceData(s.kind, s.data);
        // A missing boundary is written as -1, which keeps it apart from a boundary that is
        // present but holds 0 curves.
        add(s.bound ? s.bound->count : -1);
        for (int i = 0; s.bound && i < s.bound->count; ++i)
            addCurve(s.bound->curves[i]);
    }

private:
    // Copies the whole struct, so it suits only data that holds its numbers inline. A struct with
    // a pointer would be recorded by address, and an equal copy elsewhere would then seem
    // different.
    template <class Data>
    void addFixed(const void* data)
    {
        add(static_cast<const char*>(data), sizeof(Data));
    }
    template <class Data>
    void addPatch(const void* data, int width)
    {
        const auto* d = static_cast<const Data*>(data);
        add(d->udegree);
        add(d->vdegree);
        // Reads the points as one contiguous run. A patch of degree 3 by 3 and width 3 gives 3 * 4
        // * 4 = 48 numbers; the rational kinds pass width 4.
        add(&d->points[0][0], static_cast<size_t>(width) * (d->udegree + 1) * (d->vdegree + 1));
    }
    template <class Data>
    void addNet(const void* data, int width)
    {
        const auto* d = static_cast<const Data*>(data);
        add(d->uorder);
        add(d->vorder);
        add(d->ucount);
        add(d->vcount);
        add(&d->points[0][0], static_cast<size_t>(width) * d->ucount * d->vcount);
        // Each knot run is order plus count long: order 4 with 7 points gives 11 knots.
        add(d->uknots, static_cast<size_t>(d->uorder + d->ucount));
        add(d->vknots, static_cast<size_t>(d->vorder + d->vcount));
    }
    template <class Data>
    void addPolynomial(const void* data, int width)
    {
        const auto* d = static_cast<const Data*>(data);
        add(d->degree);
        add(&d->points[0][0], static_cast<size_t>(width) * (d->degree + 1));
    }
    template <class Data>
    void addSpline(const void* data, int width)
    {
        const auto* d = static_cast<const Data*>(data);
        add(d->order);
        add(d->count);
        add(&d->points[0][0], static_cast<size_t>(width) * d->count);
        add(d->knots, static_cast<size_t>(d->order + d->count));
    }

    void addSurfaceData(int kind, const void* data)
    {
        if (!data)
            return;
        switch (kind) {
        case dbSurfacePlane: addFixed<dbSfPlane>(data); break;
        case dbSurfaceSphere: addFixed<dbSfSphere>(data); break;
        case dbSurfaceCylinder: addFixed<dbSfCylinder>(data); break;
        case dbSurfaceCone: addFixed<dbSfCone>(data); break;
        case dbSurfaceBezier: addPatch<dbSfBezier>(data, 3); break;
        case dbSurfaceRationalBezier: addPatch<dbSfRBezier>(data, 4); break;
        case dbSurfaceBSpline: addNet<dbSfBSpline>(data, 3); break;
        case dbSurfaceRationalBSpline: addNet<dbSfRBSpline>(data, 4); break;
        }
    }

    void addCurve(const dbCurve& c)
    {
        add(c.kind);
        add(c.bound);
        // Records whether there is data at all, because a curve without data stops here and must
        // not look like the start of a longer description.
        add(c.data != nullptr);
        if (!c.data)
            return;
        switch (c.kind) {
        case dbCurveLine: addFixed<dbCvLine>(c.data); break;
        case dbCurveArc: addFixed<dbCvArc>(c.data); break;
        case dbCurveBezier: addPolynomial<dbCvBezier>(c.data, 3); break;
        case dbCurveRationalBezier: addPolynomial<dbCvRBezier>(c.data, 4); break;
        case dbCurveBSpline: addSpline<dbCvBSpline>(c.data, 3); break;
        case dbCurveRationalBSpline: addSpline<dbCvRBSpline>(c.data, 4); break;
        case dbCurveComposite: {
            // Segments are described by recursion, so an edit to a nested segment also changes the
            // bytes of the outer record.
            const auto* seq = static_cast<const CurveSeq*>(c.data);
            add(seq->count);
            for (int i = 0; seq->curves && i < seq->count; ++i)
                addCurve(seq->curves[i]);
            break;
        }
        }
    }
};

struct Carried {
    TopoDS_Face face;
    std::string description;
};

struct CarriedTable {
    std::unordered_map<int, Carried> entries;
    int last = 0;

    // A number not in use; 0 stays "none".
    int add(Carried entry)
    {
        // Numbers run upwards and start again at 1 after INT_MAX; those still in use are skipped.
        // A number just dropped is therefore not handed out again at once, which keeps a stale
        // copy of it from soon naming another face.
        do {
            last = last == INT_MAX ? 1 : last + 1;
        } while (entries.count(last));
        entries.emplace(last, std::move(entry));
        return last;
    }
    const Carried* find(int number) const
    {
        // Number 0 skips the lookup and gives null, as does a number whose entry has been erased.
        const auto it = number ? entries.find(number) : entries.end();
        return it == entries.end() ? nullptr : &it->second;
    }
};

CarriedTable& table()
{
    static CarriedTable carried;
    return carried;
}

std::string describe(const dbSurface& s)
{
    Description d;
    d.addSurface(s);
    return std::move(d.bytes);
}

// Word 1 holds the complement of word 0, so that words a caller left uninitialised hardly ever name an entry.
int numberOf(const dbSurface& s)
{
    // Number 5 is stored as the words 5 and -6. Two zero words fail the test, since the complement
    // of 0 is -1, and so also read as no entry.
    return s.kit[1] == ~s.kit[0] ? s.kit[0] : 0;
}

void setNumber(dbSurface& s, int number)
{
    s.kit[0] = number;
    s.kit[1] = number ? ~number : 0;
}

}  // namespace

namespace kit {

// The record must be complete, boundary included, before this call: the description is taken here,
// and a later change to it makes carriedFace return a null face. The old entry goes first, while
// the kit words still name it.
void carryFace(dbSurface* s, const TopoDS_Face& face)
{
    dropCarriedFace(s);
    setNumber(*s, table().add({face, describe(*s)}));
}

// Describes the record afresh on each call and compares all the bytes, so the cost grows with the
// points, knots and boundary curves. A mismatch leaves the entry in the table, and undoing the
// edit makes the face available again.
TopoDS_Face carriedFace(const dbSurface* s)
{
    const Carried* entry = s ? table().find(numberOf(*s)) : nullptr;
    if (!entry || !s->data || entry->description != describe(*s))
        return {};
    return entry->face;
}

void copyCarriedFace(const dbSurface* src, dbSurface* dst)
{
    const Carried* entry = table().find(numberOf(*src));
    // The description is copied from the entry rather than taken from dst. If dst was copied
    // without its boundary, the two therefore differ and the face is not used for it.
    setNumber(*dst, entry ? table().add(*entry) : 0);
}

void dropCarriedFace(dbSurface* s)
{
    if (const int number = numberOf(*s))
        table().entries.erase(number);
    // Clearing the words makes a second drop of the same record do nothing.
    setNumber(*s, 0);
}

// Entries whose record no longer matches its description are counted too, since only dropping
// removes them.
size_t carriedFaceCount()
{
    return table().entries.size();
}

}  // namespace kit
