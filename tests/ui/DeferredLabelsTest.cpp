/*
 * Checks that DeferredLabels keeps only the latest text for each label and applies it after its
 * interval, that flush applies it at once, and that a zero interval never waits. A text given as a
 * function is called just once, when it is finally shown.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "support/EventPump.h"
#include "ui/DeferredLabels.h"

namespace {

TEST(DeferredLabelsTest, KeepsOnlyTheLatestTextOfEachLabelUntilTheInterval) {
  QLabel a("a0"), b("b0");
  DeferredLabels labels(20);
  for (int i = 1; i <= 100; ++i) labels.setText(&a, QString("a%1").arg(i));
  labels.setText(&b, "b1");
  EXPECT_EQ(a.text(), "a0") << "nothing is shown before the interval";
  EXPECT_TRUE(runEventsUntil([&] { return a.text() == "a100"; }));
  EXPECT_EQ(b.text(), "b1");
}

TEST(DeferredLabelsTest, FlushShowsAtOnceAndZeroIntervalNeverWaits) {
  QLabel a("a0");
  DeferredLabels deferred(1000);
  deferred.setText(&a, "a1");
  deferred.flush();
  EXPECT_EQ(a.text(), "a1");

  DeferredLabels immediate(0);
  immediate.setText(&a, "a2");
  EXPECT_EQ(a.text(), "a2");
}

TEST(DeferredLabelsTest, ATextGivenAsAFunctionIsMadeOnceWhenItIsShown) {
  QLabel a("a0");
  DeferredLabels deferred(1000);
  int count = 0;
  int made = 0;
  for (int i = 0; i < 100; ++i) {
    ++count;
    // Because count is captured by reference, the one call made at flush sees the final value,
    // 100.
    deferred.setTextLater(&a, [&] {
      ++made;
      return QString::number(count);
    });
  }
  EXPECT_EQ(made, 0);
  deferred.flush();
  EXPECT_EQ(a.text(), "100");
  EXPECT_EQ(made, 1);

  DeferredLabels immediate(0);
  immediate.setTextLater(&a, [] { return QString("now"); });
  EXPECT_EQ(a.text(), "now");
}

}  // namespace
