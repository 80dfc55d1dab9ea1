/*
 * Passes one rendered picture on to its receivers: the window driver's callbacks get the floats as
 * they are, and the pictures of open files get them as bytes. The constructor settles who
 * receives. Begin must come before the first Row, because it sizes the file pictures and fixes the
 * columns that Row writes. Poll lets the window end the render; without a window the render runs
 * through.
 */
#include "output/DriverOutput.h"

#include "core/Kit.h"

#include <algorithm>

namespace lw {

DriverOutput::DriverOutput(Kit& kit, int width, int height, bool files) : m_kit(kit), m_width(width), m_height(height)
{
    for (LtDriver handle : kit.ReceivingDrivers()) {
        const DriverObject* driver = kit.Driver(handle);
        if (driver->kind == DriverKind::Window) {
            m_window = driver;
            continue;
        }
        if (!files)
            continue;
        // A file driver writes only while it has an open output file.
        const auto control = driver->controls.find(LI_DRIVER_FILE);
        FileObject* file = control == driver->controls.end() ? nullptr
                                                             : kit.files.Find(static_cast<LtFile>(control->second.handle));
        // Files opened for reading are passed over. When two drivers share one file it is listed
        // once, and the first driver's kind stays its format.
        if (file && file->mode != 1 && std::find(m_files.begin(), m_files.end(), file) == m_files.end()) {
            file->format = driver->kind;
            m_files.push_back(file);
        }
    }
}

DriverOutput::DriverOutput(Kit& kit, int width, int height, FileObject& picture)
    : m_kit(kit), m_width(width), m_height(height), m_files {&picture}
{
}

// Callers check m_window first, and Callback must be the type that belongs to the id, since the
// stored pointer is generic. An empty slot answers 0, which Poll takes as go on.
template <class Callback, class... Args>
int DriverOutput::Call(int32_t id, Args... args) const
{
    const int slot = CallbackSlot(id);
    const LtCallback callback = m_window->installed[size_t(slot)];
    return callback ? reinterpret_cast<Callback>(callback)(args...) : 0;
}

void DriverOutput::Begin(int firstColumn, int lastColumn)
{
    m_first = firstColumn;
    m_last = lastColumn;
    for (FileObject* file : m_files) {
        // A new execution starts a new picture, transparent black until rows arrive.
        file->width = m_width;
        file->height = m_height;
        file->rgba.assign(size_t(m_width) * m_height * 4, 0);
        file->received = true;
    }
    if (!m_window)
        return;
    m_kit.windowPicture.Resize(m_width, m_height);
    Call<LtPhaseCallback>(LI_CALLBACK_PHASE, int32_t(0));
    Call<LtSpanCallback>(LI_CALLBACK_SPAN, int32_t(firstColumn), int32_t(lastColumn));
}

bool DriverOutput::Poll()
{
    return !m_window || Call<LtInterruptCallback>(LI_CALLBACK_INTERRUPT) != LI_ABORT;
}

void DriverOutput::Row(int y, const float* rgba)
{
    for (FileObject* file : m_files) {
        uint8_t* out = &file->rgba[(size_t(y) * m_width + m_first) * 4];
        // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
        for (size_t i = 0, n = size_t(m_last - m_first + 1) * 4; i < n; ++i)
            out[i] = uint8_t(Clamp01(rgba[i]) * 255 + 0.5f);
    }
    if (m_window)
        Call<LtScanLineCallback>(LI_CALLBACK_SCAN_LINE, int32_t(y), rgba);
}

void DriverOutput::Progress(int rowsDone, int rowsTotal)
{
    if (m_window)
        Call<LtProgressCallback>(LI_CALLBACK_PROGRESS, int32_t(rowsDone), int32_t(rowsTotal));
}

void DriverOutput::End(bool)
{
    if (!m_window)
        return;
    Call<LtFlushCallback>(LI_CALLBACK_FLUSH);
    Call<LtPhaseCallback>(LI_CALLBACK_PHASE, int32_t(1));
}

}  // namespace lw
