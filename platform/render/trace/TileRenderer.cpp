/*
 * Splits the rectangle into tiles that TBB workers and the calling thread draw from one atomic
 * counter into a shared pixel buffer. Each tile counts towards its band, the row of tiles across
 * the rectangle, and a band's pixel rows go to the sink once its count is full. Bands are
 * delivered in order, so one that finishes early waits in the buffer. The sink is called from the
 * calling thread alone.
 */
#include "trace/TileRenderer.h"

#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace lw {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);

class TileJob {
public:
    // Sizes round up to whole tiles: a width of 40 gives (40 + 15) / 16 = 3 across, the last 8
    // pixels wide.
    TileJob(const PixelRect& rect, const PixelRenderer& pixel)
        : m_rect(rect), m_pixel(pixel), m_across((rect.Width() + kTileSize - 1) / kTileSize),
          m_down((rect.Height() + kTileSize - 1) / kTileSize), m_pixels(size_t(rect.Width()) * rect.Height() * 4),
          m_bandDone(size_t(m_down))
    {
        for (auto& count : m_bandDone)
            count.store(0);
    }

    // Renders the next tile in order; false when none is left or the job was cancelled.
    bool RenderNextTile()
    {
        if (m_cancelled.load())
            return false;
        // Late callers push the counter past the last tile, and the next test turns them away.
        const int tile = m_nextTile.fetch_add(1);
        if (tile >= m_across * m_down)
            return false;
        const int band = tile / m_across, column = tile % m_across;
        const int x0 = m_rect.left + column * kTileSize, y0 = m_rect.top + band * kTileSize;
        const int x1 = std::min(x0 + kTileSize - 1, m_rect.right), y1 = std::min(y0 + kTileSize - 1, m_rect.bottom);
        // A cancelled tile stops at its next pixel row yet still counts below; no row is delivered
        // after Cancel.
        for (int y = y0; y <= y1 && !m_cancelled.load(std::memory_order_relaxed); ++y)
            for (int x = x0; x <= x1; ++x)
                m_pixel(x, y, &m_pixels[(size_t(y - m_rect.top) * m_rect.Width() + (x - m_rect.left)) * 4]);
        // fetch_add returns the old count, so exactly one thread sees the band become full.
        if (m_bandDone[size_t(band)].fetch_add(1) + 1 == m_across) {
            // Without the lock the notification could fall between the waiter's test and its
            // sleep, and be missed until the interval ends.
            std::lock_guard<std::mutex> guard(m_lock);
            m_changed.notify_all();
        }
        return true;
    }

    void Work()
    {
        while (RenderNextTile()) {
        }
    }

    bool BandDone(int band) const { return m_bandDone[size_t(band)].load() == m_across; }

    // Waits until the band is done or the interval passed; the calling thread helps with a tile first.
    void WaitForBand(int band)
    {
        if (BandDone(band) || RenderNextTile())
            return;
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, kPollInterval, [&] { return BandDone(band); });
    }

    void Cancel() { m_cancelled.store(true); }
    int Bands() const { return m_down; }
    const float* RowPixels(int y) const { return &m_pixels[size_t(y - m_rect.top) * m_rect.Width() * 4]; }

private:
    const PixelRect m_rect;
    // Held by reference, so the function must outlive the job.
    const PixelRenderer& m_pixel;
    const int m_across, m_down;
    std::vector<float> m_pixels;
    std::vector<std::atomic<int>> m_bandDone;
    std::atomic<int> m_nextTile {0};
    std::atomic<bool> m_cancelled {false};
    std::mutex m_lock;
    std::condition_variable m_changed;
};

}  // namespace

bool RenderInTiles(const PixelRect& rect, const PixelRenderer& pixel, RowSink& sink)
{
    if (rect.Width() < 1 || rect.Height() < 1)
        return true;
    TileJob job(rect, pixel);
    tbb::task_group workers;
    // The calling thread is the missing one; with no helpers it renders every tile itself through
    // WaitForBand.
    const int helpers = std::max(tbb::this_task_arena::max_concurrency() - 1, 0);
    for (int i = 0; i < helpers; ++i)
        workers.run([&job] { job.Work(); });

    bool stopped = false;
    int delivered = 0;
    for (int band = 0; band < job.Bands() && !stopped; ++band) {
        auto lastPoll = std::chrono::steady_clock::now();
        while (!job.BandDone(band)) {
            job.WaitForBand(band);
            if (!job.BandDone(band) && std::chrono::steady_clock::now() - lastPoll >= kPollInterval) {
                lastPoll = std::chrono::steady_clock::now();
                if (!sink.Poll()) {
                    stopped = true;
                    break;
                }
            }
        }
        const int y0 = rect.top + band * kTileSize, y1 = std::min(y0 + kTileSize - 1, rect.bottom);
        for (int y = y0; y <= y1 && !stopped; ++y) {
            if (!sink.Poll()) {
                stopped = true;
                break;
            }
            sink.Row(y, job.RowPixels(y));
            sink.Progress(++delivered, rect.Height());
        }
    }
    if (stopped)
        job.Cancel();
    // The tasks refer to job on this stack frame, so they must end before it goes, stopped or not.
    workers.wait();
    return !stopped;
}

}  // namespace lw
