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

COffscreenContext::COffscreenContext(int width, int height)
    : m_context(std::make_unique<Context>()), m_width(width), m_height(height)
{
    if (width <= 0 || height <= 0)
        return;
    m_pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    // Depth 24 and stencil 8 bits, as the views use; no accumulation buffer.
    m_context->handle = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    if (!m_context->handle)
        return;
    m_current = OSMesaMakeCurrent(m_context->handle, m_pixels.data(), GL_UNSIGNED_BYTE, width, height) != 0;
}

COffscreenContext::~COffscreenContext()
{
    if (m_current)
        OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
}
