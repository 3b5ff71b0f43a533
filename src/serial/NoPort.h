#pragma once
// NoPort: the link's port before the first open, and after a name that made
// no port. It holds nothing and does nothing, so the send and receive paths
// and the supervisor can always ask the link's port without checking first.

#include <string>

#include "core/Translate.h"
#include "platform/SerialPort.h"

class NoPort : public SerialPort {
 public:
  const std::string& address() const override { return m_address; }
  PortAnswer open() override { return PortAnswer::failed(translateText("PortFactory", "порт не выбран")); }
  PortFailure lastFailure() const override { return {}; }
  bool isHeld() const override { return false; }
  bool alive() override { return false; }
  PortAnswer configure(const LineSettings&) override { return closed(); }
  void purgeInput() override {}
  int bytesWaiting() override { return 0; }
  int read(char*, int) override { return 0; }
  int writeSome(const char*, int) override { return -1; }
  int outputHeld() override { return 0; }
  void watchWritable(std::function<void()>) override {}
  void watchReadable(std::function<void()>) override {}
  PortAnswer setDtr(bool) override { return closed(); }
  PortAnswer setRts(bool) override { return closed(); }
  PortAnswer sendBreak(int) override { return closed(); }
  PortAnswer modemLines(ModemLines&) override { return closed(); }
  PortAnswer watchModemLines(std::function<void(const ModemLines&)> changed) override {
    return changed ? closed() : PortAnswer::done();
  }
  void close() override {}

 private:
  static PortAnswer closed() { return PortAnswer::failed(translateText("NoPort", "порт не открыт")); }

  const std::string m_address;
};
