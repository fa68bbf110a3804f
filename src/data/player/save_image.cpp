/*
 * Converts a SaveSlot to and from the fixed 4096-byte save image. VisitLayout is the single file
 * order. Encoding walks it over a const slot and emits four masked little-endian bytes per integer
 * after the six stamp bytes. Decoding walks the same order into a copy of the slot, clamps the
 * values that matter, and commits the copy only at the end, so a short file never leaves a
 * half-read slot. StampOf and LabelOf turn a local time into the header bytes and into the slot's
 * label.
 */
#include "data/player/save_image.h"

#include <algorithm>
#include <cstdio>

#include "kit/sjis.h"

namespace {

// The integers start right after the six stamp bytes, at offset 6.
constexpr size_t kHeaderSize = 6;

// Calls f on every saved integer of the slot in file order; the one place that knows the
// layout, shared by writing and reading.
template <typename Slot, typename F>
void VisitLayout(Slot& s, F&& f) {
    f(s.story_progress);
    f(s.difficulty);
    f(s.money);
    // Owned jobs and attacks are interleaved index by index, not stored one list after the other:
    // owned job 0 is at byte 18, owned attack 0 at 22, owned job 1 at 26. Reordering these calls
    // changes the file format.
    for (size_t i = 0; i < kOwnedSlots; ++i) {
        f(s.owned_jobs[i]);
        f(s.owned_attacks[i]);
    }
    for (size_t i = 0; i < kShopSlots; ++i) {
        f(s.shop_jobs[i]);
        f(s.shop_attacks[i]);
    }
    for (auto& v : s.seen_jobs) f(v);
    for (auto& v : s.seen_attacks) f(v);
    for (auto& record : s.party)
        for (auto& v : record) f(v);
    for (auto& v : s.place_stages) f(v);
}

std::int32_t Clamp(std::int32_t v, std::int32_t low, std::int32_t high) {
    return std::clamp(v, low, high);
}

}  // namespace

const std::string& NoDataLabel() { return SJ("データなし"); }

SaveStamp StampOf(const std::tm& time) {
    // Each field is clamped to one byte. tm_mon counts from 0, hence the +1, and tm_year 130
    // (2030) still fits.
    auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return {byte(time.tm_year), byte(time.tm_mon + 1), byte(time.tm_mday),
            byte(time.tm_hour), byte(time.tm_min),     byte(time.tm_sec)};
}

std::string LabelOf(const SaveStamp& s) {
    char text[32];
    // The year byte counts from 1900: a stored 130 prints as 2030.
    std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", s.year + 1900, s.month, s.day,
                  s.hour, s.minute, s.second);
    return text;
}

SaveImage EncodeSaveImage(const SaveSlot& slot, const SaveStamp& stamp) {
    SaveImage image{};
    image[0] = stamp.year;
    image[1] = stamp.month;
    image[2] = stamp.day;
    image[3] = stamp.hour;
    image[4] = stamp.minute;
    image[5] = stamp.second;
    size_t at = kHeaderSize;
    // Each integer is stored low byte first, and each byte is XORed with the mask. For example,
    // 1000 (0x000003E8) gives E8 03 00 00, which becomes 4D A6 A5 A5. Bytes past the data stay
    // zero from `image{}` and are not masked.
    VisitLayout(slot, [&](const std::int32_t& value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int b = 0; b < 4; ++b)
            image[at++] = static_cast<std::uint8_t>((bits >> (8 * b)) & 0xFF) ^ kSaveMask;
    });
    return image;
}

bool DecodeSaveImage(std::span<const std::uint8_t> bytes, SaveSlot& slot) {
    // The last integer ends at byte 2350, so this check keeps every read below inside `bytes`.
    if (bytes.size() < kSaveDataSize) {
        slot = SaveSlot{};
        return false;
    }
    // The decode works on a copy so that the slot changes only at the commit. The copy also keeps
    // the slot's earlier party values for the empty-member case below.
    SaveSlot read = slot;
    size_t at = kHeaderSize;
    VisitLayout(read, [&](std::int32_t& value) {
        std::uint32_t bits = 0;
        for (int b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(bytes[at++] ^ kSaveMask) << (8 * b);
        value = static_cast<std::int32_t>(bits);
    });

    // The stamp bytes are not masked, so they are read as they are.
    read.label = LabelOf({bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]});
    read.story_progress = Clamp(read.story_progress, 0, kHighestStoryProgress);
    read.difficulty = Clamp(read.difficulty, 0, 1);
    read.money = Clamp(read.money, 0, kMoneyLimit);
    for (size_t k = 0; k < kPartySlots; ++k) {
        PartyRecord& r = read.party[k];
        // A -1 person restores the record from slot.party[k], the slot's values before this
        // decode. The -1 is then put back, so the other twelve integers read from the file are
        // dropped.
        if (r[kRecordPerson] == -1) {
            // An empty member keeps whatever the slot held besides its first integer.
            const std::int32_t person = r[kRecordPerson];
            r = slot.party[k];
            r[kRecordPerson] = person;
            continue;
        }
        // Only the HP bonus, the defence and the extra damage are clamped. The job and attack
        // indexes are kept exactly as read.
        r[kRecordHpBonus] = Clamp(r[kRecordHpBonus], -kStatLimit, kStatLimit);
        r[kRecordDefence] = Clamp(r[kRecordDefence], -kStatLimit, kStatLimit);
        for (int w = 0; w < kWeaponKinds; ++w) {
            std::int32_t& extra = r[static_cast<size_t>(kRecordExtraDamage + w)];
            extra = Clamp(extra, -kStatLimit, kStatLimit);
        }
    }
    // The move commits the whole decoded slot at once, including its new label.
    slot = std::move(read);
    return true;
}
