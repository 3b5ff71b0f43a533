#include <gtest/gtest.h>

#include "app/ProgramIcon.h"

// Run from the build tree no icon theme knows the program, so the window must
// still get the pictures built into it, in the sizes a window manager asks for.
TEST(ProgramIcon, FromTheBuildTreeTheBuiltInPicturesServeEverySize) {
  const QIcon icon = programIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) {
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
  }
}
