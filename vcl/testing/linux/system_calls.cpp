#include <QRegion>
#include <QWidget>

#include "controls/control_widget.h"
#include "vcl/forms.h"
#include "vcl/testing.h"

// The library's own stand-ins for the system's calls take the seams themselves; the shape is
// the widget's mask.
namespace vcl::testing {

bool ShapeContains(TForm& form, int x, int y) {
  const QRegion mask = WidgetOf(form)->mask();
  return mask.isEmpty() ? WidgetOf(form)->rect().contains(x, y) : mask.contains(QPoint(x, y));
}

}  // namespace vcl::testing
