// The two shipped programs as files: their PE headers (Windows 6.0, the
// subsystem each needs, terminal-server aware, no link time stamp) and the
// version information Explorer shows, the maker's placeholders included.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win32/utf16.h"

namespace vowlix::win32 {
namespace {

// One row of the parameter table: each test in the suite runs once per row. The path is used as it
// stands to read the bytes, and in its Windows form for the version calls.
struct Program {
    const char* path;
    WORD subsystem;
    const char* originalFilename;
};

// GoogleTest finds this by argument-dependent lookup and names the program in its messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.originalFilename; }

const Program kPrograms[] = {
    {VOWLIX_EXE, IMAGE_SUBSYSTEM_WINDOWS_GUI, "Vowlix.exe"},
    {VOWLIX_SEARCH_EXE, IMAGE_SUBSYSTEM_WINDOWS_CUI, "vowlix-search.exe"},
};

// A path from the build, as Windows names it: Wine shows the Unix root as
// drive Z:.
std::wstring WindowsPath(std::string path)
{
    // For example, "/build/Vowlix.exe" becomes "Z:\build\Vowlix.exe"; a path that already starts
    // with a drive letter only has its slashes turned.
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return Utf16(path);
}

std::vector<char> FileBytes(const char* path)
{
    // Binary mode matters: text mode on Windows would turn CR LF into LF and stop at a Ctrl+Z
    // byte. A file that can't be opened gives an empty vector, which the caller's first size check
    // reports.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One string of the version information's US English block.
std::string VersionString(const std::vector<char>& info, const char* name)
{
    // Will point into `info`, not to a copy, so the string is built before returning.
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + Utf16(name);
    // An empty value must leave here too, or `length - 1` below would wrap round.
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return "(none)";
    // The length counts the terminating null: "Vowlix" comes back as 7, and 6 characters are kept.
    return Utf8(std::wstring(static_cast<const wchar_t*>(value), length - 1));
}

class ExeDetails : public testing::TestWithParam<Program> {};

TEST_P(ExeDetails, HeaderAsksForWindows6AndHasNoTimeStamp)
{
    const std::vector<char> bytes = FileBytes(GetParam().path);
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos;
    // Copied out because a byte buffer promises no alignment for the header struct.
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_GE(bytes.size(), dos.e_lfanew + sizeof(IMAGE_NT_HEADERS32));
    IMAGE_NT_HEADERS32 nt;
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    // Only a 32-bit program gets past this; a 64-bit one has another magic number.
    ASSERT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);

    const IMAGE_OPTIONAL_HEADER32& header = nt.OptionalHeader;
    EXPECT_EQ(header.MajorOperatingSystemVersion, 6);
    EXPECT_EQ(header.MinorOperatingSystemVersion, 0);
    EXPECT_EQ(header.MajorSubsystemVersion, 6);
    EXPECT_EQ(header.MinorSubsystemVersion, 0);
    EXPECT_EQ(header.Subsystem, GetParam().subsystem);
    // Each flag is masked on its own, so further characteristics may be set without failing the
    // test.
    EXPECT_NE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE, 0);
    EXPECT_NE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT, 0);
    EXPECT_NE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, 0);
    EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u);
}

TEST_P(ExeDetails, VersionInformationNamesTheMaker)
{
    const std::wstring path = WindowsPath(GetParam().path);
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    // Zero means the version information could not be found, so there is nothing to load or query.
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    EXPECT_EQ(VersionString(info, "CompanyName"), VOWLIX_MAKER);
    EXPECT_EQ(VersionString(info, "LegalCopyright"), VOWLIX_COPYRIGHT);
    EXPECT_EQ(VersionString(info, "ProductName"), "Vowlix");
    EXPECT_EQ(VersionString(info, "FileVersion"), VOWLIX_VERSION);
    EXPECT_EQ(VersionString(info, "ProductVersion"), VOWLIX_VERSION);
    EXPECT_EQ(VersionString(info, "OriginalFilename"), GetParam().originalFilename);
}

INSTANTIATE_TEST_SUITE_P(Programs, ExeDetails, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                             // Test names can't hold the "-" or "." of the file names. They must
                             // also be unique, so a third program sharing a subsystem would need
                             // another way to be told apart.
                             return info.param.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI ? "Vowlix" : "vowlix_search";
                         });

}  // namespace
}  // namespace vowlix::win32
