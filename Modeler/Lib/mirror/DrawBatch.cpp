#include "DrawBatch.h"

#include "Attribute.h"
#include "Element.h"
#include "GLRender.h"

#include <GL/gl.h>

unsigned NextGeometryStamp()
{
    static unsigned last = 0;
    return ++last;
}

namespace {

bool SameColour(const CColor& a, const CColor& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool SameGLState(const CAttribute& a, const CAttribute& b)
{
    const CMaterial& m = a.material;
    const CMaterial& n = b.material;
    return SameColour(m.color, n.color) && m.ambient == n.ambient && m.diffuse == n.diffuse &&
           m.specular == n.specular && m.emission == n.emission && m.shininess == n.shininess &&
           m.transparency == n.transparency && a.lineStyle == b.lineStyle && a.lineWidth == b.lineWidth &&
           a.isLine == b.isLine && a.custom == b.custom && a.customWidth == b.customWidth &&
           a.customFactor == b.customFactor && a.customPattern == b.customPattern;
}

CDrawBatch::~CDrawBatch()
{
    if (m_space && m_space == CGLContext::CurrentListSpace())
        DeleteLists();
}

bool CDrawBatch::UsableHere()
{
    bool forgotten = false;
    if (!GetGLSetting(kGLShareList) || !ListSpaceUsableHere(m_space, forgotten))
        return false;
    if (forgotten) {
        m_lists.clear();
        m_compiled.clear();
    }
    return true;
}

void CDrawBatch::Add(const void* member, unsigned stamp, bool newRun)
{
    m_frame.push_back({member, stamp, newRun || m_frame.empty()});
}

void CDrawBatch::DeleteLists()
{
    for (unsigned list : m_lists)
        if (glIsList(list))
            glDeleteLists(list, 1);
    m_lists.clear();
}

void CDrawBatch::Compile(const std::function<void(int)>& emit)
{
    DeleteLists();
    for (size_t i = 0; i < m_frame.size();) {
        const unsigned list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        do
            emit(int(i++));
        while (i < m_frame.size() && !m_frame[i].newRun);
        glEndList();
        m_lists.push_back(list);
    }
    m_compiled = m_frame;
    ++m_builds;
    ++s_allBuilds;
}

void CDrawBatch::Draw(const std::function<void(int)>& emit, const std::function<void(int)>& applyRun)
{
    if (m_frame != m_compiled)
        Compile(emit);
    for (size_t run = 0; run < m_lists.size(); ++run) {
        applyRun(int(run));
        glCallList(m_lists[run]);
    }
}
