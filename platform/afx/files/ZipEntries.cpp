#include "ZipEntries.h"

#include "RegularFile.h"

#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

template <typename T>
struct Ref {
    explicit Ref(T* o = nullptr) : object(o) {}
    ~Ref()
    {
        if (object) g_object_unref(object);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T* object;
};

}  // namespace

BOOL AfxReadZipEntry(const char* archivePath, const char* entryPath, std::string& bytes, size_t maxBytes)
{
    const int descriptor = AfxOpenRegularFile(archivePath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return FALSE;
    FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
        return FALSE;
    }
    GError* error = nullptr;
    // The input owns the stream from here on and closes it.
    Ref<GsfInput> source(gsf_input_stdio_new_FILE(archivePath, file, FALSE));
    if (!source.object) {
        fclose(file);
        return FALSE;
    }
    Ref<GsfInfile> archive(gsf_infile_zip_new(source.object, &error));
    if (error) g_error_free(error);
    BOOL read = FALSE;
    if (archive.object) {
        std::vector<std::string> parts;
        std::stringstream path(entryPath);
        for (std::string part; std::getline(path, part, '/');)
            if (!part.empty()) parts.push_back(part);
        std::vector<const char*> names;
        for (const std::string& part : parts) names.push_back(part.c_str());
        names.push_back(nullptr);
        Ref<GsfInput> entry(gsf_infile_child_by_aname(archive.object, names.data()));
        if (entry.object) {
            const gsf_off_t size = gsf_input_size(entry.object);
            if (size >= 0 && size_t(size) <= maxBytes) {
                std::string content(size_t(size), '\0');
                if (size == 0 || gsf_input_read(entry.object, size_t(size), reinterpret_cast<guint8*>(content.data()))) {
                    bytes = std::move(content);
                    read = TRUE;
                }
            }
        }
    }
    return read;
}
