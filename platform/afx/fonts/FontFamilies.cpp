// EnumFontFamilies: the system's mapped faces and the families fontconfig has installed.
#include "FontSource.h"
#include "Gdi.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// Guards the override below. Being local to the function, it exists on first use, even from
// another file's static initialiser.
std::mutex& ListMutex()
{
    static std::mutex mutex;
    return mutex;
}

// No value means that no override is active, while an empty vector is an override that lists
// nothing.
std::optional<std::vector<AfxFontFamily>>& OverriddenFamilies()
{
    static std::optional<std::vector<AfxFontFamily>> families;
    return families;
}

// One entry per family, by its first name, in name order.
std::vector<AfxFontFamily> InstalledFamilies()
{
    // Gathered once per process: later calls return the same list, including an empty one after a
    // failed FcInit, and fonts installed meanwhile do not show up.
    static const std::vector<AfxFontFamily> families = [] {
        std::map<std::string, AfxFontFamily> byName;
        if (!FcInit()) return std::vector<AfxFontFamily>();
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_OUTLINE, FC_LANG, FC_SPACING, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            const FcPattern* font = fonts->fonts[i];
            FcChar8* name = nullptr;
            // The name still belongs to the pattern, so it is copied into a std::string before the
            // font set is destroyed.
            if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name || !*name) continue;
            FcBool outline = FcFalse;
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
            FcLangSet* languages = nullptr;
            const bool japanese = FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
                                  FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
            // Stays proportional when the font declares no spacing.
            int spacing = FC_PROPORTIONAL;
            FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
            const std::string family(reinterpret_cast<const char*>(name));
            // Several styles of a family arrive as separate patterns. They merge into one entry
            // that is outline or Japanese as soon as one style is, while the pitch stays that of
            // the first style met.
            auto [entry, added] = byName.try_emplace(family);
            AfxFontFamily& listed = entry->second;
            if (added) {
                listed = AfxFontFamily{family.c_str(), outline, japanese, spacing == FC_MONO};
            } else {
                listed.trueType = listed.trueType || outline;
                listed.japanese = listed.japanese || japanese;
            }
        }
        if (fonts) FcFontSetDestroy(fonts);
        std::vector<AfxFontFamily> list;
        for (auto& [name, family] : byName) list.push_back(std::move(family));
        return list;
    }();
    return families;
}

struct Listed {
    std::string face;
    // Points into the vector given to ListedFaces, which must outlive the list and not be resized.
    const AfxFontFamily* family;
};

std::vector<Listed> ListedFaces(const std::vector<AfxFontFamily>& installed)
{
    std::vector<Listed> listed;
    auto add = [&listed](const std::string& face, const AfxFontFamily& family) {
        listed.push_back({face, &family});
        // Japanese families get a second entry with "@", the Windows mark for the face used in
        // vertical writing.
        if (family.japanese) listed.push_back({"@" + face, &family});
    };
    // Mapped names come first, and one whose target family is not installed is left out.
    for (const FaceMapping& mapping : FaceMappings()) {
        auto target = std::find_if(installed.begin(), installed.end(),
                                   [&](const AfxFontFamily& family) { return family.name == mapping.family; });
        if (target != installed.end()) add(mapping.faceName, *target);
    }
    for (const AfxFontFamily& family : installed) add(family.name, family);
    return listed;
}

}  // namespace

AfxFontFamilyListOverride::AfxFontFamilyListOverride(std::vector<AfxFontFamily> families)
{
    const std::lock_guard lock(ListMutex());
    // The list replaced is kept for the destructor, so nested overrides must end in the reverse
    // order of their making.
    m_previous = std::exchange(OverriddenFamilies(), std::move(families));
}

AfxFontFamilyListOverride::~AfxFontFamilyListOverride()
{
    const std::lock_guard lock(ListMutex());
    OverriddenFamilies() = std::move(m_previous);
}

int EnumFontFamilies(HDC, const char* family, FONTENUMPROC proc, LPARAM lParam)
{
    if (!proc) return 0;
    // The list is copied under the lock, which is released before the callbacks run. A callback
    // may thus enumerate again or set an override without deadlock, and the entries' pointers stay
    // valid.
    std::vector<AfxFontFamily> installed;
    {
        const std::lock_guard lock(ListMutex());
        installed = OverriddenFamilies() ? *OverriddenFamilies() : InstalledFamilies();
    }
    int result = 0;
    for (const Listed& entry : ListedFaces(installed)) {
        // A null family lists all faces; otherwise the name must match exactly, including a
        // leading "@".
        if (family && entry.face != family) continue;
        LOGFONT logFont{};
        logFont.lfWeight = FW_NORMAL;
        logFont.lfCharSet = entry.family->japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET;
        logFont.lfPitchAndFamily = entry.family->fixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
        WriteFaceName(entry.face, logFont.lfFaceName);
        TEXTMETRIC metrics{};
        metrics.tmWeight = FW_NORMAL;
        metrics.tmCharSet = logFont.lfCharSet;
        // As in GDI, the set bit stands for variable pitch.
        const BYTE pitch = entry.family->fixedPitch ? 0 : TMPF_FIXED_PITCH;
        metrics.tmPitchAndFamily = BYTE(pitch | (entry.family->trueType ? TMPF_TRUETYPE | TMPF_VECTOR : 0));
        result = proc(&logFont, &metrics, entry.family->trueType ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, lParam);
        // A callback returning 0 ends the enumeration. The caller gets the last callback's value,
        // or 0 when no face matched.
        if (result == 0) break;
    }
    return result;
}
