// Reads a picture's size from its file header (PNG and JPEG), for the headless backend,
// which never decodes pixels; and writes a plain black PNG for its screenshots.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct ImageSize {
    int width = 0;
    int height = 0;
};

std::optional<ImageSize> ReadImageSize(std::string_view file_bytes);
// An uncompressed RGB PNG of the given size filled with one colour.
std::string EncodeSolidPng(int width, int height, unsigned rgb);

}  // namespace kit
