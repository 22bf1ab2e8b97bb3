#pragma once

class QImage;
class QWidget;

// The window as the toolkit paints it, in its device pixels; a null picture where no pages are
// to be had for it.
QImage PaintedWindow(QWidget* window);
