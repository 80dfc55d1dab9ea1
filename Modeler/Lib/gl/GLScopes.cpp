/*
 * Switches lighting only when the wanted state differs from the one found, so nested scopes unwind
 * in order; the same context must be current at both ends.
 */
#include "GLScopes.h"

#include <GL/gl.h>

LightingScope::LightingScope(bool on) : m_on(on), m_wasOn(glIsEnabled(GL_LIGHTING) == GL_TRUE)
{
    if (m_wasOn != m_on)
        m_on ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
}

LightingScope::~LightingScope()
{
    if (m_wasOn != m_on)
        m_wasOn ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
}
