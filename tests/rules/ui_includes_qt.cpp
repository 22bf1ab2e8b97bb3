// A window that reaches for Qt: tm_ui links no Qt, so its headers are not there.
#include <QWidget>
