#include "chart/control/plotdata.h"
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vexachart {

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
constexpr std::size_t MappedFrom = std::size_t(1) << 20;
constexpr std::size_t FirstMappedValues = std::size_t(1) << 20; // 8 MiB of doubles

std::size_t roundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// Mapped blocks given back are kept for the next request of the same size, as a heap keeps freed
// memory: a plot filled again after one was dropped (a chart made anew, a plot cleared and
// appended to) then writes into pages that are there already, without a page fault and without
// the kernel clearing them first. The pages of a kept block are handed back to the kernel lazily
// (MADV_FREE): under memory pressure it takes them and the block reads as fresh zeros, else they
// stay. Kept blocks are unmapped when a new mapping fails, so they never cost a request its
// address space.
class KeptBlocks {
public:
    // A kept block of exactly this size, or null.
    void* take(std::size_t size)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = m_count; i-- > 0;) {
            if (m_blocks[i].size == size) {
                void* block = m_blocks[i].block;
                m_bytes -= size;
                m_blocks[i] = m_blocks[--m_count];
                return block;
            }
        }
        return nullptr;
    }
    // Keeps the block, or unmaps it where the store is full.
    void keep(void* block, std::size_t size)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_count < MaxBlocks && m_bytes + size <= MaxBytes) {
#ifdef MADV_FREE
                madvise(block, size, MADV_FREE);
#endif
                m_blocks[m_count++] = {block, size};
                m_bytes += size;
                return;
            }
        }
        munmap(block, size);
    }
    // Unmaps every kept block; false when there was none.
    bool release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const bool any = m_count > 0;
        for (int i = 0; i < m_count; ++i)
            munmap(m_blocks[i].block, m_blocks[i].size);
        m_count = 0;
        m_bytes = 0;
        return any;
    }

private:
    // Enough for both columns of two plots at their two largest growth steps.
    static constexpr int MaxBlocks = 8;
    static constexpr std::size_t MaxBytes = std::size_t(256) << 20;
    struct Kept {
        void* block;
        std::size_t size;
    };
    std::mutex m_mutex;
    Kept m_blocks[MaxBlocks] = {};
    int m_count = 0;
    std::size_t m_bytes = 0;
};

KeptBlocks& keptBlocks()
{
    // Never destroyed: blocks may be given back while the program ends.
    static KeptBlocks* kept = new KeptBlocks;
    return *kept;
}

// A fresh mapping of size bytes aligned to a huge page, or null.
void* mapAligned(std::size_t size)
{
    // Mapped one huge page larger, then trimmed to a huge-page boundary at both ends.
    void* raw = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = roundUp(start, HugePage);
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::size_t tail = start + size + HugePage - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, size, MADV_HUGEPAGE); // only a hint: without huge pages the block still works
    return block;
}
#endif
} // namespace

void* allocatePointBlock(std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= MappedFrom) {
        const std::size_t size = roundUp(bytes, HugePage);
        if (void* block = keptBlocks().take(size))
            return block;
        void* block = mapAligned(size);
        if (!block && keptBlocks().release())
            block = mapAligned(size);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
#endif
    return ::operator new(bytes);
}

void freePointBlock(void* block, std::size_t bytes) noexcept
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= MappedFrom) {
        keptBlocks().keep(block, roundUp(bytes, HugePage));
        return;
    }
#endif
    ::operator delete(block);
}

void PlotPoints::clear()
{
    m_x.clear();
    m_y.clear();
    m_pending.clear();
}

void PlotPoints::insertElsewhere(double x, double y)
{
    // A point beyond every stored and waiting one goes to the end in any case. While points wait,
    // this holds only from two stored points on: the merge treats the first arrival after a single
    // stored point by the rule for the only point.
    const bool beyond = m_x.empty() ? m_pending.empty()
                                    : x > m_x.back() && (m_pending.empty() || (m_x.size() >= 2 && x > m_pendingMax));
    if (beyond) {
        // Large steps of capacity: fresh memory is only paid for when first written, while every
        // step copies what is stored and touches the new block. The first step is small, as a
        // chart may hold thousands of plots of a hundred points each (the test curves).
        // Both columns grow before either is written, and a growth that runs out of memory leaves
        // the plot as it was: the point is stored in neither. A block mapped on its own is at
        // least FirstMappedValues long: its address space costs nothing until written, and the
        // growth steps it saves would each copy the whole plot. Where that much address space is
        // not to be had, the plain step is tried.
        if (m_x.size() == m_x.capacity() || m_y.size() == m_y.capacity()) {
            const size_t plain = std::max<size_t>(128, std::max(m_x.capacity(), m_y.capacity()) * 8);
            const size_t capacity = plain * sizeof(double) >= MappedFrom ? std::max(plain, FirstMappedValues) : plain;
            try {
                grow(capacity);
            } catch (const std::bad_alloc&) {
                if (capacity == plain)
                    throw;
                grow(plain);
            }
        }
        m_x.push_back(x);
        m_y.push_back(y);
        return;
    }
    m_pendingMax = m_pending.empty() ? x : std::max(m_pendingMax, x);
    m_pending.emplace_back(x, y);
}

void PlotPoints::grow(std::size_t capacity)
{
    // Both columns get their new blocks before either moves: when the second runs out of memory,
    // the plot is as it was and the first block is given back.
    PointArray xs, ys;
    xs.reserve(capacity);
    ys.reserve(capacity);
    xs.assign(m_x.begin(), m_x.end());
    ys.assign(m_y.begin(), m_y.end());
    m_x.swap(xs);
    m_y.swap(ys);
}

void PlotPoints::normalize() const
{
    if (m_pending.empty())
        return;
    // Room for every waiting point first: when memory runs out, nothing has moved yet.
    m_x.reserve(m_x.size() + m_pending.size());
    m_y.reserve(m_y.size() + m_pending.size());
    std::vector<std::pair<double, double>> pending;
    pending.swap(m_pending);
    size_t from = 0;
    // While at most one point is stored, the next one equal to it goes in front of it.
    if (m_x.empty()) {
        m_x.push_back(pending[0].first);
        m_y.push_back(pending[0].second);
        from = 1;
    }
    if (m_x.size() == 1 && from < pending.size()) {
        const auto& p = pending[from];
        if (p.first <= m_x[0]) {
            m_x.insert(m_x.begin(), p.first);
            m_y.insert(m_y.begin(), p.second);
        } else {
            m_x.push_back(p.first);
            m_y.push_back(p.second);
        }
        ++from;
    }
    // Later points go after every stored point with an x at or below theirs: a stable sort of the
    // arrivals merged behind equal stored points.
    const auto byX = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto later = pending.begin() + static_cast<std::ptrdiff_t>(from);
    if (!std::is_sorted(later, pending.end(), byX)) // arrivals in x order need no sorting
        std::stable_sort(later, pending.end(), byX);
    // Merged in place from the back: a waiting point goes after the stored ones with the same x.
    const size_t stored = m_x.size();
    const size_t waiting = pending.size() - from;
    m_x.resize(stored + waiting);
    m_y.resize(stored + waiting);
    size_t i = stored;
    size_t j = pending.size();
    for (size_t w = stored + waiting; w-- > 0;) {
        if (j > from && (i == 0 || pending[j - 1].first >= m_x[i - 1])) {
            --j;
            m_x[w] = pending[j].first;
            m_y[w] = pending[j].second;
        } else {
            --i;
            m_x[w] = m_x[i];
            m_y[w] = m_y[i];
        }
    }
}

void PlotPoints::assignInOrder(PointArray xs, PointArray ys)
{
    // Strictly ascending x (the usual case) is already the stored order.
    if (std::adjacent_find(xs.begin(), xs.end(), [](double a, double b) { return !(a < b); }) == xs.end()) {
        clear();
        m_x = std::move(xs);
        m_y = std::move(ys);
        return;
    }
    // Sorted beside the stored points, which are replaced only at the end: running out of memory
    // on the way leaves them as they were.
    PlotPoints sorted;
    sorted.m_x.reserve(xs.size());
    sorted.m_y.reserve(ys.size());
    for (size_t k = 0; k < xs.size(); ++k)
        sorted.insert(xs[k], ys[k]);
    sorted.normalize();
    *this = std::move(sorted);
}

std::optional<PlotRange> PlotPoints::findPlotRange(double left, double right) const
{
    const int n = count();
    if (n < 2)
        return std::nullopt;
    if (n == 2)
        return PlotRange{1, 1};
    const PointArray& X = xs();
    // Number of points at or left of each border: the last such point starts the first segment.
    const int atLeft = static_cast<int>(std::upper_bound(X.begin(), X.end(), left) - X.begin());
    const int atRight = static_cast<int>(std::upper_bound(X.begin(), X.end(), right) - X.begin());
    const int first = std::clamp(atLeft, 1, n - 1);
    const int last = std::clamp(atRight, 1, n - 1);
    return PlotRange{first, std::max(first, last)};
}

} // namespace vexachart
