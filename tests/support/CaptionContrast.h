// How well a control's caption stands out from its face, read from the control as it is drawn.
#pragma once

class QImage;
class QWidget;

namespace vantry::test {

// The best contrast ratio (1 to 21) between the commonest colour of the middle of the drawn
// control (its face) and any other colour there (its caption).
double captionContrast(QWidget *control);

// The same for a picture: the commonest colour of its middle against any other colour there.
double imageContrast(const QImage &image);

} // namespace vantry::test
