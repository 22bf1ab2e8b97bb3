// The engine reaching for the class library.
#include "vcl/forms.h"
