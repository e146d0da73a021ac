// Texts for the rule and search targets, built from pieces that make the
// rules bite (vowels and consonants in both cases, blanks, line breaks,
// accents precomposed and combining, bytes that are not UTF-8) or from any
// byte at all.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz_pieces {

inline constexpr std::string_view kPieces[] = {"a",
                                               "e",
                                               "o",
                                               "y",
                                               "A",
                                               "b",
                                               "t",
                                               "K",
                                               " ",
                                               " ",
                                               "\n",
                                               "\r\n",
                                               "\r",
                                               "\xC3\xA9",
                                               "\xCE\xB1",
                                               "\xD0\xB4",
                                               "\xCE\x87",
                                               "\xA9",
                                               "e\xCC\x81",
                                               "\xCC\x81",
                                               "\xCC\xA3",
                                               "\xFF",
                                               "\xC3",
                                               "\xE2\x84\xAB",
                                               "\xC3\x85",
                                               "\xE1\x84\x92",
                                               "\xE1\x85\xA1",
                                               "\xF0\x9F\x98\x80"};

// Up to `most` pieces; a piece byte from 2 x the number of pieces up takes
// the next byte as it is.
inline std::string Text(FuzzedDataProvider& data, std::size_t most)
{
    std::string text;
    const std::size_t pieces = data.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t i = 0; i < pieces && data.remaining_bytes() > 0; ++i) {
        const auto pick = data.ConsumeIntegral<std::uint8_t>();
        if (pick < 2 * std::size(kPieces)) {
            text += kPieces[pick % std::size(kPieces)];
        } else {
            text += static_cast<char>(data.ConsumeIntegral<std::uint8_t>());
        }
    }
    return text;
}

}  // namespace fuzz_pieces
