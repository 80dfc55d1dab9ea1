#include "Lib/Layer.h"

#include <algorithm>

#include "Archive.h"
#include "Cp932.h"

#include <cstring>

IMPLEMENT_SERIAL(CLayer, CObject, 0)
IMPLEMENT_SERIAL(CLayerList, CObject, 0)

CLayer::CLayer(const CLayer& other) : CObject()
{
    Copy(other);
}

void CLayer::Copy(const CLayer& other)
{
    number = other.number;
    name = other.name;
    visible = other.visible;
    locked = other.locked;
    attribute.Copy(other.attribute);
}

void CLayer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << number << name << visible << locked;
    } else {
        ar >> number >> name >> visible >> locked;
    }
    attribute.Serialize(ar);
}

void CLayerList::Copy(const CLayerList& other)
{
    DeleteAll();
    current = other.current;
    for (const auto& layer : other.m_layers)
        AddCopy(*layer);
}

int CLayerList::AddCopy(const CLayer& layer)
{
    m_layers.push_back(std::make_unique<CLayer>(layer));
    return 1;
}

int CLayerList::NextNumber() const
{
    int largest = -1;
    for (const auto& layer : m_layers) largest = std::max(largest, layer->number);
    return largest + 1;
}

CLayer* CLayerList::FindByNumber(int n) const
{
    for (const auto& layer : m_layers) {
        if (layer->number == n)
            return layer.get();
    }
    return nullptr;
}

CLayer* CLayerList::GetNext(POSITION& position) const
{
    CLayer* layer = m_layers[std::size_t(position - 1)].get();
    position = position < GetCount() ? position + 1 : 0;
    return layer;
}

int CLayerList::FindOrAddByMaterial(CLayer& layer)
{
    for (const auto& existing : m_layers) {
        if (existing->attribute.material.IsEqual(layer.attribute.material)) {
            layer.Copy(*existing);
            return 1;
        }
        if (existing->number >= layer.number)
            layer.number = existing->number + 1;
    }
    return AddCopy(layer);
}

void CLayerList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << GetCount() << current;
        for (const auto& layer : m_layers)
            layer->Serialize(ar);
        return;
    }
    DeleteAll();
    int count = 0;
    ar >> count >> current;
    for (int i = 0; i < count; ++i) {
        CLayer layer;
        layer.Serialize(ar);
        AddCopy(layer);
    }
}

void CLayer::CopyKitColourName(char (&field)[16]) const
{
    constexpr std::size_t kNameBytes = sizeof field - 1;
    CString cut = Cp932Truncate(name, int(kNameBytes));
    while (cut.size() > kNameBytes) {
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
        if (!cut.empty()) cut.pop_back();
    }
    std::memset(field, 0, sizeof field);
    std::memcpy(field, cut.data(), cut.size());
}
