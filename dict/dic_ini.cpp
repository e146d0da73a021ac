// Dic.ini's places: a pure list from the program's folder and the
// environment, and the first of them that exists.
#include "dict/dic_ini.h"

#include <cstdlib>

#include "platform/file_exists.h"

namespace vowlix {
namespace {

constexpr std::string_view kFileName = "Dic.ini";

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string cannot be built from a null pointer, and an unset variable stays distinct from
    // an empty one.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::vector<std::string> DicIniPlaces(std::string_view exeDir, const DicIniEnvironment& environment)
{
    // No separator is added, as exeDir brings its own: "/opt/vowlix/" gives "/opt/vowlix/Dic.ini".
    std::vector<std::string> places{std::string(exeDir).append(kFileName)};
#ifndef _WIN32
    std::string configHome;
    // An empty or relative value fails this test and falls through to HOME, where "/home/u" leads
    // to "/home/u/.config/vowlix/Dic.ini".
    if (environment.xdgConfigHome && environment.xdgConfigHome->starts_with('/')) {
        configHome = *environment.xdgConfigHome;
    } else if (environment.home && !environment.home->empty()) {
        configHome = *environment.home + "/.config";
    }
    if (!configHome.empty()) places.push_back(configHome + "/vowlix/" + std::string(kFileName));
    places.push_back("/etc/vowlix/" + std::string(kFileName));
#else
    (void)environment;
#endif
    return places;
}

DicIniEnvironment ProcessDicIniEnvironment() { return {Variable("XDG_CONFIG_HOME"), Variable("HOME")}; }

std::string FindDicIni(std::string_view exeDir)
{
    const std::vector<std::string> places = DicIniPlaces(exeDir, ProcessDicIniEnvironment());
    for (const std::string& place : places) {
        // The first hit wins outright: a user's file hides the one under /etc, and the two are not
        // merged.
        if (FileExists(place)) return place;
    }
    // The list always holds at least the place beside the program, so front() is valid.
    return places.front();
}

}  // namespace vowlix
