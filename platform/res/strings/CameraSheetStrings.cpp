// The camera sheet's tab captions: the gaze point, the eye point, the projection and the factor.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20212, "注視点"},
    {20213, "視点"},
    {20216, "投影"},
    {20225, "倍率"},
});

}  // namespace
