/*
 * Loads a picture, keeps it as RGB pixels with power-of-two sides and draws it as a textured
 * rectangle in a frame's plane. Loading ends in the overload that takes a texture size limit,
 * which replaces the picture and drops the old texture; the next Draw then uploads the new pixels.
 * Draw gets the rectangle from GetCorners in frame coordinates and maps it through the frame, so
 * nothing appears until a frame is set. Releasing or drawing needs the GL context that owns the
 * texture to be current.
 */
#include "Lib/UnderlayImage.h"

#include "Lib/FrameTransform.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "ImageBitmap.h"
#include "MessageService.h"
#include "UnderlayPropertySheet.h"

#include <GL/gl.h>

#include <memory>

namespace {

// Returned by reference so that LoadByDialog can store the folder for the next dialog; it lasts as
// long as the program runs.
std::string& LastUnderlayFolder()
{
    static std::string folder;
    return folder;
}

}  // namespace

// Finds the largest power of two within maxTextureSize, then the smallest one that covers side,
// capped by the first. With a maximum of 4096, side 1000 gives 1024 and side 5000 gives 4096; a
// maximum below 2 gives 1.
int UnderlayTextureSide(int side, int maxTextureSize)
{
    int limit = 1;
    while (limit * 2 <= maxTextureSize && limit < (1 << 30)) limit *= 2;
    int texture = 1;
    while (texture < side && texture < limit) texture *= 2;
    return texture;
}

CUnderlayImage::~CUnderlayImage()
{
    Release();
}

void CUnderlayImage::Release()
{
    pixels.clear();
    pixels.shrink_to_fit();
    if (texture) glDeleteTextures(1, &texture);
    // Zero tells Draw to create and upload a texture again.
    texture = 0;
}

int CUnderlayImage::LoadByDialog(CGLViewport* view)
{
    std::string chosen;
    if (!ChooseUnderlayFile(LastUnderlayFolder(), chosen)) return 0;
    const std::size_t slash = chosen.find_last_of('/');
    // The folder is remembered before loading, so the next dialog starts there even if this file
    // cannot be read.
    if (slash != std::string::npos) LastUnderlayFolder() = chosen.substr(0, slash);
    if (!Load(chosen, view)) {
        AfxMessageBox(("ﾌｧｲﾙの読み込みに失敗しました。\n" + chosen).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

int CUnderlayImage::Load(const std::string& file, CGLViewport* view)
{
    return Load(file, view ? view->MaxTextureSize() : 0);
}

int CUnderlayImage::Load(const std::string& file, int maxTextureSize)
{
    CImageBitmap picture;
    if (!picture.LoadImageFile(file.c_str(), 0, 0) || picture.IsEmpty()) return 0;
    const int sideX = UnderlayTextureSide(picture.GetWidth(), maxTextureSize);
    const int sideY = UnderlayTextureSide(picture.GetHeight(), maxTextureSize);
    // Taken before the resize, since the display size must keep the picture's proportions: 1000 x
    // 700 becomes a 1024 x 1024 texture but is still shown as 1000 x 700.
    const int width = picture.GetWidth(), height = picture.GetHeight();
    if (!picture.Resize(sideX, sideY)) return 0;
    int w = 0, h = 0, bits = 0;
    std::unique_ptr<unsigned char[]> rgb(picture.GetRGB(w, h, bits));
    if (!rgb) return 0;
    // Every step that can return 0 lies above, so a failed load leaves the previous picture in
    // place.
    Release();
    path = file;
    imageWidth = displayWidth = width;
    imageHeight = displayHeight = height;
    textureWidth = w;
    textureHeight = h;
    pixels.assign(rgb.get(), rgb.get() + std::size_t(w) * std::size_t(h) * 3);
    visible = 1;
    return 1;
}

int CUnderlayImage::EditProperties()
{
    if (!HasPicture()) return 0;
    return RunUnderlayPropertySheet(*this);
}

std::array<CCoord, 4> CUnderlayImage::GetCorners() const
{
    // Half sides about the centre. The corner order is upper right, upper left, lower right, lower
    // left, and Draw's texture coordinates depend on it.
    const double a = displayWidth * double(scale) * 0.5, b = displayHeight * double(scale) * 0.5;
    std::array<CCoord, 4> corners = {CCoord(a, b, 0), CCoord(-a, b, 0), CCoord(a, -b, 0), CCoord(-a, -b, 0)};
    for (CCoord& c : corners) {
        const double x = c.x, y = c.y;
        switch (rotation) {
        // A quarter turn clockwise: (100, 50) becomes (50, -100). Angles other than 90, 180 and
        // 270 leave the corners unturned.
        case 90: c = CCoord(y, -x, 0); break;
        case 180: c = CCoord(-x, -y, 0); break;
        case 270: c = CCoord(-y, x, 0); break;
        default: break;
        }
    }
    // The anchor is a corner of the picture itself and turns with it; other anchor values put the
    // centre at the position. It is copied because the loop below changes the corners. Unturned,
    // 200 x 100 anchored lower left at (10, 20) reaches from there to (210, 120).
    CCoord reference(0, 0, 0);
    switch (anchor) {
    case kLowerLeft: reference = corners[3]; break;
    case kUpperLeft: reference = corners[1]; break;
    case kLowerRight: reference = corners[2]; break;
    case kUpperRight: reference = corners[0]; break;
    default: break;
    }
    for (CCoord& c : corners) {
        c.x += positionX - reference.x;
        c.y += positionY - reference.y;
    }
    return corners;
}

int CUnderlayImage::ToggleVisible()
{
    if (HasPicture()) visible = !visible;
    return visible;
}

void CUnderlayImage::Draw(CGLViewport*)
{
    if (!HasPicture() || !visible || !frame) return;
    LightingOff lighting;
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    if (!texture) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // RGB rows are packed without padding, and a texture 1 or 2 pixels wide has rows of 3 or 6
        // bytes, which the default alignment of 4 would misread.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, textureWidth, textureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    std::array<CCoord, 4> corners = GetCorners();
    for (CCoord& c : corners) c = frame->TransformPoint(c);

    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    if (depthTest) {
        GLint depthBits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        const float offset = depthBits < 17 ? 0.2f : 1.0f;
        // A positive offset pushes the picture back in depth, so lines and faces in the same plane
        // are not hidden by it.
        glPolygonOffset(offset, offset);
        glEnable(GL_POLYGON_OFFSET_FILL);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glColor4f(brightness, brightness, brightness, alpha);
    const auto strip = [&](const int order[4]) {
        // Indexed by corner, like the vertices, so the back strip shows the picture mirrored, as
        // if seen through glass.
        static const double kTexture[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i < 4; ++i) {
            const int k = order[i];
            glTexCoord2d(kTexture[k][0], kTexture[k][1]);
            glVertex3d(corners[k].x, corners[k].y, corners[k].z);
        }
        glEnd();
    };
    // The front faces the frame's +z; the back strip turns the other way.
    static const int kFront[4] = {0, 1, 2, 3};
    // Swapping each pair reverses the winding. With back faces culled, just one of the two
    // coplanar strips shows from either side, so they do not compete for the same pixels.
    static const int kBack[4] = {1, 0, 3, 2};
    const bool culling = glIsEnabled(GL_CULL_FACE);
    GLint culled = GL_BACK;
    glGetIntegerv(GL_CULL_FACE_MODE, &culled);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    strip(kFront);
    if (twoSided) strip(kBack);
    // The caller's cull mode and switch are put back as they were read above.
    glCullFace(GLenum(culled));
    if (!culling) glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    if (depthTest) glDisable(GL_POLYGON_OFFSET_FILL);
}
