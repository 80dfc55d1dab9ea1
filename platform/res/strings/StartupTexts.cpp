// The kernel command texts the program sends at start-up, ids 20450 to 20485. The program needs no
// kernel setting at start-up yet: each text is empty, which the interpreter runs as "nothing" and
// which changes no model. Ids 20472 and 20476 to 20480 are not sent and hold no text.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_startupTexts("KORVEN", {
    {20450, ""}, {20451, ""}, {20452, ""}, {20453, ""}, {20454, ""}, {20455, ""},
    {20456, ""}, {20457, ""}, {20458, ""}, {20459, ""}, {20460, ""}, {20461, ""},
    {20462, ""}, {20463, ""}, {20464, ""}, {20465, ""}, {20466, ""}, {20467, ""},
    {20468, ""}, {20469, ""}, {20470, ""}, {20471, ""}, {20473, ""}, {20474, ""},
    {20475, ""}, {20481, ""}, {20482, ""}, {20483, ""}, {20484, ""}, {20485, ""},
});

}  // namespace
