#pragma once

class TForm;

// Takes the window's own events of a form's surface before the surface does: activation, its
// moves, the close the user asks, and the presses on its caption, which move the window.
void HandleFormEvents(TForm& form);
