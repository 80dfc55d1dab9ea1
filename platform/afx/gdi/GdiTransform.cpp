// The graphics mode and world transform of CDC.
#include "GdiDevice.h"

#include <utility>

namespace {

// Both types multiply a point as a row vector, so the elements go over in order without
// transposing: x' = eM11 * x + eM21 * y + eDx.
QTransform TransformOf(const XFORM& x) { return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy); }

}  // namespace

int CDC::SetGraphicsMode(int mode)
{
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) return 0;
    // The world transform must be the identity outside GM_ADVANCED, so the caller has to reset it
    // before going back.
    if (mode == GM_COMPATIBLE && !m_device->world.isIdentity()) return 0;
    return std::exchange(m_device->graphicsMode, mode);
}

int CDC::GetGraphicsMode() const { return m_device->graphicsMode; }

BOOL CDC::SetWorldTransform(const XFORM* xform)
{
    if (!xform || m_device->graphicsMode != GM_ADVANCED) return FALSE;
    m_device->world = TransformOf(*xform);
    return TRUE;
}

BOOL CDC::ModifyWorldTransform(const XFORM* xform, DWORD mode)
{
    if (m_device->graphicsMode != GM_ADVANCED) return FALSE;
    switch (mode) {
    case MWT_IDENTITY: m_device->world.reset(); return TRUE;
    case MWT_LEFTMULTIPLY:
        if (!xform) return FALSE;
        // The left factor acts on a point first. With a world that shifts by 10 and a new scale of
        // 2, x = 3 becomes 3 * 2 + 10 = 16; the right multiplication gives (3 + 10) * 2 = 26.
        m_device->world = TransformOf(*xform) * m_device->world;
        return TRUE;
    case MWT_RIGHTMULTIPLY:
        if (!xform) return FALSE;
        m_device->world = m_device->world * TransformOf(*xform);
        return TRUE;
    default: return FALSE;
    }
}

BOOL CDC::GetWorldTransform(XFORM* xform) const
{
    if (!xform) return FALSE;
    const QTransform& w = m_device->world;
    *xform = {float(w.m11()), float(w.m12()), float(w.m21()), float(w.m22()), float(w.dx()), float(w.dy())};
    return TRUE;
}

int CDC::SetMapMode(int mode)
{
    double unitsPerInch = 0.0;
    switch (mode) {
    case MM_TEXT: break;
    case MM_LOMETRIC: unitsPerInch = 254.0; break;
    case MM_HIMETRIC: unitsPerInch = 2540.0; break;
    default: return 0;
    }
    // At 96 dots per inch MM_LOMETRIC scales by 96 / 254, so 254 units of a tenth of a millimetre
    // cover 96 pixels.
    const double scale = unitsPerInch > 0.0 ? m_nDotsPerInch / unitsPerInch : 1.0;
    // The metric modes count y upwards and the device downwards, hence the negative factor.
    m_device->mapping = mode == MM_TEXT ? QTransform() : QTransform::fromScale(scale, -scale);
    return std::exchange(m_device->mapMode, mode);
}

int CDC::GetMapMode() const { return m_device->mapMode; }
