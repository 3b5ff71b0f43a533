// The port chooser following the system's list: ports that come and go
// change the items without "ReScan", the field stays as the user left it,
// and each item shows what identifies the port.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "support/TerminalHarness.h"
#include "ui/PortChoices.h"

namespace {

// The spaced dash placed between a port's short name and its description in each item's label.
const QString kDash = QString::fromUtf8(" — ");
// Fields in the order short name, description, maker, serial, device and by-id name, as the hint
// below shows them.
const PortEntry kCp2102{
    "USB0",         "CP2102 USB to UART Bridge Controller",
    "Silicon Labs", "0001",
    "/dev/ttyUSB0", "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0"};
// Without serial or by-id name, so its label is just the name, the dash and the description.
const PortEntry kPico{"ACM0", "Pico", "Raspberry Pi", "", "/dev/ttyACM0"};
// The serial follows the description in parentheses.
const QString kCp2102Label = "USB0" + kDash + "CP2102 USB to UART Bridge Controller (serial 0001)";
// The hint is the label followed by the device, the maker and the by-id name, one per line.
const QString kCp2102Hint = kCp2102Label +
                            "\n/dev/ttyUSB0\nSilicon Labs\n"
                            "by-id: usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0";
// The items the chooser falls back to when the system lists no port.
const QStringList kFallback = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"};

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

PortListing listingOf(std::vector<PortEntry> ports) {
  // The first member is true exactly when there is at least one port; an empty vector gives a
  // listing that reports nothing found.
  return {!ports.empty(), std::move(ports)};
}

class LivePortListTest : public TerminalHarness {
 protected:
  // Set before start() so the harness's first scan finds the adapter.
  LivePortListTest() { ports.listing = listingOf({kCp2102}); }
  QComboBox* chooser() { return form().topBar().port.ComPort; }
};

TEST_F(LivePortListTest, PortsComeAndGoWhileTheFieldKeepsWhatItShows) {
  struct Step {
    const char* what;
    std::vector<PortEntry> now;
    QStringList items;
  };
  const Step steps[] = {
      {"a board plugged in", {kPico, kCp2102}, {"ACM0", "USB0"}},
      {"the adapter in the field unplugged", {kPico}, {"ACM0"}},
      {"the last port gone", {}, kFallback},
      {"the adapter back", {kCp2102}, {"USB0"}},
  };
  start();
  EXPECT_FALSE(ports.follower == nullptr) << "the start-up scan starts following the system";
  // Typed text and a cursor inside it, to check that no change of the list rewrites what the user
  // is editing.
  chooser()->setEditText("USB");
  chooser()->lineEdit()->setCursorPosition(2);
  // Taken after start(), so only the scans caused by the four changes below are counted: one for
  // each.
  const int scans = ports.scans;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ports.changed(listingOf(step.now));
    EXPECT_EQ(items(chooser()), step.items);
    EXPECT_EQ(chooser()->currentText(), "USB");
    EXPECT_EQ(chooser()->lineEdit()->cursorPosition(), 2);
    EXPECT_TRUE(notifier.messages.isEmpty());
  }
  EXPECT_EQ(ports.scans, scans + 4);

  // "ReScan" does as it always did: the first port shows.
  chooser()->setEditText("typed");
  form().topBar().port.BTRescan->click();
  EXPECT_EQ(chooser()->currentText(), "USB0");
}

TEST_F(LivePortListTest, TheOpenPortKeepsItsNameWhenTheListChanges) {
  startConnected();
  ports.changed(listingOf({kPico}));
  EXPECT_EQ(chooser()->currentText(), "USB0");
  // The chooser is greyed while connected, and a list that no longer holds the open port's name
  // leaves the name and the link in place.
  EXPECT_FALSE(chooser()->isEnabled());
  EXPECT_TRUE(terminal->link().PortOpen());
}

TEST_F(LivePortListTest, ANameOnTheNetworkStaysAmongTheItems) {
  start();
  // A network name is not a listed port, yet it is kept as an extra item after the listed ones
  // through every change.
  chooser()->setEditText("rfc2217://lab-rack:7001");
  ports.changed(listingOf({kPico, kCp2102}));
  EXPECT_EQ(items(chooser()), QStringList({"ACM0", "USB0", "rfc2217://lab-rack:7001"}));
  EXPECT_EQ(chooser()->currentText(), "rfc2217://lab-rack:7001");

  form().topBar().port.BTRescan->click();
  // ReScan picks the first listed port but keeps the network name among the items.
  EXPECT_EQ(chooser()->currentText(), "ACM0");
  EXPECT_EQ(items(chooser()), QStringList({"ACM0", "USB0", "rfc2217://lab-rack:7001"}));
  ports.changed({});
  // With no ports the network name follows the fallback items.
  EXPECT_EQ(items(chooser()), kFallback + QStringList({"rfc2217://lab-rack:7001"}));
}

TEST_F(LivePortListTest, TheListShowsWhatIdentifiesEachPortAndPickingOnePutsItsShortName) {
  ports.listing = listingOf({kPico, kCp2102});
  start();
  form().show();
  const QRect field = chooser()->geometry();
  EXPECT_EQ(portchoices::label(chooser(), 0), "ACM0" + kDash + "Pico");
  EXPECT_EQ(portchoices::label(chooser(), 1), kCp2102Label);
  EXPECT_EQ(chooser()->itemData(1, Qt::ToolTipRole).toString(), kCp2102Hint);

  chooser()->showPopup();
  QAbstractItemView* list = chooser()->view();
  ASSERT_TRUE(list->isVisible());
  // The open list is wider than the field, wide enough to show the longest label in full.
  EXPECT_GT(list->width(), chooser()->width());
  EXPECT_GE(list->width(), list->fontMetrics().horizontalAdvance(kCp2102Label));
  const QRect item = list->visualRect(list->model()->index(1, 0));
  // Clicking the second item puts the short name, not the long label, into the field, and the
  // field keeps its size.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(chooser()->currentText(), "USB0");
  EXPECT_EQ(chooser()->geometry(), field);
}

TEST_F(LivePortListTest, TheFieldsHintShowsTheWholeNameAndDescription) {
  struct Case {
    QString typed;
    QString hint;
  };
  // A listed name shows the port's full hint, any other text shows itself, and an empty field
  // shows the generic word.
  const Case cases[] = {
      {"USB0", kCp2102Hint},
      {"rfc2217://lab-rack.example.org:7001", "rfc2217://lab-rack.example.org:7001"},
      {"/dev/serial/by-id/usb-Maker_Bridge_0042-if00-port0",
       "/dev/serial/by-id/usb-Maker_Bridge_0042-if00-port0"},
      {"", "Port"},
  };
  start();
  for (const Case& c : cases) {
    chooser()->setEditText(c.typed);
    EXPECT_EQ(chooser()->toolTip(), c.hint) << c.typed.toStdString();
  }
  // The hint follows the list too: the port unplugged, its name is all
  // that is left to show.
  chooser()->setEditText("USB0");
  // Once the port is gone from the list, its typed name is all the hint can show.
  ports.changed({});
  EXPECT_EQ(chooser()->toolTip(), "USB0");
}

}  // namespace
