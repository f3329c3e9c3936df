// The plan views of the wall declination calculator: the hatched wall, the plumb line's foot,
// the meridian, the wall's normal and the shadow, with the angles the calculator works with.
#pragma once

#include <QPoint>
#include <QWidget>

namespace meridia {

class WallDeclinationFigure : public QWidget {
    Q_OBJECT

  public:
    enum class Observation { Morning, Evening };
    // The angles the page's fields hold: the shadow from the meridian (beta), the wall to the
    // shadow (mu, drawn as upsilon) and the wall's declination (delta).
    enum class Angle { ShadowFromMeridian, WallToShadow, WallDeclination };

    explicit WallDeclinationFigure(Observation observation, QWidget* parent = nullptr);

    // The top-left corner of the room the figure leaves for the field holding `angle`, beside
    // that angle's mark and after its "name =" caption.
    static QPoint FieldPosition(Observation observation, Angle angle);
    static constexpr int kFieldWidth = 130;
    static constexpr int kFieldHeight = 22;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Observation observation_;
};

}  // namespace meridia
