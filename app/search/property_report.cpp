// Filling the property report lines.
#include "app/search/property_report.h"

#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {
namespace {

// Turns each property callback into one filled template, appended to the report as a single string
// with any CR still inside. Callbacks pass the property as an index into kPhraseProperties, which
// Name looks up without a range check, so it must be valid.
std::string_view Name(std::size_t property) { return kPhraseProperties[property].name; }

}  // namespace

void PropertyReport::LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase)
{
    report_.Append(FormatText(kPropertyFailure, {Name(property), wordNumber, phrase}));
}

void PropertyReport::LeftPassed(std::size_t property) { report_.Append(FormatText(kPropertyPassed, {Name(property)})); }

void PropertyReport::Solution(std::size_t property, std::size_t, std::string_view phrase)
{
    report_.Append(FormatText(kPropertySolution, {Name(property), phrase}));
}

void PropertyReport::NoSolution(std::size_t property)
{
    report_.Append(FormatText(kPropertyNoSolution, {Name(property)}));
}

}  // namespace vowlix::search
