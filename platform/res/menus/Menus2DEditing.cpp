// The general edit command's popup (182): group, ungroup, end.
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

// The popup entry opens the list and the last entry closes it, so new items go between the two.
constexpr AfxMenuEntry kEditObjectPopup[] = {
    {Kind::popup, 0, "汎用編集"},
    {Kind::item, 50020, "グループ化"},
    {Kind::item, 50021, "グループ解除"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 50001, "終了"},
    {Kind::end, 0, nullptr},
};

const AfxMenuResource kEditObjectMenu = {182, kEditObjectPopup};
// Declared after its record and entries.
const AfxResourceRegistration s_editObjectMenu("KORVEN", kEditObjectMenu);

}  // namespace
