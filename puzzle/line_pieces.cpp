/*
 * Aims each cut at an even share of the bytes, then moves it on to the next line end.
 */
#include "puzzle/line_pieces.h"

#include <algorithm>

namespace vowlix {

std::vector<std::string_view> CutAtLineEnds(std::string_view text, std::size_t pieces)
{
    std::vector<std::string_view> cut;
    std::size_t start = 0;
    for (std::size_t k = 1; k <= pieces && start < text.size(); ++k) {
        std::size_t end = text.size();
        if (k < pieces) {
            // A long line can carry start past this share; without the max, an LF before start
            // could be found and end - start would wrap.
            const std::size_t aim =
                std::max(start, static_cast<std::size_t>(static_cast<unsigned long long>(text.size()) * k / pieces));
            const std::size_t lf = text.find('\n', aim);
            end = lf == std::string_view::npos ? text.size() : lf + 1;
        }
        cut.push_back(text.substr(start, end - start));
        start = end;
    }
    return cut;
}

}  // namespace vowlix
