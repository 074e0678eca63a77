#pragma once
// Right-to-left text for display: FriBidi puts a line's characters in the order they are drawn (left to
// right on screen) and, for Arabic, in the joined forms each letter takes beside its neighbours
// (presentation forms and the lam-alef ligatures), so a renderer that draws left to right shows the
// line as an Arabic reader expects. Digits and Latin words inside keep their own order.
#include <string>
#include <string_view>

namespace engine {

class RtlText {
public:
    // Whether the text holds a right-to-left letter (Arabic, Hebrew), by a scan that allocates nothing.
    static bool HasRightToLeft(std::string_view utf8);
    // One line (no line breaks) in drawing order with Arabic joined, on a right-to-left paragraph.
    static std::string ShapeLine(std::string_view utf8);
    // The text as written, with its Arabic diacritics (tashkeel) left out unless `tashkeel`, and its
    // digits 0-9 turned into Eastern Arabic ones when `hinduNumbers`.
    static std::string Prepare(std::string_view utf8, bool tashkeel, bool hinduNumbers);
};

}  // namespace engine
