// TDic: the dictionary object. This program only constructs it: the
// constructor sets up its lists and values and reads the names of three
// word-list files from Dic.ini, found where dict/dic_ini.h says.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/string_list.h"

namespace vowlix {

class TDic {
public:
    // Needs vowlix::Application for the executable's path. Reads Dic.ini;
    // never writes it.
    explicit TDic(std::uint8_t option);

    // The fields, in declaration order. Nothing in the program reads or
    // changes them after construction; they are open so that tests can.
    std::unique_ptr<TStringList> FFirstList;
    std::unique_ptr<TStringList> FSecondList;
    std::int32_t FIndex = 0;
    std::string FTextA;
    std::string FTextB;
    // One slot for each of 'a' through 'z' and '{', at index c - 'a'.
    std::array<std::int32_t, 27> FLetterSlots{};
    std::uint8_t FFlagA = 0;
    std::uint8_t FOption = 0;
    std::uint8_t FFlagB = 0;
    // The executable's folder, ending in its separator.
    std::string FExeDir;
    std::int32_t FValue = 0;
    std::uint8_t FFlagC = 0;
    std::string FTextC;
    std::string FTextD;
    // Each word list's file name as Dic.ini or the default gives it, or empty
    // when no file of that name exists.
    std::string FSmallDicName;
    std::string FMediumDicName;
    std::string FLargeDicName;
};

}  // namespace vowlix
