// An edge's curve record read from the kit, freed with the object.
#pragma once

#include "KitGeometry.h"
#include "KitModel.h"

class EdgeCurve {
public:
    EdgeCurve(int body, int edge) { rbECurve(body, edge, &m_curve); }
    ~EdgeCurve() { cv_FreeCurve(&m_curve); }
    EdgeCurve(const EdgeCurve&) = delete;
    EdgeCurve& operator=(const EdgeCurve&) = delete;
    const dbCurve* Get() const { return &m_curve; }
    int Kind() const { return m_curve.kind; }

private:
    dbCurve m_curve{};
};
