/*
 * Reads one entry of a zip archive, or copies an archive with some entries given new bytes, using
 * libgsf. Both ways in start at OpenArchive, which accepts regular files only. The copy recurses
 * through the source folders in CopyFolder, and one map of pending replacements is shared by the
 * whole recursion and shrinks as entries are written. What remains below a folder's prefix is
 * added by AddEntries before that folder is closed. A failure at any depth travels up as false.
 */
#include "ZipEntries.h"

#include "RegularFile.h"

#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-zip.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

// Takes over one reference to a GObject and drops it at the end of the scope; it adds none of its
// own, so an object must not be given to two of these.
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

// The archive of the regular file, owned by the caller; null when it is no readable zip archive.
GsfInfile* OpenArchive(const char* archivePath)
{
    const int descriptor = AfxOpenRegularFile(archivePath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        close(descriptor);
        return nullptr;
    }
    // The input owns the stream from here on and closes it.
    Ref<GsfInput> source(gsf_input_stdio_new_FILE(archivePath, file, FALSE));
    if (!source.object) {
        fclose(file);
        return nullptr;
    }
    GError* error = nullptr;
    // The local reference to the input ends with this function; the archive holds its own for as
    // long as it lives.
    GsfInfile* archive = gsf_infile_zip_new(source.object, &error);
    if (error) g_error_free(error);
    return archive;
}

bool WriteEntry(GsfOutfile* folder, const std::string& name, const std::string& bytes)
{
    Ref<GsfOutput> entry(gsf_outfile_new_child_full(folder, name.c_str(), FALSE, "compression-level",
                                                    GSF_ZIP_DEFLATED, nullptr));
    if (!entry.object) return false;
    const bool written =
        bytes.empty() || gsf_output_write(entry.object, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
    // The close comes first in the expression so that the entry is closed even after a failed
    // write.
    return gsf_output_close(entry.object) && written;
}

// Writes the replacements below the path prefix that no entry of the archive took, in folders made
// for them; each written one is struck from the list.
bool AddEntries(GsfOutfile* to, const std::string& prefix, std::map<std::string, std::string>& replaced)
{
    // The map is sorted, so the paths that share a prefix lie side by side, and the walk ends at
    // the first one without it.
    for (auto it = replaced.lower_bound(prefix); it != replaced.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        const std::string rest = it->first.substr(prefix.size());
        const size_t slash = rest.find('/');
        if (slash == std::string::npos) {
            if (!WriteEntry(to, rest, it->second)) return false;
            it = replaced.erase(it);
            continue;
        }
        // The rest still names a folder: for prefix "a/" and path "a/b/c.txt" it is "b/c.txt", so
        // folder "b" is made and the call for "a/b/" writes "c.txt" with everything else below it.
        const std::string name = rest.substr(0, slash);
        Ref<GsfOutput> folder(gsf_outfile_new_child(to, name.c_str(), TRUE));
        if (!folder.object) return false;
        const bool added = AddEntries(GSF_OUTFILE(folder.object), prefix + name + "/", replaced);
        if (!gsf_output_close(folder.object) || !added) return false;
        // The inner call erased the entry the iterator stood on, so the search starts afresh. It
        // struck at least that entry, which is why the loop comes to an end.
        it = replaced.lower_bound(prefix);
    }
    return true;
}

// Copies the folder's entries below the path prefix, the replaced ones with their new bytes, then adds
// the replacements it lacks; each written one is struck from the list.
bool CopyFolder(GsfInfile* from, GsfOutfile* to, const std::string& prefix, std::map<std::string, std::string>& replaced)
{
    for (int i = 0; i < gsf_infile_num_children(from); ++i) {
        const char* name = gsf_infile_name_by_index(from, i);
        Ref<GsfInput> child(gsf_infile_child_by_index(from, i));
        if (!name || !child.object) return false;
        const std::string path = prefix + name;
        // A plain file in a zip can be a GsfInfile too, but reports a negative child count. An
        // empty folder reports 0 and is still copied as a folder.
        if (GSF_IS_INFILE(child.object) && gsf_infile_num_children(GSF_INFILE(child.object)) >= 0) {
            Ref<GsfOutput> folder(gsf_outfile_new_child(to, name, TRUE));
            if (!folder.object) return false;
            const bool copied = CopyFolder(GSF_INFILE(child.object), GSF_OUTFILE(folder.object), path + "/", replaced);
            if (!gsf_output_close(folder.object) || !copied) return false;
            continue;
        }
        std::string bytes;
        if (const auto found = replaced.find(path); found != replaced.end()) {
            bytes = std::move(found->second);
            // Struck here so that AddEntries does not write the same path a second time.
            replaced.erase(found);
        } else {
            const gsf_off_t size = gsf_input_size(child.object);
            if (size < 0) return false;
            bytes.assign(size_t(size), '\0');
            if (size > 0 && !gsf_input_read(child.object, size_t(size), reinterpret_cast<guint8*>(bytes.data())))
                return false;
        }
        if (!WriteEntry(to, name, bytes)) return false;
    }
    // Runs after the subfolders have taken their own replacements, so a path left with a slash
    // needs a folder that this one did not have.
    return AddEntries(to, prefix, replaced);
}

}  // namespace

// Changes bytes only on success; a missing entry, one larger than maxBytes or a failed read leaves
// them as they were.
BOOL AfxReadZipEntry(const char* archivePath, const char* entryPath, std::string& bytes, size_t maxBytes)
{
    Ref<GsfInfile> archive(OpenArchive(archivePath));
    BOOL read = FALSE;
    if (archive.object) {
        std::vector<std::string> parts;
        std::stringstream path(entryPath);
        // Empty parts are dropped, so "/a//b.txt" finds the same entry as "a/b.txt".
        for (std::string part; std::getline(path, part, '/');)
            if (!part.empty()) parts.push_back(part);
        std::vector<const char*> names;
        // The pointers lead into the strings of parts, so they are gathered only once that vector
        // has stopped growing; a null ends the list.
        for (const std::string& part : parts) names.push_back(part.c_str());
        names.push_back(nullptr);
        Ref<GsfInput> entry(gsf_infile_child_by_aname(archive.object, names.data()));
        if (entry.object) {
            const gsf_off_t size = gsf_input_size(entry.object);
            // The size is checked before the memory for the content is taken.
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

BOOL AfxCopyZipReplacing(const char* archivePath, const char* copyPath,
                         const std::map<std::string, std::string>& replaced)
{
    Ref<GsfInfile> archive(OpenArchive(archivePath));
    if (!archive.object) return FALSE;
    GError* error = nullptr;
    Ref<GsfOutput> file(gsf_output_stdio_new(copyPath, &error));
    if (error) g_error_free(error);
    if (!file.object) return FALSE;
    Ref<GsfOutfile> copy(gsf_outfile_zip_new(file.object, nullptr));
    if (!copy.object) return FALSE;
    // The recursion strikes entries and moves their bytes out, so it works on a copy and the
    // caller's map stays whole.
    std::map<std::string, std::string> left = replaced;
    const bool written = CopyFolder(archive.object, copy.object, "", left);
    // Closing the archive writes the zip directory into the file, so it must come before the
    // file's own close.
    const bool closed = gsf_output_close(GSF_OUTPUT(copy.object));
    gsf_output_close(file.object);
    return written && closed;
}
