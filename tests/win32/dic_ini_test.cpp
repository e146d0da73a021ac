// The dictionary objects of the Win32 program: the real application object
// names the executable by its Windows path, and Dic.ini is read beside it.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "dict/tdic.h"
#include "platform/win32/win32_application.h"

namespace vowlix::win32 {
namespace {

// Writes a file for the test's lifetime.
class ScopedFile {
public:
    ScopedFile(std::string path, const std::string& content) : path_(std::move(path))
    {
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~ScopedFile() { DeleteFileA(path_.c_str()); }
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(DicIniBesideTheExe, NamesAreReadWithWindowsPaths)
{
    TWin32Application application;
    const std::string exe = application.ExeName();
    ASSERT_GE(exe.size(), 3u);
    EXPECT_EQ(exe.substr(1, 2), ":\\") << exe;
    const std::string folder = exe.substr(0, exe.rfind('\\') + 1);
    EXPECT_EQ(application.Title(), "win32_program_tests");

    const ScopedFile small(folder + "words-small.txt", "a\n");
    const ScopedFile ini(folder + "Dic.ini",
                         "[Files]\r\nSmall Dictionary=" + small.Path() + "\r\nMedium Dictionary=\r\n");
    const TDic dic(0);
    EXPECT_EQ(dic.FExeDir, folder);
    EXPECT_EQ(dic.FSmallDicName, small.Path());
    EXPECT_EQ(dic.FMediumDicName, "");
    EXPECT_EQ(dic.FLargeDicName, "");  // the default, Full.Dic, is not there
}

}  // namespace
}  // namespace vowlix::win32
