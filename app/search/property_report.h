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
