/*
 * Keeps figures as OpenGL display lists, where drawing the same figure a second time removes it.
 * Toggle compiles a figure, measures it with Feedback and compares the floats with those of the
 * stored figures. That works only if all were measured under the same matrices, so FollowMatrices
 * measures the stored ones again after a change. The GL context that owns the lists must be
 * current.
 */
#include "Lib/OverlaySet.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Feedback floats a figure is measured by at most; a larger drawing is known by its first ones.
constexpr std::size_t kMostFeedback = std::size_t(1) << 22;

std::vector<double> PresentMatrices()
{
    // 16 projection values, 16 modelview values and 4 for the viewport make 36.
    std::vector<double> matrices(36);
    glGetDoublev(GL_PROJECTION_MATRIX, matrices.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, matrices.data() + 16);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::copy(viewport, viewport + 4, matrices.begin() + 32);
    return matrices;
}

}  // namespace

std::vector<float> COverlaySet::Feedback(unsigned list)
{
    glPushAttrib(GL_ENABLE_BIT);
    // Culled faces would leave no trace in the feedback.
    glDisable(GL_CULL_FACE);
    std::vector<float> buffer(4096);
    for (;;) {
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glCallList(list);
        const GLint count = glRenderMode(GL_RENDER);
        // A negative count means the buffer overflowed. It grows fourfold from 4096 floats and
        // reaches the limit of 4194304 on the sixth pass.
        if (count >= 0 || buffer.size() >= kMostFeedback) {
            if (count >= 0)
                buffer.resize(std::size_t(count));
            break;
        }
        buffer.resize(buffer.size() * 4);
    }
    glPopAttrib();
    return buffer;
}

void COverlaySet::FollowMatrices()
{
    std::vector<double> present = PresentMatrices();
    if (present == m_matrices)
        return;
    m_matrices = std::move(present);
    for (Figure& figure : m_figures)
        figure.feedback = Feedback(figure.list);
}

bool COverlaySet::Toggle(const std::function<void()>& draw)
{
    // Must come before the new figure is measured, or its floats would be compared with ones from
    // an older view.
    FollowMatrices();
    const GLuint list = glGenLists(1);
    if (!list)
        return false;
    glNewList(list, GL_COMPILE);
    draw();
    glEndList();
    std::vector<float> feedback = Feedback(list);
    const auto same = std::find_if(m_figures.begin(), m_figures.end(),
                                   [&](const Figure& figure) { return figure.feedback == feedback; });
    if (same == m_figures.end()) {
        m_figures.push_back({list, std::move(feedback)});
        return true;
    }
    // Both lists go, the stored one and the one just compiled; the stored name is read before
    // erase invalidates the iterator.
    glDeleteLists(same->list, 1);
    glDeleteLists(list, 1);
    m_figures.erase(same);
    return true;
}

void COverlaySet::Draw() const
{
    if (m_figures.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    // Figures then show over whatever has been drawn before them, whatever its depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    for (const Figure& figure : m_figures)
        glCallList(figure.list);
    glPopAttrib();
}

void COverlaySet::Clear()
{
    for (const Figure& figure : m_figures)
        glDeleteLists(figure.list, 1);
    m_figures.clear();
    m_matrices.clear();
}
