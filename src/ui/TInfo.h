#pragma once
// TInfo: the about window, opened modally from the main window's "I" button.
// A fixed-size white window: the program's title and version, four pictures
// (one large on the left, three small stacked beside it) and read-only,
// borderless texts beside them and at the bottom with the credit line, where
// new versions are found, how to reach the makers and what the program
// costs, and under them the main window's keys. Whenever the window is activated the keyboard focus goes to a
// control no one sees, so no text shows a caret or a selection. No other
// behaviour. Created once at start-up and kept until the end; the pictures
// are drawn when the window is first shown (PictureLabel).

#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;

class TInfo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 581;
  static constexpr int kHeight = 476;

  explicit TInfo(QWidget* parent = nullptr);

  QLabel* TitleLabel = nullptr;
  QLabel* ProductLabel = nullptr;
  QLabel* Image1 = nullptr;  // the large picture
  std::array<QLabel*, 3> SmallImages{};
  QPlainTextEdit* CreditText = nullptr;
  QPlainTextEdit* DownloadText = nullptr;
  QPlainTextEdit* ContactText = nullptr;
  QPlainTextEdit* PaymentText = nullptr;
  // The main window's keyboard shortcuts, under the texts above.
  QPlainTextEdit* KeysText = nullptr;
  // Takes the focus on activation; has no size and no look.
  QWidget* FocusSink = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
};
