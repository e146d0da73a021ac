// The text model's out-of-line operations.
#include "puzzle/text.h"

namespace vowlix {

std::size_t CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) NextChar(text, pos);
    return count;
}

std::string UpperCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    }
    return result;
}

}  // namespace vowlix
