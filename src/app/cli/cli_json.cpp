#include "app/cli/cli_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace meridia::cli {

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value) {
    // JSON has no infinities or NaN; no record field can hold one, but never write invalid JSON.
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "null";
    return std::string(buffer, end);
}

JsonObjectWriter::JsonObjectWriter(std::ostream& out) : out_(out) {
    out_ << '{';
}

JsonObjectWriter::~JsonObjectWriter() {
    out_ << (first_ ? "}\n" : "\n}\n");
}

void JsonObjectWriter::Text(std::string_view name, std::string_view utf8) {
    Member(name, JsonString(utf8));
}

void JsonObjectWriter::Real(std::string_view name, double value) {
    Member(name, JsonNumber(value));
}

void JsonObjectWriter::Integer(std::string_view name, std::int64_t value) {
    Member(name, std::to_string(value));
}

void JsonObjectWriter::Boolean(std::string_view name, bool value) {
    Member(name, value ? "true" : "false");
}

void JsonObjectWriter::Member(std::string_view name, const std::string& json) {
    out_ << (first_ ? "\n  " : ",\n  ") << JsonString(name) << ": " << json;
    first_ = false;
}

}  // namespace meridia::cli
