// CFacePrimitive: a private copy of the surfaces of one kernel loop (a face) with the face's centre
// and the surface normal there, drawn as the outline of its surfaces' boundary curves. The move-face
// command shows the faces it moves with it.
// CFaceSetPrimitive: face primitives handled together.
#pragma once

#include "KitGeometry.h"
#include "Lib/Primitive.h"
#include "Lib/PrimitiveSet.h"

class CFacePrimitive : public CPrimitive {
public:
    CFacePrimitive() = default;
    CFacePrimitive(const CFacePrimitive& other) : CPrimitive() { *this = other; }
    // The primitive part, the numbers, a copy of the surfaces, centre and normal.
    CFacePrimitive& operator=(const CFacePrimitive& other);
    ~CFacePrimitive() override;

    // Loads the loop's surfaces, centre and normal from the kernel; 0 when the kit failed.
    int SetLoop(int body, int loop);
    // Every surface and the centre by the vector; the normal stays.
    void Move(const CCoord& vector);

    const SurfSet& Surfaces() const { return m_surfaces; }
    CCoord GetCentre() const { return CCoord(m_centre[0], m_centre[1], m_centre[2]); }
    CCoord GetNormal() const { return CCoord(m_normal[0], m_normal[1], m_normal[2]); }
    int GetBody() const { return m_body; }
    int GetLoop() const { return m_loop; }

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    // The surfaces through the frame; centre and normal keep their values.
    void Transform(const CFrameTransform* frame) override;
    int GetType() const override;

private:
    int m_body = 0;
    int m_loop = 0;
    SurfSet m_surfaces{};
    double m_centre[3] = {0.0, 0.0, 0.0};
    double m_normal[3] = {0.0, 0.0, 0.0};
};

class CFaceSetPrimitive : public PrimitiveSet<CFacePrimitive> {
public:
    CPrimitive* Clone() const override;
    int GetType() const override;
};
