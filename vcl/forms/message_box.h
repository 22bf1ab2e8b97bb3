#pragma once

// The box that ShowMessage shows (dialogs.cpp), for the library's own .cpp files.

#include <QDialog>

// It closes once its last frame has been shown (platform/frame_wait.h).
class MessageBox : public QDialog {
 public:
  using QDialog::QDialog;

  void done(int result) override;
};
