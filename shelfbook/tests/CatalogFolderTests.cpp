// Folder copy and removal on disk: what lands in the trash, what is copied, links never followed,
// a folder copied onto itself left as it was.
#include "FileAttributes.h"
#include "ShelfbookFixture.h"

namespace {

using CatalogFolderTest = CatalogRootTest;

// The copy is flat: "notes.txt" from the subfolder 深い is expected right in the trash, with no
// subfolder made for it there.
TEST_F(CatalogFolderTest, RemovingMovesEveryFileFlatIntoTheTrash)
{
    const fs::path folder = m_root / "基礎";
    WriteFile(folder / "台石.wjf", "model");
    WriteFile(folder / "台石.BMP", "picture");
    WriteFile(folder / "深い" / "notes.txt", "deep");
    // A file of this name already lies in the trash, so the move has to replace it: "older" must
    // give way to "model".
    WriteFile(m_trash / "台石.wjf", "older");
    // A file without its write permission must not stop the move or keep the folder from going
    // away.
    fs::permissions(folder / "台石.wjf", fs::perms::owner_write, fs::perm_options::remove);
    m_catalogue.m_strGomibakoPath = m_trash.string();

    m_catalogue.ExecuteRemoveFolder(folder.string().c_str(), 1);

    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(ReadFile(m_trash / "台石.wjf"), "model");
    EXPECT_EQ(ReadFile(m_trash / "台石.BMP"), "picture");
    EXPECT_EQ(ReadFile(m_trash / "notes.txt"), "deep");
}

TEST_F(CatalogFolderTest, RemovingWithoutTrashDeletes)
{
    const fs::path folder = m_root / "外柵";
    WriteFile(folder / "柱.wjf", "model");
    // The path ends in a separator here, and 0 as the second argument deletes where 1 moves to the
    // trash.
    m_catalogue.ExecuteRemoveFolder((folder.string() + "/").c_str(), 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(m_trash / "柱.wjf"));
}

TEST_F(CatalogFolderTest, LinksAreRemovedNeverFollowed)
{
    const fs::path outside = m_folder / "outside";
    WriteFile(outside / "keep.wjf", "keep");
    WriteFile(outside / "sub" / "keep.BMP", "keep");
    const fs::path folder = m_root / "基礎";
    WriteFile(folder / "a.wjf", "a");
    fs::create_directory_symlink(outside, folder / "to-outside");
    fs::create_symlink(outside / "keep.wjf", folder / "file-link.wjf");
    // This link points back at its own folder, so a removal that followed it would walk in
    // circles.
    fs::create_directory_symlink(folder, folder / "loop");
    m_catalogue.m_strGomibakoPath = m_trash.string();

    // The trash pass comes first and meets all three links. It takes the folder away, so the
    // second pass starts from a new folder holding only the link to the outside.
    for (int toTrash : {1, 0}) {
        fs::create_directories(folder);
        // On the first pass the link is still there, and creating it again would throw.
        if (!fs::is_symlink(folder / "to-outside")) fs::create_directory_symlink(outside, folder / "to-outside");
        m_catalogue.ExecuteRemoveFolder(folder.string().c_str(), toTrash);
        EXPECT_FALSE(fs::exists(folder)) << toTrash;
        EXPECT_EQ(ReadFile(outside / "keep.wjf"), "keep") << toTrash;
        EXPECT_EQ(ReadFile(outside / "sub" / "keep.BMP"), "keep") << toTrash;
        // This name exists only below the outside folder, so finding it in the trash would mean
        // the directory link had been walked.
        EXPECT_FALSE(fs::exists(m_trash / "keep.BMP")) << toTrash;
    }
}

// Endings count in either case, as "b.WJP" and "b.Bmp" show. The target is merged into, not
// replaced: "a.wjf" is overwritten while "own.txt" stays.
TEST_F(CatalogFolderTest, CopyingTakesPartsAndBitmapsOfOneLevel)
{
    const fs::path source = m_folder / "elsewhere" / "灯籠";
    WriteFile(source / "a.wjf", "a");
    WriteFile(source / "b.WJP", "b");
    WriteFile(source / "b.Bmp", "bitmap");
    WriteFile(source / "old.q3f", "old");
    WriteFile(source / "notes.txt", "notes");
    WriteFile(source / "sub" / "c.wjf", "c");
    // The source is read-only, yet the copy must come out writable, so the attribute may not
    // travel with the file.
    fs::permissions(source / "a.wjf", fs::perms::owner_write, fs::perm_options::remove);
    const fs::path target = m_root / "灯籠";
    WriteFile(target / "a.wjf", "replaced");
    WriteFile(target / "own.txt", "stays");

    m_catalogue.ExecuteCopyFolder(source.string().c_str(), (target.string() + "/").c_str());

    EXPECT_EQ(ReadFile(target / "a.wjf"), "a");
    EXPECT_EQ(GetFileAttributes((target / "a.wjf").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(ReadFile(target / "b.WJP"), "b");
    EXPECT_EQ(ReadFile(target / "b.Bmp"), "bitmap");
    EXPECT_EQ(ReadFile(target / "own.txt"), "stays");
    for (const char* missing : {"old.q3f", "notes.txt", "sub"}) EXPECT_FALSE(fs::exists(target / missing)) << missing;
}

TEST_F(CatalogFolderTest, CopyingAFolderOntoItselfLeavesItsFiles)
{
    const fs::path folder = m_root / "基礎";
    // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Without it the
    // string would end after "model", and a file cut short there would go unnoticed.
    WriteFile(folder / "台石.wjf", std::string("model\0bytes", 11));
    WriteFile(folder / "台石.BMP", "BMpicture");
    fs::permissions(folder / "台石.wjf", fs::perms::owner_write, fs::perm_options::remove);
    // The same folder is spelled plainly, with a separator at its end and with a "." inside, so
    // comparing the two paths as text would miss two of the three.
    for (const std::string& spelling : {folder.string(), folder.string() + "/", (m_root / "." / "基礎").string()}) {
        m_catalogue.ExecuteCopyFolder(folder.string().c_str(), spelling.c_str());
        EXPECT_EQ(ReadFile(folder / "台石.wjf"), std::string("model\0bytes", 11)) << spelling;
        EXPECT_EQ(ReadFile(folder / "台石.BMP"), "BMpicture") << spelling;
        // The read-only attribute must survive, unlike in a real copy, where the target's is
        // cleared.
        EXPECT_NE(GetFileAttributes((folder / "台石.wjf").c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << spelling;
    }
}

}  // namespace
