// A face's surfaces as the kit reads them (raLSurfSet), freed with the object.
#pragma once

#include <span>

#include "KitGeometry.h"
#include "KitModel.h"

class FaceSurfaces {
public:
    FaceSurfaces(int body, int loop) { raLSurfSet(body, loop, &m_set); }
    ~FaceSurfaces() { sf_FreeSfset(&m_set); }
    FaceSurfaces(const FaceSurfaces&) = delete;
    FaceSurfaces& operator=(const FaceSurfaces&) = delete;

    std::span<const dbSurface> Surfaces() const
    {
        return m_set.surfaces ? std::span<const dbSurface>(m_set.surfaces, m_set.count) : std::span<const dbSurface>();
    }

private:
    SurfSet m_set{};
};
