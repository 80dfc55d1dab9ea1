// CUnderlayImage: the picture (a scanned sketch or photograph) shown on a work frame's plane. The
// frame owns it. The picture lies on the frame's plane from the frame origin along its X and Y axes,
// one model unit to the pixel times the scale values.
#pragma once

#include "ImageBitmap.h"

#include <string>

class CFrameTransform;
class CGLViewport;

class CUnderlayImage {
public:
    explicit CUnderlayImage(const CFrameTransform* owner) : frame(owner) {}
    // Deletes the texture.
    ~CUnderlayImage();
    CUnderlayImage(const CUnderlayImage&) = delete;
    CUnderlayImage& operator=(const CUnderlayImage&) = delete;

    // Loads a BMP or JPEG file as the picture, releasing the previous picture and texture; the
    // texture size is the smallest power of two not below the picture's, at most maxTextureSize.
    // 1 with the picture loaded and shown; 0, the underlay unchanged, when the file cannot be read.
    int LoadPicture(const std::string& file, int maxTextureSize);
    bool HasPicture() const { return !picture.IsEmpty(); }
    // Inverts the shown flag while a picture is loaded.
    void Toggle();
    // With lighting off, the picture as a textured quad on the frame, while loaded and shown.
    void Draw(CGLViewport* view);

    std::string path;
    CImageBitmap picture;
    int textureWidth = 0;
    int textureHeight = 0;
    double scale[3] = {1.0, 1.0, 1.0};
    unsigned texture = 0;   // 0: none yet
    int shown = 1;
    const CFrameTransform* frame;

private:
    void DeleteTexture();
};
