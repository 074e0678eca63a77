/*
 * Turns the two written forms of a line, note tokens and drum steps, into timed events. Both
 * parsers walk the text once and use the sequence's running length as the clock: an event starts
 * at the current length, which then grows by the note, hit or rest. The first bad token or step
 * stops the parse with a message in error and no sequence.
 */
#include "NoteSequence.h"

#include <charconv>

#include "Pitch.h"

namespace sfxsynth {
namespace {

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "1x" and an empty string both fail.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<NoteSequence> NoteSequence::FromNotes(std::string_view text, double step, std::string& error) {
    NoteSequence seq;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t')) ++pos;
        if (pos >= text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t') ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (token == "|") continue;

        std::string_view pitches = token;
        double length = step;
        double velocity = 1.0;
        if (const auto at = pitches.find('@'); at != std::string_view::npos) {
            const auto v = ParseNumber(pitches.substr(at + 1));
            if (!v || *v <= 0.0) {
                error = "bad velocity in note \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            velocity = *v;
            pitches = pitches.substr(0, at);
        }
        if (const auto colon = pitches.find(':'); colon != std::string_view::npos) {
            const auto l = ParseNumber(pitches.substr(colon + 1));
            if (!l || *l <= 0.0) {
                error = "bad length in note \"" + std::string(token) + "\"";
                return std::nullopt;
            }
            length = *l;
            pitches = pitches.substr(0, colon);
        }
        // A rest adds no event but still moves the clock below.
        if (pitches != "-") {
            NoteEvent event{seq.lengthBeats, length, {}, velocity};
            std::size_t p = 0;
            // Running up to and including the size lets a trailing plus produce an empty name,
            // which is rejected as a bad pitch; "C4+E4" ends with p at 6, past its size of 5.
            while (p <= pitches.size()) {
                std::size_t plus = pitches.find('+', p);
                if (plus == std::string_view::npos) plus = pitches.size();
                const auto midi = Pitch::MidiFromName(pitches.substr(p, plus - p));
                if (!midi) {
                    error = "bad pitch in note \"" + std::string(token) + "\"";
                    return std::nullopt;
                }
                event.midis.push_back(*midi);
                p = plus + 1;
            }
            seq.events.push_back(std::move(event));
        }
        seq.lengthBeats += length;
    }
    // Blank text or bars alone end here; a line of rests is accepted.
    if (seq.lengthBeats <= 0.0) {
        error = "no notes";
        return std::nullopt;
    }
    return seq;
}

std::optional<NoteSequence> NoteSequence::FromPattern(std::string_view pattern, double step, int midi,
                                                      std::string& error) {
    NoteSequence seq;
    for (const char c : pattern) {
        if (c == ' ' || c == '|') continue;
        if (c == 'x' || c == 'o') {
            seq.events.push_back({seq.lengthBeats, step, {midi}, c == 'x' ? 1.0 : 0.5});
        } else if (c != '.') {
            error = std::string("bad step '") + c + "' in pattern \"" + std::string(pattern) + "\"";
            return std::nullopt;
        }
        // With a step of 0.25, "x.o." puts hits at beats 0 and 0.5 and ends at 1.
        seq.lengthBeats += step;
    }
    if (seq.lengthBeats <= 0.0) {
        error = "empty pattern";
        return std::nullopt;
    }
    return seq;
}

}  // namespace sfxsynth
