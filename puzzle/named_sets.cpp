// The table of named letter sets. After the sets themselves come the
// complements within A-Z that the table does not hold already ("only
// letters of X" is rule 1 with none of the rest), then all of A-Z.
#include "puzzle/named_sets.h"

namespace vowlix {
namespace {

constexpr NamedSet kNamedSets[] = {
    {"vowels", "AEIOU"},
    {"vowels and Y", "AEIOUY"},
    {"consonants", "BCDFGHJKLMNPQRSTVWXYZ"},
    {"consonants without Y", "BCDFGHJKLMNPQRSTVWXZ"},
    {"straight-line capitals", "AEFHIKLMNTVWXYZ"},
    {"capitals with curves", "BCDGJOPQRSU"},
    {"capitals with closed loops", "ABDOPQR"},
    {"first half of the alphabet", "ABCDEFGHIJKLM"},
    {"second half of the alphabet", "NOPQRSTUVWXYZ"},
    {"odd places in the alphabet", "ACEGIKMOQSUWY"},
    {"even places in the alphabet", "BDFHJLNPRTVXZ"},
    {"Roman numerals", "CDILMVX"},
    {"keyboard top row", "EIOPQRTUWY"},
    {"keyboard middle row", "ADFGHJKLS"},
    {"keyboard bottom row", "BCMNVXZ"},
    {"typed with the left hand", "ABCDEFGQRSTVWXZ"},
    {"typed with the right hand", "HIJKLMNOPUY"},
    {"ascenders", "BDFHKLT"},
    {"descenders", "GJPQY"},
    {"mirror-symmetric capitals", "AHIMOTUVWXY"},
    {"capitals symmetric top to bottom", "BCDEHIKOX"},
    {"all but capitals with closed loops", "CEFGHIJKLMNSTUVWXYZ"},
    {"all but Roman numerals", "ABEFGHJKNOPQRSTUWYZ"},
    {"all but keyboard top row", "ABCDFGHJKLMNSVXZ"},
    {"all but keyboard middle row", "BCEIMNOPQRTUVWXYZ"},
    {"all but keyboard bottom row", "ADEFGHIJKLOPQRSTUWY"},
    {"all but ascenders", "ACEGIJMNOPQRSUVWXYZ"},
    {"all but descenders", "ABCDEFHIKLMNORSTUVWXZ"},
    {"all but mirror-symmetric capitals", "BCDEFGJKLNPQRSZ"},
    {"all but capitals symmetric top to bottom", "AFGJLMNPQRSTUVWYZ"},
    {"letters A to Z", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
};

}  // namespace

std::span<const NamedSet> NamedSets() { return kNamedSets; }

}  // namespace vowlix
