// The drawing canvas of a device (the screen bitmap, a printer page): pen, brush, lines,
// rectangles and text in whole device units. The window layer implements it over its toolkit;
// the engine draws only through this interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace meridia {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kRedRgb{255, 0, 0};
inline constexpr Rgb kBlueRgb{0, 0, 255};
inline constexpr Rgb kGreenRgb{0, 128, 0};
inline constexpr Rgb kSilverRgb{192, 192, 192};
inline constexpr Rgb kPurpleRgb{128, 0, 128};
inline constexpr Rgb kOrangeRgb{215, 105, 0};
inline constexpr Rgb kTealRgb{0, 128, 128};

enum class PenStyle { Solid, DashDot };

// The brush is always white; solid paints rectangle insides and text backgrounds, clear leaves
// them transparent.
enum class BrushStyle { Solid, Clear };

// A fresh canvas has a solid black pen of width 1, a solid white brush and the device's
// default font. Settings persist until changed.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Size of the device in device units: bitmap pixels, or dots of the printable page.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Pen width in device units.
    virtual int GetPenWidth() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual Rgb GetPenColour() const = 0;
    virtual void SetPenColour(Rgb colour) = 0;
    virtual PenStyle GetPenStyle() const = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual BrushStyle GetBrushStyle() const = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    // Font size in points of the device (on a printer page, 1 point = resolution / 72 dots).
    virtual int GetFontSize() const = 0;
    virtual void SetFontSize(int points) = 0;
    // The font family of the texts (UTF-8); empty: the device's own. A canvas without fonts
    // ignores it.
    virtual std::string GetFontFamily() const { return {}; }
    virtual void SetFontFamily(const std::string&) {}

    // Moves the pen without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // Draws a line with the pen from its position to (x, y), which becomes its position.
    virtual void LineTo(int x, int y) = 0;
    // Fills the rectangle from (x1, y1) to (x2, y2) with the brush and outlines it with the pen.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Writes a UTF-8 text in the current font with its top-left corner at (x, y), on the
    // brush's background.
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
    // The colour of the texts written after it (black until set); a canvas that writes every
    // text black ignores it.
    virtual void SetTextColour(Rgb) {}
    // Width of the text in the current font, device units. The default guesses from the font
    // size; a canvas that can measure text says exactly.
    virtual int TextWidth(std::string_view utf8) const;
    // Height of a line of text in the current font, device units; guessed likewise by default.
    virtual int TextHeight() const;
};

}  // namespace meridia
