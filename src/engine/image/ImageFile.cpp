#include "engine/image/ImageFile.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/log/Log.h"
#include "engine/files/Files.h"

namespace engine {

core::Image LoadImageFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::ReadText(path);
    if (!bytes) {
        core::Log::Error("image: cannot read " + path.string());
        return {};
    }
    return DecodeImage({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, path.string());
}

core::Image DecodeImage(std::span<const uint8_t> bytes, std::string_view label) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        core::Log::Error("image: " + std::string(label) + " is empty or too large to read");
        return {};
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        core::Log::Error("image: " + std::string(label) + " is not a readable picture (" +
                         stbi_failure_reason() + ")");
        return {};
    }
    core::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
