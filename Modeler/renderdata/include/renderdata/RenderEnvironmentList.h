// CRenderEnvironmentList: a 3D document's environments, backgrounds and foregrounds in three id maps: itself
// the map of the environments, with a background map and a foreground map. After Reset it holds one
// environment (-1, the current one) referring to a default background (-1, NONE) and a default foreground
// (-1, NONE). Every element's owner is the list.
//
// Stored form (the document's record 259): "ENVIRONMENTLIST", the backgrounds, the foregrounds and the
// environments, each an int32 count and the entries; unused entries are purged before storing (with a trace
// line of the counts; the planes of a two-planes background that stays are kept, and theirs in turn) and the
// list is cleared before loading. Documents of version 768 and below carry one
// background in an older form instead, and those before 768 as kernel model attributes.
#pragma once

#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "renderdata/RenderPropertyMap.h"

#include <vector>

using CRenderEnvironmentMap = CRenderTypedMap<CRenderEnvironment>;
using CRenderBackgroundMap = CRenderTypedMap<CRenderEnvironment_Background>;
using CRenderForegroundMap = CRenderTypedMap<CRenderEnvironment_Foreground>;

class CRenderEnvironmentList : public CRenderEnvironmentMap {
    DECLARE_SERIAL(CRenderEnvironmentList)
public:
    CRenderEnvironmentList() = default;

    void Serialize(CArchive& ar) override;
    void Reset() override;
    // The backgrounds, the foregrounds, then the environments.
    void Clear() override;
    // The environment with its background and foreground.
    int AddRef(int id) override;
    int Release(int id) override;
    int CreateShaders() override;
    int DestroyShaders() override;
    int RemoveUnused() override;
    CRenderPropertyMapBase* GetBackgroundMap() override { return &m_backgrounds; }
    CRenderPropertyMapBase* GetForegroundMap() override { return &m_foregrounds; }
    CRenderPropertyMapBase* GetEnvironmentMap() override { return this; }

    // The current environment's parts; null when the list holds no environment.
    CRenderEnvironment_Background* GetCurrentBackground() const;
    CRenderEnvironment_Foreground* GetCurrentForeground() const;

    // A background in the older record form becomes the list's current background (-1); the environments
    // and foregrounds stay.
    void ReadLegacyBackground(CArchive& ar);
    // The same from the kernel model's "BK" attributes; 0 when the kit reported an error.
    int ReadLegacyBackgroundAttributes();

private:
    void OwnEntries();
    // The ids of the backgrounds that are planes of a two-planes background in use (or a default one),
    // through planes of planes, each once.
    std::vector<int> PlanesOfUsedBackgrounds() const;
    // The background becomes the only one, as -1.
    void TakeLegacyBackground(CRenderEnvironment_Background& background);

    CRenderBackgroundMap m_backgrounds;
    CRenderForegroundMap m_foregrounds;
};
