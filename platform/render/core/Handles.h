// Handle values and the tables that hold the kit's objects by handle. A handle carries its kind, the
// run of the kit that made it (a run ends with LiSystemTerminate) and a serial number never used twice
// in a run, so a dead handle, or one of another kind, finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace lw {

enum class HandleKind : uint8_t { View = 1, Primitive, PrimRef, Shader, ShaderList, Material, Driver, File };

struct HandleParts {
    HandleKind kind {};
    uint32_t run = 0;
    uint32_t serial = 0;
};

inline void* EncodeHandle(HandleKind kind, uint32_t run, uint32_t serial)
{
    const uint64_t value = uint64_t(kind) << 56 | uint64_t(run & 0xFFFFFF) << 32 | serial;
    return reinterpret_cast<void*>(uintptr_t(value));
}

inline HandleParts DecodeHandle(const void* handle)
{
    const uint64_t value = uint64_t(reinterpret_cast<uintptr_t>(handle));
    return {HandleKind(value >> 56), uint32_t(value >> 32) & 0xFFFFFF, uint32_t(value)};
}

// The live objects of one kind, keyed by serial.
template <class Object, HandleKind Kind, class Handle>
class HandleTable {
public:
    explicit HandleTable(const uint32_t& run) : m_run(run) {}

    Handle Add(std::shared_ptr<Object> object)
    {
        const uint32_t serial = ++m_lastSerial;
        m_objects.emplace(serial, std::move(object));
        return static_cast<Handle>(EncodeHandle(Kind, m_run, serial));
    }
    // The object a live handle of this kind stands for, or null.
    Object* Find(Handle handle) const
    {
        const auto it = Locate(handle);
        return it == m_objects.end() ? nullptr : it->second.get();
    }
    std::shared_ptr<Object> Shared(Handle handle) const
    {
        const auto it = Locate(handle);
        return it == m_objects.end() ? nullptr : it->second;
    }
    // Takes the object out of the table; null when the handle is not live.
    std::shared_ptr<Object> Remove(Handle handle)
    {
        const auto it = Locate(handle);
        if (it == m_objects.end())
            return nullptr;
        std::shared_ptr<Object> object = std::move(it->second);
        m_objects.erase(it);
        return object;
    }
    size_t Size() const { return m_objects.size(); }
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [serial, object] : m_objects)
            visit(static_cast<Handle>(EncodeHandle(Kind, m_run, serial)), *object);
    }
    // Forgets every object; serials start again (the run has changed).
    void Clear()
    {
        m_objects.clear();
        m_lastSerial = 0;
    }

private:
    using Map = std::unordered_map<uint32_t, std::shared_ptr<Object>>;
    typename Map::const_iterator Locate(Handle handle) const
    {
        const HandleParts parts = DecodeHandle(handle);
        if (!handle || parts.kind != Kind || parts.run != (m_run & 0xFFFFFF))
            return m_objects.end();
        return m_objects.find(parts.serial);
    }
    typename Map::iterator Locate(Handle handle)
    {
        const HandleParts parts = DecodeHandle(handle);
        if (!handle || parts.kind != Kind || parts.run != (m_run & 0xFFFFFF))
            return m_objects.end();
        return m_objects.find(parts.serial);
    }

    const uint32_t& m_run;
    Map m_objects;
    uint32_t m_lastSerial = 0;
};

}  // namespace lw
