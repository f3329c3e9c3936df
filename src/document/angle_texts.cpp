#include "document/angle_texts.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace meridia {

namespace {

// The marks people type after degrees, minutes and seconds (UTF-8 and ASCII).
const char* const kDegreeMarks[] = {"\xC2\xB0", "\xC2\xBA", "d"};
const char* const kMinuteMarks[] = {"\xE2\x80\xB2", "'", "m"};
const char* const kSecondMarks[] = {"\xE2\x80\xB3", "\"", "''", "s"};

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t')) ++i_;
    }
    bool AtEnd() const { return i_ >= text_.size(); }
    std::size_t Position() const { return i_; }
    char Peek() const { return AtEnd() ? '\0' : text_[i_]; }
    void Advance() { ++i_; }

    // Digits, at most `most` of them; empty when there are none.
    std::string Digits(std::size_t most = 9) {
        std::string digits;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())) &&
               digits.size() < most) {
            digits += Peek();
            Advance();
        }
        return digits;
    }
    // Digits with an optional fraction after a point or a comma ("30", "30.5").
    std::string Decimal() {
        std::string number = Digits();
        if (number.empty()) return number;
        if ((Peek() == '.' || Peek() == ',') && i_ + 1 < text_.size() &&
            std::isdigit(static_cast<unsigned char>(text_[i_ + 1]))) {
            Advance();
            number += '.' + Digits();
        }
        return number;
    }
    template <std::size_t N>
    bool Mark(const char* const (&marks)[N]) {
        for (const char* mark : marks) {
            const std::string_view m(mark);
            if (text_.substr(i_, m.size()) == m) {
                i_ += m.size();
                return true;
            }
        }
        return false;
    }

  private:
    std::string_view text_;
    std::size_t i_ = 0;
};

// A number of digits with an optional point, whatever the C library's locale says.
double Number(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsHemisphere(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W';
}

// One angle from the scanner's place; stops before whatever follows it.
std::optional<AngleText> ScanAngle(Scanner& in) {
    AngleText angle;
    in.SkipBlanks();
    if (in.Peek() == '+' || in.Peek() == '-') {
        angle.negative = in.Peek() == '-';
        in.Advance();
        in.SkipBlanks();
    }
    const std::string degrees = in.Decimal();
    if (degrees.empty() || degrees.size() > 9) return std::nullopt;
    const bool decimalDegrees = degrees.find('.') != std::string::npos;
    const bool degreeMark = in.Mark(kDegreeMarks);
    angle.marked = degreeMark;
    angle.degrees = std::atoi(degrees.c_str());
    if (decimalDegrees) {
        // Decimal degrees stand alone, without minutes.
        angle.fraction = degrees.substr(degrees.find('.') + 1);
    } else {
        // Minutes follow a degree mark or a blank.
        Scanner save = in;
        in.SkipBlanks();
        const bool blankBefore = in.Position() != save.Position();
        const std::string minutes = (degreeMark || blankBefore) ? in.Digits(2) : std::string();
        if (minutes.empty()) {
            in = save;
        } else {
            angle.minutes = std::atoi(minutes.c_str());
            angle.marked = true;
            if (angle.minutes >= 60) return std::nullopt;
            const bool minuteMark = in.Mark(kMinuteMarks);
            Scanner beforeSeconds = in;
            in.SkipBlanks();
            const bool blank = in.Position() != beforeSeconds.Position();
            const std::string seconds = (minuteMark || blank) ? in.Decimal() : std::string();
            if (seconds.empty()) {
                in = beforeSeconds;
            } else {
                if (Number(seconds) >= 60) return std::nullopt;
                angle.seconds = seconds;
                in.Mark(kSecondMarks);
            }
        }
    }
    Scanner beforeLetter = in;
    in.SkipBlanks();
    if (IsHemisphere(in.Peek())) {
        angle.hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(in.Peek())));
        in.Advance();
    } else {
        in = beforeLetter;
    }
    return angle;
}

}  // namespace

double AngleText::Value() const {
    double value = degrees + minutes / 60.0;
    if (!fraction.empty()) value = Number(std::to_string(degrees) + "." + fraction);
    if (!seconds.empty()) value += Number(seconds) / 3600.0;
    const bool towardsNegative = negative != (hemisphere == 'S' || hemisphere == 'W');
    return towardsNegative ? -value : value;
}

std::optional<std::string> AngleText::MinutesText() const {
    if (!fraction.empty()) {
        // Decimal degrees: their digits; a leading zero, which earlier versions dropped ("05"
        // read as 0.5), is not handed over.
        if (fraction[0] == '0') return std::nullopt;
        return fraction;
    }
    if (minutes == 0 && seconds.empty()) return "0";
    std::string text = std::to_string(minutes) + "'";
    if (!seconds.empty()) text += seconds + "\"";
    return text;
}

std::optional<AngleText> ReadAngleText(std::string_view text) {
    Scanner in(text);
    auto angle = ScanAngle(in);
    in.SkipBlanks();
    if (!angle || !in.AtEnd()) return std::nullopt;
    return angle;
}

std::optional<std::pair<AngleText, AngleText>> ReadPlaceText(std::string_view text) {
    Scanner in(text);
    auto latitude = ScanAngle(in);
    if (!latitude) return std::nullopt;
    in.SkipBlanks();
    const bool separated = in.Peek() == ',' || in.Peek() == ';' || in.Peek() == '/';
    if (separated) in.Advance();
    if (!separated && latitude->hemisphere == 0) return std::nullopt;
    auto longitude = ScanAngle(in);
    in.SkipBlanks();
    if (!longitude || !in.AtEnd()) return std::nullopt;
    if (latitude->hemisphere == 'E' || latitude->hemisphere == 'W') return std::nullopt;
    if (longitude->hemisphere == 'N' || longitude->hemisphere == 'S') return std::nullopt;
    return std::pair{*latitude, *longitude};
}

std::optional<double> ReadMinutesText(std::string_view text) {
    Scanner in(text);
    in.SkipBlanks();
    const std::string minutes = in.Digits(2);
    if (minutes.empty() || !in.Mark(kMinuteMarks) || std::atoi(minutes.c_str()) >= 60)
        return std::nullopt;
    double value = std::atoi(minutes.c_str()) / 60.0;
    in.SkipBlanks();
    const std::string seconds = in.Decimal();
    if (!seconds.empty()) {
        if (Number(seconds) >= 60) return std::nullopt;
        value += Number(seconds) / 3600.0;
        in.Mark(kSecondMarks);
    }
    in.SkipBlanks();
    if (!in.AtEnd()) return std::nullopt;
    return value;
}

std::optional<double> ReadSizeWithUnit(std::string_view text) {
    Scanner in(text);
    in.SkipBlanks();
    const std::string number = in.Decimal();
    if (number.empty()) return std::nullopt;
    in.SkipBlanks();
    const std::string_view rest = text.substr(in.Position());
    std::string unit;
    for (char c : rest) {
        if (c != ' ') unit += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const double value = Number(number);
    if (unit == "cm") return value;
    if (unit == "mm") return value / 10;
    if (unit == "m") return value * 100;
    // An inch is 2.54 cm exactly.
    if (unit == "in" || unit == "\"" || unit == "inch" || unit == "inches") return value * 2.54;
    return std::nullopt;
}

}  // namespace meridia
