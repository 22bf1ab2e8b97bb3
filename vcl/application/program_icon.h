#pragma once

class QIcon;
class QString;

// The icon in an icon file that holds a picture for each size: every size is offered, each is
// decoded only when it is asked for and none is kept. A null icon when the file holds none.
QIcon IconFromFile(const QString& path);
