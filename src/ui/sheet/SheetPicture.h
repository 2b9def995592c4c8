// The character picture on the Image page ("&Load Image", "Clear"), the main window's "Weapons"
// button and the Disciplines page's "Thaumaturgy Info" button, and the two hidden check boxes
// Check3(5) "&Weapons" and Check3(7) "&Image" that no user ever reaches. The controls are made by
// frmMain::buildPictureAndLaunchers(); the blank sheet is frmMain::Command9_Click() beside them.
#pragma once

class QCheckBox;
class QLabel;
class QPixmap;
class QPushButton;

namespace vantry {

class frmMain;

// Handlers.
void cmdLoadImage_Click(frmMain &w); // asks for a picture file and shows it in Image3
void Command3_Click(frmMain &w); // "Clear": Image3 shows nothing and its Tag becomes ""
void cmdWW_Click(frmMain &w); // shows the weapons window modally
void cmdThaum_Click(frmMain &w); // shows the Thaumaturgy window modally
void Check3_Click(frmMain &w, int index);
void Check3_MouseDown(frmMain &w, int index, int button, int shift, float x, float y);

// The controls made here, found on the main window.
QCheckBox *Check3(const frmMain &w, int index); // 5 or 7; nullptr for any other index

// Shows a character picture in an image box: a picture larger than the box is scaled down to fit,
// keeping its proportions, so the whole face shows; a smaller one keeps its size.
void showPicture(QLabel *image, const QPixmap &picture);

} // namespace vantry
