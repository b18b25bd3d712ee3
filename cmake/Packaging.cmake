# The Debian package, made by CPack from the install rules: `cpack -G DEB` in
# a build folder (scripts/package.sh builds one as Debian builds packages).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik-cart-driver)
set(CPACK_PACKAGE_VENDOR "The Orvik Cart Driver developers")
set(CPACK_PACKAGE_CONTACT "The Orvik Cart Driver developers <developers@orvik-cart-driver.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvik-cart-driver.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tool for the Orvik USB cartridge reader for NEO GEO Pocket")
set(CPACK_PACKAGE_DESCRIPTION [=[
Orvik Cart Driver works with the Orvik USB cartridge reader for NEO GEO Pocket
and NEO GEO Pocket Color cartridges. The reader shows up as a removable drive
and needs no driver.

 - orvik-cart-manager, a window that finds the reader as soon as it is
   plugged in, shows the cartridge and backs it up, verified, with progress
   and Cancel.
 - orvik-cart-driver, the detector window: Detect finds the reader and
   reports its volume label, firmware, serial number and board model.
 - orvik-cart, the command line: the same detection and the cartridge report
   (flash chip, header and game), with JSON output for scripts.
 - orvik-reader-sim mounts a simulated reader with FUSE, to try the tool
   without the hardware.
]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, with the versions they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese game titles and the Japanese interface need a font that has them;
# Qt's own translations word the standard dialogs' buttons in the person's
# language; orvik-reader-sim mounts with fusermount3, which only the
# simulated reader needs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qttranslations5-l10n, fuse3")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
