#include "VersionResource.h"

#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSectionName = ".kiravel_version";
constexpr std::string_view kStringTablePrefix = "\\StringFileInfo\\041104B0\\";
constexpr std::size_t kFixedInfoSize = sizeof(VS_FIXEDFILEINFO);
constexpr std::size_t kBlockHeaderSize = sizeof(DWORD);        // the block's own length
constexpr std::uint64_t kMaxRecordSize = 64 * 1024;            // a version record is a few hundred bytes

// ELF64 layout.
constexpr std::size_t kElfHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::uint32_t kSectionNoBits = 8;
constexpr std::uint16_t kExtendedIndex = 0xFFFF;

std::uint64_t ReadLittleEndian(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

class ModuleFile {
public:
    explicit ModuleFile(const char* path) : m_fd(path ? open(path, O_RDONLY | O_CLOEXEC) : -1)
    {
        struct stat status;
        if (m_fd >= 0 && fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode)) m_size = std::uint64_t(status.st_size);
    }
    ~ModuleFile()
    {
        if (m_fd >= 0) close(m_fd);
    }
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // Reads count bytes at offset; false when they are not all inside the file.
    bool Read(std::uint64_t offset, std::uint64_t count, unsigned char* into) const
    {
        if (offset > m_size || count > m_size - offset) return false;
        while (count > 0) {
            const ssize_t got = pread(m_fd, into, count, off_t(offset));
            if (got <= 0) return false;
            into += got;
            offset += std::uint64_t(got);
            count -= std::uint64_t(got);
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size = 0;
};

struct SectionHeader {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint32_t link;
};

std::optional<SectionHeader> ReadSectionHeader(const ModuleFile& file, std::uint64_t tableOffset,
                                               std::uint64_t entrySize, std::uint64_t index)
{
    unsigned char bytes[kSectionHeaderSize];
    if (index > (UINT64_MAX - tableOffset) / entrySize) return std::nullopt;
    if (!file.Read(tableOffset + index * entrySize, kSectionHeaderSize, bytes)) return std::nullopt;
    return SectionHeader{std::uint32_t(ReadLittleEndian(bytes + 0, 4)), std::uint32_t(ReadLittleEndian(bytes + 4, 4)),
                         ReadLittleEndian(bytes + 24, 8), ReadLittleEndian(bytes + 32, 8),
                         std::uint32_t(ReadLittleEndian(bytes + 40, 4))};
}

// The bytes of the version section, or nothing.
std::optional<std::vector<unsigned char>> ReadVersionSection(const char* path)
{
    const ModuleFile file(path);
    unsigned char header[kElfHeaderSize];
    if (!file.Read(0, kElfHeaderSize, header)) return std::nullopt;
    if (std::memcmp(header, "\x7f" "ELF", 4) != 0 || header[4] != 2 /* 64-bit */ || header[5] != 1 /* little-endian */)
        return std::nullopt;

    const std::uint64_t tableOffset = ReadLittleEndian(header + 0x28, 8);
    const std::uint64_t entrySize = ReadLittleEndian(header + 0x3A, 2);
    std::uint64_t count = ReadLittleEndian(header + 0x3C, 2);
    std::uint64_t namesIndex = ReadLittleEndian(header + 0x3E, 2);
    if (tableOffset == 0 || entrySize < kSectionHeaderSize) return std::nullopt;

    // Files with many sections keep the real count and name-table index in section 0.
    if (count == 0 || namesIndex == kExtendedIndex) {
        const auto first = ReadSectionHeader(file, tableOffset, entrySize, 0);
        if (!first) return std::nullopt;
        if (count == 0) count = first->size;
        if (namesIndex == kExtendedIndex) namesIndex = first->link;
    }
    if (namesIndex >= count) return std::nullopt;
    const auto names = ReadSectionHeader(file, tableOffset, entrySize, namesIndex);
    if (!names || names->offset > UINT64_MAX - names->size) return std::nullopt;

    for (std::uint64_t index = 0; index < count; ++index) {
        const auto section = ReadSectionHeader(file, tableOffset, entrySize, index);
        if (!section) return std::nullopt;
        if (section->type == kSectionNoBits || section->name >= names->size) continue;
        constexpr std::size_t wanted = kSectionName.size() + 1;   // the name and its NUL
        if (names->size - section->name < wanted) continue;
        unsigned char name[wanted];
        if (!file.Read(names->offset + section->name, wanted, name)) continue;
        if (std::memcmp(name, kSectionName.data(), kSectionName.size()) != 0 || name[kSectionName.size()] != 0)
            continue;
        if (section->size > kMaxRecordSize) return std::nullopt;
        std::vector<unsigned char> bytes(section->size);
        if (!file.Read(section->offset, section->size, bytes.data())) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

// The version block made from a version section: length, native fixed information, strings.
std::optional<std::vector<unsigned char>> ReadVersionBlock(const char* path)
{
    const auto record = ReadVersionSection(path);
    if (!record || record->size() < kFixedInfoSize) return std::nullopt;
    DWORD fixed[kFixedInfoSize / sizeof(DWORD)];
    for (std::size_t i = 0; i < std::size(fixed); ++i) fixed[i] = DWORD(ReadLittleEndian(record->data() + 4 * i, 4));
    if (fixed[0] != VS_FFI_SIGNATURE) return std::nullopt;

    const DWORD length = DWORD(kBlockHeaderSize + record->size());
    std::vector<unsigned char> block(length);
    std::memcpy(block.data(), &length, kBlockHeaderSize);
    std::memcpy(block.data() + kBlockHeaderSize, fixed, kFixedInfoSize);
    std::memcpy(block.data() + kBlockHeaderSize + kFixedInfoSize, record->data() + kFixedInfoSize,
                record->size() - kFixedInfoSize);
    return block;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

DWORD GetFileVersionInfoSize(const char* path, DWORD* handle)
{
    if (handle) *handle = 0;
    const auto block = ReadVersionBlock(path);
    return block ? DWORD(block->size()) : 0;
}

BOOL GetFileVersionInfo(const char* path, DWORD /*handle*/, DWORD length, void* data)
{
    const auto block = ReadVersionBlock(path);
    if (!block || !data || length < kBlockHeaderSize + kFixedInfoSize) return FALSE;
    const DWORD kept = std::min<DWORD>(length, DWORD(block->size()));
    std::memcpy(data, block->data(), kept);
    std::memcpy(data, &kept, kBlockHeaderSize);
    return TRUE;
}

BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length)
{
    if (buffer) *buffer = nullptr;
    if (length) *length = 0;
    if (!block || !subBlock || !buffer || !length) return FALSE;
    const auto* bytes = static_cast<const unsigned char*>(block);
    DWORD blockLength;
    std::memcpy(&blockLength, bytes, kBlockHeaderSize);
    if (blockLength < kBlockHeaderSize + kFixedInfoSize) return FALSE;

    const std::string_view query = subBlock;
    if (query == "\\") {
        *buffer = const_cast<unsigned char*>(bytes + kBlockHeaderSize);
        *length = UINT(kFixedInfoSize);
        return TRUE;
    }
    if (query.size() <= kStringTablePrefix.size() ||
        !EqualNoCase(query.substr(0, kStringTablePrefix.size()), kStringTablePrefix))
        return FALSE;
    const std::string_view name = query.substr(kStringTablePrefix.size());

    const char* table = reinterpret_cast<const char*>(bytes + kBlockHeaderSize + kFixedInfoSize);
    const std::string_view strings(table, blockLength - kBlockHeaderSize - kFixedInfoSize);
    for (std::size_t at = 0; at < strings.size();) {
        const std::size_t end = strings.find('\0', at);
        if (end == std::string_view::npos || end == at) break;   // unterminated entry, or the table's end
        const std::string_view entry = strings.substr(at, end - at);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos && EqualNoCase(entry.substr(0, equals), name)) {
            *buffer = const_cast<char*>(table + at + equals + 1);
            *length = UINT(entry.size() - equals);
            return TRUE;
        }
        at = end + 1;
    }
    return FALSE;
}

const char* AfxWindowLibraryVersion()
{
    static const std::string s_version = std::string("Qt ") + qVersion();
    return s_version.c_str();
}
