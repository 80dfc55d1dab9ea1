// CFacePrimitive: a private copy of the surfaces of one kernel loop (a face) with the face's centre
// and the surface normal there, drawn as the outline of its surfaces' boundary curves. The move-face
// command shows the faces it moves with it.
// CFaceSetPrimitive: face primitives handled together.
#pragma once

#include "KitGeometry.h"
#include "Primitive.h"

#include <deque>

class CFacePrimitive : public CPrimitive {
public:
    CFacePrimitive() = default;
    CFacePrimitive(const CFacePrimitive& other) : CPrimitive(other) { *this = other; }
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
    void DrawGdi(CFrame* frame, CDC* dc, CGLViewport* view) override;
    // The surfaces through the frame; centre and normal keep their values.
    void Transform(CFrame* frame) override;
    int GetType() const override;

private:
    int m_body = 0;
    int m_loop = 0;
    SurfSet m_surfaces{};
    double m_centre[3] = {0.0, 0.0, 0.0};
    double m_normal[3] = {0.0, 0.0, 0.0};
};

class CFaceSetPrimitive : public CPrimitive {
public:
    CFaceSetPrimitive() = default;
    // The primitive part and copies of the members in order; the origin starts at (0, 0, 0).
    CFaceSetPrimitive(const CFaceSetPrimitive& other);

    int Add(const CFacePrimitive& face);
    CFacePrimitive& AddCopy(const CFacePrimitive& face);
    int GetCount() const { return int(m_faces.size()); }
    CFacePrimitive& ItemAt(int index) { return m_faces[size_t(index)]; }
    void RemoveAll() { m_faces.clear(); }

    // A reference point kept for the command; the set's operations never move it.
    void SetOrigin(double x, double y, double z);
    void GetOrigin(CCoord& out) const { out = CCoord(m_origin[0], m_origin[1], m_origin[2]); }

    void MoveAll(const CCoord& vector);

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(CFrame* frame, CDC* dc, CGLViewport* view) override;
    void Transform(CFrame* frame) override;
    int GetType() const override;

private:
    double m_origin[3] = {0.0, 0.0, 0.0};
    std::deque<CFacePrimitive> m_faces;   // members never move once added
};
