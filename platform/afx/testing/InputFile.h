// Test and fuzz support: given bytes in a file of a folder of the process's own, for readers that take a
// path rather than bytes. The folder goes with the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class CInputFile {
public:
    // The file is name inside a new temporary folder; nothing is written yet.
    explicit CInputFile(const std::string& name)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kiravel-input-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_folder = pattern;
        m_path = (m_folder / name).string();
    }
    ~CInputFile()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    const std::string& Path() const { return m_path; }
    const std::filesystem::path& Folder() const { return m_folder; }

    // Replaces the file's bytes by the given ones.
    void Write(const std::uint8_t* data, std::size_t size) const
    {
        if (!WriteAt(m_path, data, size)) std::abort();
    }
    // Replaces the bytes of the file at path, its folders made; false when path cannot be a file.
    static bool WriteAt(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
    {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return bool(out);
    }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};
