// Libraries standing in for plug-ins in the manager's tests; the definition chooses which.
#include "MenuCaptions.h"
#include "Resources.h"

#include <string>

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
using Kind = AfxMenuEntryKind;
}

#ifdef TEST_EST
namespace {
// A command whose name no string table holds when the library is loaded (the tests register it later).
constexpr UINT kLateNamedCommand = 37399;
constexpr AfxMenuEntry kMenu[] = {
    {Kind::popup, 0, KV_CAPTION_ESTIMATE},
    {Kind::item, 37304, "部材表"},
    {Kind::item, 37305, "部材表の編集"},
    {Kind::item, kLateNamedCommand, nullptr},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kResource = {146, kMenu};
const AfxResourceRegistration s_menu("QpEST", kResource);
}  // namespace
#endif

#ifdef TEST_RENDER_OFF
namespace {
constexpr AfxMenuEntry kMenu[] = {
    {Kind::popup, 0, KV_CAPTION_RENDER_SIZE},
    {Kind::item, 30059, nullptr},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kResource = {140, kMenu};
const AfxResourceRegistration s_menu("QpRENDER", kResource);
int s_terminated = 0;
}  // namespace
TEST_EXPORT int QpRENDER_Initialize()
{
    return 0;
}
TEST_EXPORT void QpRENDER_Terminate()
{
    ++s_terminated;
}
TEST_EXPORT int Test_Terminated()
{
    return s_terminated;
}
#endif

#ifdef TEST_CONSOLE
namespace {
constexpr AfxMenuEntry kMenu[] = {
    {Kind::popup, 0, KV_CAPTION_CONSOLE},
    {Kind::item, 122, "コンソール"},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kResource = {144, kMenu};
const AfxResourceRegistration s_menu("QpCONSOLE", kResource);
std::string s_history;
}  // namespace
TEST_EXPORT void QpCONSOLE_AddHistory(const char* text)
{
    s_history += text;
    s_history += '\n';
}
TEST_EXPORT void QpCONSOLE_GetExecMessage(unsigned* id)
{
    *id = 0xC123;
}
TEST_EXPORT const char* Test_History()
{
    return s_history.c_str();
}
#endif

#ifdef TEST_IGES_SIZED
// A read record of a foreign size and a write record filled in.
TEST_EXPORT void QpIGES_GetParams(int* read, int* write)
{
    if (read) {
        read[0] = 60;
        read[1] = 7;
    }
    if (write) write[1] = 1;
}
#endif
