// The small formatter behind the report lines.
#include "puzzle/format_text.h"

namespace vowlix {

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    std::size_t size = format.size();
    for (const FormatArg& arg : args) {
        if (const auto* text = std::get_if<std::string_view>(&arg)) size += text->size();
    }
    out.reserve(size + 16);
    const FormatArg* next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && next != args.end()) {
            const char kind = format[i + 1];
            if (kind == 'd' && std::holds_alternative<std::int64_t>(*next)) {
                out += std::to_string(std::get<std::int64_t>(*next++));
                ++i;
                continue;
            }
            if (kind == 's' && std::holds_alternative<std::string_view>(*next)) {
                out += std::get<std::string_view>(*next++);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vowlix
