/*
 * Builds a text report about the GL driver and the drawing surface, one string per line.
 * DescribeGLContext makes the view's context current for its queries and releases it again before
 * returning.
 */
#include "Lib/GLInformation.h"

#include "Lib/GLViewport.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

// glGetString returns null when the query fails; the line then shows an empty value.
CString Text(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? CString(reinterpret_cast<const char*>(text)) : CString();
}

int Integer(GLenum name)
{
    // Starts at 0 because glGetIntegerv leaves the variable untouched for a name it rejects.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

CString Formatted(const char* format, int value)
{
    char line[64];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

}  // namespace

std::vector<CString> DescribeGLContext(CGLViewport& view)
{
    std::vector<CString> lines{"OpenGL Information"};
    // Without a current context the queries have nothing to answer them, so the heading alone
    // comes back.
    if (!view.BeginGL()) return lines;
    lines.push_back("  VENDOR     : " + Text(GL_VENDOR));
    lines.push_back("  RENDERER   : " + Text(GL_RENDERER));
    lines.push_back("  VERSION    : " + Text(GL_VERSION));
    lines.push_back("  EXTENSIONS : " + Text(GL_EXTENSIONS));
    lines.push_back(Formatted("  AUX_BUFFER : %d", Integer(GL_AUX_BUFFERS)));
    lines.push_back(Formatted("  DEPTH_BITS : %d", Integer(GL_DEPTH_BITS)));
    lines.push_back(Formatted("  STENCIL_BITS : %d", Integer(GL_STENCIL_BITS)));
    const int accum[] = {Integer(GL_ACCUM_RED_BITS), Integer(GL_ACCUM_GREEN_BITS), Integer(GL_ACCUM_BLUE_BITS),
                         Integer(GL_ACCUM_ALPHA_BITS)};
    // The line appears when at least one channel has accumulation bits, for example 16/16/16/0.
    if (accum[0] || accum[1] || accum[2] || accum[3]) {
        char line[64];
        std::snprintf(line, sizeof line, "  ACCUM BITS : %d/%d/%d/%d", accum[0], accum[1], accum[2], accum[3]);
        lines.push_back(line);
    }
    lines.push_back("");
    view.EndGL();
    return lines;
}
