// An execution's rows going to the drivers that receive it: through the window driver's installed
// callbacks, and into the pictures of the file drivers' open files.
#pragma once

#include "core/Objects.h"
#include "output/RowSink.h"

#include <vector>

namespace lw {

class Kit;

class DriverOutput : public RowSink {
public:
    // The output is width x height pixels; without files only the window driver receives it.
    DriverOutput(Kit& kit, int width, int height, bool files = true);
    // Only the picture receives it, as the open file of a file driver does.
    DriverOutput(Kit& kit, int width, int height, FileObject& picture);

    // Whether any driver receives the rows.
    bool HasReceivers() const { return m_window || !m_files.empty(); }

    void Begin(int firstColumn, int lastColumn) override;
    bool Poll() override;
    void Row(int y, const float* rgba) override;
    void Progress(int rowsDone, int rowsTotal) override;
    void End(bool stopped) override;

private:
    template <class Callback, class... Args>
    int Call(int32_t id, Args... args) const;

    Kit& m_kit;
    int m_width, m_height;
    int m_first = 0, m_last = -1;
    const DriverObject* m_window = nullptr;
    std::vector<FileObject*> m_files;
};

}  // namespace lw
