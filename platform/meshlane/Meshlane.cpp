// CMeshlane on Open CASCADE: the face a surface record stands for, meshed by BRepMesh on a copy or, when that
// gives nothing, by a classified parameter grid; the result goes into the kernel's polygon record.
#include "Meshlane.h"

#include <cmath>
#include <cstring>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "GridMesh.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "Model.h"

CMeshlane* g_pcMeshlane = nullptr;

namespace {

// A triangle run in one block, as sfFreePoly frees it.
dbPolyRun* makeTriangleRun(const std::array<int, 3>& triangle)
{
    const size_t head = (sizeof(dbPolyRun) + alignof(int) - 1) / alignof(int) * alignof(int);
    auto* run = static_cast<dbPolyRun*>(db_Malloc(head + sizeof(int) * 3));
    if (!run)
        return nullptr;
    run->count = 3;
    run->indices = reinterpret_cast<int*>(reinterpret_cast<char*>(run) + head);
    std::memcpy(run->indices, triangle.data(), sizeof(int) * 3);
    run->kind = 1;
    run->next = nullptr;
    return run;
}

bool fillPolygon(const meshlane::FaceMesh& mesh, dbPolygon& out)
{
    dbPolygon polygon{};
    const int n = int(mesh.points.size());
    polygon.points = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * n));
    polygon.normals = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * n));
    if (!polygon.points || !polygon.normals) {
        sfFreePoly(&polygon);
        return false;
    }
    polygon.count = n;
    for (int i = 0; i < n; ++i) {
        const gp_Pnt& p = mesh.points[i];
        const gp_Vec& v = mesh.normals[i];
        polygon.points[i][0] = p.X(), polygon.points[i][1] = p.Y(), polygon.points[i][2] = p.Z();
        polygon.normals[i][0] = v.X(), polygon.normals[i][1] = v.Y(), polygon.normals[i][2] = v.Z();
    }
    dbPolyRun** tail = &polygon.runs;
    for (const auto& triangle : mesh.triangles) {
        dbPolyRun* run = makeTriangleRun(triangle);
        if (!run) {
            sfFreePoly(&polygon);
            return false;
        }
        *tail = run;
        tail = &run->next;
    }
    out = polygon;
    return true;
}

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
    return fillPolygon(mesh, out);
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
