/*
 * Turns an RGBA image into PNG bytes in memory and back through the stb libraries, with an empty
 * image and an empty byte string standing for each other and failures thrown as SaveError.
 */
#include "core/save/PngCodec.h"

#include <cassert>
#include <climits>
#include <string>

#include "core/save/SaveError.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace core {
namespace {

// Write callback for stb: context is the vector handed to stbi_write_png_to_func, and appending
// keeps the result right however many chunks arrive.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> PngCodec::Encode(const Image& image) {
    assert(image.IsConsistent() && "Image buffer does not match its size");
    std::vector<uint8_t> out;
    if (image.IsEmpty()) return out;
    if (stbi_write_png_to_func(Append, &out, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0)
        throw SaveError("cannot encode picture of " + std::to_string(image.width) + "x" +
                        std::to_string(image.height));
    return out;
}

Image PngCodec::Decode(std::span<const uint8_t> png) {
    Image image;
    if (png.empty()) return image;
    if (png.size() > static_cast<size_t>(INT_MAX)) throw SaveError("stored picture too large");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) throw SaveError(std::string("damaged stored picture: ") + stbi_failure_reason());
    image.width = w;
    image.height = h;
    // The 4 passed to the loader forces four bytes a pixel whatever the file holds, so a 2x3
    // picture copies 24 bytes.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    stbi_image_free(pixels);
    return image;
}

}  // namespace core
