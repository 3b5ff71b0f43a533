# The Debian package, made by `cpack -G DEB` from the same build tree as
# `cmake --install`. The shared-library dependencies are read from the
# executable by dpkg-shlibdeps; the toolkit's display plugins are loaded at
# run time, so no library link shows them and they are named here.

set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "terminal for one serial port at a time")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
     "Exchanges text and binary data with a microcontroller board, a USB-serial"
     "adapter or a port emulator: pick a port, set the baud rate, data bits and"
     "stop bits, connect, and send lines with hex escapes or checksums. Everything"
     "sent and received appears in the log window and can be mirrored to a file."
     "The interface is in Russian and English.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# XMODEM, YMODEM and ZMODEM transfers run the tools of lrzsz; without them
# only the raw sending of a file is offered.
# Qt's own translations give the file dialog and the standard buttons the
# program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "lrzsz, qt6-translations-l10n")

include(CPack)
