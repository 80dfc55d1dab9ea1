// CLayer: a 3D layer (number, name, visible and locked flags, drawing attribute). CLayerList: the
// document's layers in order, which it owns, with the number of the current layer.
#pragma once

#include "AfxString.h"
#include "Lib/Attribute.h"
#include "Object.h"

#include <memory>
#include <vector>

class CLayer : public CObject {
    DECLARE_SERIAL(CLayer)
public:
    CLayer() = default;
    CLayer(const CLayer& other);
    ~CLayer() override = default;

    void Copy(const CLayer& other);
    void Serialize(CArchive& ar) override;
    // The name as a kernel colour name: its leading characters whose CP932 form (the form stored
    // in files) and UTF-8 form (the form the kit holds) both fit in 15 bytes, zero-terminated; a
    // character is never split.
    void CopyKitColourName(char (&field)[16]) const;

    int number = 0;
    CString name;
    int visible = 1;
    int locked = 0;
    CAttribute attribute;
};

class CLayerList : public CObject {
    DECLARE_SERIAL(CLayerList)
public:
    // A place in the list: 0 past the end, otherwise the index of a layer plus 1.
    using POSITION = int;

    CLayerList() = default;
    ~CLayerList() override = default;

    void DeleteAll() { m_layers.clear(); }
    void Copy(const CLayerList& other);
    // Appends a heap copy of the layer; 1 when it was appended.
    int AddCopy(const CLayer& layer);
    CLayer* FindByNumber(int n) const;
    // The number a new layer gets: one above the largest, 0 for an empty list.
    int NextNumber() const;

    int GetCount() const { return int(m_layers.size()); }
    POSITION GetHeadPosition() const { return m_layers.empty() ? 0 : 1; }
    // The layer at the position; the position moves to the next one.
    CLayer* GetNext(POSITION& position) const;

    // Takes the settings of the first layer with an equal material into layer; when there is
    // none, raises layer's number above every number met and appends a copy. Returns 1.
    int FindOrAddByMaterial(CLayer& layer);

    void Serialize(CArchive& ar) override;

    int current = 0;

private:
    std::vector<std::unique_ptr<CLayer>> m_layers;
};
