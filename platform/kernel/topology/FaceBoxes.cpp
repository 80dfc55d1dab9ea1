#include "FaceBoxes.h"

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <climits>
#include <mutex>
#include <unordered_map>

#include "Coordinates.h"

namespace kit {

namespace {

// Remembered faces before the memory is emptied and filled anew.
constexpr size_t kRememberedFaces = 1 << 15;

using Placement = std::array<double, 12>;

Placement placementOf(const gp_Trsf& trsf)
{
    Placement values{};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            values[static_cast<size_t>((row - 1) * 4 + column - 1)] = trsf.Value(row, column);
    return values;
}

struct FaceKey {
    TopoDS_Shape face;   // holds the face's shape, so that no other face takes its place
    Placement placement;
    bool operator==(const FaceKey& other) const
    {
        return face.IsEqual(other.face) && placement == other.placement;
    }
};

struct FaceKeyHash {
    size_t operator()(const FaceKey& key) const { return static_cast<size_t>(key.face.HashCode(INT_MAX)); }
};

// The box of one face as the tight box of a shape takes it: void, or the six bounds.
struct FaceBox {
    bool isVoid = true;
    std::array<double, 6> bounds{};
};

class FaceBoxMemory {
public:
    FaceBox boxOf(const TopoDS_Shape& face, const gp_Trsf& toOutput)
    {
        FaceKey key{face, placementOf(toOutput)};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_boxes.find(key);
            if (found != m_boxes.end())
                return found->second;
        }
        Bnd_Box bounds;
        BRepBndLib::AddOptimal(face.Moved(TopLoc_Location(toOutput)), bounds, Standard_False, Standard_False);
        FaceBox box;
        if (!bounds.IsVoid()) {
            box.isVoid = false;
            bounds.Get(box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3], box.bounds[4], box.bounds[5]);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_boxes.size() >= kRememberedFaces)
            m_boxes.clear();
        m_boxes.emplace(std::move(key), box);
        return box;
    }

    void forgetUnheld()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A face remembered in several placements is held once by each of its keys.
        std::unordered_map<const Standard_Transient*, Standard_Integer> keysOfFace;
        for (const auto& [key, box] : m_boxes)
            ++keysOfFace[key.face.TShape().get()];
        std::erase_if(m_boxes, [&](const auto& entry) {
            const Standard_Transient* face = entry.first.face.TShape().get();
            return face->GetRefCount() == keysOfFace[face];
        });
    }

private:
    std::mutex m_mutex;
    std::unordered_map<FaceKey, FaceBox, FaceKeyHash> m_boxes;
};

FaceBoxMemory& faceBoxes()
{
    static FaceBoxMemory memory;
    return memory;
}

}  // namespace

void forgetUnheldFaceBoxes()
{
    faceBoxes().forgetUnheld();
}

Bnd_Box outputBox(const TopoDS_Shape& shape)
{
    const gp_Trsf toOutput = modelToOutput();
    Bnd_Box result;
    // A face's own box takes in its edges and vertices: nothing lies outside it.
    if (shape.ShapeType() == TopAbs_FACE) {
        const FaceBox box = faceBoxes().boxOf(shape, toOutput);
        if (!box.isVoid)
            result.Update(box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3], box.bounds[4], box.bounds[5]);
        return result;
    }
    // As the tight box of the whole shape: each face's box, then edges outside faces and vertices outside edges.
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const FaceBox box = faceBoxes().boxOf(faces.Current(), toOutput);
        if (!box.isVoid)
            result.Update(box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3], box.bounds[4], box.bounds[5]);
    }
    BRep_Builder builder;
    TopoDS_Compound loose;
    builder.MakeCompound(loose);
    bool anyLoose = false;
    for (TopExp_Explorer edges(shape, TopAbs_EDGE, TopAbs_FACE); edges.More(); edges.Next()) {
        builder.Add(loose, edges.Current());
        anyLoose = true;
    }
    for (TopExp_Explorer vertices(shape, TopAbs_VERTEX, TopAbs_EDGE); vertices.More(); vertices.Next()) {
        builder.Add(loose, vertices.Current());
        anyLoose = true;
    }
    if (anyLoose) {
        Bnd_Box rest;
        BRepBndLib::AddOptimal(loose.Moved(TopLoc_Location(toOutput)), rest, Standard_False, Standard_False);
        if (!rest.IsVoid()) {
            double bounds[6];
            rest.Get(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
            result.Update(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
        }
    }
    return result;
}

}  // namespace kit
