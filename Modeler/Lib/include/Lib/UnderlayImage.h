// CUnderlayImage: a BMP or JPEG picture (a scanned sketch or a photograph of the site) laid flat on a
// work frame's plane, drawn as a textured rectangle so that the user can trace it. It is placed by
// an anchor point in the frame's plane, turned in quarter turns, sized with its aspect kept, dimmed
// and drawn from one or both sides. The frame owns it; it lives in memory only.
#pragma once

#include "Lib/Coord.h"

#include <array>
#include <string>
#include <vector>

class CFrameTransform;
class CGLViewport;

class CUnderlayImage {
public:
    // Where the anchor position lies, named in the picture's own orientation.
    enum Anchor { kCentre = 0, kLowerLeft = 1, kUpperLeft = 2, kLowerRight = 3, kUpperRight = 4 };

    explicit CUnderlayImage(const CFrameTransform* owner) : frame(owner) {}
    virtual ~CUnderlayImage();
    CUnderlayImage(const CUnderlayImage&) = delete;
    CUnderlayImage& operator=(const CUnderlayImage&) = delete;

    // The open dialog (BMP or JPEG, starting in the folder last used for an underlay), then Load.
    // 1 when the chosen picture was read; 0 when cancelled or, after a message with the path, when the
    // picture cannot be read, the underlay unchanged.
    int LoadByDialog(CGLViewport* view);
    // Reads the picture and prepares the texture pixels at the view's texture limit; 0, the underlay
    // unchanged, when the file cannot be read.
    int Load(const std::string& file, CGLViewport* view);
    int Load(const std::string& file, int maxTextureSize);
    // The property sheet of the five pages; 1 on OK with the values taken, 0 otherwise or without a
    // picture.
    int EditProperties();
    // The four corners in the frame's plane, in the order upper right, upper left, lower right,
    // lower left of the unturned picture.
    std::array<CCoord, 4> GetCorners() const;
    // The textured rectangle on the frame, while a picture is loaded and visible.
    void Draw(CGLViewport* view);
    // Flips the visible flag while a picture is loaded; the flag.
    int ToggleVisible();
    // Frees the pixels and deletes the texture.
    void Release();

    bool HasPicture() const { return !pixels.empty(); }

    std::string path;
    const CFrameTransform* frame;
    std::vector<unsigned char> pixels;   // textureWidth × textureHeight RGB triples, rows bottom-up
    int imageWidth = 0;
    int imageHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int displayWidth = 0;
    int displayHeight = 0;
    float brightness = 1.0f;
    float alpha = 1.0f;
    float scale = 1.0f;
    int anchor = kCentre;
    int rotation = 0;   // 0, 90, 180 or 270 degrees
    float positionX = 0.0f;
    float positionY = 0.0f;
    unsigned char twoSided = 0;
    unsigned texture = 0;   // 0 until first drawn
    int visible = 1;
};

// The power of two a texture side takes for a picture side: the smallest not below it, at most the
// largest power of two within the limit.
int UnderlayTextureSide(int side, int maxTextureSize);
