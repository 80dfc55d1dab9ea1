#include "PrimitiveText.h"

#include "Archive.h"
#include "GLViewport.h"

#include <GL/gl.h>

IMPLEMENT_SERIAL(CText, CPrimitive, 0)

CText& CText::Copy(const CText& source)
{
    CopyPrimitive(source);
    text = source.text;
    position = source.position;
    orientation = source.orientation;
    height = source.height;
    width = source.width;
    stroke = source.stroke;
    return *this;
}

CPrimitive* CText::Clone() const { return new CText(*this); }

int CText::GetType() const { return PRIM_TEXT; }

void CText::Serialize(CArchive& ar)
{
    CPrimitive::Serialize(ar);
    position.Serialize(ar);
    if (ar.IsStoring()) {
        ar << CString(text);
    } else {
        CString stored;
        ar >> stored;
        text = stored;
    }
}

void CText::Draw(CGLViewport* view)
{
    if (text.empty())
        return;
    ApplyOwnAttribute();
    GLint renderMode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    if (renderMode == GL_SELECT) {
        // Bitmaps leave no hits: a rectangle of the text's screen size stands in for them.
        int viewWidth = 0, viewHeight = 0;
        view->GetSize(viewWidth, viewHeight);
        if (viewWidth <= 0 || viewHeight <= 0)
            return;
        const double cellWidth = view->GetFontCellWidth() ? view->GetFontCellWidth() : width;
        const double cellHeight = view->GetFontCellHeight() ? view->GetFontCellHeight() : height;
        const CCoord origin = view->ModelToNDC(position);
        const double dx = 2.0 * cellWidth * double(text.size()) / viewWidth;
        const double dy = 2.0 * cellHeight / viewHeight;
        const CCoord corners[4] = {origin, CCoord(origin.x + dx, origin.y, origin.z),
                                   CCoord(origin.x + dx, origin.y + dy, origin.z),
                                   CCoord(origin.x, origin.y + dy, origin.z)};
        glBegin(GL_QUADS);
        for (const CCoord& corner : corners) {
            const CCoord p = view->NDCToModel(corner);
            glVertex3d(p.x, p.y, p.z);
        }
        glEnd();
        return;
    }
    glListBase(kFontListBase);
    glRasterPos3d(position.x, position.y, position.z);
    glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
}
