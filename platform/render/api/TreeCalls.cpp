// Simple trees: registered types with their pictures.
#include "api/Call.h"
#include "images/PictureFiles.h"

#include <cstring>
#include <filesystem>

using namespace lw;

namespace {

// Counted without the terminating zero: a name of 255 bytes is accepted, one of 256 refused.
constexpr size_t kMaxTypeName = 255;

// A picture without alpha is clear where a pixel equals its top-left one.
std::shared_ptr<Texture> TreePicture(const DecodedImage& image)
{
    std::shared_ptr<Texture> picture = Texture::FromImage(image);
    if (picture->hasAlpha)
        return picture;
    picture->hasAlpha = true;
    // The match is exact. With a top-left pixel of 255, 255, 255, a pixel of 254, 255, 255 stays
    // visible, so soft edges keep their colour.
    const uint8_t key[3] = {picture->rgba[0], picture->rgba[1], picture->rgba[2]};
    for (size_t i = 0; i < picture->rgba.size(); i += 4)
        if (std::memcmp(&picture->rgba[i], key, 3) == 0)
            picture->rgba[i + 3] = 0;
    return picture;
}

// The registered path, or the file of that name in the tree folder control when the path is gone.
std::string PicturePath(const Kit& kit, const std::string& registered)
{
    // Taking an error code keeps the file tests from throwing; a path that cannot be examined
    // counts as missing.
    std::error_code error;
    if (std::filesystem::exists(registered, error))
        return registered;
    const StoredValue* folder = kit.Control(LI_CONTROL_TREE_FOLDER);
    if (!folder || folder->s.empty())
        return registered;
    const std::filesystem::path name = std::filesystem::path(registered).filename();
    std::filesystem::path base(folder->s);
    // The control may name a file in the folder instead of the folder. With "trees/list.txt" and a
    // registered "old/oak.png", the result is "trees/oak.png".
    if (!std::filesystem::is_directory(base, error))
        base = base.parent_path();
    return (base / name).string();
}

void RefreshNames(Kit& kit)
{
    // The array points into the names of the registered types, so it must be rebuilt whenever
    // kit.treeTypes changes. The null at the end lets callers walk it without a count.
    kit.treeNames.clear();
    for (const auto& type : kit.treeTypes)
        kit.treeNames.push_back(type->name.c_str());
    kit.treeNames.push_back(nullptr);
}

}  // namespace

extern "C" {

int LiSimpleTreeAdd(const char* typeName, const char* picturePath)
{
    Call call("LiSimpleTreeAdd", typeName, picturePath);
    Kit& kit = TheKit();
    if (call.Fails() || !typeName || !*typeName || std::strlen(typeName) > kMaxTypeName || !picturePath)
        return call.Return(1);
    DecodedImage image;
    // The picture is read before anything is registered, so an unreadable one leaves an existing
    // type of that name as it was.
    if (!ReadPictureFile(PicturePath(kit, picturePath), image))
        return call.Return(1);
    auto type = std::make_shared<TreeType>();
    type->name = typeName;
    type->picturePath = picturePath;
    type->picture = TreePicture(image);
    bool replaced = false;
    for (auto& registered : kit.treeTypes)
        if (registered->name == typeName) {
            // Replacing in place keeps the type's position in the list that callers see.
            registered = type;
            replaced = true;
        }
    if (!replaced)
        kit.treeTypes.push_back(std::move(type));
    RefreshNames(kit);
    return call.Return(0);
}

const char* const* LiSimpleTreeGetTypes(int32_t* count)
{
    Call call("LiSimpleTreeGetTypes");
    Kit& kit = TheKit();
    if (count)
        *count = int32_t(kit.treeTypes.size());
    // Even with no types registered this leaves one null entry, so the result always points at a
    // terminated array. The kit owns it, and the next successful LiSimpleTreeAdd rebuilds it.
    if (kit.treeNames.empty())
        RefreshNames(kit);
    call.Done();
    return kit.treeNames.data();
}

}  // extern "C"
