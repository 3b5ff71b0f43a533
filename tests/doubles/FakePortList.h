#pragma once
// FakePortList: the port list the test wants the system to report; the test
// says when ports came or went by calling changed().

#include <functional>

#include "platform/PortList.h"

class FakePortList : public PortList {
 public:
  PortListing listing;
  int scans = 0;
  std::function<void()> follower;
  PortListing scan() override {
    ++scans;
    return listing;
  }
  void followChanges(std::function<void()> changed) override { follower = std::move(changed); }
  // The system's list changed to `now`: tells the follower, if any.
  void changed(PortListing now) {
    listing = std::move(now);
    if (follower) follower();
  }
};
