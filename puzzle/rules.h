// The two letter rules and ApplyRule, the one entry point the search uses.
//
// ApplyRule(rule, letterSet, phrase, record, showMessage) upper-cases both
// texts (a-z only), removes every blank (U+0020) from the phrase and hands
// them to the rule the number selects:
//   1  CountLetters      count result: Counts[0] is the number of the
//                        phrase's characters in the set, Counts[p] those at
//                        position p of the set (first occurrence only).
//   2  CheckAlternation  true/false result: Passed when set and non-set
//                        characters take turns from first to last.
// Any other number shows "Invalid rule number<n>" through showMessage and
// leaves the record exactly as it was. The caller's texts are not changed.
//
// The two rules do no normalising of their own: called directly they compare
// characters exactly as given, so case matters and a blank is a character.
// Both size Counts to L + 1, L being the number of characters of the set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "puzzle/result_rec.h"

namespace vowlix {

// Shows a modal message and returns once the user has closed it.
using ShowMessage = std::function<void(const std::string&)>;

void ApplyRule(std::int32_t ruleNumber, std::string_view letterSet, std::string_view phrase, TResultRec& result,
               const ShowMessage& showMessage);

void CountLetters(std::string_view phrase, std::string_view letterSet, TResultRec& result);
void CheckAlternation(std::string_view phrase, std::string_view letterSet, TResultRec& result);

// The message ApplyRule shows for a rule number other than 1 and 2.
std::string InvalidRuleMessage(std::int32_t ruleNumber);

}  // namespace vowlix
