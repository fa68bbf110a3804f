/*
 * Reads a picture's width and height from the first bytes of a PNG or JPEG file without decoding
 * pixels, and builds a small valid PNG of one solid colour. ReadImageSize tries the PNG signature
 * with its fixed IHDR position, then walks JPEG segments to a frame header; anything else yields
 * nothing. EncodeSolidPng wraps unfiltered rows in stored deflate blocks and writes each chunk
 * through Chunk, which appends its CRC-32.
 */
#include "kit/image_header.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kit {
namespace {

std::uint32_t Be32(std::string_view s, size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

int Be16(std::string_view s, size_t at) {
    return (std::uint8_t(s[at]) << 8) | std::uint8_t(s[at + 1]);
}

// The standard CRC-32 that PNG chunks carry; the 256-entry table is built once, on the first call.
std::uint32_t Crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data) c = table[(c ^ std::uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBe32(std::string& out, std::uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The length field counts the data only, while the CRC covers the four type bytes plus the data.
void Chunk(std::string& out, const char* type, const std::string& data) {
    PutBe32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutBe32(out, Crc32(body));
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view s) {
    static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    // PNG requires IHDR as the first chunk, so width and height sit at the fixed offsets 16 and
    // 20.
    if (s.size() >= 24 && s.substr(0, 8) == kPng && s.substr(12, 4) == "IHDR") {
        return ImageSize{static_cast<int>(Be32(s, 16)), static_cast<int>(Be32(s, 20))};
    }
    if (s.size() >= 4 && std::uint8_t(s[0]) == 0xFF && std::uint8_t(s[1]) == 0xD8) {
        size_t at = 2;
        // Each segment is 0xFF, a marker byte and a two-byte length that excludes the marker, so
        // the next one starts 2 + length further on; the bound keeps at + 8 readable.
        while (at + 9 < s.size()) {
            if (std::uint8_t(s[at]) != 0xFF) return std::nullopt;
            std::uint8_t marker = std::uint8_t(s[at + 1]);
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            int length = Be16(s, at + 2);
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
            // A frame header stores height (at + 5) before width (at + 7), hence the swapped
            // order.
            if (sof) return ImageSize{Be16(s, at + 7), Be16(s, at + 5)};
            at += 2 + static_cast<size_t>(length);
        }
    }
    return std::nullopt;
}

std::string EncodeSolidPng(int width, int height, unsigned rgb) {
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            raw.push_back(char(rgb >> 16));
            raw.push_back(char(rgb >> 8));
            raw.push_back(char(rgb));
        }
    }
    // zlib stream of stored (uncompressed) deflate blocks.
    std::string z = "\x78\x01";
    // Blocks hold at most 65535 bytes: 800 x 600 gives 600 rows of 2401 bytes, 1,440,600 in all,
    // so 21 full blocks and a last of 64,365. Empty data still gets one final empty block.
    for (size_t at = 0; at < raw.size() || raw.empty();) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(char(n & 0xFF));
        z.push_back(char(n >> 8));
        z.push_back(char(~n & 0xFF));
        z.push_back(char((~n >> 8) & 0xFF));
        z.append(raw, at, n);
        at += n;
        if (raw.empty()) break;
    }
    // Adler-32 of the uncompressed bytes closes the zlib stream.
    std::uint32_t a = 1, b = 0;
    for (char ch : raw) {
        a = (a + std::uint8_t(ch)) % 65521;
        b = (b + a) % 65521;
    }
    PutBe32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    PutBe32(ihdr, static_cast<std::uint32_t>(width));
    PutBe32(ihdr, static_cast<std::uint32_t>(height));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace kit
