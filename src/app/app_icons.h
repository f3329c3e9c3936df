// The program's artwork, drawn at run time: the application icon, the tool button pictures,
// the start-up picture and the progress panel's background.
#pragma once

#include <QIcon>
#include <QImage>

namespace meridia {

enum class ToolPicture { New, Open, Save, Print, Properties, Redraw, Help, Exit, Map };

// A small sundial: a dial plate with hour lines and a gnomon.
QIcon ApplicationIcon();
// The picture of a tool button; the disabled state is derived by the toolkit. A themed icon is
// preferred where the desktop has one.
QIcon ToolIcon(ToolPicture picture);
// The start-up form's background: a sky over a wall with a dial, `width` x `height`.
QImage StartUpPicture(int width, int height);
// The progress panel's background, stretched to the panel.
QImage ProgressPicture(int width, int height);

}  // namespace meridia
