// The 3D document's "Contents" stream as the reader takes it: which records it reads, where it stops,
// the older layouts, and damaged streams it refuses before anything is used.
#include "AfxException.h"
#include "Archive.h"
#include "shell/DocumentStream.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

void Put(Bytes& bytes, unsigned value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(BYTE(value >> (8 * i)));
}

void Append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

struct Record {
    WORD type;
    Bytes body;
};

// The 11-byte magic, then the three words of the given size.
Bytes Header(const char* magic, unsigned version, unsigned third, int wordSize)
{
    Bytes bytes(magic, magic + 11);
    Put(bytes, version, wordSize);
    Put(bytes, 0, wordSize);
    Put(bytes, third, wordSize);
    return bytes;
}

Bytes Stream(WORD version, std::initializer_list<Record> records)
{
    Bytes bytes = Header("WJL.VANTREL", version, 2048, 2);
    for (const Record& record : records) {
        Put(bytes, record.type, 2);
        Put(bytes, unsigned(record.body.size()), 4);
        Append(bytes, record.body);
    }
    return bytes;
}

Bytes InfoBody(const char* path, int external = 0)
{
    CInfModel info;
    info.path = path;
    info.externalModel = external;
    return Stored([&](CArchive& ar) { info.Serialize(ar); });
}

Bytes ItemsBody(const char* name, const char* value)
{
    CItemTextArray items;
    items.Add(CItemText(name, value));
    return Stored([&](CArchive& ar) { items.Serialize(ar); });
}

CDocumentContents Read(const Bytes& bytes, DocumentLayout layout = DocumentLayout::Compound)
{
    CDocumentContents contents;
    ReadDocumentContents(bytes.data(), bytes.size(), layout, contents);
    return contents;
}

bool Refused(const Bytes& bytes, DocumentLayout layout = DocumentLayout::Compound)
{
    try {
        Read(bytes, layout);
    } catch (CArchiveException* e) {
        e->Delete();
        return true;
    }
    return false;
}

TEST(DocumentStream, RecordsAreReadUntilTheEndTheKernelOrAnUnknownRecordOfAKnownVersion)
{
    const Bytes info = InfoBody("/data/x.wjl");
    const Bytes items = ItemsBody("間口", "900");
    const Bytes unknown = {1, 2, 3, 4};
    const Bytes kernel = {'k', 'e', 'r', 'n'};
    struct Case {
        const char* what;
        Bytes stream;
        int items;      // items read from record 5
        bool kernel;
    };
    const Case cases[] = {
        {"all records", Stream(1792, {{1, info}, {5, items}, {3, kernel}}), 1, true},
        {"an unknown record stops version 1792", Stream(1792, {{1, info}, {99, unknown}, {5, items}}), 0, false},
        {"an unknown record is passed over by later versions", Stream(2048, {{1, info}, {99, unknown}, {5, items}}),
         1, false},
        {"an empty record is passed over", Stream(1792, {{99, {}}, {5, items}}), 1, false},
        {"the end record stops", Stream(1792, {{1, info}, {0xFFFF, {}}, {5, items}, {3, kernel}}), 0, false},
        {"the kernel record stops", Stream(1792, {{3, kernel}, {5, items}}), 0, true},
        {"an empty kernel record is passed over", Stream(1792, {{3, {}}, {5, items}}), 1, false},
        {"the preview is passed over", Stream(1792, {{4, unknown}, {5, items}}), 1, false},
        {"without record 3 the stream ends", Stream(1792, {{1, info}, {5, items}}), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CDocumentContents contents = Read(c.stream);
        EXPECT_EQ(contents.info.items.GetSize(), c.items);
        EXPECT_EQ(contents.hasKernel, c.kernel);
        if (c.kernel) {
            EXPECT_EQ(contents.kernel, kernel);
        }
    }
}

TEST(DocumentStream, TheFileVersionAndTheInformationComeFromTheStream)
{
    const CDocumentContents contents = Read(Stream(1792, {{1, InfoBody("/data/x.wjl")}, {6, ItemsBody("施主", "山田")}}));
    EXPECT_EQ(contents.version, 1792);
    EXPECT_EQ(contents.info.path, "/data/x.wjl");
    ASSERT_EQ(contents.info.extraItems.GetSize(), 1);
    EXPECT_EQ(contents.info.extraItems[0].value, "山田");
    EXPECT_FALSE(contents.hasDisplayList);
}

TEST(DocumentStream, AModelKeptBesideTheDocumentLeavesTheKernelRecordUnread)
{
    const CDocumentContents contents = Read(Stream(1792, {{1, InfoBody("/x.wjl", 1)}, {3, {1, 2, 3}}}));
    EXPECT_EQ(contents.info.externalModel, 1);
    EXPECT_FALSE(contents.hasKernel);
}

TEST(DocumentStream, DamagedStreamsAreRefused)
{
    const Bytes good = Stream(1792, {{1, InfoBody("/data/x.wjl")}, {5, ItemsBody("a", "b")}, {3, {1, 2, 3, 4}}});
    ASSERT_FALSE(Refused(good));
    // Cut short anywhere inside the header, a record's header or its body.
    for (std::size_t size : {std::size_t(0), std::size_t(5), std::size_t(12), std::size_t(20), good.size() - 1}) {
        const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(size));
        EXPECT_TRUE(Refused(cut)) << size;
    }
    // A length that runs past the end, and a body that does not hold what its length says.
    Bytes longer = good;
    longer[17 + 2] = 0xFF;
    EXPECT_TRUE(Refused(longer));
    EXPECT_TRUE(Refused(Stream(1792, {{1, {1, 2}}})));
    EXPECT_TRUE(Refused(Stream(1792, {{5, {5, 0, 0, 0}}})));
    EXPECT_TRUE(Refused(Stream(1792, {{2, {9, 9, 9}}})));
}

TEST(DocumentStream, OlderLayouts)
{
    const Bytes kernel = {'o', 'l', 'd', 'k', 'e', 'r', 'n'};
    // Compound, before records: the information, then the kernel to the end.
    Bytes early = Header("Q3D.VANTREL", 600, 2048, 2);
    CInfModel info;
    info.path = "old.q3d";
    Bytes oldInfo = Stored([&](CArchive& ar) { info.Serialize(ar); });
    oldInfo.resize(oldInfo.size() - 4);   // version 600 has no project flag
    Append(early, oldInfo);
    Append(early, kernel);
    const CDocumentContents before = Read(early);
    EXPECT_EQ(before.version, 600);
    EXPECT_EQ(before.info.path, "old.q3d");
    EXPECT_EQ(before.kernel, kernel);

    // A flat file with its magic: three words, the information, then as many kernel bytes as it names.
    Bytes flat = Header("QW3.VANTREL", 1792, 0, 4);
    CInfModel flatInfo;
    flatInfo.dataLength = int(kernel.size());
    Append(flat, Stored([&](CArchive& ar) { flatInfo.Serialize(ar); }));
    Append(flat, kernel);
    const CDocumentContents flatContents = Read(flat, DocumentLayout::FlatWithMagic);
    EXPECT_EQ(flatContents.version, 1792);
    EXPECT_EQ(flatContents.kernel, kernel);
    flat.pop_back();
    EXPECT_TRUE(Refused(flat, DocumentLayout::FlatWithMagic)) << "a kernel size past the end";

    // A flat file without its magic: the kernel size, then the kernel.
    Bytes headerless;
    Put(headerless, unsigned(kernel.size()), 4);
    Append(headerless, kernel);
    const CDocumentContents headerlessContents = Read(headerless, DocumentLayout::FlatHeaderless);
    EXPECT_EQ(headerlessContents.version, kHeaderlessVersion);
    EXPECT_EQ(headerlessContents.kernel, kernel);
    // Its first bytes are a size, never a magic: one that names more than the file holds is refused.
    Bytes magicAsSize;
    magicAsSize.insert(magicAsSize.end(), {'Q', 'W', '3', '.', 'V', 'A', 'N', 'T', 'R', 'E', 'L'});
    EXPECT_TRUE(Refused(magicAsSize, DocumentLayout::FlatHeaderless));
}

}  // namespace
