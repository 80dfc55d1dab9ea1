/*
 * Exercises the list, array and text file classes through their public calls and compares the
 * results with literal values. Two helpers turn a string list into a vector, one per walking
 * direction, so a single comparison covers content, order and links. The serialization tests write
 * through one archive and read the bytes back through another, with objects or arrays that did not
 * take part in the writing. The file test writes through the class and reads the raw bytes with a
 * standard stream.
 */
#include "Collections.h"
#include "StdioFile.h"
#include "StringArray.h"

#include "testing/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<CString> Contents(const CStringList& list)
{
    std::vector<CString> result;
    for (POSITION position = list.GetHeadPosition(); position;) result.push_back(list.GetNext(position));
    return result;
}

// Walks from the tail with GetPrev, so a broken backward link shows up even when the forward walk
// is right.
std::vector<CString> ContentsBackwards(const CStringList& list)
{
    std::vector<CString> result;
    for (POSITION position = list.GetTailPosition(); position;) result.push_back(list.GetPrev(position));
    return result;
}

}  // namespace

TEST(Collections, ListPositionsStayValidAcrossInsertionsAndRemovals)
{
    CStringList list;
    const POSITION b = list.AddTail("b");
    list.AddHead("a");
    const POSITION d = list.AddTail("d");
    list.InsertAfter(b, "c");
    list.InsertBefore(list.GetHeadPosition(), "0");
    EXPECT_EQ(Contents(list), (std::vector<CString>{"0", "a", "b", "c", "d"}));
    EXPECT_EQ(ContentsBackwards(list), (std::vector<CString>{"d", "c", "b", "a", "0"}));

    // The position of d was taken before this removal and must still lead to its element
    // afterwards.
    list.RemoveAt(b);
    EXPECT_EQ(list.GetAt(d), "d");
    EXPECT_EQ(list.RemoveHead(), "0");
    EXPECT_EQ(list.RemoveTail(), "d");
    EXPECT_EQ(Contents(list), (std::vector<CString>{"a", "c"}));
    EXPECT_EQ(list.GetCount(), 2);

    EXPECT_EQ(list.GetAt(list.Find("c")), "c");
    // The search begins after the given position, so the only "c" is not found a second time.
    EXPECT_EQ(list.Find("c", list.Find("c")), nullptr);
    EXPECT_EQ(list.Find("x"), nullptr);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), "c");
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(Collections, ObjectListAndArrayStoreTheirElementsAsObjects)
{
    CStringArray first, second;
    first.Add("one");
    second.Add("two");
    const Bytes stored = Stored([&](CArchive& ar) {
        CObList list;
        list.AddTail(&first);
        list.AddTail(&second);
        list.AddTail(&first);   // the same object again: a reference
        list.Serialize(ar);
        CObArray array;
        array.Add(&second);
        array.Serialize(ar);
    });

    Load(stored, [](CArchive& ar) {
        CObList list;
        list.Serialize(ar);
        ASSERT_EQ(list.GetCount(), 3);
        auto* a = static_cast<CStringArray*>(list.GetHead());
        EXPECT_EQ(a->GetAt(0), "one");
        EXPECT_EQ(list.GetTail(), list.GetHead());
        CObArray array;
        array.Serialize(ar);
        ASSERT_EQ(array.GetSize(), 1);
        // The array was written after the list in the same archive, so its element resolves to the
        // object already loaded as the list's second entry.
        auto* b = static_cast<CStringArray*>(array[0]);
        EXPECT_EQ(b->GetAt(0), "two");
        EXPECT_EQ(b, list.GetAt(list.FindIndex(1)));   // the map of this archive
        // Four stored entries are only two distinct objects, and the test owns them after loading:
        // one delete each.
        delete a;
        delete b;
    });
}

TEST(Collections, ArraysInsertRemoveAndGrow)
{
    CWordArray words;
    words.Add(1);
    words.Add(3);
    words.InsertAt(1, 2);
    // Index 5 lies beyond the three elements, so the array grows to six and fills indexes 3 and 4
    // with zero.
    words.SetAtGrow(5, 6);
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(std::vector<WORD>(words.GetData(), words.GetData() + 6), (std::vector<WORD>{1, 2, 3, 0, 0, 6}));
    words.RemoveAt(0, 2);
    EXPECT_EQ(words[0], 3);
    EXPECT_EQ(words.GetUpperBound(), 3);

    const Bytes stored = Stored([&](CArchive& ar) { words.Serialize(ar); });
    // The count 4 comes first as a low-byte-first word, then 3, 0, 0 and 6 as words: ten bytes in
    // all.
    EXPECT_EQ(stored, B({4, 0, 3, 0, 0, 0, 0, 0, 6, 0}));
    CWordArray back;
    // Loading must replace this element, not append to it: the size ends at 4, not 5.
    back.Add(9);
    Load(stored, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.GetSize(), 4);
    EXPECT_EQ(back[3], 6);
}

TEST(StdioFile, WritesTextInTheSystemCodePage)
{
    const std::string path = testing::TempDir() + "stdio-file.txt";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("レイヤ 1\n");
        file.WriteString("ok");
    }
    // Binary mode keeps the line end as written; the writer's scope has ended by now, so its file
    // is closed.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each of the three katakana takes two bytes, the newline stays a single byte, and nothing is
    // added after "ok".
    EXPECT_EQ(bytes, "\x83\x8C\x83\x43\x83\x84 1\nok");
    std::remove(path.c_str());
}
