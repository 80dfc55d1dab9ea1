#include "GLContext.h"

#include <malloc.h>

#include <map>

namespace {

// Software OpenGL allocates a frame's binned triangles as it draws and frees them at the next frame. Without a
// pad the heap gives that memory back to the system after every frame and takes it again, page by page, in the
// next (thousands of page faults a frame at the size of a cemetery plot); with one the pages stay.
constexpr int kHeapTopPad = 64 << 20;

void KeepHeapPagesBetweenFrames()
{
    [[maybe_unused]] static const int padded = mallopt(M_TOP_PAD, kHeapTopPad);
}

GLListSpace g_lastListSpace = 0;
std::map<GLListSpace, int> g_contextsOfSpace;   // live spaces and their context counts
thread_local const CGLContext* t_current = nullptr;

void Enter(GLListSpace space)
{
    ++g_contextsOfSpace[space];
}

void Leave(GLListSpace space)
{
    const auto it = g_contextsOfSpace.find(space);
    if (it != g_contextsOfSpace.end() && --it->second == 0)
        g_contextsOfSpace.erase(it);
}

} // namespace

CGLContext::CGLContext() : m_listSpace(++g_lastListSpace)
{
    KeepHeapPagesBetweenFrames();
    Enter(m_listSpace);
}

CGLContext::~CGLContext()
{
    if (t_current == this)
        t_current = nullptr;
    Leave(m_listSpace);
}

GLListSpace CGLContext::CurrentListSpace()
{
    return t_current ? t_current->m_listSpace : 0;
}

bool CGLContext::IsListSpaceAlive(GLListSpace space)
{
    return g_contextsOfSpace.count(space) != 0;
}

void CGLContext::JoinListSpace(const CGLContext& master)
{
    if (master.m_listSpace == m_listSpace)
        return;
    Leave(m_listSpace);
    m_listSpace = master.m_listSpace;
    Enter(m_listSpace);
}

void CGLContext::NoteCurrent(const CGLContext* context)
{
    t_current = context;
}
