/*
 * Represents a loop of a body as a face that can be outlined, moved and transformed. SetLoop asks
 * the kit for the loop's surfaces, its centre and the normal there; drawing then walks the
 * surfaces' boundary curves and hands each to a temporary CCurvePrimitive. The primitive owns its
 * surface set and frees it before taking another and on destruction.
 */
#include "Lib/PrimitiveFace.h"

#include "Lib/FrameTransform.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/PrimitiveCurve.h"
#include "Lib/PrimitivePolyline.h"

namespace {

// Visits the boundary curves of every surface in order, each as a curve primitive of its own.
template <class Visit>
void ForEachBoundaryCurve(const SurfSet& surfaces, Visit visit)
{
    for (int s = 0; s < surfaces.count; ++s) {
        const CurveSeq* bound = surfaces.surfaces[s].bound;
        // A surface without a boundary has a null pointer here and is passed over.
        for (int c = 0; bound && c < bound->count; ++c) {
            // The temporary holds its own copy of the curve and frees it after the visit, so a
            // visitor must not keep a reference to it.
            CCurvePrimitive curve(bound->curves[c]);
            visit(curve);
        }
    }
}

// The normal of the loop's surface at a point of it.
void SurfaceNormalAt(int body, int loop, const double point[3], double normal[3])
{
    // Zeroed first so that sf_FreeSurf has a defined structure to work on even when the kit call
    // fails. In that case the normal is not computed.
    dbSurface surface{};
    rbLSurface(body, loop, &surface);
    if (!KitFailedAtLevelTwo())
        sfPntNormal(&surface, point, normal);
    sf_FreeSurf(&surface);
}

}  // namespace

// ---- CFacePrimitive -------------------------------------------------------------------------------------------------

CFacePrimitive& CFacePrimitive::operator=(const CFacePrimitive& other)
{
    // Assigning a face to itself would otherwise free the surfaces before copying them.
    if (&other == this)
        return *this;
    CopyPrimitive(other);
    m_body = other.m_body;
    m_loop = other.m_loop;
    sf_FreeSfset(&m_surfaces);
    sf_CopySfset(&other.m_surfaces, &m_surfaces);
    for (int i = 0; i < 3; ++i) {
        m_centre[i] = other.m_centre[i];
        m_normal[i] = other.m_normal[i];
    }
    return *this;
}

CFacePrimitive::~CFacePrimitive() { sf_FreeSfset(&m_surfaces); }

int CFacePrimitive::SetLoop(int body, int loop)
{
    m_body = body;
    m_loop = loop;
    // The steps run in a fixed order, as the normal is evaluated at the centre found just before.
    // A failure returns 0 at once, leaving the new numbers in place alongside whatever was fetched
    // by then.
    sf_FreeSfset(&m_surfaces);
    raLSurfSet(body, loop, &m_surfaces);
    if (KitFailedAtLevelTwo())
        return 0;
    raLSfCenter(body, loop, m_centre);
    if (KitFailedAtLevelTwo())
        return 0;
    SurfaceNormalAt(body, loop, m_centre, m_normal);
    return KitFailedAtLevelTwo() ? 0 : 1;
}

void CFacePrimitive::Move(const CCoord& vector)
{
    double v[3];
    ToTriple(vector, v);
    for (int s = 0; s < m_surfaces.count; ++s)
        sfMove(&m_surfaces.surfaces[s], v);
    // The centre travels with the surfaces; the normal needs no change, since a shift does not
    // turn it.
    for (int i = 0; i < 3; ++i)
        m_centre[i] += v[i];
}

CPrimitive* CFacePrimitive::Clone() const { return new CFacePrimitive(*this); }

void CFacePrimitive::Draw(CGLViewport* view)
{
    // Applied once for the whole outline, because the temporary curves are built from geometry
    // alone and do not receive the face's attribute.
    ApplyOwnAttribute();
    ForEachBoundaryCurve(m_surfaces, [view](CCurvePrimitive& curve) { curve.Draw(view); });
}

void CFacePrimitive::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    ForEachBoundaryCurve(m_surfaces, [&](CCurvePrimitive& curve) { curve.DrawGdi(frame, dc, view); });
}

void CFacePrimitive::Transform(const CFrameTransform* frame)
{
    for (int s = 0; s < m_surfaces.count; ++s)
        sfTrans(&m_surfaces.surfaces[s], frame->frameToWorld);
}

int CFacePrimitive::GetType() const { return PRIM_FACE; }

// ---- CFaceSetPrimitive ----------------------------------------------------------------------------------------------

CPrimitive* CFaceSetPrimitive::Clone() const { return new CFaceSetPrimitive(*this); }

int CFaceSetPrimitive::GetType() const { return PRIM_FACESET; }
