/*
 * Get hands back the stored identifier when it passes IsId, and otherwise draws one with MakeId
 * and writes it out before returning it. A failed write costs a log line, not the result, so the
 * caller gets 32 digits either way.
 */
#include "engine/files/DeviceId.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "core/log/Log.h"
#include "engine/files/DataDir.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Upper-case A to F fails the test, so a file changed to upper case is replaced by a new
// identifier.
bool IsId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

std::string MakeId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (char& c : id) c = "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

std::string DeviceId::Get() {
    const auto file = DataDir::File(kFileName);
    if (auto kept = Files::ReadText(file)) {
        // The stored text ends in the newline added below: 33 bytes come in, and trimming brings
        // them back to the 32 that IsId wants.
        std::string id = *kept;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (IsId(id)) return id;
        core::Log::Warn("device id: " + file.string() + " holds no identifier; a new one is made");
    }
    const std::string id = MakeId();
    if (!Files::WriteText(file, id + "\n")) core::Log::Warn("device id: kept for this run only");
    return id;
}

}  // namespace engine
