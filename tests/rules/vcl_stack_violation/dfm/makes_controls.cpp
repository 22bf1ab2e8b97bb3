// A reader file that makes controls: the stack refuses it.
#include "dfm/form_reader.h"
#include "vcl/controls.h"
