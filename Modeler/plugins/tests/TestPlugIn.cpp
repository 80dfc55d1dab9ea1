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

#if defined(TEST_CRM) || defined(TEST_TORVIX) || defined(TEST_XVL)
#include <filesystem>

namespace {
// The kernel file the program handed over last, and what the next call answers (Test_SetResult).
std::string s_given;
int s_result = 1;

// The stand-in translation: the source copied to the target, so a test can read back what the library was given.
int Copy(const char* source, const std::filesystem::path& target)
{
    if (!s_result) return 0;
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    return error ? 0 : 1;
}
}  // namespace
TEST_EXPORT const char* Test_Given()
{
    return s_given.c_str();
}
TEST_EXPORT void Test_SetResult(int result)
{
    s_result = result;
}
#endif

#ifdef TEST_CRM
TEST_EXPORT int QpCRM_DoExport(const char* kernelFile)
{
    s_given = kernelFile;
    return Copy(kernelFile, std::filesystem::path(kernelFile).replace_extension(".crm"));
}
#endif

#ifdef TEST_TORVIX
TEST_EXPORT int QpTORVIX_DoExport(const char* kernelFile)
{
    s_given = kernelFile;
    return Copy(kernelFile, std::filesystem::path(kernelFile).replace_extension(".sp"));
}
#endif

#ifdef TEST_XVL
namespace {
int s_reduce = 0;
int s_mode = 0;
}  // namespace
TEST_EXPORT void QpXVL_SetReduce(int reduce)
{
    s_reduce = reduce;
}
// Mode 1 writes the XVL file from the kernel file, mode 2 the kernel file from the XVL file: both a copy here.
TEST_EXPORT int QpXVL_DoTranslate(int mode, const char* source, const char* target)
{
    s_mode = mode;
    s_given = mode == 2 ? target : source;
    return Copy(source, target);
}
TEST_EXPORT int Test_Reduce()
{
    return s_reduce;
}
TEST_EXPORT int Test_Mode()
{
    return s_mode;
}
#endif
