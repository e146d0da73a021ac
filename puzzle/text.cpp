// The text model's out-of-line operations.
#include "puzzle/text.h"

namespace vowlix {

std::string UpperCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    }
    return result;
}

}  // namespace vowlix
