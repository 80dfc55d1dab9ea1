/*
 * Checks the reading of version information from ELF modules, both from the running test program
 * and from small files built byte by byte. The helpers at the top form a chain: numbers become
 * little-endian bytes, these become a version record, and the record becomes a section of a
 * minimal ELF file. The fixture writes such files to a temporary folder and the tests load them by
 * path. Damaged and unsuitable files come from the same builder, with single fields overwritten
 * afterwards, and must leave the reader empty.
 */
#include "FileVersionInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Overwrites bytes in place and never lengthens the string, so at + count must lie within it. The
// lowest byte comes first: 0x0102 with a count of 2 is stored as 02 01.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int count)
{
    for (int i = 0; i < count; ++i) bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

std::string LittleEndian32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    PutLittleEndian(bytes, 0, value, 4);
    return bytes;
}

// The version record: fixed information, then "Name=Value" entries and the closing NUL.
std::string VersionRecord(std::uint32_t fileMS, std::uint32_t fileLS, std::uint32_t productMS,
                          std::uint32_t productLS, const std::string& strings,
                          std::uint32_t signature = 0xFEEF04BD)
{
    std::string record;
    // Thirteen 32-bit numbers make the fixed part 52 bytes long. Each version number packs two
    // parts, the first in the high half: 0x00060007 stands for 6.7.
    for (std::uint32_t value : {signature, 0x10000u, fileMS, fileLS, productMS, productLS, 0x3Fu, 0u, 0u, 1u,
                                0u, 0u, 0u})
        record += LittleEndian32(value);
    // Each entry in the strings brings its own NUL, so this further one leaves an empty entry that
    // marks the end of the list.
    return record + strings + '\0';
}

struct Section {
    std::string name;
    std::string content;
    std::uint32_t type = 1;   // PROGBITS; 8 is NOBITS
};

// A minimal ELF64 little-endian file: header, the section-name table, the sections' contents,
// then the section headers (a null one, the name table, the given ones).
std::string ElfFile(const std::vector<Section>& sections)
{
    // The table starts with a NUL, so offset 0 is an empty name, which the null section header
    // uses.
    std::string names(1, '\0');
    std::vector<std::size_t> nameOffsets;
    const std::size_t namesNameOffset = names.size();
    names += std::string(".shstrtab") + '\0';
    for (const auto& section : sections) {
        // The offset is noted before the name is appended, as it has to point at the name's first
        // character.
        nameOffsets.push_back(names.size());
        names += section.name + '\0';
    }

    // The 64 bytes of the file header are reserved first. The fields that depend on the layout are
    // filled in at the end, when the offsets are known.
    std::string file(64, '\0');
    file.replace(0, 4, "\x7f" "ELF");
    file[4] = 2;   // 64-bit
    file[5] = 1;   // little-endian
    file[6] = 1;
    const std::size_t namesOffset = file.size();
    file += names;
    std::vector<std::size_t> contentOffsets;
    for (const auto& section : sections) {
        contentOffsets.push_back(file.size());
        file += section.content;
    }
    // Has to be taken before the first header is appended, because the headers are written from
    // here to the end of the file.
    const std::size_t tableOffset = file.size();
    // Appends one 64-byte section header and fills only name, type, offset and size. The remaining
    // fields stay zero.
    const auto header = [&file](std::uint32_t name, std::uint32_t type, std::uint64_t offset, std::uint64_t size) {
        std::string entry(64, '\0');
        PutLittleEndian(entry, 0, name, 4);
        PutLittleEndian(entry, 4, type, 4);
        PutLittleEndian(entry, 24, offset, 8);
        PutLittleEndian(entry, 32, size, 8);
        file += entry;
    };
    // The null header and the name table come first, so the given section i gets header number i +
    // 2.
    header(0, 0, 0, 0);
    header(std::uint32_t(namesNameOffset), 3, namesOffset, names.size());
    for (std::size_t i = 0; i < sections.size(); ++i)
        header(std::uint32_t(nameOffsets[i]), sections[i].type, contentOffsets[i], sections[i].content.size());

    // These fields of the ELF header describe the section table: its offset, the size of one
    // entry, the number of entries and the index of the name table, which is 1. The count adds 2
    // for the null header and the name table.
    PutLittleEndian(file, 0x28, tableOffset, 8);
    PutLittleEndian(file, 0x3A, 64, 2);
    PutLittleEndian(file, 0x3C, 2 + sections.size(), 2);
    PutLittleEndian(file, 0x3E, 1, 2);
    return file;
}

// Gives each test a folder of its own, named after the process, and a way to put raw bytes into a
// file there.
class VersionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / FormatString("helper-version-%d", int(getpid())).c_str();
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CString Write(const char* name, const std::string& bytes) const
    {
        // The stream closes at the end of the statement, so the bytes are on disk before the path
        // is returned. Writing to the same name again replaces the file.
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return (m_folder / name).string();
    }

    fs::path m_folder;
};

TEST(FileVersionInfoTest, RunningProgramCarriesTheProductVersion)
{
    // Without a path the object reads the version block of the running program, so the strings
    // below have to be built into this test program.
    const CFileVersionInfo info;
    const struct {
        int form;
        const char* product;
        const char* file;
    } forms[] = {{0, "5.0", "5.0"}, {1, "5.00", "5.0.0"}, {2, "5.00.0", "5.0.0.0"}, {3, "", "5.0"}, {-1, "", "5.0"}};
    for (const auto& f : forms) {
        EXPECT_EQ(info.GetProductVersionText(f.form), f.product) << f.form;
        EXPECT_EQ(info.GetFileVersionText(f.form), f.file) << f.form;
    }
    EXPECT_EQ(info.GetStringValue("CompanyName"), "VANTREL");
    EXPECT_EQ(info.GetStringValue("ProductName"), "Kiravel");
    EXPECT_EQ(info.GetStringValue("ProductVersion"), "5.0.0.0");
    EXPECT_EQ(info.GetStringValue("FileDescription"), "helper_tests");
    EXPECT_EQ(info.GetProductMajor(), 5);
    EXPECT_EQ(info.GetProductMinor(), 0);
}

TEST_F(VersionFileTest, ReadsEveryNumberInItsPlace)
{
    const std::string strings = std::string("CompanyName=VANTREL") + '\0' + "LegalCopyright=著作権 VANTREL" + '\0';
    const CString path = Write("module.so", ElfFile({{".text", "code"},
                                                     {".kiravel_version", VersionRecord(0x00060007, 0x00080009,
                                                                                        0x00050001, 0x00020003,
                                                                                        strings)}}));
    CFileVersionInfo info(path.c_str());
    // The eight parts are placed so that swapped halves or mixed-up file and product numbers show.
    // Form 1 of the product text sets the third number right behind the second, so 5, 1 and 2 give
    // "5.12". An unknown form gives no product text but the short file text.
    const struct {
        int form;
        const char* product;
        const char* file;
    } forms[] = {{0, "5.1", "6.7"}, {1, "5.12", "6.7.8"}, {2, "5.12.3", "6.7.8.9"}, {7, "", "6.7"}};
    for (const auto& f : forms) {
        EXPECT_EQ(info.GetProductVersionText(f.form), f.product) << f.form;
        EXPECT_EQ(info.GetFileVersionText(f.form), f.file) << f.form;
    }
    int major = 0, minor = 0, third = 0, fourth = 0;
    EXPECT_TRUE(info.GetProductVersion(major, minor, third, fourth));
    EXPECT_EQ((std::vector<int>{major, minor, third, fourth}), (std::vector<int>{5, 1, 2, 3}));
    EXPECT_EQ(info.GetProductMajor(), 5);
    EXPECT_EQ(info.GetProductMinor(), 1);

    EXPECT_EQ(info.GetStringValue("LegalCopyright"), "著作権 VANTREL");
    EXPECT_EQ(info.GetStringValue("CompanyName"), "VANTREL");
    // A name has to match as a whole: "Company" is only the beginning of a stored name and finds
    // nothing.
    EXPECT_EQ(info.GetStringValue("Company"), "");
    EXPECT_EQ(info.GetStringValue("ProductName"), "");
}

TEST_F(VersionFileTest, ModulesWithoutAVersionBlock)
{
    const std::string record = VersionRecord(0x00050000, 0, 0x00050000, 0, "");
    std::string cutSection = ElfFile({{".kiravel_version", record}});
    // The file has three section headers of 64 bytes: the null one, the name table and the version
    // section.
    const std::size_t headers = cutSection.size() - 3 * 64;               // the section headers come last
    // Goes to the third header and there to byte 32, the size field, while the offset of the
    // section stays valid.
    PutLittleEndian(cutSection, headers + 2 * 64 + 32, 1000, 8);         // size reaches past the end
    std::string badTable = ElfFile({{".kiravel_version", record}});
    PutLittleEndian(badTable, 0x28, 1u << 30, 8);   // section headers past the end
    std::string bigEndian = ElfFile({{".kiravel_version", record}});
    // Only the byte-order mark changes. The other fields remain little-endian, so the file is
    // refused for its mark alone.
    bigEndian[5] = 2;

    // The similar names are one character longer and one shorter than the right one, so a
    // comparison of beginnings would be caught. The short record has 40 bytes, fewer than the 52
    // of the fixed part.
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"plain text", "not a module\n"},
        {"empty", ""},
        {"no version section", ElfFile({{".text", "code"}})},
        {"similar name", ElfFile({{".kiravel_version2", record}, {".kiravel_versio", record}})},
        {"section without bytes", ElfFile({{".kiravel_version", record, 8}})},
        {"wrong signature", ElfFile({{".kiravel_version", VersionRecord(0x50000, 0, 0x50000, 0, "", 0x12345678)}})},
        {"short record", ElfFile({{".kiravel_version", record.substr(0, 40)}})},
        {"section past the end", cutSection},
        {"headers past the end", badTable},
        {"big-endian", bigEndian},
    };
    const CString good = Write("good.so", ElfFile({{".kiravel_version", record}}));
    for (const auto& c : cases) {
        const CString path = Write("module.so", c.bytes);
        // The object holds good data before each bad file is loaded, so the empty answers below
        // prove that a failed Load also discards what was there before.
        CFileVersionInfo info(good.c_str());
        ASSERT_EQ(info.GetProductMajor(), 5);
        EXPECT_FALSE(info.Load(path.c_str())) << c.label;
        EXPECT_EQ(info.GetProductVersionText(0), "") << c.label;
        EXPECT_EQ(info.GetFileVersionText(0), "") << c.label;
        EXPECT_EQ(info.GetStringValue("CompanyName"), "") << c.label;
        EXPECT_EQ(info.GetProductMajor(), 0) << c.label;
        EXPECT_EQ(info.GetProductMinor(), 0) << c.label;
        int major = -1, minor = -1, third = -1, fourth = -1;
        EXPECT_FALSE(info.GetProductVersion(major, minor, third, fourth)) << c.label;
    }
    // The constructor has no result to report a missing file with, so the failure shows only in
    // the empty text.
    CFileVersionInfo missing((m_folder / "missing.so").c_str());
    EXPECT_EQ(missing.GetProductVersionText(2), "");
}

}  // namespace
