// The engine reaching for Qt.
#include <QString>
