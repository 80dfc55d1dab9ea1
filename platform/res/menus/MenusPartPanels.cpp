// The context menus of the part panels' views: the base point pick's (167: the pick ended, the whole model) and the deformation panel's display (176: wire frame or shaded with edges).
// An item without its own text shows its command's name.
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

constexpr AfxMenuEntry Item(UINT id) { return {Kind::item, id, nullptr}; }
constexpr AfxMenuEntry Popup(const char* caption) { return {Kind::popup, 0, caption}; }
constexpr AfxMenuEntry Separator{Kind::separator, 0, nullptr};
constexpr AfxMenuEntry End{Kind::end, 0, nullptr};

constexpr AfxMenuEntry kBasePointPick[] = {
    Popup("基点"), Item(39305), Separator, Item(35013), End};
constexpr AfxMenuEntry kDeformDisplay[] = {Popup("表示"), Item(35030), Item(35070), End};

const AfxMenuResource kBasePointPickMenu{167, kBasePointPick};
const AfxMenuResource kDeformDisplayMenu{176, kDeformDisplay};
const AfxResourceRegistration s_menu167("KORVEN", kBasePointPickMenu);
const AfxResourceRegistration s_menu176("KORVEN", kDeformDisplayMenu);

}  // namespace
