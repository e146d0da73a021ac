// Writing the completion script: one case per option that takes a value,
// and the option list for everything else.
#include "app/search/bash_completion.h"

#include <string_view>

#include "app/search/encoding_names.h"
#include "app/search/option_table.h"
#include "app/search/word_lists.h"
#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"

namespace vowlix::search {
namespace {

// The words an option's value is completed from; empty when it takes none
// of a fixed list.
std::string ValueWords(OptionId id)
{
    // The words are joined by single spaces because the script hands them to compgen -W, which
    // splits its list on blanks. An empty result tells BashCompletion to sort the option by its
    // value name instead.
    std::string words;
    const auto add = [&](std::string_view word) {
        if (!words.empty()) words += ' ';
        words += word;
    };
    switch (id) {
        case OptionId::Dictionary:
            for (const std::string_view list : kWordListOptions) add(list);
            break;
        case OptionId::Property:
            // "list" is no property: ParseCommandLine turns it into the action that lists them.
            add("list");
            for (const PhraseProperty& property : kPhraseProperties) add(property.shortName);
            break;
        case OptionId::Encoding:
            for (const EncodingName& encoding : kEncodingNames) add(encoding.name);
            break;
        default:
            break;
    }
    return words;
}

}  // namespace

// One pass over kOptions fills four strings, which are then set into the script in the order bash
// needs: the cases with fixed words, the FILE options, the other options that take a value, and
// last the plain option list.
std::string BashCompletion()
{
    std::string fileOptions;
    std::string otherOptions;
    std::string listCases;
    std::string options;
    for (const OptionSpec& option : kOptions) {
        // Both spellings are offered as words; an option with no short name adds its long one
        // alone.
        for (const std::string_view name : {option.shortName, option.name}) {
            if (name.empty()) continue;
            if (!options.empty()) options += ' ';
            options += name;
        }
        // An option without a value needs no case: after it the script falls through to the option
        // list.
        if (option.valueName.empty()) continue;
        const std::string words = ValueWords(option.id);
        if (!words.empty()) {
            listCases += FormatText(
                "        %s)\n            COMPREPLY=($(compgen -W '%s' -- \"$cur\"))\n"
                "            return\n            ;;\n",
                {option.name, words});
        } else {
            // The names are joined with "|", which separates alternatives in a bash case pattern,
            // so two FILE options share one branch as "--left|--right)".
            std::string& names = option.valueName == "FILE" ? fileOptions : otherOptions;
            if (!names.empty()) names += '|';
            names += option.name;
        }
    }
    // For "--dictionary=sm" bash passes three words, so cur is "sm" and prev is "="; stepping back
    // two words makes prev "--dictionary" and the same case serves both spellings.
    std::string script =
        "# bash completion for vowlix-search: its options, the values some of them\n"
        "# take, and file names for those that take a FILE. Written from\n"
        "# vowlix-search's option table when it is built.\n"
        "_vowlix_search()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
        "    if ((COMP_CWORD > 0)); then prev=${COMP_WORDS[COMP_CWORD - 1]}; fi\n"
        "    # bash splits \"--dictionary=small\" at the \"=\".\n"
        "    if [[ $cur == = ]]; then\n"
        "        cur=\n"
        "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
        "        prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
        "    fi\n"
        "    case $prev in\n";
    script += listCases;
    // The function is registered with "-o default", so an empty COMPREPLY makes bash complete file
    // names. The FILE branch relies on that; the other two turn it off with "compopt +o default",
    // or file names would appear where they mean nothing. The arguments must stay in the order of
    // the three %s.
    script += FormatText(
        "        %s)\n"
        "            # bash's own completion of file names.\n"
        "            COMPREPLY=()\n"
        "            return\n"
        "            ;;\n"
        "        %s)\n"
        "            compopt +o default\n"
        "            COMPREPLY=()\n"
        "            return\n"
        "            ;;\n"
        "    esac\n"
        "    compopt +o default\n"
        "    COMPREPLY=($(compgen -W '%s' -- \"$cur\"))\n"
        "}\n"
        "complete -o default -F _vowlix_search vowlix-search\n",
        {fileOptions, otherOptions, options});
    return script;
}

}  // namespace vowlix::search
