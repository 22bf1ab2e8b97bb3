// What a window may include: the engine, the class library's public headers, the windows.
#include "engine/month_evaluation.h"
#include "ui/main.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
