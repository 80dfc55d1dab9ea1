/*
 * Keeps the program's render and movie options and moves them between memory and the registry. One
 * visitor walks the whole option list, and a reader or a writer passed to it decides the
 * direction, so both use the same sections and keys.
 */
#include "LwRender/RenderOptions.h"

#include "Registry.h"

CRenderOptions g_renderOptions;

namespace {

constexpr const char* kViewSection = "View\\LwRender";
constexpr const char* kMovieSection = "Interface\\QuickTimeVR";

// Visits every option with its section and key, reading or writing it through the registry.
template <typename Visitor> void VisitOptions(CRenderOptions& o, Visitor&& visit)
{
    // An option added here is both loaded and saved. Its type, int or double, picks the registry
    // call.
    visit(kViewSection, "Use software render", o.useSoftwareRender);
    visit(kMovieSection, "Pan min", o.panMin);
    visit(kMovieSection, "Pan max", o.panMax);
    visit(kMovieSection, "Pan Initial", o.panInitial);
    visit(kMovieSection, "Pan Frames", o.panFrames);
    visit(kMovieSection, "Tilt min", o.tiltMin);
    visit(kMovieSection, "Tilt max", o.tiltMax);
    visit(kMovieSection, "Tilt Initial", o.tiltInitial);
    visit(kMovieSection, "Tilt Frames", o.tiltFrames);
}

// Takes each option by reference, so the value read lands in the options object itself.
struct Reader {
    CRegistry& registry;
    void operator()(const char* section, const char* key, int& value) { registry.ReadInt(section, key, &value); }
    void operator()(const char* section, const char* key, double& value) { registry.ReadDouble(section, key, &value); }
};

struct Writer {
    CRegistry& registry;
    void operator()(const char* section, const char* key, int value) { registry.WriteInt(section, key, value); }
    void operator()(const char* section, const char* key, double value) { registry.WriteDouble(section, key, value); }
};

}  // namespace

// Belongs before InitializeLightWorks, which looks at useSoftwareRender once, at start-up.
void LoadRenderOptions()
{
    CRegistry registry;
    VisitOptions(g_renderOptions, Reader {registry});
}

void SaveRenderOptions()
{
    CRegistry registry;
    VisitOptions(g_renderOptions, Writer {registry});
}
