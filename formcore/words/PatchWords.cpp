// Patch words: a face turned into a free-form patch and meshed, the patches of a body or of one face divided at
// their interior knots, and the division removed again. No word has a result; failures show in the kit error word.
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitModel.h"

namespace {

// The loop's surface set, released with the object.
class SurfaceSet {
public:
    SurfaceSet(int body, int loop) { raLSurfSet(body, loop, &m_set); }
    ~SurfaceSet() { sf_FreeSfset(&m_set); }
    SurfaceSet(const SurfaceSet&) = delete;
    SurfaceSet& operator=(const SurfaceSet&) = delete;

    SurfSet* Get() { return &m_set; }
    // The set's surface (its second word), or null.
    dbSurface* Surface() { return m_set.count > 0 ? m_set.surfaces : nullptr; }

private:
    SurfSet m_set{};
};

// $DivLp1: a plane becomes a Bézier patch, a sphere, cylinder or cone a rational one; the patch is meshed unless
// the conversion failed.
int MeshLoopAsPatch(int inputCount, void* records)
{
    const dbElemId loop = WordArguments(inputCount, records).Element(0);
    int converted = 1;
    switch (rbLType(loop.body, loop.entity)) {
    case dbSurfacePlane:
        moConvPlane(loop.body, loop.entity, dbSurfaceBezier, &converted);
        break;
    case dbSurfaceSphere:
    case dbSurfaceCylinder:
    case dbSurfaceCone:
        moConvQuad(loop.body, loop.entity, dbSurfaceRationalBezier, &converted);
        break;
    default:
        break;
    }
    SurfaceSet set(loop.body, loop.entity);
    if (converted)
        moGenMesh(loop.body, loop.entity, set.Surface());
    return 0;
}

// $DivPatch1: body, mode.
int DivideBodyPatches(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    moDivAllPatch(args.Element(0).body, args.Integer(1));
    return 0;
}

// $DivPatch2: loop, mode; nothing when the loop's surfaces cannot be read.
int DivideLoopPatches(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId loop = args.Element(0);
    SurfaceSet set(loop.body, loop.entity);
    if (!dbErrPending() && set.Surface())
        moSsDivPatch(loop.body, loop.entity, set.Get(), args.Integer(1));
    return 0;
}

// $DivPatch3: body.
int PrepareBodyPatches(int inputCount, void* records)
{
    moPrevDivPatch(WordArguments(inputCount, records).Element(0).body, 0);
    return 0;
}

// $DelPatch: body.
int RemovePatchDivision(int inputCount, void* records)
{
    moPostDelPatch(WordArguments(inputCount, records).Element(0).body);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$DivLp1", MeshLoopAsPatch},
    {"$DivPatch1", DivideBodyPatches},
    {"$DivPatch2", DivideLoopPatches},
    {"$DivPatch3", PrepareBodyPatches},
    {"$DelPatch", RemovePatchDivision},
};

}  // namespace

std::span<const WordCallback> PatchWordCallbacks()
{
    return kCallbacks;
}
