#include "SurfaceBodies.h"

#include "KitErrors.h"

BodyFrameScope::BodyFrameScope(int body)
{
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
        const CoordinateModeScope modelCoordinates(0);
        prCreFrame(&frame, 0, origin, x, y);
    }
    if (dbErrPending())
        return 0;
    prAddFrame(frame, &body);
    gmChgFrame(frame);
    return dbErrPending() ? 0 : body;
}

int NewestFace(int body)
{
    constexpr int kFirstFaceClass = 3;
    for (int loop = rbBLoopNumber(body); loop >= 1; --loop)
        if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) >= kFirstFaceClass)
            return loop;
    return 0;
}
