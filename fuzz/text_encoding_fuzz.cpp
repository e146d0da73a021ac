// Any bytes as a word list: whatever its encoding is found or named to be,
// what is read is valid UTF-8 unless the bytes are kept as they are, and
// what a person is shown of it holds no control character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "puzzle/visible_text.h"
#include "platform/text_encoding.h"

namespace {

void Check(bool holds)
{
    if (!holds) std::abort();
}

// IsValidUtf8 as the plain walk over sequences.
bool WalkedValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = vowlix::Utf8SequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses how the rest is read.
    const auto choice = static_cast<vowlix::EncodingChoice>(data[0] % 4);
    const bool binaryAsIs = (data[0] & 4) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    Check(vowlix::IsValidUtf8(bytes) == WalkedValid(bytes));
    const vowlix::FoundEncoding found = vowlix::FindEncoding(bytes, choice, binaryAsIs);
    Check(found.markBytes <= bytes.size());
    const std::string text = vowlix::DecodeToUtf8(bytes.substr(found.markBytes), found.encoding);
    if (found.encoding != vowlix::TextEncoding::Utf8) Check(vowlix::IsValidUtf8(text));
    if (found.encoding == vowlix::TextEncoding::Windows1252) Check(text.size() >= bytes.size());

    const std::string shown = vowlix::VisibleText(text);
    Check(vowlix::IsValidUtf8(shown));
    for (const char c : shown) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    return 0;
}
