/*
 * Gives the word families guarded kit state, working bodies and attribute access. ModeScope,
 * FrameScope and WorkBody change the kit when built and undo it when destroyed, a kept body
 * excepted, so the order of their declarations decides the order of undoing. The two that clean up
 * through several kit calls put dbErrCode back afterwards, so a word's failure survives the
 * unwinding.
 */
#include "StoneWork.h"

#include <array>
#include <cmath>
#include <cstring>

#include "ElementAttributes.h"
#include "KitErrors.h"
#include "KitModel.h"

// rbSetMcMode returns the mode it replaces, so one call both sets and records.
ModeScope::ModeScope(int mode) : m_previous(rbSetMcMode(mode)) {}

ModeScope::~ModeScope()
{
    rbSetMcMode(m_previous);
}

FrameScope::FrameScope() : m_frame(rbFCurrent()) {}

void FrameScope::Restore()
{
    const int error = dbErrCode;
    if (m_frame && rbFInStatus(m_frame) == 1 && rbFCurrent() != m_frame) {
        int frame = m_frame, previous = 0;
        prChgFrame(&frame, &previous);
    }
    dbErrCode = error;
}

WorkBody::WorkBody(const double origin[3], const double x[3], const double y[3])
{
    // The placement is given in model coordinates, whatever frame is current.
    const int mode = rbSetMcMode(1);
    double o[3] = {origin[0], origin[1], origin[2]}, ax[3] = {x[0], x[1], x[2]}, ay[3] = {y[0], y[1], y[2]};
    prCreFrame(&m_frame, 0, o, ax, ay);
    prCreBody(&m_body, 0);
    if (m_frame && m_body)
        prAddFrame(m_frame, &m_body);
    rbSetMcMode(mode);
}

WorkBody::WorkBody() : WorkBody(std::array<double, 3>{0, 0, 0}.data(), std::array<double, 3>{1, 0, 0}.data(),
                                std::array<double, 3>{0, 1, 0}.data())
{
}

WorkBody::~WorkBody()
{
    if (m_kept)
        return;
    const int error = dbErrCode;
    if (m_body && rbBInStatus(m_body) == 1)
        gmDelBody(m_body, 1);
    // A frame that is still current is left in place, so the caller must make another one current
    // before this runs, as SoilBody does through its FrameScope.
    if (m_frame && rbFInStatus(m_frame) == 1 && rbFCurrent() != m_frame)
        gmDelFrame(m_frame);
    dbErrCode = error;
}

void WorkBody::MakeCurrent() const
{
    int frame = m_frame, previous = 0;
    prChgFrame(&frame, &previous);
}

void MoveShells(int from, int to)
{
    if (BodyShells(from).empty())
        return;
    int moved = 0, all = 0;
    prAdd(to, from, &moved, &all);
}

// The list is a snapshot: a caller that changes the body while walking it must test each loop's
// status again, as Soil3 does.
std::vector<int> LiveLoops(int body)
{
    std::vector<int> loops;
    const int count = rbBLoopNumber(body);
    for (int loop = 1; loop <= count; ++loop)
        if (rbLStatus(body, loop) == 1)
            loops.push_back(loop);
    return loops;
}

bool IsFaceLoop(int body, int loop)
{
    if (rbLStatus(body, loop) != 1)
        return false;
    const int cls = rbLGCType(body, loop);
    return cls != kLoopInner && cls != kLoopNoSurface;
}

void SetText(int number, int entity, int kind, const char* name, const char* text)
{
    const TextField field = MakeTextField(text);
    atSet(number, entity, kind, name, kTextFieldBytes, field.data());
}

bool HasText(int number, int entity, int kind, const char* name, const char* text)
{
    if (atIsName(number, entity, kind, name) != 1)
        return false;
    TextField field{};
    if (atGet(number, entity, kind, name, kTextFieldBytes, field.data()) <= 0)
        return false;
    // Ends a stored text that fills the whole field, so strcmp stays inside it.
    field.back() = '\0';
    return std::strcmp(field.data(), text) == 0;
}

double JointWidth(int body, int loop)
{
    if (rbLPCType(body, loop) == kLoopInner || atIsName(body, loop, kLoopElement, kJointWidth) != 1)
        return 0.0;
    double width = 0.0;
    if (atGet(body, loop, kLoopElement, kJointWidth, sizeof width, &width) <= 0)
        return 0.0;
    // The sign is kept: a stored -5 comes back as -5, while a width of exactly dbEps gives 0.
    return std::abs(width) > dbEps ? width : 0.0;
}

void SetJointWidth(int body, int loop, double width)
{
    atSet(body, loop, kLoopElement, kJointWidth, sizeof width, &width);
}

bool PlanarFaceThrough(int body, int loop, const double n[3], const double p[3], double tolerance)
{
    if (!IsFaceLoop(body, loop) || rbLType(body, loop) != kPlanarLoop)
        return false;
    double normal[3];
    rbLNormal(body, loop, normal);
    if (!SameVector(normal, n))
        return false;
    dbSurface surface{};
    rbLSurface(body, loop, &surface);
    // Held in a variable so that the surface is freed on either outcome; a surface without data
    // counts as not passing through.
    const bool through = surface.data && std::abs(sfDistPoint(&surface, p, nullptr, normal)) <= tolerance;
    sf_FreeSurf(&surface);
    return through;
}

bool SameVector(const double a[3], const double b[3])
{
    return clSameVector(a, b) == 1;
}

// Callers use the result to test the kit calls made just before, but an error pending from earlier
// is cleared and reported too.
bool ClearKitError()
{
    if (!dbErrPending())
        return false;
    dbErrCode = 0;
    return true;
}
