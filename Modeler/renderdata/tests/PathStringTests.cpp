// Paths kept relative to the data folder: which paths are inside it, and how a stored path comes back
// under another data folder.
#include "RenderDataFixture.h"

#include "renderdata/PathString.h"
#include "testing/ArchiveBytes.h"

namespace {

TEST(PathStringTest, APathInsideTheBaseFolderIsMadeRelative)
{
    // The base folder matches with or without its final slash, but only as a whole folder name and
    // in the same case: DataOld and data are outside. Backslashes count as slashes, and an empty
    // base contains nothing.
    const struct {
        const char* base;
        const char* full;
        const char* relative;   // null: outside
    } cases[] = {
        {"/d/Data/", "/d/Data/Catalog/x.bmp", "Catalog/x.bmp"},
        {"/d/Data", "/d/Data/Catalog/x.bmp", "Catalog/x.bmp"},
        {"/d/Data/", "/d/data/Catalog/x.bmp", nullptr},
        {"/d/Data", "/d/DataOld/x.bmp", nullptr},
        {"/d/Data/", "/e/x.bmp", nullptr},
        {"", "/e/x.bmp", nullptr},
        {"/d/Data/", "\\d\\Data\\Catalog\\x.bmp", "Catalog/x.bmp"},
    };
    for (const auto& c : cases) {
        CPathString path;
        // The base is set first, since SetFullPath is judged against it.
        path.SetBaseFolder(c.base);
        path.SetFullPath(c.full);
        EXPECT_EQ(path.GetMode(), c.relative ? 0 : 1) << c.full;
        EXPECT_EQ(path.GetRelativePath(), c.relative ? c.relative : "") << c.full;
    }
}

TEST(PathStringTest, ARelativePathIsJoinedToTheBaseFolder)
{
    CPathString path;
    path.SetBaseFolder("/d/Data");
    // The leading separator is dropped, so the join gives one slash and not two.
    path.SetRelativePath("\\Catalog\\x.bmp");
    EXPECT_EQ(path.GetFullPath(), "/d/Data/Catalog/x.bmp");
    EXPECT_EQ(path.GetBaseFolder(), "/d/Data/");
    // The mode is 1 although the joined path lies inside the base, so after SetRelativePath it
    // does not tell inside from outside.
    EXPECT_EQ(path.GetMode(), 1);
    EXPECT_EQ(path.GetExtension(), ".bmp");
    path.SetFullPath("/d/Data.old/x");
    // The dot belongs to a folder name, not to the file.
    EXPECT_EQ(path.GetExtension(), "");
}

TEST(PathStringTest, StoredPathsFollowTheDataFolder)
{
    CPathString inside, outside;
    inside.SetBaseFolder("/A/");
    inside.SetFullPath("/A/Catalog/x.bmp");
    outside.SetBaseFolder("/A/");
    outside.SetFullPath("/C/x.bmp");
    for (CPathString* path : {&inside, &outside}) {
        const Bytes bytes = Stored([&](CArchive& ar) { path->Serialize(ar); });
        CPathString read;
        // The base must be known before loading: the inside path is stored as Catalog/x.bmp and
        // joined to /B/.
        read.SetBaseFolder("/B/");
        Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(read.GetFullPath(), path == &inside ? "/B/Catalog/x.bmp" : "/C/x.bmp");
    }
}

}  // namespace
