/*
 * Draws a prepared scene with fixed-function OpenGL, either into the context that is current or
 * into an off-screen OSMesa context whose pixels are then averaged into floats. A drawing saves
 * the GL state, clears, paints the background, sets camera, lights and fog, draws the opaque
 * pieces, then the see-through ones, and restores the state. The order matters: lights are placed
 * through the view matrix, and blending needs the opaque pixels beneath it. The background leaves
 * alpha at 0, so alpha in the result comes from the pieces alone.
 */
#include "raster/RasterRenderer.h"

#include "raster/DecalLayers.h"
#include "shading/SurfaceShaders.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace lw {

namespace {

// Side of the picture a background is baked into.
constexpr int kBackgroundTexture = 256;
// Largest side of a memory context.
constexpr int kMaxContextSide = 8192;

// The memory context current before ours, made current again when ours goes.
class MemoryContext {
public:
    // Remembers the current context with its buffer and size before making its own current,
    // because OSMesa wants all of them again to switch back. On failure m_context ends up null,
    // which Valid reports; the destructor restores the previous context in either case.
    MemoryContext(int width, int height)
    {
        m_previous = OSMesaGetCurrentContext();
        if (m_previous) {
            GLint format = 0;
            OSMesaGetColorBuffer(m_previous, &m_previousWidth, &m_previousHeight, &format, &m_previousBuffer);
        }
        m_context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
        if (!m_context)
            return;
        // The context draws straight into this vector, so it must not be resized while the context
        // is in use.
        m_pixels.assign(size_t(width) * height * 4, 0);
        if (!OSMesaMakeCurrent(m_context, m_pixels.data(), GL_UNSIGNED_BYTE, width, height)) {
            OSMesaDestroyContext(m_context);
            m_context = nullptr;
        }
    }
    ~MemoryContext()
    {
        if (m_previous)
            OSMesaMakeCurrent(m_previous, m_previousBuffer, GL_UNSIGNED_BYTE, m_previousWidth, m_previousHeight);
        else
            OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
        if (m_context)
            OSMesaDestroyContext(m_context);
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    bool Valid() const { return m_context != nullptr; }
    // RGBA bytes, bottom row first.
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }

private:
    OSMesaContext m_context = nullptr;
    std::vector<uint8_t> m_pixels;
    OSMesaContext m_previous = nullptr;
    GLint m_previousWidth = 0, m_previousHeight = 0;
    void* m_previousBuffer = nullptr;
};

// Textures made for one drawing, deleted when it ends.
class Textures {
public:
    ~Textures()
    {
        for (const auto& [texture, name] : m_names)
            glDeleteTextures(1, &name);
    }
    // Keyed by the texture's address, so a texture must stay alive and unchanged for the whole
    // drawing. A new name is left bound but a found one isn't, so callers bind the result
    // themselves.
    GLuint Of(const Texture& texture)
    {
        const auto found = m_names.find(&texture);
        if (found != m_names.end())
            return found->second;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // No mipmaps are made; OpenGL's default minification filter would need them and treat the
        // texture as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Beyond the edge of a bounded texture the transparent border is read, which leaves the
        // surface as it was when a layer is blended.
        const GLint wrap = texture.bounded ? GL_CLAMP_TO_BORDER : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (texture.bounded) {
            const GLfloat clear[4] = {0, 0, 0, 0};
            glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, clear);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.rgba.data());
        m_names.emplace(&texture, name);
        return name;
    }
    // The decal's layer, baked on first use.
    GLuint OfLayer(const DecalColour& decal)
    {
        std::shared_ptr<Texture>& layer = m_layers[&decal];
        if (!layer)
            layer = BakeDecalLayer(decal);
        return Of(*layer);
    }

private:
    std::map<const Texture*, GLuint> m_names;
    // Holding the layers keeps their addresses from being reused, which would make m_names return
    // another texture's name.
    std::map<const DecalColour*, std::shared_ptr<Texture>> m_layers;
};

void SetColour(GLenum what, const Rgb& c)
{
    const GLfloat v[4] = {c.r, c.g, c.b, 1};
    glMaterialfv(GL_FRONT_AND_BACK, what, v);
}

// Near and far planes that hold the scene when the view sets no clipping.
void DepthRange(const RenderScene& scene, float& nearPlane, float& farPlane)
{
    const Camera& camera = scene.camera;
    if (camera.nearDistance > 0 || camera.farDistance > 0) {
        // A perspective projection needs a near plane above 0, hence the minimum of 0.001. An
        // infinite far distance becomes a million times the near one.
        nearPlane = camera.parallel ? camera.nearDistance : std::max(camera.nearDistance, 1e-3f);
        farPlane = std::isfinite(camera.farDistance) ? camera.farDistance : nearPlane * 1e6f;
        return;
    }
    const SceneGeometry& g = *scene.geometry;
    float lowest = kInfinity, highest = -kInfinity;
    // The bits of corner pick lower or upper on each axis, so 0 to 7 visits the whole bounding
    // box. An empty box, with lower above upper, skips the loop and leaves highest at minus
    // infinity, which takes the fixed range below.
    for (int corner = 0; corner < 8 && g.lower.x <= g.upper.x; ++corner) {
        const Vec3 p((corner & 1) ? g.upper.x : g.lower.x, (corner & 2) ? g.upper.y : g.lower.y,
                     (corner & 4) ? g.upper.z : g.lower.z);
        const float depth = Dot(p - camera.eye, camera.forward);
        lowest = std::min(lowest, depth);
        highest = std::max(highest, depth);
    }
    if (!(highest > 0)) {
        nearPlane = 1;
        farPlane = 10;
        return;
    }
    farPlane = highest * 1.01f + 1;
    // Depths of 10 to 100 give planes at 9.9 and 102. With the eye inside the scene lowest is
    // negative, and a perspective near plane becomes a hundred-thousandth of the far one, 0.00102
    // here: above 0, yet not so small that depth precision is lost altogether.
    nearPlane = camera.parallel ? std::max(lowest, 0.0f) * 0.99f : std::max(lowest * 0.99f, farPlane * 1e-5f);
}

void SetCamera(const RenderScene& scene)
{
    const Camera& c = scene.camera;
    float nearPlane, farPlane;
    DepthRange(scene, nearPlane, farPlane);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // In a parallel view halfWidth and halfHeight are used as lengths; in perspective they are
    // measured at distance 1 and scale with the near plane, so moving that plane keeps the field
    // of view: 0.5 with a near plane at 2 gives 1.
    if (c.parallel)
        glOrtho(-c.halfWidth, c.halfWidth, -c.halfHeight, c.halfHeight, nearPlane, farPlane);
    else
        glFrustum(-c.halfWidth * nearPlane, c.halfWidth * nearPlane, -c.halfHeight * nearPlane,
                  c.halfHeight * nearPlane, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    // Column-major: the rows of the rotation are right, up and the reversed forward, as OpenGL
    // looks down its negative z axis, and the last column moves the eye to the origin.
    const GLfloat view[16] = {c.right.x, c.up.x, -c.forward.x, 0, c.right.y, c.up.y, -c.forward.y, 0,
                              c.right.z, c.up.z, -c.forward.z, 0, -Dot(c.right, c.eye), -Dot(c.up, c.eye),
                              Dot(c.forward, c.eye), 1};
    glLoadMatrixf(view);
}

// The background baked into a texture over the whole viewport; its pixels keep alpha 0.
void DrawBackground(const RenderScene& scene, Textures& textures, std::shared_ptr<Texture>& baked)
{
    if (!scene.background)
        return;
    // baked belongs to the caller, because textures remembers the picture by address and the
    // picture must outlive this call.
    baked = std::make_shared<Texture>();
    baked->width = baked->height = kBackgroundTexture;
    baked->rgba.resize(size_t(kBackgroundTexture) * kBackgroundTexture * 4);
    for (int y = 0; y < kBackgroundTexture; ++y)
        for (int x = 0; x < kBackgroundTexture; ++x) {
            BackgroundQuery query;
            query.camera = &scene.camera;
            query.onScreen = true;
            query.across = (float(x) + 0.5f) / kBackgroundTexture;
            query.down = (float(y) + 0.5f) / kBackgroundTexture;
            Vec3 origin;
            float tNear, tFar;
            scene.camera.Ray(query.across * float(scene.camera.width), query.down * float(scene.camera.height), origin,
                             query.direction, tNear, tFar);
            const Rgb c = Clamp01(scene.background->Colour(query));
            uint8_t* p = &baked->rgba[(size_t(y) * kBackgroundTexture + x) * 4];
            p[0] = uint8_t(c.r * 255 + 0.5f);
            p[1] = uint8_t(c.g * 255 + 0.5f);
            p[2] = uint8_t(c.b * 255 + 0.5f);
            p[3] = 0;
        }
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With the depth test off no depth is written either, so the pieces drawn later aren't hidden
    // by the background.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textures.Of(*baked));
    // Replaces the wrap mode Of chose, so filtering at the picture's edge doesn't mix in the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glBegin(GL_QUADS);
    // Row 0 of the picture is the top, so t is 1 at the lower corners.
    glTexCoord2f(0, 1);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glEnd();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// The lights' colours times a piece's ambient and diffuse factors, so that its material can take the
// surface colour alone (per vertex where the colour varies).
void WeighLights(const RenderScene& scene, float ambientFactor, float diffuseFactor)
{
    // This state outlasts the piece, so the function has to run again before the next one. A
    // radiance of 0.8 and a diffuse factor of 0.5 give 0.4.
    const Rgb a = scene.ambient * ambientFactor;
    const GLfloat ambient[4] = {a.r, a.g, a.b, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    for (size_t i = 0; i < std::min<size_t>(scene.lights.size(), 8); ++i) {
        const Rgb d = scene.lights[i].radiance * diffuseFactor;
        const GLfloat diffuse[4] = {d.r, d.g, d.b, 1};
        glLightfv(GLenum(GL_LIGHT0 + i), GL_DIFFUSE, diffuse);
    }
}

// Must run after SetCamera: OpenGL transforms a position or spot direction by the model-view
// matrix current at the call. Diffuse colours are missing here because WeighLights sets them for
// each piece, by the same light numbers.
void SetLights(const RenderScene& scene)
{
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    int next = 0;
    for (const Light& light : scene.lights) {
        if (next == 8)
            break;
        const GLenum id = GLenum(GL_LIGHT0 + next++);
        glEnable(id);
        const GLfloat colour[4] = {light.radiance.r, light.radiance.g, light.radiance.b, 1};
        const GLfloat none[4] = {0, 0, 0, 1};
        glLightfv(id, GL_AMBIENT, none);
        glLightfv(id, GL_SPECULAR, colour);
        if (light.kind == ShaderKind::DistantLight) {
            const GLfloat towards[4] = {-light.direction.x, -light.direction.y, -light.direction.z, 0};
            glLightfv(id, GL_POSITION, towards);
        } else {
            const GLfloat at[4] = {light.location.x, light.location.y, light.location.z, 1};
            glLightfv(id, GL_POSITION, at);
        }
        // OpenGL divides by constant + linear x d + quadratic x d x d. A fall-off of 2 thus gives
        // 1000 / d and one of 3 gives 1000000 / (d x d), both leaving the light unchanged at a
        // distance of 1000.
        glLightf(id, GL_CONSTANT_ATTENUATION, light.fallOff > 1 ? 0.0f : 1.0f);
        glLightf(id, GL_LINEAR_ATTENUATION, light.fallOff == 2 ? 1e-3f : 0.0f);
        glLightf(id, GL_QUADRATIC_ATTENUATION, light.fallOff == 3 ? 1e-6f : 0.0f);
        if (light.kind == ShaderKind::SpotLight) {
            const GLfloat axis[3] = {light.direction.x, light.direction.y, light.direction.z};
            glLightfv(id, GL_SPOT_DIRECTION, axis);
            // Degrees from the axis to the cone's edge: a cosOuter of 0.5 gives 60. OpenGL accepts
            // 0 to 90, or 180 for no cone, and an exponent of at most 128.
            glLightf(id, GL_SPOT_CUTOFF, std::min(std::acos(light.cosOuter) * 180 / kPi, 90.0f));
            glLightf(id, GL_SPOT_EXPONENT, std::min(light.beam, 128.0f));
        } else {
            glLightf(id, GL_SPOT_CUTOFF, 180);
        }
    }
}

void SetFog(const RenderScene& scene, const Style& style)
{
    // Runs after the background is drawn, so fog doesn't tint it.
    if (!style.environment || !scene.foreground)
        return;
    // Depth cue and fog have fixed-function forms; the other foregrounds are drawn by ray-traced styles only.
    const auto fogColour = [](const Rgb& colour) {
        const GLfloat c[4] = {colour.r, colour.g, colour.b, 1};
        glFogfv(GL_FOG_COLOR, c);
    };
    if (const auto* cue = dynamic_cast<const DepthCueForeground*>(scene.foreground)) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_LINEAR);
        fogColour(cue->BlendColour());
        glFogf(GL_FOG_START, cue->Near());
        glFogf(GL_FOG_END, cue->Far());
    } else if (const auto* fog = dynamic_cast<const FogForeground*>(scene.foreground)) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_EXP);
        fogColour(fog->FogColour());
        // Exponential fog leaves exp(-density x depth) of a piece's colour, so at the fog's
        // distance about 37 percent remains.
        glFogf(GL_FOG_DENSITY, 1 / fog->Distance());
    }
}

struct PieceDraw {
    uint32_t piece;
    float depth;   // for sorting see-through pieces back to front
};

// The corners of a triangle as drawn: positions and normals (the face's in flat styles, turned to the
// side of the vertex normals).
struct Corners {
    Vec3 points[3];
    Vec3 normals[3];

    Corners(const SceneGeometry& g, uint32_t triangle, bool smooth)
    {
        const uint32_t* v = &g.indices[size_t(triangle) * 3];
        const Vec3 face = Normalize(Cross(g.Vertex(v[1]) - g.Vertex(v[0]), g.Vertex(v[2]) - g.Vertex(v[0])));
        for (int k = 0; k < 3; ++k) {
            points[k] = g.Vertex(v[k]);
            normals[k] = g.VertexNormal(v[k]);
            if (!smooth)
                normals[k] = Dot(face, normals[k]) < 0 ? -face : face;
        }
    }
};

// The decals over a drawn piece, lowest first, each a layer of its picture blended over what is drawn
// at the same depth; the coverage the piece drew stays.
void DrawDecalLayers(const RenderScene& scene, const Style& style, uint32_t pieceIndex,
                     const std::vector<std::vector<uint32_t>>& trianglesOf, const std::vector<const DecalColour*>& decals,
                     Textures& textures)
{
    const SceneGeometry& g = *scene.geometry;
    const PieceShading& shading = scene.pieces[pieceIndex];
    // The weighted lights and the two-sided setting of DrawPiece stay in force, as the layers need
    // them; the pop puts back what changes here.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_LIGHTING_BIT);
    // A white surface lets the texel, scaled by the light, give the layer's colour; highlights are
    // left out.
    SetColour(GL_AMBIENT, Rgb(1));
    SetColour(GL_DIFFUSE, Rgb(1));
    SetColour(GL_SPECULAR, Rgb(0));
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    // Texels are premultiplied, so the source factor is one: red at half coverage, stored as (0.5,
    // 0, 0, 0.5), over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glDepthMask(GL_FALSE);
    // The layers repeat the piece's own vertices and so its depths, which pass at equality; with
    // GL_LESS they would vanish.
    glDepthFunc(GL_LEQUAL);
    for (const DecalColour* decal : decals) {
        glBindTexture(GL_TEXTURE_2D, textures.OfLayer(*decal));
        const TextureSpaceEval* space = decal->Space() ? decal->Space() : shading.space;
        glBegin(GL_TRIANGLES);
        for (uint32_t triangle : trianglesOf[pieceIndex]) {
            const Corners corners(g, triangle, style.smooth);
            float s[3], t[3];
            TriangleCoordinates(space, corners.points, corners.normals, s, t);
            for (int k = 0; k < 3; ++k) {
                glNormal3f(corners.normals[k].x, corners.normals[k].y, corners.normals[k].z);
                glTexCoord2f(s[k], t[k]);
                glVertex3f(corners.points[k].x, corners.points[k].y, corners.points[k].z);
            }
        }
        glEnd();
    }
    glPopAttrib();
}

void DrawPiece(const RenderScene& scene, const Style& style, uint32_t pieceIndex,
               const std::vector<std::vector<uint32_t>>& trianglesOf, Textures& textures)
{
    const SceneGeometry& g = *scene.geometry;
    const PieceShading& shading = scene.pieces[pieceIndex];
    const SurfacePiece& piece = g.pieces[pieceIndex];
    const MaterialEval& material = *shading.material;
    const Reflectance& r = material.reflectance;
    const Rgb average = Clamp01(material.AverageColour());

    // Styles with textures draw the colour under the decals, then the decals over it.
    const ColourEval* colour = material.colour;
    std::vector<const DecalColour*> decals;
    // DecalsOver sets colour to what lies beneath; otherwise colour keeps the whole chain and
    // decals stays empty, so no layers are drawn.
    if (style.textures && !piece.tree)
        decals = DecalsOver(material.colour, colour);
    const Texture* picture = nullptr;
    if (piece.tree)
        picture = piece.tree->picture.get();
    else if (style.textures)
        if (const auto* image = dynamic_cast<const WrappedImageColour*>(colour))
            picture = image->Picture();
    const bool colourPerVertex = style.proceduralColours && colour && !picture;
    const bool alphaPerVertex = style.blending && material.transparency;

    WeighLights(scene, r.ambient, r.diffuse);
    // With a picture the material is white, so the texels are scaled by the light alone.
    SetColour(GL_AMBIENT, picture ? Rgb(1) : average);
    SetColour(GL_DIFFUSE, picture ? Rgb(1) : average);
    if (r.kind == ShaderKind::Matte) {
        SetColour(GL_SPECULAR, Rgb(0));
    } else {
        SetColour(GL_SPECULAR, (r.kind == ShaderKind::Plastic ? r.specularColour : Rgb(1)) * r.specular);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(r.Shininess(), 128.0f));
    }
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, shading.twoSided ? GL_TRUE : GL_FALSE);
    if (picture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, textures.Of(*picture));
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        if (piece.tree) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
            // Cuts out the tree's shape: texels with alpha up to 0.5 are dropped and write no
            // depth, so what is behind shows through without sorting.
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.5f);
        }
    }
    if (colourPerVertex || alphaPerVertex) {
        // While this is enabled, glColor4f sets ambient and diffuse at each corner in place of the
        // piece's material, and the diffuse alpha becomes the fragment's alpha.
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    }

    glBegin(GL_TRIANGLES);
    for (uint32_t triangle : trianglesOf[pieceIndex]) {
        const Corners corners(g, triangle, style.smooth);
        float s[3] = {}, t[3] = {};
        if (piece.tree) {
            const uint32_t* v = &g.indices[size_t(triangle) * 3];
            for (int k = 0; k < 3; ++k) {
                s[k] = g.coordinates[v[k] * 2];
                t[k] = g.coordinates[v[k] * 2 + 1];
            }
        } else if (picture) {
            TriangleCoordinates(shading.space, corners.points, corners.normals, s, t);
        }
        for (int k = 0; k < 3; ++k) {
            const Vec3& p = corners.points[k];
            const Vec3& n = corners.normals[k];
            glNormal3f(n.x, n.y, n.z);
            if (picture)
                glTexCoord2f(s[k], t[k]);
            if (colourPerVertex || alphaPerVertex) {
                ShadeContext at;
                at.point = p;
                at.normal = n;
                at.space = shading.space;
                const Rgb c = colourPerVertex ? Clamp01(colour->Colour(at)) : picture ? Rgb(1) : average;
                // One alpha serves the three channels: transmission averaging 0.4 gives 0.6.
                const float a = alphaPerVertex ? 1 - Clamp01(material.transparency->Transmission(at)).Average() : 1;
                glColor4f(c.r, c.g, c.b, a);
            }
            glVertex3f(p.x, p.y, p.z);
        }
    }
    glEnd();
    // The next piece enables what it needs but relies on the rest being off. Colour material also
    // has to be off before DrawDecalLayers sets its white, which glMaterialfv couldn't change
    // otherwise.
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    if (!decals.empty())
        DrawDecalLayers(scene, style, pieceIndex, trianglesOf, decals, textures);
}

}  // namespace

void DrawRasterScene(const RenderScene& scene, const Style& style)
{
    // The context may belong to a caller, so its state is saved. The attribute stack holds the
    // matrix mode but not the matrices, which are pushed on stacks of their own.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    {
        Textures textures;
        std::shared_ptr<Texture> background;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDisable(GL_FOG);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        DrawBackground(scene, textures, background);
        SetCamera(scene);
        glEnable(GL_LIGHTING);
        glEnable(GL_NORMALIZE);
        // Lights left on by the caller would shine too, as SetLights enables lights but doesn't
        // disable the others.
        for (int i = 0; i < 8; ++i)
            glDisable(GLenum(GL_LIGHT0 + i));
        SetLights(scene);
        glShadeModel(style.smooth ? GL_SMOOTH : GL_FLAT);
        SetFog(scene, style);

        const SceneGeometry& g = *scene.geometry;
        std::vector<std::vector<uint32_t>> trianglesOf(g.pieces.size());
        for (uint32_t t = 0; t < g.pieceOf.size(); ++t)
            trianglesOf[g.pieceOf[t]].push_back(t);
        std::vector<PieceDraw> seeThrough;
        for (uint32_t p = 0; p < g.pieces.size(); ++p) {
            // The check for triangles guards front(); a piece without them goes on to DrawPiece,
            // which then draws nothing.
            if (style.blending && scene.pieces[p].material->transparency && !trianglesOf[p].empty()) {
                // One vertex stands for the depth of the whole piece; its triangles aren't ordered
                // among themselves.
                const Vec3 first = g.Vertex(g.indices[size_t(trianglesOf[p].front()) * 3]);
                seeThrough.push_back({p, Dot(first - scene.camera.eye, scene.camera.forward)});
                continue;
            }
            DrawPiece(scene, style, p, trianglesOf, textures);
        }
        // See-through pieces last, farthest first, over what they let through.
        std::sort(seeThrough.begin(), seeThrough.end(), [](const PieceDraw& a, const PieceDraw& b) { return a.depth > b.depth; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through pieces are still hidden by opaque ones in front, but write no depth and so
        // don't hide each other.
        glDepthMask(GL_FALSE);
        for (const PieceDraw& draw : seeThrough)
            DrawPiece(scene, style, draw.piece, trianglesOf, textures);
        glFinish();
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

bool CanRenderInMemory()
{
    // A context of one pixel is enough to find out; its destructor makes the previous context
    // current again.
    MemoryContext context(1, 1);
    return context.Valid();
}

bool RenderRasterPicture(const RenderScene& scene, const Style& style, int samples, std::vector<float>& rgba)
{
    const int width = scene.camera.width, height = scene.camera.height;
    // The largest factor whose square fits the samples and whose enlarged picture fits the limit:
    // 10 samples give 3, and 16 samples at 3000 pixels wide give 2, as 3 x 3000 exceeds 8192.
    // Styles without blending keep 1.
    int factor = 1;
    if (style.blending)
        while ((factor + 1) * (factor + 1) <= samples && (factor + 1) * std::max(width, height) <= kMaxContextSide)
            ++factor;
    if (width * factor > kMaxContextSide || height * factor > kMaxContextSide)
        return false;
    MemoryContext context(width * factor, height * factor);
    if (!context.Valid())
        return false;
    glViewport(0, 0, width * factor, height * factor);
    DrawRasterScene(scene, style);
    // Memory rows run from the bottom; each output pixel is the mean of its factor x factor block.
    const std::vector<uint8_t>& pixels = context.Pixels();
    const size_t wide = size_t(width) * factor;
    rgba.assign(size_t(width) * height * 4, 0);
    // Joins the mean with the step from bytes to 0..1: at factor 2, four values of 255 sum to 1020
    // and become 1.
    const float scale = 1.0f / (255.0f * float(factor * factor));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    // Turns the rows round: with height 2 and factor 2, output row 0 averages
                    // memory rows 3 and 2.
                    const size_t row = size_t(height * factor - 1 - (y * factor + dy));
                    const uint8_t* p = &pixels[(row * wide + size_t(x * factor + dx)) * 4];
                    for (int k = 0; k < 4; ++k)
                        sum[k] += p[k];
                }
            for (int k = 0; k < 4; ++k)
                rgba[(size_t(y) * width + x) * 4 + k] = sum[k] * scale;
        }
    return true;
}

}  // namespace lw
