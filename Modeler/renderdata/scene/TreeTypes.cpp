/*
 * Registers tree types with the rendering library and picks the image driver for a picture from
 * its file name. The library keeps the registrations, and IsRegistered searches them afresh on
 * each call. RegisterTreeType leaves the picture's driver enabled, while EnsureTreeType afterwards
 * sets the driver that was current before.
 */
#include "renderdata/TreeTypes.h"

#include "ImageDrivers.h"

namespace {

bool IsRegistered(const CString& name)
{
    int32_t count = 0;
    const char* const* types = LiSimpleTreeGetTypes(&count);
    for (int32_t i = 0; types && i < count; ++i)
        if (types[i] && name == types[i])
            return true;
    return false;
}

}  // namespace

int RegisterTreeType(const CString& name, const CString& picture, LtDriver* driverOut)
{
    const char* driverName = ImageDriverFor(picture);
    if (!driverName)
        return 0;
    const LtDriver driver = LiDriverFindFromName(driverName);
    if (!driver)
        return 0;
    LiDriverEnable(driver);
    LiSimpleTreeAdd(name.c_str(), picture.c_str());
    if (driverOut)
        *driverOut = driver;
    return 1;
}

int EnsureTreeType(const CString& name, const CString& picture)
{
    if (IsRegistered(name))
        return 1;
    const LtDriver current = LiDriverGet();
    if (!RegisterTreeType(name, picture)) {
        if (current)
            LiDriverEnable(current);
        return 0;
    }
    // Registration enabled the picture's driver, so the earlier one is set again, unless there was
    // none to go back to.
    if (current)
        LiDriverSet(current);
    return 1;
}

int PrepareTreePreview(const CString& name, const CString& picture)
{
    if (!IsRegistered(name) && !RegisterTreeType(name, picture))
        return 0;
    return SetTreeTexturePath(picture);
}

int SetTreeTexturePath(const CString& path)
{
    LtValue value{};
    value.type = LI_VALUE_STRING;
    value.u.s = path.c_str();
    LiControlSet(LI_CONTROL_TREE_FOLDER, &value);
    return 1;
}
