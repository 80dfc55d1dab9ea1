// The option sheets' texts: the camera sheet's tab captions (the gaze point, the eye point, the projection and the
// factor), the search mode sheet's Apply button and its 2D and 3D tabs.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20212, "注視点"},
    {20213, "視点"},
    {20216, "投影"},
    {20225, "倍率"},
    {20209, "適用"},
    {20223, "2D"},
    {20224, "3D"},
});

}  // namespace
