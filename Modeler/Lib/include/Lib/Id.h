// CId: one element of the kernel model by its numbers, with the model point at which a pick hit it.
// The five numbers are the identity; the hit point is extra information that equality ignores and
// the stored form leaves out.
#pragma once

#include "Lib/Coord.h"
#include "Object.h"

#include <memory>

class CArchive;

class CId : public CObject {
    DECLARE_SERIAL(CId)
public:
    CId() = default;
    CId(int kind, int model, int body, int entity, int sub);
    // The five numbers in field order.
    explicit CId(const int words[5]);
    CId(const CId& other);
    CId(CId&& other) noexcept;
    CId& operator=(const CId& other) { return Assign(other); }

    // Copies the numbers and takes a copy of the other's hit point (none when it has none).
    CId& Assign(const CId& other);
    void GetWords(int words[5]) const;
    void SetHitPoint(const CCoord& point);

    BOOL IsEqual(const CId& other) const;
    BOOL IsDifferent(const CId& other) const { return !IsEqual(other); }

    // The five numbers as 32-bit integers; a loaded id keeps its hit point.
    void Serialize(CArchive& ar) override;

    int kind = 0;     // the mirror's element kind code
    int model = 0;    // the kernel model; 0 in the ids that mirror elements report
    int body = 0;     // the body itself or the body that owns the entity; a frame's own number
    int entity = 0;   // the entity within its body; 0 for models, frames and bodies
    int sub = 0;      // the fourth number of entities that the kernel names with four
    std::unique_ptr<CCoord> hit;
};
