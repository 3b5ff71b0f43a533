#pragma once
// LayoutApplier: the toolkit side of the layout rules. On every resize of the
// main window (and of its log panel) it reads the controls' geometry, asks
// layout::WindowLayout where they go for the new client size and sets them;
// it decides nothing itself. Created by TForm1 once the controls exist, and
// lives as long as the form.
//
// placeInRow() sets controls side by side at their natural widths; the
// window builders use it for rows whose widths depend on the captions.

#include <QObject>
#include <QRect>
#include <functional>
#include <initializer_list>

#include "ui/layout/MainLayout.h"

class QWidget;
class TForm1;

class LayoutApplier : public QObject {
 public:
  explicit LayoutApplier(TForm1& form);

  // Whether a command file is loaded, which widens its name line; unset
  // means no. Set by the assembly.
  std::function<bool()> commandFileLoaded;

  // The layout pass, run on every resize; may run again at any time.
  void FormCanResize();

  // The controls the layout moves, as they stand.
  layout::MainGeometry current() const;

  // Calls visit(widget, rect) for every control the layout moves, with its
  // rectangle in `geometry`; not for the macro fields, which lie over their
  // buttons and follow them.
  static void forEachControl(const TForm1& form, layout::MainGeometry& geometry,
                             const std::function<void(QWidget*, layout::Rect&)>& visit);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void write(layout::MainGeometry& geometry);

  TForm1& m_form;
  layout::WindowLayout m_layout;
  bool m_arranging = false;
};

QRect toQRect(const layout::Rect& rect);
layout::Rect fromQRect(const QRect& rect);

// Sets the widgets left to right at their natural widths, `gap` apart;
// returns where a following control would start.
int placeInRow(std::initializer_list<QWidget*> widgets, int left, int top, int height, int gap);
