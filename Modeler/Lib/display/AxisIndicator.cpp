/*
 * Draws three coloured, lettered arrows in a square at the lower left corner of a view, so that
 * the user can see how the axes lie. The size preset fixes the measures of arrows and square, and
 * SetMatrix supplies the rotation. Draw sets up a projection and camera of its own from the view's
 * directions, turns local Z onto each axis in turn for DrawArrow, and puts the matrices and pushed
 * attributes back afterwards.
 */
#include "Lib/AxisIndicator.h"

#include "Lib/GLViewport.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

struct SizePreset {
    double shaftRadius;
    double shaftLength;
    double headRadius;
    double headLength;
    int viewportSize;
};

const SizePreset kPresets[] = {
    {0.1, 1.0, 0.3, 0.6, 100},
    {0.09, 1.0, 0.25, 0.6, 150},
    {0.075, 1.0, 0.2, 0.6, 200},
};

const char* const kLetters[3] = {"X", "Y", "Z"};

}  // namespace

CAxisIndicator::CAxisIndicator()
{
    for (int i = 0; i < 3; ++i) {
        labels[i].text = kLetters[i];
        // Measured from the arrow's base along its local Z: shaft and head reach 1.0 + 0.6 = 1.6
        // in each preset, so the letter stands 0.2 beyond the tip.
        labels[i].position = CCoord(0.0, 0.0, 1.8);
        labels[i].useStrokeFont = 0;
    }
    ApplySizePreset(0);
}

void CAxisIndicator::ApplySizePreset(int preset)
{
    if (preset < 0 || preset > 2)
        return;
    const SizePreset& p = kPresets[preset];
    shaftRadius = p.shaftRadius;
    shaftLength = p.shaftLength;
    headRadius = p.headRadius;
    headLength = p.headLength;
    viewportSize = p.viewportSize;
    m_nPreset = preset;
}

int CAxisIndicator::SetMatrix(const CMatrix& matrix)
{
    placement = matrix;
    // Row 3 holds the translation. Clearing it leaves only the turn, so a frame far from the
    // origin still has its arrows inside the small square.
    placement.m[3][0] = placement.m[3][1] = placement.m[3][2] = 0.0;
    return 1;
}

void CAxisIndicator::DrawArrow(CGLViewport* view, GLUquadric* q, const CColor& colour, CText& label) const
{
    glColor3f(colour.r, colour.g, colour.b);
    gluCylinder(q, shaftRadius, shaftRadius, shaftLength, 16, 1);
    glTranslated(0.0, 0.0, shaftLength);
    gluCylinder(q, headRadius, 0.0, headLength, 16, 1);
    // Goes back to the arrow's base, from which the label's position is measured.
    glTranslated(0.0, 0.0, -shaftLength);
    label.Draw(view);
}

void CAxisIndicator::Draw(CGLViewport* view)
{
    CColor colours[3] = {CColor(1.0f, 0.3f, 0.3f, 1.0f), CColor(0.3f, 1.0f, 0.3f, 1.0f), CColor(0.3f, 0.3f, 1.0f, 1.0f)};
    if (view->m_bPrinting)
        for (CColor& colour : colours) {
            CColor white(1.0f, 1.0f, 1.0f, 1.0f);
            colour = view->GetDrawColor(white);
        }
    const CCoord n = view->GetViewNormal();
    const CCoord u = view->GetCameraUp();

    glPushAttrib(GL_VIEWPORT_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT);
    glViewport(0, 0, viewportSize, viewportSize);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double low = m_nPreset == 0 ? -2.0 : -1.8;
    glOrtho(low, 3.2, low, 3.2, -120.0, 120.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(n.x, n.y, n.z, 0.0, 0.0, 0.0, u.x, u.y, u.z);
    glNormal3d(n.x, n.y, n.z);
    glMultMatrixd(&placement.m[0][0]);

    GLUquadric* quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_FILL);
    glPushMatrix();
    glRotated(90.0, 0.0, 1.0, 0.0);
    DrawArrow(view, quadric, colours[0], labels[0]);
    glPopMatrix();
    glPushMatrix();
    glRotated(-90.0, 1.0, 0.0, 0.0);
    DrawArrow(view, quadric, colours[1], labels[1]);
    glPopMatrix();
    glPushMatrix();
    DrawArrow(view, quadric, colours[2], labels[2]);
    glPopMatrix();
    gluDeleteQuadric(quadric);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
