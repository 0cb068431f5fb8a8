#pragma once
// FixedString<N>: the text field of the saved records, N + 1 bytes: a length
// byte (0..N) followed by N Windows-1252 characters, not terminated. The bytes
// after the length are kept as they are, so a record read and written back is
// byte-identical. A stored length above N (a damaged file) reads as N.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/cp1252.h"

namespace vz {

template <int N>
struct FixedString {
    static_assert(N > 0 && N <= 255);
    static constexpr int capacity = N;

    uint8_t len;
    char chars[N];

    // Length actually used: the stored length clamped to the capacity.
    int length() const { return std::min<int>(len, N); }
    bool empty() const { return length() == 0; }

    // The Windows-1252 bytes.
    std::string_view bytes() const {
        return std::string_view(chars, static_cast<size_t>(length()));
    }
    std::string str() const { return std::string(bytes()); }
    // The text for display, in UTF-8.
    std::string utf8() const { return cp1252ToUtf8(bytes()); }

    // Stores Windows-1252 bytes, keeping the first N; the unused tail is zeroed.
    void set(std::string_view cp1252) {
        const size_t n = std::min<size_t>(cp1252.size(), N);
        if (n) std::memcpy(chars, cp1252.data(), n);
        std::memset(chars + n, 0, N - n);
        len = static_cast<uint8_t>(n);
    }
    // Stores a UTF-8 text, converted to Windows-1252 and cut to N characters.
    void setUtf8(std::string_view utf8) { set(utf8ToCp1252(utf8)); }

    void clear() { set({}); }

    friend bool operator==(const FixedString& a, const FixedString& b) {
        return a.bytes() == b.bytes();
    }
    friend bool operator==(const FixedString& a, std::string_view cp1252) {
        return a.bytes() == cp1252;
    }
};

}  // namespace vz
