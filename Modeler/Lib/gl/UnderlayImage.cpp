#include "UnderlayImage.h"

#include "FrameTransform.h"
#include "GLScopes.h"
#include "GLViewport.h"

#include <GL/gl.h>

#include <memory>

namespace {

int TextureSide(int side, int maxSide)
{
    int texture = 1;
    while (texture < side && texture < maxSide)
        texture *= 2;
    return texture;
}

}  // namespace

CUnderlayImage::~CUnderlayImage()
{
    DeleteTexture();
}

void CUnderlayImage::DeleteTexture()
{
    if (texture)
        glDeleteTextures(1, &texture);
    texture = 0;
}

int CUnderlayImage::LoadPicture(const std::string& file, int maxTextureSize)
{
    CImageBitmap loaded;
    if (!loaded.LoadImageFile(file.c_str(), 0, 0))
        return 0;
    DeleteTexture();
    picture = loaded;
    path = file;
    textureWidth = TextureSide(picture.GetWidth(), maxTextureSize);
    textureHeight = TextureSide(picture.GetHeight(), maxTextureSize);
    shown = 1;
    return 1;
}

void CUnderlayImage::Toggle()
{
    if (HasPicture())
        shown = !shown;
}

void CUnderlayImage::Draw(CGLViewport*)
{
    if (!HasPicture() || !shown)
        return;
    if (!texture) {
        CImageBitmap sized = picture;
        sized.ResampleTo(textureWidth, textureHeight);
        int w = 0, h = 0, bits = 0;
        std::unique_ptr<BYTE[]> rgb(sized.GetRGB(w, h, bits));
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.get());
    }
    LightingOff lighting;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    const double w = picture.GetWidth() * scale[0], h = picture.GetHeight() * scale[1];
    const double corners[4][4] = {{0, 0, 0, 0}, {w, 0, 1, 0}, {w, h, 1, 1}, {0, h, 0, 1}};
    glBegin(GL_QUADS);
    for (const auto& corner : corners) {
        const CCoord p = frame->TransformPoint(CCoord(corner[0], corner[1], 0.0));
        glTexCoord2d(corner[2], corner[3]);
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}
