#include "kit/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <unordered_map>

namespace kit {
namespace {

// One conversion descriptor per direction, opened on first use and kept for the run.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; an input sequence that cannot be converted is replaced by
    // `replacement` and skipped by `skip` bytes (or one whole UTF-8 character).
    std::string Run(std::string_view in, std::string_view replacement, bool utf8_input,
                    bool* ok) {
        std::string out;
        if (ok) *ok = true;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            if (ok) *ok = false;
            return std::string(in);
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t src_left = in.size();
        char buffer[512];
        while (src_left > 0) {
            char* dst = buffer;
            size_t dst_left = sizeof buffer;
            size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buffer, dst - buffer);
            if (r != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: replace one character and go on.
            if (ok) *ok = false;
            out.append(replacement);
            size_t skip = 1;
            if (utf8_input) {
                unsigned char c = static_cast<unsigned char>(*src);
                skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            } else if (IsSjisLead(static_cast<unsigned char>(*src)) && src_left >= 2) {
                skip = 2;
            }
            if (skip > src_left) skip = src_left;
            src += skip;
            src_left -= skip;
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string ToSjis(std::string_view utf8, bool* ok) {
    static Converter converter("CP932", "UTF-8");
    return converter.Run(utf8, "?", true, ok);
}

std::string ToUtf8(std::string_view sjis) {
    static Converter converter("UTF-8", "CP932");
    return converter.Run(sjis, "\xEF\xBF\xBD", false, nullptr);
}

}  // namespace kit

const std::string& SJ(const char* utf8_literal) {
    static std::unordered_map<const char*, std::string> cache;
    auto it = cache.find(utf8_literal);
    if (it == cache.end()) it = cache.emplace(utf8_literal, kit::ToSjis(utf8_literal)).first;
    return it->second;
}
