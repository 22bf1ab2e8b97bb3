// A window that reaches for Qt's core: nothing that tm_ui builds with brings Qt's headers, not
// even the compiled-in form descriptions.
#include <QString>
