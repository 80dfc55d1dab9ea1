// CEntity: the root of the model mirror's elements and of the drawable primitives: a kind code, a
// kernel number and an optional placement matrix that the entity owns.
#pragma once

#include "Lib/Matrix.h"
#include "Object.h"

#include <memory>

class CArchive;

class CEntity : public CObject {
    DECLARE_SERIAL(CEntity)
public:
    CEntity() = default;
    CEntity(int kindCode, int kernelNumber) : kind(kindCode), number(kernelNumber) {}
    CEntity(const CEntity& other) : CObject() { CEntity::CopyFrom(other); }
    CEntity& operator=(const CEntity& other) = delete;

    // Kind, number and a deep copy of the other's matrix (none when it has none).
    virtual void CopyFrom(const CEntity& other);
    void DeleteMatrix() { matrix.reset(); }

    // Kind, then number, as 32-bit integers; the matrix is not stored and a load keeps it.
    void Serialize(CArchive& ar) override;

    int kind = 0;
    int number = 0;
    std::unique_ptr<CMatrix> matrix;
};
