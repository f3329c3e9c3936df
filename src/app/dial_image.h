// Image1 of the main window: shows the last screen drawing, stretched to the widget's size.
#pragma once

#include <QImage>
#include <QWidget>

namespace meridia {

class DialImage : public QWidget {
    Q_OBJECT

  public:
    explicit DialImage(QWidget* parent = nullptr);

    // The picture to show; an empty image shows nothing.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace meridia
