#include "FaceBoxes.h"

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "Coordinates.h"

namespace kit {

namespace {

// Remembered faces and edges before the memory is emptied and filled anew.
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

// A face or edge in a placement, the placement by its number among those remembered: a model's shapes come in few
// placements, and every face and edge of the model keeps its key.
struct FaceKey {
    TopoDS_Shape face;   // holds the face or edge, so that no other shape takes its place
    std::uint32_t placement;
    bool operator==(const FaceKey& other) const
    {
        return face.IsEqual(other.face) && placement == other.placement;
    }
};

struct FaceKeyHash {
    size_t operator()(const FaceKey& key) const
    {
        return static_cast<size_t>(key.face.HashCode(INT_MAX)) ^ (size_t(key.placement) << 32);
    }
};

// The tight box of one face or edge: void, or the six bounds.
struct FaceBox {
    bool isVoid = true;
    std::array<double, 6> bounds{};
};

class FaceBoxMemory {
public:
    FaceBox boxOf(const TopoDS_Shape& shape, const gp_Trsf& toOutput)
    {
        const Placement placement = placementOf(toOutput);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_boxes.find(FaceKey{shape, numberOf(placement)});
            if (found != m_boxes.end())
                return found->second;
        }
        Bnd_Box bounds;
        BRepBndLib::AddOptimal(shape.Moved(TopLoc_Location(toOutput)), bounds, Standard_False, Standard_False);
        FaceBox box;
        if (!bounds.IsVoid()) {
            box.isVoid = false;
            bounds.Get(box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3], box.bounds[4], box.bounds[5]);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_boxes.size() >= kRememberedFaces || m_placements.size() >= kRememberedFaces) {
            m_boxes.clear();
            m_placements.clear();
        }
        m_boxes.emplace(FaceKey{shape, numberOf(placement)}, box);
        return box;
    }

    void forgetUnheld()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A face remembered in several placements is held once by each of its keys. An edge is also held by the
        // wires of a face remembered beside it: once that face goes, the next pass finds the edge unheld.
        for (bool erased = true; erased;) {
            std::unordered_map<const Standard_Transient*, Standard_Integer> keysOfFace;
            for (const auto& [key, box] : m_boxes)
                ++keysOfFace[key.face.TShape().get()];
            erased = std::erase_if(m_boxes, [&](const auto& entry) {
                const Standard_Transient* face = entry.first.face.TShape().get();
                return face->GetRefCount() == keysOfFace[face];
            }) > 0;
        }
        if (m_boxes.empty())
            m_placements.clear();
    }

private:
    // The placement's number, given it when it is new; with the mutex held.
    std::uint32_t numberOf(const Placement& placement)
    {
        return m_placements.try_emplace(placement, std::uint32_t(m_placements.size())).first->second;
    }

    std::mutex m_mutex;
    std::unordered_map<FaceKey, FaceBox, FaceKeyHash> m_boxes;
    std::map<Placement, std::uint32_t> m_placements;   // emptied with the boxes; at most kRememberedFaces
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
    const auto add = [&](const FaceBox& box) {
        if (!box.isVoid)
            result.Update(box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3], box.bounds[4], box.bounds[5]);
    };
    // A face's own box takes in its edges and vertices: nothing lies outside it.
    if (shape.ShapeType() == TopAbs_FACE) {
        add(faceBoxes().boxOf(shape, toOutput));
        return result;
    }
    // As the tight box of the whole shape: each face's box, then each edge's outside faces and the vertices
    // outside edges.
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        add(faceBoxes().boxOf(faces.Current(), toOutput));
    for (TopExp_Explorer edges(shape, TopAbs_EDGE, TopAbs_FACE); edges.More(); edges.Next())
        add(faceBoxes().boxOf(edges.Current(), toOutput));
    for (TopExp_Explorer vertices(shape, TopAbs_VERTEX, TopAbs_EDGE); vertices.More(); vertices.Next())
        result.Add(BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current().Moved(TopLoc_Location(toOutput)))));
    return result;
}

}  // namespace kit
