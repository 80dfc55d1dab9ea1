// The graphics mode and world transform of CDC.
#include "GdiDevice.h"

#include <utility>

namespace {

QTransform TransformOf(const XFORM& x) { return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy); }

}  // namespace

int CDC::SetGraphicsMode(int mode)
{
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) return 0;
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
