// Backgrounds (what a ray that meets nothing sees) and foregrounds (what lies between the eye and what
// a camera ray meets).
#pragma once

#include "images/Texture.h"
#include "scene/Camera.h"
#include "shading/Lighting.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

// Camera rays start at the eye; refracted rays went through a surface; reflected rays are a first
// mirror bounce; secondary rays every later one.
enum class RayKind { Camera, Refracted, Reflected, Secondary };

struct BackgroundQuery {
    RayKind kind = RayKind::Camera;
    Vec3 direction;
    bool onScreen = false;   // across and down hold where the ray lies in the picture
    float across = 0, down = 0;
    const Camera* camera = nullptr;
};

class BackgroundEval {
public:
    virtual ~BackgroundEval() = default;
    virtual Rgb Colour(const BackgroundQuery& query) const = 0;
};

// Camera and refracted rays see the primary and refracted shaders, reflected and secondary rays theirs.
class RayCubeBackground : public BackgroundEval {
public:
    RayCubeBackground(const BackgroundEval* primary, const BackgroundEval* refracted, const BackgroundEval* reflected,
                      const BackgroundEval* secondary)
        : m_shaders {primary, refracted, reflected, secondary}
    {
    }
    Rgb Colour(const BackgroundQuery& query) const override;

private:
    const BackgroundEval* m_shaders[4];
};

enum class Extrapolation { Smear, Tile, None };
Extrapolation ExtrapolationFromName(const std::string& name);

// Two backgrounds as planes: the back one behind the scene, the front one behind the camera, each seen as
// a picture through the camera and continued past its edges by its extrapolation. A ray whose own ray
// cube shader is set sees that instead.
class TwoPlanesBackground : public BackgroundEval {
public:
    TwoPlanesBackground(const BackgroundEval* front, Extrapolation frontExtrapolation, const BackgroundEval* back,
                        Extrapolation backExtrapolation, const RayCubeBackground& rays, bool hasRayShader[4]);
    Rgb Colour(const BackgroundQuery& query) const override;

private:
    Rgb Plane(const BackgroundEval* plane, Extrapolation extrapolation, const BackgroundQuery& query,
              const Vec3& direction) const;
    const BackgroundEval* m_front;
    const BackgroundEval* m_back;
    Extrapolation m_frontExtrapolation, m_backExtrapolation;
    RayCubeBackground m_rays;
    bool m_hasRayShader[4];
};

class PlainBackground : public BackgroundEval {
public:
    explicit PlainBackground(const Rgb& colour) : m_colour(colour) {}
    Rgb Colour(const BackgroundQuery&) const override { return m_colour; }

private:
    Rgb m_colour;
};

// Top to bottom over the picture for rays on the screen, over the elevation for the others.
class GraduatedBackground : public BackgroundEval {
public:
    GraduatedBackground(const Rgb& top, const Rgb& bottom) : m_top(top), m_bottom(bottom) {}
    Rgb Colour(const BackgroundQuery& query) const override;

private:
    Rgb m_top, m_bottom;
};

// A picture over the output: scaled to fill it (inside it, centred, keeping its aspect when asked) and
// turned by "rotation" degrees about the centre; or, not scaled, centred pixel for pixel. Black where it
// does not reach; its mean colour for rays off the screen.
class ImageBackground : public BackgroundEval {
public:
    ImageBackground(std::shared_ptr<const Texture> picture, bool scaled, bool keepAspect, float rotation)
        : m_picture(std::move(picture)), m_scaled(scaled), m_keepAspect(keepAspect), m_rotation(Radians(rotation))
    {
    }
    Rgb Colour(const BackgroundQuery& query) const override;

private:
    std::shared_ptr<const Texture> m_picture;
    bool m_scaled, m_keepAspect;
    float m_rotation;
};

// Clouds over a sky: noise on a plane above, "scale" its size, "detail" octaves.
class CloudsBackground : public BackgroundEval {
public:
    CloudsBackground(const Rgb& sky, const Rgb& clouds, float scale, int detail)
        : m_sky(sky), m_clouds(clouds), m_scale(scale > 0 ? scale : 1), m_detail(detail)
    {
    }
    Rgb Colour(const BackgroundQuery& query) const override;

private:
    Rgb m_sky, m_clouds;
    float m_scale;
    int m_detail;
};

struct ForegroundQuery {
    Vec3 origin, direction;
    float distance = kInfinity;   // to what the ray met
    float across = 0, down = 0;   // where the pixel lies in the picture
    const std::vector<Light>* lights = nullptr;
};

class ForegroundEval {
public:
    virtual ~ForegroundEval() = default;
    virtual Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const = 0;
};

// Blends linearly into the background colour from "near" to "far" millimetres.
class DepthCueForeground : public ForegroundEval {
public:
    DepthCueForeground(float nearDistance, float farDistance, const Rgb& colour)
        : m_near(nearDistance), m_far(farDistance), m_colour(colour)
    {
    }
    Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const override;
    float Near() const { return m_near; }
    float Far() const { return m_far; }
    Rgb BlendColour() const { return m_colour; }

private:
    float m_near, m_far;
    Rgb m_colour;
};

// 1 - exp(-distance / "distance") of the fog colour.
class FogForeground : public ForegroundEval {
public:
    FogForeground(float distance, const Rgb& colour) : m_distance(distance > 0 ? distance : 1000), m_colour(colour) {}
    Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const override;
    float Distance() const { return m_distance; }
    Rgb FogColour() const { return m_colour; }

private:
    float m_distance;
    Rgb m_colour;
};

// Fog filling the layer "fog height" mm above the ground plane; thickness "fog distance" as for fog.
class GroundFogForeground : public ForegroundEval {
public:
    GroundFogForeground(float distance, float height, const Rgb& colour, const Vec3& groundPoint,
                        const Vec3& groundNormal);
    Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const override;

private:
    float m_distance, m_height;
    Rgb m_colour;
    Vec3 m_point, m_normal;
};

// Flakes over the picture in layers from "near scale" to "far scale" (sizes as shares of the picture
// height), "flake size" of a layer's spacing, "flake density" of the places filled, shifted by noise.
class SnowForeground : public ForegroundEval {
public:
    SnowForeground(float nearScale, float farScale, float size, float density, float noiseAmplitude,
                   float noiseScale, const Rgb& colour)
        : m_near(nearScale), m_far(farScale), m_size(size), m_density(density), m_noiseAmplitude(noiseAmplitude),
          m_noiseScale(noiseScale > 0 ? noiseScale : 0.03f), m_colour(colour)
    {
    }
    Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const override;

private:
    float m_near, m_far, m_size, m_density, m_noiseAmplitude, m_noiseScale;
    Rgb m_colour;
};

// Air lit by the lights: "fog density" of their light scattered towards the eye per 100 mm of path.
class FogLightForeground : public ForegroundEval {
public:
    explicit FogLightForeground(float density) : m_density(std::max(density, 0.0f)) {}
    Rgb Apply(const Rgb& colour, const ForegroundQuery& query) const override;

private:
    float m_density;
};

}  // namespace lw
