#pragma once

#include <string>

#include "dfm/dfm_parser.h"
#include "vcl/form_bindings.h"

class TWinControl;

// Builds a form from its parsed description: makes each object through the class registry,
// sets each property through its control's property table, binds the form class's fields by
// name and hands over the windowed controls that properties name. A description that does not
// fit its form throws DfmError naming the form and the line.
void BuildForm(TWinControl& form, const FormBindings& bindings, const std::string& formName,
               const DfmObject& root);
