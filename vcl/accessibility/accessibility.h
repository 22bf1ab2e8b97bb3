#pragma once

#include <string>

// How the library's controls reach Qt's accessibility, and through it AT-SPI: the surfaces of
// forms and panels present their painted children, the date field speaks its date.

class TGraphicControl;

// Lets Qt's accessibility ask the library for the interfaces of its widgets; once the toolkit
// has started and before any widget is made, since Qt may ask as soon as a widget exists.
void InstallAccessibility();

// Starts the toolkit's accessibility without the session bus, which does not answer: on the
// accessibility bus at the address given, or, where that is empty, nowhere. The program does
// without the session bus from then on.
void StartAccessibilityWithoutSessionBus(const std::string& accessibilityBus);

// Writes out what the program still owes the screen reader, such as the answer to the press
// that ended it: before the program ends without the toolkit's own teardown.
void FlushAccessibilityBus();

// Tells assistive technology what changed in a painted control it knows: name, description,
// whether it shows.
void PaintedAccessibleChanged(TGraphicControl& control);
// A painted control that goes leaves the tree.
void ForgetPaintedAccessible(const TGraphicControl& control);
