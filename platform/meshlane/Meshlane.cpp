// CMeshlane on Open CASCADE: the face a surface record stands for, meshed by BRepMesh on a copy or, when that
// gives nothing, by a classified parameter grid; the result goes into the kernel's polygon record.
#include "Meshlane.h"

#include <cmath>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "GridMesh.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "Model.h"
#include "PolygonRecord.h"

CMeshlane* g_pcMeshlane = nullptr;

namespace {

bool tessellate(const dbSurface* surface, int count, double tolerance, dbPolygon& out)
{
    TopoDS_Face face = kit::carriedFace(surface);
    if (face.IsNull())
        face = kit::faceFromRecord(surface);
    if (face.IsNull())
        return false;
    GProp_GProps area;
    BRepGProp::SurfaceProperties(face, area);
    if (!(std::abs(area.Mass()) > dbEps))
        return false;
    meshlane::FaceMesh mesh;
    if (!meshlane::meshWithBRepMesh(face, tolerance, mesh) && !meshlane::meshWithGrid(face, count, tolerance, mesh))
        return false;
    return kit::fillPolygon(mesh.points, mesh.normals, mesh.triangles, false, out);
}

}  // namespace

CMeshlane::CMeshlane()
{
    if (!g_pcMeshlane)
        g_pcMeshlane = this;
}

CMeshlane::~CMeshlane()
{
    if (g_pcMeshlane == this)
        g_pcMeshlane = nullptr;
}

int CMeshlane::Initialize(void (*start)(void), void (*end)(void))
{
    if (m_nReferences == 0 && !kit::state().running) {
        coFuncSet(start, end);
        if (coInit(1) != 0)
            return 0;
        m_bStartedKernel = 1;
    }
    ++m_nReferences;
    return 1;
}

int CMeshlane::Terminate()
{
    if (m_nReferences > 0 && --m_nReferences == 0 && m_bStartedKernel) {
        coTerm();
        m_bStartedKernel = 0;
    }
    return 1;
}

int CMeshlane::sfTessellate(dbSurface* surface, int count, double tolerance, int flags, sfPolyPntTab* points,
                            dbPolygon* polygon)
{
    if (!surface || !polygon)
        return 0;
    // The fallback answers through its result alone and leaves the kernel's error word as it found it.
    const int savedError = dbErrCode;
    bool filled = false;
    try {
        filled = tessellate(surface, count, tolerance, *polygon);
    } catch (const Standard_Failure&) {
        filled = false;
    }
    dbErrCode = savedError;
    return filled ? 1 : 0;
}
