// A kernel file that asks a form: the stack refuses it.
#include "forms/frame_wait.h"
#include "vcl/sysutils.h"
