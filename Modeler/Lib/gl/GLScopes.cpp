#include "GLScopes.h"

#include "GLViewport.h"

#include <GL/gl.h>

LightingOff::LightingOff() : m_wasOn(glIsEnabled(GL_LIGHTING))
{
    if (m_wasOn)
        glDisable(GL_LIGHTING);
}

LightingOff::~LightingOff()
{
    if (m_wasOn)
        glEnable(GL_LIGHTING);
}

FrontBufferDrawing::FrontBufferDrawing(CGLViewport* view) : m_view(view), m_open(view && view->BeginGL())
{
    if (!m_open)
        return;
    glGetIntegerv(GL_DRAW_BUFFER, &m_drawBuffer);
    glDrawBuffer(GL_FRONT);
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

FrontBufferDrawing::~FrontBufferDrawing()
{
    if (!m_open)
        return;
    glPopAttrib();
    glFlush();
    glDrawBuffer(GLenum(m_drawBuffer));
    m_view->EndGL();
}
