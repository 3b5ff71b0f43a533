/*
 * Uses the theme's quorvane icon when present, else builds one from embedded PNGs at seven sizes.
 */
#include "app/ProgramIcon.h"

#include <QString>

QIcon programIcon() {
  QIcon installed = QIcon::fromTheme("quorvane");
  if (!installed.isNull()) return installed;
  QIcon built;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    built.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
  return built;
}
