/*
 * Binds a Mesa off-screen context to a pixel buffer the object owns, so that OpenGL draws straight
 * into m_pixels. The handle is null when no context could be made, and the methods test it before
 * use. Replacing the buffer or the handle also clears m_frameKept and, if the context was current,
 * binds it again, since a binding holds the buffer's address and size.
 */
#include "OffscreenContext.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

struct COffscreenContext::Context {
    OSMesaContext handle = nullptr;
    ~Context()
    {
        if (handle)
            OSMesaDestroyContext(handle);
    }
};

namespace {

// Stencil 8 bits, as the views use; no accumulation buffer.
OSMesaContext CreateHandle(int depthBits, OSMesaContext shareWith)
{
    return OSMesaCreateContextExt(OSMESA_RGBA, depthBits, 8, 0, shareWith);
}

} // namespace

COffscreenContext::COffscreenContext(int width, int height, int depthBits)
    : m_context(std::make_unique<Context>()), m_width(width), m_height(height), m_depthBits(depthBits)
{
    // A size without pixels leaves the handle null, so IsValid, MakeCurrent and Resize then return
    // false.
    if (width <= 0 || height <= 0)
        return;
    m_pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    m_context->handle = CreateHandle(depthBits, nullptr);
    if (m_context->handle)
        MakeCurrent();
}

COffscreenContext::~COffscreenContext()
{
    // Unbound before the members are destroyed, as the binding still points at m_pixels.
    if (IsCurrent())
        ReleaseCurrent();
}

bool COffscreenContext::IsValid() const
{
    return m_context->handle != nullptr;
}

bool COffscreenContext::Resize(int width, int height)
{
    if (width <= 0 || height <= 0 || !m_context->handle)
        return false;
    if (width == m_width && height == m_height)
        return true;
    const bool wasCurrent = IsCurrent();
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4, 0);
    m_pixels.swap(pixels);
    // Both are set before the MakeCurrent below, which passes the new size along with the new
    // buffer.
    m_width = width;
    m_height = height;
    m_frameKept = false;
    // The old pixels stay alive until the context is bound to the new ones.
    return !wasCurrent || MakeCurrent();
}

bool COffscreenContext::MakeCurrent()
{
    if (!m_context->handle)
        return false;
    if (!OSMesaMakeCurrent(m_context->handle, m_pixels.data(), GL_UNSIGNED_BYTE, m_width, m_height))
        return false;
    NoteCurrent(this);
    return true;
}

bool COffscreenContext::IsCurrent() const
{
    return m_context->handle && OSMesaGetCurrentContext() == m_context->handle;
}

bool COffscreenContext::ReleaseCurrent()
{
    // Unbinds whichever memory context the thread has, not that of a particular object.
    if (!OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0))
        return false;
    NoteCurrent(nullptr);
    return true;
}

void COffscreenContext::SwapBuffers()
{
    if (!IsCurrent())
        return;
    glFlush();
    NoteFrameShown();
}

bool COffscreenContext::ShareListsOf(const CGLContext& other)
{
    const auto* master = dynamic_cast<const COffscreenContext*>(&other);
    if (!master || !m_context->handle || !master->m_context->handle)
        return false;
    // Mesa shares lists only when a context is created, so a new one takes the place of the old,
    // whose state and lists are lost. Creating it first means that a failure leaves the present
    // context in use.
    OSMesaContext shared = CreateHandle(m_depthBits, master->m_context->handle);
    if (!shared)
        return false;
    const bool wasCurrent = IsCurrent();
    if (wasCurrent)
        ReleaseCurrent();
    OSMesaDestroyContext(m_context->handle);
    m_context->handle = shared;
    m_frameKept = false;
    JoinListSpace(*master);
    return !wasCurrent || MakeCurrent();
}
