// A render material list as the model mirror sees it, for the mirror's tests: the handles given per id and
// a count of the references held on each id.
#pragma once

#include "Lib/DisplayTables.h"

#include <map>

class CountedMaterials : public CRenderMaterialReferences {
public:
    int AddRef(int id) override
    {
        ++references[id];
        return 1;
    }
    int Release(int id) override
    {
        --references[id];
        return 1;
    }
    LtMaterial GetMaterialHandle(int id) const override
    {
        const auto found = handles.find(id);
        return found == handles.end() ? nullptr : found->second.first;
    }
    LtShader GetTextureSpaceShader(int id) const override
    {
        const auto found = handles.find(id);
        return found == handles.end() ? nullptr : found->second.second;
    }
    int Count(int id) const
    {
        const auto found = references.find(id);
        return found == references.end() ? 0 : found->second;
    }

    std::map<int, std::pair<LtMaterial, LtShader>> handles;
    std::map<int, int> references;
};
