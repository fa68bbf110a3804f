// Little-endian bytes in and out, for files the game writes and reads back whole. The
// reader never reads past its end: a short or hostile input only sets Failed(), after
// which every read gives zero or empty.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

class ByteWriter {
  public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void Text(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    void Raw(std::span<const std::uint8_t> raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8() {
        if (!Has(1)) return 0;
        return bytes_[pos_++];
    }
    std::uint32_t U32() {
        if (!Has(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_++]} << (8 * i);
        return v;
    }
    std::uint64_t U64() {
        if (!Has(8)) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t{bytes_[pos_++]} << (8 * i);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }
    bool Bool() {
        const std::uint8_t v = U8();
        if (v > 1) failed_ = true;
        return v == 1;
    }
    // A text of at most `limit` bytes.
    std::string Text(size_t limit = 4096) {
        const std::uint32_t n = U32();
        if (n > limit || !Has(n)) {
            failed_ = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    // A count of at most `limit`; more fails the read.
    std::uint32_t Count(std::uint32_t limit) {
        const std::uint32_t n = U32();
        if (n > limit) {
            failed_ = true;
            return 0;
        }
        return n;
    }
    // An integer from lo to hi inclusive; anything else fails the read.
    std::int32_t Within(std::int32_t lo, std::int32_t hi) {
        const std::int32_t v = I32();
        if (v < lo || v > hi) {
            failed_ = true;
            return lo;
        }
        return v;
    }
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

  private:
    bool Has(size_t n) {
        if (failed_ || bytes_.size() - pos_ < n) {
            failed_ = true;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};
