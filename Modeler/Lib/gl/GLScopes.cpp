#include "GLScopes.h"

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

LightingOn::LightingOn() : m_wasOn(glIsEnabled(GL_LIGHTING))
{
    if (!m_wasOn)
        glEnable(GL_LIGHTING);
}

LightingOn::~LightingOn()
{
    if (!m_wasOn)
        glDisable(GL_LIGHTING);
}
