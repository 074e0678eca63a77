/*
 * Reads a JSON recipe book into typed recipes, checking types and ranges as it goes. Load hands
 * the file's text to Parse, which walks the top-level keys and passes each recipe down through
 * ReadMusic or ReadEffect to its tracks, echo and instruments. One InstrumentReader serves the
 * whole parse, so a named instrument is built once and copied wherever it is used. A failed check
 * throws a RecipeError naming the place, and Parse turns it into the error text, so a book is
 * returned whole or not at all.
 */
#include "RecipeBook.h"

// Contents
//   1. Reading helpers (typed fields, unknown keys are errors so typos don't pass silently)
//   2. Instruments (named ones may build on a "base")
//   3. Tracks, echo, music and effect recipes
//   4. Parse / Load

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "Pitch.h"

namespace sfxsynth {
namespace {

using nlohmann::json;

// --- 1. Reading helpers ---------------------------------------------------------------------------
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// where is the path to the value, such as music.theme.tracks[0].gate; it grows on the way down, so
// the message leads straight to the spot.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw RecipeError(where + ": " + what);
}

// Both bounds are allowed; a value outside them is refused, not clamped.
double Number(const json& j, const std::string& where, double lo, double hi) {
    if (!j.is_number()) Fail(where, "expected a number");
    const double v = j.get<double>();
    if (v < lo || v > hi) {
        std::ostringstream msg;
        msg << "value " << v << " outside " << lo << " .. " << hi;
        Fail(where, msg.str());
    }
    return v;
}

// A number written with a decimal point, such as 4.0, is refused too. The range is checked as a
// double before the cast, so a huge integer fails here instead of overflowing int.
int Integer(const json& j, const std::string& where, int lo, int hi) {
    if (!j.is_number_integer()) Fail(where, "expected a whole number");
    return static_cast<int>(Number(j, where, lo, hi));
}

bool Boolean(const json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(where, "expected true or false");
    return j.get<bool>();
}

std::string Text(const json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a string");
    return j.get<std::string>();
}

// A string, or an array of strings (one per bar, for reading) joined by spaces.
std::string Lines(const json& j, const std::string& where) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_array()) Fail(where, "expected a string or an array of strings");
    std::string out;
    // The joining space keeps the last token of one line apart from the first of the next; the one
    // left at the end is skipped by both sequence parsers.
    for (const auto& line : j) out += Text(line, where) + " ";
    return out;
}

using FieldReader = std::function<void(const json&, const std::string&)>;

// Calls the matching reader for each known key present; absent keys leave their targets as they
// were. The json type keeps object keys sorted, so readers run in alphabetical order, not in the
// order written, and must not rely on another field unless its name sorts first.
void ReadObject(const json& j, const std::string& where, const std::map<std::string, FieldReader>& fields) {
    if (!j.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : j.items()) {
        if (key == "comment") continue;
        const auto it = fields.find(key);
        if (it == fields.end()) Fail(where, "unknown field \"" + key + "\"");
        it->second(value, where + "." + key);
    }
}

// --- 2. Instruments -------------------------------------------------------------------------------
class InstrumentReader {
public:
    explicit InstrumentReader(const json& named) : named_(named) {}

    Instrument Named(const std::string& name, const std::string& where) {
        if (const auto it = done_.find(name); it != done_.end()) return it->second;
        if (!named_.contains(name)) Fail(where, "no instrument \"" + name + "\"");
        // A name still in progress means its chain of bases has come back to it: if a builds on b
        // and b on a, the second request for a stops here instead of recursing without end.
        if (!inProgress_.insert(name).second) Fail(where, "instrument \"" + name + "\" builds on itself");
        Instrument inst = FromObject(named_.at(name), "instruments." + name);
        inProgress_.erase(name);
        done_[name] = inst;
        return inst;
    }

    Instrument FromObject(const json& j, const std::string& where) {
        Instrument inst;
        // The base must be copied in before the fields are read. Keys arrive sorted, so "attack"
        // comes before "base", and loading the base in its turn would wipe out the attack just
        // set.
        if (j.is_object() && j.contains("base")) inst = Named(Text(j.at("base"), where + ".base"), where);
        Instrument* p = &inst;
        // Builds a range-checked reader that writes straight into the given field of inst, so it
        // may only be used while inst exists.
        auto num = [](double& field, double lo, double hi) {
            return [&field, lo, hi](const json& v, const std::string& w) { field = Number(v, w, lo, hi); };
        };
        // Some limits also matter to the renderer's arithmetic: the cutoff is at least 10, so the
        // ratio of a sweep never divides by zero. The base entry does nothing; it is listed only
        // so that the key isn't unknown.
        ReadObject(
            j, where,
            {
                {"base", [](const json&, const std::string&) {}},
                {"wave", [p](const json& v, const std::string& w) { ReadWave(*p, Text(v, w), w); }},
                {"pulseWidth", num(p->pulseWidth, 0.05, 0.95)},
                {"voices", [p](const json& v, const std::string& w) { p->voices = Integer(v, w, 1, 16); }},
                {"detuneCents", num(p->detuneCents, 0.0, 100.0)},
                {"noise", num(p->noiseMix, 0.0, 1.0)},
                {"fmRatio", num(p->fmRatio, 0.0, 32.0)},
                {"fmIndex", num(p->fmIndex, 0.0, 50.0)},
                {"fmDecay", num(p->fmDecay, 0.0, 10.0)},
                {"attack", num(p->envelope.attack, 0.0, 10.0)},
                {"decay", num(p->envelope.decay, 0.0, 10.0)},
                {"sustain", num(p->envelope.sustain, 0.0, 1.0)},
                {"release", num(p->envelope.release, 0.0, 10.0)},
                {"oneShot",
                 [p](const json& v, const std::string& w) { p->envelope.oneShot = Boolean(v, w); }},
                {"pitchStart", num(p->pitchStart, -48.0, 48.0)},
                {"pitchTime", num(p->pitchTime, 0.0001, 10.0)},
                {"pitchSlide", num(p->pitchSlide, -48.0, 48.0)},
                {"vibratoHz", num(p->vibratoHz, 0.0, 40.0)},
                {"vibratoCents", num(p->vibratoCents, 0.0, 200.0)},
                {"filter", [p](const json& v, const std::string& w) { ReadFilter(*p, Text(v, w), w); }},
                {"cutoff", num(p->cutoff, 10.0, 22000.0)},
                {"cutoffEnd", num(p->cutoffEnd, 10.0, 22000.0)},
                {"resonance", num(p->resonance, 0.1, 20.0)},
                {"tremoloHz", num(p->tremoloHz, 0.0, 200.0)},
                {"tremoloDepth", num(p->tremoloDepth, 0.0, 1.0)},
                {"tremoloRandom",
                 [p](const json& v, const std::string& w) { p->tremoloRandom = Boolean(v, w); }},
                {"drive", num(p->drive, 0.0, 20.0)},
                {"gain", num(p->gain, 0.0, 4.0)},
            });
        return inst;
    }

private:
    static void ReadWave(Instrument& inst, const std::string& name, const std::string& where) {
        static const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                               {"triangle", Waveform::Triangle},
                                                               {"square", Waveform::Square},
                                                               {"saw", Waveform::Saw},
                                                               {"noise", Waveform::Sine}};
        const auto it = kWaves.find(name);
        if (it == kWaves.end()) Fail(where, "unknown wave \"" + name + "\"");
        inst.wave = it->second;
        // Since "noise" sorts before "wave", this overrides a mix given in the same object. No
        // other wave resets the mix, so an instrument built on a pure noise base stays noise until
        // it sets "noise" itself.
        if (name == "noise") inst.noiseMix = 1.0;
    }

    static void ReadFilter(Instrument& inst, const std::string& name, const std::string& where) {
        static const std::map<std::string, FilterMode> kModes = {{"none", FilterMode::None},
                                                                 {"lowpass", FilterMode::LowPass},
                                                                 {"highpass", FilterMode::HighPass},
                                                                 {"bandpass", FilterMode::BandPass}};
        const auto it = kModes.find(name);
        if (it == kModes.end()) Fail(where, "unknown filter \"" + name + "\"");
        inst.filter = it->second;
    }

    const json& named_;
    // Finished instruments by name; callers get copies, so changing one leaves the base as it was.
    std::map<std::string, Instrument> done_;
    std::set<std::string> inProgress_;
};

// --- 3. Tracks, echo, music and effect recipes ------------------------------------------------------
Track ReadTrack(const json& j, const std::string& where, InstrumentReader& instruments) {
    if (!j.is_object()) Fail(where, "expected an object");
    if (!j.contains("instrument")) Fail(where, "missing \"instrument\"");
    // Equal means both or neither is present; exactly one is required.
    if (j.contains("notes") == j.contains("pattern")) Fail(where, "needs either \"notes\" or \"pattern\"");
    Track track;
    std::string notes, pattern;
    std::string pitch = "C4";
    // By default a drum step is a quarter of a beat, so 16 characters fill 4 beats, while a note
    // lasts one beat.
    double step = j.contains("pattern") ? 0.25 : 1.0;
    // The readers only collect the texts here. Parsing has to wait until all fields are in,
    // because "step" sorts after both "notes" and "pattern" and would come too late.
    ReadObject(
        j, where,
        {
            {"instrument",
             [&](const json& v, const std::string& w) {
                 // A string refers to a shared instrument; anything else is read as an inline
                 // definition, which may itself name a base.
                 track.instrument = v.is_string() ? instruments.Named(v.get<std::string>(), w)
                                                  : instruments.FromObject(v, w);
             }},
            {"notes", [&](const json& v, const std::string& w) { notes = Lines(v, w); }},
            {"pattern", [&](const json& v, const std::string& w) { pattern = Lines(v, w); }},
            {"pitch", [&](const json& v, const std::string& w) { pitch = Text(v, w); }},
            {"step", [&](const json& v, const std::string& w) { step = Number(v, w, 0.001, 64.0); }},
            {"gain", [&](const json& v, const std::string& w) { track.gain = Number(v, w, 0.0, 4.0); }},
            {"transpose",
             [&](const json& v, const std::string& w) { track.transpose = Integer(v, w, -48, 48); }},
            {"gate", [&](const json& v, const std::string& w) { track.gate = Number(v, w, 0.01, 4.0); }},
            {"start",
             [&](const json& v, const std::string& w) { track.startBeat = Number(v, w, 0.0, 1024.0); }},
            {"repeat", [&](const json& v, const std::string& w) { track.repeat = Boolean(v, w); }},
        });
    std::string error;
    std::optional<NoteSequence> seq;
    if (j.contains("notes")) {
        seq = NoteSequence::FromNotes(notes, step, error);
    } else {
        // The pitch is interpreted for patterns only; beside "notes" it must be a string but has
        // no effect.
        const auto midi = Pitch::MidiFromName(pitch);
        if (!midi) Fail(where + ".pitch", "bad pitch \"" + pitch + "\"");
        seq = NoteSequence::FromPattern(pattern, step, *midi, error);
    }
    if (!seq) Fail(where, error);
    track.sequence = std::move(*seq);
    return track;
}

// Delay and mix both default to 0, so an echo stays off until a recipe sets both. Damping stops
// short of 1, where the smoothing filter would let nothing through.
Echo ReadEcho(const json& j, const std::string& where) {
    Echo echo;
    ReadObject(
        j, where,
        {
            {"delay",
             [&](const json& v, const std::string& w) { echo.delayBeats = Number(v, w, 0.0, 16.0); }},
            {"feedback",
             [&](const json& v, const std::string& w) { echo.feedback = Number(v, w, 0.0, 0.95); }},
            {"mix", [&](const json& v, const std::string& w) { echo.mix = Number(v, w, 0.0, 1.0); }},
            {"damping", [&](const json& v, const std::string& w) { echo.damping = Number(v, w, 0.0, 0.99); }},
        });
    return echo;
}

std::vector<Track> ReadTracks(const json& j, const std::string& where, InstrumentReader& instruments) {
    if (!j.is_array() || j.empty()) Fail(where, "expected a non-empty array");
    std::vector<Track> tracks;
    for (std::size_t i = 0; i < j.size(); ++i) {
        tracks.push_back(ReadTrack(j[i], where + "[" + std::to_string(i) + "]", instruments));
    }
    return tracks;
}

// Tempo, bars and beats are all kept above zero, so the loop has a real length: the defaults of 8
// bars of 4 beats at 120 make 32 beats, or 16 seconds.
MusicRecipe ReadMusic(const json& j, const std::string& where, InstrumentReader& instruments) {
    MusicRecipe m;
    ReadObject(
        j, where,
        {
            {"tempo", [&](const json& v, const std::string& w) { m.tempo = Number(v, w, 20.0, 400.0); }},
            {"bars", [&](const json& v, const std::string& w) { m.bars = Integer(v, w, 1, 256); }},
            {"beatsPerBar",
             [&](const json& v, const std::string& w) { m.beatsPerBar = Integer(v, w, 1, 16); }},
            {"transpose", [&](const json& v, const std::string& w) { m.transpose = Integer(v, w, -24, 24); }},
            {"drive", [&](const json& v, const std::string& w) { m.drive = Number(v, w, 0.0, 10.0); }},
            {"peakDb", [&](const json& v, const std::string& w) { m.peakDb = Number(v, w, -40.0, 0.0); }},
            {"echo", [&](const json& v, const std::string& w) { m.echo = ReadEcho(v, w); }},
            {"tracks",
             [&](const json& v, const std::string& w) { m.tracks = ReadTracks(v, w, instruments); }},
        });
    // An empty array was already refused by ReadTracks, so this catches only a missing field.
    if (m.tracks.empty()) Fail(where, "missing \"tracks\"");
    return m;
}

EffectRecipe ReadEffect(const json& j, const std::string& where, InstrumentReader& instruments) {
    EffectRecipe e;
    ReadObject(
        j, where,
        {
            {"tempo", [&](const json& v, const std::string& w) { e.tempo = Number(v, w, 20.0, 400.0); }},
            {"peakDb", [&](const json& v, const std::string& w) { e.peakDb = Number(v, w, -40.0, 0.0); }},
            {"echo", [&](const json& v, const std::string& w) { e.echo = ReadEcho(v, w); }},
            {"layers",
             [&](const json& v, const std::string& w) { e.layers = ReadTracks(v, w, instruments); }},
        });
    if (e.layers.empty()) Fail(where, "missing \"layers\"");
    return e;
}

}  // namespace

// --- 4. Parse / Load ----------------------------------------------------------------------------------
std::optional<RecipeBook> RecipeBook::Parse(const std::string& jsonText, std::string& error) {
    try {
        const json root = json::parse(jsonText);
        if (!root.is_object()) Fail("recipes", "expected an object");
        // Static, so the reference below stays valid when the book has no instruments; the
        // conditional picks one of two objects without copying.
        static const json kNone = json::object();
        const json& named = root.contains("instruments") ? root.at("instruments") : kNone;
        if (!named.is_object()) Fail("instruments", "expected an object");
        InstrumentReader instruments(named);
        RecipeBook book;
        // The keys come sorted, so effects are read before instruments. That works because the
        // reader looks names up in the JSON on demand.
        for (const auto& [key, value] : root.items()) {
            if (key == "sampleRate") {
                book.sampleRate = Integer(value, key, 8000, 96000);
            } else if (key == "instruments") {
                // Building each named instrument, used or not, exposes mistakes in definitions
                // that no recipe refers to; the ones already built come from the cache.
                for (const auto& [name, unused] : value.items()) instruments.Named(name, key);
            } else if (key == "music") {
                if (!value.is_object()) Fail(key, "expected an object");
                for (const auto& [name, m] : value.items()) {
                    book.music[name] = ReadMusic(m, "music." + name, instruments);
                }
            } else if (key == "effects") {
                if (!value.is_object()) Fail(key, "expected an object");
                for (const auto& [name, e] : value.items()) {
                    book.effects[name] = ReadEffect(e, "effects." + name, instruments);
                }
            } else if (key != "comment") {
                Fail("recipes", "unknown field \"" + key + "\"");
            }
        }
        return book;
    } catch (const RecipeError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        // Syntax errors from the JSON library end up here. Neither exception type derives from the
        // other, so the order of the handlers doesn't matter.
        error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

std::optional<RecipeBook> RecipeBook::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto book = Parse(text.str(), error);
    // Parse knows only the text, so the file name is put in front here; the message for an
    // unreadable file already has its path.
    if (!book) error = path.filename().string() + ": " + error;
    return book;
}

}  // namespace sfxsynth
