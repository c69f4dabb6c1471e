#pragma once
// Where the user keeps pictures, as `xdg-user-dir PICTURES` finds it.

#include <filesystem>

// $HOME, else the account's home from the password database; empty when neither is known.
std::filesystem::path homeFolder();

// XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default),
// else ~/Pictures; empty when there is no home folder.
std::filesystem::path userPicturesFolder();
