// The small formatter behind the report lines (a solution line is put
// together from two of them per run): literal runs go in whole, numbers
// are written into a small buffer, and the text is sized once.
#include "puzzle/format_text.h"

namespace vowlix {
namespace {

void AppendNumber(std::int64_t value, std::string& out)
{
    char digits[20];
    char* end = digits + sizeof digits;
    char* p = end;
    // Work in the unsigned domain so that INT64_MIN has a magnitude.
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) out += '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    std::size_t size = format.size();
    for (const FormatArg& arg : args) {
        size += std::holds_alternative<std::string_view>(arg) ? std::get<std::string_view>(arg).size() : 20;
    }
    out.reserve(size);
    const FormatArg* next = args.begin();
    std::size_t literal = 0;  // start of the literal run not yet copied
    for (std::size_t i = 0; i + 1 < format.size() && next != args.end(); ++i) {
        if (format[i] != '%') continue;
        const char kind = format[i + 1];
        const bool number = kind == 'd' && std::holds_alternative<std::int64_t>(*next);
        const bool text = kind == 's' && std::holds_alternative<std::string_view>(*next);
        if (!number && !text) continue;
        out.append(format.substr(literal, i - literal));
        if (number) {
            AppendNumber(std::get<std::int64_t>(*next), out);
        } else {
            out.append(std::get<std::string_view>(*next));
        }
        ++next;
        ++i;
        literal = i + 1;
    }
    out.append(format.substr(literal));
    return out;
}

}  // namespace vowlix
