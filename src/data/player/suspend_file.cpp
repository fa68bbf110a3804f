/*
 * Builds and checks the envelope around a suspended battle's bytes, and moves it to and from the
 * save folder. WrapSuspendFile lays out the magic, the version, the length, the checksum and the
 * payload. UnwrapSuspendFile checks them in that order and returns a copy of the payload only when
 * every check passes. Writing reuses WriteFileSafely. Reading caps the read size, reports a
 * refused file on standard error and leaves it in place. Removing deletes the file under the write
 * root.
 */
#include "data/player/suspend_file.h"

#include <cstdio>
#include <cstring>

#include "data/player/save_slots.h"
#include "kit/file_roots.h"
#include "kit/kit.h"

namespace {

constexpr char kMagic[8] = {'V', 'Q', 'S', 'U', 'S', 'P', 'N', 'D'};

// Low byte first, matching the reads GetLe makes.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller must keep at + width within `bytes`. Unwrap checks the 24-byte header size before any
// read.
std::uint64_t GetLe(std::span<const std::uint8_t> bytes, size_t at, int width) {
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= std::uint64_t{bytes[at + static_cast<size_t>(i)]} << (8 * i);
    return v;
}

}  // namespace

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
    // These are the standard 64-bit FNV-1a offset basis and prime: each byte is XORed in, then the
    // hash is multiplied.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::vector<std::uint8_t> WrapSuspendFile(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
    PutU32(out, kSuspendVersion);
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    const std::uint64_t sum = Fnv1a(payload);
    // The low half goes before the high half, so an 8-byte little-endian read at offset 16 gives
    // back the same 64-bit sum.
    PutU32(out, static_cast<std::uint32_t>(sum));
    PutU32(out, static_cast<std::uint32_t>(sum >> 32));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<std::vector<std::uint8_t>> UnwrapSuspendFile(std::span<const std::uint8_t> file,
                                                          std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<std::vector<std::uint8_t>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // This check comes first, so the reads at offsets 8, 12 and 16 stay inside the file.
    if (file.size() < kSuspendHeaderSize) return refuse("shorter than its header");
    if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return refuse("not a suspend file");
    if (GetLe(file, 8, 4) != kSuspendVersion) return refuse("written by another version");
    const std::uint64_t length = GetLe(file, 12, 4);
    // size is at least 24 here, so the subtraction cannot wrap. For example, with a length of 100,
    // a 124-byte file passes, a 120-byte file is cut short and a 130-byte file is longer than it
    // says.
    if (file.size() - kSuspendHeaderSize < length) return refuse("cut short");
    if (file.size() - kSuspendHeaderSize > length) return refuse("longer than it says");
    const auto payload = file.subspan(kSuspendHeaderSize);
    // The checksum covers only the payload, not the header.
    if (Fnv1a(payload) != GetLe(file, 16, 8)) return refuse("checksum does not match");
    return std::vector<std::uint8_t>(payload.begin(), payload.end());
}

std::string SuspendFilePath() { return std::string(kSaveFolder) + "/" + kSuspendFileName; }

bool WriteSuspendFile(std::span<const std::uint8_t> payload, const SaveFileOps& ops) {
    const std::vector<std::uint8_t> file = WrapSuspendFile(payload);
    return WriteFileSafely(kSaveFolder, kSuspendFileName, file, ops);
}

bool SuspendFilePresent() { return kit::FileExists(SuspendFilePath()); }

std::optional<std::vector<std::uint8_t>> ReadSuspendFile() {
    // Reads at most one byte more than kSuspendLimit.
    const auto file = ReadFileStart(SuspendFilePath(), kSuspendLimit + 1);
    if (!file) return std::nullopt;
    std::string why;
    auto payload = UnwrapSuspendFile(*file, &why);
    // The reason and the rooted path are printed. The file itself is not touched.
    if (!payload)
        std::fprintf(stderr, "valnesta: the suspended battle cannot be resumed: %s (%s)\n",
                     why.c_str(), kit::RootedPath(SuspendFilePath()).c_str());
    return payload;
}

void RemoveSuspendFile() {
    // An empty path means no writable root, and then nothing is removed.
    const std::string path = kit::RootedPath(SuspendFilePath(), kit::FileUse::Write);
    if (!path.empty()) std::remove(path.c_str());
}
