#include <QStringList>

#include "kernel/qt_bridge.h"
#include "vcl/sysutils.h"

// The face itself, then Windows' own faces of its kind (the toolkit draws no bitmap face such as
// MS Sans Serif, which Windows itself replaces with Microsoft Sans Serif), then those of like
// metrics that Wine finds on the Linux it runs on, where it has none of Windows' faces.
QStringList FamiliesOfFace(const std::string& face) {
  const QString named = QString::fromStdString(face);
  if (SameText(face, "Times New Roman")) return {named, "Liberation Serif", "DejaVu Serif"};
  return {named,   "Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans",
          "Arimo", "DejaVu Sans"};
}
