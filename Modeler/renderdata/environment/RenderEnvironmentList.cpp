/*
 * Keeps the render environments along with two further lists, the backgrounds and foregrounds that
 * serve as their parts. Clearing, shader handling, clean-up and archiving go through all three
 * lists, while AddRef and Release count an environment together with its parts. The code that
 * fills the lists ends with OwnEntries, which sets this object as owner of all three.
 */
#include "renderdata/RenderEnvironmentList.h"

#include "Archive.h"
#include "Registry.h"

#include <algorithm>
#include <cstdio>
#include <vector>

IMPLEMENT_SERIAL(CRenderEnvironmentList, CRenderPropertyMapBase, 0)

void CRenderEnvironmentList::OwnEntries()
{
    m_backgrounds.SetOwner(this);
    m_foregrounds.SetOwner(this);
    SetOwner(this);
}

void CRenderEnvironmentList::Reset()
{
    CRenderPropertyMapBase::Reset();
    m_backgrounds.Reset();
    m_foregrounds.Reset();
    CRenderEnvironment environment(this);
    Add(environment, 0);
    CRenderEnvironment_Background background;
    m_backgrounds.Add(background, 0);
    CRenderEnvironment_Foreground foreground;
    m_foregrounds.Add(foreground, 0);
    OwnEntries();
}

void CRenderEnvironmentList::Clear()
{
    m_backgrounds.RemoveAll();
    m_foregrounds.RemoveAll();
    RemoveAll();
}

int CRenderEnvironmentList::AddRef(int id)
{
    CRenderEnvironment* environment = FindTyped(id);
    if (!environment)
        return 0;
    CRenderPropertyMapBase::AddRef(id);
    environment->AddRefParts();
    return 1;
}

// The parts are released first, while the environment found by the lookup is still counted; its
// pointer is not used after the base call. An unknown id changes no count and gives 0.
int CRenderEnvironmentList::Release(int id)
{
    CRenderEnvironment* environment = FindTyped(id);
    if (!environment)
        return 0;
    environment->ReleaseParts();
    CRenderPropertyMapBase::Release(id);
    return 1;
}

int CRenderEnvironmentList::CreateShaders()
{
    m_backgrounds.CreateShaders();
    m_foregrounds.CreateShaders();
    CRenderPropertyMapBase::CreateShaders();
    return 1;
}

int CRenderEnvironmentList::DestroyShaders()
{
    CRenderPropertyMapBase::DestroyShaders();
    m_backgrounds.DestroyShaders();
    m_foregrounds.DestroyShaders();
    return 1;
}

// Finds backgrounds needed only as planes of others that stay. If used background 3 has planes 5
// and 6, and 5 has planes 7 and 3, the result is 5, 6 and 7.
std::vector<int> CRenderEnvironmentList::PlanesOfUsedBackgrounds() const
{
    std::vector<const CRenderEnvironment_Background*> kept;
    m_backgrounds.ForEach([&](CRenderProperty* property) {
        if (property->id < 0 || property->useCount > 0)
            kept.push_back(static_cast<const CRenderEnvironment_Background*>(property));
    });
    std::vector<int> planes;
    // The vector grows during the loop, so planes of planes are followed too; an index stays valid
    // when push_back reallocates, an iterator would not.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]->type != CRenderEnvironment_Background::kTwoPlanes)
            continue;
        for (const int id : {kept[i]->frontId, kept[i]->backId}) {
            const CRenderEnvironment_Background* plane = m_backgrounds.FindTyped(id);
            // Skipping entries already kept avoids duplicates and ends the loop when planes refer
            // to each other.
            if (!plane || plane->id != id || std::find(kept.begin(), kept.end(), plane) != kept.end())
                continue;
            kept.push_back(plane);
            planes.push_back(id);
        }
    }
    return planes;
}

int CRenderEnvironmentList::RemoveUnused()
{
    // The planes of a two-planes background that stays are counted while the others go.
    const std::vector<int> planes = PlanesOfUsedBackgrounds();
    for (const int id : planes)
        m_backgrounds.AddRef(id);
    m_backgrounds.RemoveUnused();
    // Takes back the temporary counts, so the next clean-up again judges by real use.
    for (const int id : planes)
        m_backgrounds.Release(id);
    m_foregrounds.RemoveUnused();
    CRenderPropertyMapBase::RemoveUnused();
    char text[64];
    // Three numbers of at most 11 characters need 45 bytes with the text and terminator, so the
    // line fits.
    std::snprintf(text, sizeof text, "E %3d: B %3d F %3d \n", GetCount(), m_backgrounds.GetCount(), m_foregrounds.GetCount());
    TraceLog("Modeler\\LwRender\\RenderEnvironmentList", 111, text);
    return 1;
}

CRenderEnvironment_Background* CRenderEnvironmentList::GetCurrentBackground() const
{
    const CRenderEnvironment* current = FindTyped(-1);
    return current ? current->GetBackground() : nullptr;
}

CRenderEnvironment_Foreground* CRenderEnvironmentList::GetCurrentForeground() const
{
    const CRenderEnvironment* current = FindTyped(-1);
    return current ? current->GetForeground() : nullptr;
}

void CRenderEnvironmentList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Saving also drops unused entries from the list in memory.
        RemoveUnused();
        ar << "ENVIRONMENTLIST";
    } else {
        Clear();
        CString tag;
        ar >> tag;
    }
    // Both directions share this order, parts before environments, so it is part of the archive
    // format.
    m_backgrounds.Serialize(ar);
    m_foregrounds.Serialize(ar);
    CRenderPropertyMapBase::Serialize(ar);
    OwnEntries();
}

// Replaces all backgrounds with the given one; foregrounds and environments stay as they are.
void CRenderEnvironmentList::TakeLegacyBackground(CRenderEnvironment_Background& background)
{
    m_backgrounds.RemoveAll();
    m_backgrounds.Add(background, 0);
    OwnEntries();
}

void CRenderEnvironmentList::ReadLegacyBackground(CArchive& ar)
{
    CRenderEnvironment_Background background;
    background.ReadLegacyArchive(ar);
    TakeLegacyBackground(background);
}

int CRenderEnvironmentList::ReadLegacyBackgroundAttributes()
{
    CRenderEnvironment_Background background;
    const int result = background.ReadLegacyAttributes();
    TakeLegacyBackground(background);
    return result;
}
