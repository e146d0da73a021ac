// Characters back as text: how discovery writes the letters it names.
#pragma once

#include <string>
#include <vector>

#include "puzzle/text.h"

namespace vowlix {

// `c` as UTF-8; an invalid byte as that byte.
void AppendCharText(Char c, std::string& out);
std::string CharsText(const std::vector<Char>& chars);

}  // namespace vowlix
