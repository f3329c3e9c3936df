// The record's texts as UTF-8: reading a text[N] field and storing into one, converting from and
// to the Windows-1252 bytes the record holds. Storing keeps the first N characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/record_fields.h"
#include "document/windows1252.h"

namespace meridia {

// The field's text, decoded to UTF-8.
template <std::size_t N>
std::string RecordText(const Text<N>& field) {
    return Windows1252ToUtf8(field.bytes());
}

// Stores a UTF-8 text as Windows-1252; one byte is one character, so truncation to N bytes keeps
// the first N characters. The bytes after a shorter text keep what they held.
template <std::size_t N>
void StoreRecordText(Text<N>& field, std::string_view utf8) {
    field.setBytes(Utf8ToWindows1252(utf8));
}

}  // namespace meridia
