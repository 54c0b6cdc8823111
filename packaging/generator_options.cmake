# Read by cpack once per generator. The Debian package installs under /usr;
# the tarball holds the tree itself (bin/, share/), to unpack under any
# prefix (tar -xzf ... -C ~/.local).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
