// The report lines of a phrase-property run, written as those of a rule run
// are, with the property named where a rule line names the rule and set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/property_sink.h"
#include "puzzle/search_report.h"

namespace vowlix::search {

// A CR (13) stands inside the solution and no-solution lines, as in the
// rule lines; %s first is the property's name.
inline constexpr std::string_view kPropertyFailure = "Property \"%s\", failed at word %d (%s)";
inline constexpr std::string_view kPropertyPassed =
    "Property \"%s\", passes all left column phrases, now check possible solution words";
inline constexpr std::string_view kPropertySolution = "Solution!!\rProperty \"%s\", word %s passes tests)";
inline constexpr std::string_view kPropertyNoSolution =
    "No solution found\rProperty \"%s\", failed all right column phrases.";

class PropertyReport final : public PropertySink {
public:
    explicit PropertyReport(Report& report) : report_(report) {}
    void LeftFailed(std::size_t property, std::int64_t wordNumber, std::string_view phrase) override;
    void LeftPassed(std::size_t property) override;
    void Solution(std::size_t property, std::size_t rightIndex, std::string_view phrase) override;
    void NoSolution(std::size_t property) override;

private:
    Report& report_;
};

}  // namespace vowlix::search
