// How fast a large word list comes into memory, cold (its pages dropped
// from the page cache first) and cached: mapped and read in at once as
// vowlix-search maps it, mapped and read in sequentially in chunks ahead of
// a reader, mapped and read in by every thread for its own piece, or
// read() into a buffer, whole or by every thread for its piece. Rounds
// alternate the ways; the medians are printed.
//   read_bench FILE [ROUNDS] [THREADS]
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

const Way kWays[] = {
    {"mapped, read in at once (MAP_POPULATE)", MapAtOnce},   {"mapped, read in ahead in 16 MiB chunks", MapInChunks},
    {"mapped, each thread reads in its piece", MapByPieces}, {"read() into a buffer", ReadWhole},
    {"pread() by each thread into its piece", ReadByPieces},
};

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
    const int fd = ::open(argv[1], O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0) {
        std::fprintf(stderr, "read_bench: cannot read %s\n", argv[1]);
        return 2;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    constexpr std::size_t kWayCount = std::size(kWays);
    std::vector<std::vector<double>> cold(kWayCount), cached(kWayCount);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t w = 0; w < kWayCount; ++w) {
            for (const bool drop : {true, false}) {
                if (drop) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
                const auto start = std::chrono::steady_clock::now();
                kWays[w].bring(fd, size, threads);
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                (drop ? cold : cached)[w].push_back(took.count());
            }
        }
    }
    std::printf("%s: %.1f MB, %zu threads, medians of %d rounds\n", argv[1], static_cast<double>(size) / 1e6, threads,
                rounds);
    for (std::size_t w = 0; w < kWayCount; ++w) {
        std::printf("  %-40s cold %7.1f ms  cached %7.1f ms\n", kWays[w].name, Median(cold[w]), Median(cached[w]));
    }
    ::close(fd);
    return 0;
}
