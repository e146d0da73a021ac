// Fuzzes FileExists and ReadWholeFile on real entries. The input makes a
// few files, folders, symbolic links (to entries, to devices, dangling, in
// loops) and FIFOs in a fresh folder, under names of any bytes, then asks
// about names built from those entries: relative and absolute, through
// "." and "..", with doubled or trailing slashes, with a NUL inside.
// FileExists must say what stat says (a regular file, links followed), and
// ReadWholeFile must give exactly the bytes written to that file when it
// fits the limit, and nothing otherwise, without ever waiting.
#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/file_exists.h"
#include "platform/whole_file.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own; each input's entries go into its
// subfolder "t", made anew. The current folder stays where the fuzzer was
// started (its corpus may be named from there), so relative names lead
// from there to this folder.
struct Scratch {
    std::string root = (fs::temp_directory_path() / ("vowlix-file-fuzz-" + std::to_string(::getpid()))).string();
    std::string relative;
    Scratch()
    {
        fs::create_directories(root);
        relative = fs::relative(root).string();
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const Scratch& TheScratch()
{
    static const Scratch scratch;
    return scratch;
}

// What stat says: the model FileExists is held to.
bool IsRegularFile(const std::string& name, struct stat& info)
{
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Entry names the input draws from, one not UTF-8 and one with blanks.
constexpr const char* kNames[] = {"a", "Dic.ini", "caf\xE9", "Small Dictionary", "sub"};

// A file by its device and inode, whatever name or link leads to it.
using FileId = std::pair<dev_t, ino_t>;

class Tree {
public:
    explicit Tree(FuzzedDataProvider& in) : in_(in) {}

    // The bytes written to each file made.
    const std::map<FileId, std::string>& Contents() const { return contents_; }

    // Makes up to eight entries below "t".
    void Make()
    {
        ::mkdir(Full("t").c_str(), 0755);
        folders_.push_back("t");
        for (int i = 0; i < 8 && in_.remaining_bytes() > 0; ++i) MakeEntry();
    }

    // A name built from the entries made, or any bytes.
    std::string Query()
    {
        if (in_.ConsumeIntegralInRange(0, 15) == 0) return in_.ConsumeRandomLengthString(16);
        std::string name = Pick(entries_.empty() ? folders_ : entries_);
        for (int steps = in_.ConsumeIntegralInRange(0, 2); steps > 0; --steps) {
            constexpr const char* kSteps[] = {"/.", "/..", "//", "/"};
            name += kSteps[in_.ConsumeIntegralInRange(0, 3)];
            if (name.back() == '/' && in_.ConsumeBool()) name += NewName();
        }
        switch (in_.ConsumeIntegralInRange(0, 5)) {
            case 0:
                name = TheScratch().relative + "/" + name;
                break;
            case 1:
                name = "./" + TheScratch().relative + "/" + name;
                break;
            case 2:  // only the part before the NUL would reach the system
                name = Full(name);
                name.insert(in_.ConsumeIntegralInRange<std::size_t>(0, name.size()), 1, '\0');
                break;
            default:
                name = Full(name);
                break;
        }
        return name;
    }

private:
    // The absolute name of an entry named from the scratch folder.
    static std::string Full(const std::string& name) { return TheScratch().root + "/" + name; }

    std::string Pick(const std::vector<std::string>& from)
    {
        return from[in_.ConsumeIntegralInRange<std::size_t>(0, from.size() - 1)];
    }

    // A name for a new entry: from the pool, or any bytes a name may hold.
    std::string NewName()
    {
        const std::size_t pick = in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames));
        std::string name = pick < std::size(kNames) ? kNames[pick] : in_.ConsumeRandomLengthString(8);
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
            return "x";
        }
        return name;
    }

    void MakeEntry()
    {
        const std::string name = Pick(folders_) + "/" + NewName();
        const std::string full = Full(name);
        switch (in_.ConsumeIntegralInRange(0, 5)) {
            case 0: {  // a file of up to 40 bytes, any of them
                const std::string bytes = in_.ConsumeRandomLengthString(40);
                const int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (fd < 0) return;
                const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
                ::close(fd);
                struct stat info {};
                if (!written || ::stat(full.c_str(), &info) != 0) return;
                contents_[{info.st_dev, info.st_ino}] = bytes;
                break;
            }
            case 1:  // a folder
                if (::mkdir(full.c_str(), 0755) != 0) return;
                folders_.push_back(name);
                break;
            case 2: {  // a link to an entry, relative to the link's folder or absolute
                const std::string target = Pick(entries_.empty() ? folders_ : entries_);
                const std::string to = in_.ConsumeBool() ? TheScratch().root + "/" + target : "../" + target;
                if (::symlink(to.c_str(), full.c_str()) != 0) return;
                break;
            }
            case 3: {  // a link that leads nowhere useful
                constexpr const char* kTargets[] = {"/dev/null", "/dev/zero", "gone", ".", "self"};
                std::string to = kTargets[in_.ConsumeIntegralInRange(0, 4)];
                if (to == "self") to = name.substr(name.rfind('/') + 1);
                if (::symlink(to.c_str(), full.c_str()) != 0) return;
                break;
            }
            case 4:  // a FIFO: reading it would wait for a writer
                if (::mkfifo(full.c_str(), 0644) != 0) return;
                break;
            default:  // a name that is never made
                break;
        }
        entries_.push_back(name);
    }

    FuzzedDataProvider& in_;
    std::vector<std::string> folders_;
    std::vector<std::string> entries_;
    std::map<FileId, std::string> contents_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    std::error_code ignored;
    fs::remove_all(TheScratch().root + "/t", ignored);

    FuzzedDataProvider in(bytes, size);
    Tree tree(in);
    tree.Make();
    for (int i = 0; i < 6 && in.remaining_bytes() > 0; ++i) {
        const std::string name = tree.Query();
        struct stat info {};
        const bool regular = IsRegularFile(name, info);
        FUZZ_CHECK(vowlix::FileExists(name) == regular);

        const std::size_t limit = in.ConsumeIntegralInRange<std::size_t>(0, 48);
        const vowlix::FileRead read = vowlix::ReadWholeFile(name, vowlix::FileKinds::RegularOnly, limit);
        if (!regular) {
            FUZZ_CHECK(read.error != vowlix::ReadError::None);
            continue;
        }
        // Any bytes may name a file of the system's, whose text is not known.
        const auto written = tree.Contents().find({info.st_dev, info.st_ino});
        if (written == tree.Contents().end()) continue;
        if (written->second.size() > limit) {
            FUZZ_CHECK(read.error == vowlix::ReadError::TooLarge);
        } else {
            FUZZ_CHECK(read.error == vowlix::ReadError::None && read.text.Text() == written->second);
        }
    }
    return 0;
}
