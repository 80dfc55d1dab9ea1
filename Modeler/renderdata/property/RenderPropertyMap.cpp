#include "renderdata/RenderPropertyMap.h"

#include "AfxException.h"
#include "Archive.h"

#include <limits>

IMPLEMENT_SERIAL(CRenderPropertyMapBase, CObject, 0)

namespace {

// The smallest stored form of an entry: an empty name (one byte) and its id.
constexpr ULONGLONG kSmallestEntry = 5;

}  // namespace

void CRenderPropertyMapBase::Store(std::unique_ptr<CRenderProperty> property)
{
    const int id = property->id;
    m_entries[id] = std::move(property);
}

void CRenderPropertyMapBase::Reset()
{
    RemoveAll();
    m_nextId = -1;
}

void CRenderPropertyMapBase::Clear() { RemoveAll(); }

int CRenderPropertyMapBase::Add(CRenderProperty& property, int alwaysNew)
{
    int largest = std::numeric_limits<int>::min();
    bool nextInUse = false;
    for (const auto& [id, entry] : m_entries) {
        if (!alwaysNew && entry->IsEqual(property)) {
            property.id = id;
            return id;
        }
        largest = std::max(largest, id);
        nextInUse = nextInUse || id == m_nextId;
    }
    // An id handed out before a load or SetAt may be held already: move past the largest.
    if (nextInUse && largest >= 0 && largest < std::numeric_limits<int>::max())
        m_nextId = largest + 1;
    std::unique_ptr<CRenderProperty> clone(property.Clone());
    clone->id = m_nextId;
    clone->useCount = 0;
    clone->ForgetShader();
    Store(std::move(clone));
    const int id = m_nextId;
    if (m_nextId < std::numeric_limits<int>::max())
        ++m_nextId;
    return id;
}

int CRenderPropertyMapBase::SetAt(int id, CRenderProperty& property)
{
    Remove(id);
    property.id = id;
    std::unique_ptr<CRenderProperty> clone(property.Clone());
    clone->id = id;
    clone->useCount = 0;
    clone->ForgetShader();
    Store(std::move(clone));
    if (id < std::numeric_limits<int>::max() && id + 1 > m_nextId)
        m_nextId = id + 1;
    return id;
}

int CRenderPropertyMapBase::Remove(int id) { return m_entries.erase(id) ? 1 : 0; }

int CRenderPropertyMapBase::RemoveAll()
{
    m_entries.clear();
    m_nextId = -1;
    return 1;
}

CRenderProperty* CRenderPropertyMapBase::Find(int id) const
{
    const auto found = m_entries.find(id);
    if (found != m_entries.end())
        return found->second.get();
    if (id < 0)
        return nullptr;
    const auto fallback = m_entries.find(-1);
    return fallback != m_entries.end() ? fallback->second.get() : nullptr;
}

int CRenderPropertyMapBase::AddRef(int id)
{
    if (id < 0)
        return 1;
    CRenderProperty* property = Find(id);
    if (!property)
        return 0;
    ++property->useCount;
    return 1;
}

int CRenderPropertyMapBase::Release(int id)
{
    if (id < 0)
        return 1;
    CRenderProperty* property = Find(id);
    if (!property)
        return 0;
    if (property->useCount > 0)
        --property->useCount;
    return 1;
}

int CRenderPropertyMapBase::CreateShaders()
{
    for (const auto& entry : m_entries)
        entry.second->CreateShader();
    return 1;
}

int CRenderPropertyMapBase::DestroyShaders()
{
    for (const auto& entry : m_entries)
        entry.second->DestroyShader();
    return 1;
}

int CRenderPropertyMapBase::RemoveUnused()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->first >= 0 && it->second->useCount == 0)
            it = m_entries.erase(it);
        else
            ++it;
    }
    return 1;
}

int CRenderPropertyMapBase::GetCount() const { return int(m_entries.size()); }

void CRenderPropertyMapBase::SetOwner(CRenderPropertyMapBase* list)
{
    for (const auto& entry : m_entries)
        entry.second->owner = list;
}

CRenderPropertyMapBase* CRenderPropertyMapBase::GetMaterialMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetColorMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetBumpMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetReflectanceMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetTransparencyMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetTextureSpaceMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetDecalMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetBackgroundMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetForegroundMap() { return nullptr; }
CRenderPropertyMapBase* CRenderPropertyMapBase::GetEnvironmentMap() { return nullptr; }

CRenderProperty* CRenderPropertyMapBase::NewElement() const { return new CRenderProperty; }

void CRenderPropertyMapBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int(m_entries.size());
        for (const auto& entry : m_entries)
            entry.second->Serialize(ar);
        return;
    }
    m_nextId = 0;
    int count = 0;
    ar >> count;
    if (count < 0 || ULONGLONG(count) > ar.BytesLeft() / kSmallestEntry)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CRenderProperty> element(NewElement());
        element->Serialize(ar);
        const int id = element->id;
        if (id == std::numeric_limits<int>::max())
            AfxThrowArchiveException(CArchiveException::badIndex);
        Store(std::move(element));
        if (id + 1 > m_nextId)
            m_nextId = id + 1;
    }
}
