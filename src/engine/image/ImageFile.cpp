/*
 * Turns encoded bytes into RGBA pixels with stb_image, and hands them to an installable second
 * decoder when that fails; an error is logged only when neither gives a picture. Sizes take a
 * separate path that reads headers alone, with WebP parsed here because stb_image does not know
 * it.
 */
#include "engine/image/ImageFile.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/log/Log.h"
#include "engine/files/Files.h"

namespace engine {

namespace {

FallbackDecoder& Fallback() {
    // A static inside the function is built on first use, so a decoder can be set without
    // depending on the order of global initialisation. Until then it is empty and tests false.
    static FallbackDecoder decoder;
    return decoder;
}

}  // namespace

core::Image LoadImageFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::ReadText(path);
    if (!bytes) {
        core::Log::Error("image: cannot read " + path.string());
        return {};
    }
    // The span only views `bytes`, which stays alive until DecodeImage returns.
    return DecodeImage({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, path.string());
}

core::Image DecodeImage(std::span<const uint8_t> bytes, std::string_view label) {
    // stb_image takes the length as an int, so a larger size could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        core::Log::Error("image: " + std::string(label) + " is empty or too large to read");
        return {};
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and is not used.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels && Fallback()) {
        core::Image other = Fallback()(bytes);
        if (!other.IsEmpty()) return other;
    }
    if (!pixels) {
        // The reason is stb_image's, even when the second decoder was tried as well.
        core::Log::Error("image: " + std::string(label) + " is not a readable picture (" +
                         stbi_failure_reason() + ")");
        return {};
    }
    // The casts come before the multiplication, so the byte count is worked out in size_t and not
    // in int.
    core::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    // The buffer belongs to stb_image and is released by its own function once copied.
    stbi_image_free(pixels);
    return image;
}

namespace {

// The low byte comes first: 0x20, 0x03 gives 32 + 3 * 256 = 800.
uint32_t Le16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
uint32_t Le24(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

// WebP's canvas size from its first chunk (simple lossy, lossless, or extended), without decoding.
std::optional<PictureSize> WebpSize(std::span<const uint8_t> b) {
    // The furthest byte read below is c[17], at offset 12 + 17 = 29, hence at least 30 bytes.
    if (b.size() < 30 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WEBP", 4) != 0)
        return std::nullopt;
    const uint8_t* c = b.data() + 12;
    // The extended header stores each side less one in 24 bits, so a stored 799 means 800.
    if (std::memcmp(c, "VP8X", 4) == 0) return PictureSize{int(Le24(c + 12) + 1), int(Le24(c + 15) + 1)};
    if (std::memcmp(c, "VP8L", 4) == 0 && c[8] == 0x2f) {
        // Width and height less one sit in two neighbouring 14-bit fields. The top byte is cast
        // before its shift because 128 or more would run into the sign bit of an int.
        const uint32_t bits = c[9] | (c[10] << 8) | (c[11] << 16) | (uint32_t(c[12]) << 24);
        return PictureSize{int((bits & 0x3fff) + 1), int(((bits >> 14) & 0x3fff) + 1)};
    }
    // The lossy header stores the sides themselves, with no one to add; the mask drops the two
    // scaling bits above them.
    if (std::memcmp(c, "VP8 ", 4) == 0)
        return PictureSize{int(Le16(c + 14) & 0x3fff), int(Le16(c + 16) & 0x3fff)};
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> bytes) {
    if (auto webp = WebpSize(bytes)) return webp;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return std::nullopt;
    return PictureSize{w, h};
}

void SetFallbackDecoder(FallbackDecoder decoder) {
    Fallback() = std::move(decoder);
}

}  // namespace engine
