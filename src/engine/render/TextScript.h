#pragma once
// Which writing system a string needs, so the font manager can pick a face that has its glyphs.
// A string with any Hangul needs the Korean face, any Kana the Japanese one, Han alone the Japanese one;
// everything else (Latin, Cyrillic, digits, punctuation) is drawn with the Latin face.
// Also where a string breaks into lines for a given width.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextScript { Latin, Hangul, Kana, Han };

TextScript DetectScript(std::string_view utf8);

// The lines `utf8` is drawn as: it breaks at every '\n' ("\r\n" and a lone '\r' too) and, when
// `width` > 0, wherever the next word would pass `width` as `measure` (pixels of a string) tells.
// Words break at spaces and tabs, Japanese and Chinese between any two characters except before
// closing punctuation or after an opening bracket; a word wider than a line breaks where it must.
// Spaces at the end of a line take no width and are dropped, as are the spaces a wrap falls on.
std::vector<std::string> WrapLines(std::string_view utf8, int width,
                                   const std::function<int(std::string_view)>& measure);

}  // namespace engine
