// The context menus of the model pane's items: no item (151), the model (152), a work frame (153), a body
// (154), a shell (155), a loop (156), an edge (157), a vertex (158), a guide line (159) and a guide point (160);
// the colour pane's (161), the history pane's (162) and the viewpoint pane's (163); the part panels' views: the
// base point pick's (167: the pick ended, the whole model), the placement panel's value (165: measured in the
// model), the joint loops' pick (166: the loops confirmed, the
// last one taken back, the pick ended, the whole model) and the deformation panel's display (176: wire frame or
// shaded with edges).
// An item without its own text shows its command's name.
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

constexpr AfxMenuEntry Item(UINT id) { return {Kind::item, id, nullptr}; }
constexpr AfxMenuEntry Popup(const char* caption) { return {Kind::popup, 0, caption}; }
constexpr AfxMenuEntry Separator{Kind::separator, 0, nullptr};
constexpr AfxMenuEntry End{Kind::end, 0, nullptr};

// The display options every menu ends with.
#define PANE_OPTIONS                                                                                             \
    Item(36930), Item(36932), Item(36935), Item(36931), Separator, Item(36944), Item(36945), Separator, Item(36946)

constexpr AfxMenuEntry kNoItem[] = {Popup("ツリー"), PANE_OPTIONS, End};
constexpr AfxMenuEntry kModel[] = {
    Popup("モデル"), Item(36902), Separator, Item(36933), Item(36934), Separator, Item(36919), Separator,
    PANE_OPTIONS, End};
constexpr AfxMenuEntry kFrame[] = {
    Popup("作業平面"), Item(36900), Item(36901), Item(36902), Separator, Item(36903), Item(36904), Separator,
    Item(36936), Item(36937), Item(36938), Item(36939), Separator, Item(36919), Separator, PANE_OPTIONS, End};
constexpr AfxMenuEntry kBody[] = {
    Popup("グループ"), Item(36900), Item(36901), Item(36902), Separator, Item(36903), Item(36904), Item(36905),
    Item(36907), Separator, Item(36933), Item(36934), Item(36910), Item(36947), Separator, Item(36919), Separator,
    PANE_OPTIONS, End};
constexpr AfxMenuEntry kShell[] = {
    Popup("シェル"), Item(36901), Item(36902), Separator, Item(36903), Item(36904), Item(36905), Item(36907),
    Separator, Item(36933), Item(36934), Item(36910), Item(36947), Separator, Item(36919), Separator, PANE_OPTIONS,
    End};
constexpr AfxMenuEntry kTopology[] = {
    Popup("位相"), Item(36901), Item(36902), Separator, Item(36903), Item(36904), Item(36905), Item(36907),
    Item(36910), Separator, Item(36919), Separator, PANE_OPTIONS, End};
constexpr AfxMenuEntry kGuide[] = {
    Popup("補助"), Item(36901), Item(36902), Separator, Item(36903), Item(36904), Item(36910), Separator,
    Item(36919), Separator, PANE_OPTIONS, End};

#undef PANE_OPTIONS

constexpr AfxMenuEntry kLayer[] = {Popup("色"), Item(36920), Item(36922), End};
constexpr AfxMenuEntry kHistory[] = {Popup("履歴"), Item(36950), Item(36951), End};
constexpr AfxMenuEntry kViewpoint[] = {Popup("視点"), Item(37200), Item(37201), Item(37202), End};
constexpr AfxMenuEntry kBasePointPick[] = {Popup("基点"), Item(39305), Separator, Item(35013), End};
constexpr AfxMenuEntry kMeasureValue[] = {Popup("計測"), Item(31103), End};
constexpr AfxMenuEntry kLoopPick[] = {Popup("目地"), Item(39300), Item(39303), Separator, Item(39305), Separator,
                                      Item(35013), End};
constexpr AfxMenuEntry kDeformDisplay[] = {Popup("表示"), Item(35030), Item(35070), End};

const AfxMenuResource kMenus[] = {
    {151, kNoItem}, {152, kModel}, {153, kFrame}, {154, kBody}, {155, kShell},
    {156, kTopology}, {157, kTopology}, {158, kTopology}, {159, kGuide}, {160, kGuide}, {163, kViewpoint}, {162, kHistory}, {161, kLayer},
    {167, kBasePointPick}, {176, kDeformDisplay}, {166, kLoopPick}, {165, kMeasureValue},
};
const AfxResourceRegistration s_menu151("KORVEN", kMenus[0]);
const AfxResourceRegistration s_menu152("KORVEN", kMenus[1]);
const AfxResourceRegistration s_menu153("KORVEN", kMenus[2]);
const AfxResourceRegistration s_menu154("KORVEN", kMenus[3]);
const AfxResourceRegistration s_menu155("KORVEN", kMenus[4]);
const AfxResourceRegistration s_menu156("KORVEN", kMenus[5]);
const AfxResourceRegistration s_menu157("KORVEN", kMenus[6]);
const AfxResourceRegistration s_menu158("KORVEN", kMenus[7]);
const AfxResourceRegistration s_menu159("KORVEN", kMenus[8]);
const AfxResourceRegistration s_menu160("KORVEN", kMenus[9]);
const AfxResourceRegistration s_menu163("KORVEN", kMenus[10]);
const AfxResourceRegistration s_menu162("KORVEN", kMenus[11]);
const AfxResourceRegistration s_menu161("KORVEN", kMenus[12]);
const AfxResourceRegistration s_menu167("KORVEN", kMenus[13]);
const AfxResourceRegistration s_menu176("KORVEN", kMenus[14]);
const AfxResourceRegistration s_menu166("KORVEN", kMenus[15]);
const AfxResourceRegistration s_menu165("KORVEN", kMenus[16]);

}  // namespace
