#pragma once

// The box that ShowMessage shows (dialogs.cpp), and how a box is run, for the library's own .cpp
// files.

#include <QDialog>

// It closes once its last frame has been shown (platform/frame_wait.h).
class MessageBox : public QDialog {
 public:
  using QDialog::QDialog;

  void done(int result) override;
};

// Runs the box modally; the form that was active is active again once the box is closed, as
// without a window manager the focus would stay nowhere.
void ExecOverActiveForm(QDialog& box);
