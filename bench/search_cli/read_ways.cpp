// How fast a large word list comes into memory, cold (its pages dropped
// from the page cache first) and cached: mapped and read in at once as
// vowlix-search maps it, mapped and read in sequentially in chunks ahead of
// a reader, mapped and read in by every thread for its own piece (and
// dropped by it too), or read() into a buffer, whole or by every thread for
// its piece, or read by every thread a chunk at a time into a buffer of its
// own. Cached twice: as the system reads a file in (large blocks), and as a
// file just written sits in the cache (single pages). Rounds alternate the
// ways; the medians are printed.
//   read_bench FILE [ROUNDS] [THREADS]   (FILE is written again with its
//   own bytes for the "just written" figures)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Way {
    const char* name;
    void (*bring)(int fd, std::size_t size, std::size_t threads);
};

constexpr std::size_t kPage = 4096;

// Touches a byte of every page, so that a way that leaves pages out pays
// for them here.
void Touch(const char* bytes, std::size_t size)
{
    volatile char sum = 0;
    for (std::size_t i = 0; i < size; i += kPage) sum = static_cast<char>(sum + bytes[i]);
}

void OnThreads(std::size_t threads, const auto& work)
{
    std::vector<std::thread> started;
    for (std::size_t t = 0; t < threads; ++t) started.emplace_back(work, t);
    for (std::thread& thread : started) thread.join();
}

void MapAtOnce(int fd, std::size_t size, std::size_t)
{
    void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    Touch(static_cast<const char*>(pages), size);
    ::munmap(pages, size);
}

void MapInChunks(int fd, std::size_t size, std::size_t)
{
    constexpr std::size_t kChunk = std::size_t{16} << 20;
    auto* pages = static_cast<char*>(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    for (std::size_t at = 0; at < size; at += kChunk) {
        ::madvise(pages + at, std::min(kChunk, size - at), MADV_POPULATE_READ);
    }
    Touch(pages, size);
    ::munmap(pages, size);
}

void MapByPieces(int fd, std::size_t size, std::size_t threads)
{
    auto* pages = static_cast<char*>(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    OnThreads(threads, [&](std::size_t t) {
        const std::size_t begin = size * t / threads / kPage * kPage;
        const std::size_t end = t + 1 == threads ? size : size * (t + 1) / threads / kPage * kPage;
        ::madvise(pages + begin, end - begin, MADV_POPULATE_READ);
    });
    Touch(pages, size);
    ::munmap(pages, size);
}

void MapAndDropByPieces(int fd, std::size_t size, std::size_t threads)
{
    auto* pages = static_cast<char*>(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    OnThreads(threads, [&](std::size_t t) {
        const std::size_t begin = size * t / threads / kPage * kPage;
        const std::size_t end = t + 1 == threads ? size : size * (t + 1) / threads / kPage * kPage;
        ::madvise(pages + begin, end - begin, MADV_POPULATE_READ);
        Touch(pages + begin, end - begin);
        ::madvise(pages + begin, end - begin, MADV_DONTNEED);
    });
    ::munmap(pages, size);
}

void ReadRange(int fd, char* buffer, std::size_t begin, std::size_t end)
{
    while (begin < end) {
        const ssize_t got = ::pread(fd, buffer + begin, end - begin, static_cast<off_t>(begin));
        if (got <= 0) return;
        begin += static_cast<std::size_t>(got);
    }
}

void ReadWhole(int fd, std::size_t size, std::size_t)
{
    auto* buffer = static_cast<char*>(std::malloc(size));
    ReadRange(fd, buffer, 0, size);
    Touch(buffer, size);
    std::free(buffer);
}

void ReadByPieces(int fd, std::size_t size, std::size_t threads)
{
    auto* buffer = static_cast<char*>(std::malloc(size));
    OnThreads(threads, [&](std::size_t t) { ReadRange(fd, buffer, size * t / threads, size * (t + 1) / threads); });
    Touch(buffer, size);
    std::free(buffer);
}

// Each thread reads its piece a chunk at a time (as vowlix-search reads its
// pieces) into one buffer it reuses: no page of the file is mapped, no fresh
// memory is touched after the first chunk.
void ReadChunksByPieces(int fd, std::size_t size, std::size_t threads)
{
    constexpr std::size_t kChunk = std::size_t{512} << 10;
    OnThreads(threads, [&](std::size_t t) {
        std::vector<char> buffer(kChunk);
        for (std::size_t at = size * t / threads, end = size * (t + 1) / threads; at < end; at += kChunk) {
            const std::size_t n = std::min(kChunk, end - at);
            ReadRange(fd, buffer.data() - at, at, at + n);
            Touch(buffer.data(), n);
        }
    });
}

const Way kWays[] = {
    {"mapped, read in at once (MAP_POPULATE)", MapAtOnce},
    {"mapped, read in ahead in 16 MiB chunks", MapInChunks},
    {"mapped, each thread reads in its piece", MapByPieces},
    {"read() into a buffer", ReadWhole},
    {"pread() by each thread into its piece", ReadByPieces},
    {"mapped, read in and dropped by each thread", MapAndDropByPieces},
    {"pread() by each thread, 512 KiB at a time", ReadChunksByPieces},
};

// Drops the file's pages and writes its bytes again, 8 KiB a call as a
// program writing through a stdio buffer does: the cache then holds it in
// the small blocks such a program leaves (one large write would leave large
// ones).
void WriteAgain(int fd, const std::vector<char>& bytes)
{
    constexpr std::size_t kWrite = 8 << 10;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = std::min(kWrite, bytes.size() - at);
        const ssize_t put = ::pwrite(fd, bytes.data() + at, n, static_cast<off_t>(at));
        if (put <= 0) return;
        at += static_cast<std::size_t>(put);
    }
    ::fdatasync(fd);
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: read_bench FILE [ROUNDS] [THREADS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    const std::size_t threads = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : std::thread::hardware_concurrency();
    const int fd = ::open(argv[1], O_RDWR);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0) {
        std::fprintf(stderr, "read_bench: cannot read %s\n", argv[1]);
        return 2;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::vector<char> bytes(size);
    ReadRange(fd, bytes.data(), 0, size);
    constexpr std::size_t kWayCount = std::size(kWays);
    // Cold, cached as read in, cached as just written.
    std::vector<std::vector<double>> times[3];
    for (auto& state : times) state.resize(kWayCount);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t w = 0; w < kWayCount; ++w) {
            for (int state = 0; state < 3; ++state) {
                if (state == 0) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
                if (state == 2) WriteAgain(fd, bytes);
                const auto start = std::chrono::steady_clock::now();
                kWays[w].bring(fd, size, threads);
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                times[state][w].push_back(took.count());
            }
        }
    }
    std::printf("%s: %.1f MB, %zu threads, medians of %d rounds\n", argv[1], static_cast<double>(size) / 1e6, threads,
                rounds);
    for (std::size_t w = 0; w < kWayCount; ++w) {
        std::printf("  %-44s cold %7.1f ms  cached %7.1f ms  just written %7.1f ms\n", kWays[w].name,
                    Median(times[0][w]), Median(times[1][w]), Median(times[2][w]));
    }
    ::close(fd);
    return 0;
}
