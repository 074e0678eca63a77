#pragma once
// Which writing system a string needs, so the font manager can pick a face that has its glyphs.
// A string with any Hangul needs the Korean face, any Kana the Japanese one, Han alone the Japanese one;
// everything else (Latin, Cyrillic, digits, punctuation) is drawn with the Latin face.
#include <string_view>

namespace engine {

enum class TextScript { Latin, Hangul, Kana, Han };

TextScript DetectScript(std::string_view utf8);

}  // namespace engine
