// The library's own string resources: the font names the drawing options start with.
#include "Resources.h"

namespace {

const AfxStringEntry kStrings[] = {
    {1, "ＭＳ 明朝"},
    {2, "@ＭＳ 明朝"},
    {3, "Queloフォント"},
    {4, "@Queloフォント"},
    {5, "ＭＳ ゴシック"},
    {6, "@ＭＳ ゴシック"},
    {7, "明朝"},
};

const AfxStringTableRegistration s_strings("Planora", kStrings);

}  // namespace
