// CRenderPropertyMapBase: the id-keyed map in which a 3D document keeps render properties. It owns clones of
// what is added, and equal properties share one entry: adding a property equal to one held returns the id
// held. Ids: -2 none, -1 the default entry a map receives first after Reset, 0 and up handed out by Add.
// A lookup of an id 0 or up that the map does not hold finds the default entry, so a reference to a purged
// property renders with the defaults instead of failing; a negative id not held finds nothing.
//
// Use counts: the references of the document (elements, materials, environments) are counted with AddRef
// and Release; RemoveUnused drops the entries 0 and up that nothing counts on.
//
// Stored form: int32 count, then every entry's own form in id order; loading keeps the ids read.
// CRenderTypedMap<Kind> is the map whose loading makes elements of that kind.
#pragma once

#include "Object.h"
#include "renderdata/RenderProperty.h"

#include <map>
#include <memory>

class CArchive;

class CRenderPropertyMapBase : public CObject {
    DECLARE_SERIAL(CRenderPropertyMapBase)
public:
    CRenderPropertyMapBase() = default;
    ~CRenderPropertyMapBase() override = default;
    CRenderPropertyMapBase(const CRenderPropertyMapBase&) = delete;
    CRenderPropertyMapBase& operator=(const CRenderPropertyMapBase&) = delete;

    void Serialize(CArchive& ar) override;

    // Empty, next id -1.
    virtual void Reset();
    virtual void Clear();
    // Stores a clone (the caller keeps its argument) and returns its id; with alwaysNew 0 an equal entry
    // held is shared instead and its id written into the argument.
    virtual int Add(CRenderProperty& property, int alwaysNew = 0);
    // Stores a clone under id, replacing what was there; the argument takes the id; next id passes it.
    virtual int SetAt(int id, CRenderProperty& property);
    // 1 when the entry of exactly that id was deleted, else 0.
    virtual int Remove(int id);
    // Every entry deleted, next id -1; 1.
    virtual int RemoveAll();
    virtual CRenderProperty* Find(int id) const;
    // A negative id counts nothing and answers 1; an id nothing is found for answers 0. A count never
    // goes below 0.
    virtual int AddRef(int id);
    virtual int Release(int id);
    virtual int CreateShaders();
    virtual int DestroyShaders();
    // Deletes the entries 0 and up whose use count is 0; 1.
    virtual int RemoveUnused();
    virtual int GetCount() const;
    virtual void SetOwner(CRenderPropertyMapBase* list);
    // The typed maps of a document list; the base has none.
    virtual CRenderPropertyMapBase* GetMaterialMap();
    virtual CRenderPropertyMapBase* GetColorMap();
    virtual CRenderPropertyMapBase* GetBumpMap();
    virtual CRenderPropertyMapBase* GetReflectanceMap();
    virtual CRenderPropertyMapBase* GetTransparencyMap();
    virtual CRenderPropertyMapBase* GetTextureSpaceMap();
    virtual CRenderPropertyMapBase* GetDecalMap();
    virtual CRenderPropertyMapBase* GetBackgroundMap();
    virtual CRenderPropertyMapBase* GetForegroundMap();
    virtual CRenderPropertyMapBase* GetEnvironmentMap();

    int GetNextId() const { return m_nextId; }
    // Every entry in id order.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& entry : m_entries)
            visit(entry.second.get());
    }

protected:
    // A new, empty element of the map's kind, for loading.
    virtual CRenderProperty* NewElement() const;

private:
    void Store(std::unique_ptr<CRenderProperty> property);

    std::map<int, std::unique_ptr<CRenderProperty>> m_entries;
    int m_nextId = -1;
};

template <class Kind>
class CRenderTypedMap : public CRenderPropertyMapBase {
public:
    // The entry Find gives, when it is of the map's kind.
    Kind* FindTyped(int id) const { return dynamic_cast<Kind*>(Find(id)); }

protected:
    CRenderProperty* NewElement() const override { return new Kind; }
};

// The owner's typed map and the entry of that id in it; null when the owner, the map or the entry is missing.
template <class Kind>
Kind* FindInOwner(CRenderPropertyMapBase* owner, CRenderPropertyMapBase* (CRenderPropertyMapBase::*map)(), int id)
{
    CRenderPropertyMapBase* held = owner ? (owner->*map)() : nullptr;
    return held ? dynamic_cast<Kind*>(held->Find(id)) : nullptr;
}
