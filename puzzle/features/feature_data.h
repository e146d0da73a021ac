// What the families beyond a phrase's own letters read: the base word list
// as a lexicon and WordNet's categories. Either may be missing; the
// families that read it then have no members.
#pragma once

namespace vowlix::features {

class Lexicon;     // lexicon.h
class Categories;  // categories.h

struct FeatureData {
    const Lexicon* lexicon = nullptr;
    const Categories* categories = nullptr;
};

}  // namespace vowlix::features
