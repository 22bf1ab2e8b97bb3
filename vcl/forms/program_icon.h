#pragma once

class QIcon;
class QString;

// The icon in an icon file that holds a picture for each size: every size is offered, each is
// decoded only when it is asked for and none is kept. A null icon when the file holds none.
QIcon IconFromFile(const QString& path);

// Gives every window, those shown and those to come, the program's icon (the compiled-in
// icon/MAINICON.ico), once. A window is mapped sooner without it, so the first window is
// painted before the icon is handed over.
void OfferProgramIcon();
