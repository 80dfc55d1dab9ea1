/*
 * Registers the library's strings under a resource set of their own and looks them up there,
 * whatever set is current.
 */
#include "PlanoraStrings.h"

#include "Resources.h"

namespace {

constexpr const char* kResourceSet = "Planora";

const AfxStringEntry kStrings[] = {
    {1, "ＭＳ 明朝"},
    {2, "@ＭＳ 明朝"},
    {3, "Queloフォント"},
    {4, "@Queloフォント"},
    {5, "ＭＳ ゴシック"},
    {6, "@ＭＳ ゴシック"},
    {7, "明朝"},
};

const AfxStringTableRegistration s_strings(kResourceSet, kStrings);

}  // namespace

CString LoadPlanoraString(UINT id)
{
    // Held as a CString copy, so the program's set can be restored after the lookup.
    const CString previous = AfxGetResourceHandle();
    AfxSetResourceHandle(kResourceSet);
    CString text;
    AfxLoadString(id, text);
    AfxSetResourceHandle(previous.c_str());
    return text;
}
