#include "Lib/Id.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CId, CObject, 0)

namespace {

std::unique_ptr<CCoord> CopyOf(const std::unique_ptr<CCoord>& point)
{
    return point ? std::make_unique<CCoord>(*point) : nullptr;
}

} // namespace

CId::CId(int kind_, int model_, int body_, int entity_, int sub_)
    : kind(kind_), model(model_), body(body_), entity(entity_), sub(sub_)
{
}

CId::CId(const int words[5]) : kind(words[0]), model(words[1]), body(words[2]), entity(words[3]), sub(words[4]) {}

CId::CId(const CId& other)
    : CObject(), kind(other.kind), model(other.model), body(other.body), entity(other.entity), sub(other.sub),
      hit(CopyOf(other.hit))
{
}

CId::CId(CId&& other) noexcept
    : CObject(), kind(other.kind), model(other.model), body(other.body), entity(other.entity), sub(other.sub),
      hit(std::move(other.hit))
{
}

CId& CId::Assign(const CId& other)
{
    // The copy comes first, so that an id assigned to itself keeps its hit point.
    std::unique_ptr<CCoord> copy = CopyOf(other.hit);
    kind = other.kind;
    model = other.model;
    body = other.body;
    entity = other.entity;
    sub = other.sub;
    hit = std::move(copy);
    return *this;
}

void CId::GetWords(int words[5]) const
{
    words[0] = kind;
    words[1] = model;
    words[2] = body;
    words[3] = entity;
    words[4] = sub;
}

void CId::SetHitPoint(const CCoord& point) { hit = std::make_unique<CCoord>(point); }

BOOL CId::IsEqual(const CId& other) const
{
    return kind == other.kind && model == other.model && body == other.body && entity == other.entity &&
           sub == other.sub;
}

void CId::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ar >> kind >> model >> body >> entity >> sub;
    else
        ar << kind << model << body << entity << sub;
}
