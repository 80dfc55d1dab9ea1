// The catalogue object: its global pointer, the root and the tests against it, the part extensions.
#include "ShelfbookFixture.h"

namespace {

// Checks the parts of a catalogue object that need no window: the global pointer, the root path,
// the folder tests and the extension table. Most tests run a table of inputs against expected
// results. Where one case could affect the next, a new catalogue is made for it; otherwise one
// object, set up first, answers the whole table. The folder tests depend on a root having been
// set.
TEST_F(ShelfbookTest, ConstructingSetsTheGlobalPointer)
{
    CShelfbook catalogue;
    EXPECT_EQ(g_pcShelfbook, &catalogue);
    EXPECT_NE(SHELFBOOK_PUTPARTS, 0u);
    EXPECT_NE(SHELFBOOK_PUTPARTS, SHELFBOOK_SELPARTS);
    EXPECT_NE(SHELFBOOK_SELPARTS, SHELFBOOK_APPENDITEM);
}

TEST_F(ShelfbookTest, RootAlwaysEndsWithOneSeparator)
{
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {
        {"/parts", "/parts/"},
        {"/parts/", "/parts/"},
        {"C:\\parts\\", "C:\\parts\\"},
        {"/部品ソ", "/部品ソ/"},   // "ソ" ends in the byte 0x5C in CP932
        {"", "/"},
    };
    for (const auto& c : cases) {
        CShelfbook catalogue;
        // "/parts" gains a separator, "/parts/" and a path closed by a backslash stay as given,
        // and an empty path becomes "/".
        catalogue.SetRootPath(c.given);
        EXPECT_EQ(catalogue.GetRootPath(), c.stored) << c.given;
    }
}

TEST_F(ShelfbookTest, FoldersUnderTheRoot)
{
    CShelfbook catalogue;
    // Even a path that would fit later is not under the root as long as none is set.
    EXPECT_EQ(catalogue.IsUnderRoot("/parts/基礎"), 0);   // no root yet
    catalogue.SetRootPath("/Parts");
    const struct {
        const char* folder;
        // The first result is 1 only for a folder directly in the root, the second for any depth
        // below it. "/Parts/A/B" therefore gives 0 and 1, while the root itself gives 0 for both.
        int under;
        int below;
    } cases[] = {
        {"/Parts/基礎", 1, 1},
        {"/Parts/基礎/", 1, 1},
        {"/parts/基礎", 1, 1},   // ASCII case ignored
        {"/Parts/基礎\\", 1, 1},
        {"/Parts/A/B", 0, 1},
        {"/Parts", 0, 0},
        {"/Parts/", 0, 0},
        {"/Other/基礎", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue.IsUnderRoot(c.folder), c.under) << c.folder;
        EXPECT_EQ(catalogue.IsMinionRoot(c.folder), c.below) << c.folder;
    }
}

TEST_F(ShelfbookTest, FoldersNamedWithEitherSeparatorAreOneFolder)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"/parts/基礎", "/parts/基礎/", true},
        {"/parts/基礎", "\\parts\\基礎\\", true},
        {"/Parts/Kiso", "/parts/kiso", true},
        {"/parts/基礎", "/parts/基礎2", false},
        {"/parts", "/parts/基礎", false},
    };
    // A closing separator, the kind of separator and ASCII case make no difference, but the whole
    // name must match: "基礎" and "基礎2" share a beginning and still differ.
    for (const auto& c : cases) EXPECT_EQ(NamesSameFolder(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(ShelfbookTest, RegisteredExtensionsGiveTheirKind)
{
    CShelfbook catalogue;
    catalogue.AddExtension(".WJF", 0);
    catalogue.AddExtension(".WJP", 1);
    catalogue.AddExtension(".WJF", 1);   // a known extension keeps its kind
    // ".q3f" and ".Q3P" are not added above, yet they are supported with kinds 0 and 1.
    const struct {
        const char* extension;
        int supported;
        int kind;
    } cases[] = {
        {".wjf", 1, 0}, {".WJP", 1, 1}, {".q3f", 1, 0}, {".Q3P", 1, 1},
        {".txt", 0, -1}, {"", 0, -1}, {"/p/a.wjf", 0, -1},   // a whole path is no extension
    };
    for (const auto& c : cases) {
        // Set back to -1 for each case, so a kind from the case before cannot pass for an answer;
        // for an unsupported extension it must still be -1 after the call.
        int kind = -1;
        EXPECT_EQ(catalogue.IsSupportedExtension(c.extension, kind), c.supported) << c.extension;
        EXPECT_EQ(kind, c.kind) << c.extension;
    }
}

}  // namespace
