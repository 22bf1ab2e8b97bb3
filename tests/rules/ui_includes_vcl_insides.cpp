// A window that reaches into the class library: only vcl/include is exported.
#include "kernel/qt_bridge.h"
