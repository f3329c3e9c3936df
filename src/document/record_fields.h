// Byte-exact field types of the dial record: little-endian integers, one-byte booleans,
// length-prefixed texts and raw reserved bytes. All have alignment 1, so the record has no
// hidden padding and its memory image is the file image.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace meridia {

// 32-bit signed two's-complement integer, little-endian.
struct Int32LE {
    std::array<std::uint8_t, 4> bytes{};

    operator std::int32_t() const {
        std::uint32_t u = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                          std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
        return static_cast<std::int32_t>(u);
    }
    Int32LE& operator=(std::int32_t value) {
        auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
        return *this;
    }
};

// One-byte boolean: written as 0 or 1, any non-zero byte reads as true.
struct Bool8 {
    std::uint8_t byte = 0;

    operator bool() const { return byte != 0; }
    Bool8& operator=(bool value) {
        byte = value ? 1 : 0;
        return *this;
    }
};

// text[N]: a length byte, then N character bytes (Windows-1252). Storing a shorter text leaves
// the bytes after it as they were; a length byte above N reads as N.
template <std::size_t N>
struct Text {
    std::uint8_t length = 0;
    std::array<char, N> chars{};

    static constexpr std::size_t capacity = N;

    // The stored characters, as raw Windows-1252 bytes.
    std::string bytes() const {
        return std::string(chars.data(), std::min<std::size_t>(length, N));
    }
    // Stores the first N bytes of a Windows-1252 text.
    void setBytes(std::string_view text) {
        std::size_t n = std::min(text.size(), N);
        std::copy_n(text.data(), n, chars.data());
        length = static_cast<std::uint8_t>(n);
    }
};

// Bytes that no field uses; kept exactly as loaded.
template <std::size_t N>
struct Reserved {
    std::array<std::uint8_t, N> bytes{};
};

}  // namespace meridia
