#include "support/E2eHarness.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/Cp1251.h"
#include "support/CmdConfigImage.h"
#include "support/EventPump.h"

E2eHarness::~E2eHarness() {
  terminal.reset();
}

void E2eHarness::start() {
  if (withMacroFile) cmdconfig::createIfMissing("CmdConfig");
  terminal = std::make_unique<Terminal>(services(), 0);
  // The port scan held back for the first paint runs now, before a test
  // types a port name.
  terminal->finishStartUp();
}

void E2eHarness::connectTo(const std::string& path) {
  form().topBar().port.ComPort->setCurrentText(Cp1251::toUnicode(path));
  form().topBar().port.BTConnect->click();
}

bool E2eHarness::waitUntil(const std::function<bool()>& done, int timeoutMs) {
  return runEventsUntil(done, timeoutMs);
}
