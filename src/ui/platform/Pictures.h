// Loading a picture file (.jpg, .bmp, .gif and the other formats Qt reads). Only a regular file is
// read, through an image reader with an allocation limit, so a FIFO, a device or a huge file never
// hangs or exhausts the program.
#pragma once

#include <QPixmap>
#include <QString>

namespace vantry {

// A null pixmap when the file is missing, not a regular file, too large or not a readable picture.
QPixmap loadPicture(const QString &path);

// Starts reading a picture file on a thread of its own. The next loadPicture of the same path takes
// what was read, unless the file changed meanwhile; then it reads the file again.
void readPictureAhead(const QString &path);

} // namespace vantry
