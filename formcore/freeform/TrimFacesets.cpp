/*
 * Trims one face set by another, working on copies of both. The cutting faces are extended past a
 * block built round the first set, then divide that set's faces and cut the block. What remains of
 * the block decides, by the centre of each piece, which pieces stay faces; the result is then
 * copied out of its working body. The steps share the kit's current frame and its pending error in
 * dbErrCode, so their order matters.
 */
#include "TrimFacesets.h"

#include <algorithm>
#include <cmath>

#include "CustomCommand.h"
#include "KitLists.h"
#include "LoopClasses.h"
#include "NonFaces.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

constexpr int kErrRegionCut = 3865;
constexpr int kPlaneType = 16;
constexpr int kInside = 3;
constexpr double kMinimumExtent = 10.0;
constexpr double kBlockMargin = 5.0;
constexpr double kPlaneMargin = 10.0;

// A working body with a frame of its own at the origin; deleted with the object, the kit's error kept.
class WorkBody {
public:
    WorkBody()
    {
        double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        prCreBody(&m_body, 0);
        prCreFrame(&m_frame, 0, origin, x, y);
        prAddFrame(m_frame, &m_body);
    }
    ~WorkBody()
    {
        const int error = dbErrCode;
        gmDelBody(m_body, 1);
        gmDelFrame(m_frame);
        dbErrCode = error;
    }
    WorkBody(const WorkBody&) = delete;
    WorkBody& operator=(const WorkBody&) = delete;

    int Body() const { return m_body; }
    // Makes the body's frame current (the body current with it).
    void MakeCurrent()
    {
        // prChgFrame gets the address of a copy, so m_frame stays the frame the destructor has to
        // delete.
        int frame = m_frame, old = 0;
        prChgFrame(&frame, &old);
    }

private:
    int m_body = 0;
    int m_frame = 0;
};

std::vector<int> LiveFaces(int body)
{
    std::vector<int> faces;
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
        if (rbLStatus(body, loop) == 1 && IsFace(body, loop))
            faces.push_back(loop);
    }
    return faces;
}

// Copies the face set into the working body; false with the kit's error.
bool CopyInto(FaceSet& set, WorkBody& work)
{
    work.MakeCurrent();
    double zero[3] = {0, 0, 0};
    // The list of copies is freed unread, because LiveFaces later collects the faces from the
    // working body.
    db_Free(smCopyFcset(&set, work.Body(), zero));
    return !dbErrPending();
}

}  // namespace

EnclosingBlock EnclosingBlockOf(const double box[6])
{
    EnclosingBlock block;
    for (int k = 0; k < 3; ++k) {
        const double centre = 0.5 * (box[k] + box[k + 3]);
        // An extent of 100 gives a side of 105, so 2.5 to spare at each end; a flat extent of 0
        // gives 15.
        block.sides[std::size_t(k)] = std::max(box[k + 3] - box[k], kMinimumExtent) + kBlockMargin;
        block.bottomCentre[std::size_t(k)] = centre;
    }
    // Only z drops from the centre to the bottom: z from 0 to 4 gives side 15, centre 2 and bottom
    // -5.5.
    block.bottomCentre[2] -= 0.5 * block.sides[2];
    return block;
}

void MakeEnclosingBlock(const double box[6])
{
    EnclosingBlock block = EnclosingBlockOf(box);
    gmGenBlock(block.bottomCentre.data(), block.sides[0], block.sides[1], block.sides[2]);
}

void ExtendFreeEdgesToPlane(int body, const double plane[9])
{
    // The edges there are now: those the extensions make are not extended again.
    const int last = rbBEdgeNumber(body);
    for (int edge = 1; edge <= last; ++edge) {
        if (rbEStatus(body, edge) != 1)
            continue;
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        const int c1 = rbLGCType(body, l1), c2 = rbLGCType(body, l2);
        int face = 0;
        if (c2 == kFreeSideClass && (c1 == kBareFaceClass || c1 == kFaceClass))
            face = l1;
        else if (c1 == kFreeSideClass && (c2 == kBareFaceClass || c2 == kFaceClass))
            face = l2;
        if (face == 0) {
            dbErrCode = 0;
            continue;
        }
        // A bare face gets a surface added; a face of class 4 is converted by its type, and types
        // not named here are left as they are.
        if (rbLGCType(body, face) == kBareFaceClass) {
            smAddSfLoop(body, face);
        } else {
            int flag = 0;
            const int type = rbLType(body, face);
            if (type == kPlaneType)
                moConvPlane(body, face, 80, &flag);
            else if (type == 32 || type == 48 || type == 64)
                moConvQuad(body, face, 96, &flag);
        }
        dbErrCode = 0;
        int v1 = 0, v2 = 0;
        rbEVertex(body, edge, &v1, &v2);
        int pair[2] = {edge, v1};
        EdgeSeq sequence{1, pair};
        EdgeSeqTable made{};
        smExtSfPlane(body, &sequence, 1, const_cast<double*>(plane), &made);
        rb_FreeEstab(&made);
        dbErrCode = 0;
    }
}

void ExtendCuttingFaces(int body, const double box[6])
{
    double centre[3], half[3];
    for (int k = 0; k < 3; ++k) {
        centre[k] = 0.5 * (box[k] + box[k + 3]);
        // An extent of 100 puts the plane 60 from the centre, an extent of 4 puts it 20 away. The
        // enclosing block's sides lie at 52.5 and 7.5, so the planes stand outside it.
        half[k] = std::max(0.5 * (box[k + 3] - box[k]), kMinimumExtent) + kPlaneMargin;
    }
    const double normals[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double axes[3][3] = {{0, 1, 0}, {1, 0, 0}, {1, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        for (const double sign : {1.0, -1.0}) {
            double plane[9] = {centre[0], centre[1], centre[2], normals[k][0], normals[k][1], normals[k][2],
                               axes[k][0], axes[k][1], axes[k][2]};
            plane[k] += sign * half[k];
            // Each call counts the edges afresh, so free edges made by one extension can be
            // carried on to the next plane.
            ExtendFreeEdgesToPlane(body, plane);
        }
    }
}

bool TrimFacesetByFaceset(FaceSet& a, FaceSet& b, int side, std::vector<int>& copies)
{
    copies.clear();
    WorkBody workA, workB, region;
    if (dbErrPending() || !CopyInto(a, workA) || !CopyInto(b, workB))
        return false;
    double box[6];
    raBBoundBox(workA.Body(), box);
    // gmGenBlock is given no body, so the region body must be current first.
    region.MakeCurrent();
    MakeEnclosingBlock(box);
    if (dbErrPending())
        return false;

    // Extending comes before listing, so that faces made by it join the cutting set.
    ExtendCuttingFaces(workB.Body(), box);
    std::vector<int> cutting = LiveFaces(workB.Body());
    std::vector<int> divided = LiveFaces(workA.Body());
    // Both sets borrow the vectors' storage, so the vectors must outlive them and rb_FreeFcset is
    // not called.
    FaceSet cuttingSet{workB.Body(), int(cutting.size()), cutting.data()};
    FaceSet dividedSet{workA.Body(), int(divided.size()), divided.data()};
    gmDivFcsetFcset(&dividedSet, &cuttingSet);
    if (dbErrPending())
        return false;
    gmCutBodyFcset(region.Body(), &cuttingSet, side == 1 ? 1 : 0);
    if (dbErrPending()) {
        dbErrCode = CustomErrorWord(kErrRegionCut);
        return false;
    }

    // The pieces whose centres lie inside the region stay faces; the others live on without a face.
    std::vector<int> outside;
    for (const int face : LiveFaces(workA.Body())) {
        double centre[3];
        raLCenter(workA.Body(), face, centre);
        if (nsChkInclusion(region.Body(), 0, centre) != kInside)
            outside.push_back(face);
    }
    MakeNonFaces(workA.Body(), outside);
    if (dbErrPending())
        return false;

    // A frame of A's body is made current before the copy out. It is not put back here;
    // TrimFaceSets restores the frame it started with.
    int frame = rbBFirstFrame(a.body), old = 0;
    prChgFrame(&frame, &old);
    std::vector<int> edges;
    // The edge numbers of the whole working body are offered, not just those MakeNonFaces
    // returned.
    for (int edge = 1; edge <= rbBEdgeNumber(workA.Body()); ++edge)
        edges.push_back(edge);
    if (!KillEdgesBetweenNonFaces(workA.Body(), edges))
        return false;
    double zero[3] = {0, 0, 0};
    copies = TakeBodyList(gmCopyBody(workA.Body(), 0, zero));
    return !dbErrPending();
}
