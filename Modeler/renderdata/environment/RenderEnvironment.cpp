/*
 * Joins one background and one foreground into a render environment, holding them only as ids into
 * the maps of the owner. The getters look the ids up on every call, so a part can be missing at
 * any time and the code here tests for null. The set, replace and add methods hand a part to the
 * map and keep the id it answers, or -1 when there is no owner or map. In the catalogue the
 * environment's item file names two companion files, one for each part, which are written, read
 * and deleted along with it.
 */
#include "renderdata/RenderEnvironment.h"

#include "Archive.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "renderdata/RenderPropertyMap.h"

IMPLEMENT_SERIAL(CRenderEnvironment, CRenderProperty, 0)

CRenderEnvironment::CRenderEnvironment(const CRenderEnvironment& other)
    : CRenderProperty(other), page(other.page), backgroundId(other.backgroundId), foregroundId(other.foregroundId)
{
}

// The ids are copied and not the parts, so a clone names the same map entries as the original. The
// caller owns the new object.
CRenderProperty* CRenderEnvironment::Clone() const { return new CRenderEnvironment(*this); }

void CRenderEnvironment::Serialize(CArchive& ar)
{
    // Both branches must keep the same order, with the page before the base class data and the ids
    // after it; otherwise stored archives are misread. Only ids are stored, so they have a meaning
    // only together with the maps they came from.
    if (ar.IsStoring()) {
        ar << page;
        CRenderProperty::Serialize(ar);
        ar << backgroundId << foregroundId;
    } else {
        ar >> page;
        CRenderProperty::Serialize(ar);
        ar >> backgroundId >> foregroundId;
    }
}

int CRenderEnvironment::IsSame(const CRenderProperty& property) const
{
    // An object of another class gives a null pointer and so 0. The ids are compared and not the
    // contents: two equal backgrounds under different ids make the environments differ.
    const auto* other = dynamic_cast<const CRenderEnvironment*>(&property);
    return other && page == other->page && backgroundId == other->backgroundId && foregroundId == other->foregroundId;
}

void CRenderEnvironment::Reset()
{
    // The ids are dropped without giving up references. ReleaseParts works with the current ids,
    // so it has to run before this where references were taken.
    CRenderProperty::Reset();
    page = 0;
    backgroundId = -1;
    foregroundId = -1;
}

CRenderEnvironment_Background* CRenderEnvironment::GetBackground() const
{
    return FindInOwner<CRenderEnvironment_Background>(owner, &CRenderPropertyMapBase::GetBackgroundMap, backgroundId);
}

CRenderEnvironment_Foreground* CRenderEnvironment::GetForeground() const
{
    return FindInOwner<CRenderEnvironment_Foreground>(owner, &CRenderPropertyMapBase::GetForegroundMap, foregroundId);
}

LtShader CRenderEnvironment::GetBackgroundShader() const
{
    // Nothing is created here, so CreateShader has to run first for a handle to exist.
    const CRenderEnvironment_Background* background = GetBackground();
    return background ? background->GetOuterShader() : nullptr;
}

LtShader CRenderEnvironment::GetForegroundShader() const
{
    const CRenderEnvironment_Foreground* foreground = GetForeground();
    return foreground ? foreground->shader : nullptr;
}

void CRenderEnvironment::CreateShader()
{
    // Safe to repeat for the background, which returns at once when its shader exists.
    if (CRenderEnvironment_Background* background = GetBackground())
        background->CreateShader();
    if (CRenderEnvironment_Foreground* foreground = GetForeground())
        foreground->CreateShader();
}

void CRenderEnvironment::SetCurrentBackground(CRenderEnvironment_Background& background)
{
    CRenderPropertyMapBase* map = owner ? owner->GetBackgroundMap() : nullptr;
    // The id kept is the one the map answers, not the -1 passed in. The owner is passed on after
    // the insertion; a two-planes background needs its own owner to find its planes.
    backgroundId = map ? map->SetAt(-1, background) : -1;
    if (map)
        map->SetOwner(owner);
}

void CRenderEnvironment::SetCurrentForeground(CRenderEnvironment_Foreground& foreground)
{
    CRenderPropertyMapBase* map = owner ? owner->GetForegroundMap() : nullptr;
    foregroundId = map ? map->SetAt(-1, foreground) : -1;
    if (map)
        map->SetOwner(owner);
}

void CRenderEnvironment::ReplaceBackground(CRenderEnvironment_Background& background)
{
    const CRenderEnvironment_Background* current = GetBackground();
    // An equal background keeps its present id. As IsSame compares ids, this also keeps the
    // environment equal to its clones.
    if (!current || current->IsDifferent(background))
        SetCurrentBackground(background);
}

void CRenderEnvironment::ReplaceForeground(CRenderEnvironment_Foreground& foreground)
{
    const CRenderEnvironment_Foreground* current = GetForeground();
    if (!current || current->IsDifferent(foreground))
        SetCurrentForeground(foreground);
}

void CRenderEnvironment::AddBackground(CRenderEnvironment_Background& background)
{
    CRenderPropertyMapBase* map = owner ? owner->GetBackgroundMap() : nullptr;
    // Differs from SetCurrentBackground in the map call alone.
    backgroundId = map ? map->Add(background, 0) : -1;
    if (map)
        map->SetOwner(owner);
}

void CRenderEnvironment::AddForeground(CRenderEnvironment_Foreground& foreground)
{
    CRenderPropertyMapBase* map = owner ? owner->GetForegroundMap() : nullptr;
    foregroundId = map ? map->Add(foreground, 0) : -1;
    if (map)
        map->SetOwner(owner);
}

int CRenderEnvironment::AddRefParts()
{
    // An owner is expected to have both maps, and an id of -1 is passed on as well. Each call
    // needs a ReleaseParts with the same ids; a change of id in between would release another
    // entry.
    if (owner) {
        owner->GetBackgroundMap()->AddRef(backgroundId);
        owner->GetForegroundMap()->AddRef(foregroundId);
    }
    return 1;
}

int CRenderEnvironment::ReleaseParts()
{
    if (owner) {
        owner->GetBackgroundMap()->Release(backgroundId);
        owner->GetForegroundMap()->Release(foregroundId);
    }
    return 1;
}

// ---- Catalogue items ----------------------------------------------------------------------------------------------

int CRenderEnvironment::SaveItemFile(const CString& path)
{
    // The folders must exist before the companion items are written into them.
    MakeKindFolders({kCatalogBackground, kCatalogForeground});
    return WriteItemFile(path, [&](CItemFileWriter& file) {
        file.Text("name", name);
        // Empty parts stand in for missing ones, so both keys are written in either case. A
        // default background is of type kNone and gets an item of its own.
        CRenderEnvironment_Background noBackground;
        CRenderEnvironment_Foreground noForeground;
        CRenderEnvironment_Background* background = GetBackground();
        CRenderEnvironment_Foreground* foreground = GetForeground();
        // The value is a place relative to the kind's folder: a plain background of an environment
        // named A gives "単一色" joined with "A", or an empty text when the item could not be
        // written.
        file.Text("environment-background", (background ? background : &noBackground)
                                                ->WriteCompanionItem(CatalogKindFolder(kCatalogBackground), name));
        file.Text("environment-foreground", (foreground ? foreground : &noForeground)
                                                ->WriteCompanionItem(CatalogKindFolder(kCatalogForeground), name));
    });
}

int CRenderEnvironment::LoadItemFile(const CString& path)
{
    return ReadItemFile(path, *this, [&](const CString& key, const CString& value) {
        if (key == "environment-background") {
            CRenderEnvironment_Background background;
            // The result is not looked at: a companion that cannot be read still becomes the
            // current part, with whatever was read over the defaults. The object is local, so the
            // map has to keep a copy of its own.
            background.LoadItemFile(JoinPath(CatalogKindFolder(kCatalogBackground), StoredPath(value)));
            SetCurrentBackground(background);
        } else if (key == "environment-foreground") {
            CRenderEnvironment_Foreground foreground;
            foreground.LoadItemFile(JoinPath(CatalogKindFolder(kCatalogForeground), StoredPath(value)));
            SetCurrentForeground(foreground);
        }
    });
}

int CRenderEnvironment::DeleteCatalogFiles()
{
    CRenderProperty::DeleteCatalogFiles();
    int result = 1;
    const CRenderEnvironment_Background* background = GetBackground();
    // The item of type kNone is shared by all environments without a background and must stay. The
    // files are found through the current name, so a rename has to wait until after this call.
    if (background && background->type != CRenderEnvironment_Background::kNone) {
        CRenderEnvironment_Background copy(*background);
        // DeleteItemFile is not const, hence the copy. A result of 0 is kept by the &= but does
        // not stop the foreground's deletion.
        result &= copy.DeleteItemFile(CatalogKindFolder(kCatalogBackground), name);
    }
    const CRenderEnvironment_Foreground* foreground = GetForeground();
    if (foreground && foreground->type != CRenderEnvironment_Foreground::kNone) {
        CRenderEnvironment_Foreground copy(*foreground);
        result &= copy.DeleteItemFile(CatalogKindFolder(kCatalogForeground), name);
    }
    return result;
}
