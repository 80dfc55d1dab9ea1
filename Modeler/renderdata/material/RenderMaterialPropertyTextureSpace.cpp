/*
 * Describes how a texture is laid on a surface, by automatic axis, plane, cylinder or sphere, and
 * keeps two sets of values for it. The guide side (angles, centre, sizes) feeds the guide shapes
 * through UpdateGuide and comes back through UpdateFromGuide; the shader side (vectors and origin
 * points) goes to shaders, archives and item files. The Sync methods convert between them: with 1
 * before shader values are used or written, with 0 after they were read. For a plane, the values
 * last read are also kept, so an unchanged plane is written back exactly.
 */
#include "renderdata/RenderMaterialPropertyTextureSpace.h"

#include "ArchiveTransfer.h"
#include "Lib/InfModel.h"
#include "Lib/GuideGeometry.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "ShaderArguments.h"

#include <algorithm>

// The class schema stays 0; the one change of layout, in the plane case of Serialize, is told
// apart by the archive version instead.
IMPLEMENT_SERIAL(CRenderMaterialPropertyTextureSpace, CRenderMaterialPropertyBaseDrag, 0)

namespace {

// First archive version whose plane records carry width, height and the keep-aspect flag.
constexpr WORD kPlaneSizeVersion = 0x0600;
// Indexed by type number. The first and last entries name the same folder, so items of those two
// types lie side by side.
const char* const kTypeFolders[] = {"立方体", "平面", "円柱", "球", "立方体"};
// The position of each word is its type number, which Load relies on; these must also match the
// words WriteLines writes.
const char* const kTypeTokens[] = {"AUTO_AXIS", "ARBITRARY_PLANE", "CYLINDRICAL", "SPHERICAL"};

// A unit vector; false for one too short to have a direction.
bool Unit(CVector3f& v)
{
    // The cross product of two parallel directions has almost no length, and normalizing it would
    // give meaningless numbers. On false, v is left as it was.
    if (v.Length() < 1e-6f)
        return false;
    v.Normalize();
    return true;
}

// Brings both angles into the range of WrapAngle, the same form UpdateFromGuide leaves them in, so
// the exact comparisons in IsSame and SameGuide see like values.
void AnglesWrapped(const CVector3f& direction, double& azimuth, double& elevation)
{
    AnglesOfDirection(direction, azimuth, elevation);
    azimuth = WrapAngle(azimuth);
    elevation = WrapAngle(elevation);
}

}  // namespace

// Gives null for a number outside the table; callers test this before building a path.
const char* TextureSpaceTypeFolder(int type) { return type >= 0 && type <= 4 ? kTypeFolders[type] : nullptr; }

CRenderMaterialPropertyTextureSpace::CRenderMaterialPropertyTextureSpace()
{
    SetDefaults();
    // Picks the first plane guide. It is set here and not in SetDefaults, so Reset keeps the
    // chosen variant.
    m_nGuideVariant = 0;
}

CRenderMaterialPropertyTextureSpace::CRenderMaterialPropertyTextureSpace(CDisplayTables* list)
    : CRenderMaterialPropertyBaseDrag(list)
{
    SetDefaults();
    m_nGuideVariant = 0;
}

CRenderMaterialPropertyTextureSpace::CRenderMaterialPropertyTextureSpace(const CRenderMaterialPropertyTextureSpace& other)
    : CRenderMaterialPropertyBaseDrag(other)
{
    CopyFrom(other);
    useCount = 0;
}

void CRenderMaterialPropertyTextureSpace::SetDefaults()
{
    m_nType = kAutoAxis;
    m_fScale = 300.0f;
    m_fScaleAround = 0.2f;
    m_fScaleAlong = 20.0f;
    m_vCenter = CVector3f();
    m_vAxis = CVector3f(0.0f, 0.0f, 1.0f);
    m_vOrigin = CVector3f(1.0f, 0.0f, 0.0f);
    m_fAspectRatio = 1.0f;
    m_vNormal = CVector3f(0.0f, 0.0f, 1.0f);
    m_vUp = CVector3f(0.0f, 1.0f, 0.0f);
    m_fLatitudeScale = 0.2f;
    m_fLongitudeScale = 0.2f;
    m_dAxisOffset = 0.0;
    m_fWidth = 10.0f;
    m_fHeight = 10.0f;
    m_bKeepAspect = 1;
    m_fImageAspect = 1.0f;
    // Marks the guide shapes as out of date, so UpdateFromGuide fills them from these defaults
    // before it reads anything back.
    m_bGuideStale = 1;
    // Reset sets this after the base class has done its part, so the value holds whatever the base
    // left there.
    id = -2;
}

void CRenderMaterialPropertyTextureSpace::Reset()
{
    CRenderMaterialPropertyBaseDrag::Reset();
    SetDefaults();
}

void CRenderMaterialPropertyTextureSpace::CopyFrom(const CRenderMaterialPropertyTextureSpace& other)
{
    CRenderMaterialPropertyBaseDrag::CopyFrom(other);
    m_nType = other.m_nType;
    m_fScale = other.m_fScale;
    m_fAspectRatio = other.m_fAspectRatio;
    m_vNormal = other.m_vNormal;
    m_vUp = other.m_vUp;
    m_fScaleAround = other.m_fScaleAround;
    m_fScaleAlong = other.m_fScaleAlong;
    m_vCenter = other.m_vCenter;
    m_vAxis = other.m_vAxis;
    m_vOrigin = other.m_vOrigin;
    m_fLatitudeScale = other.m_fLatitudeScale;
    m_fLongitudeScale = other.m_fLongitudeScale;
    firstAxisAngle = other.firstAxisAngle;
    secondAxisAngle = other.secondAxisAngle;
    firstReferenceAngle = other.firstReferenceAngle;
    secondReferenceAngle = other.secondReferenceAngle;
    m_dAxisOffset = other.m_dAxisOffset;
    m_bKeepAspect = other.m_bKeepAspect;
    m_fWidth = other.m_fWidth;
    m_fHeight = other.m_fHeight;
    // The values last read go along with the copy, so a copied plane that nobody changes can also
    // be written back exactly.
    m_planeRead = other.m_planeRead;
    m_readPlane = other.m_readPlane;
}

namespace {

// Exact on purpose of use: SameGuide must notice even the smallest change to the centre.
bool Same(const CVector3f& a, const CVector3f& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// Compares only the guide half of the record. Scale, aspect ratio, origin, normal and up are left
// out, because they are the values to be restored when this half is unchanged.
bool CRenderMaterialPropertyTextureSpace::PlaneSides::SameGuide(const PlaneSides& other) const
{
    return std::equal(angles, angles + 4, other.angles) && Same(center, other.center) && width == other.width &&
           height == other.height;
}

// Gathers both sides of the plane at one moment. SyncArbitraryPlane keeps the result after
// reading, and RestoreReadPlane compares a fresh one with it.
CRenderMaterialPropertyTextureSpace::PlaneSides CRenderMaterialPropertyTextureSpace::CurrentPlaneSides() const
{
    PlaneSides sides;
    sides.angles[0] = firstAxisAngle;
    sides.angles[1] = secondAxisAngle;
    sides.angles[2] = firstReferenceAngle;
    sides.angles[3] = secondReferenceAngle;
    sides.center = m_vCenter;
    sides.width = m_fWidth;
    sides.height = m_fHeight;
    sides.scale = m_fScale;
    sides.aspectRatio = m_fAspectRatio;
    sides.origin = m_vPlaneOrigin;
    sides.normal = m_vNormal;
    sides.up = m_vUp;
    return sides;
}

// Puts back the shader values as they were read if the guide side hasn't changed since.
// Recomputing them from angles would bring in small rounding differences, so a file would change a
// little with each load and save. Returns false if nothing was read or something changed, and the
// caller then has to compute.
bool CRenderMaterialPropertyTextureSpace::RestoreReadPlane()
{
    if (!m_planeRead || !m_readPlane.SameGuide(CurrentPlaneSides()))
        return false;
    m_fScale = m_readPlane.scale;
    m_fAspectRatio = m_readPlane.aspectRatio;
    m_vPlaneOrigin = m_readPlane.origin;
    m_vNormal = m_readPlane.normal;
    m_vUp = m_readPlane.up;
    return true;
}

CRenderProperty* CRenderMaterialPropertyTextureSpace::Clone() const
{
    return new CRenderMaterialPropertyTextureSpace(*this);
}

// The guide returned is a member of this object, so the pointer must not be deleted or outlive it.
// Automatic axis and parent give null, which callers have to test for.
CPrimitive* CRenderMaterialPropertyTextureSpace::GetGuideData()
{
    switch (m_nType) {
    case kArbitraryPlane:
        // The two guides are different classes, so one needs a cast to the shared base for the
        // conditional to have a single type.
        return m_nGuideVariant ? static_cast<CPrimitive*>(&secondPlaneGuide) : &planeGuide;
    case kCylindrical:
        return &cylinderGuide;
    case kSpherical:
        return &sphereGuide;
    default:
        return nullptr;
    }
}

// Compares the guide side, not the vectors derived from it, and only the values the type uses. Two
// automatic-axis spaces with different centres are therefore the same if their scales agree.
int CRenderMaterialPropertyTextureSpace::IsSame(const CRenderProperty& property) const
{
    const auto* other = dynamic_cast<const CRenderMaterialPropertyTextureSpace*>(&property);
    if (!other || other->m_nType != m_nType)
        return 0;
    const bool angles = firstAxisAngle == other->firstAxisAngle && secondAxisAngle == other->secondAxisAngle &&
                        firstReferenceAngle == other->firstReferenceAngle &&
                        secondReferenceAngle == other->secondReferenceAngle;
    const bool centre = m_vCenter.IsEqual(other->m_vCenter) != 0;
    switch (m_nType) {
    case kAutoAxis:
        return m_fScale == other->m_fScale;
    case kArbitraryPlane:
        return angles && m_fHeight == other->m_fHeight && m_fWidth == other->m_fWidth && centre;
    case kCylindrical:
        return angles && m_dAxisOffset == other->m_dAxisOffset && m_fScaleAround == other->m_fScaleAround &&
               m_fScaleAlong == other->m_fScaleAlong && centre;
    case kSpherical:
        return angles && m_fLongitudeScale == other->m_fLongitudeScale &&
               m_fLatitudeScale == other->m_fLatitudeScale && centre;
    // The parent type has no values of its own, so equal types are enough.
    case kParent:
        return 1;
    default:
        return 0;
    }
}

void CRenderMaterialPropertyTextureSpace::CreateShader()
{
    // An existing shader is kept; changed fields reach the renderer only if a new one is built.
    if (shader)
        return;
    switch (m_nType) {
    case kAutoAxis:
        shader = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "auto axis");
        shaderarg::Real(shader, "scale", m_fScale);
        break;
    case kArbitraryPlane:
        // Must run first: aspect ratio, origin, normal and up are derived values and may still
        // describe the plane before the last edit.
        SyncArbitraryPlane(1);
        shader = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "arbitrary plane");
        shaderarg::Real(shader, "scale", m_fWidth);
        shaderarg::Real(shader, "aspect ratio", m_fAspectRatio);
        shaderarg::Point(shader, "origin", m_vPlaneOrigin);
        shaderarg::Vector(shader, "normal vector", m_vNormal);
        shaderarg::Vector(shader, "up", m_vUp);
        break;
    case kCylindrical:
        SyncCylindrical(1);
        shader = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "cylindrical");
        shaderarg::Real(shader, "scale around axis", m_fScaleAround);
        shaderarg::Real(shader, "scale along axis", m_fScaleAlong);
        // The shader gets the derived centre, which lies guideHeight along the axis from
        // m_vCenter, and not m_vCenter itself.
        shaderarg::Point(shader, "centre point", m_vCylinderCenter);
        shaderarg::Vector(shader, "axis direction", m_vAxis);
        shaderarg::Point(shader, "origin", m_vOrigin);
        break;
    case kSpherical:
        SyncSpherical(1);
        shader = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "spherical");
        shaderarg::Real(shader, "latitude scale", m_fLongitudeScale);
        shaderarg::Real(shader, "longitude scale", m_fLatitudeScale);
        shaderarg::Point(shader, "centre point", m_vCenter);
        shaderarg::Point(shader, "origin", m_vOrigin);
        shaderarg::Vector(shader, "axis direction", m_vAxis);
        break;
    // The parent type gets no shader, so this returns before the enquiry below, which needs one.
    default:
        return;
    }
    int32_t status[4] = {};
    LiShaderEnquire(shader, status);
}

// ---- Guide side and shader side ----------------------------------------------------------------------------------

void CRenderMaterialPropertyTextureSpace::UpdateGuide()
{
    // Copies the guide side into the shape for the current type; the other shapes are left alone.
    // Rebuild comes last in each case because it has to see all the new values.
    switch (m_nType) {
    case kAutoAxis:
        boxGuide.baseCentre = CCoord();
        boxGuide.size = CCoord(m_fScale, m_fScale, m_fScale);
        boxGuide.Rebuild();
        break;
    case kArbitraryPlane: {
        CPlaneGuideBase& plane = m_nGuideVariant ? static_cast<CPlaneGuideBase&>(secondPlaneGuide) : planeGuide;
        plane.centre = CCoord(m_vCenter);
        plane.normalAzimuth = firstAxisAngle;
        plane.normalElevation = secondAxisAngle;
        plane.scale = guideSize;
        // Derived from guideSize and so never read back: a size of 300 gives 75.
        plane.quarterScale = guideSize * 0.25;
        plane.referenceAzimuth = firstReferenceAngle;
        plane.referenceElevation = secondReferenceAngle;
        plane.width = m_fWidth;
        plane.height = m_fHeight;
        plane.keepProportions = m_bKeepAspect;
        plane.Rebuild();
        break;
    }
    case kCylindrical:
        cylinderGuide.centre = CCoord(m_vCenter);
        cylinderGuide.height = guideHeight;
        cylinderGuide.radius = guideRadius;
        cylinderGuide.axisAzimuth = firstAxisAngle;
        cylinderGuide.axisElevation = secondAxisAngle;
        cylinderGuide.referenceAzimuth = firstReferenceAngle;
        cylinderGuide.referenceElevation = secondReferenceAngle;
        cylinderGuide.topOffset = m_dAxisOffset;
        cylinderGuide.turnsPerTile = m_fScaleAround;
        cylinderGuide.tileHeight = m_fScaleAlong;
        cylinderGuide.Rebuild();
        break;
    case kSpherical:
        sphereGuide.centre = CCoord(m_vCenter);
        sphereGuide.radius = guideRadius;
        sphereGuide.axisAzimuth = firstAxisAngle;
        sphereGuide.axisElevation = secondAxisAngle;
        sphereGuide.referenceAzimuth = firstReferenceAngle;
        sphereGuide.referenceElevation = secondReferenceAngle;
        sphereGuide.longitudeScale = m_fLongitudeScale;
        sphereGuide.latitudeScale = m_fLatitudeScale;
        sphereGuide.Rebuild();
        break;
    default:
        break;
    }
    // From here on the shape is the newer side, and UpdateFromGuide may read it without filling it
    // first.
    m_bGuideStale = 0;
}

void CRenderMaterialPropertyTextureSpace::UpdateFromGuide()
{
    // A stale shape still holds old values, and reading it now would overwrite newer fields.
    // Filling it first makes the read harmless.
    if (m_bGuideStale)
        UpdateGuide();
    switch (m_nType) {
    case kAutoAxis:
        m_fScale = float(boxGuide.size.x);
        // Returns at once because automatic axis has no angles to wrap. The box is built with
        // three equal sides, so x alone is read.
        return;
    case kArbitraryPlane: {
        const CPlaneGuideBase& plane =
            m_nGuideVariant ? static_cast<const CPlaneGuideBase&>(secondPlaneGuide) : planeGuide;
        m_vCenter = ToVector(plane.centre);
        firstAxisAngle = plane.normalAzimuth;
        secondAxisAngle = plane.normalElevation;
        guideSize = plane.scale;
        firstReferenceAngle = plane.referenceAzimuth;
        secondReferenceAngle = plane.referenceElevation;
        m_fWidth = plane.width;
        m_fHeight = plane.height;
        break;
    }
    case kCylindrical:
        m_vCenter = ToVector(cylinderGuide.centre);
        firstAxisAngle = cylinderGuide.axisAzimuth;
        secondAxisAngle = cylinderGuide.axisElevation;
        firstReferenceAngle = cylinderGuide.referenceAzimuth;
        secondReferenceAngle = cylinderGuide.referenceElevation;
        m_dAxisOffset = cylinderGuide.topOffset;
        m_fScaleAlong = cylinderGuide.tileHeight;
        m_fScaleAround = cylinderGuide.turnsPerTile;
        break;
    case kSpherical:
        m_vCenter = ToVector(sphereGuide.centre);
        firstAxisAngle = sphereGuide.axisAzimuth;
        secondAxisAngle = sphereGuide.axisElevation;
        firstReferenceAngle = sphereGuide.referenceAzimuth;
        secondReferenceAngle = sphereGuide.referenceElevation;
        m_fLongitudeScale = sphereGuide.longitudeScale;
        m_fLatitudeScale = sphereGuide.latitudeScale;
        break;
    default:
        return;
    }
    // The shapes may hand back angles outside the usual range. All four are wrapped so that the
    // same direction is stored in the same way here as after a read.
    firstAxisAngle = WrapAngle(firstAxisAngle);
    secondAxisAngle = WrapAngle(secondAxisAngle);
    firstReferenceAngle = WrapAngle(firstReferenceAngle);
    secondReferenceAngle = WrapAngle(secondReferenceAngle);
}

// Converts the plane between guide side and shader side. The shader's origin is a corner: the
// centre moved by half the width along w and half the height along the up direction. Returns 1 in
// all cases, also when nothing could be computed.
int CRenderMaterialPropertyTextureSpace::SyncArbitraryPlane(int toShader)
{
    if (toShader) {
        // The aspect ratio is divided by the width, so a zero width leaves the shader side
        // untouched. Otherwise an unchanged plane gets its read values back and needs no
        // computing.
        if (m_fWidth == 0.0f || RestoreReadPlane())
            return 1;
        const CVector3f n = AngleDirection(firstAxisAngle, secondAxisAngle);
        const CVector3f u = AngleDirection(firstReferenceAngle, secondReferenceAngle);
        CVector3f w = n.Cross(u);
        // If normal and up are parallel there is no sideways direction. Returning before any
        // assignment keeps the last usable shader values together as a set.
        if (!Unit(w))
            return 1;
        m_vNormal = n;
        m_vUp = u;
        m_fScale = m_fWidth;
        m_fAspectRatio = m_fHeight / m_fWidth;
        // With normal (0,0,1) and up (0,1,0), w is (-1,0,0). A plane 10 wide and 5 high around
        // (0,0,0) then gets aspect ratio 0.5 and origin (-5,2.5,0).
        m_vPlaneOrigin = m_vCenter + w * (m_fWidth / 2.0f) + u * (m_fHeight / 2.0f);
        return 1;
    }
    // Scale is the width and aspect ratio is height over width: scale 20 with ratio 0.5 gives 20
    // by 10. Both must be set before the centre below, which uses them.
    m_fWidth = m_fScale;
    m_fHeight = m_fScale * m_fAspectRatio;
    AnglesWrapped(m_vNormal, firstAxisAngle, secondAxisAngle);
    AnglesWrapped(m_vUp, firstReferenceAngle, secondReferenceAngle);
    // The directions are rebuilt from the angles instead of using the vectors read, so the centre
    // fits what the other direction of this method will compute.
    const CVector3f n = AngleDirection(firstAxisAngle, secondAxisAngle);
    const CVector3f u = AngleDirection(firstReferenceAngle, secondReferenceAngle);
    CVector3f w = n.Cross(u);
    if (Unit(w))
        m_vCenter = m_vPlaneOrigin - w * (m_fWidth / 2.0f) - u * (m_fHeight / 2.0f);
    // Taken last, when the guide values are final. Taken any earlier, it would differ from the
    // current values and never count as unchanged.
    m_readPlane = CurrentPlaneSides();
    m_planeRead = true;
    return 1;
}

void CRenderMaterialPropertyTextureSpace::RebuildFrame()
{
    m_vNormal = AngleDirection(firstAxisAngle, secondAxisAngle);
    m_vUp = AngleDirection(firstReferenceAngle, secondReferenceAngle);
}

// Takes only the normal as given. The reference angles are aligned to the new axis before both
// vectors are rebuilt, so m_vUp follows from the angles and not from its old value.
void CRenderMaterialPropertyTextureSpace::RebuildFrameFromNormal()
{
    AnglesWrapped(m_vNormal, firstAxisAngle, secondAxisAngle);
    AlignReferenceToAxis();
    RebuildFrame();
}

void CRenderMaterialPropertyTextureSpace::PlaceFrame(const CVector3f& center, const CVector3f& normal,
                                                     const CVector3f& up)
{
    m_vCenter = center;
    AnglesWrapped(normal, firstAxisAngle, secondAxisAngle);
    AnglesWrapped(up, firstReferenceAngle, secondReferenceAngle);
    AlignReferenceToAxis();
    RebuildFrame();
    // The read values belong to the former plane; dropping them makes the next conversion compute
    // from this frame.
    m_planeRead = false;
}

// Converts the cylinder between guide side and shader side. m_vCenter belongs to the guide,
// m_vCylinderCenter to the shader, and they lie guideHeight apart along k.
int CRenderMaterialPropertyTextureSpace::SyncCylindrical(int toShader)
{
    if (toShader) {
        const CVector3f a = AngleDirection(firstAxisAngle, secondAxisAngle);
        const CVector3f r = AngleDirection(firstReferenceAngle, secondReferenceAngle);
        // For a unit reference direction r, this double cross product is the part of the axis
        // square to r. With axis (0,0,1) and r (1,0,0) it is (0,0,1); with both parallel it
        // vanishes, and nothing is changed.
        CVector3f k = r.Cross(a.Cross(r));
        if (!Unit(k))
            return 1;
        m_vAxis = a;
        m_vCylinderCenter = m_vCenter + k * float(guideHeight);
        // The origin lies on the surface at the reference direction, moved back by the axis
        // offset. With centre (0,0,0), height 10, radius 5, offset 2 and the directions above, the
        // cylinder centre is (0,0,10) and the origin (5,0,8).
        m_vOrigin = m_vCylinderCenter + r * float(guideRadius) - k * float(m_dAxisOffset);
        return 1;
    }
    AnglesWrapped(m_vAxis, firstAxisAngle, secondAxisAngle);
    const CVector3f v = m_vOrigin - m_vCenter;
    // Crossing with the axis twice removes the part along the axis, so the reference direction
    // comes out square to it.
    AnglesWrapped(m_vAxis.Cross(v).Cross(m_vAxis), firstReferenceAngle, secondReferenceAngle);
    const CVector3f a = AngleDirection(firstAxisAngle, secondAxisAngle);
    const CVector3f r = AngleDirection(firstReferenceAngle, secondReferenceAngle);
    CVector3f k = r.Cross(a.Cross(r));
    if (!Unit(k))
        return 1;
    m_dAxisOffset = guideHeight - double(v.Dot(k));
    m_vCenter = m_vCylinderCenter - k * float(guideHeight);
    return 1;
}

// The origin serves only to give a direction from the centre. Reading accepts it at any distance,
// and writing puts it at the centre plus the reference direction.
int CRenderMaterialPropertyTextureSpace::SyncSpherical(int toShader)
{
    if (toShader) {
        m_vAxis = AngleDirection(firstAxisAngle, secondAxisAngle);
        m_vOrigin = m_vCenter + AngleDirection(firstReferenceAngle, secondReferenceAngle);
        return 1;
    }
    AnglesWrapped(m_vAxis, firstAxisAngle, secondAxisAngle);
    AnglesWrapped(m_vOrigin - m_vCenter, firstReferenceAngle, secondReferenceAngle);
    return 1;
}

// Scales lengths only. A factor of 2 takes a scale of 300 to 600 and an along-axis scale of 20 to
// 40, while the around-axis scale stays, since the cylinder guide takes it as turns per tile.
int CRenderMaterialPropertyTextureSpace::ScaleBy(float factor)
{
    guideSize *= double(factor);
    m_fScale *= factor;
    m_fScaleAlong *= factor;
    return 1;
}

// Sets the same three lengths as ScaleBy, but to one absolute value, so their former proportions
// are lost.
int CRenderMaterialPropertyTextureSpace::SetUniformScale(float value)
{
    m_fScale = value;
    guideSize = value;
    m_fScaleAlong = value;
    return 1;
}

// ---- Archive -----------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyTextureSpace::Serialize(CArchive& ar)
{
    // The type comes first because the layout of the rest depends on it.
    TransferTagAndType(ar, "TEXTURESPACE", m_nType);
    CRenderProperty::Serialize(ar);
    switch (m_nType) {
    case kAutoAxis:
        Transfer(ar, m_fScale);
        break;
    case kArbitraryPlane: {
        // The archive holds the shader side, so it is brought up to date from the guide side
        // before storing. Loading does the reverse once the fields are in.
        if (ar.IsStoring())
            SyncArbitraryPlane(1);
        Transfer(ar, m_fScale);
        Transfer(ar, m_fAspectRatio);
        TransferVector(ar, m_vPlaneOrigin);
        TransferVector(ar, m_vNormal);
        TransferVector(ar, m_vUp);
        // Storing always writes the newer layout. Records from older archives end after the up
        // vector, and reading on would take bytes that belong to the next item.
        if (ar.IsStoring() || GetArchiveVersion() >= kPlaneSizeVersion) {
            Transfer(ar, m_fWidth);
            Transfer(ar, m_fHeight);
            Transfer(ar, m_bKeepAspect);
            if (ar.IsLoading())
                SyncArbitraryPlane(0);
        }
        break;
    }
    case kCylindrical:
        if (ar.IsStoring())
            SyncCylindrical(1);
        Transfer(ar, m_fScaleAround);
        Transfer(ar, m_fScaleAlong);
        // The shader's centre is stored, not m_vCenter, which SyncCylindrical works out again
        // after loading.
        TransferVector(ar, m_vCylinderCenter);
        TransferVector(ar, m_vAxis);
        TransferVector(ar, m_vOrigin);
        if (ar.IsLoading())
            SyncCylindrical(0);
        break;
    case kSpherical:
        if (ar.IsStoring())
            SyncSpherical(1);
        Transfer(ar, m_fLongitudeScale);
        Transfer(ar, m_fLatitudeScale);
        // The sphere uses one centre for both sides, so it is stored directly. It has to be in
        // place before SyncSpherical, which measures the origin from it.
        TransferVector(ar, m_vCenter);
        TransferVector(ar, m_vOrigin);
        TransferVector(ar, m_vAxis);
        if (ar.IsLoading())
            SyncSpherical(0);
        break;
    default:
        break;
    }
}

// ---- Item files --------------------------------------------------------------------------------------------------

void CRenderMaterialPropertyTextureSpace::WriteLines(CItemFileWriter& file)
{
    // Writes shader-side values, so each shape with a guide side is synchronised first. That
    // changes members, and for this reason the method can't be const.
    switch (m_nType) {
    case kAutoAxis:
        file.Text("name", name);
        file.Text("type", "AUTO_AXIS");
        file.Real("texture-scale", m_fScale);
        break;
    case kArbitraryPlane:
        SyncArbitraryPlane(1);
        file.Text("name", name);
        file.Text("type", "ARBITRARY_PLANE");
        file.Real("texture-scale", m_fScale);
        file.Real("aspect-ratio", m_fAspectRatio);
        // Despite its key, this line holds the corner that serves as the shader's origin, not the
        // middle of the plane. Load puts it back into the same member.
        file.Vector("point-plane-center", m_vPlaneOrigin);
        file.Vector("vector-normal", m_vNormal);
        file.Vector("vector-up", m_vUp);
        break;
    case kCylindrical:
        SyncCylindrical(1);
        file.Text("name", name);
        file.Text("type", "CYLINDRICAL");
        file.Real("scale-around-axis", m_fScaleAround);
        file.Real("scale-along-axis", m_fScaleAlong);
        file.Vector("point-cylinder-center", m_vCylinderCenter);
        file.Vector("vector-axis-direction", m_vAxis);
        file.Vector("point-origin", m_vOrigin);
        break;
    case kSpherical:
        SyncSpherical(1);
        file.Text("name", name);
        file.Text("type", "SPHERICAL");
        file.Real("longitude-scale", m_fLongitudeScale);
        file.Real("latitude-scale", m_fLatitudeScale);
        file.Vector("point-center", m_vCenter);
        file.Vector("point-origin", m_vOrigin);
        file.Vector("vector-axis-direction", m_vAxis);
        break;
    case kParent:
        file.Text("name", name);
        file.Text("type", "SPHERICAL");
        break;
    default:
        break;
    }
}

int CRenderMaterialPropertyTextureSpace::Save(const CString& path)
{
    return WriteItemFile(path, [&](CItemFileWriter& file) { WriteLines(file); });
}

// Returns the place relative to the folder, or an empty string if the type is unknown or saving
// fails.
CString CRenderMaterialPropertyTextureSpace::SaveToCatalog(const CString& folder, const CString& fileName)
{
    const char* typeFolder = TextureSpaceTypeFolder(m_nType);
    if (!typeFolder)
        return CString();
    // The parent type has one fixed entry, so the given file name is ignored for it.
    const CString place = JoinPath(typeFolder, m_nType == kParent ? CString("親") : fileName);
    return Save(PartPath(folder, place)) ? place : CString();
}

int CRenderMaterialPropertyTextureSpace::DeleteItemFile(const CString& folder, const CString& fileName)
{
    const char* typeFolder = TextureSpaceTypeFolder(m_nType);
    // The fixed parent entry is kept, and the name is checked as well as the type because another
    // type shares its folder. These cases return 1 with nothing deleted.
    if (!typeFolder || m_nType == kParent || fileName == "親")
        return 1;
    return DeletePath(JoinPath(folder, JoinPath(typeFolder, fileName)));
}

int CRenderMaterialPropertyTextureSpace::Load(const CString& path)
{
    const int read = ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "type") {
            // An unknown word leaves automatic axis as the type.
            m_nType = kAutoAxis;
            for (int code = 0; code < 4; ++code)
                if (value == kTypeTokens[code])
                    m_nType = code;
        } else if (key == "texture-scale") {
            m_fScale = float(ItemReal(value));
        } else if (key == "scale-horizontal") {
            m_fWidth = float(ItemReal(value));
        } else if (key == "aspect-ratio") {
            m_fAspectRatio = float(ItemReal(value));
        } else if (key == "point-origin") {
            ItemVector(value, m_vOrigin);
        } else if (key == "point-plane-center") {
            ItemVector(value, m_vPlaneOrigin);
        } else if (key == "point-cylinder-center") {
            ItemVector(value, m_vCylinderCenter);
        } else if (key == "vector-normal") {
            ItemVector(value, m_vNormal);
        } else if (key == "vector-up") {
            ItemVector(value, m_vUp);
        } else if (key == "scale-around-axis") {
            m_fScaleAround = float(ItemReal(value));
        } else if (key == "scale-along-axis") {
            m_fScaleAlong = float(ItemReal(value));
        } else if (key == "point-center") {
            ItemVector(value, m_vCenter);
        } else if (key == "vector-axis-direction") {
            ItemVector(value, m_vAxis);
        } else if (key == "longitude-scale") {
            m_fLongitudeScale = float(ItemReal(value));
        } else if (key == "latitude-scale") {
            m_fLatitudeScale = float(ItemReal(value));
        }
    });
    // After a failed read the guide side is left alone instead of being derived from incomplete
    // values.
    if (!read)
        return 0;
    // The conversion waits until the whole file is read, because it combines several lines that
    // may stand in any order. Automatic axis needs none, as its scale is the same on both sides.
    if (m_nType == kArbitraryPlane)
        SyncArbitraryPlane(0);
    else if (m_nType == kCylindrical)
        SyncCylindrical(0);
    else if (m_nType == kSpherical)
        SyncSpherical(0);
    return 1;
}
