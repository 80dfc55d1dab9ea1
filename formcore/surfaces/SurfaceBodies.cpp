/*
 * Settles which body and frame the surface words build in, and joins faces into one.
 * BodyFrameScope switches the current frame and puts the old one back, while CurrentOrDefaultBody
 * leaves its new frame current for the caller. It and GlueIntoOneFace both report failure by
 * returning 0.
 */
#include "SurfaceBodies.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLists.h"

BodyFrameScope::BodyFrameScope(int body)
{
    // m_saved stays 0 on this path, which tells the destructor that there is no frame to put back.
    if (body == rbBCurrent())
        return;
    m_saved = rbFCurrent();
    gmChgFrame(rbBFirstFrame(body));
}

BodyFrameScope::~BodyFrameScope()
{
    if (m_saved)
        gmChgFrame(m_saved);
}

int CurrentOrDefaultBody()
{
    if (const int current = rbBCurrent())
        return current;
    int body = 0;
    prCreBody(&body, 0);
    if (dbErrPending() || !body)
        return 0;
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    int frame = 0;
    {
        // The inner block gives the caller's coordinate mode back before the frame is attached and
        // made current.
        const CoordinateModeScope modelCoordinates(0);
        prCreFrame(&frame, 0, origin, x, y);
    }
    if (dbErrPending())
        return 0;
    prAddFrame(frame, &body);
    gmChgFrame(frame);
    return dbErrPending() ? 0 : body;
}

int GlueIntoOneFace(int body, std::vector<int> faces)
{
    constexpr int kFirstFaceClass = 3;
    const auto isFace = [&](int loop) { return rbLStatus(body, loop) == 1 && rbLGCType(body, loop) >= kFirstFaceClass; };
    // The edges of the faces, the last face's first: one of them that stays names that face again after merging.
    std::vector<int> outline;
    for (auto face = faces.rbegin(); face != faces.rend(); ++face)
        for (const int edge : LoopEdgesOnce(body, *face))
            outline.push_back(edge);
    smGlueSurf(body, faces.data(), int(faces.size()));
    if (dbErrPending())
        return 0;
    // Edges between two faces on one surface go; the others (moKillEdge refuses them) stay.
    for (bool merged = true; merged;) {
        // A removed edge changes the loops beside it, so each success restarts the scan; it ends
        // after a pass that removes nothing.
        merged = false;
        for (std::size_t i = 0; i < outline.size() && !merged; ++i) {
            const int edge = outline[i];
            if (rbEStatus(body, edge) != 1)
                continue;
            int a = 0, b = 0;
            rbELoop(body, edge, &a, &b);
            if (a == b || !isFace(a) || !isFace(b))
                continue;
            moKillEdge(body, edge);
            merged = !dbErrPending();
            // A refused edge is an expected outcome here, so its error must not reach the caller.
            dbErrCode = 0;
        }
    }
    for (const int edge : outline) {
        if (rbEStatus(body, edge) != 1)
            continue;
        int a = 0, b = 0;
        rbELoop(body, edge, &a, &b);
        if (isFace(a))
            return a;
        if (isFace(b))
            return b;
    }
    return 0;
}
