// Strings of the hollows: the stop distance's label and the message of a stop that cannot be placed. The other
// errors of the hollow operation show the kit's own texts of Formcore's table, which keep their ids.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20053, "止める距離:"},
    {22964, "頂点で止める位置を求められませんでした。"},
});

}  // namespace
