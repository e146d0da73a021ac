// ReadWholeFile on real files, folders, FIFOs and devices: the bytes, the
// size limit for files and for streams, and the kinds each mode refuses
// without opening them.
#include <gtest/gtest.h>

#include <string>

#include "platform/whole_file.h"
#include "tests/platform/test_files.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#endif

namespace vowlix {
namespace {

// Distinct bytes, so that a piece read twice or left out shows.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

class WholeFile : public testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(WholeFile, RegularFilesCopiedOrMappedComeWhole)
{
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{100'000}, static_cast<std::size_t>(kMappedFrom) - 1,
          static_cast<std::size_t>(kMappedFrom), static_cast<std::size_t>(kMappedFrom) * 2 + 3}) {
        const std::string bytes = Pattern(size);
        test::WriteFile(folder.path() / "f.txt", bytes);
        for (const FileKinds kinds : {FileKinds::RegularOnly, FileKinds::Streams}) {
            const FileRead read = ReadWholeFile(folder.Name("f.txt"), kinds, kNoSizeLimit);
            EXPECT_EQ(read.error, ReadError::None) << size;
            EXPECT_TRUE(read.text.Text() == bytes) << size;
        }
    }
}

TEST_F(WholeFile, ARegularFileOverTheLimitIsTooLarge)
{
    test::WriteFile(folder.path() / "f.txt", Pattern(1000));
    EXPECT_EQ(ReadWholeFile(folder.Name("f.txt"), FileKinds::Streams, 1000).text.Text().size(), 1000u);
    const FileRead over = ReadWholeFile(folder.Name("f.txt"), FileKinds::Streams, 999);
    EXPECT_EQ(over.error, ReadError::TooLarge);
    EXPECT_EQ(over.text.Text(), "");
}

TEST_F(WholeFile, NamesThatGiveNoFile)
{
    test::fs::create_directory(folder.path() / "sub");
    const struct {
        std::string name;
        ReadError error;
    } cases[] = {
        {folder.Name("missing.txt"), ReadError::Missing},
        {folder.Name("sub"), ReadError::Folder},
        {"", ReadError::Missing},
        {folder.Name("sub") + std::string("\0x", 2), ReadError::Missing},
    };
    for (const auto& c : cases) {
        for (const FileKinds kinds : {FileKinds::RegularOnly, FileKinds::Streams}) {
            EXPECT_EQ(ReadWholeFile(c.name, kinds, kNoSizeLimit).error, c.error) << c.name;
        }
    }
}

#ifndef _WIN32

// A writer on a FIFO: it waits in open() for a reader, as a shell's
// `cmd > fifo` does, then writes `bytes` and notes whether all went out.
class FifoWriter {
public:
    FifoWriter(const test::fs::path& fifo, std::string bytes)
        : thread_([this, fifo, bytes = std::move(bytes)] {
              const int fd = ::open(fifo.c_str(), O_WRONLY);
              if (fd < 0) return;
              std::size_t done = 0;
              while (done < bytes.size()) {
                  const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
                  if (wrote <= 0) break;
                  done += static_cast<std::size_t>(wrote);
              }
              ::close(fd);
              allWritten_ = done == bytes.size();
          })
    {
    }
    ~FifoWriter()
    {
        if (thread_.joinable()) thread_.join();
    }
    bool Finish()
    {
        thread_.join();
        return allWritten_;
    }

private:
    std::atomic<bool> allWritten_{false};
    std::thread thread_;
};

class WholeFileStreams : public WholeFile {
protected:
    void SetUp() override
    {
        // A write to a FIFO whose reader has gone must fail, not end the test.
        ::signal(SIGPIPE, SIG_IGN);
        ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    }
    const test::Watchdog watchdog{"reading a FIFO"};
};

TEST_F(WholeFileStreams, AFifoIsReadToItsEndAsItsWriterWrites)
{
    const std::string bytes = Pattern(3'000'000);
    FifoWriter writer(folder.path() / "fifo", bytes);
    const FileRead read = ReadWholeFile(folder.Name("fifo"), FileKinds::Streams, kNoSizeLimit);
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(read.error, ReadError::None);
    EXPECT_TRUE(read.text.Text() == bytes) << read.text.Text().size() << " bytes";
}

TEST_F(WholeFileStreams, AStreamOverTheLimitIsTooLarge)
{
    for (const std::size_t limit : {std::size_t{0}, std::size_t{65535}, std::size_t{65536}, std::size_t{200'000}}) {
        const std::string bytes = Pattern(200'000);
        FifoWriter writer(folder.path() / "fifo", bytes);
        const FileRead read = ReadWholeFile(folder.Name("fifo"), FileKinds::Streams, limit);
        writer.Finish();
        if (limit < bytes.size()) {
            EXPECT_EQ(read.error, ReadError::TooLarge) << limit;
            EXPECT_EQ(read.text.Text(), "") << limit;
        } else {
            EXPECT_EQ(read.error, ReadError::None) << limit;
            EXPECT_TRUE(read.text.Text() == bytes) << limit;
        }
    }
}

TEST_F(WholeFileStreams, RegularOnlyLeavesAWaitingWriterWaiting)
{
    // Opened and closed unread, the FIFO would wake the writer and fail its
    // write; refused from its kind, the writer still waits for the reader
    // that comes after.
    FifoWriter writer(folder.path() / "fifo", "kept\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadWholeFile(folder.Name("fifo"), FileKinds::RegularOnly, kNoSizeLimit).error, ReadError::NotRegular);
    const FileRead read = ReadWholeFile(folder.Name("fifo"), FileKinds::Streams, kNoSizeLimit);
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(read.text.Text(), "kept\n");
}

TEST(WholeFileDevices, DevicesAreStreamsOrRefused)
{
    const test::Watchdog watchdog("reading a device");
    const FileRead empty = ReadWholeFile("/dev/null", FileKinds::Streams, kNoSizeLimit);
    EXPECT_EQ(empty.error, ReadError::None);
    EXPECT_EQ(empty.text.Text(), "");
    // A device that never ends stops at the limit, in bounded memory.
    EXPECT_EQ(ReadWholeFile("/dev/zero", FileKinds::Streams, 1 << 20).error, ReadError::TooLarge);
    EXPECT_EQ(ReadWholeFile("/dev/null", FileKinds::RegularOnly, kNoSizeLimit).error, ReadError::NotRegular);
}

TEST_F(WholeFile, AFileWithoutReadPermissionIsDenied)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::WriteFile(folder.path() / "closed.txt", "x");
    test::fs::permissions(folder.path() / "closed.txt", test::fs::perms::none);
    EXPECT_EQ(ReadWholeFile(folder.Name("closed.txt"), FileKinds::Streams, kNoSizeLimit).error, ReadError::Denied);
}

#endif

}  // namespace
}  // namespace vowlix
