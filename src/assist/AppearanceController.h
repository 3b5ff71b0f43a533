#pragma once
// AppearanceController: how the main window looks. "Colors" (BTPalitra)
// steps the six text areas (console line, history drop-down, tail, command
// file list, template list, log) through six colour schemes; the Srift
// arrows change the log's font size within 2..100, shown in SriftText; "M"/
// "D" (MonDialog), or a double-click on either log view (LogView::
// viewDoubleClicked, wired by Terminal), switches between the dialog layout
// and the monitor layout, in which the log takes the room of
// the hidden log and macro panels; "I" opens the about window.
//
// It is the one owner of the text areas' colours and of LogFontSize:
// applyColours() is the only way colours reach the six areas (the settings
// use it too), and colours() answers what was applied, as the settings file
// stores it. The scheme index and the window mode start at the first scheme
// and dialog on every start. Terminal creates it, gives it the about window
// once that exists, and calls startUpColours() during start-up.
//
// It owns the view buttons of the top bar (ui/TopBar). The log views are
// the log's (receive/LogView): it asks the log to set their font size and
// height, and paints the live log with the other areas through the plain
// widgets of AppearanceView.

#include <QObject>

#include "assist/Appearance.h"
#include "ui/FormViews.h"

class LogView;
class Notifier;
class TInfo;
struct ViewControls;

class AppearanceController : public QObject {
  Q_OBJECT
 public:
  AppearanceController(ViewControls& view, LogView& log, const AppearanceView& areas, Notifier& notifier);

  void setInfoWindow(TInfo* info) { m_info = info; }

  void BTPalitraClick();
  void SriftClick(bool up);
  void MonDialogClick();
  void BtInfoClick();

  // Start-up, before the settings apply: the text areas (and the list
  // chooser) take the main window's own colour.
  void startUpColours();
  // The background and text colour of the six text areas, together.
  void applyColours(appearance::ColourPair colours);
  appearance::ColourPair colours() const { return m_colours; }
  // The font size of both log views; SriftText is left to the caller.
  void setLogFontSize(int size);
  int LogFontSize() const { return m_logFontSize; }
  // Shows a font size in SriftText.
  void showFontSize(int size);
  bool monitorMode() const { return m_monitor; }
  // The scheme the next press of "Colors" applies (0..5).
  int schemeIndex() const { return m_scheme; }

 private:
  ViewControls& m_view;
  LogView& m_log;
  AppearanceView m_areas;
  Notifier& m_notifier;
  TInfo* m_info = nullptr;
  appearance::ColourPair m_colours = appearance::kDesignColours;
  int m_logFontSize = appearance::kDesignFontSize;
  int m_scheme = 0;
  bool m_monitor = false;
};
